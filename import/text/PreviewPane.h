#pragma once
// The preview pane of the delimited text, numeric matrix and binary matrix import dialogs:
// a text line (the counts of the last preview, or the message of the last failure) over a
// grid of the preview sheet with its variable and object names. A message with no preview
// under it is broken into lines of the pane's width, a row step apart.
//
// Geometry, relative to the pane's rectangle inset by 2 pixels: the text line at (8, 20);
// columns 65 pixels wide from 8 pixels in, 4 pixels apart; rows 16 pixels apart with the
// first baseline 45 pixels down, the names row 4 pixels more. The first row and column
// shown are the scroll values − 2: at value 1 the names row (−1) and column (−1) show.
#include "platform/core/Geometry.h"

#include <string>

class BXDataSheet;

struct PreviewPaneStyle {
    int themeText = 1;              // theme text drawing (else QuickDraw's DrawString only)
    int decimals = 4;               // numbers as %6.<decimals>e with the user's separator
    unsigned long encoding = 0x08000100;   // of the text values; names are UTF-8
};

// Cell positions of the grid, relative to the pane's inner rectangle.
enum : int {
    kPreviewTextLeft = 8, kPreviewTextTop = 20, kPreviewCellLeft = 8, kPreviewCellWidth = 65, kPreviewCellGap = 4,
    kPreviewRowStep = 16, kPreviewFirstBaseline = 45, kPreviewNamesRowExtra = 4, kPreviewGridTop = 25,
};

// Draws the pane into the current port at `pane` (the user item's rectangle).
void DrawImportPreviewPane(const Rect& pane, BXDataSheet* sheet, const std::string& textLine, int rowsValue,
                           int columnsValue, const PreviewPaneStyle& style);
// The text of a number cell ("" for the undefined value).
std::string PreviewNumberText(double value, int decimals);
