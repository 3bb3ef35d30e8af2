// Printing the worksheet: the whole sheet as a table (object names in the first column, one
// column per variable) split into pages across (groups of columns) and down (groups of
// rows). The print loop asks for the number of pages, draws each, and finally lets the
// window restore what pagination changed.
//
// Stages of pagination, in order: the page geometry (margins of 1/25 of the width and
// 1/30 of the height), the rows a page holds under the header (at least one), the
// narrowing of columns too wide for a page (their widths are kept and given back), the
// first band of pages across the columns, and the bands down the rows. Pages run across
// first, then down.
//
// The page's drawing unit is the point on this platform, so lengths measured on the
// screen are scaled by points per inch over the screen resolution, and printed at 0.8 of
// that.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationNumberFormat.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PagePort.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/TextConversion.h"
#include "platform/printing/Printing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kPrintedShare = 0.8;
constexpr double kPointsPerInch = 72.0;
constexpr int kTextPoints = 10;
const char* const kPrintFont = "Lucida Grande";

// The page in the page's units, as the print loop hands it over.
struct PageGeometry {
    double scale = 1;
    long marginX = 0, marginY = 0;
    long printableWidth = 0, printableHeight = 0;
    longRect printable{};   // top, bottom, left, right
    int textSize = kTextPoints;
};

PageGeometry GeometryOf(const PMRect& page, const BxPagePort* pagePort)
{
    PageGeometry g;
    const double screen = pagePort && pagePort->GetScreenResolution() > 0 ? pagePort->GetScreenResolution() : 72;
    g.scale = kPointsPerInch / screen;
    const auto left = static_cast<long>(page.left);
    const auto top = static_cast<long>(page.top);
    const auto right = static_cast<long>(page.right * g.scale);
    const auto bottom = static_cast<long>(page.bottom * g.scale);
    const long width = right - left;
    const long height = bottom - top;
    g.marginX = width / 25;
    g.marginY = height / 30;
    g.printableWidth = (right - g.marginX) - (left + g.marginX);
    g.printableHeight = (bottom - g.marginY) - (top + g.marginY);
    g.printable = longRect{static_cast<int32_t>(top + g.marginY), static_cast<int32_t>(bottom - g.marginY),
                           static_cast<int32_t>(left + g.marginX), static_cast<int32_t>(right - g.marginX)};
    g.textSize = std::max(1, static_cast<int>(kTextPoints * g.scale));
    return g;
}

void TextSetup(GraphicsPort& port, int size)
{
    port.SetPortATSUMode(1);
    char font[32];
    std::snprintf(font, sizeof font, "%s", kPrintFont);
    port.SetFont(font);
    port.SetFontStyle(static_cast<BXFontStyle>(0));
    port.SetTextSizeUnscaled(size);
}

// Ascent and descent of the printing font at the text size.
void LineMetrics(GraphicsPort& port, int* ascent, int* descent)
{
    *ascent = port.GetStringAscent("Ag");
    *descent = port.GetStringDescent("Ag");
}

// Text for a room of the given width: the whole text when it fits, else its longest start
// (cut where a character begins) followed by an ellipsis, so that a shortened number never
// reads as another number. *shortened tells which.
std::string FittedToWidth(GraphicsPort& port, const char* text, long width, bool* shortened = nullptr)
{
    static const char kEllipsis[] = "\xE2\x80\xA6";
    std::string s = text ? text : "";
    if (shortened) *shortened = false;
    if (port.GetStringWidth(s.c_str()) <= width) return s;
    if (shortened) *shortened = true;
    if (port.GetStringWidth(kEllipsis) > width) return std::string();
    size_t low = 0;
    size_t high = s.size();
    while (low < high) {   // the longest start that fits with the ellipsis, at a character start
        const size_t middle = UTF8CutLength(s, (low + high + 1) / 2);
        if (middle <= low) break;
        if (port.GetStringWidth((s.substr(0, middle) + kEllipsis).c_str()) <= width)
            low = middle;
        else
            high = UTF8CutLength(s, middle - 1);
    }
    return s.substr(0, low) + kEllipsis;
}

long PrintedWidth(long screenWidth, double scale)
{
    return static_cast<long>(screenWidth * scale * kPrintedShare) + 1;
}

void FreePages(VoidPointerStack*& pages)
{
    if (!pages) return;
    for (void* p = pages->GetFirst(); p; p = pages->GetNext()) delete static_cast<longRect*>(p);
    delete pages;
    pages = nullptr;
}

// A page record: top the first object, left the first variable, bottom the number of
// objects and right the number of variables on the page.
int AddPage(VoidPointerStack* pages, long firstRow, long firstColumn, long rowCount, long columnCount)
{
    auto* record = new (std::nothrow) longRect{static_cast<int32_t>(firstRow), static_cast<int32_t>(rowCount),
                                               static_cast<int32_t>(firstColumn), static_cast<int32_t>(columnCount)};
    if (!record) return 0;
    if (pages->Push(record)) return 1;
    delete record;
    return 0;
}

} // namespace

