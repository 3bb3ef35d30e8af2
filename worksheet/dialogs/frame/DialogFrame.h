#pragma once
// What the worksheet's command dialogs share on top of BaseDialog: the two presentations
// (a sheet of the parent, or a movable-modal dialog centred over it), the heading pane
// that shows the dialog's title and, while a long operation started from a sheet runs,
// its progress as a bar; the last click point; the step of little arrows by the arrow
// pressed; texts of edit items read whole; and the translucency slider.
//
// Construction follows one order for every dialog: the window from its record, the
// parent stored, a sheet registered with the parent before the window type is set (so
// only a movable-modal dialog is counted at the application), the title as heading and
// window title. A dialog never deletes itself; its parent deletes it at the close-down
// event.
#include "app/window/BaseDialog.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "platform/controls/Controls.h"

#include <string>

// The extended date formats, whose last entry (after the predefined formats) reads and
// shows dates by the custom format text beside the pop-up.
inline constexpr short kExtendedDateFormatsMenu = 512;

class DialogFrame : public BaseDialog {
public:
    // `sheet` non-zero: the dialog will be shown as a sheet of the parent. `title` may be
    // null (the record's title stays).
    DialogFrame(short dialogID, BaseWindow* parent, const char* title, int sheet);
    ~DialogFrame() override;

    // The progress of a long operation, reported by the application's progress reporter
    // to the front window. Only a sheet shows it; a text given here replaces the heading
    // text for this one redraw.
    void ActionOccuredInProcessYouStarted(double fraction, RGBColor* colour, char* text) override;
    // Keeps the click point (local coordinates), then the base's handling.
    void HandleClick(EventRecord& event) override;

    // The well, its white inset, the progress bar and the centred heading text.
    virtual void DrawHeading(ControlRef pane);
    // The pane's draw procedure: the dialog comes from the control's reference.
    static void MyUserPaneDrawProc1(ControlRef control, ControlPartCode part);

    // The movable-modal presentation: centred over the parent's content, never above its
    // top + 2, brought to the front and shown with the zoom transition.
    void ShowAsMovableModalOver(BaseWindow* parent);
    // The top-left corner (global) of a dialog of the given size over the parent's content.
    static Point MovableModalPlacement(const Rect& parentContent, int width, int height);

    // The slider's live action: the dialog's alpha (and the parent's with Shift held).
    virtual void AlphaScrollBarAction(ControlRef control, short part);
    static void AlphaScrollBarActionCallback(ControlRef control, short part);

    const std::string& GetHeadingText() const { return headingText; }
    double GetProgressFraction() const { return progressFraction; }
    Point GetLastClickPoint() const { return lastClickPoint; }

    // ---- lists of names (data browser list views) in the dialogs
    // The callbacks every such list registers: the dialog comes from the list's reference
    // (no answer without one). Only gets are answered: the row properties (never editable,
    // never a container, container-sortable, active and selectable as the dialog admits the
    // row) and the cell texts the dialog gives. Rows always compare by item id, so a list
    // shows its rows in order whatever column header is clicked; notifications do nothing.
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef itemData, Boolean setValue);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);

    // The colours of every heading pane.
    static const RGBColor kHeadingBackground;
    static const RGBColor kHeadingTextColour;

