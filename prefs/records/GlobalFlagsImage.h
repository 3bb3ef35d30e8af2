#pragma once
// The 800-byte image of the global flag record (foundation/globals/GlobalFlags.h) that the
// global flags preference file holds, little-endian, each field at a fixed offset:
//   0 Aqua layout flag; 4 decimal and 5 thousands separator; 6, 7 name brackets; 8, 9
//   style-token marks; 10 date form; 11 seconds shown; 12 number-format code; 16
//   decimals; 20 leading-zero choice of the formats; 24 (a pointer in memory, written 0);
//   28 machine epsilon; 36, 44, 52, 60 sub- and superscript sizes and offsets; 68 symbol
//   font name (128); 196 the symbol letters (64 x 16 bits); 324 port correction factor;
//   332 reserved doubles 0 to 9; 416 multiplication text (4); 420 leading zero of cell
//   texts; 424 temporary-name counter; 428 unit conversion flag; 432 four further values;
//   448 reserved; 452 second format choice; 456 spacer; 460 third format choice; 464 date
//   format text (256); 720 the worksheet frame grey; 728 base text scale; 736 reserved
//   doubles 10 and 11; 792 the Quartz save-state depth; 796 Launch Services flag; 797,
//   798 the preference loader's two flag bytes. Every other byte is zero. No pointer is
//   ever written.
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>

enum { kGlobalFlagsImageSize = 800 };

void EncodeGlobalFlagsImage(const GlobalApplicationFlags* flags, const RGBColor& frameGrey, uint8_t* bytes);
// Reads a whole image back into the record and the frame grey (the date cache pointer is
// left alone).
void DecodeGlobalFlagsImage(const uint8_t* bytes, GlobalApplicationFlags* flags, RGBColor* frameGrey);
