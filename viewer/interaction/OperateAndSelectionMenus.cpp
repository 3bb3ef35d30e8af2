// The contextual menus over the active chart's data points carried out: the operate menu
// with its label-connector submenus, the selection menu with the line submenus, and the
// selection of polygon variables by name.
#include "viewer/core/ViewerEditCommands.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "viewer/interaction/LineMenus.h"

#include <cstring>


// Carries out choices already made in the data point menus, reading the menu and item from
// dataObjectMenuChoice or selectionMenuChoice, which must be filled beforehand. Each handler
// switches on the menu ID first, because item numbers have meaning only within their menu, and
// unknown pairs do nothing. Changes made directly here are followed by a redraw, and some also by
// a message through the application's hub if the application object exists. DoSelectPolygonByName
// stands apart: it takes its input as arguments and marks variables of the chart's data view.
void ViewerEditCommands::HandleOperateOnSelectedObjectsMenu()
{
    const int menu = dataObjectMenuChoice[0], item = dataObjectMenuChoice[1];
    if (menu == 3074) {
        switch (item) {
        case 1: DoViewerSetSelectedLabelsOn(); break;
        case 2: DoViewerSetSelectedLabelsOff(); break;
        case 3: DoViewerToggleSelectedLabels(); break;
        case 5: DoViewerSelectedObjectsChangeTextColorToCurrentTextColor(); break;
        case 9: DoViewerSelectedObjectsResetLabelOffset(); break;
        case 11: DoViewerSelectedObjectsChangeToCurrectSymbol(); break;
        case 12: DoViewerSelectedObjectsChangeToCurrentColor(); break;
        case 13: DoViewerSelectedObjectsChangeToCurrentSymbolAndColor(); break;
        case 15: DoViewerSelectedObjectsCopyLocalMarker(); break;
        case 16: DoViewerSelectedObjectsPasteLocalMarker(); break;
        case 18: RevealTheFirstSelectedObjectInWorksheet(); break;
        case 20: DoViewerSelectedObjectsToggleSelections(); break;
        case 22: DoViewerSelectedObjectsX_Zoom_SelectedPoints(); break;
        case 23: DoViewerSelectedObjectsSetDataLinksOff(); break;
        case 25: DoViewerSelectedObjectsCalculateAreaUnderCurve(); break;
        case 27: CreateNewWorksheetForAllSelectedNotXZoomAndNotFiltered(); break;
        default: break;
        }
        // Commands of menu 3074 leave here, so the redraw and message below serve the two
        // connector submenus alone.
        return;
    }
    if (menu != 160 && menu != 161) return;
    if (menu == 160) {
        const int type = ConnectorTypeOfItem(item);
        // A negative type means the item stands for no connector type, and nothing is set. The
        // redraw and the message still follow.
        if (type >= 0) SetConnectionTypeForAllSelectedAndNameDrawn(type);
    } else {
        const int thickness = ThicknessOfItem(item);
        if (thickness >= 0) SetConnectionThicknessForAllSelectedAndNameDrawn(thickness);
    }
    InvalidateDrawingArea();
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->MessageFromUserToUser(static_cast<SourceUserMessage>(9), this, nullptr);
}

// The shift and option states are handed unchanged to the matching commands; the other cases
// ignore them.
void ViewerEditCommands::HandleSelectObjectsMenu(int shift, int option)
{
    const int menu = selectionMenuChoice[0], item = selectionMenuChoice[1];
    switch (menu) {
    case 3070:
        switch (item) {
        case 1: DoSelectMatchingMarkerColor(shift, option); break;
        case 2: DoSelectMatchingMarkerSymbol(shift, option); break;
        case 3: DoSelectMatchingMarkerSymbolAndColor(shift, option); break;
        case 5: DoSelectMatchingMarkerColorButNotSymbol(shift, option); break;
        case 6: DoSelectMatchingMarkerSymbolButNotColor(shift, option); break;
        case 8: DoSelectThoseDisplayingLabels(shift, option); break;
        case 10: DoShowHiddenData(); break;
        case 11: {
            // Without a data view there is no zoom state to go back to, so the undo mode and the
            // curve fit flag stay untouched.
            BXVirtualDataBase* view = chart.dataView;
            if (!view) break;
            // With no earlier state left the view shows every row again and answers 0.
            xZoomStateRestored = view->CopyBackThePreviousXZoomStateOfThePipeline() == 0 ? 1 : 0;
            InvalidateDrawingArea();
            pages.undoMode = 2;
            // The message goes out after the view has been put back, so receivers that read it
            // find the restored rows.
            if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, view, 0);
            window.curveFitRefresh = 1;
            break;
        }
        default: break;
        }
        break;
    // Menu 161 also serves the operate menu, but there it sets the connectors of the selected
    // points. Here it sets the chart's frame line, and a negative thickness leaves the old value.
    case 161: {
        const int thickness = ThicknessOfItem(item);
        if (thickness >= 0) chart.frameLineThickness = thickness;
        InvalidateDrawingArea();
        break;
    }
    case 170:
        // The item number itself is stored as the line type, so item 3 gives type 3, with no
        // conversion as for thickness.
        chart.frameLineType = item;
        InvalidateDrawingArea();
        break;
    default: break;
    }
}

// Mode 1 wants the variable's name to begin with the given text; other modes accept it anywhere
// within. With "Ca", mode 1 takes "CaO" but not "FeCa", while another mode takes both.
void ViewerEditCommands::DoSelectPolygonByName(int mode, char* name, int keepOthers)
{
    BXVirtualDataBase* view = chart.dataView;
    if (!view || !name) return;
    const long length = long(std::strlen(name));
    const int n = view->GetTheNumberOfVariables();
    for (int v = 0; v < n; ++v) {
        VariableDescription* d = view->GetVariableDescriptionForTableWindow(long(v));
        const char* variableName = d ? view->GetPointerToVariableName(v) : nullptr;
        if (!d || !variableName) continue;
        // Names shorter than the text are ruled out first, since a prefix match needs at least
        // that many characters.
        const bool match = mode == 1 ? std::strlen(variableName) >= size_t(length) &&
                                           strcmpUpper(name, variableName, length) == 0
                                     : IsSubstringInStringCompareUpperCase(variableName, name, nullptr, nullptr,
                                                                           nullptr) != 0;
        if (match) d->SetVariableSelectionState(1);
        else if (!keepOthers) d->SetVariableSelectionState(0);
    }
    InvalidateDrawingArea();
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->VariableSelectionsChangedByViewer(this, view);
}
