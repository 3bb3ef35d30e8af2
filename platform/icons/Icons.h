#pragma once
// Icons: an IconRef is a reference-counted set of images by size (16, 32, 48, 128 ...),
// read from .icns icon families and PNG files through gdk-pixbuf. Registered icons are
// kept in a table by (creator, type); GetIconRef finds them there, and the system help
// icon ('macs', 'help') is the theme icon "help-browser" (a drawn question mark when the
// theme has none or there is no display). Colour icons (CIconHandle) are the 'cicn'
// resources: PNG files named by the bundle's resource files.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/Quartz.h"
#include "platform/files/Files.h"

typedef struct _GdkPixbuf GdkPixbuf;
typedef struct _cairo cairo_t;

struct OpaqueIconRef;
typedef OpaqueIconRef* IconRef;

// The bytes of an icon family ('icns' data: the tag 'icns', a big-endian length, then
// elements of type, length and data), as a handle (GetResource('icns', id) gives one).
struct IconFamilyResource {
    OSType resourceType;
    int32_t resourceSize;
};
typedef IconFamilyResource* IconFamilyPtr;
typedef IconFamilyPtr* IconFamilyHandle;

// A colour icon: its bounds (0, 0, height, width) and the image behind it.
struct PlatformCIconImage;
struct CIcon {
    Rect iconBounds;
    PlatformCIconImage* image;
};
typedef CIcon* CIconPtr;
typedef CIconPtr* CIconHandle;

typedef int16_t IconAlignmentType;
enum : int16_t {
    kAlignNone = 0x00,
    kAlignVerticalCenter = 0x01,
    kAlignTop = 0x02,
    kAlignBottom = 0x03,
    kAlignHorizontalCenter = 0x04,
    kAlignAbsoluteCenter = kAlignVerticalCenter | kAlignHorizontalCenter,
    kAlignCenterTop = kAlignTop | kAlignHorizontalCenter,
    kAlignCenterBottom = kAlignBottom | kAlignHorizontalCenter,
    kAlignLeft = 0x08,
    kAlignCenterLeft = kAlignVerticalCenter | kAlignLeft,
    kAlignTopLeft = kAlignTop | kAlignLeft,
    kAlignBottomLeft = kAlignBottom | kAlignLeft,
    kAlignRight = 0x0C,
    kAlignCenterRight = kAlignVerticalCenter | kAlignRight,
    kAlignTopRight = kAlignTop | kAlignRight,
    kAlignBottomRight = kAlignBottom | kAlignRight,
};

typedef int16_t IconTransformType;
enum : int16_t {
    kTransformNone = 0x00,
    kTransformDisabled = 0x01,
    kTransformOffline = 0x02,
    kTransformOpen = 0x03,
    kTransformLabel1 = 0x0100,
    kTransformSelected = 0x4000,
    kTransformSelectedDisabled = kTransformSelected | kTransformDisabled,
    kTransformSelectedOffline = kTransformSelected | kTransformOffline,
    kTransformSelectedOpen = kTransformSelected | kTransformOpen,
};

typedef uint32_t IconServicesUsageFlags;
enum : uint32_t { kIconServicesNormalUsageFlag = 0 };
typedef uint32_t PlotIconRefFlags;
enum : uint32_t { kPlotIconRefNormalFlags = 0, kPlotIconRefNoImage = 2, kPlotIconRefNoMask = 4 };

enum : OSType {
    kSystemIconsCreator = 0x6D616373 /* 'macs' */,
    kHelpIcon = 0x68656C70 /* 'help' */,
    kGenericFolderIcon = 0x666C6472 /* 'fldr': the icon theme's "folder" */,
    kTrashIcon = 0x74727368 /* 'trsh': the icon theme's "user-trash" */,
    kFullTrashIcon = 0x66747268 /* 'ftrh': the icon theme's "user-trash-full" */
};

inline constexpr OSErr invalidIconRefErr = -2580;
inline constexpr OSErr noSuchIconErr = -2582;
inline constexpr OSErr noIconDataAvailableErr = -2583;

// Registration. The icon's images are read at once: a file that is not an icon family
// or an image gdk-pixbuf reads answers noSuchIconErr and registers nothing. Registering
// (creator, type) again replaces the entry (the old IconRef lives on while acquired).
// The answered IconRef carries one reference for the caller (ReleaseIconRef it).
OSErr RegisterIconRefFromIconFile(OSType creator, OSType iconType, const FSSpec* iconFile, IconRef* theIconRef);
OSErr RegisterIconRefFromFSRef(OSType creator, OSType iconType, const FSRef* iconFile, IconRef* theIconRef);
OSErr RegisterIconRefFromIconFamily(OSType creator, OSType iconType, IconFamilyHandle iconFamily, IconRef* theIconRef);
OSErr UnregisterIconRef(OSType creator, OSType iconType);
// Shows the desktop icon theme's icon `themeName` in place of the icon's own images, at
// every size the theme draws (a symbolic icon in the dark ink of our own drawings), so
// the picture follows the user's theme. Answers 1 when the theme gave images; 0 without a
// display or when the theme lacks the name, and then the icon keeps its images.
int ShowIconRefFromTheme(IconRef theIconRef, const char* themeName);
// A registered icon (or the system help or folder icon) with one more reference; noSuchIconErr.
OSErr GetIconRef(int16_t vRefNum, OSType creator, OSType iconType, IconRef* theIconRef);
OSErr AcquireIconRef(IconRef theIconRef);
OSErr ReleaseIconRef(IconRef theIconRef);
Boolean IsValidIconRef(IconRef theIconRef);
// Number of references an icon holds; 0 for an invalid one (tests).
int32_t GetIconRefReferenceCount(IconRef theIconRef);

// Plotting in the current port (local coordinates) or in a Quartz context (flipped, as the
// Quartz calls are). The image nearest in size is scaled into the rectangle, keeping its
// aspect ratio, and placed by the alignment; selected darkens, disabled halves the alpha.
OSErr PlotIconRef(const Rect* theRect, IconAlignmentType align, IconTransformType transform,
                  IconServicesUsageFlags usageFlags, IconRef theIconRef);
OSStatus PlotIconRefInContext(CGContextRef inContext, const CGRect* inRect, IconAlignmentType inAlign,
                              IconTransformType inTransform, const RGBColor* inLabelColor, PlotIconRefFlags inFlags,
                              IconRef inIconRef);

// Colour icons: 'cicn' resource iconID; null when missing or unreadable. PlotCIcon scales
// it into the rectangle of the current port; a null icon draws nothing.
CIconHandle GetCIcon(int16_t iconID);
void PlotCIcon(const Rect* theRect, CIconHandle theIcon);
void DisposeCIcon(CIconHandle theIcon);

// For widgets (bevel buttons, icon controls, menu items): a new reference to the image
// nearest to size pixels (g_object_unref it), or null.
GdkPixbuf* CopyIconRefPixbuf(IconRef theIconRef, int size);
GdkPixbuf* CopyCIconPixbuf(CIconHandle theIcon);
// Draws into a Cairo context in its user space: the plotting rules above.
int DrawIconRefInCairo(cairo_t* cr, double x, double y, double width, double height, IconAlignmentType align,
                       IconTransformType transform, IconRef theIconRef);
int DrawCIconInCairo(cairo_t* cr, double x, double y, double width, double height, CIconHandle theIcon);
