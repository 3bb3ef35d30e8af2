#pragma once
// The find and replace texts (255 characters each), whole word, case and by-column options.
// Its buttons call the parent's ExecuteFindAndReplace with modes 0 (find), 1 (replace),
// 2 (replace all) and -1 (keep the settings), passing its own search position, which it
// sets back to (-1, -1) whenever a step answers 0.
#include "foundation/numeric/PlaneRecords.h"
#include "worksheet/dialogs/frame/DialogFrame.h"

inline constexpr short kFindAndReplaceDialogID = 3053;

class FindAndReplaceDialog : public DialogFrame {
public:
    FindAndReplaceDialog(BaseWindow* parent, char* title, char* findText, char* replaceText, int wholeWord, int caseSensitive, int byColumn);
    ~FindAndReplaceDialog() override;
    void HandleItemHit(short item) override;
    // Return, Enter and Escape are Done (item 4); a key that hits an item restarts the search.
    void HandleKeyDown(EventRecord& event) override;
    longPoint GetSearchPosition() const { return position; }

private:
    longPoint position = {-1, -1};
};
