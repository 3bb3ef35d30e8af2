#pragma once
// One drawn tile of a mosaic cell: the two variables and categories that meet in it, its
// observed and expected counts, how many of its objects are selected, and where it was
// drawn (device pixels of the drawing's port), so that a click finds it and the cell
// information window shows it. The viewer keeps one record per tile of its last drawing in
// its cell-information list and frees them with DeleteMosaicCellInfo.
//
// The texts are the record's own copies (their length plus 2 bytes); a text that was
// empty or missing, or whose copy could not be had, is null.
#include "foundation/records/RectangleRecords.h"

#include <cstdint>

struct MosaicCellInfo {
    char* xName = nullptr;
    char* yName = nullptr;
    char* xCategory = nullptr;
    char* yCategory = nullptr;
    double observed = 0.0;
    double expected = 0.0;
    int32_t selected = 0;
    longRect rect{};
};

// A new record with copies of the texts and the rectangle given; null without memory.
MosaicCellInfo* NewMosaicCellInfo(const char* xName, const char* yName, const char* xCategory, const char* yCategory,
                                  double observed, double expected, int32_t selected, const longRect& rect);
// Frees the texts that are present, then the record; null is ignored.
void FreeMosaicCellInfo(MosaicCellInfo* record);
