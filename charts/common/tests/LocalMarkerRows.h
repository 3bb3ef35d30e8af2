#pragma once
// Local-marker groups for chart tests: every row of the chart's data view draws an open
// circle of size 4 in the colour the caller gives its row, and the chart uses the rows' own
// markers, so the rows fall into one local-marker group per colour, in order of first row.
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"

// The number of rows styled. The viewer's class is the caller's (a parameter, so that this
// header needs only its forward declaration where the caller has the whole class).
template <class Viewer, class ColourOfRow>
long GiveTheRowsLocalMarkers(Viewer* viewer, ColourOfRow colourOfRow)
{
    long rows = 0;
    ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&rows);
    for (long r = 0; records && r < rows; r++) {
        SetEditableSymbol(records[r], 1);
        SetEditableSymbolSize(records[r], 4);
        SetObjectSymbolColor(records[r], colourOfRow(r));
    }
    delete[] records;
    viewer->SetLocalMarkerInUse(1);
    return rows;
}
