/*
 * Runs the sheet that offers a vector or an image export and passes the choice on; the export
 * itself is not done here. Clicks and keys enter through HandleClick and HandleKeyDown, and item
 * hits leave through HandleItemHit to the parent window. The constructor lays the sheet out for
 * Quartz, matching the initial quartzMode, and SetQuartzQuickDrawState changes the wording and the
 * note when the mode differs. The default button is kept in the dialog record, where SetExportType
 * sets it and the Return key looks it up. The slider's static action finds its dialog through a
 * control reference that HandleClick sets before tracking starts.
 */
#include "dialogs/viewer/ExportPathDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

namespace {
constexpr short kVectorItem = 1;
constexpr short kImageItem = 2;
constexpr short kSliderItem = 3;
constexpr short kCancelItem = 5;
constexpr short kSpareItem = 7;
constexpr short kHiddenItem = 8;
constexpr short kPictNoteItem = 9;
// The spare rows of items 7 to 9 below the buttons are cut off until QuickDraw needs them.
constexpr int kShortenedBy = 52;
} // namespace

ExportPathDialog::ExportPathDialog(BaseWindow* parent, char* title) : BaseDialog(kExportPathDialogID, parent)
{
    if (!platformWindow || !dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    if (title) SetWindowTitle(title);
    if (ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, kSliderItem)) {
        ControlSize small = kControlSizeSmall;
        SetControlData(slider, kControlEntireControl, kControlSizeTag, sizeof small, &small);
    }
    SetDialogDefaultItem(dialogRecord, kVectorItem);
    HideDialogItem(dialogRecord, kSpareItem);
    HideDialogItem(dialogRecord, kHiddenItem);
    HideDialogItem(dialogRecord, kPictNoteItem); // the sheet starts in Quartz mode
    Rect bounds{};
    GetWindowPortBounds(platformWindow, &bounds);
    // Width and height are taken as differences, so the port's origin need not be 0, 0. A sheet
    // 300 high becomes 248 high.
    SizeWindow(platformWindow, static_cast<short>(bounds.right - bounds.left),
               static_cast<short>(bounds.bottom - bounds.top - kShortenedBy), true);
    SetWindowType(kWindowTypeMovableModal);
}

ExportPathDialog::~ExportPathDialog() = default;

void ExportPathDialog::SetQuartzQuickDrawState(int quartz)
{
    // Quartz mode is the initial state, so a first call with 1 does nothing and relies on the
    // constructor having hidden the note.
    if (!dialogRecord || quartz == quartzMode) return;
    quartzMode = quartz;
    if (quartz) {
        UDialogUtils::SetItemTitle(dialogRecord, kVectorItem, "Export PDF Vector Graphics");
        HideDialogItem(dialogRecord, kPictNoteItem);
        return;
    }
    UDialogUtils::SetItemTitle(dialogRecord, kVectorItem, "Export PICT Vector Graphics");
    HideDialogItem(dialogRecord, kHiddenItem);
    MoveDialogItem(dialogRecord, kHiddenItem, 22, 400);
    Rect spare{};
    UDialogUtils::GetItemRect(dialogRecord, kSpareItem, &spare);
    MoveDialogItem(dialogRecord, kPictNoteItem, static_cast<SInt16>(spare.left), static_cast<SInt16>(spare.bottom + 1));
    ShowDialogItem(dialogRecord, kPictNoteItem);
}

void ExportPathDialog::SetExportType(int format)
{
    if (dialogRecord) SetDialogDefaultItem(dialogRecord, format == 2 ? kImageItem : kVectorItem);
}

void ExportPathDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const char key = static_cast<char>(event.message & charCodeMask);
    // 3 is the Enter key and 13 is Return; 27 further down is Escape.
    if (key == 3 || key == 13) {
        const short item = GetDialogDefaultItem(dialogRecord) == kImageItem ? kImageItem : kVectorItem;
        // An inactive default button swallows the key: nothing is reported, and the return below
        // also keeps the event from the Dialog Manager.
        if (UDialogUtils::IsDialogItemActive(dialogRecord, item)) {
            UDialogUtils::FlashItem(dialogRecord, item);
            HandleItemHit(item);
        }
        return;
    }
    if (key == 27) {
        UDialogUtils::FlashItem(dialogRecord, kCancelItem);
        HandleItemHit(kCancelItem);
        return;
    }
    PassTheEventToTheDialogManager(event);
}

void ExportPathDialog::HandleItemHit(short item)
{
    ReportItemHitToParent(this, parentWindow, item);
}

// Being a plain callback it has no object of its own, so it takes the dialog from the control's
// reference and does nothing when that is empty.
void ExportPathDialog::AlphaSliderAction(ControlRef control, short)
{
    if (!control) return;
    auto* dialog = reinterpret_cast<ExportPathDialog*>(GetControlReference(control));
    if (!dialog) return;
    // Slider value 0 gives alpha 1.0, fully opaque; 30 gives 0.7.
    const float alpha = 1.0f - static_cast<float>(GetControlValue(control)) / 100.0f;
    dialog->SetWindowAlpha(alpha);
    // Shift is tested at each call, so the viewer follows the slider only during the part of the
    // drag in which the key is down.
    if ((GetCurrentKeyModifiers() & shiftKey) && dialog->parentWindow) dialog->parentWindow->SetWindowAlpha(alpha);
}

void ExportPathDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    CheckForMouseUpEvent(event);
    PortScope portScope(windowPort);
    ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, kSliderItem);
    if (!slider) {
        SendCharMessage("Scrollbar err");
        return;
    }
    // Reference and action must be in place before the event is passed on, because the slider is
    // tracked inside that call.
    SetControlReference(slider, reinterpret_cast<SRefCon>(this));
    SetControlAction(slider, AlphaSliderAction);
    PassTheEventToTheDialogManager(event);
    // Tested a second time because the slider taken from the dialog above is used again below.
    if (!dialogRecord) return;
    // The sheet and its viewer are opaque again once the slider is let go.
    if (GetControlValue(slider) != 0) {
        SetControlValue(slider, 0);
        SetWindowAlpha(1.0f);
    }
    // Done whatever the slider's value. Dragging to 40 with Shift sets the viewer to 0.6;
    // releasing Shift and dragging back to 0 leaves the slider at 0 but the viewer still
    // translucent.
    if (parentWindow) parentWindow->SetWindowAlpha(1.0f);
}
