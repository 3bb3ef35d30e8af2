#pragma once
// The variables of the palette's list 0, as the box and probability charts take them: the
// palette's list (the caller owns it and frees it with delete[]) and the same variables as the
// data view numbers them. With none selected the answer is null, and on screen the pane says
// there is no valid data.
#include "charts/common/ChartContext.h"

#include <cstdint>
#include <vector>

inline long* TheVariablesOfListZero(ChartServices& services, GraphicsPort* port, bool screen, long* length,
                                    std::vector<int32_t>* ids)
{
    *length = 0;
    long* list = services.GetViewerToolsSelectionList(0, length);
    if (!list || *length <= 0) {
        delete[] list;
        if (screen) services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return nullptr;
    }
    ids->assign(list, list + *length);
    return list;
}
