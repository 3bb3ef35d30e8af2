#pragma once
// PDF and bitmap contexts and PDF data in memory: a PDF context writing a file (or a new
// private temporary file), whole files read into handles and handles written to files,
// one page cut out of a PDF, a PDF redrawn at a new size, and bitmap contexts. Temporary
// PDF files are made exclusively in the private temporary folder and deleted as soon as
// their bytes have been read back. Functions ending in KillOriginal own the handle given.
#include "platform/core/MacTypes.h"
#include "platform/draw/Quartz.h"
#include "platform/files/Files.h"

CGContextRef BxCreatePDFContextFromCFStringRefFileName(const CGRect* mediaBox, CFStringRef path);
CGContextRef BxCreatePDFContextFromCFSRef(const CGRect* mediaBox, FSRef* file);
// A new temporary PDF file ("Bx_AC_", ticks, counter, ".pdf") and a context writing it;
// the specification is filled in for reading it back. Null (logged) on failure.
CGContextRef CreateCGContextForDataToBeStoredOnTemporaryFile(FSSpec* spec, const CGRect* mediaBox);
// All bytes of the file in a new handle, or null (the first logs an open failure).
Handle CreateAndLoadPDFDocumentFromExistingFile(FSSpec* spec);
Handle ReadHandleDataFromExistingFile(FSSpec* spec);
// Replaces the file's contents with the handle's bytes, safely (a temporary file renamed
// over it) but without waiting for the disk, as an export may; noErr or the failure's code.
OSErr SaveTheHandleDataToFile(FSSpec* spec, Handle data);
// A bitmap context over new memory (premultiplied BGRA bytes on this machine).
CGContextRef BxCreateBitmapContext(long width, long height);
CGContextRef BxCreateBitmapContext(int width, int height, void** memory);
// A one-page PDF of page (1 = first); the same handle for page 1 of a one-page PDF; null
// (the handle disposed of) for a page below 1 or above the count, or on failure.
Handle ExtractPDFPageFromPDFAndKillOriginal(Handle pdf, long page);
// Page 1 redrawn stretched into the media box (x, y, width, height); the handle given when
// that fails (logged).
Handle CreateNewHandleToRescaledPDFAndKillOriginal(Handle pdf, double x, double y, double width, double height);
