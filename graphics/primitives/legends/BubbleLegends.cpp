// The automatic and manual bubble legends.
#include "graphics/primitives/legends/BubbleLegends.h"

#include "foundation/text/LabelTextCodes.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

int32_t BubbleLegendTrunc(double v)
{
    if (!(v == v)) return 0;
    return v >= 2147483647.0 ? INT32_MAX : v <= -2147483648.0 ? INT32_MIN : (int32_t)v;
}

// Sets the axis orientation, text mode and pen that the layouts below start from. Every path that
// gets past this call must reach EndDrawing, including the early return when no level is usable.
void Begin(GraphicsPort* port, OpaqueWindowPtr* window)
{
    port->BeginDrawing(window, 1);
    port->AxisOrientation(0, 1);
    port->SetPortATSUMode(1);
    port->PenThickness(1, 1);
}

// String widths and heights are measured in the port's current font, so this has to run before
// measuring as well as before drawing. It also clears any text rotation left on the port.
void UseFont(GraphicsPort* port, const char* font, int32_t style, int32_t size)
{
    port->SetFont(font);
    port->SetFontStyle((BXFontStyle)style);
    port->SetTextSize(size);
    port->SetTextRotationAngle(0);
}

// The box at full opacity: background and frame as the record says.
void DrawBox(GraphicsPort* port, const ViewerBubbleLegendProperty* record, const Rect& box)
{
    // The three values go in as full opacity and are handed back to the port at the end, so the
    // bubbles and text drawn after the box keep the port's own opacity.
    float line = 1, fill = 1, axis = 1;
    port->SetPortOpaquenessReturnCurrent(&line, &fill, &axis);
    if (record->fillBackground) {
        port->RGBForeColor(&record->backgroundColour);
        port->PaintRect(&box);
    }
    if (record->drawFrame) {
        port->RGBForeColor(&record->frameColour);
        port->PenThickness(record->frameWidth, record->frameWidth);
        port->FrameRect(&box);
    }
    port->SetPortOpaqueness(line, fill, axis);
}

// A sample bubble in its bounding square.
void DrawBubble(GraphicsPort* port, const ViewerBubbleLegendProperty* record, const Rect& square)
{
    if (record->fillBubbles) {
        port->RGBForeColor(&record->bubbleFillColour);
        if (record->squareBubbles)
            port->PaintRect(&square);
        else
            port->PaintOval(&square);
    }
    // The pen is set even when no outline is drawn, so a caller can't count on its earlier pen
    // width after this call.
    port->PenThickness(record->bubbleOutlineWidth, record->bubbleOutlineWidth);
    if (record->outlineBubbles) {
        port->RGBForeColor(&record->bubbleOutlineColour);
        if (record->squareBubbles)
            port->FrameRect(&square);
        else
            port->FrameOval(&square);
    }
}

// Takes the top-left corner, not the centre, so callers subtract the radius first. The Rect fields
// run top, left, bottom, right.
Rect Square(double left, double top, double r) { return Rect{BubbleLegendTrunc(top), BubbleLegendTrunc(left), BubbleLegendTrunc(top + 2 * r), BubbleLegendTrunc(left + 2 * r)}; }

// The y value is the text's baseline. A null text is skipped, which lets the automatic legend pass
// on labels it was not given.
void TextAt(GraphicsPort* port, double x, double y, const char* text)
{
    if (!text) return;
    port->MoveTo(BubbleLegendTrunc(x), BubbleLegendTrunc(y));
    port->DrawCharStr(text);
}

// A manual level keeps the text beside the number read from it: the number sets the bubble's
// radius, while the text is measured and drawn. The radius is filled in after all levels have been
// read.
struct Level {
    double value;
    std::string typed;
    long radius = 0;
};

} // namespace

