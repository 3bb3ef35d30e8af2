// The viewer's geometry: the header band, the tool column, the drawing area and the scroll
// bars around the image well; the page scale of the scale pop-up (with fit to window); the
// page's place in the well, its frame and page area; and the default places of charts and
// legends that have none yet.
//
// P is the window's port bounds (QuickDraw order) and H the header height. The page area
// (live printable area) is where page coordinates are measured; it sits 1 pixel inside the
// page's frame (printable area), itself 10 pixels inside the well. An area whose left edge
// is -1 has not been placed.
#include "viewer/core/ViewerInteraction.h"
#include "viewer/interaction/TriggeringAxisFrame.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PagePort.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// The scales of the pop-up's items 2 to 36; item 1 is fit to window.
constexpr double kPopupScales[35] = {0.1,  0.2, 0.25, 0.3,  0.4, 0.5,  0.6, 0.7, 0.75, 0.8, 0.9, 1.0,
                                     1.1,  1.2, 1.25, 1.3,  1.4, 1.5,  1.75, 2.0, 2.25, 2.5, 2.75, 3.0,
                                     3.25, 3.5, 3.75, 4.0,  4.5, 5.0,  6.0, 7.0, 8.0,  9.0, 10.0};
constexpr int kFitToWindowItem = 1;
const char kNoPagePort[] = "PrinterScreenMapping nil in getimagewellrect";

Rect PortBounds(WindowRef w)
{
    Rect port{0, 0, 0, 0};
    if (w) GetWindowPortBounds(w, &port);
    return port;
}

int16_t Short(int32_t v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX));
}

longRect Inset(const longRect& r, int32_t d)
{
    return longRect{r.top + d, r.bottom - d, r.left + d, r.right - d};
}

int32_t Width(const longRect& r)
{
    return r.right - r.left;
}

// The page in printer pixels, s printer pixels to a screen pixel: the well a page prints in.
longRect PrintedWell(double pageWidth, double pageHeight, double s)
{
    return longRect{0, static_cast<int32_t>(pageHeight * s), 0, static_cast<int32_t>(pageWidth * s)};
}

int32_t Height(const longRect& r)
{
    return r.bottom - r.top;
}

// The cascade offset of chart `index` at scale s: 10 pixels per chart, at most 200.
int32_t Cascade(int32_t index, double s)
{
    if (index < 1) return 0;
    return std::min(static_cast<int32_t>(10.0 * index * s), static_cast<int32_t>(200.0 * s));
}

} // namespace

void ViewerDrawingLoop::GetPagePixelSize(double* width, double* height)
{
    *width = *height = 0.0;
    if (!pagePort) {
        SendCharMessage(kNoPagePort);
        return;
    }
    double inchesWide = 0.0, inchesHigh = 0.0;
    pagePort->GetDimensionOfPageInInches(&inchesWide, &inchesHigh);
    long left = 0, top = 0, right = 0, bottom = 0;
    pagePort->GetScreenPort(0, 0, inchesWide, inchesHigh, &left, &top, &right, &bottom);
    *width = static_cast<double>(right - left);
    *height = static_cast<double>(bottom - top);
}

double ViewerDrawingLoop::GetImageWellScaling()
{
    // Printing and copying map the page onto the printer's pixels instead.
    if (pagePort && pagePort->GetPagePortState() != 1) return pagePort->GetPrinterOverScreenRatio();
    well.currentScale = 1.0;
    if (!controls.magnification) return 1.0;
    MenuItemIndex item = 0;
    GetBevelButtonMenuValue(controls.magnification, &item);
    const double correction = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetThePortCorrectionFactor() : 1.0;
    double scale = 0.0;
    if (item == kFitToWindowItem)
        scale = GetScaleWhichFitTheImageWellToWindow();
    else if (item >= 2 && item <= 36)
        scale = kPopupScales[item - 2] * correction;
    else
        scale = static_cast<double>(item) * correction;
    well.currentScale = scale;
    return scale;
}

