// Filter criteria and regions: value rules, identity, drawing, and every stored form read
// from exact bytes, written back, and refused when cut short or out of range.
#include "model/filter/FilterCriteria.h"

#include "foundation/blockfile/tests/BlockFileTestSupport.h"
#include "foundation/files/FileObject.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/files/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>
#include "tests/support/Undefined.h"

using blockfile_test::Bytes;

namespace {


// Little-endian byte builder of the per-user and older records.
struct Builder {
    Bytes bytes;
    // Appends the four bytes as they lie in memory, so the little-endian form relies on a
    // little-endian machine. The builder returns itself so that a record can be written as one
    // chain.
    Builder& I32(int32_t v)
    {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + 4);
        return *this;
    }
    Builder& U8(uint8_t v)
    {
        bytes.push_back(v);
        return *this;
    }
    Builder& F64(double v)
    {
        const uint8_t* p = reinterpret_cast<const uint8_t*>(&v);
        bytes.insert(bytes.end(), p, p + 8);
        return *this;
    }
    Builder& Raw(const std::string& s)
    {
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // A 32-bit length and then the characters without a terminator: "R1" takes six bytes, an empty
    // text just the four zero bytes of its length.
    Builder& Text(const std::string& s) { return I32((int32_t)s.size()).Raw(s); }
};

// Corners run (0,0), (size,0), (size,size), (0,size). The index wraps, so n = 5 repeats the first
// corner as a fifth point and n = 0 gives an outline without points. The new[] arrays go to the
// polygon and are not freed here.
PlainPolygon* Square(double size, int n = 4)
{
    double* x = new double[n];
    double* y = new double[n];
    const double xs[4] = {0, size, size, 0}, ys[4] = {0, 0, size, size};
    for (int i = 0; i < n; ++i) {
        x[i] = xs[i % 4];
        y[i] = ys[i % 4];
    }
    return new PlainPolygon(x, y, n);
}

// The region record of the per-user file: "R1" on X/Y, units 1..4, the unit square of 2.
Bytes RegionRecord()
{
    Builder b;
    // Three texts, four units and the point count take 6 + 5 + 5 + 16 + 4 = 36 bytes.
    b.Text("R1").Text("X").Text("Y").I32(1).I32(2).I32(3).I32(4).I32(4);
    const double xs[4] = {0, 2, 2, 0}, ys[4] = {0, 0, 2, 2};
    // Points are stored as x, y pairs, 16 bytes each, which brings the record to 100 bytes. The
    // "Region" block further down stores all x values first and then all y values.
    for (int i = 0; i < 4; ++i) b.F64(xs[i]).F64(ys[i]);
    return b.bytes;
}

// Gives each test a folder of its own with one file, "record", that Open overwrites and Contents
// reads back whole.
class RecordFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/quorel-filter-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
        path_ = folder_ + "/record";
    }
    void TearDown() override { (void)std::system(("rm -rf '" + folder_ + "'").c_str()); }
    // Replaces the whole file with the bytes and opens it for reading and writing, positioned for
    // a reader to start at once. Open({}) gives an empty file for a writer. The caller has to
    // close the returned reference, unless the reader it is passed to does so.
    int Open(const Bytes& bytes)
    {
        blockfile_test::WriteWholeFile(path_, bytes);
        FSSpec spec = blockfile_test::SpecOf(path_);
        int ref = -1;
        EXPECT_EQ(FSpOpenDF(&spec, fsRdWrPerm, &ref), noErr);
        return ref;
    }
    Bytes Contents() { return blockfile_test::ReadWholeFile(path_); }
    std::string folder_, path_;
};

} // namespace