void BXTableWindow::RestoreAnySettingsChangedToAllowPrinting()
{
    if (!printSavedColumnWidths) return;
    const long count = std::min<long>(printSavedColumnCount, allocatedColumnCount);
    if (columnWidths)
        for (long v = 0; v < count; ++v) columnWidths[v] = printSavedColumnWidths[v];
    delete[] printSavedColumnWidths;
    printSavedColumnWidths = nullptr;
    printSavedColumnCount = 0;
    InvalidateDrawingArea();
}

long BXTableWindow::DetermineNumberOfPagesInDoc(PMRect page)
{
    // Widths narrowed by a pagination the print loop never restored come back first.
    RestoreAnySettingsChangedToAllowPrinting();
    FreePages(printPages);
    if (!dataView || !pagePort) return 0;
    const PageGeometry g = GeometryOf(page, pagePort);
    const long objects = dataView->GetTheNumberOfObjects();
    const long variables = dataView->GetTheNumberOfVariables();
    if (objects <= 0 && variables <= 0) return 0;
    if (!EnsureSufficientCellDimensionDef(objects + 30, variables + 10)) return 0;

    const long nameWidth = static_cast<long>(objectNameColumnWidth * g.scale * kPrintedShare);
    GraphicsPort measure(g.printable);
    TextSetup(measure, g.textSize);
    int ascent = 0;
    int descent = 0;
    LineMetrics(measure, &ascent, &descent);
    const long lineHeight = ascent + descent;
    // A page too small for one row under the header still prints one row.
    const long fitting = (g.printableHeight - g.marginY - lineHeight - 4) / (lineHeight + 1);
    const long rowsPerPage = std::min(objects, std::max(fitting, 1L));

    const long columnSpace = g.printableWidth - nameWidth - g.marginX;
    bool tooWide = false;
    for (long v = 0; v < variables; ++v)
        if (PrintedWidth(ColumnWidth(v), g.scale) > columnSpace - 4) tooWide = true;
    if (tooWide && columnWidths) {
        printSavedColumnWidths = new (std::nothrow) uint16_t[static_cast<size_t>(allocatedColumnCount)];
        if (!printSavedColumnWidths) return 0;
        printSavedColumnCount = allocatedColumnCount;
        std::memcpy(printSavedColumnWidths, columnWidths, sizeof(uint16_t) * static_cast<size_t>(allocatedColumnCount));
        const double narrowed = std::max(0.0, std::trunc((columnSpace - 5) / (g.scale * kPrintedShare)));
        for (long v = 0; v < variables; ++v)
            if (PrintedWidth(columnWidths[v], g.scale) >= columnSpace - 4)
                columnWidths[v] = static_cast<uint16_t>(std::min(narrowed, 65535.0));
    }

    // The first band: columns across, as (first variable, number of variables).
    std::vector<std::pair<long, long>> band;
    const long start = g.marginX + nameWidth + 4;
    long x = start;
    long first = 0;
    for (long v = 0; v < variables; ++v) {
        x += PrintedWidth(ColumnWidth(v), g.scale);
        // A page always takes at least one column, however wide.
        if (x > g.printableWidth && v > first) {
            band.emplace_back(first, v - first);
            first = v;
            x = start + PrintedWidth(ColumnWidth(v), g.scale);
        }
    }
    band.emplace_back(first, variables - first);

    // The bands down the rows; a sheet without objects gives one band of headers.
    printPages = new (std::nothrow) VoidPointerStack();
    if (!printPages) return 0;
    long placed = 0;
    do {
        const long rows = std::min(rowsPerPage, objects - placed);
        for (const auto& [firstColumn, columnCount] : band)
            if (!AddPage(printPages, placed, firstColumn, rows, columnCount)) {
                FreePages(printPages);
                return 0;
            }
        placed += rowsPerPage;
    } while (placed < objects);
    return printPages->Howmany();
}

