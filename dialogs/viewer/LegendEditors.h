#pragma once
// The editors a viewer opens for its legends: the colour legend editor and the
// transparency editor (the standard and bubble legends' are in dialogs/legends). Each keeps its title and the
// record it edits; the viewer remembers the one open of each kind until it closes.
#include "app/window/BaseWindow.h"

#include <string>

struct ViewerColorLegendProperty;
struct ViewerColorLegendPropertyExtrasForVersion2;

class ColorLegendDialog : public BaseWindow {
public:
    // titleText may be null (no title field).
    ColorLegendDialog(const char* title, ViewerColorLegendProperty* legend,
                      ViewerColorLegendPropertyExtrasForVersion2* extras, const char* titleText);
    ~ColorLegendDialog() override;
    void PermitColorRamp(int permitted);
    std::string title, titleText;
    ViewerColorLegendProperty* legend = nullptr;
    int rampPermitted = 0;
};

class TransparencyDialog : public BaseWindow {
public:
    TransparencyDialog(const char* title, int transparency);
    ~TransparencyDialog() override;
    std::string title;
    int transparency = 0;
};
