#pragma once
// The dialog in which the user names a new geochemical spider plot ("Name of New Plot").
#include "app/window/BaseWindow.h"

class NameOfNewGeochemicalSpiderPlotDialog : public BaseWindow {
public:
    explicit NameOfNewGeochemicalSpiderPlotDialog(char* title);
    ~NameOfNewGeochemicalSpiderPlotDialog() override;

    virtual int DidTheUserClickOK();
    // The typed name into name (at least 256 bytes).
    virtual void FillInTheName(char* name);
    virtual void ReplaceTheEditFieldText(char* text);
};
