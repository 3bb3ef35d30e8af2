// The colour-bar legend: measures, the vertical and horizontal bars with their automatic,
// range and step-number labels, and the manual levels.
//
// Stages of a drawing: dispatch (own number format, version 2, orientation); the record
// takes the bar's end values and the title; manual levels when asked for and any are
// usable; otherwise box, bar, outline and title, then one of the label modes tried in
// order: ranges (R), five values (V), step numbers (I).
#include "graphics/primitives/legends/ColourBars.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "numerics/geometry/LogColourRamps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One value label: its place along the bar (0 to 255 steps) and its text.
struct Label {
    // ManualLevels first stores the typed value here; DrawManual then overwrites it with the bar
    // position. A Label taken between the two cannot be passed to DrawLabel.
    double p;
    std::string text;
};

double LengthFactor(const ViewerColorLegendProperty* record)
{
    const double k = record->lengthFactor;
    // NaN is unequal to itself. Without this test both comparisons below would be false and NaN
    // would be returned as the factor.
    if (!(k == k)) return 1.0;
    return k < 0.2 ? 0.2 : k > 4 ? 4 : k;
}

// Returns a copy, so the code behind it can read the settings without a null test and cannot alter
// the caller's extras.
ViewerColorLegendPropertyExtrasForVersion2 ExtrasOrDefaults(const ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    if (extras) return *extras;
    ViewerColorLegendPropertyExtrasForVersion2 defaults;
    InitViewerColorLegendPropertyExtrasForVersion2(&defaults);
    return defaults;
}

// The sign of kind is separate from its meaning as a mode: 2 is manual levels, 3 ranges and 4
// version 2, while DrawManual places the levels of a negative kind on a logarithmic ramp.
bool Version2(const ViewerColorLegendProperty* record) { return record->kind == 4 || record->kind == -4; }
bool Horizontal(const ViewerColorLegendProperty* record) { return record->orientation == 2; }

// Margins and bar position derive from this font's height. The measures and the drawers both set
// it here, so a measured box fits what is later drawn in it.
void SetTitleFont(GraphicsPort* port, const ViewerColorLegendProperty* record)
{
    port->SetFont(record->titleFont);
    port->SetFontStyle((BXFontStyle)record->titleStyle);
    port->SetTextSize(record->titleSize);
    port->SetTextRotationAngle(0);
}

void SetLabelFont(GraphicsPort* port, const ViewerColorLegendProperty* record)
{
    port->SetFont(record->labelFont);
    port->SetFontStyle((BXFontStyle)record->labelStyle);
    port->SetTextSize(record->labelSize);
    port->SetTextRotationAngle(0);
}

// Copies a title into the record's 256-byte title field, cut at a character boundary.
void TakeTitle(ViewerColorLegendProperty* record, const char* title)
{
    // DrawManual passes the record's own title field, which needs no copy. A null title leaves the
    // title already stored in the record.
    if (!title || title == record->title) return;
    // The text is cut in a separate buffer, so a title that points somewhere else inside the
    // record is read completely before the field is overwritten.
    char copy[kLegendTitleSize];
    CopyTextWithinSize(copy, sizeof copy, title);
    std::memcpy(record->title, copy, sizeof copy);
}

// The array must hold 256 entries. Any non-zero entry counts, whereas FiveValueMode wants exactly
// 1 at both ends.
int CountFlags(const unsigned char* flags)
{
    int n = 0;
    for (int i = 0; i < 256; ++i) n += flags[i] != 0;
    return n;
}

// The five-label mode applies: two flags set, on the ends.
bool FiveValueMode(const double* values, const unsigned char* flags)
{
    return values && flags && CountFlags(flags) == 2 && flags[0] == 1 && flags[255] == 1;
}

std::string NumberText(double value)
{
    char text[256];
    // A value that cannot be formatted gives an empty text. Two such neighbours count as equal in
    // WriteLabelTexts and use up its attempts.
    if (!FormatWithApplicationLeadingZero(value, text, sizeof text)) text[0] = 0;
    return text;
}

