#pragma once
// The viewer's tool dialogs: colour themes, chart gallery, source split variable, label
// variable, legend variable for local markers, and the name of a new filter region. Each
// keeps what its opener handed to it; the viewer reads the user's choices through the
// dialog handling when it closes.
#include "dialogs/StubbedDialog.h"
#include "dialogs/data/VariableChoiceSheet.h"

class ViewerColorThemes : public StubbedDialog {
public:
    ViewerColorThemes(BaseWindow* parent, char* title, long activeTheme);
    ~ViewerColorThemes() override;
    long activeTheme = -1;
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

    int noChartType = 0;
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

class SelectSourceProxyIDforSplitDialog : public StubbedDialog {
public:
    SelectSourceProxyIDforSplitDialog(BaseWindow* parent, char* title);
    ~SelectSourceProxyIDforSplitDialog() override;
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
