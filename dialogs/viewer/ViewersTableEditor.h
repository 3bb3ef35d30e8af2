#pragma once
// The editor window of a result table on a viewer page: the given table, or (null) a new one,
// shown at a magnification.
//
// Until the editor is built it is a stand-in (StubbedDialog.h) that keeps its title, the
// table handed to it, its magnification and where it was placed; it makes no table of its
// own.
#include "dialogs/StubbedDialog.h"

#include <string>

class BXTableObjects;

class ViewersTableEditor : public StubbedDialog {
public:
    ViewersTableEditor(BaseWindow* parent, char* title, BXTableObjects* table, int* result);
    ~ViewersTableEditor() override;
    BaseWindow* GetParentWindow() override { return opener; }

    BXTableObjects* GetPointerToTableObject() { return table; }
    void SetThePortMagnification(double scale) { magnification = scale; }
    double GetThePortMagnification() const { return magnification; }
    const std::string& Title() const { return title; }

private:
    BXTableObjects* table = nullptr;   // not owned
    double magnification = 1.0;
};
