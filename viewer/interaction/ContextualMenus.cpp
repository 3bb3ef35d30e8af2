// The contextual menus of the drawing area under the marquee and lasso tools, chosen by
// what lies under the pointer: a matrix-scatter cell's axes, an axis of the chart, the
// variables of a chart that can lead a thematic group, or the data points (the selection
// menu, or with points selected the operate menu). Each menu opens with its remembered
// item under the pointer and remembers the new choice.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/platform/DrawingUtilities.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "viewer/interaction/LineMenus.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"

namespace {
// The charts whose axis menu offers the plot scale.
bool OffersPlotScale(int32_t c)
{
    switch (c) {
    case 0: case 1: case 7: case 14: case 15: case 16: case 24: case 33: case 34: case 46: case 76: case 82:
    case 112: case 113: case 117: case 125: case 126: case 139: return true;
    default: return false;
    }
}

// The charts without axis regions whose axis title and range the user may have set.
bool KeepsUserAxisMarks(int32_t chartType)
{
    return chartType == bxPolarDiagram || chartType == bxWindRoseFrequencyDiagram ||
        chartType == bxWindRoseStackedDiagram || chartType == bxPolarScatterSeriesDiagram ||
        chartType == bxPolarStackedAreaDiagram;
}

// A loaded menu with its submenus among the hierarchical menus for one pop-up; everything
// is removed and disposed when it goes.
class PopUp {
public:
    PopUp(short id, std::initializer_list<short> submenus) : menu(GetMenu(id))
    {
        if (!menu) return;
        SetMenuFont(menu, 0, 10);
        for (short s : submenus)
            if (MenuRef sub = GetMenu(s)) {
                InsertMenu(sub, hierMenu);
                subs[count++] = sub;
            }
    }
    ~PopUp()
    {
        for (int k = 0; k < count; ++k) {
            RemoveOurMenu(subs[k]);
            DisposeMenu(subs[k]);
        }
        if (menu) DisposeMenu(menu);
    }
    MenuRef Sub(int k) const { return k < count ? subs[k] : nullptr; }
    // The chosen (menu id, item), both 0 for none; a disabled item is no choice.
    void Show(Point global, int preselect, int32_t choice[2])
    {
        InsertMenu(menu, hierMenu);
        const int32_t chosen = bx_PopUpMenuSelect(menu, short(global.v), short(global.h), short(preselect));
        RemoveOurMenu(menu);
        const int id = chosen >> 16 & 0xFFFF, item = chosen & 0xFFFF;
        MenuRef from = id == GetMenuID(menu) ? menu : nullptr;
        for (int k = 0; k < count && !from; ++k)
            if (id == GetMenuID(subs[k])) from = subs[k];
        const bool enabled = item > 0 && from && IsMenuItemEnabled(from, MenuItemIndex(item));
        choice[0] = enabled ? id : 0;
        choice[1] = enabled ? item : 0;
    }
    MenuRef menu;

private:
    MenuRef subs[2] = {nullptr, nullptr};
    int count = 0;
};
}  // namespace

