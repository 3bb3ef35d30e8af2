#pragma once
// Writes marker groups into a column: its pop-up chooses the mode of the worksheet's
// DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class MapFromMarkerToDataDialog : public BaseDialog {
public:
    MapFromMarkerToDataDialog(BaseWindow* parent, char* text, long variable, int typeNumber);
    ~MapFromMarkerToDataDialog() override;
    int GetSelectedPopupMenu();
    long GetTheSelectedVariable();
};
