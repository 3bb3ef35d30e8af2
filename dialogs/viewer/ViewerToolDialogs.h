#pragma once
// The viewer's tool dialogs: colour themes, chart gallery, source split variable, label
// variable, legend variable for local markers, and the name of a new filter region. Each
// keeps what its opener handed to it; the viewer reads the user's choices through the
// dialog handling when it closes.
#include "app/window/BaseDialog.h"
#include "dialogs/common/AttributeDialogBase.h"
#include "dialogs/data/VariableChoiceSheet.h"
#include "prefs/themes/ColorThemes.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <string>

// The colour themes editor (dialog 517): the application's themes in a list (item 96), the
// selected theme's colour slots with their use check boxes, the page background with its
// picture, a new theme from the settings (56). Every edit reaches the application's themes
// at once; Cancel (after asking, when colours or switches were edited) puts back the copy
// of all themes taken at opening. Every item goes to the parent, which applies
// GetActiveTheme().
class ViewerColorThemes : public AttributeDialogBase {
public:
    // theme: the viewer's theme, -1 for none.
    ViewerColorThemes(BaseWindow* parent, char* title, long theme);
    ~ViewerColorThemes() override;
    ViewerColorThemes(const ViewerColorThemes&) = delete;
    ViewerColorThemes& operator=(const ViewerColorThemes&) = delete;

    // The theme the viewer shall use: the one at opening after Cancel; -1 with the use
    // switch (6) off; else the selected theme, -1 for none.
    long GetActiveTheme() const;

    void HandleKeyDown(EventRecord& event) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    void DoClearCommand() override;

    void ColorThemesAreActive(int on);
    void StoreCurrentThemeInNewGlobal();
    void RenameColorTheme(long theme);
    void DeleteSelectedTheme();
    void LoadBackgroundImage();
    void DrawHeaderWell(ControlRef pane);
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean set);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);

    // ---- state for the viewer and tests
    long GetCurrentTheme() const { return current; }
    const ViewerColorThemeRecord& GetWorkingTheme() const { return working; }
    bool HasChanged() const { return changed; }
    bool HoldsABackup() const { return backup != nullptr; }
    ControlRef GetThemeList() const { return list; }

protected:
    int ApplyItemHit(short item) override;

private:
    bool MakeTheThemeList();
    void RefillTheList();
    void SelectInTheList(long theme);
    long SelectedInTheList();
    void ThemeSelected(long theme);
    void WriteBackTheWorkingTheme();
    void ShowTheWorkingTheme();
    void FollowTheListSelection(short item);
    uint8_t BackgroundKindFromTheControls();

    std::string title;
    ViewerColorThemeRecord working{};
    long current = -1;
    long atOpening = -1;
    bool cancelled = false;
    bool changed = false;
    SearchableBxNamedObjectList* backup = nullptr;   // owned until Cancel hands it back
    ControlRef list = nullptr;
};

// The chart gallery (dialog 518): the pictures of one category at a time in a grid of
// 105-pixel cells, the selected entry's description above them. Items: 1 select the chart
// (no active chart), 2 Cancel, 3 description pane, 4 gallery pane, 5 its scroll bar in rows,
// 6 add a new chart, 7 and 8 the transparency slider, 9 replace the active chart, 10 the
// category pop-up (made here, menu 4100). Every item goes to the parent.
class ViewerChartGalleryDialog : public BaseDialog {
public:
    // noChartType: 1 when the viewer has no active chart (one button, item 1).
    ViewerChartGalleryDialog(BaseWindow* parent, char* title, int noChartType);
    ~ViewerChartGalleryDialog() override;
    ViewerChartGalleryDialog(const ViewerChartGalleryDialog&) = delete;
    ViewerChartGalleryDialog& operator=(const ViewerChartGalleryDialog&) = delete;

    // The selected entry's settings text, or null when nothing is selected.
    char* GetPointerToSelectedChartSettingsString();

    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void DoHomeCommand() override;
    void DoEndCommand() override;
    void DoPageUpCommand() override;
    void DoPageDownCommand() override;
    void GrowTheWindow(Point start) override;
    void RespondToLiveResize(EventRef event) override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;

    void InitScrollBarForCategory();
    void CorrectScrollbarDuringLiveResize();
    // Position of the entry under a local point within the shown category, or -1.
    long AnyChartClicked(Point* where);
    void DrawChartGallery(ControlRef pane);
    void DrawHeaderWell(ControlRef pane);
    void EnableDisableAsNeeded();
    void HandleCursorKeys(int key);
    void PageUpOrDown(int up);
    void ChangeScrollbar(int rows);
    static void ScrollBarActionVertical(ControlRef bar, ControlPartCode part);
    static void AlphaScrollBarAction(ControlRef slider, ControlPartCode part);

