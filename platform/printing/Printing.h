#pragma once
// Printing: print sessions, page formats over GtkPageSetup and print settings over
// GtkPrintSettings. Flattened forms are their key-file text (with our own group for the
// scale, the resolution and the page range); a page format is read back by our own checked
// parser (FlattenedPageFormat.h). Bytes of any other form are refused with
// kPMInvalidPageFormat or kPMInvalidPrintSettings, so a caller can fall back to defaults.
// The page loop (begin document, begin page, draw through the page's QuickDraw port or
// Quartz context, end page, end document) records the pages as a PDF in a private
// temporary file; at the end of the document the PDF goes safely into the destination
// file, or to the printer chosen in the print dialog through a GtkPrintOperation that
// draws each recorded page on the print context. The page's origin is the corner of the
// imageable area, in points divided by the page format's scale. The pages are recorded
// from the settings' first page to their last; page ranges chosen in the print dialog
// that leave pages between them out ("2,4") keep only their pages in what is delivered.
// Modal calls take scripted answers in tests; without a display, page setup and the print
// dialog answer cancel.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/files/Bundle.h"

#include <string>

typedef struct OpaquePMPrintSession* PMPrintSession;
typedef struct OpaquePMPageFormat* PMPageFormat;
typedef struct OpaquePMPrintSettings* PMPrintSettings;
typedef struct OpaquePMPrinter* PMPrinter;
typedef const void* PMObject;
typedef void* GraphicsContextRef;

struct PMRect {
    double top, left, bottom, right;
};
struct PMResolution {
    double hRes, vRes;
};

typedef UInt16 PMOrientation;
enum : PMOrientation { kPMPortrait = 1, kPMLandscape = 2, kPMReversePortrait = 3, kPMReverseLandscape = 4 };

typedef UInt16 PMDestinationType;
enum : PMDestinationType {
    kPMDestinationInvalid = 0,
    kPMDestinationPrinter = 1,
    kPMDestinationFile = 2,
    kPMDestinationFax = 3,
    kPMDestinationPreview = 4,
};

enum : UInt32 { kPMPrintAllPages = 0xFFFFFFFFu };

// Status codes; a cancelled dialog leaves kPMCancel as the session's error.
inline constexpr OSStatus kPMCancel = 128;
inline constexpr OSStatus kPMGeneralError = -30870;
inline constexpr OSStatus kPMOutOfScope = -30871;
inline constexpr OSStatus kPMNoDefaultPrinter = -30872;
inline constexpr OSStatus kPMNotImplemented = -30873;
inline constexpr OSStatus kPMNoSuchEntry = -30874;
inline constexpr OSStatus kPMInvalidPrintSettings = -30875;
inline constexpr OSStatus kPMInvalidPageFormat = -30876;
inline constexpr OSStatus kPMValueOutOfRange = -30877;
inline constexpr OSStatus kPMInvalidPrintSession = -30879;
inline constexpr OSStatus kPMInvalidPrinter = -30880;
inline constexpr OSStatus kPMInvalidParameter = paramErr;

// Graphics context kinds and document formats.
#define kPMGraphicsContextQuickDraw CFSTR("com.apple.graphicscontext.quickdraw")
#define kPMGraphicsContextCoreGraphics CFSTR("com.apple.graphicscontext.coregraphics")
#define kPMDocumentFormatPDF CFSTR("application/pdf")
#define kPMDocumentFormatDefault CFSTR("com.apple.documentformat.default")

typedef void (*PMIdleProcPtr)();
typedef PMIdleProcPtr PMIdleUPP;
inline PMIdleUPP NewPMIdleUPP(PMIdleProcPtr proc) { return proc; }
inline void DisposePMIdleUPP(PMIdleUPP) {}

// ---- Objects --------------------------------------------------------------------------
OSStatus PMCreateSession(PMPrintSession* session);
OSStatus PMCreatePageFormat(PMPageFormat* format);
OSStatus PMCreatePrintSettings(PMPrintSettings* settings);
// Drops one reference; the object goes with the last. Null answers noErr.
OSStatus PMRelease(PMObject object);
OSStatus PMRetain(PMObject object);

OSStatus PMSessionDefaultPageFormat(PMPrintSession session, PMPageFormat format);
OSStatus PMSessionDefaultPrintSettings(PMPrintSession session, PMPrintSettings settings);
// Brings values outside their ranges back in; *changed tells whether anything changed.
OSStatus PMSessionValidatePageFormat(PMPrintSession session, PMPageFormat format, Boolean* changed);
OSStatus PMSessionValidatePrintSettings(PMPrintSession session, PMPrintSettings settings, Boolean* changed);

// ---- Flattened forms --------------------------------------------------------------------
// A new handle holding the key-file text.
OSStatus PMFlattenPageFormat(PMPageFormat format, Handle* flatFormat);
OSStatus PMFlattenPrintSettings(PMPrintSettings settings, Handle* flatSettings);
// A new object from flattened bytes; kPMInvalidPageFormat / kPMInvalidPrintSettings for
// bytes that are not ours (the handle is left as it was).
OSStatus PMUnflattenPageFormat(Handle flatFormat, PMPageFormat* format);
OSStatus PMUnflattenPrintSettings(Handle flatSettings, PMPrintSettings* settings);
// The same over plain bytes.
OSStatus PlatformUnflattenPageFormat(const void* bytes, size_t size, PMPageFormat* format);
OSStatus PlatformUnflattenPrintSettings(const void* bytes, size_t size, PMPrintSettings* settings);
// Copies the values of one page format into another.
OSStatus PlatformCopyPageFormat(PMPageFormat source, PMPageFormat destination);