// Writes the labels' values in the application's number format. While two neighbours read
// the same, the format gets one decimal more and the set is written again, up to 13 times
// in all; the raised format stays in force.
void WriteLabelTexts(std::vector<Label>* labels, const std::vector<double>& values)
{
    // The first pass uses the format in force, so at most 12 decimals are added. With one decimal,
    // 0.1, 0.125, 0.15, 0.175 and 0.2 collide at the first pair; with two they all differ. The two
    // vectors must run in parallel, one value for each label.
    for (int attempt = 0; attempt < 13; ++attempt) {
        if (attempt > 0) RaiseApplicationNumberDecimals();
        for (size_t i = 0; i < labels->size(); ++i) (*labels)[i].text = NumberText(values[i]);
        bool collide = false;
        // Comparing neighbours is enough because the callers pass values in rising or falling
        // steps, so equal texts stand next to each other.
        for (size_t i = 1; i < labels->size() && !collide; ++i) collide = (*labels)[i].text == (*labels)[i - 1].text;
        if (!collide) return;
    }
}

// The five values from the low end to the high end by quarters. Ends of one value (every
// cell of a map counting the same) have no spread to show: five equal labels could never be
// told apart, however many decimals were added, so the value is labelled once, at the high
// end, in the format a spread range gets.
std::vector<Label> FiveValueLabels(const double* values)
{
    std::vector<Label> labels;
    std::vector<double> numbers;
    // The table's two ends decide everything; the entries between them are not read. For ends 10
    // and 50 the quarter is 10, and the labels 10, 20, 30, 40 and 50 stand at steps 0, 63, 127,
    // 191 and 255.
    const double first = values[0], quarter = (values[255] - first) / 4;
    if (values[255] == first) {
        labels.push_back({255, {}});
        numbers.push_back(first);
        // A single label has no neighbour to collide with, so this returns after one pass and
        // leaves the number format as it was.
        WriteLabelTexts(&labels, numbers);
        return labels;
    }
    for (int i = 0; i <= 4; ++i) {
        labels.push_back({std::trunc(255.0 * i / 4), {}});
        numbers.push_back(first + i * quarter);
    }
    WriteLabelTexts(&labels, numbers);
    return labels;
}

// The ranges mode: its labels, or none when the extras' range does not hold them.
std::vector<Label> RangeLabels(const ViewerColorLegendProperty* record, const ViewerColorLegendPropertyExtrasForVersion2& e)
{
    std::vector<Label> labels;
    // An empty result tells DrawAutomatic to try the next label mode.
    if (std::abs(record->kind) != 3) return labels;
    const double start = e.firstLabel, step = e.labelStep, end = e.lastLabel, lo = e.rangeMinimum, hi = e.rangeMaximum;
    // The test is written as a negated whole so that a NaN in any of the five values fails it and
    // gives no labels. The step is checked to be positive before it is used as divisor, and the
    // quotient is limited before it is converted to a count.
    if (!(start >= lo && hi >= end && end > start && end - start >= step && step > 0 && (end - start) / step <= 100.1))
        return labels;
    const double range = hi - lo;
    if (!(range > 0)) return labels;
    // Both ends are counted, hence the added 1: from 20 to 80 by 20 gives 4 labels. A quotient of
    // 100 would give 101, which the next line cuts to 100.
    long n = (long)std::trunc((end - start) / step + 1);
    if (n > 100) n = 100;
    const long last = n - 1 > 0 ? n - 1 : 1;
    // Turns the label range into bar steps by its share of the extras' range, not of the value
    // table. For a range of 0 to 100 with labels from 20 to 80 by 20, first is 51 and span 153, so
    // the labels stand at 51, 102, 153 and 204.
    const double first = (start - lo) / range * 255, span = 255 - first - (hi - end) / range * 255;
    std::vector<double> numbers;
    for (long j = 0; j < n; ++j) {
        labels.push_back({first + span * j / last, {}});
        numbers.push_back(start + j * step);
    }
    WriteLabelTexts(&labels, numbers);
    return labels;
}

