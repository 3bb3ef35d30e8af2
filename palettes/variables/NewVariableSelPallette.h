#pragma once
// The floating "Variables & Plot Options" palette in which the user picks the variables
// and options of the front viewer's chart. The application object owns the one palette,
// empties and redesigns it for every chart that comes to the front, and forwards every
// change the user makes here to the viewer that came to the front last.
//
// Layout: one column of rows in installation order, top to bottom: the variable browsers
// X, Y, Z, Z2 (rows 0 to 3), then the object list and the option controls (sliders,
// check boxes, pop-ups, rows of push buttons). Coordinates are window-content pixels,
// Rect order (top, left, bottom, right). Only the browser-row height ever changes (fitting
// on the screen and resizing); it is shared by every browser row and survives redesigns.
//
// Slots: each kind of option control has five slots, filled in order (an installer takes
// only the next free slot). Pop-up values are item numbers of the full menu: an item
// removed from a pop-up is hidden, never renumbered.
//
// Browsers: item k stands for variable k - 1 of the data view (or, with a position list,
// for variable list[k - 1]); the object list's item k for object k - 1. Selections handed
// out are arrays of positions the caller frees with delete[].
#include "app/window/WindowBases.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <cstdint>
#include <string>
#include <vector>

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
class GeoChemicalSpiderDiaClass;
class StratigraphyDiaPallette;
struct DiagramSlidersEtc;

class NewVariableSelPallette : public BaseNewFloatingPaletteWindow {
public:
    // Row kinds of the row table; kRowEmpty marks an unused entry.
    enum RowKind : int8_t { kRowBrowser = 0, kRowSlider = 1, kRowCheckBox = 2, kRowPopUp = 3, kRowButtons = 4, kRowEmpty = 6 };
    // Keyboard-focus codes.
    enum : int { kFocusObjectList = 7, kFocusFirstSliderField = 10 };
    static constexpr int kSlots = 5;
    static constexpr int kLeftMargin = 10;
    static constexpr int kRowRight = 320;
    static constexpr int kDefaultWidth = 330;
    static constexpr int kGap = 8;
    static constexpr int kTop = 10;
    static constexpr int kPopUpTitleWidth = 38;
    static constexpr int kDecimalSliderRange = 32000;
    static constexpr int kTypeAheadTicks = 40;
    // Column properties.
    static constexpr DataBrowserPropertyID kNameColumn = 'vals';
    static constexpr DataBrowserPropertyID kTypeColumn = 'vtyp';
    static constexpr DataBrowserPropertyID kLinkColumn = 'acbo';

    // *error is 0 when the palette was made; a palette whose window cannot be made logs
    // and alerts, and answers 1 (the application then goes on without a palette).
    NewVariableSelPallette(int* error, int systemX);
    explicit NewVariableSelPallette(int* error);
    ~NewVariableSelPallette() override;

    // ---- the window, rows and sizes
    void DeleteAllListBoxes();
    void TheVariablePalletteDesignIsFinnished(int wasAllOnscreen);
    int IsTheViewerToolCurrentlyAllOnscreen();
    // Sizes the window to its rows when the rows differ from those it was last sized for;
    // with the same rows it keeps the window's present size and lays the rows out in it.
    void SetCorrectPalletteSize();
    void GetMinimumHeightAndWidthForThePallette(int* height, int* width);
    void GetCurrentHeightAndWidthForThePallette(int* height, int* width);
    void Resize(short width, short height) override;
    void RespondToLiveResize(EventRef event) override;
    void GrowTheWindow(Point start) override;
    OSStatus GetMinimumWindowSize(EventRef event) override;
    void ResizeAllControlsInPallette(short width, short height);
    void GetContentRect(Rect& rect);
    int OKToCloseTheWindow() override;
    void ShowTheWindow() override;
    void HideTheWindow() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    int CanYouCopy() override { return 0; }
    int CanYouPaste() override { return 0; }

    // ---- reports to the front viewer
    void ReportToViewerChangedSettings(int kind);
    void RevealYourSettingsToViewer();

    // Runs a design over the palette (the design tables); the Quartz flag is not read.
    int DesignTheFloatingPalette(long boxCount, BXVirtualDataBase* view, int kind, int chartType, char** names,
                                 DiagramSlidersEtc* sliders, long sel3, int quartz);