int ViewerInteraction::HandleContextualMenus(Point global, int shift, int option)
{
    const int32_t c = chart.chartType;
    const int32_t region = tracking.hoverRegion;
    const int tool = GetSelectedActionSelButton();
    const bool selectionTool = tool == 0 || tool == 1;
    Point local = global;
    {
        GrafPtr previous = nullptr;
        GetPort(&previous);
        if (GetBaseWindowPort()) SetPort(GetBaseWindowPort());
        GlobalToLocal(&local);
        SetPort(previous);
    }

    if (region == 7) {
        PopUp p(3067, {});
        if (!p.menu) return 0;
        // The range of the three-dimensional charts can be restored here; the user marks of
        // a few charts' single axis can be cleared.
        const bool threeD = c == bx3DScatterID || c == bx3DHistogramID || c == bxContourXYID || c == bxContour3DID;
        const bool marks = KeepsUserAxisMarks(c);
        const bool titleSet = marks && IsTitleSetByUserOfNonBinary() != 0;
        const bool rangeSet = marks && IsMinMaxStepSetByUserOfNonBinary() != 0;
        if (!titleSet) DisableMenuItem(p.menu, 2);
        if (!threeD && !rangeSet) DisableMenuItem(p.menu, 3);
        DisableMenuItem(p.menu, 4);
        DisableMenuItem(p.menu, 6);
        DisableMenuItem(p.menu, 8);
        int32_t choice[2] = {0, 0};
        p.Show(global, 0, choice);
        if (choice[1] == 1) {
            OpenAxisDialogsForUnspecifiedAxisRegion();
        } else if (choice[1] == 2 && marks) {
            ClearTitleSetByUserOfNonBinary();
            InvalidateDrawingArea();
        } else if (choice[1] == 3 && (threeD || marks)) {
            if (marks) ClearMinMaxStepSetByUserOfNonBinary();
            else RetoreAxisRangeFor3dChart(&chart.threeDAxis);
            InvalidateDrawingArea();
        }
        return 1;
    }

    if (c == bxTheMatrixScatterID && region == 6 && selectionTool) {
        PopUp p(3196, {});
        if (!p.menu) return 0;
        int32_t choice[2] = {0, 0};
        p.Show(global, 0, choice);
        if (choice[1] == 1) HandleDoubleClickInDrawingArea(local);
        return 1;
    }

    if (UsesBinaryAxisClicks() && region >= 1 && region <= 4) {
        PopUp p(3067, {});
        if (!p.menu) return 0;
        PlotTemplateRecord* templ = DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
        // The axis under the pointer and, when synchronised with it, its partner, from the
        // template; without a template there are no user marks to clear.
        AxisPropertyItem* axis = nullptr;
        AxisPropertyItem* partner = nullptr;
        if (AxisProperty* a = templ ? templ->GetAxisProperty() : nullptr) {
            AxisPropertyItem* lowerX = a->GetLowerXAxis();
            AxisPropertyItem* upperX = a->GetUpperXAxis();
            AxisPropertyItem* leftY = a->GetLeftYAxis();
            AxisPropertyItem* rightY = a->GetRightYAxis();
            AxisPropertyItem* axes[4][2] = {{lowerX, upperX}, {upperX, lowerX}, {leftY, rightY}, {rightY, leftY}};
            axis = axes[region - 1][0];
            if (axis && axis->IsTheAxisSynchronized()) partner = axes[region - 1][1];
        }
        if (!axis || !axis->IsTitleDefinedByUser()) DisableMenuItem(p.menu, 2);
        if (!axis || !axis->IsMinMaxStepDefinedByUser()) DisableMenuItem(p.menu, 3);
        if (!templ) DisableMenuItem(p.menu, 4);
        if (!OffersPlotScale(c) || chart.frameLocked) DisableMenuItem(p.menu, 6);
        // The band of the axis under the pointer: R 1 the lower X, 2 the upper X, 3 the left
        // Y and 4 the right Y axis.
        static constexpr int kBandOfRegion[4] = {kLowerAxisBand, kUpperAxisBand, kLeftAxisBand, kRightAxisBand};
        const Rect band = window.axisHotRects[kBandOfRegion[region - 1]];
        int32_t choice[2] = {0, 0};
        p.Show(global, 0, choice);
        switch (choice[1]) {
        case 1: {
            // The axis dialog of that band, whatever the pointer moved over since.
            const Point centre{short((band.top + band.bottom) / 2), short((band.left + band.right) / 2)};
            HandleDoubleClickInDrawingArea(centre);
            break;
        }
        case 2: case 3:
            for (AxisPropertyItem* item : {axis, partner}) {
                if (!item) continue;
                if (choice[1] == 2) item->SetTitleDefinedByUser(0);
                else item->SetMinMaxStepDefinedByUser(0);
            }
            for (int i = 0; i < 3; ++i) chart.selectionChanged[i] = 1;
            InvalidateDrawingArea();
            break;
        case 4:
            if (!DeleteExistingPlotTemplateRecordForTheCurrentVariableSelection()) break;
            for (int i = 0; i < 3; ++i) chart.selectionChanged[i] = 1;
            InvalidateDrawingArea();
            break;
        case 6: {
            static constexpr int kScaleCodeOfRegion[4] = {1, 3, 2, 4};
            OpenThePlotScaleDialogBeside(GlobalRectOfTheWindow(band), kScaleCodeOfRegion[region - 1]);
            break;
        }
        case 8: {
            // The same dialog and defaults as the palette's bin button (20 bins while the
            // first slider is unset), beside the axis.
            if (chart.picks[0] == -1) break;
            const Rect beside = GlobalRectOfTheWindow(band);
            OpenTheHistogramBinDialog(&beside);
            break;
        }
        default: break;
        }
        return 1;
    }

    if (selectionTool && CanThisBeAThematicMaster(c)) {
        PopUp p(7005, {});
        if (!p.menu) return 0;
        p.Show(global, variableMenuChoice[1], variableMenuChoice);
        BXVirtualDataBase* view = chart.dataView;
        switch (variableMenuChoice[1]) {
        case 1: HotlinkOrToggleHotLinkForSelectedVariables(1); break;
        case 2: HotlinkOrToggleHotLinkForSelectedVariables(0); break;
        case 3: HotlinkOrToggleHotLinkForSelectedVariables(-1); break;
        case 5: case 6: case 8: case 9:
            if (TheGlobalApplicationClass) {
                const int message = variableMenuChoice[1] == 5 ? 22 : variableMenuChoice[1] == 6 ? 23
                                    : variableMenuChoice[1] == 8 ? 20 : 21;
                TheApplicationMessageHub()->MessageFromUserToSource(static_cast<SourceUserMessage>(message), this,
                                                                   nullptr);
            }
            break;
        case 11:
            if (view) view->SetVariablePermitLabelForAllSelectedVars(1);
            DoViewerSetSelectedLabelsOn();
            break;
        case 12:
            if (view) view->SetVariablePermitLabelForAllSelectedVars(0);
            DoViewerSetSelectedLabelsOff();
            break;
        case 13:
            if (view) view->VariableTogglePermitLabelForAllSelectedVars();
            DoViewerToggleSelectedLabels();
            break;
        case 15: DoViewerRemoveSelectedPolygonsFromVierToolsPolygonSelectionList(); break;
        default: break;
        }
        return 1;
    }

    BXVirtualDataBase* view = chart.dataView;
    if (!view) return 0;
    if (view->GetNumSelectedAndVisibleObjects() < 1 || shift || option) {
        PopUp p(3070, {161, 170});
        if (!p.menu) return 0;
        if (MenuRef thickness = p.Sub(0)) {
            ShowTheThicknessIcons(thickness);
            CheckMenuItem(thickness, MenuItemIndex(ItemOfThickness(chart.frameLineThickness)), true);
        }
        if (MenuRef type = p.Sub(1)) {
            ShowTheLineTypeIcons(type);
            CheckMenuItem(type, MenuItemIndex(chart.frameLineType), true);
        }
        p.Show(global, selectionMenuChoice[1], selectionMenuChoice);
        HandleSelectObjectsMenu(shift, option);
        return 1;
    }

    PopUp p(3074, {160, 161});
    if (!p.menu) return 0;
    int first = 1, second = 1, third = 1, fourth = 1;
    GiveMeYourDataPointSelectionAndLabelRelevances(c, &first, &second, &third, &fourth);
    auto disable = [&](std::initializer_list<int> items) {
        for (int i : items) DisableMenuItem(p.menu, MenuItemIndex(i));
    };
    if (view->GetNumSelectedAndVisibleObjects() != 1) disable({17});
    const bool integration = (c == bxHorizontalLineID || c == bxBinaryScatterID) && integrationVectors.count > 0 &&
        window.integration[0] && window.integration[1];
    if (!integration) disable({25});
    const bool labelsShown = IsAPieWithSliceLabels(c) ? DoViewerAnyPieSelectedLabelsOn() != 0
                                                      : view->AreAnyObjectsSelectedAndNameDrawn() != 0;
    if (labelsShown) {
        ShowTheConnectorIcons(p.Sub(0));
        ShowTheThicknessIcons(p.Sub(1));
        int thickness = -1, type = -1;
        GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(&thickness, &type);
        if (MenuRef m = p.Sub(1); m && thickness != -1 && ItemOfThickness(thickness) > 0)
            CheckMenuItem(m, MenuItemIndex(ItemOfThickness(thickness)), true);
        if (MenuRef m = p.Sub(0); m && ItemOfConnectorTypeInLabelMenu(type) > 0)
            CheckMenuItem(m, MenuItemIndex(ItemOfConnectorTypeInLabelMenu(type)), true);
    } else {
        disable({2, 5, 6, 7, 9});
    }
    if (!third) disable({1, 2, 3, 5, 6, 7, 9});
    if (!first) disable({12});
    if (!second) disable({11});
    if (!first || !second) disable({13, 15, 16});
    if (!fourth) disable({6, 7, 9});
    if (IsAPieWithSliceLabels(c) && GetPallettesCheckBoxValue(3) == 1) EnableMenuItem(p.menu, 9);
    p.Show(global, dataObjectMenuChoice[1], dataObjectMenuChoice);
    HandleOperateOnSelectedObjectsMenu();
    return 1;
}

int ViewerEditCommands::ItemOfConnectorTypeInLabelMenu(int type)
{
    static constexpr int kItems[19] = {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 20, 21, 22};
    if (type < 0) return 0;
    return type <= 18 ? kItems[type] : type + 1;
}

// The user marks of the single axis of the charts without axis regions.
int ViewerEditCommands::IsMinMaxStepSetByUserOfNonBinary()
{
    return static_cast<int8_t>(chart.polarExtras.rangeSetByUser);
}
int ViewerEditCommands::IsTitleSetByUserOfNonBinary()
{
    return static_cast<int8_t>(chart.polarExtras.titleSetByUser);
}
void ViewerEditCommands::ClearMinMaxStepSetByUserOfNonBinary() { chart.polarExtras.rangeSetByUser = 0; }
void ViewerEditCommands::ClearTitleSetByUserOfNonBinary() { chart.polarExtras.titleSetByUser = 0; }