// Widths are those of the font now set in the port, so the label font must be in force before the
// call. An empty list gives 0.
int WidestLabel(GraphicsPort* port, const std::vector<Label>& labels)
{
    int widest = 0;
    for (const Label& l : labels) widest = std::max(widest, port->GetStringWidth(l.text.c_str()));
    return widest;
}

// The geometry of one drawing.
struct Bar {
    // Heights of the title and label fonts and the bar's thickness. hL is measured last, once the
    // label font is set.
    int hT = 0, hL = 0, t = 0;
    // The port's magnification and the length factor. One of the 256 steps is mag units long; the
    // factor is not part of the positions, because the world's extent carries it.
    double mag = 1, k = 1;
    // The horizontal bar uses xL and xR as well: there they are its low and high ends, and
    // DrawLabel counts steps from xL.
    int16_t xL = 0, xR = 0, y0 = 0;   // vertical: the bar's sides and base
    // yD is yU less the thickness, so it is the smaller coordinate. Ticks and labels are placed
    // from yD and the title from yU.
    int16_t yU = 0, yD = 0;           // horizontal: its upper and lower edges
    bool horizontal = false;
};

// Begins drawing with the world of the orientation and paints box, frame, bar, outline and
// title; the label font is set at the end.
Bar DrawBoxBarAndTitle(GraphicsPort* port, OpaqueWindowPtr* window, const longRect* box, RGBColor* colours, Rect* barRect,
                       ViewerColorLegendProperty* record, int imageFlag,
                       const ViewerColorLegendPropertyExtrasForVersion2& e, const char* title, bool horizontal)
{
    Bar b;
    b.horizontal = horizontal;
    b.mag = port->GetPortMagnification();
    // The measured length already includes the factor, so dividing the box by it gives back the
    // plain layout. With a title height of 10 and magnification 1 the vertical length is 288; at
    // factor 2 the box is 576, the world is 288 again, and the bar runs from 16 to 272 in it.
    b.k = LengthFactor(record);
    b.t = (int)std::trunc(10 * b.mag);
    const double H = (double)box->bottom - box->top, W0 = (double)box->right - box->left;
    // The matching EndDrawing is left to DrawAutomatic and DrawManual, which still have labels to
    // draw after this returns.
    port->BeginDrawing(window, 1);
    if (horizontal)
        port->World(box->left, box->top, box->left + W0 / b.k, box->bottom);
    else
        port->World(box->left, box->top, box->right, box->top + H / b.k);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->PenThickness(255, 255);
    port->SetTextRotationAngle(0);
    const double wx1 = box->left, wy1 = box->top, wx2 = horizontal ? box->left + W0 / b.k : box->right,
                 wy2 = horizontal ? box->bottom : box->top + H / b.k;
    float line, fill, axis;
    // The caller's opaqueness is kept while background and frame are painted fully opaque, and put
    // back before the bar.
    port->GetPortOpaqueness(&line, &fill, &axis);
    port->SetPortOpaqueness(1, 1, 1);
    if (record->fillBackground) {
        port->RGBForeColor(&record->fillColour);
        port->FillSquare(wx1, wy1, wx2, wy2);
    }
    if (record->drawFrame) {
        const int frame = EffectiveFrameThickness(record->lineThickness);
        port->RGBForeColor(&record->frameColour);
        port->PenThickness(frame, frame);
        port->DrawSquare(wx1, wy1, wx2, wy2);
    }
    port->SetPortOpaqueness(line, fill, axis);
    port->RGBForeColor(&record->swatchOutlineColour);
    port->PenThickness(1, 1);
    SetTitleFont(port, record);
    // Must follow SetTitleFont: the bar's margins below are multiples of this height.
    b.hT = port->GetStringHeight("A");
    const double m = b.mag;
    const bool quartzImage = !port->IsPortInQuickDrawState() && imageFlag;
    double bx1, by1, bx2, by2;   // the bar's outline
    if (!horizontal) {
        // The margin of 2.6 title heights holds the rotated title, which is placed at 0.65 of it.
        // For a height of 10 the bar starts 26 from the box and the title stands at 16.9.
        // GetColorBarHeaderWidth uses the same 2.6, so the two must change together.
        b.xL = SaturateToInt16(box->left + std::trunc(2.6 * b.hT));
        b.xR = SaturateToInt16((double)b.xL + b.t);
        // GetColorBarHeaderHeight counts this margin twice, once for each end of the bar.
        b.y0 = SaturateToInt16(box->top + std::trunc(1.6 * b.hT));
        // These are world coordinates, without the length factor. The 2 added at the far sides
        // takes in the outline.
        if (barRect) *barRect = Rect{b.y0, b.xL, (int32_t)std::trunc(b.y0 + 256 * m) + 2, b.xR + 2};
        if (quartzImage) {
            port->DrawQuartzVertical256ColorColorBar(b.xL, b.y0, b.xR, b.y0 + 256 * m, colours);
        } else if (colours) {
            port->SaveAndSetCGGraphicsStateToNoAntialias();
            // Neighbouring steps overlap, and each is both filled and outlined. With partial
            // opaqueness the shared strips would blend twice and show as lines across the bar.
            port->SetPortOpaqueness(1, 1, 1);
            for (int j = 0; j < 256; ++j) {
                port->RGBForeColor(&colours[j]);
                // Starting one unit early closes gaps at fractional magnifications. At
                // magnification 1 with y0 at 16, step 0 covers 15 to 17 and step 1 covers 16 to
                // 18.
                port->FillSquare(b.xL, b.y0 + j * m - 1, b.xR + 1, b.y0 + (j + 1) * m);
                port->DrawSquare(b.xL, b.y0 + j * m - 1, b.xR + 1, b.y0 + (j + 1) * m);
            }
            port->SetPortOpaqueness(line, fill, axis);
            port->RestoreCGGraphicsState();
        }
        bx1 = b.xL - 1, by1 = b.y0 - 1, bx2 = b.xR + 1, by2 = b.y0 + 256 * m;
    } else {
        // The margin at each end is the width of this sample text in the title font, as in
        // GetColorBarHeaderWidthForHorizontal; measured after SetLabelFont it would no longer
        // match.
        const int w = port->GetStringWidth("2000");
        b.xL = SaturateToInt16((double)box->left + w);
        b.xR = SaturateToInt16(std::trunc(256 * m + b.xL));
        b.yU = SaturateToInt16(box->bottom - std::trunc(2.6 * b.hT));
        b.yD = SaturateToInt16((double)b.yU - b.t);
        if (barRect) *barRect = Rect{b.yD, b.xL, b.yU + 2, b.xR + 2};
        if (quartzImage) {
            port->DrawQuartzHorizontal256ColorColorBar(b.xL, b.yD - 1, b.xL + 256 * m, b.yU, colours);
        } else if (colours) {
            port->SaveAndSetCGGraphicsStateToNoAntialias();
            port->SetPortOpaqueness(1, 1, 1);
            for (int j = 0; j < 256; ++j) {
                port->RGBForeColor(&colours[j]);
                port->FillSquare(b.xL + j * m, b.yD - 1, b.xL + (j + 1) * m, b.yU);
                port->DrawSquare(b.xL + j * m, b.yD - 1, b.xL + (j + 1) * m, b.yU);
            }
            port->SetPortOpaqueness(line, fill, axis);
            port->RestoreCGGraphicsState();
        }
        bx1 = b.xL - 1, by1 = b.yD - 1, bx2 = b.xR + 1, by2 = b.yU;
    }
    port->PenThickness(record->swatchOutlineWidth, record->swatchOutlineWidth);
    port->RGBForeColor(&record->swatchOutlineColour);
    // The flag suppresses just the bar's outline; DrawLabel still draws its ticks with the same
    // width and colour.
    if (!e.noSwatchOutlines) port->DrawSquare(bx1, by1, bx2, by2);
    port->RGBTextColor(&record->titleColour);
    // The title is stored even when showTitle is off, so the record holds it after the call.
    TakeTitle(record, title);
    if (title && record->showTitle && title[0]) {
        // Measures and draws the stored copy, so a title longer than the field is centred by the
        // part that is shown.
        title = record->title;
        const int titleWidth = port->GetStringWidth(title);
        if (!horizontal) {
            port->PortMoveto(box->left + 0.65 * std::trunc(2.6 * b.hT), std::trunc(box->top + 0.5 * H / b.k));
            // The text runs along the y axis, so it starts half its width beyond the middle of the
            // box to be centred on it.
            port->moveR(0, (long)std::trunc(0.5 * titleWidth));
            port->DrawCharStrAngle(title, 90);
        } else {
            port->PortMoveto(std::trunc(box->left + 0.5 * W0 / b.k), b.yU + 0.9 * b.hT);
            port->moveR(-(long)std::trunc(0.5 * titleWidth), 0);
            port->DrawCharStr(title);
        }
    }
    port->SetTextRotationAngle(0);
    // The label font stays set on return. The callers depend on it for WidestLabel and for drawing
    // the labels.
    SetLabelFont(port, record);
    b.hL = port->GetStringHeight("A");
    return b;
}

