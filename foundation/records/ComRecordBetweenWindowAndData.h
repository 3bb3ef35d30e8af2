#pragma once
// The window state that a worksheet or database file carries besides its data: the file
// readers fill it, the opener hands it to the new window, and the window fills it before
// a save.
#include "platform/core/MacTypes.h"

#include <cstdint>

class VoidPointerStack;

struct ComRecordBetweenWindowAndData {
    Handle pageFormat;             // flattened page format, opaque bytes
    Handle infoText;               // UTF-16 in host order, CR line ends
    int32_t colorIndex;
    int32_t markerNumber;
    int32_t markerSize;
    int32_t fontSizeChoice;        // 0 small, 1 large
    int32_t width;                 // window width and height in pixels
    int32_t height;
    int32_t cellSelection[4];      // the continuous cell selection; all -1 when none
    VoidPointerStack* objectRanges;    // items: 12-byte blocks (first, last, unused word)
    VoidPointerStack* variableRanges;
};

// Handles and lists null, colour, marker, size and font-size 0, width, height and the
// four selection integers -1.
void InitComRecord(ComRecordBetweenWindowAndData* record);
// Frees what a reader put into the record (handles, range items and lists) and resets it.
void DisposeComRecordContents(ComRecordBetweenWindowAndData* record);
