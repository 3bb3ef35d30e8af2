// PICT version 2: the writer of one DirectBitsRect and the reader of the raster subset.
#include "platform/pict/Pict.h"

#include "platform/core/System.h"
#include "platform/files/Files.h"

#include <glib.h>

#include <algorithm>
#include <cstring>

namespace {

// ReadPICTToSurface reads one of these words at a time and picks the branch that consumes its
// data; the writer emits the same constants. The six bits opcodes differ in three ways that
// ReadBits works out from the opcode alone: direct or indexed pixels, with or without a mask
// region, packed or plain rows.
constexpr uint16_t kOpClip = 0x0001, kOpVersion = 0x0011, kOpHeader = 0x0C00, kOpEnd = 0x00FF;
constexpr uint16_t kOpBitsRect = 0x0090, kOpBitsRgn = 0x0091, kOpPackBitsRect = 0x0098, kOpPackBitsRgn = 0x0099, kOpDirectBitsRect = 0x009A,
                   kOpDirectBitsRgn = 0x009B, kOpShortComment = 0x00A0, kOpLongComment = 0x00A1;
// 72 dpi as a 16.16 fixed-point number: the whole part sits in the high word, giving 0x00480000.
constexpr uint32_t kFixed72 = 72u << 16;

// ---------------------------------------------------------------------------------------
// Writing

void Put16(std::vector<uint8_t>* out, uint16_t v) {
    // PICT data is big-endian, so the high byte goes first whatever the host's byte order: 0x0C00
    // becomes 0C 00.
    out->push_back((uint8_t)(v >> 8));
    out->push_back((uint8_t)v);
}
void Put32(std::vector<uint8_t>* out, uint32_t v) {
    Put16(out, (uint16_t)(v >> 16));
    Put16(out, (uint16_t)v);
}
void PutRect(std::vector<uint8_t>* out, const Rect& r) {
    // Coordinates are signed; the cast keeps their two's complement bits, so -1 is written as FF
    // FF and ReadRect's int16_t cast brings it back.
    Put16(out, (uint16_t)r.top);
    Put16(out, (uint16_t)r.left);
    Put16(out, (uint16_t)r.bottom);
    Put16(out, (uint16_t)r.right);
}

void Fail(std::string* why, const char* text) {
    // Callers may pass no string, so the text is dropped then. The readers pair this call with
    // their error code through the comma operator, as in "return Fail(why, ...), eofErr".
    if (why) *why = text;
}

// ---------------------------------------------------------------------------------------
// Reading

struct PictCursor {
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
    // The reads below check nothing, so a caller must ask Has for the bytes first. The subtraction
    // is unsigned and relies on pos never exceeding size; comparing this way round also means a
    // huge n cannot wrap a sum.
    bool Has(size_t n) const { return n <= size - pos; }
    uint8_t U8() { return data[pos++]; }
    uint16_t U16() {
        uint16_t v = (uint16_t)(data[pos] << 8 | data[pos + 1]);
        pos += 2;
        return v;
    }
    uint32_t U32() {
        // The high half is read in a statement of its own because the operands of | have no fixed
        // order of evaluation, and each U16 moves the cursor.
        uint32_t hi = U16();
        return hi << 16 | U16();
    }
    Rect ReadRect() {
        Rect r;
        r.top = (int16_t)U16();
        r.left = (int16_t)U16();
        r.bottom = (int16_t)U16();
        r.right = (int16_t)U16();
        return r;
    }
};

struct Canvas {
    Rect frame;
    int width = 0, height = 0;
    // The layout matches a cairo ARGB32 image apart from the stride, so finished rows are copied
    // over with memcpy. Index 0 is the pixel at frame.left, frame.top, not at coordinate 0, 0.
    std::vector<uint32_t> pixels;  // premultiplied ARGB, row by row
    // Pixels the bit copies may still write: a copy of thirty bytes can scale a pixel onto
    // the whole frame, so without a limit a small hostile picture could ask for hours.
    int64_t copyBudget = 0;
};

// A region as a mask over the part of its box that lies in the frame.
struct Mask {
    // Stays true for opcodes without a region, so Contains accepts every pixel; ReadRegion turns
    // it off.
    bool everything = true;
    Rect box{0, 0, 0, 0};  // the clipped box in frame coordinates
    int width = 0, height = 0;
    std::vector<uint8_t> bits;
    bool Contains(int x, int y) const {
        if (everything) return true;
        // For a region wholly outside the frame the box is all zero, so this test rejects every
        // point and the empty bits vector is never indexed.
        if (x < box.left || x >= box.right || y < box.top || y >= box.bottom) return false;
        return bits[(size_t)(y - box.top) * width + (x - box.left)] != 0;
    }
};

// Reads a region and turns it into a mask clipped to the canvas frame. A region of exactly 10
// bytes is its bounding box alone; a longer one lists lines of x positions at which inside and
// outside swap, and those are rasterized row by row.
OSErr ReadRegion(PictCursor* c, const Canvas& canvas, Mask* mask, std::string* why) {
    if (!c->Has(10)) return Fail(why, "region cut short"), eofErr;
    uint16_t size = c->U16();
    if (size < 10) return Fail(why, "region size below 10"), paramErr;
    Rect bbox = c->ReadRect();
    if (!c->Has((size_t)size - 10)) return Fail(why, "region data cut short"), eofErr;
    // The size counts its own word and the box, hence the 10 taken off. The body gets its own
    // cursor, so bad line data cannot read into what follows, and the main cursor moves past the
    // region now, which keeps it right for the early returns below.
    PictCursor body{c->data + c->pos, (size_t)size - 10};
    c->pos += size - 10;
    mask->everything = false;
    Rect clip{std::max(bbox.top, canvas.frame.top), std::max(bbox.left, canvas.frame.left), std::min(bbox.bottom, canvas.frame.bottom),
              std::min(bbox.right, canvas.frame.right)};
    if (clip.bottom <= clip.top || clip.right <= clip.left) {
        mask->box = Rect{0, 0, 0, 0};
        return noErr;
    }
    mask->box = clip;
    mask->width = clip.right - clip.left;
    mask->height = clip.bottom - clip.top;
    if (size == 10) {
        mask->bits.assign((size_t)mask->width * mask->height, 1);
        return noErr;
    }
    // Inversion points: a point (x, y) inverts every pixel at or right of x on line y and
    // below. Points left of or above the clipped box act at its edge.
    struct InversionPoint {
        int x, y;
    };
    std::vector<InversionPoint> points;
    for (;;) {
        if (!body.Has(2)) return Fail(why, "region lines unterminated"), paramErr;
        int16_t y = (int16_t)body.U16();
        // 0x7FFF ends the list of lines here and the x positions of one line in the inner loop, so
        // it cannot serve as a coordinate.
        if (y == 0x7FFF) break;
        for (;;) {
            if (!body.Has(2)) return Fail(why, "region line unterminated"), paramErr;
            int16_t x = (int16_t)body.U16();
            if (x == 0x7FFF) break;
            // Points below or right of the clipped box affect no pixel in it and are dropped. The
            // others are clamped, because a point above or to the left still flips pixels inside
            // the box.
            if (y < clip.bottom && x < clip.right) points.push_back({std::max<int>(x, clip.left), std::max<int>(y, clip.top)});
        }
    }
    // The row loop takes points only while their y equals the current row, so they must be in
    // ascending y. The order within a row is of no matter, since the flips are exclusive-ors.
    std::stable_sort(points.begin(), points.end(), [](const InversionPoint& a, const InversionPoint& b) { return a.y < b.y; });
    mask->bits.assign((size_t)mask->width * mask->height, 0);
    std::vector<uint8_t> inversions((size_t)mask->width, 0);
    size_t next = 0;
    for (int y = clip.top; y < clip.bottom; ++y) {
        while (next < points.size() && points[next].y == y) inversions[(size_t)(points[next++].x - clip.left)] ^= 1;
        uint8_t state = 0;
        uint8_t* row = &mask->bits[(size_t)(y - clip.top) * mask->width];
        // The running exclusive-or turns flip positions into inside or outside: each set entry
        // changes the state for its own column and those to the right of it.
        for (int x = 0; x < mask->width; ++x) row[x] = (state ^= inversions[(size_t)x]);
    }
    return noErr;
}

uint32_t Opaque(uint8_t r, uint8_t g, uint8_t b) { return 0xFF000000u | (uint32_t)r << 16 | (uint32_t)g << 8 | b; }
uint32_t Premultiplied(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // Adding 127 before the division rounds to the nearest value: 200 at alpha 128 gives (25600 +
    // 127) / 255 = 100.
    auto m = [a](uint8_t v) { return (uint32_t)((v * a + 127) / 255); };
    return (uint32_t)a << 24 | m(r) << 16 | m(g) << 8 | m(b);
}

// 16-bit PackBits: the same packets over two-byte units.
int PackBitsDecodeWords(const uint8_t* src, size_t srcSize, uint8_t* dst, size_t dstSize, size_t* consumed) {
    size_t in = 0, out = 0;
    while (out < dstSize) {
        if (in >= srcSize) return 0;
        // The count byte is signed. Zero or more means n + 1 literal units follow, so 3 copies 8
        // bytes; a negative one repeats the next unit 1 - n times, so -5 writes 12 bytes. -128
        // produces nothing and is stepped over.
        int8_t n = (int8_t)src[in++];
        if (n >= 0) {
            size_t bytes = ((size_t)n + 1) * 2;
            // Both limits are tested before the copy, with the remaining space on the right so
            // nothing can overflow. A packet running past the end of the row fails the row instead
            // of being cut.
            if (bytes > srcSize - in || bytes > dstSize - out) return 0;
            std::memcpy(dst + out, src + in, bytes);
            in += bytes;
            out += bytes;
        } else if (n != -128) {
            size_t units = (size_t)(1 - n);
            if (2 > srcSize - in || units * 2 > dstSize - out) return 0;
            for (size_t i = 0; i < units; ++i, out += 2) {
                dst[out] = src[in];
                dst[out + 1] = src[in + 1];
            }
            in += 2;
        }
    }
    if (consumed) *consumed = in;
    return 1;
}

// Reads one bits opcode from its header to its last row and draws it on the canvas. The fields
// have a fixed order in the stream: map header, colour table for indexed pixel maps, rectangles
// and mode, optional region, then rows. Each must be consumed even if unused, or the next opcode
// would be read from the wrong place.
OSErr ReadBits(PictCursor* c, uint16_t op, Canvas* canvas, std::string* why) {
    bool direct = op == kOpDirectBitsRect || op == kOpDirectBitsRgn;
    bool withRegion = op == kOpBitsRgn || op == kOpPackBitsRgn || op == kOpDirectBitsRgn;
    bool packedOp = op != kOpBitsRect && op != kOpBitsRgn;
    if (direct) {
        if (!c->Has(4)) return Fail(why, "pixel map cut short"), eofErr;
        c->pos += 4;  // base address
    }
    if (!c->Has(10)) return Fail(why, "bit map cut short"), eofErr;
    uint16_t rowBytesWord = c->U16();
    // The top bit of the row bytes word tells a pixel map from a one-bit bit map, and the lower 14
    // bits are the real row length. A plain bit map keeps the defaults set below: depth 1, pack
    // type 0.
    bool pixMap = (rowBytesWord & 0x8000) != 0;
    size_t rowBytes = rowBytesWord & 0x3FFF;
    Rect bounds = c->ReadRect();
    int packType = 0, pixelSize = 1, cmpCount = 1;
    if (pixMap) {
        // The 36 bytes cover all the reads in this block: 24 bytes of fields taken one by one and
        // 12 skipped together.
        if (!c->Has(36)) return Fail(why, "pixel map cut short"), eofErr;
        c->U16();  // version
        packType = c->U16();
        c->U32();  // pack size
        c->U32();  // horizontal resolution
        c->U32();  // vertical resolution
        c->U16();  // pixel type
        pixelSize = c->U16();
        cmpCount = c->U16();
        c->U16();  // component size
        c->pos += 12;  // plane bytes, table, reserved
    }
    if (direct && !pixMap) return Fail(why, "direct bits without a pixel map"), paramErr;
    // All 256 entries get a colour up front, so a pixel whose index the colour table leaves out
    // still finds a defined one: black, or white for index 0.
    uint32_t palette[256];
    for (int i = 0; i < 256; ++i) palette[i] = 0xFF000000u;
    palette[0] = 0xFFFFFFFFu;  // a one-bit map: white, black
    if (pixMap && !direct) {
        if (!c->Has(8)) return Fail(why, "colour table cut short"), eofErr;
        c->U32();  // seed
        uint16_t flags = c->U16();
        uint16_t ctSize = c->U16();
        if (ctSize > 255) return Fail(why, "colour table of more than 256 entries"), paramErr;
        // The table stores its last index, not its length, so 0 means one entry and 255 means 256.
        size_t entries = (size_t)ctSize + 1;
        if (!c->Has(entries * 8)) return Fail(why, "colour table cut short"), eofErr;
        for (size_t i = 0; i < entries; ++i) {
            uint16_t value = c->U16();
            // Colour components are 16 bits wide and the high byte is kept: 0x80FF becomes 0x80.
            // The three declarators are evaluated left to right, which keeps red, green and blue
            // in stream order.
            uint8_t r = (uint8_t)(c->U16() >> 8), g = (uint8_t)(c->U16() >> 8), b = (uint8_t)(c->U16() >> 8);
            // With the top flag bit set the entries count by position; otherwise each entry names
            // its own index, of which the low byte is used so that it stays inside the palette.
            palette[(flags & 0x8000) ? i : (value & 0xFF)] = Opaque(r, g, b);
        }
    }
    if (!c->Has(18)) return Fail(why, "copy rectangles cut short"), eofErr;
    Rect src = c->ReadRect();
    Rect dst = c->ReadRect();
    int mode = c->U16() & 0x3F;  // ditherCopy (64) and the arithmetic modes copy
    // In these two modes pure white source pixels leave the canvas as it was; the other modes
    // overwrite it.
    bool skipWhite = mode == srcOr || mode == transparent;
    Mask mask;
    if (withRegion) {
        // The region lies between the mode word and the rows, so it must be read here, before any
        // pixel data.
        OSErr err = ReadRegion(c, *canvas, &mask, why);
        if (err != noErr) return err;
    }

    int width = bounds.right - bounds.left, height = bounds.bottom - bounds.top;
    if (width <= 0 || height <= 0) return Fail(why, "empty pixel bounds"), paramErr;
    // Bounds the image allocation below. The product is made in 64 bits because both sides can
    // reach 65535.
    if ((int64_t)width * height > kPICTMaximumPixels) return Fail(why, "pixel map too large"), memFullErr;
    bool validDepth = direct ? (pixelSize == 16 || pixelSize == 32) : (pixelSize == 1 || pixelSize == 2 || pixelSize == 4 || pixelSize == 8);
    if (!validDepth) return Fail(why, "unsupported pixel depth"), paramErr;
    if (direct && !(cmpCount == 3 || cmpCount == 4 || (pixelSize == 16 && cmpCount == 3))) return Fail(why, "unsupported component count"), paramErr;
    // Rounds up to whole bytes: 9 pixels of 1 bit need (9 + 7) / 8 = 2. The pixel loop indexes a
    // row by width and depth, so a shorter row would be read past its end.
    size_t minRowBytes = ((size_t)width * pixelSize + 7) / 8;
    if (rowBytes < minRowBytes) return Fail(why, "row bytes shorter than a row"), paramErr;

    // How each row is stored.
    enum { kRaw, kPackBits, kPackWords, kPlanes, kRGB } storage;
    // The size of one row once unpacked. It differs from rowBytes for the two 32-bit layouts
    // without a pad byte: a width of 100 with three planes unpacks to 300 bytes, while rowBytes is
    // at least 400.
    size_t unpackedSize = rowBytes;
    // Rows under 8 bytes are stored unpacked whatever the pack type says, so this test has to come
    // before the pack type is looked at. The writer follows the same rule.
    if (rowBytes < 8 || !packedOp) {
        storage = kRaw;
    } else if (!direct) {
        // For indexed pixels pack type 0 means packed, whereas for direct pixels below it is taken
        // as raw.
        if (packType == 0) storage = kPackBits;
        else if (packType == 1) storage = kRaw;
        else return Fail(why, "unsupported packing"), paramErr;
    } else if (pixelSize == 32) {
        if (packType == 0 || packType == 1) storage = kRaw;
        else if (packType == 2) storage = kRGB, unpackedSize = (size_t)width * 3;
        else if (packType == 4) storage = kPlanes, unpackedSize = (size_t)width * cmpCount;
        else return Fail(why, "unsupported packing"), paramErr;
    } else {
        if (packType == 0 || packType == 1) storage = kRaw;
        else if (packType == 3) storage = kPackWords;
        else return Fail(why, "unsupported packing"), paramErr;
    }

    // The rows must be there before their pixels are allocated: a raw row is all its bytes,
    // a packed one at least its count and the packets that can make it (a run of two bytes
    // makes at most 128 bytes, one of three at most 128 words), so that a few bytes cannot
    // ask for an image of many megabytes.
    size_t leastPerRow = unpackedSize;
    // With rowBytes 400 and three planes of 100 pixels, a row needs 2 count bytes and 2 * ((300 +
    // 127) / 128) = 6 packet bytes, so at least 8.
    if (storage == kPackBits || storage == kPlanes) leastPerRow = (rowBytes > 250 ? 2 : 1) + 2 * ((unpackedSize + 127) / 128);
    if (storage == kPackWords) leastPerRow = (rowBytes > 250 ? 2 : 1) + 3 * ((unpackedSize + 255) / 256);
    if (!c->Has((size_t)height * leastPerRow)) return Fail(why, "pixel rows cut short"), eofErr;

    std::vector<uint32_t> image((size_t)width * height);
    std::vector<uint8_t> row(unpackedSize);
    for (int y = 0; y < height; ++y) {
        if (storage == kRaw || storage == kRGB) {
            if (!c->Has(unpackedSize)) return Fail(why, "pixel rows cut short"), eofErr;
            std::memcpy(row.data(), c->data + c->pos, unpackedSize);
            c->pos += unpackedSize;
        } else {
            size_t count;
            // The width of the count depends on rowBytes, not on the unpacked size: 250 still has
            // one byte, 251 has two.
            if (rowBytes > 250) {
                if (!c->Has(2)) return Fail(why, "pixel rows cut short"), eofErr;
                count = c->U16();
            } else {
                if (!c->Has(1)) return Fail(why, "pixel rows cut short"), eofErr;
                count = c->U8();
            }
            if (!c->Has(count)) return Fail(why, "pixel rows cut short"), eofErr;
            int ok = storage == kPackWords ? PackBitsDecodeWords(c->data + c->pos, count, row.data(), unpackedSize, nullptr)
                                           : PackBitsDecode(c->data + c->pos, count, row.data(), unpackedSize, nullptr);
            if (!ok) return Fail(why, "a packed row does not match its size"), paramErr;
            // Advances by the stored count, not by what the decoder used, so spare bytes at the
            // end of a packed row do not shift the next one.
            c->pos += count;
        }
        uint32_t* out = &image[(size_t)y * width];
        for (int x = 0; x < width; ++x) {
            if (!direct) {
                int bitsBefore = x * pixelSize;
                // The leftmost pixel is in the high bits. At 4 bits, x = 0 gives a shift of 4 and
                // x = 1 a shift of 0; at 1 bit, x = 3 gives 4.
                int shift = 8 - pixelSize - (bitsBefore & 7);
                uint32_t index = (row[(size_t)(bitsBefore >> 3)] >> shift) & ((1u << pixelSize) - 1);
                out[x] = palette[index];
            } else if (pixelSize == 16) {
                uint16_t v = (uint16_t)(row[(size_t)x * 2] << 8 | row[(size_t)x * 2 + 1]);
                // Copies the top bits of the five into the low end so the range is filled: 31
                // becomes 248 | 7 = 255 and 0 stays 0, where a bare shift would stop at 248.
                auto five = [](int f) { return (uint8_t)((f << 3) | (f >> 2)); };
                out[x] = Opaque(five((v >> 10) & 31), five((v >> 5) & 31), five(v & 31));
            } else if (storage == kPlanes) {
                size_t w = (size_t)width;
                // The row holds whole planes one after another. With four the first is alpha and
                // the colours are premultiplied to suit the canvas; with three the first is red.
                if (cmpCount == 4)
                    out[x] = Premultiplied(row[x], row[w + x], row[2 * w + x], row[3 * w + x]);
                else
                    out[x] = Opaque(row[x], row[w + x], row[2 * w + x]);
            } else if (storage == kRGB) {
                out[x] = Opaque(row[(size_t)x * 3], row[(size_t)x * 3 + 1], row[(size_t)x * 3 + 2]);
            } else {
                // The first of the four bytes is passed over, so raw 32-bit pixels come out
                // opaque.
                out[x] = Opaque(row[(size_t)x * 4 + 1], row[(size_t)x * 4 + 2], row[(size_t)x * 4 + 3]);
            }
        }
    }

    // Copy the source rectangle (within the bounds) onto the destination, scaled.
    Rect s{std::max(src.top, bounds.top), std::max(src.left, bounds.left), std::min(src.bottom, bounds.bottom), std::min(src.right, bounds.right)};
    // The scale comes from the full source rectangle, not from the clipped one, so a source
    // reaching outside the pixel bounds keeps its proportions and merely leaves part of the
    // destination undrawn.
    int64_t sw = (int64_t)src.right - src.left, sh = (int64_t)src.bottom - src.top;
    int64_t dw = (int64_t)dst.right - dst.left, dh = (int64_t)dst.bottom - dst.top;
    // Nothing to draw is no error: the opcode's data has been consumed by now, and reading goes on
    // with the next opcode.
    if (s.bottom <= s.top || s.right <= s.left || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return noErr;
    int y0 = std::max<int>(dst.top, canvas->frame.top), y1 = std::min<int>(dst.bottom, canvas->frame.bottom);
    int x0 = std::max<int>(dst.left, canvas->frame.left), x1 = std::min<int>(dst.right, canvas->frame.right);
    if (y1 <= y0 || x1 <= x0) return noErr;
    // The part of the destination inside the frame is charged in full, including pixels that the
    // mask, the source bounds or a white skip then leave alone, since the loops visit those too.
    const int64_t covered = (int64_t)(y1 - y0) * (x1 - x0);
    if (covered > canvas->copyBudget) return Fail(why, "bit copies cover the frame too many times"), paramErr;
    canvas->copyBudget -= covered;
    for (int y = y0; y < y1; ++y) {
        // Nearest sample, rounding down. Ten source rows onto thirty destination rows give offsets
        // 0, 1 and 2 source row 0, and offset 29 gives 290 / 30 = 9. y is never above dst.top, so
        // the division has no negative operand.
        int64_t sy = src.top + ((int64_t)(y - dst.top) * sh) / dh;
        if (sy < s.top || sy >= s.bottom) continue;
        for (int x = x0; x < x1; ++x) {
            int64_t sx = src.left + ((int64_t)(x - dst.left) * sw) / dw;
            if (sx < s.left || sx >= s.right || !mask.Contains(x, y)) continue;
            uint32_t pixel = image[(size_t)(sy - bounds.top) * width + (size_t)(sx - bounds.left)];
            if (skipWhite && pixel == 0xFFFFFFFFu) continue;
            canvas->pixels[(size_t)(y - canvas->frame.top) * canvas->width + (x - canvas->frame.left)] = pixel;
        }
    }
    return noErr;
}

// Opcodes passed over: their data length, or -1 for one this reader does not take.
int FixedDataLength(uint16_t op) {
    switch (op) {
    case 0x0000: return 0;   // NOP
    case 0x0002: return 8;   // BkPat
    case 0x0003: return 2;   // TxFont
    // Odd lengths are given without padding; the main loop steps to the next even position itself.
    case 0x0004: return 1;   // TxFace
    case 0x0005: return 2;   // TxMode
    case 0x0006: return 4;   // SpExtra
    case 0x0007: return 4;   // PnSize
    case 0x0008: return 2;   // PnMode
    case 0x0009: return 8;   // PnPat
    case 0x000A: return 8;   // FillPat
    case 0x000B: return 4;   // OvSize
    case 0x000D: return 2;   // TxSize
    case 0x000E: return 4;   // FgColor
    case 0x000F: return 4;   // BkColor
    case 0x0010: return 8;   // TxRatio
    case 0x0015: return 2;   // PnLocHFrac
    case 0x0016: return 2;   // ChExtra
    case 0x001A: return 6;   // RGBFgCol
    case 0x001B: return 6;   // RGBBkCol
    case 0x001C: return 0;   // HiliteMode
    case 0x001D: return 6;   // HiliteColor
    case 0x001E: return 0;   // DefHilite
    case 0x001F: return 6;   // OpColor
    case kOpShortComment: return 2;
    case kOpHeader: return 24;
    // The length of any other opcode's data is not known here, so the caller has to stop with an
    // error: it could not find the following opcode.
    default: return -1;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// PackBits

void PackBitsEncode(const uint8_t* source, size_t count, std::vector<uint8_t>* out) {
    // Packets are appended and whatever out already holds is kept, so WriteDirectBitsBand clears
    // its buffer before each row. The bytes 7 7 7 7 1 2 become FD 07 (a run of four) and 01 01 02
    // (two literals).
    if (!out) return;
    size_t literalStart = 0, literalLength = 0;
    auto flushLiteral = [&]() {
        while (literalLength > 0) {
            size_t n = std::min<size_t>(literalLength, 128);
            // A literal count byte is the length less one, so a packet holds at most 128 bytes,
            // written as 0x7F.
            out->push_back((uint8_t)(n - 1));
            out->insert(out->end(), source + literalStart, source + literalStart + n);
            literalStart += n;
            literalLength -= n;
        }
    };
    size_t i = 0;
    while (i < count) {
        size_t run = 1;
        while (i + run < count && source[i + run] == source[i] && run < 128) ++run;
        // A pair inside a literal joins it, as breaking off costs more: a b b c takes 5 bytes as
        // one literal but 6 as three packets. With no literal open, a pair is cheaper as a run.
        if (run >= 3 || (run == 2 && literalLength == 0)) {
            flushLiteral();
            // Runs are capped at 128, so this byte lies between -1 and -127 and never becomes
            // -128, which the decoder treats as a packet without output.
            out->push_back((uint8_t)(int8_t)(1 - (int)run));
            out->push_back(source[i]);
            i += run;
            literalStart = i;
        } else {
            if (literalLength == 0) literalStart = i;
            literalLength += run;
            i += run;
            if (literalLength >= 128) {
                // Adding a pair can take the literal from 127 to 129. A full packet of 128 goes
                // out, and the one byte left, at i - 1, starts the next literal.
                size_t keep = literalLength - 128;
                literalLength = 128;
                flushLiteral();
                literalStart = i - keep;
                literalLength = keep;
            }
        }
    }
    flushLiteral();
}

// Decodes until the destination is exactly full and returns 1, or returns 0 if the source ends
// early or a packet would overrun. Source bytes left over are no error; consumed, set only on
// success, tells how many were used.
int PackBitsDecode(const uint8_t* source, size_t sourceSize, uint8_t* destination, size_t destinationSize, size_t* consumed) {
    size_t in = 0, out = 0;
    while (out < destinationSize) {
        // Checked inside the loop, so a destination of size 0 succeeds even without a source.
        if (!source || in >= sourceSize) return 0;
        int8_t n = (int8_t)source[in++];
        if (n >= 0) {
            size_t length = (size_t)n + 1;
            if (length > sourceSize - in || length > destinationSize - out) return 0;
            std::memcpy(destination + out, source + in, length);
            in += length;
            out += length;
        } else if (n != -128) {
            size_t length = (size_t)(1 - n);
            if (in >= sourceSize || length > destinationSize - out) return 0;
            std::memset(destination + out, source[in++], length);
            out += length;
        }
    }
    if (consumed) *consumed = in;
    return 1;
}

// ---------------------------------------------------------------------------------------
// Writing

namespace {

// The widest pixel map one DirectBitsRect holds: its row bytes have 14 bits.
constexpr int kWidestBand = 0x3FFF / 4;

// One DirectBitsRect of the columns [x0, x0 + width) of the pixels, placed at the same
// columns of the frame.
void WriteDirectBitsBand(std::vector<uint8_t>* out, const uint8_t* data, int stride, const Rect& frame, int x0, int width) {
    int height = frame.bottom - frame.top;
    // Source bounds, source and destination rectangles are all this one band in frame coordinates,
    // so the reader copies it unscaled. At frame.left 10, the second band starts at column 10 +
    // 4095.
    Rect band{frame.top, (int16_t)(frame.left + x0), frame.bottom, (int16_t)(frame.left + x0 + width)};
    size_t rowBytes = (size_t)width * 4;
    Put16(out, kOpDirectBitsRect);
    Put32(out, 0x000000FF);  // base address
    // The top bit marks a pixel map; ReadBits refuses direct bits without it. A width of 100 gives
    // 400 bytes, written as 0x8190.
    Put16(out, (uint16_t)(0x8000 | rowBytes));
    PutRect(out, band);
    Put16(out, 0);   // pixel map version
    Put16(out, 4);   // pack type: component planes, PackBits
    Put32(out, 0);   // pack size
    Put32(out, kFixed72);
    Put32(out, kFixed72);
    Put16(out, 16);  // pixel type: direct RGB
    Put16(out, 32);  // pixel size
    // Alpha is not stored, which is why the colours are blended with white below.
    Put16(out, 3);   // components
    Put16(out, 8);   // component size
    Put32(out, 0);   // plane bytes
    Put32(out, 0);   // colour table
    Put32(out, 0);   // reserved
    PutRect(out, band);  // source
    PutRect(out, band);  // destination
    Put16(out, srcCopy);

    std::vector<uint8_t> planes((size_t)width * 3);
    std::vector<uint8_t> packed;
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and x0 counts pixels, so the row is found on the byte pointer
        // before the cast.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + (size_t)y * stride) + x0;
        for (int x = 0; x < width; ++x) {
            // Premultiplied colour over white.
            uint32_t p = row[x];
            // What white adds to each premultiplied component. Half-transparent red, 0x80800000,
            // gives 127: red is 128 + 127 = 255, green and blue are 127. The minimum guards
            // against components larger than their alpha, which would wrap in the byte.
            uint32_t transparent = 255 - (p >> 24);
            planes[(size_t)x] = (uint8_t)std::min<uint32_t>(255, ((p >> 16) & 0xFF) + transparent);
            planes[(size_t)width + x] = (uint8_t)std::min<uint32_t>(255, ((p >> 8) & 0xFF) + transparent);
            planes[(size_t)2 * width + x] = (uint8_t)std::min<uint32_t>(255, (p & 0xFF) + transparent);
        }
        if (rowBytes < 8) {
            // Rows under 8 bytes are stored unpacked, a pixel as pad, red, green, blue.
            for (int x = 0; x < width; ++x) {
                out->push_back(0);
                out->push_back(planes[(size_t)x]);
                out->push_back(planes[(size_t)width + x]);
                out->push_back(planes[(size_t)2 * width + x]);
            }
            continue;
        }
        packed.clear();
        PackBitsEncode(planes.data(), planes.size(), &packed);
        // The same limit as in ReadBits. The widest row with a one-byte count has 62 pixels, 248
        // row bytes and 186 plane bytes; even as literals those take 188 bytes, so the count fits.
        if (rowBytes > 250)
            Put16(out, (uint16_t)packed.size());
        else
            out->push_back((uint8_t)packed.size());
        out->insert(out->end(), packed.begin(), packed.end());
    }
    // Opcodes start at even offsets. The packed rows can end on an odd one, and ReadPICTToSurface
    // skips a byte there.
    if (out->size() & 1) out->push_back(0);
}

}  // namespace

// Writes the picture without the file header and returns 1, or returns 0 with out untouched, since
// the checks come before it is cleared. The surface must be an ARGB32 image of exactly the frame's
// size.
int WritePICTFromSurface(cairo_surface_t* pixels, const Rect& frame, std::vector<uint8_t>* out) {
    if (!out || !pixels || cairo_surface_status(pixels) != CAIRO_STATUS_SUCCESS || cairo_surface_get_type(pixels) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(pixels) != CAIRO_FORMAT_ARGB32)
        return 0;
    int width = frame.right - frame.left, height = frame.bottom - frame.top;
    if (width <= 0 || height <= 0 || width != cairo_image_surface_get_width(pixels) || height != cairo_image_surface_get_height(pixels)) {
        PlatformLog("PICT writer: the pixels do not match the picture's frame");
        return 0;
    }
    if ((int64_t)width * height > kPICTMaximumPixels) {
        PlatformLog("PICT writer: the picture is too large");
        return 0;
    }
    // Cairo requires a flush before the pixel memory is read directly, so that pending drawing is
    // in it.
    cairo_surface_flush(pixels);
    const uint8_t* data = cairo_image_surface_get_data(pixels);
    int stride = cairo_image_surface_get_stride(pixels);

    out->clear();
    Put16(out, 0);  // size word, set at the end
    PutRect(out, frame);
    Put16(out, kOpVersion);
    Put16(out, 0x02FF);
    // The header data that follows adds up to the 24 bytes which FixedDataLength gives for this
    // opcode; a field added or dropped here would put the reader out of step.
    Put16(out, kOpHeader);
    Put16(out, 0xFFFE);  // extended version 2 header
    Put16(out, 0);
    Put32(out, kFixed72);
    Put32(out, kFixed72);
    PutRect(out, frame);
    Put32(out, 0);
    // One pixel map holds at most 4095 columns; a wider picture is written as bands side
    // by side, so nothing of it is lost.
    for (int x0 = 0; x0 < width; x0 += kWidestBand) WriteDirectBitsBand(out, data, stride, frame, x0, std::min(kWidestBand, width - x0));
    Put16(out, kOpEnd);
    // Bytes 0 and 1 were reserved at the start. A picture of 70000 bytes stores 4464, so the word
    // cannot be relied on as a length.
    uint16_t size = (uint16_t)(out->size() & 0xFFFF);
    (*out)[0] = (uint8_t)(size >> 8);
    (*out)[1] = (uint8_t)size;
    return 1;
}

// Draws the picture at one pixel per frame unit on a new image surface, which the caller must
// destroy. Returns null if there is no recording, the frame is empty or too large, or the surface
// cannot be made.
cairo_surface_t* RenderPictureToSurface(PicHandle picture, uint32_t background) {
    cairo_surface_t* recording = GetPictureRecordingSurface(picture);
    if (!recording) return nullptr;
    Rect frame = (*picture)->picFrame;
    int64_t width = (int64_t)frame.right - frame.left, height = (int64_t)frame.bottom - frame.top;
    if (width <= 0 || height <= 0 || width * height > kPICTMaximumPixels) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)width, (int)height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    // The background is plain ARGB, not premultiplied. With alpha 0 the new surface is left
    // transparent.
    if (background >> 24) {
        cairo_set_source_rgba(cr, ((background >> 16) & 0xFF) / 255.0, ((background >> 8) & 0xFF) / 255.0, (background & 0xFF) / 255.0,
                              (background >> 24) / 255.0);
        cairo_paint(cr);
    }
    cairo_surface_flush(recording);
    // Moves the frame's top left corner to pixel 0, 0: a frame starting at 100, 50 shifts the
    // recording by -100, -50.
    cairo_set_source_surface(cr, recording, -frame.left, -frame.top);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

int WritePICTFromPicture(PicHandle picture, std::vector<uint8_t>* out) {
    // An opaque white background settles transparency here, so the band writer's own blend with
    // white adds nothing.
    cairo_surface_t* s = RenderPictureToSurface(picture, 0xFFFFFFFFu);
    if (!s) {
        PlatformLog("PICT writer: the picture cannot be rendered");
        return 0;
    }
    int ok = WritePICTFromSurface(s, (*picture)->picFrame, out);
    cairo_surface_destroy(s);
    return ok;
}

// ---------------------------------------------------------------------------------------
// Reading

namespace {
constexpr int64_t kCopiesOverTheFrame = 8;
}  // namespace

// Checks the frame and version, then works through the opcodes, drawing bits and skipping known
// state until the end opcode. On success the caller owns the surface in pixels; on an error it is
// null, frameOut is untouched and why names the cause. Pixels drawn before an error are thrown
// away.
OSErr ReadPICTToSurface(const uint8_t* bytes, size_t size, Rect* frameOut, cairo_surface_t** pixels, std::string* why) {
    if (pixels) *pixels = nullptr;
    if (!pixels) return Fail(why, "no place for the pixels"), paramErr;
    if (!bytes) size = 0;
    PictCursor c{bytes, size};
    // The 14 bytes are the size word, the frame, the version opcode and its version word, so those
    // reads need no further checks.
    if (!c.Has(14)) return Fail(why, "picture cut short"), eofErr;
    c.U16();  // size word: only the low 16 bits of the length, so it proves nothing
    Rect frame = c.ReadRect();
    int64_t width = (int64_t)frame.right - frame.left, height = (int64_t)frame.bottom - frame.top;
    if (width <= 0 || height <= 0) return Fail(why, "empty picture frame"), paramErr;
    if (width * height > kPICTMaximumPixels) return Fail(why, "picture too large"), memFullErr;
    uint16_t versionOp = c.U16();
    if (versionOp == 0x1101) return Fail(why, "version 1 pictures are not read"), paramErr;
    // The version word is read only if the opcode matched, because || stops at the first true
    // side.
    if (versionOp != kOpVersion || c.U16() != 0x02FF) return Fail(why, "not a version 2 picture"), paramErr;

    Canvas canvas;
    canvas.frame = frame;
    canvas.width = (int)width;
    canvas.height = (int)height;
    // Zero is transparent, so parts of the frame that no bits cover stay clear.
    canvas.pixels.assign((size_t)(width * height), 0);
    // Pictures cover their frame once, in bands or overlaid a few times; eight times over is
    // more than any writer makes.
    canvas.copyBudget = kCopiesOverTheFrame * width * height;
    for (;;) {
        if (c.pos & 1) {
            if (!c.Has(1)) return Fail(why, "picture cut short"), eofErr;
            c.pos++;
        }
        if (!c.Has(2)) return Fail(why, "picture ends without its end opcode"), eofErr;
        uint16_t op = c.U16();
        if (op == kOpEnd) break;
        if (op == kOpClip) {
            if (!c.Has(2)) return Fail(why, "clip region cut short"), eofErr;
            uint16_t rgnSize = c.U16();
            if (rgnSize < 10) return Fail(why, "clip region size below 10"), paramErr;
            if (!c.Has((size_t)rgnSize - 2)) return Fail(why, "clip region cut short"), eofErr;
            // The region's size includes its own word, already read, so a size of 10 leaves 8
            // bytes. The clip is stepped over and does not limit the bits drawn later.
            c.pos += rgnSize - 2;
            continue;
        }
        if (op == kOpLongComment) {
            if (!c.Has(4)) return Fail(why, "comment cut short"), eofErr;
            // The comment's kind, which is not used; the length after it counts the data alone.
            c.U16();
            uint16_t length = c.U16();
            if (!c.Has(length)) return Fail(why, "comment cut short"), eofErr;
            c.pos += length;
            continue;
        }
        if (op == kOpBitsRect || op == kOpBitsRgn || op == kOpPackBitsRect || op == kOpPackBitsRgn || op == kOpDirectBitsRect || op == kOpDirectBitsRgn) {
            OSErr err = ReadBits(&c, op, &canvas, why);
            if (err != noErr) return err;
            continue;
        }
        int length = FixedDataLength(op);
        if (length < 0) {
            char text[64];
            g_snprintf(text, sizeof text, "opcode 0x%04X is beyond what this reader takes", op);
            Fail(why, text);
            return paramErr;
        }
        if (!c.Has((size_t)length)) return Fail(why, "opcode data cut short"), eofErr;
        c.pos += (size_t)length;
    }

    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width, canvas.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return Fail(why, "no memory for the pixels"), memFullErr;
    }
    cairo_surface_flush(s);
    uint8_t* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Copied row by row because cairo chooses the stride, which may be longer than the pixels of a
    // row.
    for (int y = 0; y < canvas.height; ++y)
        std::memcpy(data + (size_t)y * stride, &canvas.pixels[(size_t)y * canvas.width], (size_t)canvas.width * 4);
    // Tells cairo that the memory was changed behind its back, so it does not go on using anything
    // cached from before.
    cairo_surface_mark_dirty(s);
    if (frameOut) *frameOut = frame;
    *pixels = s;
    return noErr;
}

PicHandle ReadPICTAsPicture(const uint8_t* bytes, size_t size, OSErr* error) {
    Rect frame;
    cairo_surface_t* pixels = nullptr;
    std::string why;
    OSErr err = ReadPICTToSurface(bytes, size, &frame, &pixels, &why);
    if (err != noErr) {
        std::string line = "PICT reader: " + why;
        PlatformLog(line.c_str());
        // The error is optional; the reason itself goes to the log either way.
        if (error) *error = err;
        return nullptr;
    }
    // Record the pixels as a picture on a port of our own, so the caller's port and its
    // clip stay untouched.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    CGrafPtr port = CreatePortForSurface(scratch, 1, 1, kPortKindGWorld);
    cairo_surface_destroy(scratch);
    PicHandle picture = nullptr;
    if (port) {
        GrafPtr saved;
        // The current port is global state, so it is kept here and put back before the scratch
        // port is disposed of, which never leaves a disposed port current.
        GetPort(&saved);
        SetPort(port);
        // The port's surface is a single pixel, so the clip is opened wide to let drawing anywhere
        // in the frame reach the recording.
        Rect wide{-32767, -32767, 32767, 32767};
        ClipRect(&wide);
        OpenCPicParams params{frame, (Fixed)kFixed72, (Fixed)kFixed72, -2, 0, 0};
        picture = OpenCPicture(&params);
        if (picture) {
            cairo_t* cr = GetPortCairoContext(port);
            if (cr) {
                cairo_save(cr);
                // The pixels go at the frame's own corner, the reverse of the shift in
                // RenderPictureToSurface, so rendering the picture again puts them back at 0, 0.
                cairo_set_source_surface(cr, pixels, frame.left, frame.top);
                cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
                cairo_paint(cr);
                cairo_restore(cr);
            }
            ClosePicture();
        }
        SetPort(saved);
        DisposePort(port);
    }
    cairo_surface_destroy(pixels);
    // Past the reader's checks, a missing picture is reported as memFullErr, whether the port or
    // the picture could not be made.
    if (error) *error = picture ? noErr : memFullErr;
    return picture;
}

// ---------------------------------------------------------------------------------------
// Files

OSErr WritePICTFile(const char* path, PicHandle picture, OSType creator) {
    if (!path || !*path) return paramErr;
    std::vector<uint8_t> bytes;
    // The whole picture is built in memory first, so one that cannot be rendered fails before the
    // file at path is touched.
    if (!WritePICTFromPicture(picture, &bytes)) return paramErr;
    OSErr err = SafeReplaceFile(path, [&](int refNum) {
        std::vector<uint8_t> header(kPICTFileHeaderSize, 0);
        long count = (long)header.size();
        // The count is compared as well as the result, so a short write also counts as a failure.
        // 0 tells SafeReplaceFile that the writing failed, 1 that it succeeded.
        if (FSWrite(refNum, &count, header.data()) != noErr || count != (long)header.size()) return 0;
        count = (long)bytes.size();
        return FSWrite(refNum, &count, bytes.data()) == noErr && count == (long)bytes.size() ? 1 : 0;
    });
    if (err != noErr) return err;
    FSSpec spec;
    if (FSPathMakeFSSpec(path, &spec) == noErr) {
        FInfo info{};
        // The existing info is read first so that setting type and creator keeps its other fields.
        // The contents are in place by now, and a failure to set the info does not change the
        // result.
        FSpGetFInfo(&spec, &info);
        info.fdType = 0x50494354;  // 'PICT'
        info.fdCreator = creator;
        FSpSetFInfo(&spec, &info);
    }
    return noErr;
}

PicHandle ReadPICTFile(const char* path, OSErr* error) {
    if (error) *error = noErr;
    gchar* contents = nullptr;
    gsize length = 0;
    // Any failure to read the contents is reported as fnfErr, not just a missing file.
    if (!path || !g_file_get_contents(path, &contents, &length, nullptr)) {
        if (error) *error = fnfErr;
        return nullptr;
    }
    PicHandle picture = nullptr;
    if (length < kPICTFileHeaderSize) {
        PlatformLog("PICT reader: the file is shorter than its 512-byte header");
        if (error) *error = eofErr;
    } else {
        // The file header is skipped without being looked at. ReadPICTAsPicture sets error itself,
        // and its picture does not need contents, which are freed right after.
        picture = ReadPICTAsPicture(reinterpret_cast<const uint8_t*>(contents) + kPICTFileHeaderSize, length - kPICTFileHeaderSize, error);
    }
    g_free(contents);
    return picture;
}