// A tick and its label at bar position p. Vertical labels are right-aligned to the widest
// (widest) and centred on their ticks; horizontal ones centred under them.
void DrawLabel(GraphicsPort* port, const Bar& b, const ViewerColorLegendProperty* record, double p, const char* text,
               int widest)
{
    port->PenThickness(record->swatchOutlineWidth, record->swatchOutlineWidth);
    port->RGBForeColor(&record->swatchOutlineColour);
    const double m = b.mag;
    const int textWidth = port->GetStringWidth(text);
    if (!b.horizontal) {
        const double y = b.y0 + p * m;
        port->PortMoveto(b.xR + 1, y);
        // The tick is about 3 magnified units long and the text begins at 8, inside the 1.5 bar
        // thicknesses that GetColorBarHeaderWidth reserves next to the bar.
        port->Drawto(b.xR + 4 * m, y);
        port->FlushPort();
        port->PortMoveto(b.xR + 8 * m, y);
        // With a widest label of 40, a text of 25 starts 15 further right, so the right ends line
        // up. Half the label height centres it on the tick.
        port->moveR(widest - textWidth, (long)std::trunc(0.5 * b.hL));
    } else {
        const double x = b.xL + p * m;
        port->PortMoveto(x, b.yD - 1);
        port->Drawto(x, b.yD - 4 * m);
        port->FlushPort();
        port->PortMoveto(x, b.yD - 8 * m);
        port->moveR(-(long)std::trunc(0.5 * textWidth), (long)std::trunc(1.1 * b.hL));
    }
    port->RGBTextColor(&record->labelColour);
    port->DrawCharStr(text);
}

