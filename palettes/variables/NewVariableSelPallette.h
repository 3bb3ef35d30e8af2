#pragma once
// The floating "Variables & Plot Options" palette in which the user picks the variables
// and options of the front viewer's chart. The application object owns the one palette
// and forwards the viewer's requests to it and its notices to the viewer; only the
// operations the application calls are declared until the palette itself is built.
#include "app/window/BaseWindow.h"

// The kind of a palette control: check box and pop-up (index 0 to 4; a pop-up's sub-index
// is a 1-based item, below 1 the whole control), slider (0 to 4), variable browser (0 X,
// 1 Y, 2 Z or the object list, 3 second Z), action button (row 0 to 4, button 0 to 3).
enum ViewerToolTypeOfControl : int {
    kViewerToolCheckBox = 0,
    kViewerToolPopUpMenu = 1,
    kViewerToolSlider = 2,
    kViewerToolVariableBrowser = 3,
    kViewerToolActionButton = 4,
};

class BXVirtualDataBase;
class SearchableBxNamedObjectList;
struct DiagramSlidersEtc;

class NewVariableSelPallette : public BaseWindow {
public:
    // *error is 0 when the palette was made.
    NewVariableSelPallette(int* error, int systemX);
    explicit NewVariableSelPallette(int* error);
    ~NewVariableSelPallette() override;

    void DeleteAllListBoxes();
    void RevealYourSettingsToViewer();
    int DesignTheFloatingPalette(long boxCount, BXVirtualDataBase* view, int kind, int chartType, char** names,
                                 DiagramSlidersEtc* sliders, long sel3, int quartz);
    void SetCorrectPalletteSize();
    // Restores the selection lists (or the four selections); *restored: how many lists.
    int SetVariableSelectionsFallBackOnLongs(long** lists, long* sizes, long* restored, long sel1, long sel2,
                                             long sel3, long sel4);
    void SetVariableSelections(long sel1, long sel2, long sel3, long sel4);
    int SetVariableSelections(long box, long* selections, long count);
    void SetObjectSelection(long object);
    void BuildOrCreateOrHideStratigraphicDiagramPallette(int show);
    int InstallVariables(int box, BXVirtualDataBase* view);
    int HowManyListBoxes();
    int IsTheViewerToolCurrentlyAllOnscreen();
    void TheVariablePalletteDesignIsFinnished(int wasAllOnscreen);
    void SetFocus(int box);
    BaseWindow* GetYourStratigraphicPalleteWindow();
    void SetPopUpMenuValue(int index, int value);
    void SetCheckBoxValue(int index, int value);
    void SetIntegerSliderValue(int index, int value);
    void SetDFPSliderValue(int index, double value);
    void ThIsIsTheLastActivatorViewersVirtualDataBase(BXVirtualDataBase* view);
    void ReInstallAllVariablesInAllVariableBoxes();
    void ReInstallAllObjectsInAllInObjectBox();
    void SetVariableSelectionsForFirstPolygonList(long* selections, long count);
    void SetIsUsingQuartz(int quartz);
    void PassOurStratigraphyElementListToPallette(SearchableBxNamedObjectList* list, long count);
    void TakeActionOnAGraphObjectsInFocusForDeleteEtc();
    int GetSelectedVariables(long* sel1, long* sel2, long* sel3, long* sel4);
    // A new list (freed by the caller with delete[]) of the row's selections and its count.
    long* GetSelectionList(int row, long* count);
    long GetTheSelectedObject();
    int DidTheViewerToolsHandleTheMouseWheelAxisY(int, int, int, int, int);
    int IsMouseHoveringOverAnyOfTheViewerToolPallettes();
    int AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete();
    void SelectAllInFirstVariableBrowser();
    void UpdateYourGeochemicalSpiderStuff();
    // The value tag of a decimal slider while it is dragged.
    void ShowDFPSliderRealWorldValue(int slider, char* text);
    // The live demo's keys on the focused control (1 up, 2 down, 3 and 4 with Shift, 5 the
    // next control) and its wheel steps on the focused slider; 1 when a slider took it.
    void PseudoKeyDownForLiveDemo(int key);
    int DidAnyPalleteSliderHandleTheMouseWheelAxisY(int, int, int, int, long delta);
    int EnableViewertoolsControl(ViewerToolTypeOfControl kind, int slot, int item, unsigned char enable);
    void SetDataBrowserSelectionFlags(int browser, unsigned long flags) override;
};
