#pragma once
// What the two recoding sheets share: the two snapshots of the target column that the
// worksheet hands over (the sheet owns and deletes them), the sheet's scroll bar that
// scrolls the worksheet behind it, the keys that close it, and the typing state: whether
// a click into a field is being handled, and whether any field was edited.
#include "worksheet/dialogs/frame/DialogFrame.h"
#include "worksheet/dialogs/recode/FieldClicks.h"

class SearchableBxNamedObjectList;

class RecodingSheet : public DialogFrame, public FieldClickListener {
public:
    ~RecodingSheet() override;

    // The target column's texts before the dialog's first recoding, and before its last.
    SearchableBxNamedObjectList* GetPointerToVarValList() { return firstTexts; }
    SearchableBxNamedObjectList* GetPointerToLastVarValList() { return lastTexts; }
    // The dialog takes the list over and deletes the one it held before.
    void ProvideVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list);
    void ProvideLastVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list);

    // The scroll bar's action installed ("Scrollbar err" logged and the click ignored
    // without the bar or the slider), the click handled as a field click, then the enable
    // rules.
    void HandleClick(EventRecord& event) override;
    // Return, Enter and Escape are Close, the default item: neither recodes nor restores.
    void HandleKeyDown(EventRecord& event) override;
    static void MirroredScrollBarAction(ControlRef control, short part);

protected:
    struct SheetItems {
        short close, slider, scroll;
    };
    RecodingSheet(short dialogID, BaseWindow* parent, const char* title, SheetItems items);
    virtual void ApplyTheEnableRules() = 0;
    // The item from first to last that isField admits and whose control is `control`; 0
    // for none (or without the dialog).
    short FieldItemOf(ControlRef control, short first, short last, bool (*isField)(short));

    SheetItems sheetItems;
    SearchableBxNamedObjectList* firstTexts = nullptr;
    SearchableBxNamedObjectList* lastTexts = nullptr;
    int clickBeingHandled = 0;
    int edited = 0;
    int noRecodingYet = 1;
};
