#pragma once
// "Map Data to Marker Size" (dialog 497), a sheet of the worksheet: the smallest marker size
// (pop-up 4), the largest (5) and the number of size classes (7) into which the values of the
// first selected column are cut. Entry k of the two size pop-ups is the editable marker size
// k - 11 (-10 to +10). The pop-ups keep the smallest below the largest and the classes within
// their span. Item 8 is the heading with the title and, during the mapping, its progress.
#include "worksheet/dialogs/frame/DialogFrame.h"

class MapDataToMarkerSizeDialog : public DialogFrame {
public:
    MapDataToMarkerSizeDialog(BaseWindow* parent, char* title);
    ~MapDataToMarkerSizeDialog() override;
    // The chosen entries of pop-ups 4, 5 and 7.
    void FillInResult(long* smallest, long* largest, long* classes);
    void HandleItemHit(short item) override;
};
