// What the viewer does on the application's idle tick: it hands queued result tables and
// worksheets on, redraws once when asked, runs a gallery choice, restores a magnification
// read from a file, and shows help tags over the header's buttons. Also the fixed
// two-dimensional chart scale, whose redraw the next tick serves.
#include "viewer/core/ViewerDrawingLoop.h"
#include "viewer/core/ViewerPageDrawerWindow.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/HelpTags.h"
#include "foundation/platform/PortGeometry.h"
#include "graphics/axes/records/AxisDescription.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"

#include <string>

// A null table, or a viewer without the queue, is ignored. Nothing is shown here: the table waits
// until Idle flushes the queue.
void ViewerDrawingLoop::PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(BXTableObjects* table)
{
    if (table && requests.newTables) requests.newTables->Push(table);
}

// The tag numbers run on from area to area, with a block for each area whose tag depends on its
// current mode. Area 4 owns 6 to 8, so text tool 2 gives 8, and area 5 goes on at 9. Area 9 ends
// the blocks at 17, which is why area 10 and up simply add 8 (10 gives 18). A new mode for one
// button therefore shifts the numbers after it.
int ViewerDrawingLoop::HelpTagNumberOfHeaderArea(int area)
{
    switch (area) {
    case 0:
    case 1:
        return area;
    case 2:
        return grid.zoomMode == 1 ? 3 : grid.zoomMode == 2 ? 4 : 2;
    case 3:
        return 5;
    case 4:
        return window.textTool == 1 ? 7 : window.textTool == 2 ? 8 : 6;
    case 5:
        return window.lineTool == 1 ? 10 : 9;
    case 6:
        return window.shapeTool == 1 ? 12 : window.shapeTool == 2 ? 13 : 11;
    case 7:
        return 14;
    case 8:
        return 15;
    case 9:
        return GetSelectedActionSelButton() == 3 ? 17 : 16;
    default:
        return area + 8;
    }
}

// `worked` records that this tick already did something; the magnification restore and the help
// tags then wait for a quieter tick.
void ViewerDrawingLoop::Idle()
{
    bool worked = false;
    ApplicationNamesAndClicks* app = TheApplicationNamesAndClicks();
    if (requests.newTables && requests.newTables->Howmany() > 0) {
        // The count is taken before the flush because only the difference shows whether pages were
        // added. Without a page list both counts are 1, so nothing is reported.
        const long before = pages.pageList ? GetNumberOfPages() : 1;
        FlushCreatedTablesIntoThePlottingPipeline();
        const long after = pages.pageList ? GetNumberOfPages() : 1;
        // An open page drawer lists the pages the results added.
        if (after != before)
            if (auto* drawer = static_cast<ViewerPageDrawerWindow*>(toolWindows.pagesDrawer.get()))
                drawer->UpdateYourPageList();
        if (pages.pageList && after != before && requests.pagesAlert) {
            // The page that was already there counts too: going from 1 page to 4 reports 4 pages.
            // The alert's answer replaces the flag, so an answer of 0 silences later messages.
            const std::string message = "Results are displayed on " + std::to_string(after - before + 1) + " pages";
            requests.pagesAlert = static_cast<uint8_t>(AlertTheUserWithThisMessageAltCancelMessage(
                message.c_str(), "To view pages, click the right-hand most icon on the viewer header",
                "Do Not Show Again"));
        }
        // Worksheets are made only on a tick that finds no tables queued.
        worked = true;
    } else if (requests.pendingWorksheets && requests.pendingWorksheets->Howmany() > 0) {
        CreateThePendingWorksheets();
        worked = true;
    }
    if (requests.redrawRequest) {
        requests.redrawRequest = 0;
        InvalidateDrawingArea();
        worked = true;
    }
    if (requests.galleryCommand > 0) {
        ExecuteChartGalleryCommand(requests.galleryCommand, requests.galleryText);
        requests.galleryCommand = 0;
        worked = true;
    }
    // -1 means nothing is pending. The restore needs more than 10 ticks (about a sixth of a
    // second) since the stamp, and until it has run, help tags are held back.
    if (requests.pendingMagnification != -1 && !worked) {
        if (TickCount() - static_cast<uint32_t>(requests.magnificationStamp) > 10) {
            RestoreViewerMagnificationFromFileValues(requests.pendingMagnification, requests.savedScroll[0],
                                                     requests.savedScroll[1]);
            requests.pendingMagnification = -1;
            requests.savedScroll[0] = requests.savedScroll[1] = 0;
        }
        worked = true;
    }
    if (!app || !app->AreHelpTagsOn() || !requests.tagArmed || worked) return;
    Point mouse;
    GetGlobalMouse(&mouse);
    GrafPtr previous = nullptr;
    GetPort(&previous);
    // The stored areas and tagPoint are in window coordinates, so the window's port must be
    // current for the conversions. Both ways out below put the previous port back.
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
    GlobalToLocal(&mouse);
    // A mouse resting on the armed button waits for its tag; only a move re-scans, since a
    // re-scan restarts the wait and ticks come more often than the wait lasts.
    if (WithinXPixels(2, &mouse, &requests.tagPoint)) {
        if (TickCount() - requests.tagStamp <= 30) {
            SetPort(previous);
            return;
        }
        if (requests.shownHelpTag >= 0) HideTheHelpTag();
        requests.shownHelpTag = -1;
        // While a menu is tracked the tag stays armed, so the next tick tries again. Once shown,
        // it is disarmed and will not reappear by itself.
        if (!requests.menuTracking) {
            DisplayTheHelpTag(requests.tagNumber, &requests.tagRect);
            requests.shownHelpTag = requests.tagNumber;
            requests.tagArmed = 0;
        }
    } else {
        requests.tagArmed = 0;
        // The first area holding the mouse wins, and its index is the area number. With no hit the
        // tag stays disarmed, and later ticks return early until it is armed again.
        if (RectStack* areas = window.helpAreas)
            for (int32_t k = 0; k < areas->Howmany(); ++k) {
                Rect* area = areas->GetItem(k);
                if (!area || !PtInRect(mouse, area)) continue;
                requests.tagArmed = 1;
                requests.tagNumber = HelpTagNumberOfHeaderArea(k);
                requests.tagRect = *area;
                LocalToGlobalRect(&requests.tagRect);
                requests.tagStamp = TickCount();
                requests.tagPoint = mouse;
                break;
            }
        if (requests.shownHelpTag == -2) requests.shownHelpTag = -1;
    }
    SetPort(previous);
}

