#pragma once
// Up to twelve ranges of a numeric column, each with the category text that the worksheet
// writes into a text column for every row whose value v lies in [start, end). A sheet
// that stays open while the user recodes any number of times: Recode (4) applies, Undo (3)
// restores the target column as the last recoding found it, 2 restores it as the first
// found it and closes, Close (1) is the default item. The worksheet hands the dialog the
// two snapshots of the target column, which the dialog owns. The sheet's scroll bar (8)
// scrolls the worksheet behind it.
//
// The text getters hand out the whole text of their field; each pointer stays valid
// until the same getter is called again for the same row.
#include "worksheet/dialogs/recode/RecodingSheet.h"

#include <string>

class SearchableBxNamedObjectList;

inline constexpr short kNumericRangeDialogID = 522;

class ChangeNumericRangeToCategoryDialog : public RecodingSheet {
public:
    ChangeNumericRangeToCategoryDialog(BaseWindow* parent, char* title, long numericVariable, long textVariable);
    void GetColumnIndices(long* source, long* destination);
    // Range k (0 to 11): null when unused.
    char* GetPointerToStartString(long k);
    char* GetPointerToEndString(long k);
    char* GetPointerToCatString(long k);
    int DoWeAllowOpenEndedRanges();
    void HandleItemHit(short item) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef, EventRef event) override;
    // A click into a range's field ticks the range.
    void FieldWasClicked(ControlRef control) override;

private:
    char* RangeText(long k, short firstField);
    void ApplyTheEnableRules() override;

    std::string fieldTexts[72];
    long sourceColumn = -1, targetColumn = -1;
    int undoAvailable = 0;
    int setUp = 0;
};
