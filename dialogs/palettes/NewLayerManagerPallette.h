#pragma once
// The viewer's "Graphic Sublayers Manager" palette. Until it is built it makes no window:
// it is never shown, so the mouse never hovers over it, and its lists have nothing to
// rebuild.
#include "dialogs/StubbedDialog.h"

class NewLayerManagerPallette : public StubbedDialog {
public:
    explicit NewLayerManagerPallette(BaseWindow* owner) : StubbedDialog(owner, "Graphic Sublayers Manager") {}
    void ResetLayerManagerBrowsers() {}
    int IsMouseHoveringOverYou() { return 0; }
};
