// The palette memory of a chart type: list copies and their change answers, the older
// files' form without -1 entries, the saved block and its refusals, and the recorder.
#include "foundation/blockfile/tests/BlockFileTestSupport.h"
#include "foundation/records/PaletteRecords.h"

#include <vector>

namespace blockfile_test {
namespace {

// Copies list n into a vector so that tests can compare by value. A null pointer becomes an empty
// vector, so an empty list and an n outside 0-7 look the same here.
std::vector<long> ListOf(DiagramSpecificParameters& r, int n)
{
    long* own = r.GetPointerToTheSelectionList(n);
    return own ? std::vector<long>(own, own + r.GetSizeOfSelectionList(n)) : std::vector<long>{};
}

TEST(DiagramSpecificParameters, ANewRecordIsUnsetEverywhere)
{
    DiagramSpecificParameters r;
    long x = 0, y = 0, z = 0, z2 = 0;
    r.GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(std::vector<long>({x, y, z, z2}), std::vector<long>({-1, -1, -1, -1}));
    // Runs one step past both ends of the valid range 0-7, so an index that names no list must
    // answer just as an empty list does: null, size 0 and no copy to free.
    for (int n = -1; n <= 8; ++n) {
        EXPECT_EQ(r.GetPointerToTheSelectionList(n), nullptr);
        EXPECT_EQ(r.GetSizeOfSelectionList(n), 0);
        EXPECT_EQ(r.CreateAndReturnACopyOfTheSelectionList(n), nullptr);
    }
    const DiagramSlidersEtc* s = r.GetPointerToDiagramSlidersEtc();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s->sliderValues[i], -1.0);
        EXPECT_EQ(s->checkBoxValues[i], -1);
        EXPECT_EQ(s->sliderKinds[i], -1);
        EXPECT_EQ(s->popUpValues[i], 0);
    }
}

TEST(DiagramSpecificParameters, CopyingAListAnswersWhetherItChanged)
{
    DiagramSpecificParameters r;
    long five[] = {4, 2, 9, 0, 7};
    long shuffled[] = {2, 4, 9, 0, 7};
    EXPECT_EQ(r.MakeACopyOfTheSelectionList(3, five, 5), 1); // empty before
    EXPECT_EQ(r.MakeACopyOfTheSelectionList(3, five, 5), 0); // same entries, same order
    // The same five values with the first two swapped: order is part of the comparison, so this
    // counts as a change.
    EXPECT_EQ(r.MakeACopyOfTheSelectionList(3, shuffled, 5), 1);
    // The first four entries are those already stored and only the count drops from 5 to 4, so
    // equal leading entries are not enough for a 0.
    EXPECT_EQ(r.MakeACopyOfTheSelectionList(3, shuffled, 4), 1);
    EXPECT_EQ(ListOf(r, 3), std::vector<long>({2, 4, 9, 0}));
    EXPECT_EQ(r.MakeACopyOfTheSelectionList(3, nullptr, 0), 1);
    EXPECT_EQ(r.MakeACopyOfTheSelectionList(3, nullptr, 0), 1); // empty by empty still reports a change
    // An index outside 0-7 answers 0 as well, so a 0 alone does not prove that the list holds the
    // given entries.
    EXPECT_EQ(r.MakeACopyOfTheSelectionList(8, five, 5), 0);
    EXPECT_EQ(r.MakeACopyOfTheSelectionList(-1, five, 5), 0);

    // The copy handed out is the caller's: changing it leaves the record alone.
    r.MakeACopyOfTheSelectionList(0, five, 5);
    long* copy = r.CreateAndReturnACopyOfTheSelectionList(0);
    ASSERT_NE(copy, nullptr);
    copy[0] = 99;
    EXPECT_EQ(ListOf(r, 0)[0], 4);
    delete[] copy;
}

TEST(DiagramSpecificParameters, SettersIgnoreIndexesOutsideTheFiveSlots)
{
    DiagramSpecificParameters r;
    // The nearest indexes on either side of 0-4. The values passed differ from the unset ones (3.0
    // against -1.0, 1 against -1, 4 against 0), so a write that landed in a valid slot would show
    // in the comparison below.
    for (int i : {-1, 5}) {
        r.SetSliderValue(i, 3.0);
        r.SetSliderIsDFP(i, 1);
        r.SetCheckBoxValue(i, 1);
        r.SetPopupMenuValue(i, 4);
    }
    DiagramSpecificParameters fresh;
    // Field by field: the record's padding byte is no part of its value.
    const DiagramSlidersEtc& got = *r.GetPointerToDiagramSlidersEtc();
    const DiagramSlidersEtc& want = *fresh.GetPointerToDiagramSlidersEtc();
    // All four arrays are compared because they lie next to each other: a sixth slider value, for
    // example, would fall on the check box bytes and leave the slider array itself unchanged.
    EXPECT_EQ(std::memcmp(got.sliderValues, want.sliderValues, sizeof got.sliderValues), 0);
    EXPECT_EQ(std::memcmp(got.checkBoxValues, want.checkBoxValues, sizeof got.checkBoxValues), 0);
    EXPECT_EQ(std::memcmp(got.sliderKinds, want.sliderKinds, sizeof got.sliderKinds), 0);
    EXPECT_EQ(std::memcmp(got.popUpValues, want.popUpValues, sizeof got.popUpValues), 0);
    // Slots 4 and 0 are the two ends of the accepted range, so a bounds check that is too strict
    // fails here.
    r.SetSliderValue(4, 2.5);
    r.SetPopupMenuValue(0, 3);
    EXPECT_EQ(r.GetPointerToDiagramSlidersEtc()->sliderValues[4], 2.5);
    EXPECT_EQ(r.GetPointerToDiagramSlidersEtc()->popUpValues[0], 3);
}

