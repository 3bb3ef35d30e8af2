/*
 * Walks a hit list and paints a transparent disc over the marker rectangle of every selected
 * object for which a marker can be found. The marker's number and size come from the object itself
 * or from its data source, and the marker then works out the rectangle around the hit point.
 */
#include "charts/statcharts/StatChartMarks.h"

#include "charts/common/SeriesChartPasses.h"
#include "charts/common/ChartContext.h"

#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"

// Selection discs behind the objects' markers: the object's own marker with local markers,
// else its data source's at the smallest size.
void DrawTheSelectionDiscsOfTheEntries(ChartContext& ctx, const SeriesPassInput& in)
{
    const bool local = ctx.services.LocalMarkersAreInUse() == 1;
    in.port->PenThickness(1, 1);
    const RGBColor selection = ctx.services.SeriesSelectionColour();
    in.port->RGBForeColor(&selection);
    for (int32_t e = 0; e < in.hits->HowMany(); ++e) {
        int16_t h = 0, vv = 0;
        auto* object = static_cast<ObjectParameters*>(in.hits->GetXAndYAndData(e, &h, &vv));
        // An entry may carry no object, so the pointer is tested before the selection is asked
        // for.
        if (!object || !IsSelected(object)) continue;
        int number = 0, size = 0;
        if (local) {
            number = GetEditableSymbol(object);
            size = GetEditableSymbolSize(object);
        } else {
            RGBColor colour{};
            const long index = in.hits->GetObjectIndex(e);
            // Without a data view, or when the lookup fails, the entry gets no disc.
            if (!ctx.chart.dataView || ctx.chart.dataView->GetOriginColorAndMarkerForObject(index, &colour, &number,
                                                                                         &size) < 0)
                continue;
            // Replaces the size the data source returned, so these discs all use size 0.
            size = 0;
        }
        SymbolMod* marker = GetMarkerForPort(number, in.port);
        if (!marker) continue;
        Rect r{};
        marker->FillInSymbolLocation(h, vv, size, &r);
        in.port->PaintCircleWithFixedTransparency(&r);
    }
}
