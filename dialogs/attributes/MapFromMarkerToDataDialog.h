#pragma once
// Writes marker groups into a column (dialog 508; dialogs/data/MapFromMarkerToData.cpp): pop-up
// 3 chooses the mode of the worksheet's DoWorkSheetMapMarkerGroupsToCategoryGroupsFromDialog
// (1 to 3 group numbers into the selected, a new or an appended variable; 4 to 6 the markers
// as text alike). Without a selected variable only modes 3 and 6 can be chosen, and mode 4
// only for a text variable. The worksheet reads both getters at OK.
#include "worksheet/dialogs/frame/DialogFrame.h"

class MapFromMarkerToDataDialog : public DialogFrame {
public:
    MapFromMarkerToDataDialog(BaseWindow* parent, char* text, long variable, int typeNumber);
    ~MapFromMarkerToDataDialog() override;
    int GetSelectedPopupMenu();
    long GetTheSelectedVariable();

private:
    int32_t selectedVariable = -1;
};
