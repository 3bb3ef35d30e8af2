#pragma once
// Small routines over the platform that many windows and charts share: the font-style menu
// map, offscreen worlds made from pictures, what a picture or PDF holds, theme text measured
// and drawn, window titles in UTF-8, control sizing and placement, the first selected list
// row, HFS Unicode file names, icon files registered, and the time zone.
#include "foundation/records/RectangleRecords.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/files/Files.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <cstdint>

enum BXFontStyle : int;  // the style codes, foundation/text/LabelTextCodes.h

// Menu item to style code: items 0 and below give 0, above 10 give 8.
BXFontStyle GetFontStyleFromInteger(int item);
// Style code to menu item: 8 and any unknown code give 255.
int GetIntegerFromFontStyle(BXFontStyle code);
// True for the title kinds 0, 1, 4, 5, 8, 9, 12 and 13.
int IsThisATitleTextBox(int kind);

// A 32-bit offscreen world (0, 0, width, height) with the picture drawn in; the caller
// disposes it; null for a null picture or on failure.
GWorldPtr CreateUnLockedGWorldFromPict(PicHandle pic, const Rect* r);
GWorldPtr CreateUnLockedGWorldFromPict(PicHandle pic, const longRect* r);
// The picture's own frame as bounds.
GWorldPtr CreateUnLockedGWorldFromPict(PicHandle pic);
// 1 when the picture holds no lines, rectangles, round rectangles, ovals, arcs, polygons,
// regions or one-bit bitmaps; 0 on error.
int GetPictureInformationReturnTrueIfOnlyBitImage(PicHandle pic);
// The media box of page 1 of the PDF bytes; 0 when they are no PDF document.
int GetPDFSizeInformatio(Handle pdf, double* x, double* y, double* width, double* height);
// Whether page 1 of the PDF bytes can go onto a viewer's page, where it is placed at its own
// size, a point a pixel: false for no PDF, and for a media box under a point or over 32767
// points a side (the largest picture taken), whose object frame would wrap round.
bool IsAPlaceablePDFPage(Handle pdf);

// Both outputs 0, then the size of the text in the theme font (active, unwrapped); 1 or 0.
int MeasureThemeCFString(CFStringRef text, uint16_t themeFont, long* width, long* height);
int MeasureUTF8EncodedString(const char* utf8, uint16_t themeFont, long* width, long* height);
// The text (in the encoding, else UTF-8, else Mac Roman) drawn with its bottom at y from x;
// 0 when no text object can be made.
int DrawThemeTextAtPosition(long x, long y, const char* text, uint16_t themeFont, uint32_t encoding);
// A new text (delete[]) of the window's title in UTF-8 (at most 2046 bytes); " " for an
// empty or unreadable title.
char* CreateWindowTitleAsUTF8EncodedString(WindowRef window);

void ChangeControlWidth(ControlRef control, long delta);
void ChangeControlHeight(ControlRef control, long delta);
void HIMoveControl(ControlRef control, double x, double y);
void HISizeControl(ControlRef control, double width, double height);
void HISizeControlWidth(ControlRef control, double width);
void HISizeControlHeight(ControlRef control, double height);
void CopyRectToHIRect(const Rect* r, CGRect* h);
void CopyHIRectToRect(const CGRect* h, Rect* r);
Rect* ShrinkRect(Rect* r, int d);
int32_t bx_PopUpMenuSelect(MenuRef menu, short top, short left, short item);
// 1 when the value cannot be read.
int GetTheBevelButtonMenuValue(ControlRef control);
// The smallest selected item number minus 1; -1 for none or any error.
long GetDataBrowserFirstSelectedItem(ControlRef browser);

// HFS Unicode names.
OSErr FillInFSSpecFromFsRef(const FSRef* ref, FSSpec* spec);
OSErr FillInHFS_UTF16Filename(const FSRef* ref, HFSUniStr255* name);
OSErr FillInHFS_UTF16FilenameFromFSSpec(const FSSpec* spec, HFSUniStr255* name);
// 0 on success, 1 when the string cannot be made.
int CreateCFStringFromHFSUniStr255(const HFSUniStr255* name, CFStringRef* out);
// A new UTF-8 text (delete[]) of 4 bytes per unit plus 4, or null.
char* CreateUTF8CSTringFromHFSUniStr255(const HFSUniStr255* name);
// A new copy (delete[]); null gives null.
char* CreateCharStringFromString(const char* text);

struct OpaqueIconRef;
typedef OpaqueIconRef* IconRef;
// Registers the icon file under a made type ("I" and the counter in three digits) or, past
// 999, the caller's creator and type; on failure tells the user and falls back to the help
// icon. Returns the platform error (0 on success).
OSErr Bx_RegisterIconRefFromIconFile(OSType creator, OSType type, const FSSpec* file, IconRef* icon, long id);
// The contact named in the icon failure text.
const char* GetSupportContact();

// Whole hours UTC is ahead of local time (positive west of Greenwich); 0 on failure.
int GetTimeZoneFromUTCZoneIncreasingWestward();
