// The variable palette before it is built: it cannot be made (the constructor reports
// failure), so the application keeps no palette and takes every "without palette" branch.
// The operations below are never reached on a palette that was not made; each answers
// its neutral value and logs once.
#include "palettes/variables/NewVariableSelPallette.h"
#include "palettes/variables/PaletteDesignDefaults.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage("stub: NewVariableSelPallette::", name);
}
} // namespace

NewVariableSelPallette::NewVariableSelPallette(int* error, int)
{
    static int logged = 0;
    LogOnce(&logged, "NewVariableSelPallette");
    if (error) *error = 1;
}

NewVariableSelPallette::NewVariableSelPallette(int* error) : NewVariableSelPallette(error, 1) {}

NewVariableSelPallette::~NewVariableSelPallette() = default;

void NewVariableSelPallette::DeleteAllListBoxes()
{
    static int logged = 0;
    LogOnce(&logged, "DeleteAllListBoxes");
}

void NewVariableSelPallette::RevealYourSettingsToViewer()
{
    static int logged = 0;
    LogOnce(&logged, "RevealYourSettingsToViewer");
}

int NewVariableSelPallette::DesignTheFloatingPalette(long, BXVirtualDataBase*, int, int, char**, DiagramSlidersEtc*, long, int)
{
    static int logged = 0;
    LogOnce(&logged, "DesignTheFloatingPalette");
    return 0;
}

void NewVariableSelPallette::SetCorrectPalletteSize()
{
    static int logged = 0;
    LogOnce(&logged, "SetCorrectPalletteSize");
}

int NewVariableSelPallette::SetVariableSelectionsFallBackOnLongs(long**, long*, long* restored, long, long, long, long)
{
    static int logged = 0;
    LogOnce(&logged, "SetVariableSelectionsFallBackOnLongs");
    if (restored) *restored = 0;
    return 0;
}

void NewVariableSelPallette::SetVariableSelections(long, long, long, long)
{
    static int logged = 0;
    LogOnce(&logged, "SetVariableSelections");
}

int NewVariableSelPallette::SetVariableSelections(long, long*, long)
{
    static int logged = 0;
    LogOnce(&logged, "SetVariableSelections");
    return 0;
}

void NewVariableSelPallette::SetObjectSelection(long)
{
    static int logged = 0;
    LogOnce(&logged, "SetObjectSelection");
}

void NewVariableSelPallette::BuildOrCreateOrHideStratigraphicDiagramPallette(int)
{
    static int logged = 0;
    LogOnce(&logged, "BuildOrCreateOrHideStratigraphicDiagramPallette");
}

int NewVariableSelPallette::InstallVariables(int, BXVirtualDataBase*)
{
    static int logged = 0;
    LogOnce(&logged, "InstallVariables");
    return 0;
}

int NewVariableSelPallette::HowManyListBoxes()
{
    static int logged = 0;
    LogOnce(&logged, "HowManyListBoxes");
    return 0;
}

int NewVariableSelPallette::IsTheViewerToolCurrentlyAllOnscreen()
{
    static int logged = 0;
    LogOnce(&logged, "IsTheViewerToolCurrentlyAllOnscreen");
    return 0;
}

void NewVariableSelPallette::TheVariablePalletteDesignIsFinnished(int)
{
    static int logged = 0;
    LogOnce(&logged, "TheVariablePalletteDesignIsFinnished");
}

void NewVariableSelPallette::SetFocus(int)
{
    static int logged = 0;
    LogOnce(&logged, "SetFocus");
}

BaseWindow* NewVariableSelPallette::GetYourStratigraphicPalleteWindow()
{
    static int logged = 0;
    LogOnce(&logged, "GetYourStratigraphicPalleteWindow");
    return nullptr;
}

void NewVariableSelPallette::SetPopUpMenuValue(int, int)
{
    static int logged = 0;
    LogOnce(&logged, "SetPopUpMenuValue");
}

void NewVariableSelPallette::SetCheckBoxValue(int, int)
{
    static int logged = 0;
    LogOnce(&logged, "SetCheckBoxValue");
}

void NewVariableSelPallette::SetIntegerSliderValue(int, int)
{
    static int logged = 0;
    LogOnce(&logged, "SetIntegerSliderValue");
}

void NewVariableSelPallette::SetDFPSliderValue(int, double)
{
    static int logged = 0;
    LogOnce(&logged, "SetDFPSliderValue");
}

