// The gas scatter's header boxes: the mixing lines, numbered by their label-variable
// interval, and the seals and barriers, each entry in its object's colour; and the
// signature the family draws in the corner of its axes.
#include "viewer/core/ViewerChartFamilies.h"

#include "basin/gascharts/GasChartNames.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/filter/GlobalPlotObject.h"
#include "model/view/DataView.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One line of a box, living for a single drawing. The object is borrowed from the shared list; low
// is only the sort key.
struct HeaderEntry {
    std::string text;
    GlobalPlotObject* object = nullptr;
    double low = 0;
};

// Measures in the port's current font, size and style, so these must be set before the call.
int Width(GraphicsPort* port, const char* text)
{
    return std::max(0, port->GetStringWidth(text));
}

// Draws one box: its heading lines (the last in italic when italicLast), a blank line, then
// the entries one line each in their objects' colours, and stores the rectangle it took.
void DrawHeaderBox(GraphicsPort* port, const std::vector<const char*>& heading, bool italicLast,
                   std::vector<HeaderEntry>& entries, int width, long left, long top, longRect* stored)
{
    const int wA = port->GetStringWidth("A");
    const int hA = port->GetStringHeight("A");
    // H is the line pitch and D the room below the last entry. With hA = 12 they truncate to 16
    // and 24, so three headings and two entries give (3 + 1) * 16 + 2 * 16 + 24 = 120. Headings
    // sit at 16, 32 and 48, entries at 80 and 96.
    const int H = static_cast<int>(hA * 1.4);
    const int D = static_cast<int>(hA * 2.0);
    const long lines = static_cast<long>(heading.size());
    // Of the three extra letter widths one is the left margin, where h starts, and two remain on
    // the right of the widest text.
    const longRect box{static_cast<int32_t>(top),
                       static_cast<int32_t>(top + (lines + 1) * H + static_cast<long>(entries.size()) * H + D),
                       static_cast<int32_t>(left), static_cast<int32_t>(left + width + 3 * wA)};
    *stored = box;
    const RGBColor white{65535, 65535, 65535}, black{0, 0, 0};
    const Rect pixels{box.top, box.left, box.bottom, box.right};
    // The white fill has to come first, as it covers whatever the chart drew beneath the box.
    port->RGBForeColor(&white);
    port->PaintRect(&pixels);
    port->RGBForeColor(&black);
    port->RGBTextColor(&black);
    const int h = static_cast<int>(left + wA);
    for (long i = 0; i < lines; ++i) {
        port->SetFontStyle(italicLast && i == lines - 1 ? kBXItalic : kBXBold);
        port->MoveTo(h, static_cast<int>(top + (i + 1) * H));
        port->DrawCharStr(heading[static_cast<size_t>(i)]);
    }
    port->SetFontStyle(kBXBold);
    for (size_t i = 0; i < entries.size(); ++i) {
        const RGBColor colour = *entries[i].object->GetPointerToColor();
        port->RGBForeColor(&colour);
        port->RGBTextColor(&colour);
        port->MoveTo(h, static_cast<int>(top + (lines + 1) * H + static_cast<long>(i + 1) * H));
        port->DrawCharStr(entries[i].text.c_str());
    }
    // Back to black before framing, otherwise the border would take the last entry's colour.
    port->RGBForeColor(&black);
    port->RGBTextColor(&black);
    port->FrameRect(&pixels);
}

}   // namespace