TEST(FilterCriterium, TextAndNumberRulesByValueType)
{
    struct Case {
        int kind;            // DefineCriteriumAsVariable kind
        const char* text;    // SetTextValue
        int answer;
        const char* textAfter;
        double numberAfter;  // GetDFPValue afterwards
    } cases[] = {
        {1, "12.5", 1, "12.5", 12.5},
        {1, "abc", 0, "0", 0},          // a number criterion keeps its value
        {1, "", 0, "0", 0},
        {2, "7", 1, "7", U},            // value type 3 answers the undefined value always
        {2, "12:30", 1, "12:30", U},
        {0, "abc", 1, "abc", U},
        {0, nullptr, 0, "Undefined", U},
    };
    for (const Case& c : cases) {
        // A new criterion for each case, because a criterion that is already defined refuses a
        // second definition.
        FilterCriterium f;
        ASSERT_EQ(f.DefineCriteriumAsVariable("Depth", c.kind), 1);
        EXPECT_EQ(f.SetTextValue(c.text), c.answer) << c.kind << " " << (c.text ? c.text : "null");
        EXPECT_STREQ(f.GetPointerToTextValue(), c.textAfter);
        // The expected number may be U, so this comparison needs the undefined value to equal
        // itself.
        EXPECT_EQ(f.GetDFPValue(), c.numberAfter);
        EXPECT_STREQ(f.GetPointerToname(), "Depth");
        EXPECT_EQ(f.GetCriteriumType(), kCriteriumVariable);
    }
    FilterCriterium date;
    date.DefineCriteriumAsVariable("When", 2);
    // For kind 2 the number is accepted but lands only in the text, as "5"; GetDFPValue goes on
    // answering U.
    EXPECT_EQ(date.SetDFPValue(5), 1);
    EXPECT_EQ(date.GetDFPValue(), U);
    EXPECT_STREQ(date.GetPointerToTextValue(), "5");
    FilterCriterium text;
    text.DefineCriteriumAsVariable("Name", 0);
    // A text criterion (kind 0) refuses a number outright.
    EXPECT_EQ(text.SetDFPValue(5), 0);
    EXPECT_EQ(text.DefineCriteriumAsVariable("Other", 1), 0);   // already defined
    FilterCriterium none;
    // An empty variable name is refused and leaves the criterion without a name, which reads as
    // null.
    EXPECT_EQ(none.DefineCriteriumAsVariable("", 1), 0);
    EXPECT_EQ(none.GetPointerToname(), nullptr);
}

TEST(FilterCriterium, RegionCriterionTakesTheRegionsName)
{
    int ok = 0;
    // Declared before the criterion, so it is destroyed after it and the criterion's region stays
    // valid throughout.
    RegionForFilter region("Area", Square(2), "X", "Y", nullptr, &ok);
    FilterCriterium f;
    // Starts from an action other than kFilterIncludes, so the two calls can be told apart: the
    // first must keep it, the second must reset it to kFilterIncludes.
    f.SetFilterAction(kFilterOrExcludes);
    EXPECT_EQ(f.DefineCriteriumAsRegionDoNotTouchAction(&region), 1);
    EXPECT_EQ(f.GetFilterAction(), kFilterOrExcludes);
    EXPECT_EQ(f.DefineCriteriumAsregion(&region), 1);
    EXPECT_EQ(f.GetFilterAction(), kFilterIncludes);
    EXPECT_STREQ(f.GetPointerToname(), "Area");
    EXPECT_STREQ(f.GetPointerToTextValue(), "N/A");
}

