/*
 * Holds the behaviour common to the recoding sheets: ownership of the two snapshot lists,
 * scrolling the worksheet from the sheet's own bar, and routing clicks and closing keys.
 * HandleClick prepares the bar before the click is tracked, because its action routine finds the
 * dialog only through the control's reference. The derived sheets supply HandleItemHit and
 * ApplyTheEnableRules.
 */
#include "worksheet/dialogs/recode/RecodingSheet.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "worksheet/dialogs/recode/WorksheetScrollMirror.h"

RecodingSheet::RecodingSheet(short dialogID, BaseWindow* parent, const char* title, SheetItems items)
    : DialogFrame(dialogID, parent, title, 1), sheetItems(items)
{
}

RecodingSheet::~RecodingSheet()
{
    delete firstTexts;
    delete lastTexts;
}

void RecodingSheet::ProvideVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list)
{
    // Handing in the list already held must change nothing, or it would be deleted and then kept
    // as a dangling pointer. Null drops the held list.
    if (list == firstTexts) return;
    delete firstTexts;
    firstTexts = list;
}

void RecodingSheet::ProvideLastVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list)
{
    if (list == lastTexts) return;
    delete lastTexts;
    lastTexts = list;
}

void RecodingSheet::MirroredScrollBarAction(ControlRef control, short part)
{
    // The reference was stored as a DialogFrame pointer and must be read back as exactly that type
    // before the dynamic_cast.
    auto* frame = control ? reinterpret_cast<DialogFrame*>(GetControlReference(control)) : nullptr;
    auto* dialog = dynamic_cast<RecodingSheet*>(frame);
    if (!dialog || !dialog->dialogRecord) return;
    ScrollTheWorksheetWithTheMirror(control, part, dialog->parentWindow);
}

void RecodingSheet::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, sheetItems.scroll);
    if (!bar || !UDialogUtils::GetItemControlHandle(dialogRecord, sheetItems.slider)) {
        SendCharMessage("Scrollbar err");
        return;
    }
    // The cast to DialogFrame comes first because this class has two bases, whose addresses can
    // differ.
    SetControlReference(bar, reinterpret_cast<SRefCon>(static_cast<DialogFrame*>(this)));
    SetControlAction(bar, MirroredScrollBarAction);
    clickBeingHandled = 1;
    HandleClickWithTranslucencySlider(event, sheetItems.slider);
    clickBeingHandled = 0;
    // The click may have closed the dialog, so the record is tested again.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    ApplyTheEnableRules();
}

void RecodingSheet::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    const char key = static_cast<char>(event.message & charCodeMask);
    // The codes are 3 for Enter, 13 for Return and 27 for Escape.
    if (key == 3 || key == 13 || key == 27) {
        HandleItemHit(sheetItems.close);
        return;
    }
    PassTheEventToTheDialogManager(event);
}

short RecodingSheet::FieldItemOf(ControlRef control, short first, short last, bool (*isField)(short))
{
    if (!dialogRecord || !control) return 0;
    for (short item = first; item <= last; ++item)
        if (isField(item) && UDialogUtils::GetItemControlHandle(dialogRecord, item) == control) return item;
    return 0;
}
