// Chart record specifications whose embedded foreign records (axis blocks, palette
// memories, the cluster block's font and axes) are those a given viewer holds, so that a
// viewer reading the generated record writes it back byte for byte.
#include "viewer/files/testing/ChartRecordGenerator.h"

#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/text/FontDescription.h"
#include "viewer/core/BXGraphicsViewerWindowState.h"
#include "viewer/records/ChartTypeTable.h"

namespace chart_record_generator {

ChartRecordSpec ChartRecordSpecFor(BXGraphicsViewerWindowState* v, int gridColumns)
{
    ChartRecordSpec spec;
    TheViewersSwapSpace& c = v->chart;
    for (int k = 0; k < 4; ++k) spec.contourStyleBytes[k] = static_cast<uint8_t>(c.contour.styles[k].fontStyle);
    if (gridColumns >= kChartTypeButtonCount) {
        for (int column = 0; column < gridColumns; ++column)
            for (int row = 0; row < kChartTypeGridRows; ++row) {
                const int type = v->grid.chartType[row * kChartTypeButtonCount + column];
                if (type != kChartTypeNone) spec.paletteIds.push_back(type);
            }
    } else {
        // An older layout: a record for every cell of the first columns that holds one, up
        // to the record of chart type 83.
        bool done = false;
        for (int column = 0; column < gridColumns && !done; ++column)
            for (int row = 0; row < kChartTypeGridRows && !done; ++row) {
                const int cell = row * kChartTypeButtonCount + column;
                if (!c.paletteMemory[cell]) continue;
                spec.paletteIds.push_back(v->grid.chartType[cell]);
                done = v->grid.chartType[cell] == bxProbabilityChartID;
            }
    }
    spec.paletteMemory = [](BxFile_Handler* h, int chartType) {
        DiagramSpecificParameters record;
        if (chartType == bxQCChartFamilyChartID) record.SetvariableSelections(1, 0, -1, -1);
        return record.Save(h, chartType);
    };
    spec.axisBlocks = [v](BxFile_Handler* h) {
        TheViewersSwapSpace& r = v->chart;
        return Save_TernaryAxisProperty(h, &r.ternaryAxis) && Save_StructAxisProperty(h, &r.structuralAxis)
               && Save_StructAxisProperty(h, &r.polarAxis) && Save_StructAxisPropertyExtrasForPolar(h, &r.polarExtras)
               && Save_SpiderAxisProperty(h, &r.spiderAxis) && Save_ThreeDAxisProperty(h, &r.threeDAxis)
               && Save_BarSeriesAxisProperty(h, &v->mirrors.barSeriesAxis);
    };
    spec.clusterFontAndAxes = [v](BxFile_Handler* h) {
        ClusterDiagramParameters* p = v->chart.cluster;
        return p && p->labelFont && p->axes && p->labelFont->Save(h) && p->axes->Save(h);
    };
    return spec;
}

}   // namespace chart_record_generator