double ViewerDrawingLoop::GetScaleWhichFitTheImageWellToWindow()
{
    const Rect P = PortBounds(GetWindowPtr());
    const int32_t H = window.headerHeight;
    const double availableWidth = (P.right - 15) - (P.left + 35) - 6;
    const double availableHeight = (P.bottom - 15) - (P.top + H - 1) - 6;
    double pageWidth = 0.0, pageHeight = 0.0;
    GetPagePixelSize(&pageWidth, &pageHeight);
    if (availableWidth < 10 || availableHeight < 10) return 0.25;
    // A page without a size cannot be fitted; it is shown at its own size.
    if (pageWidth <= 0.0 || pageHeight <= 0.0) return 1.0;
    return std::min(availableWidth / pageWidth, availableHeight / pageHeight);
}

int ViewerInteraction::GetPopupScalingClosestToThis(double scale)
{
    double table[36];
    table[0] = -1000.0;
    for (int i = 0; i < 35; ++i) table[i + 1] = kPopupScales[i];
    int best = 12;
    double bestDistance = 1e32;
    for (int index = 1; index < 36; ++index) {
        const double d = std::fabs(scale - table[index]);
        if (d < bestDistance) {
            bestDistance = d;
            best = index;
        }
    }
    return best + 1;
}

void ViewerDrawingLoop::GetContentRect(Rect& r)
{
    const Rect P = PortBounds(GetWindowPtr());
    const int32_t H = window.headerHeight;
    r = Rect{Short(P.top + H - 1), Short(P.left + 35), Short(P.bottom - 15), Short(P.right - 15)};
}

void ViewerDrawingLoop::GetImageWellRect(longRect& w)
{
    const Rect P = PortBounds(GetWindowPtr());
    const int32_t H = window.headerHeight;
    w = longRect{P.top + H - 1, P.bottom - 15, P.left + 35, P.right - 15};
    double pageWidth = 0.0, pageHeight = 0.0;
    GetPagePixelSize(&pageWidth, &pageHeight);

    const double s = GetImageWellScaling();
    if (s > well.largestScale) {
        well.largestScale = s;
        well.scaleGrew = 1;
    } else {
        well.scaleGrew = 0;
    }
    w.left += 6;
    w.right = static_cast<int32_t>(w.left + pageWidth * s);
    w.top += 6;
    w.bottom = static_cast<int32_t>(w.top + pageHeight * s);
    well.printableArea = Inset(w, 10);
    well.livePrintableArea = Inset(w, 11);

    // A page smaller than the window sits centred on a platen of the fitting size.
    well.centred = 0;
    const double f = GetScaleWhichFitTheImageWellToWindow();
    if (f > s) {
        well.centred = 1;
        w.left = P.left + 41;
        w.top = P.top + H + 5;
        w.right = static_cast<int32_t>(w.left + pageWidth * f);
        w.bottom = static_cast<int32_t>(w.top + pageHeight * f);
        well.printableArea = Inset(w, 10);
        // The page area keeps its size for s and moves to the middle of the frame.
        longRect& live = well.livePrintableArea;
        const int32_t dx = static_cast<int32_t>(0.5 * (Width(well.printableArea) - Width(live)));
        const int32_t dy = static_cast<int32_t>(0.5 * (Height(well.printableArea) - Height(live)));
        live.left += dx;
        live.right += dx;
        live.top += dy;
        live.bottom += dy;
    }

    const longRect& live = well.livePrintableArea;
    const int32_t side = static_cast<int32_t>(0.65 * std::min(Width(live), Height(live)));
    // Places an unplaced chart area and its legends as the n-th chart of the cascade. While a
    // new chart asks for the best free place, every unplaced area goes to the best place of
    // the page as it stands then, so that charts made one after another before a layout (a
    // method's box plot and then its pie) each see the ones placed before them instead of
    // all landing on the same spot of a page that looked empty.
    auto place = [&](longRect* area, longRect* legends, int32_t cascade) {
        if (area->left == -1) {
            area->left = static_cast<int32_t>(live.left + 50.0 * s + cascade);
            area->right = area->left + side;
            area->top = static_cast<int32_t>(live.top + 50.0 * s + cascade);
            area->bottom = static_cast<int32_t>(area->top + side * 0.83);
            FillInlongRectWithCorrectFixedSizeIfRequired(area);
            if (well.placeAtBestLocation) {
                longRect proposal = *area;
                *area = longRect{-1, -1, -1, -1};
                FillInBestRectLocationOnCurrectPage(&proposal);
                *area = proposal;
            }
        }
        if (legends[0].left == -1)
            legends[0] = longRect{area->top, area->top + 100, area->right, area->right + 80};
        if (legends[1].left == -1)
            legends[1] = longRect{area->top, area->top + 100, area->left, area->left + 80};
    };
    const int32_t deciding = pages.chartBeingDrawn >= 0 ? pages.chartBeingDrawn : pages.activeChart;
    const int32_t windowCascade = deciding < 1 ? 0 : Cascade(pages.activeChart, s);
    place(&chart.frame, chart.legendRect, windowCascade);
    const long charts = HowmanyViewerLiveChartsInSwapSpace();
    for (long j = 0; j < charts; ++j) {
        TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(j);
        if (!record || record->frame.left != -1) continue;
        // The stored record of the chart in the window takes the window's place, where a
        // click finds that chart before its next shuffle out; a place of its own would be
        // a second place for one chart.
        if (j == deciding) {
            record->frame = chart.frame;
            for (int k = 0; k < 2; ++k)
                if (record->legendRect[k].left == -1) record->legendRect[k] = chart.legendRect[k];
            continue;
        }
        place(&record->frame, record->legendRect, Cascade(static_cast<int32_t>(j), s));
    }
    well.placeAtBestLocation = 0;
}