void NewVariableSelPallette::ThIsIsTheLastActivatorViewersVirtualDataBase(BXVirtualDataBase*)
{
    static int logged = 0;
    LogOnce(&logged, "ThIsIsTheLastActivatorViewersVirtualDataBase");
}

void NewVariableSelPallette::ReInstallAllVariablesInAllVariableBoxes()
{
    static int logged = 0;
    LogOnce(&logged, "ReInstallAllVariablesInAllVariableBoxes");
}

void NewVariableSelPallette::ReInstallAllObjectsInAllInObjectBox()
{
    static int logged = 0;
    LogOnce(&logged, "ReInstallAllObjectsInAllInObjectBox");
}

void NewVariableSelPallette::SetVariableSelectionsForFirstPolygonList(long*, long)
{
    static int logged = 0;
    LogOnce(&logged, "SetVariableSelectionsForFirstPolygonList");
}

void NewVariableSelPallette::SetIsUsingQuartz(int)
{
    static int logged = 0;
    LogOnce(&logged, "SetIsUsingQuartz");
}

void NewVariableSelPallette::PassOurStratigraphyElementListToPallette(SearchableBxNamedObjectList*, long)
{
    static int logged = 0;
    LogOnce(&logged, "PassOurStratigraphyElementListToPallette");
}

void NewVariableSelPallette::TakeActionOnAGraphObjectsInFocusForDeleteEtc()
{
    static int logged = 0;
    LogOnce(&logged, "TakeActionOnAGraphObjectsInFocusForDeleteEtc");
}

int NewVariableSelPallette::GetSelectedVariables(long* a, long* b, long* c, long* d)
{
    static int logged = 0;
    LogOnce(&logged, "GetSelectedVariables");
    for (long* p : {a, b, c, d})
        if (p) *p = -1;
    return 0;
}

long* NewVariableSelPallette::GetSelectionList(int, long* count)
{
    static int logged = 0;
    LogOnce(&logged, "GetSelectionList");
    if (count) *count = 0;
    return nullptr;
}

long NewVariableSelPallette::GetTheSelectedObject()
{
    static int logged = 0;
    LogOnce(&logged, "GetTheSelectedObject");
    return -1;
}

int NewVariableSelPallette::DidTheViewerToolsHandleTheMouseWheelAxisY(int, int, int, int, int)
{
    static int logged = 0;
    LogOnce(&logged, "DidTheViewerToolsHandleTheMouseWheelAxisY");
    return 0;
}

int NewVariableSelPallette::IsMouseHoveringOverAnyOfTheViewerToolPallettes()
{
    static int logged = 0;
    LogOnce(&logged, "IsMouseHoveringOverAnyOfTheViewerToolPallettes");
    return 0;
}

int NewVariableSelPallette::AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete()
{
    static int logged = 0;
    LogOnce(&logged, "AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete");
    return 0;
}

void NewVariableSelPallette::SelectAllInFirstVariableBrowser()
{
    static int logged = 0;
    LogOnce(&logged, "SelectAllInFirstVariableBrowser");
}

void NewVariableSelPallette::UpdateYourGeochemicalSpiderStuff()
{
    static int logged = 0;
    LogOnce(&logged, "UpdateYourGeochemicalSpiderStuff");
}

void NewVariableSelPallette::ShowDFPSliderRealWorldValue(int, char*)
{
    static int logged = 0;
    LogOnce(&logged, "ShowDFPSliderRealWorldValue");
}

void NewVariableSelPallette::PseudoKeyDownForLiveDemo(int)
{
    static int logged = 0;
    LogOnce(&logged, "PseudoKeyDownForLiveDemo");
}

int NewVariableSelPallette::DidAnyPalleteSliderHandleTheMouseWheelAxisY(int, int, int, int, long)
{
    static int logged = 0;
    LogOnce(&logged, "DidAnyPalleteSliderHandleTheMouseWheelAxisY");
    return 0;
}

int NewVariableSelPallette::EnableViewertoolsControl(ViewerToolTypeOfControl, int, int, unsigned char)
{
    static int logged = 0;
    LogOnce(&logged, "EnableViewertoolsControl");
    return 0;
}

void NewVariableSelPallette::SetDataBrowserSelectionFlags(int, unsigned long)
{
    static int logged = 0;
    LogOnce(&logged, "SetDataBrowserSelectionFlags");
}

// No design tables yet: every control answers "no design".
int GetPaletteDesignDefault(int, PaletteControlKind, int, double*, double*, double*)
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: GetPaletteDesignDefault");
    }
    return 0;
}
