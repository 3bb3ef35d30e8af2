/*
 * Writes records through one handler, closes it, and reads them back through a second handler on
 * the same name. The tests climb from groups of plain values and rectangles to named lists, slider
 * records and nested column descriptions. Reads follow the order of the writes, because the stream
 * moves forward even when a read fails. The last part builds column files from low-level blocks,
 * with depths and member counts that the reader must accept or refuse. Columns and lists handed
 * back by the reader belong to the test, which frees them.
 */
#include "foundation/blockfile/tests/BlockFileTestSupport.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"

namespace blockfile_test {
namespace {

TEST_F(BlockFileTest, GroupsAndRectanglesRoundTrip)
{
    // Writer and reader share one machine kind within a pass, so this proves that they agree with
    // each other under both kinds, not which byte order reaches the file.
    for (int machine : {2, 1}) {
        SCOPED_TRACE(machine);
        TheGlobalApplicationRuntimeFlags->machineKind = machine;
        {
            auto w = Writer("groups");
            // Three groups named "a" feed three reads below: one that fits, one with too few
            // outputs, and one that leaves out the name. Only the first holds -5, so the check on
            // v[4] also shows which group was read.
            ASSERT_EQ(w->writelongblock("a", 1, 2, 3, 4, -5), 1);
            ASSERT_EQ(w->writelongblock("a", 1, 2, 3, 4, 5), 1);
            ASSERT_EQ(w->writelongblock("a", 1, 2, 3, 4, 5), 1);
            ASSERT_EQ(w->writeDFPblock(nullptr, 1.0, 2.5), 1);
            ASSERT_EQ(w->writeunsigned_charblock(nullptr, 0x01, 0x80, 0xFF), 1);
            ASSERT_EQ(w->writecharblock("c", 'x', 'y'), 1);
            ASSERT_EQ((w->writeRGBColorblock(nullptr, RGBColor{1, 2, 3}, RGBColor{0xFFFF, 0x8000, 0})), 1);
            Rect r{10, 20, 30, 40};
            // The braces fill longRect in another order than Rect: the second value of a Rect is
            // left, while here left is the third, as the checks after reading show.
            longRect lr{1, 2, 3, 4};
            DFPRect dr{3, 4, 1, 2}; // top 3, bottom 4, left 1, right 2
            ASSERT_EQ(w->writeRect("r", &r), 1);
            ASSERT_EQ(w->writelongRect(nullptr, &lr), 1);
            ASSERT_EQ(w->writeDFPRect(nullptr, &dr), 1);
            ASSERT_EQ(w->writeDFPblock("Y", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20), 1);
            ASSERT_EQ(w->Close(), 1);
        }
        auto rd = Reader("groups");
        int32_t v[5] = {};
        EXPECT_EQ(rd->readlongblock("a", &v[0], &v[1], &v[2], &v[3], &v[4]), 1);
        EXPECT_EQ(v[4], -5);
        // Wrong count, then a missing name: both fail and leave the outputs alone; the
        // stream goes on behind what they examined.
        int32_t untouched = 99;
        // Four outputs against five stored items. The failed read still uses up this group, so the
        // next call meets the third "a".
        EXPECT_EQ(rd->readlongblock("a", &untouched, &v[1], &v[2], &v[3]), 0);
        EXPECT_EQ(untouched, 99);
        EXPECT_EQ(rd->readlongblock(nullptr, &v[0], &v[1], &v[2], &v[3], &v[4]), 0);
        // That attempt stopped at the named start: the leaf inside it comes next.
        EXPECT_EQ(rd->readblockrequirematch(nullptr, v, kBlock_i_32, 5), 1);
        double d1 = 0, d2 = 0;
        EXPECT_EQ(rd->readDFPblock(nullptr, &d1, &d2), 1);
        EXPECT_EQ(d2, 2.5);
        char c1 = 0, c2 = 0, c3 = 0;
        // Written as unsigned char and read as char; the casts below undo the sign, since 0x80 in
        // a signed char is -128 and would not equal 128.
        EXPECT_EQ(rd->readcharblock(nullptr, &c1, &c2, &c3), 1);
        EXPECT_EQ(static_cast<uint8_t>(c2), 0x80);
        EXPECT_EQ(static_cast<uint8_t>(c3), 0xFF);
        unsigned char u1 = 0, u2 = 0;
        // The opposite crossing: a char group read into unsigned char.
        EXPECT_EQ(rd->readunsigned_charblock("c", &u1, &u2), 1);
        EXPECT_EQ(u2, 'y');
        RGBColor k1{}, k2{};
        EXPECT_EQ(rd->readRGBColorblock(nullptr, &k1, &k2), 1);
        EXPECT_EQ(k2.red, 0xFFFF);
        EXPECT_EQ(k2.green, 0x8000);
        EXPECT_EQ(k1.blue, 3);
        Rect r{};
        longRect lr{};
        DFPRect dr{};
        EXPECT_EQ(rd->readRect("r", &r), 1);
        EXPECT_EQ(r.top, 10);
        EXPECT_EQ(r.left, 20);
        EXPECT_EQ(r.bottom, 30);
        EXPECT_EQ(r.right, 40);
        EXPECT_EQ(rd->readlongRect(nullptr, &lr), 1);
        EXPECT_EQ(lr.left, 3);
        EXPECT_EQ(lr.top, 1);
        EXPECT_EQ(rd->readDFPRect(nullptr, &dr), 1);
        EXPECT_EQ(dr.left, 1);
        EXPECT_EQ(dr.right, 2);
        EXPECT_EQ(dr.top, 3);
        EXPECT_EQ(dr.bottom, 4);
        double y[20];
        // Twenty values in one call exercise a long argument list; checking the last one catches a
        // dropped or shifted item.
        EXPECT_EQ(rd->readDFPblock("Y", &y[0], &y[1], &y[2], &y[3], &y[4], &y[5], &y[6], &y[7], &y[8], &y[9], &y[10],
                                   &y[11], &y[12], &y[13], &y[14], &y[15], &y[16], &y[17], &y[18], &y[19]),
                  1);
        EXPECT_EQ(y[19], 20.0);
    }
}

TEST_F(BlockFileTest, RectangleItemOrderIsLeftRightTopBottom)
{
    {
        auto w = Writer("rect");
        // Declared as top 10, left 20, bottom 30, right 40, so the stored order left, right, top,
        // bottom gives 20, 40, 10, 30.
        Rect r{10, 20, 30, 40};
        ASSERT_EQ(w->writeRect(nullptr, &r), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    auto rd = Reader("rect");
    int32_t items[4];
    // Reading the leaf as four plain integers shows the stored order itself. A round trip through
    // readRect would also pass if both sides used the same wrong order.
    ASSERT_EQ(rd->readblockrequirematch(nullptr, items, kBlock_i_32, 4), 1);
    EXPECT_EQ(items[0], 20);
    EXPECT_EQ(items[1], 40);
    EXPECT_EQ(items[2], 10);
    EXPECT_EQ(items[3], 30);
}

TEST_F(BlockFileTest, VectorUnpacking)
{
    // The number of output pointers tells how many elements are unpacked; checking the last one
    // shows that the whole vector was walked.
    const double d[3] = {1, 2, 3};
    double a, b, c;
    loadDFPVectorIntoVars(d, &a, &b, &c);
    EXPECT_EQ(c, 3);
    const RGBColor k[2] = {{1, 2, 3}, {4, 5, 6}};
    RGBColor x, y;
    loadRGBColorVectorIntoVars(k, &x, &y);
    EXPECT_EQ(y.blue, 6);
}

// Builds a list with a nameless entry in the middle, plus an active item, a byte and a double, so
// that the round trip has to carry more than the texts.
std::unique_ptr<SearchableBxNamedObjectList> ThreeNames()
{
    auto list = std::make_unique<SearchableBxNamedObjectList>();
    int ok = 0;
    list->Insert("first", &ok);
    list->Insert(nullptr, &ok);
    list->Insert("third", &ok);
    list->SetActiveItem(2);
    list->SetunsignedcharNo(4, 9);
    list->SetDFPValueNo(0, 1.5);
    return list;
}

TEST_F(BlockFileTest, NamedObjectListsRoundTripWithAndWithoutName)
{
    auto list = ThreeNames();
    {
        auto w = Writer("list");
        ASSERT_EQ(w->writePlainSearchableBxNamedObjectList("Caller", list.get()), 1);
        ASSERT_EQ(w->writePlainSearchableBxNamedObjectList(nullptr, list.get()), 1);
        // A null list is refused, and the refusal sticks: Close reports 0 although the two earlier
        // writes succeeded.
        ASSERT_EQ(w->writePlainSearchableBxNamedObjectList(nullptr, nullptr), 0);
        ASSERT_EQ(w->Close(), 0);
    }
    EXPECT_TRUE(FolderEntries().empty()); // the failed call failed the file
    {
        auto w = Writer("list");
        ASSERT_EQ(w->writePlainSearchableBxNamedObjectList("Caller", list.get()), 1);
        ASSERT_EQ(w->writePlainSearchableBxNamedObjectList(nullptr, list.get()), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    auto rd = Reader("list");
    // The cast lets both elements deduce as const char*; a bare nullptr would not compile in this
    // list.
    for (const char* expectedName : {"Caller", static_cast<const char*>(nullptr)}) {
        char* name = nullptr;
        SearchableBxNamedObjectList* back = nullptr;
        ASSERT_EQ(rd->readAndCreatePlainSearchableBxNamedObjectList(&name, &back), 1);
        if (expectedName)
            EXPECT_STREQ(name, expectedName);
        else
            EXPECT_EQ(name, nullptr);
        ASSERT_EQ(back->Howmany(), 3);
        EXPECT_STREQ(back->GetPointerToTextAbsolutePos(0), "first");
        const char* second = back->GetPointerToTextAbsolutePos(1);
        // The entry inserted with a null name may come back as null or as an empty text; either is
        // accepted.
        EXPECT_TRUE(!second || !second[0]);
        EXPECT_STREQ(back->GetPointerToTextAbsolutePos(2), "third");
        EXPECT_EQ(back->GetActiveItem(), 2u);
        EXPECT_EQ(back->GetunsignedcharNo(4), 9);
        EXPECT_EQ(back->GetDFPValueNo(0), 1.5);
        // Ownership of both results passes to the caller, by different routes: free for the name,
        // delete for the list.
        std::free(name);
        delete back;
    }
}

TEST_F(BlockFileTest, SliderMemoryRoundTrips)
{
    // The values include -1 and 255, which would change if a field were stored too narrow or with
    // the wrong sign.
    DiagramSlidersEtc record{{1, 2, 3, 4, -1}, {0, 1, -1, 0, 1}, {1, 0, -1, 1, 0}, {0, 1, 2, 3, 255}};
    {
        auto w = Writer("sliders");
        ASSERT_EQ(w->writeDiagramSlidersEtc(&record), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    DiagramSlidersEtc back{};
    auto rd = Reader("sliders");
    ASSERT_EQ(rd->readDiagramSlidersEtc(&back), 1);
    // Compares the whole record at once, so a field that the writer or reader leaves out shows up
    // if its value here is not zero.
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0);
}

// Makes a column whose fields not set here are zero and whose members pointer is null. The seed
// only shifts titleSize, which tells columns apart: seed 2 gives 14. The caller owns the result
// and releases it with FreeColumn.
StratigraphicDiagramColumnDescription* NewColumn(int32_t kind, int32_t seed)
{
    auto* c = new StratigraphicDiagramColumnDescription{};
    c->identifier = 5;
    c->kind = kind;
    std::strcpy(c->titleFont, "Helvetica");
    std::strcpy(c->axisFont, "Times");
    c->textColumnFont[255] = 'x'; // the whole field travels; the reader ends it
    c->fillOn = 1;
    c->titleSize = 12 + seed;
    c->decimals = 3;
    c->scaleType = 2;
    c->dataIndex = -1;
    c->titleColour = {1, 2, 3};
    c->markerColour = {4, 5, 6};
    c->columnSpacing = 0.5;
    c->fixedStep = -2.5;
    return c;
}

// Frees a column and everything below it, depth first. The member columns go before their list,
// because the list holds the only pointers to them. Null is accepted, so the result of a failed
// read can be passed straight in.
void FreeColumn(StratigraphicDiagramColumnDescription* c)
{
    if (!c) return;
    if (c->members) {
        for (int32_t i = 0; i < c->members->Howmany(); ++i)
            FreeColumn(static_cast<StratigraphicDiagramColumnDescription*>(c->members->GetPointerToDataAbsolutePos(i)));
        delete c->members;
    }
    delete c;
}

// The arguments are not interchangeable: a is the column read back and b the one written. The last
// byte of textColumnFont must be 0 in a, though NewColumn put an 'x' there in b. Identifiers are
// left out, since the reader hands out new ones.
void ExpectSameColumn(const StratigraphicDiagramColumnDescription* a, const StratigraphicDiagramColumnDescription* b)
{
    EXPECT_EQ(a->kind, b->kind);
    EXPECT_STREQ(a->titleFont, b->titleFont);
    EXPECT_STREQ(a->axisFont, b->axisFont);
    EXPECT_EQ(a->textColumnFont[255], 0);
    EXPECT_EQ(a->fillOn, b->fillOn);
    EXPECT_EQ(a->titleSize, b->titleSize);
    EXPECT_EQ(a->decimals, b->decimals);
    EXPECT_EQ(a->scaleType, b->scaleType);
    EXPECT_EQ(a->dataIndex, b->dataIndex);
    EXPECT_EQ(a->markerColour.blue, b->markerColour.blue);
    EXPECT_EQ(a->fixedStep, b->fixedStep);
}

TEST_F(BlockFileTest, StratigraphicColumnsRoundTripWithMembers)
{
    // Kind 4 is used with and without members, and kind 2 as a plain column, so that the two
    // container cases and the simple case follow each other in one file.
    StratigraphicDiagramColumnDescription* container = NewColumn(4, 0);
    container->members = new SearchableBxNamedObjectList;
    int ok = 0;
    container->members->Insert("Quartz", NewColumn(6, 1), &ok);
    container->members->Insert("Feldspar", NewColumn(6, 2), &ok);
    StratigraphicDiagramColumnDescription* text = NewColumn(2, 3);
    StratigraphicDiagramColumnDescription* emptyContainer = NewColumn(4, 4);
    {
        auto w = Writer("strat");
        ASSERT_EQ(w->writeStratigraphicDiagramColumnDescription(container), 1);
        ASSERT_EQ(w->writeStratigraphicDiagramColumnDescription(text), 1);
        ASSERT_EQ(w->writeStratigraphicDiagramColumnDescription(emptyContainer), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    // Only containers carry a member count: the full one and the empty one.
    Bytes bytes = ReadWholeFile(PathOf("strat"));
    std::string file(bytes.begin(), bytes.end());
    size_t counts = 0;
    // Stepping on by one after each hit keeps find from returning the same place again; with no
    // further hit the loop ends before the step.
    for (size_t at = 0; (at = file.find("<Num_Members>", at)) != std::string::npos; ++at) ++counts;
    EXPECT_EQ(counts, 2u);
    auto rd = Reader("strat");
    // Taken before the first read, because reading a column gives it a new identifier.
    int32_t before = TheGlobalApplicationRuntimeFlags->uniqueIdentifierCounter;
    StratigraphicDiagramColumnDescription* a = rd->readAndCreateStratigraphicDiagramColumnDescription();
    StratigraphicDiagramColumnDescription* b = rd->readAndCreateStratigraphicDiagramColumnDescription();
    StratigraphicDiagramColumnDescription* c = rd->readAndCreateStratigraphicDiagramColumnDescription();
    ASSERT_TRUE(a && b && c);
    ExpectSameColumn(a, container);
    ExpectSameColumn(b, text);
    ExpectSameColumn(c, emptyContainer);
    // A container written with no members comes back with a null list, not an empty one.
    EXPECT_EQ(c->members, nullptr);
    ASSERT_NE(a->members, nullptr);
    ASSERT_EQ(a->members->Howmany(), 2);
    EXPECT_STREQ(a->members->GetPointerToTextAbsolutePos(1), "Feldspar");
    auto* feldspar = static_cast<StratigraphicDiagramColumnDescription*>(a->members->GetPointerToDataAbsolutePos(1));
    ASSERT_NE(feldspar, nullptr);
    // Feldspar was made with seed 2, so 12 + 2; the 13 of Quartz here would mean that the members
    // had changed places.
    EXPECT_EQ(feldspar->titleSize, 14);
    // Identifiers are fresh, distinct and above the counter as it stood.
    EXPECT_GT(a->identifier, before);
    EXPECT_NE(a->identifier, b->identifier);
    EXPECT_NE(feldspar->identifier, a->identifier);
    FreeColumn(a);
    FreeColumn(b);
    FreeColumn(c);
    FreeColumn(container);
    FreeColumn(text);
    FreeColumn(emptyContainer);
}

// Writes a chain of containers, each holding one member, `depth` levels below the top,
// with the low-level calls, as a hostile file could hold it.
void WriteChain(BxFile_Handler* w, int depth, int32_t claimedMembers, int32_t listedMembers)
{
    // Supplies the identifier, kind, font and fillOn; the other fields are written as zeros from
    // the arrays below. The sequence of types and counts has to follow the layout the reader
    // expects, or every case would fail for the wrong reason.
    StratigraphicDiagramColumnDescription* c = NewColumn(3, 0);
    const int32_t zeros16[16] = {};
    const int32_t zeros7[7] = {};
    const RGBColor colours[7] = {};
    const double numbers[6] = {};
    ASSERT_EQ(w->writeStartOfBlock("StratigraphicDiagramColumnDescription_A"), 1);
    w->writeblock(nullptr, &c->identifier, kBlock_i_32, 1);
    w->writeblock(nullptr, &c->kind, kBlock_i_32, 1);
    for (int i = 0; i < 3; ++i) w->writeblock(nullptr, c->titleFont, kBlock_i_8, 256);
    w->writeblock(nullptr, &c->fillOn, kBlock_i_8, 1);
    w->writeblock(nullptr, zeros16, kBlock_i_32, 16);
    w->writeblock(nullptr, zeros7, kBlock_i_32, 7);
    w->writeblock(nullptr, colours, kBlock_rgb_48, 7);
    w->writeblock(nullptr, numbers, kBlock_f_64, 6);
    // The lowest column claims no members and writes no list, which ends the chain.
    int32_t m = depth > 0 ? claimedMembers : 0;
    w->writeblock("Num_Members", &m, kBlock_i_32, 1);
    if (depth > 0) {
        SearchableBxNamedObjectList list;
        int ok = 0;
        // The claimed count and the number of listed names are set apart from each other, so a
        // file can contradict itself. Whatever they say, just one member column follows.
        for (int32_t i = 0; i < listedMembers; ++i) list.Insert("m", &ok);
        w->writePlainSearchableBxNamedObjectList(nullptr, &list);
        // The member is written before this column's end mark, so each level lies inside its
        // parent.
        WriteChain(w, depth - 1, claimedMembers, listedMembers);
    }
    w->writeEndOfBlock("StratigraphicDiagramColumnDescription_A");
    delete c;
}

TEST_F(BlockFileTest, HostileStratigraphicColumnsFailCleanly)
{
    struct Case { const char* what; int depth; int32_t claimed, listed; bool reads; };
    // Depth counts levels below the top, so the deepest allowed file holds one column more than
    // the constant. The next row adds a single level and must fail, which pins the limit from both
    // sides. The last three rows keep the depth at 1 and vary only the counts.
    const Case cases[] = {
        {"deepest allowed", kMaximumStratigraphicColumnDepth, 1, 1, true},
        {"too deep", kMaximumStratigraphicColumnDepth + 1, 1, 1, false},
        {"absurd count", 1, 2000000000, 1, false},
        {"count beyond the list", 1, 2, 1, false},
        {"list beyond the count", 1, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto w = Writer("hostile");
            WriteChain(w.get(), c.depth, c.claimed, c.listed);
            // Closing succeeds in every case: the blocks themselves are well formed, and the
            // refusal has to come from the column reader.
            ASSERT_EQ(w->Close(), 1);
        }
        auto rd = Reader("hostile");
        StratigraphicDiagramColumnDescription* column = rd->readAndCreateStratigraphicDiagramColumnDescription();
        EXPECT_EQ(column != nullptr, c.reads);
        if (!c.reads) {
            // A refused column also ends the reading session, leaving the handler idle instead of
            // somewhere inside the column.
            EXPECT_EQ(rd->GetState(), kBxFileIdle);
        }
        FreeColumn(column);
    }
    // A container nested deeper than the reader takes is not written either.
    StratigraphicDiagramColumnDescription* top = NewColumn(3, 0);
    StratigraphicDiagramColumnDescription* at = top;
    // The <= runs one time more than the constant, so the lowest member lies one level deeper than
    // the limit.
    for (int i = 0; i <= kMaximumStratigraphicColumnDepth; ++i) {
        at->members = new SearchableBxNamedObjectList;
        StratigraphicDiagramColumnDescription* member = NewColumn(3, 0);
        int ok = 0;
        at->members->Insert("m", member, &ok);
        at = member;
    }
    auto w = Writer("deep");
    EXPECT_EQ(w->writeStratigraphicDiagramColumnDescription(top), 0);
    FreeColumn(top);
}

} // namespace
} // namespace blockfile_test
