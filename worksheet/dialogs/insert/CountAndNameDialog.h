#pragma once
// The four dialogs that add columns or rows to a worksheet (append or insert) share their
// items: 4 the count with the little arrows 5 (from 1), 7 the name, 8 the heading pane of
// the sheet forms. On OK the dialog reads the name whole and the count from the arrows
// (never the typed text), may ask before a large operation, and runs the parent's
// operation with the progress shown in its heading; every hit then goes to the parent.
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <cstdint>
#include <string>

inline constexpr short kAppendColumnsDialogID = 503;
inline constexpr short kAppendRowsDialogID = 504;
inline constexpr short kAppendColumnsOverEditorDialogID = 3050;

class CountAndNameDialog : public DialogFrame {
public:
    void HandleItemHit(short item) override;

protected:
    // `updateFailure`: what is logged when the typed count is not a number.
    CountAndNameDialog(short dialogID, BaseWindow* parent, const char* title, int sheet, int32_t maximum,
                       const char* updateFailure);
    // Asks before the operation when it needs to; 0 when the user declines.
    virtual int ConfirmTheCount(int32_t count) = 0;
    virtual void RunTheOperation(int32_t count, char* name) = 0;

private:
    const char* updateFailure_;
};
