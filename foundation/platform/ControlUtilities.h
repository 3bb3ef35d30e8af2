#pragma once
// Thin operations over the platform that windows, dialogs and palettes share: theme buttons
// drawn by the system's own codes, list (data browser) controls, control sizes, cursors,
// colour comparison, picture sizes for the screen, file names in UTF-8, and the shaped
// splash window.
#include "foundation/platform/ThemeButtons.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/controls/Controls.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"

#include <cstdint>

// Scrolls by rows (positive toward the first item) and redraws; the int has no effect.
void ScrollTheDataBrowser(ControlRef control, double rows, int unused);
// A new array (delete[]) of the selected item IDs, nested ones included; null and 0 when none.
DataBrowserItemID* GetDataBrowserSelectionListWhichIWillDelete(ControlRef control, long* count);
// -1 on failure.
long GetDataBrowserNumberOfSelections(ControlRef control);
DataBrowserItemID GetTheSmallestIndexInTheBrowserSelectionList(const DataBrowserItemID* ids, unsigned long n);
void SetFrameAndFocusAndAdornmentsForDataBrowser(ControlRef control, unsigned char frame);
void SetFrameAndFocusAndAdornmentsForDataBrowserWithoutFinderHilite(ControlRef control, unsigned char frame);

OSErr MakeControlASmallVersion(ControlRef control);
OSErr MakeControlAMiniVersion(ControlRef control);
// name (at least 256 bytes) gets the family's name, or the system font's; returns family.
short GetValidFontFamilyAndNameFromFontFamily(short family, char* name);
// Removes a final ".ws" or ".db" (any case) from a name of at least 4 bytes.
void StripOffWSAndDBExtensions(char* name);
// out: "untitled", then the file's name in UTF-8 within size bytes; 1 or 0.
int FillInFileNameAsUTF8(const FSSpec* file, char* out, long size);
// The frame scaled to 72 dots per inch; resolutions in dots per inch.
void GetPictureInformationReturnRectForScreen(PicHandle picture, longRect* rect, double* hRes, double* vRes);

int EqualColor(const RGBColor* a, const RGBColor* b);
int EqualColor_AccuracyFraction(const RGBColor* a, const RGBColor* b, double tolerance);
double SumFractionColorDifference(const RGBColor* a, const RGBColor* b);
int WithinXPixels(long n, const Point* a, const Point* b);
int IsAValidChartID(long id);
int LineThicknessToMenu(int thickness);
int MenuToLineThickness(int item);

// The splash window (the application does not open it): art and mask from the bundle's
// Resources, null on any failure.
PicHandle LoadSplashScreenArt();
PicHandle LoadSplashScreenArtMask();
// An undecorated window the size of the art, shaped by the mask (inset by one pixel), the
// art drawn into it, titled " " and shown; null on failure.
WindowRef CreateTheSplashScreenWindow();
