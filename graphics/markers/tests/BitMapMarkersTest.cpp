// The bit-map marker form: defining layers by rows and whole maps, colours and names,
// comparing with another marker, drawing pixel by pixel and the location rectangle.
#include "foundation/numeric/BitMapsAndArrays.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/markers/tests/MarkerCanvas.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<SymbolMod> BitMapMarker(int w, int h, const char* name = "probe") {
    int ok = 0;
    auto m = std::make_unique<SymbolMod>(w, h, 15, 15, const_cast<char*>(name), &ok);
    EXPECT_EQ(ok, 1);
    return m;
}

TEST(BitMapMarkers, ConstructionRefusesEvenDimensions) {
    int ok = 0;
    SymbolMod good(9, 9, 15, 15, const_cast<char*>("m"), &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(good.IsSymbolVectorBased(), 0);
    EXPECT_STREQ(good.GetPointerToname(), "m");
    for (int k = 0; k < 4; ++k) {
        int d[4] = {9, 9, 15, 15};
        d[k] = 8;
        SymbolMod bad(d[0], d[1], d[2], d[3], const_cast<char*>("m"), &ok);
        EXPECT_EQ(ok, 0) << k;
    }
    SymbolMod noName(9, 9, 0, 0, const_cast<char*>(""), &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(noName.GetPointerToname(), nullptr);
}

TEST(BitMapMarkers, TheVectorFormRefusesDefinitions) {
    SymbolMod vector;
    char row[] = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXX";  // 29, the vector form's width
    RGBColMod c(1, 2, 3);
    CMYKColorCode p(1, 2, 3, 4);
    int ok = 0;
    FlagMap map(29, 29, &ok);
    EXPECT_EQ(vector.DefineScreenSkelletRow(0, row), 0);
    EXPECT_EQ(vector.DefineScreenSkellet(&map), 0);
    EXPECT_EQ(vector.DefineScreenSkelletColor(&c), 0);
    EXPECT_EQ(vector.DefinePrintSkelletColor(&p), 0);
    EXPECT_EQ(vector.DefineSymbSkelletColor(const_cast<char*>("black")), 0);
}

TEST(BitMapMarkers, RowsCheckTheirLengthAndRowAndKeepEarlierBits) {
    auto m = BitMapMarker(9, 9);
    char eight[] = "XXXXXXXX";
    char a[] = "X........", b[] = "........X";
    EXPECT_EQ(m->DefineScreenSkelletRow(0, eight), 0);
    EXPECT_EQ(m->DefineScreenSkelletRow(9, a), 0);
    EXPECT_EQ(m->DefineScreenSkelletRow(-1, a), 0);
    EXPECT_EQ(m->DefineScreenSkelletRow(4, a), 1);
    EXPECT_EQ(m->DefineScreenSkelletRow(4, b), 1);
    FlagMap* skeleton = nullptr;
    int w = 0, h = 0;
    EXPECT_EQ(m->GetScreenData(&w, &h, &skeleton, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->GetBit(0, 4), 1);
    EXPECT_EQ(skeleton->GetBit(8, 4), 1);
    EXPECT_EQ(skeleton->GetBit(4, 4), 0);
    char print[] = "XXXXXXXXXXXXXXX";
    EXPECT_EQ(m->DefinePrintLabel4Row(14, print), 1);
    FlagMap* layers[12] = {};
    int sw, sh, pw, ph, first;
    EXPECT_EQ(m->GetData(&sw, &sh, &pw, &ph, &first, &layers[0], &layers[1], &layers[2], &layers[3], &layers[4], &layers[5], &layers[6],
                         &layers[7], &layers[8], &layers[9], &layers[10], &layers[11]),
              1);
    EXPECT_EQ(pw, 15);
    EXPECT_EQ(first, 1);
    EXPECT_NE(layers[11], nullptr);
    EXPECT_EQ(layers[6], nullptr);
}

TEST(BitMapMarkers, AWholeLayerReplacesTheRowBuiltMapWithoutOwningTheNewOne) {
    int ok = 0;
    auto callers = std::make_unique<FlagMap>(9, 9, &ok);
    FlagMap wrong(7, 9, &ok);
    {
        auto m = BitMapMarker(9, 9);
        char row[] = "XXXXXXXXX";
        EXPECT_EQ(m->DefineScreenSkelletRow(0, row), 1);
        EXPECT_EQ(m->DefineScreenSkellet(nullptr), 0);
        EXPECT_EQ(m->DefineScreenSkellet(&wrong), 0);
        EXPECT_EQ(m->DefineScreenSkellet(callers.get()), 1);
        EXPECT_EQ(m->DefineScreenSkellet(callers.get()), 1);  // not owned: taken again
        FlagMap* skeleton = nullptr;
        m->GetScreenData(nullptr, nullptr, &skeleton, nullptr, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(skeleton, callers.get());
    }
    callers->SetBit(1, 1);  // still alive after the marker is gone
    EXPECT_EQ(callers->GetBit(1, 1), 1);
}

TEST(BitMapMarkers, ColoursAndNames) {
    auto m = BitMapMarker(9, 9);
    RGBColMod red(65535, 0, 0), copy(0, 0, 0);
    EXPECT_EQ(m->GetScreenData(&copy, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(m->DefineScreenSkelletColor(&red), 1);
    EXPECT_EQ(m->DefineScreenLabel4Color(nullptr), 1);  // made black, nothing copied
    EXPECT_EQ(m->GetScreenData(&copy, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(copy.EqualColor(&red), 1);
    CMYKColorCode cmyk(1, 2, 3, 4);
    EXPECT_EQ(m->DefinePrintFillColor(&cmyk), 1);
    EXPECT_EQ(m->GetPointersToSymbolicColors(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(m->DefineSymbFillColor(const_cast<char*>("")), 0);
    EXPECT_EQ(m->DefineSymbFillColor(const_cast<char*>("ochre")), 1);
    EXPECT_EQ(m->DefineSymbFillColor(const_cast<char*>("umber")), 1);
    EXPECT_EQ(m->GetPointersToSymbolicColors(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

TEST(BitMapMarkers, ComparingScreenLayersAndColours) {
    char cross[] = "....X....", bar[] = "XXXXXXXXX";
    auto a = BitMapMarker(9, 9), b = BitMapMarker(9, 9), other = BitMapMarker(11, 9), empty = BitMapMarker(9, 9);
    char crossWide[] = ".....X.....";
    a->DefineScreenSkelletRow(4, cross);
    b->DefineScreenSkelletRow(4, cross);
    other->DefineScreenSkelletRow(4, crossWide);
    EXPECT_EQ(a->EqualScreenSymbol(b.get()), 1);
    EXPECT_EQ(a->EqualScreenSymbol(nullptr), 0);
    EXPECT_EQ(a->EqualScreenSymbol(empty.get()), 0);
    EXPECT_EQ(a->EqualScreenSymbol(other.get()), 0);
    b->DefineScreenLabel1Row(0, bar);  // b has a layer a lacks
    EXPECT_EQ(a->EqualScreenSymbol(b.get()), 0);
    EXPECT_EQ(a->EqualScreenSymbol(b.get(), 1, 1, 0, 1, 1, 1), 1);
    EXPECT_EQ(a->EqualScreenSymbol(b.get(), 0, 1, 0, 0, 0, 0), 0);  // nothing compared
    b->DefineScreenSkelletRow(0, bar);
    EXPECT_EQ(a->EqualScreenSymbol(b.get(), 1, 0, 0, 0, 0, 0), 0);

    RGBColMod red(65535, 0, 0), blue(0, 0, 65535);
    EXPECT_EQ(a->EqualScreenSymbolColor(b.get()), 0);  // b has no colour at all
    a->DefineScreenSkelletColor(&red);
    b->DefineScreenSkelletColor(&red);
    EXPECT_EQ(a->EqualScreenSymbolColor(b.get()), 1);
    a->DefineScreenFillColor(&blue);
    EXPECT_EQ(a->EqualScreenSymbolColor(b.get()), 0);  // b lacks the fill colour
    EXPECT_EQ(a->EqualScreenSymbolColor(b.get(), 1, 0, 0, 0, 0, 0), 1);
    b->DefineScreenFillColor(&red);
    EXPECT_EQ(a->EqualScreenSymbolColor(b.get()), 0);
    EXPECT_EQ(a->EqualScreenSymbolColor(nullptr), 0);
}

TEST(BitMapMarkers, DrawsItsPixelsAndItsLocation) {
    auto m = BitMapMarker(5, 3);
    char full[] = "XXXXX", dot[] = "..X..";
    Rect r;
    m->FillInSymbolLocation(100, 100, &r);
    EXPECT_EQ(r.left, 96);
    EXPECT_EQ(r.bottom, 104);
    for (int row = 0; row < 3; ++row) m->DefineScreenSkelletRow(row, row == 1 ? dot : full);
    m->FillInSymbolLocation(100, 100, &r);
    EXPECT_EQ(r.left, 98);
    EXPECT_EQ(r.right, 102);
    EXPECT_EQ(r.top, 99);
    EXPECT_EQ(r.bottom, 101);

    MarkerCanvas canvas(200, 200, false);
    m->DrawSymbol(100, 100);  // no skeleton colour yet: nothing
    EXPECT_EQ(canvas.Class(98, 99), 'G');
    RGBColMod black(0, 0, 0);
    m->DefineScreenSkelletColor(&black);
    m->DrawSymbol(100, 100);
    EXPECT_EQ(canvas.Class(98, 99), 'B');
    EXPECT_EQ(canvas.Class(102, 101), 'B');
    EXPECT_EQ(canvas.Class(100, 100), 'B');
    EXPECT_EQ(canvas.Class(99, 100), 'G');
    EXPECT_EQ(canvas.Class(103, 100), 'G');

    // Without a fill layer the given colour replaces the skeleton colour when asked.
    RGBColor green = kMarkerGreen;
    m->DrawSymbol(50, 50, &green, 1);
    EXPECT_EQ(canvas.Class(48, 49), 'M');
    m->DrawSymbol(50, 150, &green, 0);
    EXPECT_EQ(canvas.Class(48, 149), 'B');
    // With a fill layer its bits take the given colour and the skeleton keeps its own.
    m->DefineScreenHasTheFillColorRow(1, full);
    m->DrawSymbol(150, 50, &green, 0);
    EXPECT_EQ(canvas.Class(149, 50), 'M');
    EXPECT_EQ(canvas.Class(150, 50), 'B');
    EXPECT_EQ(canvas.Class(148, 49), 'B');
}

}  // namespace