// Collects the scatter's matching objects into two lists, sorts and labels them, then draws a box
// for each list that is not empty. The x and y arguments only place a box that has no stored
// position yet.
void ViewerChartFamilies::PlotAdditionalNOTUSEDScatterHeaders(GraphicsPort* port, long x, long y)
{
    if (!port || chart.nameVariable < 0) return;
    SearchableBxNamedObjectList* list =
        TheGlobalApplicationClass ? TheApplicationFilters()->GetPointerToGlobalPlotObjectList() : nullptr;
    if (!list) {
        SendCharMessage("@ gas 8");
        return;
    }
    if (list->Howmany() == 0) return;
    BXVirtualDataBase* view = chart.dataView;
    const gascharts_detail::GasScatterNames names = gascharts_detail::NamesOfTheLoadedScatter(chart);
    if (!names.Valid()) return;

    std::vector<HeaderEntry> lines, seals;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        auto* object = static_cast<GlobalPlotObject*>(list->GetPointerToDataAbsolutePos(i));
        if (!object) {
            SendCharMessage("@ gas 9");
            // A null entry ends the walk, but the objects gathered before it are still drawn.
            break;
        }
        if (!names.Match(object)) continue;
        double low, high;
        object->GetRange(&low, &high);
        const GOBPlotType type = object->GetTheObjectType();
        char* text = nullptr;
        std::vector<HeaderEntry>* into = &seals;
        if (type == kGOBMixingLine) {
            text = view->CreateRangeStringFromProvidedRangeUseVarFormat(chart.nameVariable, low, high);
            into = &lines;
        } else if (type == kGOBSeal && object->Getxmax() != UNDEFINED_VALUE) {
            text = view->CreateRangeStringFromProvidedRangeUseVarFormat(chart.nameVariable, low, high);
        } else if (type == kGOBSeal || type == kGOBBarrier) {
            // Reached by barriers and by seals whose xmax is undefined: they show the single value
            // low instead of an interval.
            text = view->CreateValueStringFromProvidedRangeUseVarFormat(chart.nameVariable, low);
        } else {
            continue;
        }
        // No text: a text label variable (or no memory) leaves the object out.
        if (!text) continue;
        HeaderEntry entry;
        entry.text = text;
        // The string made by the view is owned here; the entry already holds its own copy.
        delete[] text;
        entry.object = object;
        entry.low = low;
        into->push_back(std::move(entry));
    }

    // Collapses both rectangles to zero width, so a box not drawn this time covers nothing. Left
    // and top survive because they are the position reused below; drawing a box stores its full
    // rectangle again.
    gasMixingLineHeaderBox.right = gasMixingLineHeaderBox.left;
    gasSealHeaderBox.right = gasSealHeaderBox.left;
    if (lines.empty() && seals.empty()) return;

    // Both boxes list their objects by the start of their interval.
    auto byLow = [](const HeaderEntry& a, const HeaderEntry& b) { return a.low < b.low; };
    // The stable sort keeps objects with equal low in their list order, so their numbering does
    // not change between drawings of the same list.
    std::stable_sort(lines.begin(), lines.end(), byLow);
    std::stable_sort(seals.begin(), seals.end(), byLow);

    // Font and size are set before any width is measured, since the box widths below depend on
    // them.
    port->PenThickness(1, 1);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetTextSize(12);

    if (!lines.empty()) {
        port->SetFontStyle(kBXBold);
        int width = std::max(Width(port, "Good Communicating"), Width(port, "Zones in Sands"));
        // Each heading is measured in the style it is drawn in; the third one is italic.
        port->SetFontStyle(kBXItalic);
        width = std::max(width, Width(port, "(i.e., mixing lines identified)"));
        port->SetFontStyle(kBXBold);
        for (size_t i = 0; i < lines.size(); ++i) {
            // Numbers are given after sorting: lows of 300, 100 and 200 become (3), (1) and (2).
            // The suffix is added before measuring so that the box is wide enough for it.
            lines[i].text += " (" + std::to_string(i + 1) + ")";
            width = std::max(width, Width(port, lines[i].text.c_str()));
        }
        // A stored coordinate of 0 counts as not placed and falls back to the argument, separately
        // for left and top.
        const long left = gasMixingLineHeaderBox.left ? gasMixingLineHeaderBox.left : x;
        const long top = gasMixingLineHeaderBox.top ? gasMixingLineHeaderBox.top : y;
        DrawHeaderBox(port, {"Good Communicating", "Zones in Sands", "(i.e., mixing lines identified)"}, true, lines,
                      width, left, top, &gasMixingLineHeaderBox);
    }
    if (!seals.empty()) {
        port->SetFontStyle(kBXBold);
        int width = std::max(Width(port, "Seals or Poor"), Width(port, "Communicating Zones"));
        for (HeaderEntry& entry : seals) {
            entry.text += entry.object->GetTheObjectType() == kGOBSeal ? " (Seal)" : " (Barrier)";
            width = std::max(width, Width(port, entry.text.c_str()));
        }
        const int wA = port->GetStringWidth("A");
        // The default left edge is one seal box width to the right of x: with x = 50, width = 120
        // and wA = 8 it is 50 + 120 + 24 = 194, and the box ends at 338.
        const long left = gasSealHeaderBox.left ? gasSealHeaderBox.left : x + width + 3 * wA;
        const long top = gasSealHeaderBox.top ? gasSealHeaderBox.top : y;
        DrawHeaderBox(port, {"Seals or Poor", "Communicating Zones"}, false, seals, width, left, top,
                      &gasSealHeaderBox);
    }
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
}

// Without an axis description nothing is drawn. The font is set first because the offset from the
// corner is measured from the text.
void ViewerChartFamilies::PlotNOTUSEDSignatureInLowerRightAxisCorner(GraphicsPort* port, AxisProperty* axes)
{
    if (!port || !axes) return;
    port->SetFont("Helvetica");
    port->SetFontStyle(kBXItalic);
    port->SetTextSize(10);
    double xmin, ymin, xmax, ymax;
    if (!axes->GetAxisExtremalValues(&xmin, &ymin, &xmax, &ymax)) return;   // all four defined
    static const char kSignature[] = "Brennix Ltd. Co.";
    // Picks the world corner that appears at the lower right: a reversed X axis has xmin on the
    // right, and a reversed Y axis, such as depth on screen, has ymax at the bottom.
    port->PortMoveto(axes->IsXAxisReversed() ? xmin : xmax, axes->IsYAxisReversed() ? ymax : ymin);
    // Steps back by the text's width so that it ends at the axis edge, and up by 0.6 of a letter
    // height: 7 for a height of 12.
    port->Move(-port->GetStringWidth(kSignature), -static_cast<int>(port->GetStringHeight("A") * 0.6));
    port->DrawCharStr(kSignature);
}
