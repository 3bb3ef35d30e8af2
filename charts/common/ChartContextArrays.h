#pragma once
// The data arrays of a drawer over its chart context that only reads them: a redraw of an
// unchanged chart reads the set its data view keeps, with no copy; the holder hands it back
// (or frees a set of its own). Without a set of at least one row the screen shows the
// pane's message for no valid data; print, pictures and PDF stay silent. The build's mode
// is BuildDefinedDFPArrays' (1: rows with every variable defined; 0: the filters only).
// A reader may work the set's statistics out into it (they follow from its values, which
// stay as they are while it is kept, and a later reader lent it may take them).
#include "charts/common/ChartContext.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

class ChartContextArraysToRead {
public:
    ChartContextArraysToRead(ChartContext& context, int32_t* picks, int count, GraphicsPort* port, int mode = 1)
        : view(context.chart.dataView)
    {
        set = view ? view->BuildDefinedDFPArraysToRead(picks, count, mode, context.chart.nameVariable, &lent) : nullptr;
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
    // Whether the set is the view's kept one (else the holder's own).
    bool Lent() const { return lent != 0; }

private:
    BXVirtualDataBase* view = nullptr;
    DefinedDataArrays* set = nullptr;
    int lent = 0;
};