// ---- Dialogs ------------------------------------------------------------------------------
// *accepted false when cancelled (the session's error is then kPMCancel).
OSStatus PMSessionPageSetupDialog(PMPrintSession session, PMPageFormat format, Boolean* accepted);
OSStatus PMSessionPrintDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat constPageFormat,
                              Boolean* accepted);

// ---- Page format and settings values ------------------------------------------------------
OSStatus PMGetFirstPage(PMPrintSettings settings, UInt32* first);
OSStatus PMSetFirstPage(PMPrintSettings settings, UInt32 first, Boolean lock);
OSStatus PMGetLastPage(PMPrintSettings settings, UInt32* last);
OSStatus PMSetLastPage(PMPrintSettings settings, UInt32 last, Boolean lock);
// The pages the print dialog offers; first and last are brought inside.
OSStatus PMSetPageRange(PMPrintSettings settings, UInt32 minPage, UInt32 maxPage);
OSStatus PMGetPageRange(PMPrintSettings settings, UInt32* minPage, UInt32* maxPage);
OSStatus PMGetCopies(PMPrintSettings settings, UInt32* copies);
OSStatus PMSetCopies(PMPrintSettings settings, UInt32 copies, Boolean lock);

// The imageable area in points divided by the scale, its corner at 0, 0.
OSStatus PMGetAdjustedPageRect(PMPageFormat format, PMRect* pageRect);
// The paper in the same coordinates (its corner above and left of the page's).
OSStatus PMGetAdjustedPaperRect(PMPageFormat format, PMRect* paperRect);
// Unscaled, in paper coordinates.
OSStatus PMGetUnadjustedPageRect(PMPageFormat format, PMRect* pageRect);
OSStatus PMGetUnadjustedPaperRect(PMPageFormat format, PMRect* paperRect);
// Percent: 100 is actual size.
OSStatus PMGetScale(PMPageFormat format, double* scale);
OSStatus PMSetScale(PMPageFormat format, double scale);
OSStatus PMGetOrientation(PMPageFormat format, PMOrientation* orientation);
OSStatus PMSetOrientation(PMPageFormat format, PMOrientation orientation, Boolean lock);
// The drawing resolution of the format (72 × 72 until set).
OSStatus PMGetResolution(PMPageFormat format, PMResolution* resolution);
OSStatus PMSetResolution(PMPageFormat format, const PMResolution* resolution);
// Paper name and size in points (our own, for page setup without a dialog and for tests).
OSStatus PlatformSetPaper(PMPageFormat format, const char* gtkPaperName);
OSStatus PlatformSetPaperSize(PMPageFormat format, double widthPoints, double heightPoints);

// ---- The printer ----------------------------------------------------------------------------
// The printer of the session (owned by the session).
OSStatus PMSessionGetCurrentPrinter(PMPrintSession session, PMPrinter* printer);
// One resolution, 300 dpi, unless the print settings chosen carry one.
OSStatus PMPrinterGetPrinterResolutionCount(PMPrinter printer, UInt32* count);
OSStatus PMPrinterGetIndexedPrinterResolution(PMPrinter printer, UInt32 index, PMResolution* resolution);

// ---- Printing -------------------------------------------------------------------------------
OSStatus PMSessionSetDestination(PMPrintSession session, PMPrintSettings settings, PMDestinationType destType,
                                 CFStringRef destFormat, CFURLRef destLocation);
OSStatus PMSessionGetDestinationType(PMPrintSession session, PMPrintSettings settings, PMDestinationType* destType);
// Only PDF documents are made; the graphics contexts are accepted as given.
OSStatus PMSessionSetDocumentFormatGeneration(PMPrintSession session, CFStringRef docFormat,
                                              const void* graphicsContexts, CFTypeRef options);
OSStatus PMSessionBeginDocument(PMPrintSession session, PMPrintSettings settings, PMPageFormat format);
OSStatus PMSessionBeginDocumentNoDialog(PMPrintSession session, PMPrintSettings settings, PMPageFormat format);
OSStatus PMSessionEndDocument(PMPrintSession session);
OSStatus PMSessionEndDocumentNoDialog(PMPrintSession session);
// pageFrame may be null (the format's page).
OSStatus PMSessionBeginPage(PMPrintSession session, PMPageFormat format, const PMRect* pageFrame);
OSStatus PMSessionBeginPageNoDialog(PMPrintSession session, PMPageFormat format, const PMRect* pageFrame);
OSStatus PMSessionEndPage(PMPrintSession session);
OSStatus PMSessionEndPageNoDialog(PMPrintSession session);
// Inside a page: *context is the page's QuickDraw port (CGrafPtr) or Quartz context
// (CGContextRef), owned by the session until the page ends.
OSStatus PMSessionGetGraphicsContext(PMPrintSession session, CFStringRef graphicsContext, void** context);
OSStatus PMSessionError(PMPrintSession session);
OSStatus PMSessionSetError(PMPrintSession session, OSStatus printError);
OSStatus PMSessionSetIdleProc(PMPrintSession session, PMIdleUPP idleProc);
