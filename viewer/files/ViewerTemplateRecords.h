#pragma once
// A viewer template as records: the look of one chart without its data, as the template's
// reader takes it from the bytes, before any viewer exists.
//
// The template file is a tagged block file with the header "BX_PA_MAC_0001" and one block
// "Attributes". Reading requires every leaf by name, type and exact count in the order the
// writer wrote it, checks each count against the bytes left before anything is made for it,
// and stops at the first thing wrong. A template of an older build ends at one of its marks;
// what it does not carry keeps the values the records held before the read (a new chart's,
// for records made by `NewViewerTemplateRecords`).
//
// The records own what they hold: the chart state (without the palette memories, lists and
// arrays of a chart's data, which a template does not carry), the axis records, the spider
// chart's variable order. Written back they give the bytes a viewer's own template
// export gives for the same look, so records read, written and read again are the same.
#include "foundation/records/RectangleRecords.h"
#include "viewer/core/ViewerStateRecords.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ViewerChartRecord;

// The pane rectangles of one template chart: the pane and the two legend areas, in page
// coordinates.
struct ViewerTemplateChartRects {
    DFPRect rects[3];
};

struct ViewerTemplateRecords {
    // The chart's state and the mirrors its owner keeps (marker tables, marker texts, the
    // matrix contour, the colour legend's number format, the spider chart's variable order).
    std::unique_ptr<ViewerChartRecord> chart;
    // The ternary, structural, polar, spider, 3-D and bar-series axis records, the
    // two-dimensional axes (`binary`), the matrix scatter's and the cluster diagram's.
    ViewerFactoryAxisRecords axes;
    // One entry per chart of the page the template was made from.
    std::vector<ViewerTemplateChartRects> rects;

    ViewerTemplateRecords();
    ~ViewerTemplateRecords();
    ViewerTemplateRecords(const ViewerTemplateRecords&) = delete;
    ViewerTemplateRecords& operator=(const ViewerTemplateRecords&) = delete;
};

// Fills empty records with what a new chart and a new viewer's axis records hold; 1, or 0
// when memory runs out.
int NewViewerTemplateRecords(ViewerTemplateRecords* records);
// Reads a template over the records (made by `NewViewerTemplateRecords` when empty). 1 with
// the records filled; 0 with `error` saying what was wrong.
int ReadViewerTemplateRecords(const uint8_t* bytes, size_t size, ViewerTemplateRecords* records, std::string* error);
// Writes the records as a template file; 1 with the file's bytes.
int WriteViewerTemplateRecords(ViewerTemplateRecords* records, std::vector<uint8_t>* bytes);
