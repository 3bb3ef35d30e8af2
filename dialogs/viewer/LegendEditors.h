#pragma once
// The transparency editor a viewer opens from its legend menu (the legend editors are in
// dialogs/legends). It keeps its title and the value it edits; the viewer remembers it
// until it closes.
#include "app/window/BaseWindow.h"

#include <string>

class TransparencyDialog : public BaseWindow {
public:
    TransparencyDialog(const char* title, int transparency);
    ~TransparencyDialog() override;
    std::string title;
    int transparency = 0;
};