void BXTableWindow::DrawPage(PMRect page, unsigned long pageNumber)
{
    if (!printPages || !dataView || pageNumber < 1 || pageNumber > static_cast<unsigned long>(printPages->Howmany()))
        return;
    const longRect* record = nullptr;
    unsigned long n = 1;
    for (void* p = printPages->GetFirst(); p; p = printPages->GetNext(), ++n)
        if (n == pageNumber) record = static_cast<longRect*>(p);
    if (!record) return;
    const long firstRow = record->top;
    const long rowCount = record->bottom;
    const long firstColumn = record->left;
    const long columnCount = record->right;
    const PageGeometry g = GeometryOf(page, pagePort);
    const long nameWidth = static_cast<long>(objectNameColumnWidth * g.scale * kPrintedShare);

    GraphicsPort port(g.printable);
    port.BeginDrawing(GetWindowPtr(), 1);
    port.World(g.printable.left, g.printable.top, g.printable.right, g.printable.bottom);
    port.AxisOrientation(0, 1);
    RGBColor black{0, 0, 0};
    port.RGBTextColor(&black);
    port.RGBForeColor(&black);
    TextSetup(port, g.textSize);
    int ascent = 0;
    int descent = 0;
    LineMetrics(port, &ascent, &descent);
    const long lineHeight = ascent + descent;

    // The footer: the page number centred, the window's title at the margin.
    const long footerY = g.printable.bottom + lineHeight;
    char number[32];
    std::snprintf(number, sizeof number, "%lu", pageNumber);
    port.PortMoveto(static_cast<double>(g.marginX + g.printableWidth / 2 - port.GetStringWidth(number) / 2),
                    static_cast<double>(footerY));
    port.DrawCharStrOutPut(number);
    const char* title = GetPointerToWindowTitle();
    port.PortMoveto(static_cast<double>(g.marginX), static_cast<double>(footerY));
    port.DrawCharStrOutPut(title && title[0] ? title : "");

    // The column header, and the rules between the columns.
    const long y0 = g.marginY + lineHeight + 4;
    const long ruleTop = y0 + descent;
    const long ruleBottom = ruleTop + (lineHeight + 1) * rowCount;
    port.PortMoveto(static_cast<double>(g.marginX), static_cast<double>(y0));
    port.DrawCharStrOutPut("Object Name");
    auto rule = [&](double x1, double y1, double x2, double y2) {
        port.PortMoveto(x1, y1);
        port.Drawto(x2, y2);
    };
    const long nameRight = g.marginX + nameWidth + 1;
    rule(g.marginX, ruleTop, g.marginX, ruleBottom);
    rule(nameRight, ruleTop, nameRight, ruleBottom);
    long right = nameRight;
    for (long v = firstColumn; v < firstColumn + columnCount; ++v) {
        const long width = PrintedWidth(ColumnWidth(v), g.scale);
        if (RGBColor* colour = dataView->GetPointerToVariableNameColor(v)) port.RGBTextColor(colour);
        port.PortMoveto(static_cast<double>(right + 4), static_cast<double>(y0));
        port.DrawCharStrOutPut(FittedToWidth(port, dataView->GetPointerToVariableName(v), width - 4).c_str());
        port.RGBTextColor(&black);
        right += width;
        rule(right, ruleTop, right, ruleBottom);
    }
    rule(g.marginX, ruleTop, right, ruleTop);

    // The rows, in the formatter's standard form (the user's comes back afterwards).
    ApplicationNumberFormat* app = TheApplicationNumberFormat();
    ApplicationNumberFormat::FloatingFormatState userFormat{};
    if (app) {
        userFormat = app->GetFloatingFormatState();
        app->SetFloatingFormat(0, 2, 0);
    }
    char text[512];
    long baseline = lineHeight + y0 + 2;
    for (long object = firstRow; object < firstRow + rowCount; ++object, baseline += lineHeight + 1) {
        if (ObjectParameters* parameters = dataView->GetObject(object)) {
            const RGBColor colour = GetObjectTextColor(parameters);
            port.RGBTextColor(&colour);
        }
        port.PortMoveto(static_cast<double>(g.marginX + 4), static_cast<double>(baseline));
        port.DrawCharStrOutPut(FittedToWidth(port, dataView->GetPointerToObjectName(object), nameWidth - 4).c_str());
        port.RGBTextColor(&black);
        rule(g.marginX, baseline + descent, right, baseline + descent);
        long left = nameRight;
        for (long v = firstColumn; v < firstColumn + columnCount; ++v) {
            const long width = PrintedWidth(ColumnWidth(v), g.scale);
            FillInCStringForTableWindowCell(object, v, text, static_cast<long>(sizeof text));
            // Text starts 4 points right of the column's left rule, a number ends 6 points
            // before its right rule; either keeps 2 points from the other rule. A text too
            // wide for that room is shortened and then starts at the left, as on screen.
            const bool textColumn = GetVariableMenuIntTypeNum(v) == kMenuText;
            bool shortened = false;
            std::string shown = FittedToWidth(port, text, textColumn ? width - 6 : width - 8, &shortened);
            if (shortened && !textColumn) shown = FittedToWidth(port, text, width - 6);
            if (RGBColor* colour = dataView->GetPointerToValueColor(object, v)) port.RGBTextColor(colour);
            const long x = textColumn || shortened ? left + 4 : left + width - 6 - port.GetStringWidth(shown.c_str());
            port.PortMoveto(static_cast<double>(x), static_cast<double>(baseline));
            port.DrawCharStrOutPut(shown.c_str());
            port.RGBTextColor(&black);
            left += width;
        }
    }
    if (app) app->RestoreFloatingFormatState(userFormat);
    port.EndDrawing();
}
