#pragma once
// The chart gallery's sample: one small worksheet whose columns feed every chart type that
// draws (numbers, categories, groups, a binary outcome, times and censoring, directions,
// dips and speeds, a life table, gridded values, polygons with their names and values,
// points, sequence ranges, high-low series), and for each chart type the columns its
// browsers take. The gallery's pictures are drawn from it, and so are the reviews and the
// acceptance walk's data file, so a picture shows what a user gets from such data.
//
// A sample's lists name columns of the sample worksheet: list k is browser k's selection
// (its first column the browser's pick). A few chart types need more than columns (the
// stratigraphic column's designer columns, the geochemical spider's element definition):
// SetUpTheChartGallerySample gives them what they need for the time of a drawing.
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"

#include <string>
#include <vector>

class BXGraphicsViewerWindow;
typedef struct _cairo_surface cairo_surface_t;

// The sample worksheet's columns, in their order.
const std::vector<HeadlessColumn>& ChartGallerySampleColumns();
// The position of a column of the sample worksheet, or -1.
long ChartGallerySampleColumn(const std::string& name);
// The sample worksheet as text: a header line of the column names, then one line per row
// (empty cells empty), the fields separated by `separator`.
std::string ChartGallerySampleText(char separator = '\t');

struct ChartGallerySample {
    ChartTypeID chartType;
    std::vector<std::vector<std::string>> lists;
};
// The sample of a chart type that draws; null for one that does not.
const ChartGallerySample* ChartGallerySampleOf(long chartType);

// Loads the chart type and its sample's lists and picks into the viewer's loaded chart, as
// the gallery and the palette would leave them (the viewer is over the sample worksheet).
// 1 when loaded.
int SetUpTheChartGallerySample(BXGraphicsViewerWindow* viewer, long chartType);
// What SetUpTheChartGallerySample made for the time of a drawing goes again.
void TakeDownTheChartGallerySample(BXGraphicsViewerWindow* viewer, long chartType);

// The loaded chart drawn by its print drawer into `out` (an ARGB image surface of any
// size), its pane scaled to fit the image and centred on white. 1 when drawn.
int DrawTheLoadedChartIntoAPicture(BXGraphicsViewerWindow* viewer, cairo_surface_t* out);
