#pragma once
// The find and replace texts (255 characters each), whole word, case and by-column options.
// Its buttons call the parent's ExecuteFindAndReplace with modes 0 (find), 1 (replace),
// 2 (replace all) and -1 (keep the settings), passing its own search position, which it
// sets back to (-1, -1) whenever a step answers 0.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class FindAndReplaceDialog : public BaseDialog {
public:
    FindAndReplaceDialog(BaseWindow* parent, char* title, char* findText, char* replaceText, int wholeWord, int caseSensitive, int byColumn);
    ~FindAndReplaceDialog() override;
};
