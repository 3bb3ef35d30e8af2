#pragma once
// Viewer files written leaf by leaf from a description, for tests, fuzz seeds and
// benchmarks. The layout comes from tables of the file's items (names, leaf types, counts
// and marks), kept apart from the viewer's own writer, so a test that reads a generated
// file checks the reader against the layout rather than against the writer.
//
// Optional parts can be cut off where the layout allows it: the globals may end at their
// first continuation mark (no pending magnification), a page at its first mark (no groups
// of its own). Each chart's record and each page object's block come from the callers
// (the chart record has a generator of its own); without them a chart has no record and a
// page no objects besides its charts.
#include "foundation/records/RectangleRecords.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BxFile_Handler;

struct GeneratedChart {
    std::vector<std::string> worksheets;        // paths of existing worksheet files
    std::vector<std::string> databases;         // paths of existing database files
    std::vector<std::string> variables;         // the chart view's variable names
};

struct GeneratedPage {
    std::string name = "untitled page 1";
    int32_t activePane = 0;
    longRect area{0, 0, 1000, 800};
    std::vector<GeneratedChart> charts;
    int32_t otherObjects = 0;                   // page objects written by `object`
    bool ownGroups = true;                      // mark 1, a "Groups" block, mark 0
    std::vector<std::vector<uint64_t>> groups;
};

struct GeneratedViewerFile {
    std::string header = "BX_BX_MAC_0008";
    std::vector<GeneratedPage> pages{GeneratedPage{}};
    std::vector<std::vector<uint64_t>> globalGroups;   // the first page's groups
    std::string theme;                                  // empty: no colour theme
    int32_t magnification = -1;                         // -1: the globals end at their mark
    int32_t offsets[2] = {0, 0};
    int32_t settings[5] = {0, 0, 0, 0, 0};
    int16_t windowBounds[4] = {0, 900, 0, 720};         // left, right, top, bottom
    std::string pageFormat;                             // the page-setup bytes; empty: none
    // The chart record of chart k of page p (id for charts of a chart list), written after
    // "ObjectType" 100; and the drawn-object block of object i of page p.
    std::function<int(BxFile_Handler*, size_t page, size_t chart)> chartRecord;
    std::function<int(BxFile_Handler*, size_t page, int32_t object)> object;
};

// The axis records that follow the globals, from the application's defaults: the
// ternary, structural, polar, spider, 3-D and bar-series records, then the 2-D, the
// matrix-scatter and the 2-D axes again. 1 when all are written.
int WriteTheDefaultAxisRecords(BxFile_Handler* f);

// Writes the file at path; 1 when written. Aliases are made relative to path.
int WriteGeneratedViewerFile(const std::string& path, const GeneratedViewerFile& description);

// The generator's standard cases over the worksheet at worksheetPath (two variables):
// one page and one chart; two pages with three charts, groups on both and a theme and a
// pending magnification; the same globals ended at their first mark; a file without pages.
std::vector<std::pair<std::string, GeneratedViewerFile>> StandardGeneratedViewerFiles(const std::string& worksheetPath);