// Reads left and top of rect and writes right and bottom. Returns 1 once the legend is drawn, or 0
// for a null argument or when no level is usable, which tells the caller to draw the automatic
// legend instead.
int DrawBubbleHeaderManualNew_2_0(GraphicsPort* port, OpaqueWindowPtr* window, longRect* rect, long largest,
                                  ViewerBubbleLegendProperty* record, double dataMinimum, double dataMaximum, double xOrigin,
                                  double radiusScale, int scaling)
{
    if (!port || !rect || !record) return 0;
    Begin(port, window);
    std::vector<Level> levels;
    // The record's range decides which levels are accepted; the dataMinimum and dataMaximum
    // arguments go into the radius calculation.
    const double lo = record->dataMinimum, hi = record->dataMaximum;
    const int count = ClampedLevelCount(record->manualCount);
    for (int j = 0; j < count; ++j) {
        char typed[kLegendLevelTextSize];
        double v = 0;
        if (!ReadLegendLevelText(record->manualTexts[j], typed, &v)) continue;
        // Levels may lie above the data by up to ten times its range, but not below it. With a
        // range of 0 to 100, values from 0 to 1100 are kept, both ends included.
        if (v > hi + 10 * (hi - lo) || v < lo) continue;
        levels.push_back({v, typed});
    }
    if (levels.empty()) {
        port->EndDrawing();
        rect->right = rect->left + 100;
        rect->bottom = rect->top + 100;
        return 0;
    }
    long rmin = 0, rmax = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        levels[i].radius = GetRadiusOfCircleMeasureX(levels[i].value, dataMinimum, dataMaximum, xOrigin, radiusScale, scaling, port);
        rmin = i == 0 ? levels[i].radius : std::min(rmin, levels[i].radius);
        rmax = i == 0 ? levels[i].radius : std::max(rmax, levels[i].radius);
    }
    const double gap = std::trunc(largest * 0.4), gap2 = std::trunc(largest * 0.45);
    double hT = 0, wT = 0;
    if (record->showTitle) {
        UseFont(port, record->titleFont, record->titleStyle, record->titleSize);
        hT = std::trunc(port->GetStringHeight("A") * 2.5);
        wT = port->GetStringWidth(record->title);
    }
    // Width set aside for the bubbles. With radii 5 to 20 and largest 20, C is 50 and gap is 8:
    // the widest bubble ends at left + 48 and the text starts at left + 64.
    const double C = 2.0 * (rmax + rmin);
    UseFont(port, record->labelFont, record->labelStyle, record->labelSize);
    double wMax = 0;
    for (const Level& l : levels) wMax = std::max(wMax, std::trunc(port->GetStringWidth(l.typed.c_str()) * 1.1));
    const double left = rect->left, top = rect->top;
    const double textX = std::trunc(left + C + gap * 1.75);
    double column = 0;
    // Each level takes its diameter plus gap2, the last one too. Radii 5 and 20 with gap2 9 give
    // 19 + 49 = 68. The drawing loops below must advance by the same step or the box no longer
    // fits.
    for (const Level& l : levels) column += 2.0 * l.radius + gap2;
    rect->bottom = BubbleLegendTrunc(top + hT + 3 * gap + column);
    rect->right = BubbleLegendTrunc(left + C + 3 * gap + wMax);
    // The box goes first because its background would cover the bubbles, which is why all sizes
    // are worked out beforehand.
    DrawBox(port, record, Rect{rect->top, rect->left, rect->bottom, rect->right});
    double y = top + hT + 2 * gap;
    for (const Level& l : levels) {
        // Adding rmax and taking off the level's own radius puts all centres on one vertical line
        // at left + gap + rmax.
        DrawBubble(port, record, Square(left + gap + rmax - l.radius, y, (double)l.radius));
        y += 2.0 * l.radius + gap2;
    }
    port->RGBTextColor(&record->labelColour);
    // Half a letter's height below the bubble's centre places the baseline so that the text looks
    // vertically centred. The label font set before measuring is still current here.
    const double halfA = std::trunc(port->GetStringHeight("A") * 0.5);
    y = top + hT + 2 * gap;
    for (const Level& l : levels) {
        TextAt(port, textX, y + l.radius + halfA, l.typed.c_str());
        y += 2.0 * l.radius + gap2;
    }
    if (record->showTitle) {
        UseFont(port, record->titleFont, record->titleStyle, record->titleSize);
        port->RGBTextColor(&record->titleColour);
        TextAt(port, std::trunc(std::trunc(left + (rect->right - left) * 0.5) - wT * 0.5), std::trunc(top + hT * 0.6 + 0.5 * gap),
               record->title);
    }
    port->EndDrawing();
    return 1;
}