    // ---- browsers, object list and selections
    int InstallVariables(int box, BXVirtualDataBase* view);
    int InstallObjectList(BXVirtualDataBase* view, int mode);
    void ReInstallAllVariablesInAllVariableBoxes();
    void ReInstallAllObjectsInAllInObjectBox();
    int BuildPolyTypeListX();
    int BuildPolyTypeListY();
    int BuildPolyTypeListZ();
    // Every variable that ends in "_X" and shares the stem (up to its last "_") of
    // variable `index`: a new list the caller frees; null when there is none.
    long* CreateASelectionListMatchingAllPolsWithSameName(long index, long* count);
    // Restores the selection lists (or the four selections); *restored: how many lists.
    int SetVariableSelectionsFallBackOnLongs(long** lists, long* sizes, long* restored, long sel1, long sel2,
                                             long sel3, long sel4);
    void SetVariableSelections(long sel1, long sel2, long sel3);
    void SetVariableSelections(long sel1, long sel2, long sel3, long sel4);
    int SetVariableSelections(long box, long* selections, long count);
    void SetVariableSelectionsForFirstPolygonList(long* selections, long count);
    void SelectAllInFirstVariableBrowser();
    void SetObjectSelection(long object);
    int GetSelectedVariables(long* sel1, long* sel2, long* sel3);
    int GetSelectedVariables(long* sel1, long* sel2, long* sel3, long* sel4);
    // A new list (freed by the caller with delete[]) of the row's selections and its count.
    long* GetSelectionList(int row, long* count);
    long GetTheSelectedObject();
    int HowManyListBoxes();
    void SetDataBrowserSelectionFlags(int browser, unsigned long flags) override;
    void SetFocus(int box);
    int GetFocus() { return focus; }
    void ThIsIsTheLastActivatorViewersVirtualDataBase(BXVirtualDataBase* view);
    BXVirtualDataBase* GetPointerToViewersVirtualDataBase() override { return view; }
    void* GetPointerToXListVariableNameList() override;
    char* GetPointerToXListVariableName(long index, void** data) override;
    char* GetPointerToXListVariableNameAlsoAddNumericFormatAndNumDec(long index, void** data, int* isFormatted,
                                                                    int* decimals) override;
    // Type-to-select: the typed text (UTF-8) selects the first item of the focused browser
    // whose name starts with the text typed within 40 ticks of each other.
    int TypeToSelect(const char* utf8);
    const char* GetTypeAheadBuffer() const { return typeAhead; }

    // ---- option controls
    int InstallIntegerSlider(int slot, int minimum, int maximum, int value, int ticks, const char* label);
    int InstallDFPSlider(int slot, double minimum, double maximum, double value, int ticks, const char* label);
    int InstallCheckBox(int slot, char* label, int value) override;
    int InstallCheckBox(int slot, const char* label, int value);
    int InstallPopUpMenu(int slot, short menuId, const char* label, int item);
    int InstallPopUpMenuAndUseTheseItemsForMenu(int slot, const char* label, int item, const char* const* items,
                                                long count);
    int InstallPopUpMenuAndAppendTheseItemsToMenu(int slot, short menuId, const char* label, int item,
                                                  const char* const* items, long count);
    int InstallPopUpMenuAndAppendTheseItemsToMenuAndChangeThese(int slot, short menuId, const char* label, int item,
                                                                const char* const* items, long count,
                                                                const char* const* newTexts, const long* itemNumbers,
                                                                long changeCount);
    int InstallActionButtonRowu(int row, const char* const* titles, int count);
    void RemovePopupMenusMenuItem(int slot, short item);
    void AppendPopupMenusMenuItem(int slot, const char* text);
    void ChangePopupMenuMenuItem(int slot, short item, const char* text);
    void SetIntegerSliderValue(int index, int value);
    void SetDFPSliderValue(int index, double value);
    void SetCheckBoxValue(int index, int value);
    void SetPopUpMenuValue(int index, int value);
    int GetIntegerSliderValue(int slot) { return intValue[slot]; }
    double GetDFPSliderValue(int slot) { return dfpValue[slot]; }
    int GetCheckBoxValue(int slot);
    int GetPopUpMenuValue(int slot);
    // The text a slider's edit field shows for its current value.
    std::string SliderValueText(int slot, double value);
    void RefreshSliderFields();
    // The slider's action while it is dragged.
    void SliderValueDirectDraw(ControlRef slider);
    void ShowDFPSliderRealWorldValue(int slider, char* text);
    void HideAnyValueTagsOnDFPSliders();
    int DidTheViewerToolsHandleTheMouseWheelAxisY(int first, int option, int command, int fourth, int delta);
    int DidAnyPalleteSliderHandleTheMouseWheelAxisY(int, int, int, int, long delta);
    // The live demo's keys on the focused control (1 up, 2 down, 3 and 4 with Shift, 5 the
    // next control).
    void PseudoKeyDownForLiveDemo(int key);
    // A key in slider `slot`'s edit field: up 126, down 125, Escape 53, Return 36, Enter 76.
    void HandleSliderFieldKey(int slot, unsigned long keyCode);
    int EnableViewertoolsControl(ViewerToolTypeOfControl kind, int slot, int item, unsigned char enable);

