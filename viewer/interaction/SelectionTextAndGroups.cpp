// Small services of the click and move code: the text settings the selected page objects
// share (for the Font, Size and Style menus), deselecting the other charts of the page,
// moving a chart group together, and the user-defined regression the statistics side
// may start.
#include "viewer/core/ViewerInteraction.h"

#include "dialogs/curvefit/UserRegressionDialog.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <new>

namespace {
constexpr int32_t kRegressionStartedForStatistics = 1000;
}

int ViewerDrawingLoop::GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(short* font, BXFontStyle* style,
                                                                                   int* size)
{
    // Legends are not looked at: the menus show what the selected objects share.
    if (!pages.objects || pages.objects->Howmany() == 0) return 0;
    bool found = false;
    short commonFont = 0;
    BXFontStyle commonStyle{};
    int commonSize = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (!o || !o->IsSelected()) continue;
        short f = 0;
        BXFontStyle s{};
        int z = 0;
        if (!o->GetFontCharacteristics(&f, &s, &z)) continue;
        if (!found) {
            found = true;
            commonFont = f, commonStyle = s, commonSize = z;
        } else if (f != commonFont || s != commonStyle || z != commonSize) {
            return 0;
        }
    }
    if (!found) return 0;
    if (font) *font = commonFont;
    if (style) *style = commonStyle;
    if (size) *size = commonSize;
    return 1;
}

void ViewerInteraction::UnSelectAllLiveChartsAndLegendsNotInBaseMemory(int keep1, int keep2, int)
{
    if (keep1 || keep2 || !pages.chartList) return;
    for (long k = 0; k < HowmanyViewerLiveChartsInSwapSpace(); ++k) {
        if (k == pages.loadedChart) continue;
        if (TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(k)) {
            r->frameSelected = 0;
            r->legendSelected[0] = r->legendSelected[1] = 0;
        }
    }
}

void ViewerInteraction::MoveCurrentAndAllLiveChartAreasJoined(Rect* oldRect, Rect* newRect)
{
    if (!oldRect || !newRect) return;
    const longRect placed{newRect->top, newRect->bottom, newRect->left, newRect->right};
    if (!pages.chartList) {
        chart.frame = placed;
        return;
    }
    TheViewersSwapSpaceClass* held = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(pages.loadedChart);
    if (!held) return;
    const uint64_t id = held->GetTheUniqueIDForThisLiveChart();
    chart.frame = placed;
    if (!IsThisLiveChartPartOfAGroup(id)) return;
    // Members follow the top-left corner only: a resize of one never resizes the others.
    const int32_t dx = newRect->left - oldRect->left, dy = newRect->top - oldRect->top;
    for (long k = 0; k < HowmanyViewerLiveChartsInSwapSpace(); ++k) {
        if (k == pages.loadedChart) continue;
        TheViewersSwapSpaceClass* other = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(k);
        TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(k);
        if (!other || !r || !AreThesePArtOfTheSameGroup(id, other->GetTheUniqueIDForThisLiveChart())) continue;
        r->frame.left += dx, r->frame.right += dx;
        r->frame.top += dy, r->frame.bottom += dy;
    }
}

int ViewerInteraction::StartAUserRegressionSessionFromStat(BXVirtualDataBase* data, long x, long y)
{
    // The curve-fit sheet is the one its opener keeps in its slot.
    if (dialogSlots.curveFit || userRegressionDialog) {
        Core_Sys_Beep(100);
        return 0;
    }
    char title[] = "User-Defined Regression";
    auto* dialog = new (std::nothrow) UserRegressionDialog(this, title, nullptr, nullptr, data, x, y);
    if (!dialog) return 0;
    userRegressionDialog = dialog;
    dialog->ShowTheDialogAsSheet(this);
    regressionSessionMode = kRegressionStartedForStatistics;
    return 1;
}
