/*
 * Builds the expected bytes of encoded frame records, with one function for each kind of record.
 * The runs come from the driver's helpers for bytes, integers, doubles, texts and colours, each
 * placed at an absolute offset. Each table is a local static, made on the first call and returned
 * by const reference, so callers share one copy and cannot alter it. As offsets are absolute,
 * changing the width of one field in an image means moving every run behind it.
 */
#pragma once
// The factory images of the frame records as offset tables: each run is a field's default
// at its offset in the fixed image, every byte not listed is zero. The record tests check
// their setters against these tables, the application's factory settings are checked
// against the same tables.
#include "graphics/axes/tests/ByteImageDriver.h"

namespace image_test {

// Channels are 16 bits wide, so full intensity is 0xFFFF. Being inline, these constants are one
// object across all sources that include the header.
inline const RGBColor kFactoryBlack{0, 0, 0};
inline const RGBColor kFactoryGrey{0x8FFF, 0x8FFF, 0x8FFF};
inline const RGBColor kFactoryLightGrey{0xDFFF, 0xDFFF, 0xDFFF};

// Each text field takes 256 bytes, whatever the length of its default: 6 + 256 = 262 is the second
// font name, which ends at 518. The integers start at 520, and the two bytes between are unlisted
// and so zero.
inline const Table& TernaryFactoryTable()
{
    static const Table table = {
        U8(0, {2, 1, 9, 9, 1, 1}), Text(6, "Helvetica"), Text(262, "Helvetica"), I32(520, 2), I32(524, 2),
        I32(528, 0),               Colour(532, kFactoryBlack), Colour(538, kFactoryLightGrey),
        Colour(544, kFactoryBlack), Colour(550, kFactoryBlack), Text(556, "X"), Text(812, "Y"), Text(1068, "Z"),
        I32(1324, -1),             I32(1328, -1), I32(1332, -1), U8(1336, {0, 1, 10, 1, 10, 1, 10, 0, 0, 0, 0}),
        Colour(1364, kFactoryBlack), Colour(1370, kFactoryBlack),
    };
    return table;
}

inline const Table& SpiderFactoryTable()
{
    static const Table table = {
        U8(0, {9, 1}),          Text(2, "Helvetica"), I32(260, 2),   Colour(264, kFactoryBlack), U8(270, {1}),
        Colour(272, kFactoryBlack), Text(278, "Helvetica"), Text(534, "Range"), Text(790, "Helvetica"),
        I32(1048, 1),           I32(1052, 12),        I32(1056, -1), U8(1060, {1, 1, 0, 9}),
        I32(1064, 1),           I32(1068, 0),         I32(1072, 1),  I32(1076, 0),
        Colour(1080, {0xFFFF, 0xE8F4, 0x9709}),       Colour(1086, kFactoryBlack), I16(1092, 1),
        I16(1094, 0),           I16(1096, 0),
    };
    return table;
}

// The structural and the polar record alike. Bytes 40 and 44 are the title and annotation
// styles (bold).
inline const Table& StructFactoryTable()
{
    // The font names start at the odd offset 55, directly behind the byte fields. Only the
    // integers are moved up to a multiple of four, as from 1082 + 256 = 1338 to 1340.
    static const Table table = {
        Colour(0, kFactoryBlack),  Colour(6, kFactoryGrey), Colour(12, kFactoryLightGrey),
        Colour(18, kFactoryLightGrey), Colour(24, kFactoryBlack), Colour(30, kFactoryBlack),
        U8(36, {2, 1, 1, 1}),      I32(40, 2),              I32(44, 2),            U8(48, {1, 1, 1, 1, 1}),
        U8(53, {9, 9}),            Text(55, "Helvetica"),   Text(311, "Helvetica"), U8(567, {1, 1, 1}),
        Text(570, "X"),            Text(826, "Y"),          Text(1082, "Z"),       I32(1340, -1),
        I32(1344, -1),             I32(1348, -1),           U8(1352, {0, 0, 0, 0, 0, 0, 1, 1, 0, 0}),
        I32(1364, 0),              I32(1368, 0),            I32(1372, 0),          I32(1376, 0),
        Colour(1380, kFactoryBlack), Colour(1386, kFactoryBlack), I16(1392, 0),   I16(1394, 0),
        I16(1396, 0),
    };
    return table;
}

inline const Table& PolarExtrasFactoryTable()
{
    // The doubles at 28, 36 and 44 are not on multiples of eight. Offsets have to be taken from
    // the image and cannot be worked out from a structure's natural alignment.
    static const Table table = {
        F64(0, 0.0),  F64(8, 1.0),  F64(16, 0.1), U8(24, {0, 0}), F64(28, 0.0),
        F64(36, 1.0), F64(44, 0.1), Text(52, "Selected Variables"), Text(308, "Y"),
        Text(564, "Z"), I32(820, 1), I32(824, 1), I32(828, 0),
    };
    return table;
}

inline const Table& BarSeriesFactoryTable()
{
    // Text widths vary here. The four font names have 256 bytes each, "$" and "%" have 16 (1475,
    // 1491, 1507), and the date format has 128 (1516 to 1644).
    static const Table table = {
        U8(0, {0}),             Text(256, "Helvetica"), Text(512, "Helvetica"), Text(768, "Helvetica"),
        Text(1024, "Helvetica"), I32(1280, 0),          I32(1284, 0),           I32(1288, 0),
        I32(1292, 0),           Colour(1296, kFactoryBlack), Colour(1302, kFactoryBlack),
        Colour(1308, kFactoryBlack), Colour(1314, kFactoryBlack), Colour(1320, kFactoryBlack),
        Colour(1326, kFactoryBlack), U8(1332, {1, 1, 1, 1, 1, 1, 1, 1, 1}), U8(1341, {10, 10, 10, 10}),
        U8(1345, {1, 0, 1, 0, 0}), U8(1351, {1}),       I32(1352, 0),
        Colour(1356, kFactoryBlack), Colour(1362, kFactoryBlack), Colour(1368, kFactoryBlack),
        Colour(1374, kFactoryBlack), Colour(1380, kFactoryBlack),
        U8(1386, {1, 1, 1, 1, 1}), U8(1391, {9, 9}),    U8(1393, {3}),          U8(1394, {0, 0, 1, 0}),
        F64(1400, 1.0),         F64(1408, 0.0),         F64(1416, 0.1),         F64(1424, 0.0),
        F64(1432, 90.0),        F64(1440, 1.0),         F64(1448, 1.0),         U8(1456, {1}),
        U8(1460, {0}),          I32(1464, 2),           I32(1468, 1),           U8(1472, {0, 0, 1}),
        Text(1475, "$"),        Text(1491, "%"),        U8(1507, {0, 0, 0, 0, 7, 0, 0, 1, 1}),
        Text(1516, "m/d"),      Colour(1644, kFactoryBlack), F64(1652, 0.0),    U8(1660, {1, 0}),
    };
    return table;
}

inline const Table& ThreeDFactoryTable()
{
    // Built by a lambda so that loops can add the runs repeated for each axis while the finished
    // table stays const.
    static const Table table = [] {
        Table t = {U8(0, {9, 9, 1, 1}), U8(22, {1}), Text(23, "Helvetica"), Text(279, "Helvetica"),
                   I32(536, 2),        I32(540, 2), Text(580, "Category"), Text(836, "Y-axis"),
                   Text(1092, "Z-axis"), U8(2140, {0, 1, 1, 1}), U8(2178, {0, 0, 0})};
        for (size_t at : {544, 556, 568}) {   // number formats: flag 0, 2 decimals, kind 1
            t.push_back(I32(at + 4, 2));
            t.push_back(I32(at + 8, 1));
        }
        // -1 is four bytes of 0xFF, so these integers have to be listed; unlisted they would be
        // expected as zero.
        for (size_t at : {1348, 1352, 1356, 2128, 2132, 2136}) t.push_back(I32(at, -1));
        for (size_t at : {2184, 2192, 2216, 2232, 2240, 2248, 2304, 2312, 2336}) t.push_back(F64(at, 0.0));
        for (size_t at : {2200, 2208, 2224, 2256, 2264, 2272, 2320, 2328, 2344}) t.push_back(F64(at, 1.0));
        for (size_t at : {2280, 2288, 2296}) t.push_back(F64(at, 0.1));
        t.push_back(U8(2352, {0}));
        // The flags have their own offsets because their distance to the block behind them varies:
        // 2353 to 2364 is 11 bytes, 3140 to 3148 and 3924 to 3932 are 8.
        for (size_t flags : {2353, 3140, 3924}) t.push_back(U8(flags, {1, 1, 0, 0, 0, 0, 1, 0}));
        // Each block holds an integer, three 256-byte texts and another integer, 776 bytes in all.
        // The first ends at 2364 + 776 = 3140, where the flags of the second begin.
        for (size_t at : {2364, 3148, 3932}) {
            t.push_back(I32(at, 1));
            t.push_back(Text(at + 4, "m/d"));
            t.push_back(Text(at + 260, "$"));
            t.push_back(Text(at + 516, "%"));
            t.push_back(I32(at + 772, 0));
        }
        return t;
    }();
    return table;
}

} // namespace image_test