// The step numbers 0 to 250 of a bar without a value table. The vertical bar has them
// beside it; the horizontal one under it like its other labels (beside it they would run
// past the bar's end and out of the box).
void DrawStepNumbers(GraphicsPort* port, const Bar& b, const ViewerColorLegendProperty* record)
{
    for (int p = 0; p <= 250; p += 25) {
        char text[32];
        // Formatted directly rather than through NumberText, so these numbers do not go through
        // WriteLabelTexts and cannot raise the application's decimals.
        realtostr(text, sizeof text, (double)p);
        if (b.horizontal) {
            // The widest width is 0 because the horizontal branch of DrawLabel does not use it.
            DrawLabel(port, b, record, p, text, 0);
            continue;
        }
        port->PenThickness(record->swatchOutlineWidth, record->swatchOutlineWidth);
        port->RGBForeColor(&record->swatchOutlineColour);
        const double y = b.y0 + p * b.mag;
        port->PortMoveto(b.xR + 1, y);
        port->Drawto(b.xR + 4, y);
        port->FlushPort();
        port->PortMoveto(b.xR + 6, y);
        port->DrawCharStr(text);
    }
}

void DrawAutomatic(const char* title, double* values, unsigned char* flags, RGBColor* colours, longRect* rect,
                   OpaqueWindowPtr* window, GraphicsPort* port, Rect* barRect, ViewerColorLegendProperty* record, int imageFlag,
                   const ViewerColorLegendPropertyExtrasForVersion2& e, bool horizontal)
{
    const Bar b = DrawBoxBarAndTitle(port, window, rect, colours, barRect, record, imageFlag, e, title, horizontal);
    std::vector<Label> labels = RangeLabels(record, e);
    // Range labels take precedence. A table whose flags are not exactly the two ends gets no
    // labels at all, since step numbers are for a bar without values or flags.
    if (labels.empty() && FiveValueMode(values, flags)) labels = FiveValueLabels(values);
    if (!labels.empty()) {
        const int widest = WidestLabel(port, labels);
        for (const Label& l : labels) DrawLabel(port, b, record, l.p, l.text.c_str(), widest);
    } else if (!values || !flags) {
        DrawStepNumbers(port, b, record);
    }
    port->EndDrawing();
}

