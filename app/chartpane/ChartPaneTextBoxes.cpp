// The text boxes of axis titles, labels and axis regions that chart drawing reports, kept
// for the managed chart pane so a click can be matched to the title, label or region under
// it. Hit tests are geometric on the pixel grid: a pixel belongs to an outline when its
// centre lies inside, as a region made from the outline would hold it.
#include "app/application/ApplicationCommands.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/platform/OffscreenImages.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <new>

namespace {

// The covering rectangle starts inverted, left and top at this huge value and right and bottom at
// its negative, so the first corner reported replaces all four sides. While left is still greater
// than right, nothing has been covered yet.
constexpr double kCoveringRectStart = 1.7976931348623156e306;
// How far either side of an ellipse outline or a line a click still hits it, in pixels.
constexpr int kRegionBand = 4;

// Titles and labels are the even kinds 0 to 14. The odd kinds 1 to 15 reach the list already
// lowered by one, and the region kinds 17 to 20 fail the upper limit.
bool IsTitleOrLabelKind(typeoftextbox type) { return type >= 0 && type <= 14 && type % 2 == 0; }

// Even-odd test of the pixel's centre against the closed polygon of n corners.
bool PixelInPolygon(const Point& p, const int32_t* xs, const int32_t* ys, int n)
{
    // Corners are whole numbers and the centre lies at a half, so the test row never passes
    // exactly through a corner.
    double px = p.h + 0.5, py = p.v + 0.5;
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        double yi = ys[i], yj = ys[j];
        // An edge counts only when its ends lie on opposite sides of the centre's row. That skips
        // horizontal edges and keeps the divisor two lines below from being zero.
        if ((yi > py) == (yj > py)) continue;
        double x = xs[i] + (py - yi) * (double(xs[j]) - xs[i]) / (yj - yi);
        // Counts the crossings to the right of the centre. For a box from 0 to 10, pixel 5 has one
        // crossing, at 10, and is inside; pixel 10 has its centre at 10.5, crosses nothing and is
        // outside.
        if (px < x) inside = !inside;
    }
    return inside;
}

// The corners must run in order around the outline. Given crosswise they describe a bow tie, and
// the even-odd test would miss part of the intended area.
bool PixelInQuadrilateral(const Point& p, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
                          int32_t y4)
{
    const int32_t xs[4] = {x1, x2, x3, x4}, ys[4] = {y1, y2, y3, y4};
    return PixelInPolygon(p, xs, ys, 4);
}

// The pixel's centre inside the ellipse inscribed in the rectangle (empty rectangles hold nothing).
bool PixelInOval(const Point& p, const Rect& r)
{
    double rx = (r.right - r.left) * 0.5, ry = (r.bottom - r.top) * 0.5;
    if (rx <= 0 || ry <= 0) return false;
    // Scales the distance from the centre by the two half-axes, so the ellipse becomes a unit
    // circle. The early return above keeps these divisions from dividing by zero.
    double dx = (p.h + 0.5 - (r.left + rx)) / rx, dy = (p.v + 0.5 - (r.top + ry)) / ry;
    return dx * dx + dy * dy <= 1.0;
}

// Left and top belong to the rectangle, right and bottom do not, which agrees with testing pixel
// centres.
bool PixelInRect(const Point& p, const Rect& r) { return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom; }

Rect RectOfFirstTwoCorners(const TextBoxStructure& box)
{
    Rect r;
    // Corners are 32-bit but a Rect holds 16-bit sides. Clamping first pins a corner at 40000 to
    // 32767, where the cast alone would wrap it to -25536.
    r.left = static_cast<int16_t>(std::clamp(box.cornerX[0], -32768, 32767));
    r.top = static_cast<int16_t>(std::clamp(box.cornerY[0], -32768, 32767));
    r.right = static_cast<int16_t>(std::clamp(box.cornerX[1], -32768, 32767));
    r.bottom = static_cast<int16_t>(std::clamp(box.cornerY[1], -32768, 32767));
    CheckRectangle(&r);
    return r;
}

// Within kRegionBand pixels either side of the outline of the ellipse of r.
bool PixelInOvalBand(const Point& p, const Rect& r)
{
    Rect outer = r, inner = r;
    ExpandRectangle(&outer, kRegionBand);
    ExpandRectangle(&inner, -kRegionBand);
    // An inner rectangle that has shrunk to nothing holds no pixel, so a very small ellipse is hit
    // throughout, its centre included.
    return PixelInOval(p, outer) && !PixelInOval(p, inner);
}

