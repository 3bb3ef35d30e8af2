// PICT bytes: the exact layout the writer puts out, PackBits at its packet limits, pictures
// round-tripped, the other raster opcodes of the subset, and refusal of everything else.
#include "platform/pict/Pict.h"

#include "platform/files/Files.h"
#include "tests/support/BigEndianBytes.h"
#include "tests/support/RecordedPicture.h"

#include <gtest/gtest.h>
#include <glib.h>
#include <glib/gstdio.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

typedef std::vector<uint8_t> Bytes;

// The copy goes one row at a time because cairo's stride may be wider than w * 4 bytes. Pixels are
// native-endian premultiplied ARGB32 values, and the vector must hold at least w * h of them. The
// caller owns the returned surface and has to destroy it.
cairo_surface_t* SurfaceOf(int w, int h, const std::vector<uint32_t>& pixels) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo needs a flush before its pixel memory is touched directly and a mark_dirty afterwards,
    // or cached state could hide the new pixels.
    cairo_surface_flush(s);
    for (int y = 0; y < h; ++y)
        std::memcpy(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s), &pixels[(size_t)y * w], (size_t)w * 4);
    cairo_surface_mark_dirty(s);
    return s;
}

// The way back from SurfaceOf: stride padding is dropped, so row y, column x sits at y * w + x and
// two surfaces compare equal whatever their strides. The result carries no width or height, and
// the surface stays the caller's.
std::vector<uint32_t> PixelsOf(cairo_surface_t* s) {
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    std::vector<uint32_t> out((size_t)w * h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[(size_t)y * w], cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s), (size_t)w * 4);
    return out;
}

// Sides go out as top, left, bottom, right, so a picture w wide and h high is (0, 0, h, w), height
// before width. The cast keeps the low 16 bits, which is the two's complement form for a negative
// side.
void AddRect(Bytes* b, int t, int l, int bo, int r) {
    Add16(b, (uint16_t)t);
    Add16(b, (uint16_t)l);
    Add16(b, (uint16_t)bo);
    Add16(b, (uint16_t)r);
}
// The start of a version 2 picture with a frame (0, 0, h, w), the header included.
Bytes PictureStart(int w, int h) {
    // The result is 40 bytes long: size word at 0, frame at 2, version at 10, header opcode at 14
    // with 24 bytes of data after it. The damaged pictures further down are patched by these
    // offsets.
    Bytes b;
    // The size word stays zero here. The byte-for-byte test fills it in at the end, while the
    // reader tests leave it and still expect success, so reading must not depend on it.
    Add16(&b, 0);
    AddRect(&b, 0, 0, h, w);
    Add16(&b, 0x0011);
    Add16(&b, 0x02FF);
    Add16(&b, 0x0C00);
    Add16(&b, 0xFFFE);
    Add16(&b, 0);
    // A 16.16 fixed-point number: 0x0048 is 72 and the fraction is zero.
    Add32(&b, 0x00480000);
    Add32(&b, 0x00480000);
    AddRect(&b, 0, 0, h, w);
    Add32(&b, 0);
    return b;
}
void Finish(Bytes* b) {
    // Opcodes of a version 2 picture start on even offsets, so odd data gets a zero byte before
    // the closing opcode.
    if (b->size() & 1) b->push_back(0);
    Add16(b, 0x00FF);
}

