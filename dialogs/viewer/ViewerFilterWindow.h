#pragma once
// The filter editor over a worksheet.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class ViewerFilterWindow : public BaseDialog {
public:
    ViewerFilterWindow(BaseWindow* parent, char* title);
    ~ViewerFilterWindow() override;
    // Hides item 3 when first is non-zero and item 9 when second is.
    void MakeItemsInvisible(int first, int second);
};
