#pragma once
// The "SDX Diagram Designer": a floating window in which the user designs the columns of
// the front viewer's stratigraphic diagram. On the right a list shows the chart's
// plot-object tree (rows are object identifiers; containers open to their members); on
// the left the controls show and edit the record of the row selected there; a group of
// four pop-ups holds the diagram-wide settings; three fields along the bottom hold the
// fixed X-axis values. Every change is written into the selected record at once and
// reported through the application object to the front viewer, which redraws.
//
// Ownership: the tree belongs to the viewer's chart state. A tree the designer makes (for
// a chart with none) passes to the viewer with the first report; one that no viewer took
// is freed when the designer switches trees or goes away.
//
// The palette ("Variables & Plot Options") makes the one designer the first time a
// stratigraphic chart needs it, keeps it, and shows and hides it with itself.
#include "app/window/WindowBases.h"
#include "palettes/stratigraphy/DesignerRules.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <cstdint>
#include <vector>

class NewVariableSelPallette;
class SearchableBxNamedObjectList;
struct StratigraphicDiagramColumnDescription;

class StratigraphyDiaPallette : public BaseNewFloatingPaletteWindow {
public:
    static constexpr short kWindowResource = 1601;
    static constexpr DataBrowserPropertyID kListColumn = 'STls';
    static constexpr int kListLeft = 363, kListTop = 10, kListRight = 600, kListBottom = 354;

    // Status is 1 on return when the window and every control were made.
    StratigraphyDiaPallette(NewVariableSelPallette* parent, int* status);
    ~StratigraphyDiaPallette() override;

    void ShowTheStratigraphPallette();
    void HideTheStratigraphPallette();
    void SetIsUsingQuartz(int flag);
    void PassOurStratigraphyElementListToPallette(SearchableBxNamedObjectList* tree, long identifier);
    void NewSortvariableReportedWithAutoInsertOn(long index);
    void RemoveAllAutoInserted(int report);
    void DeleteFirstSelectedItemInTheXlistDataBrowser();
    int AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete();
    void ClearYourKeyboardFocus();
    int IsMouseHoveringOverTheStratigraphyPallette();
    int DidTheStratDiaToolHandleTheMouseWheelAxisY(int a, int b, int command, int d, int delta);
    Rect GetContentRect();

    // ---- BaseWindow
    int OKToCloseTheWindow() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    void DoClearCommand() override;
    int CanYouCopy() override { return 0; }
    int CanYouPaste() override { return 0; }
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void NewHandleClick(ControlRef control) override;

    // ---- records and controls
    void InstallColumnDescriptionInControls(StratigraphicDiagramColumnDescription* record, const char* name);
    void FillInColumnDescriptionFromControls(StratigraphicDiagramColumnDescription* record);
    void ActivateColumnDescriptionControls(int on);
    void ActionOnXScaleTypeChange(int32_t identifier);
    void InitializeFixedAxisValues(StratigraphicDiagramColumnDescription* record, const char* name);
    void InitGlobalParametersForPlotObjects();
    void InstallGlobalsInControlFromTheListOfPlotObjects();
    // A click on the list that changed the selected row (what tracking a press does).
    void ListSelectionChangedByUser();
    // The fixed-value field n (0 minimum, 1 maximum, 2 step) after its text changed.
    void FixedFieldEdited(int n);
    // One of the two add buttons (0 stacked area, 1 line graph).
    int AddContainer(int lineGraph);

    // ---- the list view
    void InstallNewElementListInDataBrowser();
    void UnistallOldElementListInDataBrowser();
    OSStatus ListItemData(DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                          Boolean setValue);
    OSStatus ListNotification(DataBrowserItemID item, DataBrowserItemNotification message);
    Boolean ListAcceptDrag(DragRef drag, DataBrowserItemID item);
    Boolean ListReceiveDrag(DragRef drag, DataBrowserItemID item);
    Boolean ListAddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    std::string RowText(DataBrowserItemID item);
    static int RowIconForKind(int kind, int autoInserted);

    // A swatch or the marker button is being tracked: its picker opens on the first call.
    void SwatchTracked(ControlRef control);

    // ---- what tests look at
    enum Pop : int {
        kColumnType, kTitleFont, kAxisFont, kTextFont, kTitleSize, kAxisSize, kTextSize, kTitleStyle, kAxisStyle,
        kTextStyle, kLineWidth, kFrameWidth, kRmd, kXScale, kSpacing, kWidth, kBarWidth, kNumberFormat, kDecimals,
        kHeaderSizePop, kAxisTopPop, kGroupLabelPop, kTopOffsetPop, kPopCount
    };
    enum Button : int {
        kTitleColour, kAxisColour, kTextColour, kLineColour, kFrameColour, kMarkerColour, kFillColour, kPatternSwatch,
        kMarkerButton, kSizeButton, kAddStacked, kAddLine, kButtonCount
    };
    enum Box : int { kMagnify, kGrid, kFlipTitle, kFillBox, kMarkerBox, kBoxCount };
    ControlRef GetPopUp(int n) { return pop[n]; }
    ControlRef GetButton(int n) { return button[n]; }
    ControlRef GetCheckBox(int n) { return box[n]; }
    ControlRef GetField(int n) { return field[n]; }
    ControlRef GetGroup(int n) { return group[n]; }
    ControlRef GetList() { return list; }
    SearchableBxNamedObjectList* GetTree() { return tree; }
    int32_t GetSelectedIdentifier();
    int AreColumnControlsActive() { return columnControlsActive; }

private:
    ControlRef MakeControl(short resource, int left, int top, int widen, int lengthen);
    void SelectRow(int32_t identifier);
    void ReportChange(int redraw);
    void ApplyKindActivation(int kind);
    void RefreshRow(int32_t identifier);
    void RefreshRootRows();
    void FreeOwnTreeIfNotAdopted();
    void SetFontPopUp(ControlRef control, const char* name);
    void SetSizePopUp(ControlRef control, int size);
    std::string PopUpItemText(ControlRef control);
    void UpdateSwatches();
    void SetMarkerSize(int size);
    StratDropContext DropContext();
    void DrawLabels();
    void RunPicker(ControlRef control, int colour);

    NewVariableSelPallette* parent = nullptr;
    SearchableBxNamedObjectList* tree = nullptr;
    SearchableBxNamedObjectList* ownTree = nullptr; // made here, not yet taken by a viewer
    int quartz = 1;
    RGBColor colours[7] = {};      // title, axis, text, line, frame, marker, fill
    int colourIndex[7] = {};
    int pattern = 0;
    int patternUsed = 0;
    int marker = 0;
    int markerSize = 0;
    int columnControlsActive = 1;
    int32_t reselect = -1;
    int32_t lastDeselected = -1;
    int32_t shownRow = 0;          // the first selected row the controls last showed
    int settingUp = 0;
    int pickerCounter = 0;

    ControlRef root = nullptr, placard = nullptr, list = nullptr;
    ControlRef pop[kPopCount] = {};
    ControlRef button[kButtonCount] = {};
    ControlRef box[kBoxCount] = {};
    ControlRef field[3] = {};
    ControlRef group[3] = {};      // fill, marker, diagram settings
    MenuRef fontMenus[3] = {};
    std::vector<MenuRef> ownMenus;
};
