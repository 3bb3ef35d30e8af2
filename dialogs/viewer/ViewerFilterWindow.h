#pragma once
// The filter editor over a worksheet.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0):
// the worksheet's openers delete it; the viewer keeps it in its slot with its title.
#include "dialogs/StubbedDialog.h"

class ViewerFilterWindow : public StubbedDialog {
public:
    ViewerFilterWindow(BaseWindow* parent, char* title);
    ~ViewerFilterWindow() override;
    // Hides item 3 when first is non-zero and item 9 when second is.
    void MakeItemsInvisible(int first, int second);
};
