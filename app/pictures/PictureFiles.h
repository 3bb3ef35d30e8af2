#pragma once
// Picture files and graphics import: PICT files (512-byte header, then the picture) read
// from an open file, image files and PDF pages picked in the open dialog, and the fitting
// of an image into an area. The save forms are BaseWindow operations (PictureSaving.cpp).
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"

// Reads a PICT file from an open data fork: the picture after the 512-byte header, or
// null with *error set. The file is always closed.
PicHandle DoReadPICT(int refNum, short* error);
// Opens the file and reads it with DoReadPICT; *picture null when it cannot be opened.
void TarnoLoadPictIntoPicHandle(PicHandle* picture, FSSpec* file);
// An image file as a picture through the platform's importers; null when none reads it.
void TarnoQuickTimeLoadImageIntoPicHandle(PicHandle* picture, FSSpec* file);
// One picked file: a PICT file as a picture, a PDF file as its first page in *pdf, any
// other file through the importers. Answers 0.
int DoOpenGraphicsFile(FSSpec* file, FInfo* info, PicHandle* picture, char*** pdf);
// The open dialog for image files: its filter offers folders, files of the image types and
// any file the importers read. Answers the dialog's result.
int DoOpenGraphicsDocument(PicHandle* picture, char*** pdf);
// A PDF file's first page in *pdf, any other file's raw bytes in *picture (as a handle).
int DoOpenGraphicsFileForColorThemeBackground(FSSpec* file, PicHandle* picture, char*** pdf);
// Fits an image rectangle (starting at the origin) into an area: shrunk, never enlarged,
// keeping its proportions, moved to the area's top-left.
void ScaleImageToRect(const Rect* image, const Rect* area, Rect* result);
// The open dialog's filter test for one file of the given Mac type.
bool IsOfferedForGraphicsImport(const FSSpec* file, OSType type);
