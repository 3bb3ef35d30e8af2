#pragma once
// A rectangle drawn over a histogram's bars as the pending click of the active chart: the
// world band made a device rectangle on the drawn port, and a table of cases (the rows
// selected before, shift or option held, the selection expected of the ten rows after), each
// stored as the pending selection, passed through the print drawer (which leaves it
// pending) and taken by the next screen pass.
#include "viewer/core/ViewerInteraction.h"

#include "charts/common/ChartContext.h"

#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

struct BandSelectionCase {
    const char* what;
    std::vector<long> before;
    int shift, option;
    std::vector<bool> after;
};

// The device rectangle over world (x0, y0) to (x1, y1), x0 and y1 its left and top.
inline Rect DeviceBandOf(GraphicsPort* port, double x0, double y0, double x1, double y1)
{
    int left = 0, right = 0, top = 0, bottom = 0;
    port->GetIntegerCoordinates(x0, y0, &left, &bottom);
    port->GetIntegerCoordinates(x1, y1, &right, &top);
    return Rect{static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                static_cast<int16_t>(right)};
}

inline void ExpectTheBandSelections(ViewerInteraction* viewer, const Rect& band,
                                    const std::vector<BandSelectionCase>& cases, ChartContextDrawer printDrawer)
{
    for (const BandSelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetSelectedRows(viewer, c.before);
        viewer->StoreThePendingChartSelection(band, c.shift, c.option, 0);
        viewer->RunTheChartFamilyPrint(printDrawer);
        ASSERT_NE(viewer->mosaic.selectionRect.left, -1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->mosaic.selectionRect.left, -1);
        for (long row = 0; row < 10; row++)
            EXPECT_EQ(IsSelected(viewer->chart.dataView->GetObject(row)) != 0, c.after[static_cast<size_t>(row)])
                << "row " << row;
    }
}