    // ---- events
    void NewHandleClick(ControlRef control) override;
    // A press in the content: the control under it is tracked.
    void HandleClick(EventRecord& event) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                 EventRef event) override;
    // Characters typed into a browser: type-to-select.
    OSStatus TheFollowingUnicodeWasPreparedForTheDataBrowser(ControlRef control, unsigned short* text,
                                                             long bytes) override;
    // Whether a typed character may reach a slider's edit field.
    static int IsCharacterAllowedInSliderField(unsigned int character);
    int IsMouseHoveringOverAnyOfTheViewerToolPallettes();

    // ---- the geochemical spider lists: the element list of the active definition and the
    // definitions list (rows are 1-based positions), their buttons, drops and keys
    static constexpr DataBrowserPropertyID kSpiderRow = 'SpSp', kSpiderElement = 'Spvn', kSpiderProxy = 'SPrN',
                                           kSpiderFactor = 'SpFa', kSpiderDoubleOn = 'SpDc', kSpiderDoubleValue = 'SpDv';
    static constexpr DataBrowserPropertyID kSpiderName = 'SPna', kSpiderYMin = 'SPmi', kSpiderYMax = 'SPma',
                                           kSpiderLineAtOne = 'SPyo';
    int InstallGeoSpiderBrowserExtras();
    void UpdateYourGeochemicalSpiderStuff();
    std::string SpiderCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property);
    OSStatus MySpiderItemData(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                              DataBrowserItemDataRef data, Boolean setValue);
    void MySpiderNotification(ControlRef list, DataBrowserItemID item, DataBrowserItemNotification message);
    Boolean MySpiderAcceptDrag(DragRef drag, DataBrowserItemID item);
    Boolean MySpiderReceiveDrag(DragRef drag, DataBrowserItemID item);
    // Variable browser X's items as drag items with the spider marker; false when one
    // cannot be added.
    Boolean MyAddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    // A click in a spider list or on its buttons (null: only the refresh when changed).
    void SpiderListClicked(ControlRef control);
    // Delete with one row selected in a spider list, after the question; 1 when handled.
    int DeleteTheSelectedSpiderRow(ControlRef list);
    ControlRef GetSpiderElementList() { return spiderElements; }
    ControlRef GetSpiderDefinitionList() { return spiderDefinitions; }
    ControlRef GetSpiderButton(int n) { return n == 0 ? spiderNewButton : spiderLoadButton; }

    // ---- the stratigraphic designer (made the first time a stratigraphic chart asks for it)
    void BuildOrCreateOrHideStratigraphicDiagramPallette(int show);
    BaseWindow* GetYourStratigraphicPalleteWindow();
    StratigraphyDiaPallette* GetTheStratigraphicDesigner() { return designer; }
    int IsInStratigraphicMode() { return stratigraphicMode; }
    void PassOurStratigraphyElementListToPallette(SearchableBxNamedObjectList* tree, long identifier);
    void SetIsUsingQuartz(int flag);
    void PassKeyboardEventsToStratigraphicPallette(int on) override;
    void TakeActionOnAGraphObjectsInFocusForDeleteEtc();
    int AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete();
    void DoClearCommand() override;
    void HandleKeyDown(EventRecord& event) override;

    // ---- the browsers' callbacks (the statics find the palette through the reference)
    OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                              DataBrowserItemDataRef data, Boolean setValue);
    OSStatus MyGetSetItemDataObject(DataBrowserItemID item, DataBrowserPropertyID property,
                                    DataBrowserItemDataRef data, Boolean setValue);
    // What a cell of a browser shows (UTF-8).
    std::string BrowserCellText(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);
    std::string ObjectCellText(DataBrowserItemID item);
    // A changed selection in a browser: the first picks of X to Z2 go to the viewer.
    void BrowserSelectionChanged(ControlRef browser);

    // ---- what tests and the designs look at
    ControlRef GetBrowser(int n) { return n >= 0 && n < 4 ? browsers[n] : nullptr; }
    ControlRef GetObjectList() { return objectList; }
    ControlRef GetSlider(int slot) { return slider[slot]; }
    ControlRef GetSliderGroup(int slot) { return sliderGroup[slot]; }
    ControlRef GetSliderField(int slot) { return sliderField[slot]; }
    ControlRef GetCheckBox(int slot) { return checkBox[slot]; }
    ControlRef GetPopUp(int slot) { return popUp[slot]; }
    ControlRef GetButton(int row, int index) { return buttons[row][index]; }
    int IsDecimalSlider(int slot) { return decimalFlag[slot]; }
    void GetSliderRange(int slot, double* minimum, double* maximum);
    int GetRowCount() { return static_cast<int>(rowKinds.size()); }
    int GetRowKind(int row)
    {
        return row >= 0 && row < GetRowCount() ? int{rowKinds[static_cast<size_t>(row)]} : int{kRowEmpty};
    }
    int GetBrowserRowHeight() { return browserRowHeight; }
    int GetRowPosition() { return rowY; }
    int GetContentWidth() { return contentWidth; }
    int GetPositionListCount(int n) { return n >= 0 && n < 3 ? static_cast<int>(positionList[n].size()) : 0; }
    int GetLastMovedDecimalSlider() { return lastMovedDecimal; }
    int IsValueTagShown() { return valueTagShown; }