    int noChartType = bxHorizontalLineID;
    // Pictures drawn while the gallery was open, which the cache file does not hold yet.
    bool picturesDrawn = false;
    long GetSelectedEntry() const { return selected; }
    long GetColumnCount() const { return columns; }
    long GetShownCategory() const { return category; }
    // The description pane's text of the selected entry, "<Alt PB>" replaced (empty with
    // none selected); the title in *titleOut.
    std::string DescriptionText(std::string* titleOut);

private:
    SearchableBxNamedObjectList* categories = nullptr;  // owned; entry 0 holds the gallery list
    SearchableBxNamedObjectList* gallery = nullptr;     // the application's
    long category = 0;                                  // sorted position in categories
    long selected = -1;
    long columns = 5;
    long lastClicked = -1;
    uint32_t lastClickWhen = 0;
    int16_t minimumHeight = 0, minimumWidth = 0;
    Rect startBounds{};
    Rect itemStart[11]{};
    void CountCells(long* wholeColumns, long* visibleRows, long* wholeRows);
    SearchableBxNamedObjectList* ShownList();
    long EntryCount();
    void* EntryAt(long k);
    void SelectAndReveal(long k);
    void RedrawPanes();
    void LayOutForSize(int16_t width, int16_t height);
    void ApplyCategoryPopup();
};

// A source-based split variable (dialog 3033): the viewer's active data sources beside an
// editable identifier for each ("Group_0", "Group_1" … proposed), and the name of the new
// text variable; item 2 gives every object of the view the identifier of its source in a
// new variable of that name (as often as pressed), item 1 closes.
class SelectSourceProxyIDforSplitDialog : public DialogFrame {
public:
    SelectSourceProxyIDforSplitDialog(BaseWindow* parent, char* title);
    ~SelectSourceProxyIDforSplitDialog() override;
    SelectSourceProxyIDforSplitDialog(const SelectSourceProxyIDforSplitDialog&) = delete;
    SelectSourceProxyIDforSplitDialog& operator=(const SelectSourceProxyIDforSplitDialog&) = delete;

    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void MouseMoved(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Draw() override {}

    static OSStatus MyGetSetItemDataForSources(ControlRef browser, DataBrowserItemID item,
                                               DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                               Boolean set);
    static Boolean MyItemComparisonForSources(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                              DataBrowserPropertyID property);

    // ---- for tests: the lists by position, and the list control
    SearchableBxNamedObjectList* GetSourceNames() const { return sourceNames; }
    SearchableBxNamedObjectList* GetSourceIdentifiers() const { return identifiers; }
    ControlRef GetSourceList() const { return list; }

private:
    std::string CellText(DataBrowserItemID item, DataBrowserPropertyID property);
    BXVirtualDataBase* view = nullptr;
    SearchableBxNamedObjectList* sourceNames = nullptr;   // owned
    SearchableBxNamedObjectList* identifiers = nullptr;   // owned; none without sources
    ControlRef list = nullptr;
};

// The point-label variable and the number format of labels (dialog 3031; dialogs/data).
class SelectLabelVariableDialog : public VariableChoiceSheet {
public:
    SelectLabelVariableDialog(BaseWindow* parent, char* title);
    ~SelectLabelVariableDialog() override;
    // Pop-up 8 := 1 for format 0, else 2; the decimals and pop-up 6 := decimals + 1.
    void SetFormatAndNumDecimals(BXNumericFormat format, int decimals);
    // 0 fixed or 1 scientific, and the decimals.
    void GetFormatAndNumDecimals(BXNumericFormat* format, long* decimals);
    void HandleItemHit(short item) override;

private:
    int32_t decimals = 2;
};

// The text variable whose values make the local-marker legend (dialog 3032; dialogs/data).
class SelectLegendVariableForLocalMarkersDialog : public VariableChoiceSheet {
public:
    SelectLegendVariableForLocalMarkersDialog(BaseWindow* parent, char* title);
    ~SelectLegendVariableForLocalMarkersDialog() override;
};

// The name of a new object (the name editor, dialog 3018): item 4 holds the name; every
// item goes to the parent.
class NameOfNewObjectDialog : public BaseDialog {
public:
    NameOfNewObjectDialog(BaseWindow* parent, char* title);
    ~NameOfNewObjectDialog() override;
    // The name exactly as typed (at most 1022 bytes and the terminator: the buffer must hold
    // 1023 bytes).
    void FillInTheName(char* name) override;
    void HandleItemHit(short item) override;
};
