#pragma once
// PICT version 2 bytes for pictures. Pictures are raster on this side: the writer renders a
// picture to 32-bit pixels over white and puts them out as one DirectBitsRect with PackBits
// rows (a picture wider than the 4095 columns a pixel map holds as several, side by side);
// the reader takes that subset plus BitsRect, BitsRgn, PackBitsRect, PackBitsRgn and
// DirectBitsRgn, and passes over the opcodes that only set state (clip, comments,
// DefHilite, colour, pen and text settings). Anything else (vector opcodes, version 1
// pictures, unknown packing) is refused with an error; every length, count and rectangle
// is checked against the bytes that are left before it is used. Pixels are copied, except
// that srcOr and transparent copies leave out white pixels, as they draw nothing there.
// The bytes are the picture exactly as a picture handle held it: the size word (low 16 bits
// of the length), the frame, then the opcodes, big-endian, each opcode word-aligned. A PICT
// file holds a 512-byte header before them.
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum { kPICTFileHeaderSize = 512 };
// The largest picture (in pixels) that is read or written: 64 M pixels (256 MB of pixels).
inline constexpr int64_t kPICTMaximumPixels = int64_t(1) << 26;

// PackBits: a header byte n of 0 … 127 is followed by n + 1 literal bytes; -1 … -127 by one
// byte repeated 1 - n times; -128 is skipped. Runs of three or more are always repeats, a
// run of two is a repeat unless it can join the literal bytes before it.
void PackBitsEncode(const uint8_t* source, size_t count, std::vector<uint8_t>* out);
// Decodes until `destination` holds `destinationSize` bytes. 1 and the bytes read in
// *consumed; 0 when the source ends first or a packet would write past the destination.
int PackBitsDecode(const uint8_t* source, size_t sourceSize, uint8_t* destination, size_t destinationSize, size_t* consumed);

// Picture bytes from ARGB32 pixels (premultiplied, the width and height of the frame),
// drawn over white. 0 (and the reason logged) when the frame is empty, does not match the
// pixels or is too large.
int WritePICTFromSurface(cairo_surface_t* pixels, const Rect& frame, std::vector<uint8_t>* out);
// The picture rendered at its frame's size, then written as above.
int WritePICTFromPicture(PicHandle picture, std::vector<uint8_t>* out);

// Reads picture bytes: the frame and an ARGB32 surface of its size (transparent where the
// picture draws nothing), owned by the caller. noErr, or eofErr for bytes that end early,
// paramErr for bytes beyond the subset or malformed, memFullErr for a picture too large;
// `why` (when not null) receives the reason.
OSErr ReadPICTToSurface(const uint8_t* bytes, size_t size, Rect* frame, cairo_surface_t** pixels, std::string* why = nullptr);
// The same as a new picture (KillPicture it) of that frame; null and *error on failure.
PicHandle ReadPICTAsPicture(const uint8_t* bytes, size_t size, OSErr* error);

// A picture rendered to ARGB32 pixels of its frame's size over `background`
// (0xAARRGGBB; 0 gives transparent). The caller owns the surface; null on failure.
cairo_surface_t* RenderPictureToSurface(PicHandle picture, uint32_t background);

// PICT files: 512 zero bytes, then the picture, written through SafeReplaceFile (a failed
// write leaves the old file as it was), with type 'PICT' and the creator. Reading skips the
// header whatever it holds; a file shorter than the header is refused.
OSErr WritePICTFile(const char* path, PicHandle picture, OSType creator);
PicHandle ReadPICTFile(const char* path, OSErr* error);
