#pragma once
// Maps the categories of a column to markers.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class MapCategoryToMarkerDialog : public BaseDialog {
public:
    MapCategoryToMarkerDialog(BaseWindow* parent, char* title, long variable);
    ~MapCategoryToMarkerDialog() override;
    // The last item hit (1 after the mapping was applied), -1 when none.
    int WhatButtonWasClicked();
};
