#pragma once
// The dialog in which the user names a new geochemical spider plot ("Name of New Plot",
// dialog 3019). It has no parent: OK and Cancel have the application close it down, which
// reads the name after OK and keeps the dialog open when the name is taken.
#include "dialogs/common/AttributeDialogBase.h"

class NameOfNewGeochemicalSpiderPlotDialog : public AttributeDialogBase {
public:
    explicit NameOfNewGeochemicalSpiderPlotDialog(char* title);
    ~NameOfNewGeochemicalSpiderPlotDialog() override;

    // Whether OK was the last of OK and Cancel to be hit.
    virtual int DidTheUserClickOK();
    // The typed name into name (at least 256 bytes).
    void FillInTheName(char* name) override;
    virtual void ReplaceTheEditFieldText(char* text);

protected:
    int ApplyItemHit(short item) override;

private:
    int clickedOK = 0;
};
