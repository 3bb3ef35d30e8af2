/*
 * Tests the pattern number conversion and the ways a PatternMod is built: from a record with a
 * QuickDraw pattern, from rows of text and from a FlagMap. Each checks which parts the object then
 * has, what it shares with its source and what a failed construction leaves behind.
 */
#include "graphics/patterns/PatternMod.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(PatternMod, WindowPatternNumberConversion) {
    // With 1 as first argument n becomes -n - 1, which undoes itself: 5 gives -6 and back. Number
    // 0 maps to -1, so it too has a distinct partner.
    EXPECT_EQ(WindowPatternNumForQuartz(1, 5), -6);
    EXPECT_EQ(WindowPatternNumForQuartz(1, -6), 5);
    EXPECT_EQ(WindowPatternNumForQuartz(0, 5), 5);
    EXPECT_EQ(WindowPatternNumForQuartz(1, WindowPatternNumForQuartz(1, 0)), 0);
}

TEST(PatternMod, RecordFormSharesTheQuickDrawPattern) {
    PixPatHandle tile = NewPixPat();
    ASSERT_NE(tile, nullptr);
    PatternDepotCoveringAllTypesOfPatterns record;
    record.colorPattern = tile;
    record.quartzPatternNumber = 3;
    record.colour = {1, 2, 3};
    auto* a = new PatternMod(&record);
    auto* b = new PatternMod(&record);
    EXPECT_EQ(a->GetTheColorPattern()->colorPattern, tile);
    EXPECT_EQ(b->GetTheColorPattern()->quartzPatternNumber, 3);
    EXPECT_EQ(a->GetColor(), nullptr);
    EXPECT_EQ(a->GetBitMap(), nullptr);
    RGBColor red{65535, 0, 0};
    a->SetPatternDepotColor(&red);
    EXPECT_EQ(a->GetTheColorPattern()->colour.red, 65535);
    // The colour is a copy of its own, unlike the pixel pattern handle, which both objects share
    // with the record.
    EXPECT_EQ(record.colour.red, 1);
    delete a;
    EXPECT_EQ(b->GetTheColorPattern()->colorPattern, tile);
    delete b;
    DisposePixPat(tile);  // still ours: neither PatternMod disposed of it
}

TEST(PatternMod, BitMapFromTextRows) {
    RGBColMod blue(0, 0, 65535);
    blue.ContourDirection(0);
    struct Case {
        std::vector<const char*> rows;
        int ok;
        std::vector<std::pair<int, int>> set;  // (column, row) bits that are set
    } cases[] = {
        {{"10", "01", nullptr}, 1, {{0, 0}, {1, 1}}},
        {{"01", "00", nullptr}, 1, {{0, 1}}},
        {{"01", "0", nullptr}, 0, {}},          // a short row
        {{"011", "000", nullptr}, 0, {}},       // fewer rows than columns
        {{"", nullptr}, 0, {}},
        {{nullptr}, 0, {}},
    };
    for (const Case& c : cases) {
        // Starts at neither result, so the test notices if the constructor leaves it unwritten.
        int ok = -1;
        PatternMod p(&blue, c.rows.data(), &ok);
        EXPECT_EQ(ok, c.ok);
        if (!c.ok) {
            EXPECT_EQ(p.GetColor(), nullptr);
            EXPECT_EQ(p.GetBitMap(), nullptr);
            continue;
        }
        ASSERT_NE(p.GetColor(), nullptr);
        EXPECT_EQ(p.GetColor()->blue, 65535);
        EXPECT_EQ(p.GetColor()->direction, 1);
        int count = 0;
        int32_t n = 0, h = 0;
        p.GetBitMap()->GetDimensions(&n, &h);
        for (int x = 0; x < n; ++x)
            for (int y = 0; y < h; ++y) count += p.GetBitMap()->GetBit(x, y);
        // Together with the loop below this proves that no other bit is set.
        EXPECT_EQ(count, (int)c.set.size());
        for (auto [x, y] : c.set) EXPECT_EQ(p.GetBitMap()->GetBit(x, y), 1);
        EXPECT_LT(p.GetTheColorPattern()->quartzPatternNumber, 0);
    }
}

TEST(PatternMod, BitMapFromFlagMap) {
    int ok = 0;
    FlagMap square(4, 4, &ok);
    ASSERT_EQ(ok, 1);
    square.SetBit(1, 2);
    square.SetBit(3, 3);
    PatternMod p(nullptr, &square, &ok);
    ASSERT_EQ(ok, 1);
    // The object holds a FlagMap of its own with equal bits, not the caller's.
    EXPECT_NE(p.GetBitMap(), &square);
    EXPECT_EQ(p.GetBitMap()->EqualFlagMap(&square), 1);
    // A null colour argument still yields a colour object, with red 0.
    EXPECT_EQ(p.GetColor()->red, 0);

    // Width and height must match. Unlike a failure from text rows, this one still leaves a
    // colour.
    FlagMap oblong(3, 4, &ok);
    PatternMod q(nullptr, &oblong, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(q.GetBitMap(), nullptr);
    EXPECT_NE(q.GetColor(), nullptr);  // the colour object stays
}

}  // namespace