protected:
    // Installs the heading pane's draw procedure on the user-pane item.
    void InstallHeadingPane(short item);
    // Redraws the heading pane now and shows it at once.
    void RedrawHeadingNow();
    // The bar's width in the heading's inset rectangle for the current progress.
    int ProgressBarWidth(const Rect& inside) const;
    // Whether the heading as last drawn already shows the current progress in the colour.
    bool HeadingWouldLookTheSame(const RGBColor* colour);
    // Runs a parent operation that may report progress: the window is of our kind while it
    // runs (so the progress reporter finds this dialog), the progress is cleared before
    // and after, and the reports reach this dialog.
    template <class Operation>
    auto RunTheLongOperation(Operation operation)
    {
        LongOperationScope scope(this);
        return operation();
    }
    // The whole text of an edit item (UTF-8); an empty text when it cannot be read, with
    // *ok (when given) 0.
    std::string ItemText(short item, int* ok = nullptr);
    // Gives the pop-up item its own copy of the menu, which goes with the dialog, and chooses
    // the entry (from 1).
    void AttachPopUpMenu(short item, short menuID, int16_t value);
    int ItemIsOn(short item);
    void EnableItem(short item, bool on);

    // The translucency slider (a small scroll bar): while it is held the dialog's alpha
    // is 1 - value / 100, and the parent's too while Shift is held; the release makes both
    // opaque and returns the slider to 0.
    void InstallTranslucencySlider(short item);
    // The Edit menu and its editing items off, whatever has the focus.
    void DisableTheEditMenuWhileInFront();
    // The Edit menu of a dialog whose list answers Select All: of its items only Select All,
    // and only while there is something to select.
    void OfferOnlySelectAllWhileInFront(bool somethingToSelect);
    // HandleClick of a dialog with such a slider at `sliderItem`: the slider's live action
    // installed ("Scrollbar err" logged and the click ignored without the item), the click
    // to the Dialog Manager, then both windows opaque again.
    void HandleClickWithTranslucencySlider(EventRecord& event, short sliderItem);

    // A column of a dialog's list (foundation/dialogs/ControlWrappers.h).
    using ListColumn = DialogListColumn;
    // A list control in `bounds` with the look of the dialogs' lists (small, the control font
    // of the kind, frame, focus ring and filled highlight), the dialog as its reference and
    // the callbacks above; null when a call fails.
    ControlRef MakeDialogList(const Rect& bounds, int fontKind);
    static bool AddDialogListColumn(ControlRef list, const ListColumn& column);
    // Rows with the item ids 1 to n.
    static bool AddDialogListRows(ControlRef list, int32_t n);
    // The cell text of the item in the list's column; false for a column it does not show.
    virtual bool ListCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                              std::string* text);
    // Whether the row is active and selectable (every row by default).
    virtual bool ListRowAdmitted(ControlRef list, DataBrowserItemID item);
    // The wheel scrolls the list only while it has the keyboard focus and the pointer is in
    // the dialog.
    void ScrollListWithTheWheel(ControlRef list, int delta);
    // Whether the pointer lies within the dialog's port, as the wheel's steps ask.
    bool ThePointerIsInTheDialog();
    Rect ItemBounds(short item);
    // Return: the item hit of the focused field where one is given, else OK pressed and
    // flashed; Escape: the dialog's cancel item pressed (BaseDialog::EscapeItem). False,
    // with nothing done, for any other key.
    bool AnswerReturnOrEscape(char key, short focusedField);
    // The last step of a key in a sheet with number fields: Return and Escape answered as
    // above, a printable key that the focused number field (0 for none) does not take
    // dropped, any other key to the Dialog Manager.
    void PassTheKeyUnlessTheNumberFieldRefusesIt(EventRecord& event, char key, short numberField);
    // The inside of a value well (its bounds inset by 2 across and dv down) painted white,
    // the pen left black; that inside.
    static Rect ClearTheWellInside(const Rect& bounds, short dv = 2);
    // The decimals the arrows of a decimals field step to from `current`, kept within 0 to
    // 12, written into the field; current where the arrows cannot be read.
    int32_t TakeTheDecimalsFromTheArrows(short arrows, short field, int32_t current);
    // A hit of the little arrows beside a number field: one step by the arrow pressed, the
    // field showing the value; "Comb bs" logged when either item is missing.
    void StepTheArrowsByThePress(short field, short arrows);

    std::string headingText;
    double progressFraction = 0;
    RGBColor progressColour = kDefaultProgressColour;
    Point lastClickPoint = {0, 0};
    short headingItem = 0;
    int drawnBarWidth = -1;   // the bar's width as last drawn; -1 when it must be drawn again

private:
    OSStatus MyGetSetItemDataRealThing(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef itemData, Boolean setValue);

    class LongOperationScope {
    public:
        explicit LongOperationScope(DialogFrame* dialog);
        ~LongOperationScope();
        LongOperationScope(const LongOperationScope&) = delete;
        LongOperationScope& operator=(const LongOperationScope&) = delete;

    private:
        DialogFrame* dialog_;
        void (*previous_)(double, const char*);
    };
    static void ReportProgressToTheRunningDialog(double fraction, const char* text);
    static DialogFrame* runningDialog;
};
