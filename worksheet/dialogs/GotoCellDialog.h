#pragma once
// Asks for a cell; reads the parent's numbers through GetTheNumberOfVariablesAndObjects and
// calls the parent's GotoCell(object, variable, select).
#include "worksheet/dialogs/frame/DialogFrame.h"

inline constexpr short kGotoCellDialogID = 3052;

class GotoCellDialog : public DialogFrame {
public:
    GotoCellDialog(BaseWindow* parent, char* title);
    ~GotoCellDialog() override;
    void HandleItemHit(short item) override;

private:
    void GoToTheCell();
};