// Resizes the chart frame so that one x unit and one y unit have screen lengths in the ratio a to
// b, holding one plot edge in place.
void ViewerDrawingLoop::ReScaleIfRequiredTheAxisByChangingLiveChartAreaIfActiveChart(AxisProperty* axes)
{
    // A negative choice means the scale has already been applied, so repeated drawing does not
    // resize the frame again.
    const int anchor = window.scale2DChoice;
    const double a = window.scale2D[0], b = window.scale2D[1];
    if (anchor < 0 || !(a > 0) || !(b > 0) || !requests.drawingActiveChart || !axes) return;
    AxisPropertyItem* lowerX = axes->GetLowerXAxis();
    AxisPropertyItem* leftY = axes->GetLeftYAxis();
    if (!lowerX || !axes->GetUpperXAxis() || !leftY || !axes->GetRightYAxis()) return;
    const double X = lowerX->GetMax() - lowerX->GetMin(), Y = leftY->GetMax() - leftY->GetMin();
    // A zero range would make the divisions below meaningless.
    if (X == 0 || Y == 0) return;
    // The frame spans the axis range plus a border on both sides, so half of fx or fy is one
    // border's share of the frame. A border of 0.125 gives fy 0.2, a tenth at each end.
    const double xe = X * (1 + 2 * chart.borderX), ye = Y * (1 + 2 * chart.borderY);
    const double fx = 1 - X / xe, fy = 1 - Y / ye;
    longRect& f = chart.frame;
    const double W = f.right - f.left, H = f.bottom - f.top;
    auto trunc = [](double v) { return static_cast<int32_t>(v); };
    switch (anchor) {
    // The width is kept and the height follows. K is how far the inner plot edge would drift as
    // the border grows with the frame; shifting by K cancels it. With equal ranges, borders 0.125,
    // a = b, width 400, top 400 and bottom 600: T is 200, K is 560 - 580 = -20, and the frame
    // becomes 220 to 620, its plot edge still at 580.
    case 1: {   // the bottom edge stays
        const int32_t T = trunc(f.bottom - (b / a) * W * (ye / xe));
        const int32_t K = trunc(f.bottom - 0.5 * fy * (f.bottom - T)) - trunc(f.bottom - 0.5 * fy * H);
        f.top = T - K;
        f.bottom -= K;
        break;
    }
    // Here the height is kept and the width follows, hence a / b. K must be computed before the
    // frame changes, since it compares old and new borders.
    case 2: {   // the left edge
        const int32_t R = trunc(f.left + (a / b) * H * (xe / ye));
        const int32_t K = trunc(f.left + 0.5 * fx * (R - f.left)) - trunc(f.left + 0.5 * fx * W);
        f.left -= K;
        f.right = R - K;
        break;
    }
    case 3: {   // the top edge
        const int32_t B = trunc(f.top + (b / a) * W * (ye / xe));
        const int32_t K = trunc(f.top + 0.5 * fy * (B - f.top)) - trunc(f.top + 0.5 * fy * H);
        f.top -= K;
        f.bottom = B - K;
        break;
    }
    default: {   // the right edge
        const int32_t L = trunc(f.right - (a / b) * H * (xe / ye));
        const int32_t K = trunc(f.right - 0.5 * fx * (f.right - L)) - trunc(f.right - 0.5 * fx * W);
        f.left = L - K;
        f.right -= K;
        break;
    }
    }
    // Negating keeps the chosen edge on record while marking it done. The frame changed during
    // drawing, so the redraw is left to the next Idle.
    window.scale2DChoice = -anchor;
    requests.redrawRequest = 1;
}