// The usable manual levels in slot order: the value of each text that reads as a number
// once its blanks are removed and lies in the record's range, with its text.
std::vector<Label> ManualLevels(const ViewerColorLegendProperty* record)
{
    std::vector<Label> levels;
    const int count = ClampedLevelCount(record->levelCount);
    for (int i = 0; i < count; ++i) {
        // A text read from anywhere is terminated within its 64 bytes before it is read.
        char typed[kLegendLevelTextSize];
        double v = 0;
        // Blank or unreadable slots are passed over without ending the loop, so gaps between the
        // typed levels do no harm.
        if (!ReadLegendLevelText(record->levelTexts[i], typed, &v)) continue;
        // Both ends are included. barStart and barEnd must be up to date, and if the start exceeds
        // the end no level qualifies. Repeated values are kept.
        if (v >= record->barStart && v <= record->barEnd) levels.push_back({v, typed});
    }
    return levels;
}

int DrawManual(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect, RGBColor* colours, Rect* barRect,
               ViewerColorLegendProperty* record, int imageFlag, ViewerColorLegendPropertyExtrasForVersion2* extras,
               bool horizontal)
{
    if (!port || !rect || !record) return 0;
    std::vector<Label> levels = ManualLevels(record);
    // Leaves before BeginDrawing, so a result of 0 means an untouched port and the caller can draw
    // the automatic legend instead.
    if (levels.empty()) return 0;
    const ViewerColorLegendPropertyExtrasForVersion2 e = ExtrasOrDefaults(extras);
    const Bar b = DrawBoxBarAndTitle(port, window, rect, colours, barRect, record, imageFlag, e, record->title, horizontal);
    const double lo = record->barStart, hi = record->barEnd;
    for (Label& l : levels) {
        const double v = l.p;
        double p;
        // Gives the level as a fraction of the bar. Linearly, 20 between 10 and 50 is 0.25, hence
        // step 63.75; unlike the five-value positions it is not cut to a whole step. The
        // logarithmic cases go through the ramp's colour index or its inverse.
        if (record->kind >= 0)
            p = (v - lo) / (hi - lo);
        else if (imageFlag == 100)
            p = GetLogColorIndex0_255ForValue(lo, hi, v) / 255.0;
        else
            p = (GetValueForLogRampInverse(lo, hi, v) - lo) / (hi - lo);
        // If both ends hold the same value, the linear form divides 0 by 0; the level is then put
        // at the low end.
        l.p = std::isfinite(p) ? p * 255 : 0;
    }
    const int widest = WidestLabel(port, levels);
    for (const Label& l : levels) DrawLabel(port, b, record, l.p, l.text.c_str(), widest);
    port->EndDrawing();
    return 1;
}

