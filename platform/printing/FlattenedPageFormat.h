#pragma once
// The flattened page format that documents carry, read with our own checked parser. The
// form is key-file text as GTK writes a page setup, plus a group of our own:
//
//   [Page Setup]                     paper and margins in millimetres
//   Name=na_letter                   a standard paper's name, or
//   PPDName=Letter                   its printer-description name, which GTK writes instead
//   DisplayName=US Letter            ignored
//   Width=215.9  Height=279.4        the paper, upright
//   MarginTop= MarginBottom= MarginLeft= MarginRight=
//   Orientation=landscape            portrait (the default), landscape, reverse-portrait,
//                                    reverse-landscape
//   [Quorel Page Format]
//   Scale=100                        percent, 1 to 10000
//   HorizontalResolution=72  VerticalResolution=72   dots per inch, 1 to 10000
//
// The bytes come from files, so nothing of them reaches GTK's own key-file loaders: a
// paper is taken by name only when the name is in GTK's fixed list of standard papers (its
// size is then the list's), otherwise by its width and height within sane bounds (a custom
// paper). Anything
// else (not text, a missing or malformed value, a size or margin out of bounds, margins that
// leave no page) refuses the whole form, so the caller keeps its default page format.
#include "platform/printing/Printing.h"

#include <string>
#include <string_view>

// Our own group's name in the flattened form.
inline constexpr char kPageFormatGroup[] = "Quorel Page Format";

struct FlattenedPageFormat {
    std::string paperName;  // a standard paper's name, or empty for a custom size
    double widthMM = 0, heightMM = 0;  // the paper, upright
    double topMM = 0, bottomMM = 0, leftMM = 0, rightMM = 0;  // in the page's orientation
    PMOrientation orientation = kPMPortrait;
    double scale = 100;
    PMResolution resolution{72, 72};
};

// 1 with *format filled from the text; 0 when the text is not a page format of ours.
int ReadFlattenedPageFormat(std::string_view text, FlattenedPageFormat* format);