// Only kind 17 uses all four corners; kinds 18 to 20 read just the first two, as opposite corners
// or as the ends of a line.
bool HitsRegion(const Point& p, const TextBoxStructure& box)
{
    const int32_t* x = box.cornerX;
    const int32_t* y = box.cornerY;
    switch (box.type) {
    case 17:
        return PixelInQuadrilateral(p, x[0], y[0], x[1], y[1], x[2], y[2], x[3], y[3]);
    case 18:
        return PixelInOvalBand(p, RectOfFirstTwoCorners(box));
    case 19: {
        Rect r = RectOfFirstTwoCorners(box);
        // Gives the same row whichever corner is higher: 100 and 160 give 130.
        int32_t middle = std::min(y[0], y[1]) + (std::max(y[0], y[1]) - std::min(y[0], y[1])) / 2;
        // Only the upper arc counts. A pixel on the lower arc fails here and is left to the base
        // line test, which covers rows 126 to 133 when the middle is 130.
        if (p.v <= middle && PixelInOvalBand(p, r)) return true;
        Rect base;
        base.left = static_cast<int16_t>(std::clamp(x[0], -32768, 32767));
        base.right = static_cast<int16_t>(std::clamp(x[1], -32768, 32767));
        base.top = static_cast<int16_t>(std::clamp(middle - kRegionBand, -32768, 32767));
        base.bottom = static_cast<int16_t>(std::clamp(middle + kRegionBand, -32768, 32767));
        CheckRectangle(&base);
        return PixelInRect(p, base);
    }
    case 20: {
        int32_t x1 = x[0], y1 = y[0], x2 = x[1], y2 = y[1];
        // Orders the ends by x, moving each y with its x so the line stays the same. The steepness
        // test below relies on dx not being negative.
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        // Widened to 64 bits because the difference of two 32-bit coordinates can overflow 32
        // bits.
        int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
        // A steep line is widened sideways and any other up and down, so the band never collapses
        // along the line. From (500,100) to (510,200), dx 10 is less than 100; on row 150 the band
        // runs from about 501 to 509, so pixel 508 hits and 513 misses. A line of no length hits
        // nothing.
        if (dx < (dy < 0 ? -dy : dy))
            return PixelInQuadrilateral(p, x1 - kRegionBand, y1, x2 - kRegionBand, y2, x2 + kRegionBand, y2, x1 + kRegionBand, y1);
        return PixelInQuadrilateral(p, x1, y1 - kRegionBand, x2, y2 - kRegionBand, x2, y2 + kRegionBand, x1, y1 + kRegionBand);
    }
    default:
        return false;
    }
}

// Makes the list of kept boxes when there is none and stamps the box with the pane and
// axis ids being drawn; the list, or null when it cannot be made.
TextBoxStructureStack* StampedForKeeping(TextBoxStructureStack*& boxes, TextBoxStructure* box, long pane, long xID, long yID)
{
    // The list is passed by reference, so a new one is stored in the caller's member and stays
    // there even when the box is not kept afterwards.
    if (!boxes) boxes = new (std::nothrow) TextBoxStructureStack;
    if (!boxes) return nullptr;
    box->paneID = static_cast<uint16_t>(pane);
    box->xAxisID = static_cast<int32_t>(xID);
    box->yAxisID = static_cast<int32_t>(yID);
    return boxes;
}

} // namespace

// Also run at the start of a pass and before a list is put back, so it must work when there is no
// list; deleting null does nothing.
void ApplicationChartPane::DisposeChartPaneLabelAndTitleBoxes()
{
    delete TheAxisLabelAndTitleSelectionTextBoxes;
    TheAxisLabelAndTitleSelectionTextBoxes = nullptr;
}

// The caller owns the list from here on. With the member null, drawing that follows starts a list
// of its own and leaves this one untouched.
TextBoxStructureStack* ApplicationChartPane::TakeTheChartPaneLabelAndTitleBoxesAside()
{
    TextBoxStructureStack* boxes = TheAxisLabelAndTitleSelectionTextBoxes;
    TheAxisLabelAndTitleSelectionTextBoxes = nullptr;
    return boxes;
}

// Takes ownership of the given list and deletes whatever was gathered meanwhile. It must not be
// given the list that is still kept, since that is deleted first.
void ApplicationChartPane::PutTheChartPaneLabelAndTitleBoxesBack(TextBoxStructureStack* boxes)
{
    DisposeChartPaneLabelAndTitleBoxes();
    TheAxisLabelAndTitleSelectionTextBoxes = boxes;
}