void DrawBubbleHeaderNew2_0(const char* title, long smallest, long largest, long middle, const char* smallestLabel,
                            const char* largestLabel, const char* middleLabel, longRect* rect, OpaqueWindowPtr* window,
                            GraphicsPort* port, ViewerBubbleLegendProperty* record, double dataMinimum, double dataMaximum,
                            double xOrigin, double radiusScale, int scaling)
{
    if (!port || !rect || !record) return;
    // The manual legend runs before Begin, so the two drawing sessions don't nest. If it returns
    // 0, the automatic layout follows and overwrites the right and bottom it left in rect.
    if (record->kind == 2 &&
        DrawBubbleHeaderManualNew_2_0(port, window, rect, largest, record, dataMinimum, dataMaximum, xOrigin, radiusScale, scaling))
        return;
    if (!title) title = record->title;
    Begin(port, window);
    const double S = smallest, L = largest, left = rect->left, top = rect->top;
    UseFont(port, record->titleFont, record->titleStyle, record->titleSize);
    const double hA = port->GetStringHeight("A"), wT = port->GetStringWidth(title);
    const double line = std::trunc(hA * 1.5), titleBase = std::trunc(top + line * 1.1);
    UseFont(port, record->labelFont, record->labelStyle, record->labelSize);
    double wLab = 0;
    for (const char* t : {smallestLabel, middleLabel, largestLabel})
        if (t) wLab = std::max(wLab, (double)port->GetStringWidth(t));
    const double hLab = port->GetStringHeight("A");
    const double G = std::trunc(L * 0.3);
    const double y1 = std::trunc(L + line * 1.8 + top), mean = S + (L - S) * 0.5;
    double y2 = std::trunc(G + L + y1 + mean), y3 = std::trunc(mean + y2 + G + S);
    const double d = hLab * 0.2, b1 = std::trunc(y1 + d);
    double b2 = std::trunc(y2 + d), b3 = std::trunc(y3 + d), N = G;
    // The lower two baselines are the closest pair, 23 apart in that example. A label height of 30
    // makes N 27, which moves the centres to 106 and 150, now 44 apart. N also widens the space
    // between bubbles and labels.
    if (hLab > b3 - b2) {
        // Labels would crowd: the bubbles move apart.
        N = hLab - S + 2;
        y2 = std::trunc(L + y1 + N + mean);
        y3 = std::trunc(S + mean + y2 + N);
        b2 = std::trunc(y2 + d);
        b3 = std::trunc(y3 + d);
    }
    rect->bottom = BubbleLegendTrunc(y3 + S + N);
    // The title, with a fifth added, sets the width if it is wider than the bubbles and labels. It
    // counts even when showTitle is off. Otherwise a margin of G remains to the right of the
    // widest label.
    rect->right = BubbleLegendTrunc(left + std::max(std::trunc(wT * 1.2), wLab + N + 2 * G + 2 * L));
    const double cx = left + L + G, lx = left + 2 * L + G + N;
    port->PenThickness(255, 255);
    DrawBox(port, record, Rect{rect->top, rect->left, rect->bottom, rect->right});
    port->PenThickness(1, 1);
    UseFont(port, record->titleFont, record->titleStyle, record->titleSize);
    port->RGBTextColor(&record->titleColour);
    if (record->showTitle) TextAt(port, std::trunc(left + (rect->right - left) * 0.5 - wT * 0.5), titleBase, title);
    // Radii and centres are paired from largest to smallest, the same order in which the labels
    // are drawn below.
    const double radii[3] = {L, (double)middle, S}, centres[3] = {y1, y2, y3};
    for (int i = 0; i < 3; ++i) {
        port->PenThickness(255, 255);
        DrawBubble(port, record, Square(cx - radii[i], centres[i] - radii[i], radii[i]));
    }
    UseFont(port, record->labelFont, record->labelStyle, record->labelSize);
    port->RGBTextColor(&record->labelColour);
    TextAt(port, lx, b1, largestLabel);
    TextAt(port, lx, b2, middleLabel);
    TextAt(port, lx, b3, smallestLabel);
    port->EndDrawing();
}
