#pragma once
// The part the viewer's tool dialogs share while their layouts are not built: a dialog
// without a window that keeps its title and the place it was moved to and reports a port
// of 300 x 200 pixels, so that its opener can place it and tests can see which dialog
// opened where with what.
#include "app/window/BaseDialog.h"

#include <string>

class StandInDialog : public BaseDialog {
public:
    StandInDialog(BaseWindow* parent, const char* title);
    ~StandInDialog() override;
    // The port: 300 wide, 200 high.
    void GetWindowRect(Rect* rect) override;
    // Moves the dialog's top-left corner to (left, top) in global coordinates.
    void MoveDialogTo(int left, int top);

    std::string title;
    BaseWindow* opener = nullptr;
    Point place{};          // global top-left once moved
    int moved = 0;
};