// A flag byte n from 0 to 127 announces n + 1 literal bytes, and one from 129 to 255 announces 257
// - n copies of the next byte. So 0x82 is a run of 127 and 0x81 a run of 128, the longest one
// packet holds; byte 129 needs a second packet.
TEST(PackBits, RunsAndLiteralsAtThePacketLimits) {
    struct Case {
        const char* name;
        Bytes input;
        Bytes encoded;
    };
    Bytes distinct128, distinct129;
    // The first 128 values go to one vector and the value 128 alone to the other, which then gets
    // the first vector put in front of it and so holds 0 to 128. No two neighbours are equal, so
    // no run can form.
    for (int i = 0; i < 129; ++i) (i < 128 ? distinct128 : distinct129).push_back((uint8_t)i);
    distinct129.insert(distinct129.begin(), distinct128.begin(), distinct128.end());
    Bytes literal128 = {0x7F};
    literal128.insert(literal128.end(), distinct128.begin(), distinct128.end());
    Bytes literal129 = literal128;
    // Byte 129 opens a packet of its own: flag 0x00 for one literal, then the value 128.
    literal129.push_back(0x00);
    literal129.push_back(128);
    // A pair inside a literal stays there: 1 2 2 3 takes five bytes as one packet but six if split
    // in three. A run of three is worth breaking out: 1 2 2 2 takes four bytes instead of five.
    const Case cases[] = {
        {"run of 1", Bytes(1, 0xAA), {0x00, 0xAA}},
        {"run of 2", Bytes(2, 0xAA), {0xFF, 0xAA}},
        {"run of 127", Bytes(127, 0xAA), {0x82, 0xAA}},
        {"run of 128", Bytes(128, 0xAA), {0x81, 0xAA}},
        {"run of 129", Bytes(129, 0xAA), {0x81, 0xAA, 0x00, 0xAA}},
        {"literal of 128", distinct128, literal128},
        {"literal of 129", distinct129, literal129},
        {"pair inside a literal", {1, 2, 2, 3}, {0x03, 1, 2, 2, 3}},
        {"run of 3 after a literal", {1, 2, 2, 2}, {0x00, 1, 0xFE, 2}},
    };
    for (const Case& c : cases) {
        Bytes out;
        PackBitsEncode(c.input.data(), c.input.size(), &out);
        EXPECT_EQ(out, c.encoded) << c.name;
        // The decoder is told the exact unpacked length and must fill it, and the consumed count
        // must reach the end of the encoded bytes, so a packet left over would show.
        Bytes back(c.input.size());
        size_t consumed = 0;
        ASSERT_EQ(PackBitsDecode(out.data(), out.size(), back.data(), back.size(), &consumed), 1) << c.name;
        EXPECT_EQ(back, c.input) << c.name;
        EXPECT_EQ(consumed, out.size()) << c.name;
    }
}

// Decoding succeeds only when the packets fill the destination exactly. Input that runs out early
// is as much a failure as a packet that would write past the four bytes.
TEST(PackBits, DecoderRefusesPacketsPastEitherEnd) {
    uint8_t dst[4];
    const Bytes tooLongRun = {0xFC, 7};             // 5 bytes into 4
    // 0x04 announces five literals, one more than the destination holds, although all five are
    // present.
    const Bytes tooLongLiteral = {0x04, 1, 2, 3, 4, 5};
    // 0x03 announces four literals and two follow.
    const Bytes literalCutShort = {0x03, 1, 2};
    // 0xFD is a run of four whose byte to repeat is absent.
    const Bytes runWithoutByte = {0xFD};
    // The packet is whole but gives one byte where four are wanted.
    const Bytes endsEarly = {0x00, 1};
    for (const Bytes* b : {&tooLongRun, &tooLongLiteral, &literalCutShort, &runWithoutByte, &endsEarly})
        EXPECT_EQ(PackBitsDecode(b->data(), b->size(), dst, sizeof dst, nullptr), 0);
    // After the skipped byte, 0xFD repeats 9 four times, so the last destination byte shows that
    // the run was decoded in full.
    const Bytes withNoOp = {0x80, 0xFD, 9};  // -128 is skipped
    ASSERT_EQ(PackBitsDecode(withNoOp.data(), withNoOp.size(), dst, sizeof dst, nullptr), 1);
    EXPECT_EQ(dst[3], 9);
}