void ViewerDrawingLoop::GetImageWellRectForPrinting(longRect& w)
{
    const double s = GetImageWellScaling();
    double pageWidth = 0.0, pageHeight = 0.0;
    GetPagePixelSize(&pageWidth, &pageHeight);
    w = PrintedWell(pageWidth, pageHeight, s);
    well.printableArea = w;
    well.livePrintableArea = Inset(w, 1);
    longRect& area = chart.frame;
    if (area.left == -1) {
        // The bottom equals the well's width, as printing has always placed it.
        area = longRect{10, Width(w), w.left + 10, w.right - 10};
    }
    longRect& legend = chart.legendRect[0];
    if (legend.left == -1) {
        legend.left = well.printableArea.right - 140;
        if (legend.left < area.left) legend.left = area.left + static_cast<int32_t>(0.5 * Width(area));
        legend.right = legend.left + 80;
        legend.top = well.printableArea.top + 30;
        legend.bottom = well.printableArea.top + 130;
    }
}

void ViewerDrawingLoop::PagePixelsPerPaperUnit(double* across, double* down)
{
    longRect w{};
    GetImageWellRect(w);
    PagePixelsPerPaperUnitOfThePageArea(across, down);
}

void ViewerDrawingLoop::PagePixelsPerPaperUnitOfThePageArea(double* across, double* down)
{
    *across = *down = PagePixelsPerUnit();
    const longRect live = well.livePrintableArea;
    const double printerResolution = pagePort ? pagePort->GetPrinterResolution() : 0.0;
    if (!pagePort || !(printerResolution > 0.0) || Width(live) <= 0 || Height(live) <= 0) return;
    double pageWidth = 0.0, pageHeight = 0.0;
    GetPagePixelSize(&pageWidth, &pageHeight);
    const longRect paper = Inset(PrintedWell(pageWidth, pageHeight, pagePort->GetPrinterOverScreenRatio()), 1);
    if (Width(paper) <= 0 || Height(paper) <= 0) return;
    const double unitsAcross = Width(paper) / printerResolution * PageUnitsPerInch();
    const double unitsDown = Height(paper) / printerResolution * PageUnitsPerInch();
    *across = Width(live) / unitsAcross;
    *down = Height(live) / unitsDown;
}

void ViewerInteraction::GetImageWellRectBig(longRect& w)
{
    const Rect P = PortBounds(GetWindowPtr());
    const int32_t H = window.headerHeight;
    double pageWidth = 0.0, pageHeight = 0.0;
    GetPagePixelSize(&pageWidth, &pageHeight);
    w = longRect{P.top + H - 1 + 6, 0, P.left + 35 + 6, 0};
    w.right = static_cast<int32_t>(w.left + pageWidth + pageWidth / 10);
    w.bottom = w.top + (w.right - w.left);
    well.printableArea = Inset(w, 10);
    chart.frame = Inset(w, 20);
}