// Must run before the drawing whose boxes are wanted, because it fixes the pane whose boxes are
// kept.
void ApplicationChartPane::InitiateChartPaneLabelAndTitleManagement(long managedPane)
{
    DisposeChartPaneLabelAndTitleBoxes();
    TheRectCoveringTheOutlineOfTitlesAndLabels = {kCoveringRectStart, -kCoveringRectStart, kCoveringRectStart, -kCoveringRectStart};
    TheManagedChartPaneID = managedPane;
}

void ApplicationChartPane::AxisDrawingMethodProvidesThisTitleOrLabel(TextBoxStructure* box)
{
    if (!box || !StampedForKeeping(TheAxisLabelAndTitleSelectionTextBoxes, box, TheCurrentChartPaneID, TheCurrentChartXID,
                                   TheCurrentChartYID))
        return;
    DFPRect& cover = TheRectCoveringTheOutlineOfTitlesAndLabels;
    // Done before the pane is compared, so boxes of other panes widen the rectangle too.
    for (int i = 0; i < 4; ++i) {
        cover.left = std::min(cover.left, double(box->cornerX[i]));
        cover.right = std::max(cover.right, double(box->cornerX[i]));
        cover.top = std::min(cover.top, double(box->cornerY[i]));
        cover.bottom = std::max(cover.bottom, double(box->cornerY[i]));
    }
    if (TheCurrentChartPaneID != TheManagedChartPaneID) return;
    // Folds an odd kind into the even one below it, 9 into 8, because the hit test accepts even
    // kinds only. It must come before the box is pushed.
    if (box->type >= 1 && box->type <= 15 && box->type % 2 == 1) box->type -= 1;
    TheAxisLabelAndTitleSelectionTextBoxes->Push(box);
}

void ApplicationChartPane::AxisDrawingMethodProvidesThisAxisRegion(TextBoxStructure* box)
{
    if (!box || !StampedForKeeping(TheAxisLabelAndTitleSelectionTextBoxes, box, TheCurrentChartPaneID, TheCurrentChartXID,
                                   TheCurrentChartYID))
        return;
    if (TheCurrentChartPaneID == TheManagedChartPaneID) TheAxisLabelAndTitleSelectionTextBoxes->Push(box);
}

int ApplicationChartPane::HitInLabelOrTitle(Point* point, long* paneID, typeoftextbox* type)
{
    return HitInLabelOrTitle(point, paneID, type, nullptr);
}

// The first box hit in list order wins where boxes overlap. Each output may be null, and on a miss
// none is written.
int ApplicationChartPane::HitInLabelOrTitle(Point* point, long* paneID, typeoftextbox* type, TextBoxStructure** box)
{
    if (!point || !TheAxisLabelAndTitleSelectionTextBoxes) return 0;
    int32_t n = TheAxisLabelAndTitleSelectionTextBoxes->Howmany();
    for (int32_t i = 0; i < n; ++i) {
        TextBoxStructure* kept = TheAxisLabelAndTitleSelectionTextBoxes->GetItem(i);
        if (!kept || !IsTitleOrLabelKind(kept->type)) continue;
        if (!PixelInPolygon(*point, kept->cornerX, kept->cornerY, 4)) continue;
        if (type) *type = kept->type;
        if (paneID) *paneID = kept->paneID;
        if (box) *box = kept;
        return 1;
    }
    return 0;
}

int ApplicationChartPane::HitInProvidedType(Point* point, typeoftextbox type)
{
    // Rejects other kinds before the list is searched, so a title or label never answers here.
    if (!point || type < 17 || type > 20 || !TheAxisLabelAndTitleSelectionTextBoxes) return 0;
    int32_t n = TheAxisLabelAndTitleSelectionTextBoxes->Howmany();
    for (int32_t i = 0; i < n; ++i) {
        TextBoxStructure* kept = TheAxisLabelAndTitleSelectionTextBoxes->GetItem(i);
        if (kept && kept->type == type && HitsRegion(*point, *kept)) return 1;
    }
    return 0;
}

void ApplicationCommands::DrawTheSelectedLabelsAndTitles()
{
    if (!TheAxisLabelAndTitleSelectionTextBoxes) return;
    ::RGBForeColor(&GetTheApplicationPreferences()->selectedObjectColor);
    int32_t n = TheAxisLabelAndTitleSelectionTextBoxes->Howmany();
    for (int32_t i = 0; i < n; ++i) {
        TextBoxStructure* kept = TheAxisLabelAndTitleSelectionTextBoxes->GetItem(i);
        if (!kept) continue;
        ::MoveTo(kept->cornerX[0], kept->cornerY[0]);
        // The remainder brings the fourth step back to corner 0 and closes the outline.
        for (int c = 1; c <= 4; ++c) ::LineTo(kept->cornerX[c % 4], kept->cornerY[c % 4]);
    }
}