TEST(PictWriter, ThreeByTwoImageByteForByte) {
    // Row 0: red, green, blue; row 1: white, white, black.
    cairo_surface_t* s = SurfaceOf(3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000});
    Bytes out;
    ASSERT_EQ(WritePICTFromSurface(s, Rect{0, 0, 2, 3}, &out), 1);
    cairo_surface_destroy(s);

    Bytes expected = PictureStart(3, 2);
    Add16(&expected, 0x009A);
    // Opcode 0x009A carries a base address before its pixel map; the packed opcodes 0x0098 and
    // 0x0099 used further down do not.
    Add32(&expected, 0x000000FF);
    // Row bytes are 3 pixels * 4 bytes = 12, and the high bit marks a pixel map rather than a
    // one-bit bitmap.
    Add16(&expected, 0x8000 | 12);
    AddRect(&expected, 0, 0, 2, 3);
    Add16(&expected, 0);           // version
    Add16(&expected, 4);           // pack type
    Add32(&expected, 0);           // pack size
    Add32(&expected, 0x00480000);  // 72 dpi
    Add32(&expected, 0x00480000);
    Add16(&expected, 16);          // direct
    Add16(&expected, 32);
    // Three components of 8 bits: alpha is not stored, so a row unpacks to 9 bytes of planes
    // although its row bytes say 12.
    Add16(&expected, 3);
    Add16(&expected, 8);
    Add32(&expected, 0);
    Add32(&expected, 0);
    Add32(&expected, 0);
    // Source and destination rectangles are the same, so nothing is scaled.
    AddRect(&expected, 0, 0, 2, 3);
    AddRect(&expected, 0, 0, 2, 3);
    Add16(&expected, 0);  // srcCopy
    // Row 0 planes FF 00 00 | 00 FF 00 | 00 00 FF.
    const Bytes row0 = {10, 0x00, 0xFF, 0xFE, 0x00, 0x00, 0xFF, 0xFE, 0x00, 0x00, 0xFF};
    // Row 1 planes FF FF 00 | FF FF 00 | FF FF 00.
    const Bytes row1 = {10, 0xFF, 0xFF, 0x06, 0x00, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x00};
    // Each row is packed as one stretch of nine bytes, so runs cross plane borders: row 0 is FF,
    // three zeros, FF, three zeros, FF, ten bytes in all. In row 1 the opening pair becomes a run,
    // while later pairs stay inside a literal of seven. The count takes one byte because row bytes
    // are not above 250.
    expected.insert(expected.end(), row0.begin(), row0.end());
    expected.insert(expected.end(), row1.begin(), row1.end());
    Finish(&expected);
    // The picture is 40 + 70 + 22 + 2 = 134 bytes long, so the size word, high byte first, is
    // 0x0086.
    expected[0] = (uint8_t)(expected.size() >> 8);
    expected[1] = (uint8_t)expected.size();
    EXPECT_EQ(out, expected);
}

TEST(PictWriter, SizeWordIsTheLowSixteenBitsAndOpcodesStayAligned) {
    // Noise packs badly, so the picture is longer than 65535 bytes; rows over 250 bytes
    // carry two-byte counts.
    const int w = 200, h = 120;
    // The generator starts from a fixed seed, so each run tests the same picture. The shift puts
    // the upper 24 bits into the colour, and full alpha lets the pixels come back unchanged.
    std::vector<uint32_t> px((size_t)w * h);
    uint32_t seed = 12345;
    for (uint32_t& p : px) p = 0xFF000000u | ((seed = seed * 1103515245u + 12345u) >> 8);
    cairo_surface_t* s = SurfaceOf(w, h, px);
    Bytes out;
    // Rect is top, left, bottom, right, so the frame is (10, 20, 130, 220); an origin away from
    // zero shows that the frame survives too.
    ASSERT_EQ(WritePICTFromSurface(s, Rect{10, 20, 10 + h, 20 + w}, &out), 1);
    ASSERT_GT(out.size(), 65535u);
    EXPECT_EQ((out[0] << 8 | out[1]), (int)(out.size() & 0xFFFF));
    EXPECT_EQ(out.size() % 2, 0u);
    EXPECT_EQ(out[out.size() - 2], 0x00);
    EXPECT_EQ(out[out.size() - 1], 0xFF);

    Rect frame;
    cairo_surface_t* back = nullptr;
    // The size word is now smaller than the real length, so the reader has to go by the length it
    // is given.
    ASSERT_EQ(ReadPICTToSurface(out.data(), out.size(), &frame, &back), noErr);
    EXPECT_EQ(frame.top, 10);
    EXPECT_EQ(frame.left, 20);
    EXPECT_EQ(PixelsOf(back), px);
    cairo_surface_destroy(back);
    cairo_surface_destroy(s);
}