private:
    int PlaceRow(RowKind kind, const char* fullMessage, Rect* bounds);
    // A slider row in `slot`: its group box titled `label`, the slider at the control value
    // in its control range, and the field showing `shownValue`; 0 when a control could not be
    // made. The slot's kind and range are the caller's to set first.
    int InstallSliderRow(int slot, const char* fullMessage, const char* label, int controlValue, int controlMinimum,
                         int controlMaximum, int ticks, double shownValue);
    int BrowserIndex(ControlRef control);
    int CreateBrowser(const Rect& bounds, ControlRef* out);
    void AddBrowserItems(int n);
    void KillControl(ControlRef* control);
    void RemoveOptionControls(bool keepPopUpsAndButtons);
    int NextFreeSlot(ControlRef const* slots);
    int CheckSlot(ControlRef const* slots, int slot);
    int InstallPopUpCommon(int slot, short menuId, const char* label, int item, const char* const* newTexts,
                           const long* itemNumbers, long changeCount, const char* const* items, long count);
    long PositionForItem(int n, DataBrowserItemID item);
    DataBrowserItemID ItemForPosition(int n, long position);
    long FirstSelected(int n);
    double ValueFromControl(int slot);
    int ControlValueFor(int slot, double value);
    int DecimalsFor(int slot);
    void ReportFirstPicks(int changed);
    GeoChemicalSpiderDiaClass* ActiveSpiderDefinition();
    void FillTheSpiderLists(const char* selectionProblem);
    // The variable positions of a drag of our own spider items; 0 for any other drag.
    int SpiderDraggedVariables(DragRef drag, std::vector<long>* positions);

    ControlRef browsers[4] = {};
    ControlRef objectList = nullptr;
    ControlRef pickerBrowsers[3] = {};
    std::vector<int32_t> positionList[3];
    int objectListBeside = -1;
    long lastPick[4] = {-1, -1, -1, -1};
    int objectListMode = 0;

    ControlRef slider[kSlots] = {};
    ControlRef sliderGroup[kSlots] = {};
    ControlRef sliderField[kSlots] = {};
    Rect sliderFieldRect[kSlots] = {};
    ControlRef checkBox[kSlots] = {};
    ControlRef popUp[kSlots] = {};
    MenuRef popUpMenu[kSlots] = {};
    std::string popUpTitle[kSlots];
    ControlRef buttons[kSlots][4] = {};
    char decimalFlag[kSlots] = {};
    int intMin[kSlots] = {}, intMax[kSlots] = {}, intValue[kSlots] = {};
    double dfpMin[kSlots] = {}, dfpMax[kSlots] = {}, dfpValue[kSlots] = {};

    int rowY = kTop;
    int contentWidth = 0;
    int browserRowHeight = 118;
    std::vector<int8_t> rowKinds;
    // The rows the window was last sized for (sizedOnce): a design with the same rows keeps
    // the size the user gave the window.
    std::vector<int8_t> sizedRows;
    bool sizedOnce = false;
    void SizeTheWindowToTheRows();
    int focus = 0;
    int revealOnDraw = 1;
    int valueTagShown = 0;
    int lastMovedDecimal = -1;
    char typeAhead[64] = {};
    uint32_t typeAheadTicks = 0;
    BXVirtualDataBase* view = nullptr;
    StratigraphyDiaPallette* designer = nullptr;
    int stratigraphicMode = 0;
    int stratigraphicFocus = 0;
    int reporting = 1;
    ControlRef spiderElements = nullptr;
    ControlRef spiderDefinitions = nullptr;
    ControlRef spiderNewButton = nullptr;
    ControlRef spiderLoadButton = nullptr;
    int spiderChanged = 0;
    int spiderDoubleClick = 0;
    int spiderElementsEditing = 0;
    int spiderDefinitionsEditing = 0;
};
