#pragma once
// Maps the values of the first selected column to marker sizes.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class MapDataToMarkerSizeDialog : public BaseDialog {
public:
    MapDataToMarkerSizeDialog(BaseWindow* parent, char* title);
    ~MapDataToMarkerSizeDialog() override;
    void FillInResult(long* start, long* ignored, long* levels);
};