TEST(PictWriter, TransparentPixelsBecomeWhiteAndWidePicturesGoInBands) {
    // The values are premultiplied, so laying them over white adds the uncovered part: for alpha
    // 0x80 that is 0x7F per channel, which gives red 0x40 + 0x7F = 0xBF and 0x7F for green and
    // blue.
    cairo_surface_t* s = SurfaceOf(1, 2, {0x00000000, 0x80400000});  // clear; half-covered dark red
    Bytes out;
    ASSERT_EQ(WritePICTFromSurface(s, Rect{0, 0, 2, 1}, &out), 1);  // a one-pixel row is stored unpacked
    cairo_surface_t* back = nullptr;
    ASSERT_EQ(ReadPICTToSurface(out.data(), out.size(), nullptr, &back), noErr);
    EXPECT_EQ(PixelsOf(back), (std::vector<uint32_t>{0xFFFFFFFF, 0xFFBF7F7F}));
    cairo_surface_destroy(back);
    cairo_surface_destroy(s);

    // Wider than one pixel map row holds (4095 pixels): two bands, every pixel kept.
    const int w = 5000;
    std::vector<uint32_t> px((size_t)w * 2);
    // The multiplication scatters the values so that neighbouring pixels differ, and a pixel lost
    // or moved where the bands meet would show.
    for (size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | (uint32_t)(i * 2654435761u >> 8);
    cairo_surface_t* wide = SurfaceOf(w, 2, px);
    ASSERT_EQ(WritePICTFromSurface(wide, Rect{0, 100, 2, (int16_t)(100 + w)}, &out), 1);
    cairo_surface_destroy(wide);
    int bands = 0;
    for (size_t i = 0; i + 1 < out.size(); ++i)
        if (out[i] == 0x00 && out[i + 1] == 0x9A && out[i + 2] == 0 && out[i + 5] == 0xFF) ++bands;
    EXPECT_EQ(bands, 2);
    // The vector still held the one-pixel picture before the second write, so this also shows that
    // the writer replaces its output rather than appending.
    ASSERT_EQ(ReadPICTToSurface(out.data(), out.size(), nullptr, &back), noErr);
    EXPECT_EQ(PixelsOf(back), px);
    cairo_surface_destroy(back);
}

TEST(PictRoundTrip, PictureWrittenAndReadBackKeepsFrameAndPixels) {
    // The frame is 40 high and 50 wide with its corner off zero, so drawing coordinates and
    // surface coordinates differ.
    const Rect frame{5, 7, 45, 57};
    PicHandle pic = RecordPicture(64, 64, frame, [](const Rect& f) {
        RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF};
        RGBForeColor(&white);
        PaintRect(&f);
        Rect a{10, 10, 30, 40}, b{20, 30, 44, 56};
        RGBForeColor(&red);
        PaintRect(&a);
        RGBForeColor(&blue);
        PaintOval(&b);
    });
    ASSERT_NE(pic, nullptr);

    Bytes bytes;
    ASSERT_EQ(WritePICTFromPicture(pic, &bytes), 1);
    // The start value is not noErr, so success has to be stored by the call.
    OSErr err = 1;
    PicHandle back = ReadPICTAsPicture(bytes.data(), bytes.size(), &err);
    ASSERT_EQ(err, noErr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(std::memcmp(&(*back)->picFrame, &frame, sizeof frame), 0);
    // The original is drawn over white and the one read back over transparent. They can match only
    // if the picture read back covers its whole frame with opaque pixels.
    cairo_surface_t* original = RenderPictureToSurface(pic, 0xFFFFFFFF);
    cairo_surface_t* again = RenderPictureToSurface(back, 0);
    ASSERT_NE(original, nullptr);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(PixelsOf(original), PixelsOf(again));
    // Picture point (row 20, column 20) is row 15, column 13 of the 50-wide surface, index 763. It
    // lies in the red rectangle and left of the oval, which starts at column 30.
    EXPECT_EQ(PixelsOf(original)[(size_t)(20 - 5) * 50 + (20 - 7)], 0xFFFF0000u);

    // And once more through the bytes: the same bytes come out.
    Bytes twice;
    ASSERT_EQ(WritePICTFromPicture(back, &twice), 1);
    EXPECT_EQ(twice, bytes);

    cairo_surface_destroy(original);
    cairo_surface_destroy(again);
    KillPicture(pic);
    KillPicture(back);
}

TEST(PictFile, HeaderOfZerosThenThePictureAndAShortFileRefused) {
    gchar* dir = g_dir_make_tmp("pict-XXXXXX", nullptr);
    ASSERT_NE(dir, nullptr);
    std::string path = std::string(dir) + "/p.pict";
    // A longer file is there first: it must be replaced whole.
    ASSERT_TRUE(g_file_set_contents(path.c_str(), std::string(100000, 'x').c_str(), 100000, nullptr));
    PicHandle pic = RecordFilledPicture(8, 8, Rect{0, 0, 4, 4}, RGBColor{0, 0xFFFF, 0});
    ASSERT_EQ(WritePICTFile(path.c_str(), pic, 0x70727677 /* 'prvw' */), noErr);
    Bytes bytes;
    ASSERT_EQ(WritePICTFromPicture(pic, &bytes), 1);
    gchar* contents = nullptr;
    gsize length = 0;
    ASSERT_TRUE(g_file_get_contents(path.c_str(), &contents, &length, nullptr));
    // The exact length also proves that nothing of the 100000 bytes there before is left behind.
    ASSERT_EQ(length, 512 + bytes.size());
    EXPECT_EQ(std::string(contents, 512), std::string(512, '\0'));
    EXPECT_EQ(std::memcmp(contents + 512, bytes.data(), bytes.size()), 0);
    // A header that is not zero is skipped all the same.
    std::memset(contents, 0x5A, 512);
    ASSERT_TRUE(g_file_set_contents(path.c_str(), contents, (gssize)length, nullptr));
    g_free(contents);
    OSErr err = 1;
    PicHandle back = ReadPICTFile(path.c_str(), &err);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(err, noErr);
    KillPicture(back);

    ASSERT_TRUE(g_file_set_contents(path.c_str(), "short", 5, nullptr));
    // Five bytes are less than the 512-byte header, so there is no picture to read.
    EXPECT_EQ(ReadPICTFile(path.c_str(), &err), nullptr);
    EXPECT_NE(err, noErr);

    KillPicture(pic);
    // The file goes first because g_rmdir removes only an empty directory.
    remove(path.c_str());
    g_rmdir(dir);
    g_free(dir);
}

TEST(PictReader, IndexedAndMaskedBitsOfTheSubset) {
    // A PackBitsRgn of 8-bit indexed pixels (two colours) masked by a non-rectangular
    // region, after opcodes that are passed over (clip, comments, DefHilite, colours).
    const int w = 8, h = 4;
    Bytes b = PictureStart(w, h);
    Add16(&b, 0x0001);  // clip region, rectangular
    // A region's size counts its own two bytes: 2 + 8 for the rectangle = 10, which means no
    // inversion points follow.
    Add16(&b, 10);
    AddRect(&b, 0, 0, h, w);
    Add16(&b, 0x001E);
    Add16(&b, 0x00A0);
    Add16(&b, 7);
    Add16(&b, 0x00A1);
    // A long comment has a kind, a length and its data. Three bytes make the length odd, so the
    // reader must also step over the alignment byte.
    Add16(&b, 100);
    Add16(&b, 3);
    b.insert(b.end(), {'a', 'b', 'c'});
    b.push_back(0);  // align
    Add16(&b, 0x001A);
    Add16(&b, 1);
    Add16(&b, 2);
    Add16(&b, 3);
    Add16(&b, 0x0004);  // TxFace: one byte, then alignment
    b.push_back(1);
    b.push_back(0);
    Add16(&b, 0x0099);
    // Rows of 8 bytes or more are packed and shorter ones are stored plain, so this is the
    // smallest packed row.
    Add16(&b, 0x8000 | 8);  // row bytes 8: packed rows
    AddRect(&b, 0, 0, h, w);
    Add16(&b, 0);
    Add16(&b, 0);
    Add32(&b, 0);
    Add32(&b, 0x00480000);
    Add32(&b, 0x00480000);
    Add16(&b, 0);
    Add16(&b, 8);
    Add16(&b, 1);
    Add16(&b, 8);
    Add32(&b, 0);
    Add32(&b, 0);
    Add32(&b, 0);
    Add32(&b, 0);       // colour table seed
    Add16(&b, 0x8000);  // entries by position
    // The count field holds the number of entries less one.
    Add16(&b, 1);       // two entries
    for (uint16_t v : {0, 0xFFFF, 0x0000, 0x0000}) Add16(&b, v);  // entry 0: red
    for (uint16_t v : {1, 0x0000, 0x0000, 0xFFFF}) Add16(&b, v);  // entry 1: blue
    AddRect(&b, 0, 0, h, w);
    AddRect(&b, 0, 0, h, w);
    Add16(&b, 0);
    // Mask: the left half of rows 1 and 2 (inversion points).
    Bytes rgn;
    // Each line gives a row, the columns where inside and outside swap, and 0x7FFF. Row 1 switches
    // columns 0 to 3 on, row 3 switches them off again, and a last 0x7FFF ends the region. Rows 1
    // and 2 are therefore inside.
    Add16(&rgn, 1);
    Add16(&rgn, 0);
    Add16(&rgn, 4);
    Add16(&rgn, 0x7FFF);
    Add16(&rgn, 3);
    Add16(&rgn, 0);
    Add16(&rgn, 4);
    Add16(&rgn, 0x7FFF);
    Add16(&rgn, 0x7FFF);
    // 10 bytes for size and bounds plus 18 bytes of points make 28.
    Add16(&b, (uint16_t)(10 + rgn.size()));
    AddRect(&b, 1, 0, 3, 4);
    b.insert(b.end(), rgn.begin(), rgn.end());
    // Row 2 has its colours swapped, so a reader that mixed up rows would paint red where blue is
    // expected. Each row packs to two runs of four, four bytes, with a one-byte count.
    for (int y = 0; y < h; ++y) {
        Bytes row = {0, 0, 0, 0, 1, 1, 1, 1};
        if (y == 2) row = {1, 1, 1, 1, 0, 0, 0, 0};
        Bytes packed;
        PackBitsEncode(row.data(), row.size(), &packed);
        b.push_back((uint8_t)packed.size());
        b.insert(b.end(), packed.begin(), packed.end());
    }
    Finish(&b);

    cairo_surface_t* s = nullptr;
    std::string why;
    ASSERT_EQ(ReadPICTToSurface(b.data(), b.size(), nullptr, &s, &why), noErr) << why;
    std::vector<uint32_t> px = PixelsOf(s);
    const uint32_t red = 0xFFFF0000, blue = 0xFF0000FF, none = 0;
    // Pixels outside the region must stay untouched, which on a fresh surface means transparent.
    EXPECT_EQ(px[0], none);
    EXPECT_EQ(px[1 * w + 0], red);
    EXPECT_EQ(px[1 * w + 4], none);
    EXPECT_EQ(px[2 * w + 3], blue);
    EXPECT_EQ(px[3 * w + 0], none);
    cairo_surface_destroy(s);
}

TEST(PictReader, SrcOrBitsLeaveWhitePixelsOut) {
    cairo_surface_t* red = SurfaceOf(8, 1, std::vector<uint32_t>(8, 0xFFFF0000));
    Bytes b;
    ASSERT_EQ(WritePICTFromSurface(red, Rect{0, 0, 1, 8}, &b), 1);
    cairo_surface_destroy(red);
    b.resize(b.size() - 2);  // drop the end opcode
    // Bits 0xF0 are four black pixels and four white ones. Mode 1 lets the red beneath show
    // through the white ones; mode 0 paints them white.
    for (uint16_t mode : {1, 0}) {
        Bytes pic = b;
        Add16(&pic, 0x0090);
        // A row under 8 bytes is stored unpacked, with no count before it.
        Add16(&pic, 1);  // one row byte
        AddRect(&pic, 0, 0, 1, 8);
        AddRect(&pic, 0, 0, 1, 8);
        AddRect(&pic, 0, 0, 1, 8);
        Add16(&pic, mode);
        pic.push_back(0xF0);
        Finish(&pic);
        cairo_surface_t* s = nullptr;
        ASSERT_EQ(ReadPICTToSurface(pic.data(), pic.size(), nullptr, &s), noErr);
        std::vector<uint32_t> px = PixelsOf(s);
        EXPECT_EQ(px[0], 0xFF000000u) << mode;
        EXPECT_EQ(px[7], mode == 1 ? 0xFFFF0000u : 0xFFFFFFFFu) << mode;
        cairo_surface_destroy(s);
    }
}

TEST(PictReader, ForeignAndDamagedPicturesAreRefusedCleanly) {
    cairo_surface_t* px3 = SurfaceOf(3, 2, {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000});
    Bytes good;
    ASSERT_EQ(WritePICTFromSurface(px3, Rect{0, 0, 2, 3}, &good), 1);
    cairo_surface_destroy(px3);

    struct Case {
        const char* name;
        Bytes bytes;
        OSErr expected;
    };
    std::vector<Case> cases;
    // The cuts fall at nothing at all, inside the frame, after the version, after the header,
    // inside the second row and halfway through the end opcode.
    for (size_t cut : {0ul, 5ul, 14ul, 40ul, good.size() - 12, good.size() - 1})
        cases.push_back({"cut short", Bytes(good.begin(), good.begin() + (long)cut), eofErr});
    Bytes v1 = PictureStart(3, 2);
    // A version 1 picture has one-byte opcodes: 0x11, then the version number 1.
    v1[10] = 0x11;
    v1[11] = 0x01;
    cases.push_back({"version 1", v1, paramErr});
    Bytes line = PictureStart(3, 2);
    Add16(&line, 0x0020);  // a line: vector opcodes are beyond the subset
    Add32(&line, 0);
    Add32(&line, 0x00010001);
    Finish(&line);
    cases.push_back({"vector opcode", line, paramErr});
    Bytes huge = good;
    huge[6] = 0x7F;  // frame bottom 0x7F02
    huge[8] = 0x7F;  // frame right 0x7F03
    cases.push_back({"frame too large", huge, memFullErr});
    // Bytes 6 and 7 are the frame's bottom, now equal to its top.
    Bytes empty = good;
    empty[6] = 0;
    empty[7] = 0;
    cases.push_back({"empty frame", empty, paramErr});
    Bytes rowBytes = good;
    size_t rb = 10 + 4 + 26 + 2 + 4;  // size and frame, version, header, opcode, base address
    rowBytes[rb + 1] = 4;              // row bytes 4 for 3 pixels of 32 bits
    cases.push_back({"row bytes shorter than a row", rowBytes, paramErr});
    // The first row starts at offset 46 + 64 = 110. A count of 200 there reaches past the 134
    // bytes, so the data ends too soon; with a count of 9 the bytes exist but the last packet
    // loses its literal, so the error differs.
    Bytes count = good;
    size_t firstRow = rb + 2 + 8 + 36 + 18;
    count[firstRow] = 200;  // count past the end
    cases.push_back({"row count past the end", count, eofErr});
    Bytes mismatch = good;
    mismatch[firstRow] = 9;  // one byte fewer than the packets need
    cases.push_back({"packed row shorter than it says", mismatch, paramErr});

    // Packed rows of 2,000 bytes in four bytes each: no packets can make them, so the image
    // of four million pixels is never allocated (found by fuzzing: seconds per small input).
    Bytes wide = PictureStart(8, 4);
    Add16(&wide, 0x0098);
    Add16(&wide, 0x8000 | 2000);
    AddRect(&wide, 0, 0, 2000, 2000);
    for (uint32_t v : {0u, 0u}) Add16(&wide, (uint16_t)v);  // version, packing
    Add32(&wide, 0);
    Add32(&wide, 0x00480000);
    Add32(&wide, 0x00480000);
    for (uint16_t v : {0, 8, 1, 8}) Add16(&wide, v);  // pixel type, size, components, component size
    for (int i = 0; i < 3; ++i) Add32(&wide, 0);
    Add32(&wide, 0);  // colour table: seed, flags, one entry
    Add16(&wide, 0x8000);
    Add16(&wide, 0);
    for (uint16_t v : {0, 0, 0, 0}) Add16(&wide, v);
    AddRect(&wide, 0, 0, 4, 8);
    AddRect(&wide, 0, 0, 4, 8);
    Add16(&wide, 0);
    // Each row has a two-byte count of 2 and one packet making 128 bytes. Filling 2000 bytes takes
    // at least 16 packets, or 32 bytes.
    for (int y = 0; y < 2000; ++y) wide.insert(wide.end(), {0, 2, 0x81, 0});
    Finish(&wide);
    cases.push_back({"packed rows too short for their width", wide, eofErr});
    // Bit copies of a few bytes each can cover the frame again and again; eight times over
    // is read, the ninth is refused (found by fuzzing: each copy scaled onto millions of pixels).
    auto copies = [](int n) {
        Bytes b = PictureStart(8, 1);
        for (int i = 0; i < n; ++i) {
            Add16(&b, 0x0090);
            Add16(&b, 1);
            for (int r = 0; r < 3; ++r) AddRect(&b, 0, 0, 1, 8);
            Add16(&b, 0);
            b.push_back(0xF0);
            if (b.size() & 1) b.push_back(0);
        }
        Finish(&b);
        return b;
    };
    cases.push_back({"bit copies over the frame nine times", copies(9), paramErr});
    Bytes eight = copies(8);
    cairo_surface_t* covered = nullptr;
    EXPECT_EQ(ReadPICTToSurface(eight.data(), eight.size(), nullptr, &covered), noErr);
    cairo_surface_destroy(covered);

    for (const Case& c : cases) {
        // The pointer starts out as a value that is not null, so the check below shows that a
        // refusal clears it.
        cairo_surface_t* s = reinterpret_cast<cairo_surface_t*>(1);
        std::string why;
        EXPECT_EQ(ReadPICTToSurface(c.bytes.data(), c.bytes.size(), nullptr, &s, &why), c.expected) << c.name << ": " << why;
        EXPECT_EQ(s, nullptr) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
    }
    // Here the start value is noErr, so the failure has to be stored.
    OSErr err = noErr;
    EXPECT_EQ(ReadPICTAsPicture(v1.data(), v1.size(), &err), nullptr);
    EXPECT_EQ(err, paramErr);
}

}  // namespace