TEST(DiagramSpecificParameters, OlderFilesListsLoseTheirMinusOnes)
{
    DiagramSpecificParameters r;
    // Three entries with one -1 in the middle must close up to {5, 7}, with a size of 2 rather
    // than 3.
    long a[] = {5, -1, 7};
    // Nothing but -1 entries: the count given is 2, yet the list must end up empty.
    long b[] = {-1, -1};
    long c[] = {1};
    long counts[8] = {3, 2, 0, 1, 0, 0, 0, 0};
    long* lists[8] = {a, b, nullptr, c, nullptr, nullptr, nullptr, nullptr};
    // List 5 is filled beforehand although its incoming count is 0, which shows that loading
    // replaces all eight lists and does not merely add the ones that have entries.
    long old[] = {8, 8};
    r.MakeACopyOfTheSelectionList(5, old, 2);
    r.SetvariableSelections(1, 2, 3, 4);
    DiagramSlidersEtc values{{1, 2, 3, 4, 5}, {0, 1, 0, 1, 0}, {1, 1, 0, 0, 1}, {1, 2, 3, 4, 5}};
    r.LoadIgnoreMinusOnereferences(counts, lists, &values);
    EXPECT_EQ(ListOf(r, 0), std::vector<long>({5, 7}));
    EXPECT_EQ(r.GetSizeOfSelectionList(1), 0);
    EXPECT_EQ(ListOf(r, 3), std::vector<long>({1}));
    EXPECT_EQ(r.GetSizeOfSelectionList(5), 0); // the earlier list went
    long x = 0;
    // Null may be passed for the picks that are not wanted.
    r.GetvariableSelections(&x, nullptr, nullptr, nullptr);
    EXPECT_EQ(x, 1); // picks are the caller's business
    EXPECT_EQ(std::memcmp(r.GetPointerToDiagramSlidersEtc(), &values, sizeof values), 0);
}

TEST_F(BlockFileTest, ParametersRoundTripThroughTheirBlock)
{
    DiagramSpecificParameters fresh, filled;
    // The -1 in the middle must survive saving and reading, unlike in
    // LoadIgnoreMinusOnereferences, which drops each one.
    long first[] = {3, -1, 6};
    // A list whose only entry is -1 cannot be told from an empty one once stored, so this entry is
    // lost on the way.
    long minusOne[] = {-1};
    filled.MakeACopyOfTheSelectionList(0, first, 3);
    filled.MakeACopyOfTheSelectionList(1, minusOne, 1);
    long last[] = {12};
    filled.MakeACopyOfTheSelectionList(7, last, 1);
    filled.SetvariableSelections(3, 4, -1, 0);
    filled.SetSliderValue(2, 0.25);
    filled.SetCheckBoxValue(1, 1);
    filled.SetSliderIsDFP(2, 1);
    filled.SetPopupMenuValue(4, 7);
    {
        // The writer lives in its own scope, so it is closed and gone before the reader opens the
        // same file.
        auto w = Writer("params");
        ASSERT_EQ(fresh.Save(w.get(), 106), 1);
        ASSERT_EQ(filled.Save(w.get(), 42), 1);
        ASSERT_EQ(w->Close(), 1);
    }
    auto rd = Reader("params");
    // Blocks carry no key to search by here: two Read calls on one reader return them in the order
    // saved, chart type 106 first and then 42.
    DiagramSpecificParameters backFresh, back;
    long type = 0;
    ASSERT_EQ(backFresh.Read(rd.get(), &type), 1);
    EXPECT_EQ(type, 106);
    for (int n = 0; n < 8; ++n) EXPECT_EQ(backFresh.GetSizeOfSelectionList(n), 0);
    ASSERT_EQ(back.Read(rd.get(), &type), 1);
    EXPECT_EQ(type, 42);
    EXPECT_EQ(ListOf(back, 0), std::vector<long>({3, -1, 6})); // only a first -1 means empty
    EXPECT_EQ(back.GetSizeOfSelectionList(1), 0);               // one -1 reads back as empty
    EXPECT_EQ(ListOf(back, 7), std::vector<long>({12}));
    long x = 0, y = 0, z = 0, z2 = 0;
    back.GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(std::vector<long>({x, y, z, z2}), std::vector<long>({3, 4, -1, 0}));
    // The option values come back bit for bit, those never set included: slider 2 returns as 0.25
    // and the others as -1.0.
    EXPECT_EQ(std::memcmp(back.GetPointerToDiagramSlidersEtc(), filled.GetPointerToDiagramSlidersEtc(),
                          sizeof(DiagramSlidersEtc)),
              0);
    EXPECT_EQ(backFresh.Read(rd.get(), &type), 0); // end of data
}

