#pragma once
// The saved lists of a viewer page that is not the active one (or has been deleted): it
// refers to the page's object list, chart list and chart groups and owns none of them.
#include "foundation/records/RectangleRecords.h"

#include <cstdint>

class VoidPointerStack;

class ViewerPage {
public:
    ViewerPage() = default;
    // The two texts are not kept.
    ViewerPage(VoidPointerStack* objects, VoidPointerStack* charts, VoidPointerStack* groups, char** name, char** text,
               long activeChart, longRect* area);
    // The two text out-parameters are left untouched (callers pass null).
    void ViewerPageFillInData(VoidPointerStack** objects, VoidPointerStack** charts, VoidPointerStack** groups,
                              char*** name, char*** text, long* activeChart, longRect* area);
    void FillInActiveAndLivePrintableArea(long* activeChart, longRect* area);

    VoidPointerStack* objects = nullptr;
    VoidPointerStack* charts = nullptr;
    VoidPointerStack* groups = nullptr;
    int32_t activeChart = 0;
    longRect printableArea{};
};
