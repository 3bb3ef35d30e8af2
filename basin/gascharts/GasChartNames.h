#pragma once
// Which shared plot objects belong to the loaded gas scatter: owner 1 and the names of its
// first and second chart variables and of its label variable.
#include "model/filter/GlobalPlotObject.h"

#include <cstring>

class ViewerChartFamilies;
class ViewerDrawingLoop;
struct TheViewersSwapSpace;

namespace gascharts_detail {

constexpr long kGasChartOwner = 1;

// The names an object of the scatter must carry (none without a label variable).
struct GasScatterNames {
    const char* x = nullptr;
    const char* y = nullptr;
    const char* z = nullptr;
    bool Valid() const { return x && y && z; }
    bool Match(const GlobalPlotObject* object) const
    {
        return Valid() && object->GetOwner() == kGasChartOwner && std::strcmp(object->GetPointerToXName(), x) == 0 &&
               std::strcmp(object->GetPointerToYName(), y) == 0 && std::strcmp(object->GetPointerToZName(), z) == 0;
    }
};

GasScatterNames NamesOfTheLoadedScatter(TheViewersSwapSpace& chart);

// The viewer redraws and sends user message 8, so the other viewers of the same sources
// redraw the shared objects too.
void TellTheOtherViewersTheGasObjectsChanged(ViewerDrawingLoop* viewer);

// The scatter's screen drawing turns the viewer's pending trend line (a failed fit: the
// diagonal of the axis box) or pending point into a plot object of the loaded variables.
void TurnThePendingObjectIntoAPlotObject(ViewerChartFamilies* viewer, double xmin, double xmax, double ymin,
                                         double ymax);

}   // namespace gascharts_detail
