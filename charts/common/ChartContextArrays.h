#pragma once
// The data arrays of a drawer over its chart context that only reads them: a redraw of an
// unchanged chart reads the set its data view keeps, with no copy; the holder hands it back
// (or frees a set of its own). Without a set of at least one row the screen shows the
// pane's message for no valid data; print, pictures and PDF stay silent.
#include "charts/common/ChartContext.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

class ChartContextArraysToRead {
public:
    ChartContextArraysToRead(ChartContext& context, int32_t* picks, int count, GraphicsPort* port)
        : view(context.chart.dataView)
    {
        set = view ? view->BuildDefinedDFPArraysToRead(picks, count, 1, context.chart.nameVariable, &lent) : nullptr;
        if (set && set->GetNumberOfDefinedObjects() < 1) {
            view->GiveBackAnArrayBuild(set, lent);
            set = nullptr;
            lent = 0;
        }
        if (!set && context.output == ChartOutput::Screen)
            context.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
    }
    ~ChartContextArraysToRead()
    {
        // Without a view no set was made.
        if (view) view->GiveBackAnArrayBuild(set, lent);
    }
    ChartContextArraysToRead(const ChartContextArraysToRead&) = delete;
    ChartContextArraysToRead& operator=(const ChartContextArraysToRead&) = delete;
    DefinedDataArrays* Get() const { return set; }

private:
    BXVirtualDataBase* view = nullptr;
    DefinedDataArrays* set = nullptr;
    int lent = 0;
};