void ViewerDrawingLoop::DrawPlacard(unsigned long, unsigned char)
{
    if (well.currentScale == -1.0 || !controls.magnification) return;
    const double correction = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetThePortCorrectionFactor() : 1.0;
    const double exact = correction != 0.0 ? 100.0 * well.currentScale / correction : 0.0;
    long percent = static_cast<long>(exact);
    if (exact - static_cast<double>(percent) >= 0.5) ++percent;
    char title[32];
    std::snprintf(title, sizeof title, "%ld%%", percent);

    ThemeDrawingState saved = nullptr;
    GrafPtr oldPort = nullptr;
    GetPort(&oldPort);
    if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
    GetThemeDrawingState(&saved);
    UseThemeFont(1, 0);
    CFStringRef text = CFStringCreateWithCString(nullptr, title, kCFStringEncodingMacRoman);
    if (text) {
        SetControlTitleWithCFString(controls.magnification, text);
        CFRelease(text);
    }
    Draw1Control(controls.magnification);
    Rect bounds{};
    GetControlBounds(controls.magnification, &bounds);
    if (GetWindowPtr()) ValidWindowRect(GetWindowPtr(), &bounds);
    if (saved) SetThemeDrawingState(saved, true);
    SetPort(oldPort);
}

void ViewerDrawingLoop::InvalidateDrawingArea()
{
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->SetIsUsingQuartz(ShouldWeUseQuartzForGraphics());
    WindowRef w = GetWindowPtr();
    if (w) {
        const Rect P = PortBounds(w);
        const int32_t H = window.headerHeight;
        const Rect area{Short(H), 35, Short(P.bottom - 15), Short(P.right - 15)};
        InvalWindowRect(w, &area);
    }
    DrawPlacard(1, 1);
}

void ViewerInteraction::InvalidateAfterNewPlotTypeSelected()
{
    WindowRef w = GetWindowPtr();
    if (!w) return;
    Rect P = PortBounds(w);
    P.bottom = Short(P.bottom - 16);
    P.right = Short(P.right - 16);
    InvalWindowRect(w, &P);
}

int ViewerDrawingLoop::InsideDrawingArea(Point point)
{
    const Rect P = PortBounds(GetWindowPtr());
    const int32_t H = window.headerHeight;
    return point.h > 35 && point.h < P.right - 16 && point.v > H && point.v < P.bottom - 16 ? 1 : 0;
}

void ViewerInteraction::CalcVertScrollBarRect(Rect& r)
{
    const Rect P = PortBounds(GetWindowPtr());
    r = Rect{Short(window.headerHeight - 2), Short(P.right - 15), Short(P.bottom - 14), Short(P.right + 1)};
}

void ViewerInteraction::CalcHorizScrollBarRect(Rect& r)
{
    const Rect P = PortBounds(GetWindowPtr());
    r = Rect{Short(P.bottom - 15), Short(P.left + 230), Short(P.bottom + 1), Short(P.right - 14)};
}

void ViewerInteraction::DrawTheAxisRectWhicTriggeredTheAxisDialog(GraphicsPort* port)
{
    bool open = false;
    for (int32_t flag : well.axisDialogOpen) open = open || flag != 0;
    if (open) FrameTheTriggeringAxisRect(window.axisDialogRect, port);
}

void FrameTheTriggeringAxisRect(const Rect& r, GraphicsPort* port)
{
    const RGBColor dark{20000, 0, 0};
    const RGBColor black{0, 0, 0};
    if (port) {
        port->PenThickness(1, 1);
        port->RGBForeColor(&dark);
        port->FrameRect(&r);
        port->RGBForeColor(&black);
    } else {
        PenSize(1, 1);
        RGBForeColor(&dark);
        FrameRect(&r);
        RGBForeColor(&black);
    }
}

void FrameTheTriggeringAxisRectInTheWindow(WindowRef window, const Rect& region)
{
    if (!window) return;
    PortScope scope(GetWindowPort(window));
    FrameTheTriggeringAxisRect(region, nullptr);
}
