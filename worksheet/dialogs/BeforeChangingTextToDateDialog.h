#pragma once
// The question asked before a text column becomes a date column: how its texts are read.
// Method 1 translates them with an extended date-time format (and its custom text), method
// 2 reads them as Mac OS dates, shown in a form (short, abbreviated, long). The sheet works
// on a copy of the worksheet window's display formats and copies it back on OK (1); Cancel
// (2) leaves the window's record as it was.
#include "worksheet/dialogs/frame/DialogFrame.h"

#include "app/window/BaseWindow.h"

inline constexpr short kTextToDateDialogID = 3403;

class BeforeChangingTextToDateDialog : public DialogFrame {
public:
    BeforeChangingTextToDateDialog(BaseWindow* parent, char* title);
    ~BeforeChangingTextToDateDialog() override;

    void HandleItemHit(short item) override;
    const WindowsCopyOfGlobalPrefsRelevantToWindow& GetTheEditedFormats() const { return formats; }

    // The pop-up's item (1 short, 2 abbreviated, 3 long) of a stored date form (0 short,
    // 1 long, 2 abbreviated), and back.
    static int DateFormPopUpItem(int dateForm);
    static int DateFormOfPopUpItem(int item);

private:
    void EnableTheMethodGroups();
    WindowsCopyOfGlobalPrefsRelevantToWindow formats;
};