// Blocks that differ from the saved form in one item: each is refused.
TEST_F(BlockFileTest, ParametersReadRefusesBlocksOfAnotherShape)
{
    // An empty list is stored as a single -1 and not as a leaf without items, so this value stands
    // in for each list below.
    const int32_t none = -1;
    const int32_t type = 7;
    const int32_t three[3] = {1, 2, 3};
    const int32_t four[4] = {1, 2, 3, 4};
    const double sliders[5] = {};
    const int8_t bytes[5] = {};
    struct Case {
        const char* name;
        const char* block;
        int listType;       // the type of list 4's leaf
        int picks;          // items of "SingleSel"
        int sliderCount;    // doubles of the slider leaf
        int truncate;       // the file is cut in the middle of the block
    };
    // Each row departs from the saved form in one respect only, so a refusal can be traced to that
    // respect. A change to the stored layout needs the writes below changed too, or the rows would
    // be refused for the wrong reason.
    const Case cases[] = {
        {"wrong block name", "DiagramSpecificParametersB", kBlock_i_32, 4, 5, 0},
        {"list of doubles", "DiagramSpecificParametersA", kBlock_f_64, 4, 5, 0},
        {"three picks", "DiagramSpecificParametersA", kBlock_i_32, 3, 5, 0},
        {"four sliders", "DiagramSpecificParametersA", kBlock_i_32, 4, 4, 0},
        {"truncated", "DiagramSpecificParametersA", kBlock_i_32, 4, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            auto w = Writer("bad");
            // The block is spelled out by hand: chart type, eight lists, the picks, then a nested
            // block with the slider doubles and three leaves of five bytes. Save cannot be used,
            // as it writes only the accepted form.
            w->writeStartOfBlock(c.block);
            w->writeblock(nullptr, &type, kBlock_i_32, 1);
            for (int n = 0; n < 8; ++n) {
                // List 4 sits in the middle, so lists 0 to 3 match before the wrong item type is
                // met.
                if (n == 4 && c.listType == kBlock_f_64)
                    w->writeblock(nullptr, sliders, kBlock_f_64, 1);
                else
                    w->writeblock(nullptr, &none, kBlock_i_32, 1);
            }
            w->writeblock("SingleSel", c.picks == 4 ? four : three, kBlock_i_32, c.picks);
            w->writeStartOfBlock("DiagramSlidersEtc_A");
            w->writeblock(nullptr, sliders, kBlock_f_64, c.sliderCount);
            for (int k = 0; k < 3; ++k) w->writeblock(nullptr, bytes, kBlock_i_8, 5);
            w->writeEndOfBlock("DiagramSlidersEtc_A");
            w->writeEndOfBlock(c.block);
            ASSERT_EQ(w->Close(), 1);
        }
        // The file is completed and closed first and then cut to half its bytes, so the writer's
        // calls succeed and only the reader meets the missing data.
        if (c.truncate) {
            Bytes whole = ReadWholeFile(PathOf("bad"));
            whole.resize(whole.size() / 2);
            WriteWholeFile(PathOf("bad"), whole);
        }
        auto rd = Reader("bad");
        DiagramSpecificParameters r;
        long read = 0;
        EXPECT_EQ(r.Read(rd.get(), &read), 0);
    }
}

TEST(LastSelectionsRecorder, ValidityNeedsAnXPick)
{
    LastSelectionsRecorder recorder;
    EXPECT_EQ(recorder.GetUniqueID(), -1);
    EXPECT_EQ(recorder.IsRecordValid(), 0);
    // The request is refused without an error: the new record's X pick is still -1, so the flag
    // stays 0.
    recorder.SetValidRecord(1);
    EXPECT_EQ(recorder.IsRecordValid(), 0);
    // X alone is set and the other three picks stay -1, which is enough for validity.
    recorder.GetPointerToDiagramSpecificParameters()->SetvariableSelections(2, -1, -1, -1);
    recorder.SetValidRecord(1);
    EXPECT_EQ(recorder.IsRecordValid(), 1);
    // Validity can be withdrawn while the X pick is still 2; the pick is a condition for turning
    // it on, not the flag itself.
    recorder.SetValidRecord(0);
    EXPECT_EQ(recorder.IsRecordValid(), 0);
    recorder.SetUniqueID(17);
    EXPECT_EQ(recorder.GetUniqueID(), 17);
}

} // namespace
} // namespace blockfile_test
