#pragma once
// The cell information window of a mosaic chart: a pop-up (PopUpWindow.h) of six lines
// about one tile, the two variables, the two categories that meet in it, its observed and
// expected counts and how many of its objects are selected. It only reads the record,
// which stays the viewer's.
//
// Opening one (as the mosaic chart's click service does):
//     int status = 0;
//     auto* info = new MosaicCellInfoWindow(globalPoint, record, &status);
//     if (status) info->ModalMainEventLoop();
//     delete info;
// A click in it, a press outside it, Escape, or the release of a press that moved into
// it closes it.
#include "palettes/pickers/PopUpWindow.h"

#include <string>

struct MosaicCellInfo;

class MosaicCellInfoWindow : public PopUpPicker {
public:
    MosaicCellInfoWindow(Point where, MosaicCellInfo* record, int* status);
    ~MosaicCellInfoWindow() override;

    void TrackMouseDownMovementsIfRequired() override;
    void Draw() override;
    void HandleClick(EventRecord& event) override;

    // The six lines as drawn, line 0 to 5 (tests read them); empty past the last.
    static std::string LineText(const MosaicCellInfo* record, int line);

private:
    MosaicCellInfo* cell = nullptr;
};