void Dispatch(const char* title, double* values, unsigned char* flags, RGBColor* colours, longRect* rect,
              OpaqueWindowPtr* window, GraphicsPort* port, Rect* barRect, ViewerColorLegendProperty* record, int imageFlag,
              ViewerColorLegendPropertyExtrasForVersion2* extras, bool horizontal)
{
    // Without a value table the record's old end values stay and manual levels are not tried,
    // whatever the kind.
    if (values && flags) {
        record->barStart = values[0];
        record->barEnd = values[255];
        // DrawManual takes its title from the record, so the new one has to be stored before that
        // call.
        TakeTitle(record, title);
        if (std::abs(record->kind) == 2 &&
            DrawManual(port, window, rect, colours, barRect, record, imageFlag, extras, horizontal))
            return;
    }
    DrawAutomatic(title, values, flags, colours, rect, window, port, barRect, record, imageFlag, ExtrasOrDefaults(extras),
                  horizontal);
}

// The measuring bracket: begin drawing, world as the drawers set it, title font.
void BeginMeasure(GraphicsPort* port, OpaqueWindowPtr* window, const longRect* box, const ViewerColorLegendProperty* record)
{
    // The caller closes the bracket with EndDrawing once it has measured, so null arguments must
    // be turned away before this point.
    port->BeginDrawing(window, 1);
    port->World(box->left, box->top, box->right, box->bottom);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->PenThickness(1, 1);
    SetTitleFont(port, record);
}

} // namespace

long GetColorBarHeaderHeight(const char* title, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                             ViewerColorLegendProperty* record, ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    if (!port || !rect || !record) return 0;
    // Version 2 is tested before the orientation, so a horizontal record of kind 4 or -4 also goes
    // to the version-2 measure.
    if (Version2(record)) return GetColorBarHeaderHeightVersion2(title, rect, window, port, record, extras);
    if (Horizontal(record)) return GetColorBarHeaderHeightForHorizontal(rect, window, port, record, extras);
    BeginMeasure(port, window, rect, record);
    const int hT = port->GetStringHeight("A");
    const double mag = port->GetPortMagnification();
    // For a title height of 10 and magnification 1: twice 16 plus 256 is 288, and a factor of 0.5
    // makes it 144. DrawBoxBarAndTitle divides by the factor again.
    const long height = (long)std::trunc(std::trunc(2 * std::trunc(1.6 * hT) + 256 * mag) * LengthFactor(record));
    port->EndDrawing();
    return height;
}

long GetColorBarHeaderWidth(longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port, const char* title, double* values,
                            unsigned char* flags, ViewerColorLegendProperty* record,
                            ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    if (!port || !rect || !record) return 0;
    if (Version2(record)) return GetColorBarHeaderWidthVersion2(rect, window, port, title, values, flags, record, extras);
    if (Horizontal(record))
        return GetColorBarHeaderWidthForHorizontal(rect, window, port, title, values, flags, record, extras);
    BeginMeasure(port, window, rect, record);
    // Taken before SetLabelFont, since the left margin depends on the title font and the label
    // width on the other.
    const int hT = port->GetStringHeight("A");
    const double mag = port->GetPortMagnification();
    const int t = (int)std::trunc(10 * mag);
    SetLabelFont(port, record);
    int L;
    // Three digits cover the step numbers up to 250. With a table, a flag count other than 2
    // reserves a fixed 100, and two flags that are not on the ends reserve nothing. The five-value
    // case writes the real labels, so measuring can already raise the number format.
    if (!values || !flags)
        L = port->GetStringWidth("255");
    else if (CountFlags(flags) != 2)
        L = 100;
    else if (!FiveValueMode(values, flags))
        L = 0;
    else
        L = WidestLabel(port, FiveValueLabels(values));
    // With thickness 10 and title height 10 this is 10 + 26 + 15 + L. Labels start 8 past the bar,
    // which leaves 7 at the right of the widest one.
    const long width = (long)std::trunc(t + std::trunc(2.6 * hT) + 1.5 * t + L);
    port->EndDrawing();
    return width;
}