TEST(RegionForFilter, InsideAndIdentity)
{
    int ok = 0;
    RegionForFilter a("A", Square(2), "Depth", "Temp", nullptr, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(a.IsInside(1, 1), 1);
    EXPECT_EQ(a.IsInside(3, 1), 0);
    // An undefined coordinate counts as outside, whatever the other one is.
    EXPECT_EQ(a.IsInside(U, 1), 0);
    // An empty name is replaced by "NoName", and a region without an outline has no inside.
    RegionForFilter empty("", nullptr, "Depth", "Temp", nullptr, &ok);
    EXPECT_STREQ(empty.GetPointerToName(), "NoName");
    EXPECT_EQ(empty.IsInside(1, 1), 0);

    // Identity ignores the region's name and the letter case of the variable names; it depends on
    // the variables, the number of points and the coordinates.
    RegionForFilter otherName("B", Square(2), "Depth", "Temp", nullptr, &ok);
    RegionForFilter otherCase("A", Square(2), "DEPTH", "temp", nullptr, &ok);
    RegionForFilter otherVariable("A", Square(2), "Depth", "Salinity", nullptr, &ok);
    RegionForFilter otherPoint("A", Square(3), "Depth", "Temp", nullptr, &ok);
    // Five points, the last repeating the first corner: the same area, yet not identical, since
    // the counts differ.
    RegionForFilter morePoints("A", Square(2, 5), "Depth", "Temp", nullptr, &ok);
    EXPECT_EQ(a.IsThisRegionIdentical(&otherName), 1);
    EXPECT_EQ(a.IsThisRegionIdentical(&otherCase), 1);
    EXPECT_EQ(a.IsThisRegionIdentical(&otherVariable), 0);
    EXPECT_EQ(a.IsThisRegionIdentical(&otherPoint), 0);
    EXPECT_EQ(a.IsThisRegionIdentical(&morePoints), 0);
    EXPECT_EQ(a.IsThisRegionIdentical(&empty), 1);   // an outline-less other counts as the same
    EXPECT_EQ(a.IsThisRegionIdentical(nullptr), 1);
    double* nx = new double[1]{NAN};
    double* ny = new double[1]{0};
    RegionForFilter nan1("N", new PlainPolygon(nx, ny, 1), "D", "T", nullptr, &ok);
    EXPECT_EQ(nan1.IsThisRegionIdentical(&nan1), 0);   // NaN is never equal
}

TEST(RegionForFilter, InsideAgreesWithTheCrossingRuleAroundTheOutline)
{
    // A concave outline and one holding NaN: the test of the region (which skips points
    // beyond the outline's box) gives what the crossing rule gives everywhere.
    const double cx[6] = {0, 4, 4, 2, 2, 0}, cy[6] = {0, 0, 4, 4, 2, 2};
    // The third corner has no x, so the two edges that meet there have an undefined end.
    const double nx[4] = {0, 4, NAN, 0}, ny[4] = {0, 0, 4, 4};
    // The tuples hold plain pointers, as the arrays decay, so each point count has to travel with
    // its arrays.
    for (auto [xs, ys, n] : {std::tuple{cx, cy, 6}, std::tuple{nx, ny, 4}}) {
        int ok = 0;
        double* x = new double[n];
        double* y = new double[n];
        // The region gets copies, while xs and ys remain the input of the direct PointInPolygon
        // call that gives the expected answer.
        std::copy(xs, xs + n, x);
        std::copy(ys, ys + n, y);
        RegionForFilter region("R", new PlainPolygon(x, y, n), "X", "Y", nullptr, &ok);
        // Steps of 0.5 are exact in binary, so the 17 values per axis hit the corners and edges at
        // 0, 2 and 4 exactly and also reach 2 beyond the outline on every side.
        for (double px = -2; px <= 6; px += 0.5)
            for (double py = -2; py <= 6; py += 0.5)
                EXPECT_EQ(region.IsInside(px, py), PointInPolygon(n, xs, ys, px, py)) << px << " " << py;
        // Comparisons with NaN are false, so a box check may let such a point through or stop it;
        // the answer must match the crossing rule either way.
        EXPECT_EQ(region.IsInside(NAN, 1), PointInPolygon(n, xs, ys, NAN, 1));
    }
}

TEST(RegionForFilter, DrawsOnItsVariablesMirroredWhenSwapped)
{
    // The outline lands in the builder of the port's polyline: compare the nodes with
    // those of the same points drawn by hand.
    auto nodes = [](GraphicsPort* port) {
        std::vector<std::pair<int, int>> out;
        PolyLineNode n;
        // GetPolyLineNode answers 0 past the last node, which ends the loop.
        for (int i = 0; port->GetPolyLineNode(i, &n); ++i) out.push_back({n.h, n.v});
        return out;
    };
    int ok = 0;
    double* x = new double[4]{1, 5, 5, 1};
    double* y = new double[4]{2, 2, 9, 9};
    RegionForFilter region("R", new PlainPolygon(x, y, 4), "X", "Y", nullptr, &ok);
    // The names must match exactly here: "x" for "X" draws nothing, although the identity check
    // ignores case. Any Z name given also stops the drawing of this region, which has none.
    struct Case {
        const char *xName, *yName, *zName;
        bool swapped, drawn;
    } cases[] = {
        {"X", "Y", nullptr, false, true}, {"Y", "X", nullptr, true, true},  {"x", "Y", nullptr, false, false},
        {"X", "Z", nullptr, false, false}, {"X", "Y", "Z", false, false},
    };
    for (const Case& c : cases) {
        PortDrawing drawn(40, 40, true);
        region.DrawTheFilterIfVariablesMatch(drawn.port, c.xName, c.yName, c.zName);
        if (!c.drawn) {
            EXPECT_EQ(drawn.port->GetNumberOfPointsInPolylineBuilder(), 0) << c.xName << c.yName;
            continue;
        }
        PortDrawing byHand(40, 40, true);
        // The first corner comes again at the end because the region closes its outline when
        // drawing: four points give five nodes.
        const double px[5] = {1, 5, 5, 1, 1}, py[5] = {2, 2, 9, 9, 2};
        for (int i = 0; i < 5; ++i) {
            // With the variables swapped, x runs along the vertical axis, so the corner (5, 2) is
            // drawn at h = 2, v = 5.
            double h = c.swapped ? py[i] : px[i], v = c.swapped ? px[i] : py[i];
            if (i == 0) byHand.port->PortMoveto(h, v);
            else byHand.port->Drawto(h, v);
        }
        EXPECT_EQ(nodes(drawn.port), nodes(byHand.port));
        EXPECT_EQ(nodes(drawn.port).size(), 5u);
    }
    // An outline of only three points draws nothing, even though its variables match.
    double* x3 = new double[3]{1, 5, 5};
    double* y3 = new double[3]{2, 2, 9};
    RegionForFilter triangle("T", new PlainPolygon(x3, y3, 3), "X", "Y", nullptr, &ok);
    PortDrawing d(40, 40, true);
    triangle.DrawTheFilterIfVariablesMatch(d.port, "X", "Y", nullptr);
    EXPECT_EQ(d.port->GetNumberOfPointsInPolylineBuilder(), 0);
}

// ---- per-user region and criterion records

TEST_F(RecordFile, RegionRecordReadsWritesAndRefusesEveryTruncation)
{
    const Bytes fixture = RegionRecord();
    int ref = Open(fixture);
    int ok = 0;
    RegionForFilter read(ref, &ok);
    ASSERT_EQ(ok, 1);
    FSClose(ref);
    EXPECT_STREQ(read.GetPointerToName(), "R1");
    EXPECT_STREQ(read.GetPointerToXVariable(), "X");
    EXPECT_STREQ(read.GetPointerToYVariable(), "Y");
    int32_t u[4];
    read.GetUnits(&u[0], &u[1], &u[2], &u[3]);
    EXPECT_EQ(u[3], 4);
    EXPECT_EQ(read.IsInside(1, 1), 1);

    // The same path is emptied first, so the comparison below sees only what SaveTheRegion wrote.
    ref = Open({});
    EXPECT_EQ(read.SaveTheRegion(ref), 1);
    FSClose(ref);
    EXPECT_EQ(Contents(), fixture);

    // Cuts of 0 to 99 bytes end inside each field in turn; the full 100 bytes are the case read
    // above.
    for (size_t cut = 0; cut < fixture.size(); ++cut) {
        ref = Open(Bytes(fixture.begin(), fixture.begin() + (long)cut));
        RegionForFilter r(ref, &ok);
        EXPECT_EQ(ok, 0) << cut;
        // The region reader leaves the file open after a failure, so it is closed here; the
        // criterion reader closes it itself.
        FSClose(ref);
    }
    // A length or a count claiming more than the file holds.
    for (int32_t claim : {1000000, 0x7fffffff}) {
        Builder b;
        // The count claims a million points or more, but only one pair follows. At 0x7fffffff
        // points the size in bytes would no longer fit 32 bits, so the count has to be checked
        // against the file before it is used.
        b.Text("R1").Text("X").Text("Y").I32(0).I32(0).I32(0).I32(0).I32(claim).F64(0).F64(0);
        ref = Open(b.bytes);
        RegionForFilter r(ref, &ok);
        EXPECT_EQ(ok, 0);
        FSClose(ref);
        // The same claim made by the length of the first text, with two characters behind it.
        ref = Open(Builder().I32(claim).Raw("R1").bytes);
        RegionForFilter s(ref, &ok);
        EXPECT_EQ(ok, 0);
        FSClose(ref);
    }
    // A region of no points, without an outline or without names is written as the reader
    // takes it (empty names, no points), so it reads back the same and a file holding one
    // can still be saved.
    RegionForFilter none("N", Square(2, 0), "X", "Y", nullptr, &ok);
    RegionForFilter bare("N", nullptr, "X", "Y", nullptr, &ok);
    RegionForFilter nameless(nullptr, nullptr, nullptr, nullptr, nullptr, &ok);
    ref = Open({});
    EXPECT_EQ(none.SaveTheRegion(ref), 1);
    EXPECT_EQ(bare.SaveTheRegion(ref), 1);
    EXPECT_EQ(nameless.SaveTheRegion(ref), 1);
    FSClose(ref);
    const Bytes written = Contents();
    // Each of the first two records has three lengths (12), three letters (3) and the units with
    // the count (20), so 35 bytes; the nameless one has 12 + 20 = 32. Together that is 102.
    EXPECT_EQ(written.size(), 2u * (3 * 4 + 3 + 20) + 32);
    ref = Open(written);
    // The three records are read one after another from the same open file, so each read has to
    // stop exactly at the end of its record.
    for (const char* name : {"N", "N", (const char*)nullptr}) {
        RegionForFilter back(ref, &ok);
        EXPECT_EQ(ok, 1);
        // A count of zero comes back as no outline, also for the region that was saved with an
        // empty one.
        EXPECT_EQ(back.GetPolygon(), nullptr);
        if (name) EXPECT_STREQ(back.GetPointerToName(), name);
        else EXPECT_EQ(back.GetPointerToName(), nullptr);
    }
    FSClose(ref);
}

TEST_F(RecordFile, CriterionRecordReadsWritesAndRefusesBadInput)
{
    Builder number;
    // In order: variable name, text value, criterion type, active flag (one byte), action, value
    // type, number, region name. This one is an active variable criterion on "Temp" with no
    // region.
    number.Text("Temp").Text("5").I32(0).U8(1).I32(3).I32(1).F64(5).I32(0);
    Builder withRegion;
    // A region criterion leaves the variable name empty and carries the region's name as its last
    // text.
    withRegion.I32(0).Text("N/A").I32(1).U8(0).I32(15).I32(0).F64(U).Text("Lake");

    int ref = Open(number.bytes);
    // Filled beforehand, so that the empty string expected below shows that the reader cleared it.
    char name[16] = "x";
    int ok = 0;
    FilterCriterium read(ref, name, sizeof name, &ok);
    ASSERT_EQ(ok, 1);
    FSClose(ref);
    EXPECT_STREQ(name, "");
    EXPECT_STREQ(read.GetPointerToname(), "Temp");
    EXPECT_EQ(read.GetFilterAction(), 3);
    EXPECT_EQ(read.IsFilterActive(), 1);
    EXPECT_EQ(read.GetDFPValue(), 5);
    ref = Open({});
    EXPECT_EQ(read.WriteTheSucker(ref), 1);
    FSClose(ref);
    EXPECT_EQ(Contents(), number.bytes);

    ref = Open(withRegion.bytes);
    FilterCriterium linked(ref, name, sizeof name, &ok);
    ASSERT_EQ(ok, 1);
    FSClose(ref);
    EXPECT_STREQ(name, "Lake");
    EXPECT_EQ(linked.GetCriteriumType(), kCriteriumRegion);
    int made = 0;
    RegionForFilter lake("Lake", Square(2), "X", "Y", nullptr, &made);
    // The reader hands back only the region's name; the link to a region is made afterwards. This
    // call keeps the stored action 15, where DefineCriteriumAsregion would reset it to
    // kFilterIncludes.
    linked.DefineCriteriumAsRegionDoNotTouchAction(&lake);
    ref = Open({});
    EXPECT_EQ(linked.WriteTheSucker(ref), 1);
    FSClose(ref);
    EXPECT_EQ(Contents(), withRegion.bytes);
    // A region with an empty name stores no region name.
    lake.ChangeName("");
    ref = Open({});
    EXPECT_EQ(linked.WriteTheSucker(ref), 1);
    FSClose(ref);
    Bytes expected = withRegion.bytes;
    // Cuts off the region name, four bytes of length and four of "Lake"; a zero length then takes
    // its place, so the record ends up four bytes shorter.
    expected.resize(expected.size() - 8);
    Builder tail;
    tail.I32(0);
    expected.insert(expected.end(), tail.bytes.begin(), tail.bytes.end());
    EXPECT_EQ(Contents(), expected);

    // Every truncation fails (the reader closes the file itself).
    for (const Bytes& fixture : {number.bytes, withRegion.bytes})
        for (size_t cut = 0; cut < fixture.size(); ++cut) {
            ref = Open(Bytes(fixture.begin(), fixture.begin() + (long)cut));
            FilterCriterium c(ref, name, sizeof name, &ok);
            EXPECT_EQ(ok, 0) << cut;
        }
    // Out-of-range codes, a length beyond the file, and a name too long for the buffer.
    struct Bad {
        // One field is wrong per row: type 3 or -1, action 0 or 17, value type 4 or -1, then a
        // length of 400 with four characters present. In the last row "Lake" meets a buffer of 4,
        // which has no room for the terminator.
        int32_t type, action, valueType, nameLength;
        size_t bufferSize;
    } bad[] = {{3, 1, 1, 4, 16}, {-1, 1, 1, 4, 16}, {0, 0, 1, 4, 16}, {0, 17, 1, 4, 16},
               {0, 1, 4, 4, 16}, {0, 1, -1, 4, 16}, {0, 1, 1, 400, 16}, {0, 1, 1, 4, 4}};
    for (const Bad& c : bad) {
        Builder b;
        b.I32(0).I32(0).I32(c.type).U8(1).I32(c.action).I32(c.valueType).F64(0).I32(c.nameLength).Raw("Lake");
        ref = Open(b.bytes);
        FilterCriterium f(ref, name, c.bufferSize, &ok);
        EXPECT_EQ(ok, 0) << c.type << " " << c.action << " " << c.valueType << " " << c.nameLength;
        // Also after a failure the buffer must hold a terminated string, as strlen would otherwise
        // run past its end.
        EXPECT_EQ(std::strlen(name) < c.bufferSize, true);
    }
}

// ---- the "Region" block

class RegionBlock : public blockfile_test::BlockFileTest {};

TEST_F(RegionBlock, RoundTripAndEveryTruncationFails)
{
    int ok = 0;
    RegionForFilter region("Pond", Square(2), "Depth", "Temp", nullptr, &ok);
    {
        // The inner scope ends the writer's life before a reader opens the same file.
        auto w = Writer("regions");
        EXPECT_EQ(region.SaveTheRegion(w.get()), 1);
        EXPECT_EQ(w->Close(), 1);
    }
    {
        auto r = Reader("regions");
        RegionForFilter read(r.get(), &ok);
        ASSERT_EQ(ok, 1);
        EXPECT_STREQ(read.GetPointerToName(), "Pond");
        EXPECT_STREQ(read.GetPointerToYVariable(), "Temp");
        // The new region is the one asked, since an outline-less argument would count as identical
        // and hide a lost outline.
        EXPECT_EQ(read.IsThisRegionIdentical(&region), 1);
    }
    const Bytes whole = blockfile_test::ReadWholeFile(PathOf("regions"));
    // The reader stops after the y coordinates: every cut before their last byte fails.
    const double ys[4] = {0, 0, 2, 2};
    const uint8_t* y = reinterpret_cast<const uint8_t*>(ys);
    // Searches for the last occurrence of the 32 bytes of y values, because the size of the block
    // headers around them is not known here.
    auto at = std::find_end(whole.begin(), whole.end(), y, y + sizeof ys);
    ASSERT_NE(at, whole.end());
    // One past the last y byte. Longer cuts lose only what follows the coordinates, which the
    // reader does not need, so they are not expected to fail.
    const size_t last = (size_t)(at - whole.begin()) + sizeof ys;
    for (size_t cut = 0; cut < last; ++cut) {
        blockfile_test::WriteWholeFile(PathOf("cut"), Bytes(whole.begin(), whole.begin() + (long)cut));
        auto h = Handler("cut");
        // A cut may leave too little for the file to open at all; that counts as refused, and
        // there is nothing to read.
        if (!h->Open(kBxFileRead)) continue;
        RegionForFilter r(h.get(), &ok);
        EXPECT_EQ(ok, 0) << cut;
    }
}

TEST_F(RegionBlock, MismatchedLeavesAreRefused)
{
    const double xs[3] = {0, 1, 2};
    const uint8_t units[4] = {0, 0, 0, 0};
    struct Case {
        bool textAsNumber;
        int32_t count;
    } cases[] = {{true, 3}, {false, 4}, {false, 0}};
    // Each case spoils one thing in an otherwise complete block: a number where the X name
    // belongs, a count of 4 with three coordinates stored, or a count of 0 with three stored.
    for (const Case& c : cases) {
        {
            auto w = Writer("bad");
            int32_t four = 4;
            w->writeStartOfBlock("Region");
            w->writeCstringblock("R");
            // A 32-bit integer leaf stands where the reader expects the text of the X variable.
            if (c.textAsNumber) w->writeblock(nullptr, &four, kBlock_i_32, 1);
            else w->writeCstringblock("X");
            w->writeCstringblock("Y");
            w->writeStartOfBlock("Units");
            w->writeblock(nullptr, units, kBlock_i_8, 4);
            w->writeEndOfBlock("Units");
            w->writeblock(nullptr, &c.count, kBlock_i_32, 1);
            w->writeblock(nullptr, xs, kBlock_f_64, 3);
            w->writeblock(nullptr, xs, kBlock_f_64, 3);
            w->writeEndOfBlock("Region");
            EXPECT_EQ(w->Close(), 1);
        }
        auto r = Reader("bad");
        // Starts at 1, so the reader has to clear it to pass.
        int ok = 1;
        RegionForFilter read(r.get(), &ok);
        EXPECT_EQ(ok, 0) << c.count;
    }
}

// ---- the older "<Region>" record

TEST_F(RecordFile, OlderRegionRecordAdvancesAndRefusesBadInput)
{
    Builder good;
    good.Raw("<Region>");
    // After its eight-character tag the older record has the same layout as the per-user one.
    const Bytes body = RegionRecord();
    good.bytes.insert(good.bytes.end(), body.begin(), body.end());
    // Four bytes that belong to no record, to show where the reader stops.
    good.Raw("tail");
    blockfile_test::WriteWholeFile(path_, good.bytes);
    int ok = 0;
    FileObject file(path_.c_str(), &ok);
    ASSERT_EQ(file.OpenBinaryFileForRead(), 1);
    long position = 0;
    RegionForFilter read(&file, &position, &ok);
    ASSERT_EQ(ok, 1);
    // The position moves past the tag and the body, 8 + 100 = 108, and not to the end of the file
    // at 112.
    EXPECT_EQ(position, (long)good.bytes.size() - 4);
    EXPECT_STREQ(read.GetPointerToName(), "R1");
    EXPECT_EQ(read.IsInside(1.5, 0.5), 1);
    file.CloseFile();

    // Writes the bytes as a new file, reads one region from its start and returns the reader's
    // result, which begins at 1 so that a refusal has to be set by the reader.
    auto readBytes = [&](const Bytes& bytes) {
        blockfile_test::WriteWholeFile(path_, bytes);
        int made = 0;
        FileObject f(path_.c_str(), &made);
        EXPECT_EQ(f.OpenBinaryFileForRead(), 1);
        long at = 0;
        int result = 1;
        RegionForFilter r(&f, &at, &result);
        f.CloseFile();
        return result;
    };
    // Drops the "tail" again, so that every cut shortens the record itself.
    const Bytes whole(good.bytes.begin(), good.bytes.end() - 4);
    for (size_t cut = 0; cut < whole.size(); ++cut)
        EXPECT_EQ(readBytes(Bytes(whole.begin(), whole.begin() + (long)cut)), 0) << cut;
    Builder wrongTag;
    // The tag has the right length but one wrong character, so the fields behind it still line up.
    wrongTag.Raw("<Regio!>").Text("R1").Text("X").Text("Y").I32(0).I32(0).I32(0).I32(0).I32(0);
    EXPECT_EQ(readBytes(wrongTag.bytes), 0);
    Builder emptyName;
    // An empty name is refused in this form, whereas the per-user record accepts it and gives a
    // null name.
    emptyName.Raw("<Region>").Text("").Text("X").Text("Y").I32(0).I32(0).I32(0).I32(0).I32(0);
    EXPECT_EQ(readBytes(emptyName.bytes), 0);
    Builder hugeCount;
    // The largest 32-bit count with a single coordinate behind it.
    hugeCount.Raw("<Region>").Text("R").Text("X").Text("Y").I32(0).I32(0).I32(0).I32(0).I32(0x7fffffff).F64(1);
    EXPECT_EQ(readBytes(hugeCount.bytes), 0);
}
