#pragma once
// Images in and out. Import recognises a file by its content, never by its name: every
// format a gdk-pixbuf loader reads, PDF (its first page, drawn through the Quartz calls,
// over white) and PICT files (512-byte header, then a picture our PICT reader takes).
// An imported image comes as ARGB32 pixels, as a 32-bit offscreen world or as a picture,
// with its pixel size and resolution (72 dpi where the file gives none).
// Export writes the pixels of a surface, an offscreen world or a picture as PNG, JPEG,
// TIFF or BMP carrying the resolution; files are written through SafeReplaceFile, so a
// failed write leaves the old file as it was. JPEG and BMP hold no transparency: their
// pixels are put over white.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

typedef struct _GdkPixbuf GdkPixbuf;

// The largest image imported: 64 M pixels.
inline constexpr int64_t kImageMaximumPixels = int64_t(1) << 26;

struct ImportedImageInfo {
    int32_t width = 0;   // pixels
    int32_t height = 0;
    double hRes = 72;    // dots per inch
    double vRes = 72;
    std::string format;  // the loader's name ("png", "jpeg" ...), "pdf" or "pict"
};

// True when the file's content is an image some loader reads, a PDF or a PICT file (the
// role the Parts give CanQuickTimeOpenFile). Only the first bytes are read.
Boolean CanImportImageFile(const FSSpec* file);
Boolean CanImportImagePath(const char* path);

// The image of a file or of bytes in memory as ARGB32 pixels (the caller destroys the
// surface). noErr; fnfErr for a missing file; paramErr for content nothing reads or an
// image whose data ends before its last row (the reason logged); memFullErr for an image
// over the limit.
OSErr ImportImageFileToSurface(const char* path, cairo_surface_t** pixels, ImportedImageInfo* info);
OSErr ImportImageDataToSurface(const uint8_t* bytes, size_t size, cairo_surface_t** pixels, ImportedImageInfo* info);
// A new 32-bit offscreen world of the image's size holding it (DisposeGWorld it).
OSErr ImportImageFileToGWorld(const FSSpec* file, GWorldPtr* world, ImportedImageInfo* info);
// A new picture of frame (0, 0, height, width) that draws the image (KillPicture it): the
// role of GraphicsImportGetAsPicture. A PDF's first page is kept as vectors.
OSErr ImportImageFileAsPicture(const FSSpec* file, PicHandle* picture, ImportedImageInfo* info);
OSErr ImportImageDataAsPicture(const uint8_t* bytes, size_t size, PicHandle* picture, ImportedImageInfo* info);
// A picture of frame (0, 0, height, width) drawing ARGB32 pixels.
PicHandle NewPictureFromSurface(cairo_surface_t* pixels);

// A preview for the file choosers: the image scaled to fit maxSide pixels (never
// enlarged), a new pixbuf (g_object_unref it), or null when nothing reads the file.
GdkPixbuf* CreateImageThumbnail(const char* path, int maxSide);

enum ImageExportFormat { kImageExportPNG = 1, kImageExportJPEG, kImageExportTIFF, kImageExportBMP };

// The encoded bytes of a surface (any surface type; image surfaces are taken as they are)
// at the resolution given in dots per inch. 1, or 0 with the reason logged.
int ExportSurfaceToImageData(cairo_surface_t* surface, ImageExportFormat format, double dpi, std::vector<uint8_t>* out);
OSErr ExportSurfaceToImageFile(cairo_surface_t* surface, const char* path, ImageExportFormat format, double dpi);
OSErr ExportGWorldToImageFile(GWorldPtr world, const char* path, ImageExportFormat format, double dpi);
// The picture rendered at its frame's size (transparent around its drawing where the
// format keeps transparency).
OSErr ExportPictureToImageFile(PicHandle picture, const char* path, ImageExportFormat format, double dpi);
int ExportPictureToImageData(PicHandle picture, ImageExportFormat format, double dpi, std::vector<uint8_t>* out);