long GetColorBarHeaderHeightForHorizontal(longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port,
                                          ViewerColorLegendProperty* record, ViewerColorLegendPropertyExtrasForVersion2*)
{
    if (!port || !rect || !record) return 0;
    BeginMeasure(port, window, rect, record);
    const int hT = port->GetStringHeight("A");
    const int t = (int)std::trunc(10 * port->GetPortMagnification());
    SetLabelFont(port, record);
    const int h5 = port->GetStringHeight("5");
    // The length factor is absent because it stretches the bar along its length, which is the
    // width here. With both heights 10 and thickness 10 the result is 30 + 10 + 26 + 5, or 71.
    const long height = (long)std::trunc(3 * h5 + t + std::trunc(2.6 * hT) + 0.5 * t);
    port->EndDrawing();
    return height;
}

long GetColorBarHeaderWidthForHorizontal(longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port, const char*, double*,
                                         unsigned char*, ViewerColorLegendProperty* record,
                                         ViewerColorLegendPropertyExtrasForVersion2*)
{
    if (!port || !rect || !record) return 0;
    BeginMeasure(port, window, rect, record);
    const int w = port->GetStringWidth("2000");
    const double mag = port->GetPortMagnification();
    // One sample width at each end plus the 256 steps, then the factor: a width of 30 at
    // magnification 1 gives 316, and at factor 1.5 gives 474.
    const long width = (long)std::trunc(std::trunc(2 * w + 256 * mag) * LengthFactor(record));
    port->EndDrawing();
    return width;
}

void DrawColorBarHeader(const char* title, double* values, unsigned char* flags, RGBColor* colours, longRect* rect,
                        OpaqueWindowPtr* window, GraphicsPort* port, Rect* barRect, ViewerColorLegendProperty* record,
                        int imageFlag, ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    if (!record || !port || !rect) return;
    // Set before any label is written, because WriteLabelTexts starts from the format in force and
    // adds decimals to it.
    if (extras && extras->ownNumberFormat) SetApplicationNumberFormat(extras->numberFormat != 1, extras->decimals, 2);
    if (Version2(record)) {
        DrawColorBarHeaderForVersion2(title, values, flags, colours, rect, window, port, barRect, record, imageFlag, extras);
        return;
    }
    if (Horizontal(record)) {
        DrawColorBarHeaderHorizontal(title, values, flags, colours, rect, window, port, barRect, record, imageFlag, extras);
        return;
    }
    Dispatch(title, values, flags, colours, rect, window, port, barRect, record, imageFlag, extras, false);
}

// A direct call goes straight to Dispatch: the extras' own number format is not applied and kinds
// 4 and -4 are not diverted to version 2.
void DrawColorBarHeaderHorizontal(const char* title, double* values, unsigned char* flags, RGBColor* colours, longRect* rect,
                                  OpaqueWindowPtr* window, GraphicsPort* port, Rect* barRect,
                                  ViewerColorLegendProperty* record, int imageFlag,
                                  ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    if (!record || !port || !rect) return;
    Dispatch(title, values, flags, colours, rect, window, port, barRect, record, imageFlag, extras, true);
}

// Called directly, this skips Dispatch, so the record must already hold the bar's end values and
// the title. The kind is not required to be 2 or -2; its sign still selects the linear or
// logarithmic placing.
int DrawColorBarHeaderManual(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect, RGBColor* colours, Rect* barRect,
                             ViewerColorLegendProperty* record, int imageFlag,
                             ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    return DrawManual(port, window, rect, colours, barRect, record, imageFlag, extras, false);
}

// Has the same preconditions as the vertical form; the orientation is fixed by the call and the
// record's own is not consulted.
int DrawColorBarHeaderManualHorizontal(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect, RGBColor* colours,
                                       Rect* barRect, ViewerColorLegendProperty* record, int imageFlag,
                                       ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    return DrawManual(port, window, rect, colours, barRect, record, imageFlag, extras, true);
}
