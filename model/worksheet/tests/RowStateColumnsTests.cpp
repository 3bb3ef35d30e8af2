// The rows' selection kept as a column of the sheet: it goes with the rows through every row
// operation, and the records stay values that answer for their own selection.
#include "model/worksheet/DataSheet.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/tests/SheetFileBytes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Rows r0 .. r7; r1, r4 and r6 selected; r3 has its selection bit on but is not active, so
// it does not count as selected; r3 is also outside the zoomed subset and filtered out.
std::unique_ptr<BXDataSheet> SelectedRowsSheet()
{
    int ok = 0;
    auto s = std::make_unique<BXDataSheet>("rowstate", &ok);
    for (int i = 0; i < 8; ++i) s->AppendNewObjectRow(("r" + std::to_string(i)).c_str());
    for (long i = 0; i < 8; ++i) s->SetValue(i, "V", static_cast<double>(i));
    for (long i : {1, 4, 6}) SetSelectedFlag(s->GetObject(i));
    SetObjectFlags(s->GetObject(3), static_cast<uint16_t>((GetObjectFlags(s->GetObject(3)) | kObjectSelectedBit) &
                                                          ~kObjectActiveBit));
    ClearBelongsToZoomedSubsetBitOn(s->GetObject(3));
    SetFilteredOutBitOn(s->GetObject(3));
    // r2 and r5 have a last selection; only r7 is marked changed.
    for (long i : {2, 5}) SetObjectBits(s->GetObject(i), kObjectLastSelectionBit);
    s->MarkAllObjectsAsUnChanged();
    SetChangeFlag(s->GetObject(7));
    return s;
}

// The names of the rows with bit on (off when on is false), in row order.
std::string RowsWithBit(BXDataSheet& s, uint16_t bit, bool on = true)
{
    std::string out;
    for (long i = 0; i < s.GetNumObjects(); ++i)
        if (HasObjectBits(s.GetObject(i), bit) == on)
            out += std::string(out.empty() ? "" : " ") + s.GetPointerToObjectName(static_cast<int>(i));
    return out;
}

// The names of the rows that IsSelected, in row order, after checking that the column's bits,
// the records' bits and the sheet's counts agree row by row.
std::string SelectedRows(BXDataSheet& s)
{
    const RowStateColumns& columns = s.GetRowStateColumns();
    EXPECT_EQ(columns.Rows(), static_cast<size_t>(s.GetNumObjects()));
    std::string out;
    long selected = 0;
    for (long i = 0; i < s.GetNumObjects(); ++i) {
        ObjectParameters* r = s.GetObject(i);
        EXPECT_EQ(columns.RecordOfRow(static_cast<size_t>(i)), r) << i;
        EXPECT_EQ(columns.IsSelectedBitOn(static_cast<size_t>(i)), HasObjectBits(r, kObjectSelectedBit)) << i;
        EXPECT_EQ(columns.FlagsOfRow(static_cast<size_t>(i)), GetObjectFlags(r)) << i;
        const ObjectParameters copy(*r);   // a copy holds every bit itself
        EXPECT_EQ(GetObjectFlags(&copy), GetObjectFlags(r)) << i;
        if (!IsSelected(r)) continue;
        out += std::string(out.empty() ? "" : " ") + s.GetPointerToObjectName(static_cast<int>(i));
        ++selected;
    }
    EXPECT_EQ(s.GetNumbeOfSelectedObjects(), selected);
    int ok = 0;
    FlagMap map(1, static_cast<int32_t>(s.GetNumObjects()) + 1, &ok);
    s.FillInTheBitStringWithCurrentSelectionsStartAt(&map, 0);
    for (long i = 0; i < s.GetNumObjects(); ++i)
        EXPECT_EQ(map.GetBit(0, static_cast<int32_t>(i)) != 0, IsSelected(s.GetObject(i)) != 0) << i;
    return out;
}

} // namespace

TEST(RowStateColumns, SelectionGoesWithTheRowsThroughEveryRowOperation)
{
    // Each operation runs on a sheet whose columns already hold the rows (the selection was
    // read in row order first), so the bits have to move, not just be taken in.
    struct Case {
        const char* name;
        std::function<void(BXDataSheet&)> operation;
        const char* selectedAfter;
        const char* lastAfter = "r2 r5";
        const char* changedAfter = "r7";
        const char* inactiveAfter = "r3";
    };
    const Case cases[] = {
        {"append", [](BXDataSheet& s) { ASSERT_EQ(s.AppendNewObjectRow("n"), 1); }, "r1 r4 r6"},
        {"append selected", [](BXDataSheet& s) {
             ASSERT_EQ(s.AppendNewObjectRow("n"), 1);
             SetSelectedFlag(s.GetObject(8));
         }, "r1 r4 r6 n"},
        {"insert", [](BXDataSheet& s) { ASSERT_EQ(s.InsertNewObjectRow("n", 2), 1); }, "r1 r4 r6"},
        {"insert bulk at the top", [](BXDataSheet& s) {
             std::string a = "a", b = "b";
             char* names[] = {a.data(), b.data()};
             ASSERT_EQ(s.InsertNewObjectRowsBulk(names, 2, 0), 1);
         }, "r1 r4 r6"},
        {"delete", [](BXDataSheet& s) { ASSERT_EQ(s.DeleteObjectRow(1), 1); }, "r4 r6"},
        {"delete rows", [](BXDataSheet& s) { ASSERT_EQ(s.DeleteObjectRows(3, 2), 1); }, "r1 r6", "r2 r5", "r7", ""},
        {"delete runs", [](BXDataSheet& s) { ASSERT_EQ(s.DeleteObjectRowRuns({{0, 2}, {5, 2}}), 1); }, "r4", "r2"},
        {"delete runs and put them back", [](BXDataSheet& s) {
             const std::vector<RowRun> runs = {{1, 1}, {4, 2}};
             std::vector<ObjectParameters> saved = {*s.GetObject(1), *s.GetObject(4), *s.GetObject(5)};
             std::string n1 = "r1", n4 = "r4", n5 = "r5";
             char* names[] = {n1.data(), n4.data(), n5.data()};
             ObjectParameters* records[] = {&saved[0], &saved[1], &saved[2]};
             ASSERT_EQ(s.DeleteObjectRowRuns(runs), 1);
             ASSERT_EQ(SelectedRows(s), "r6");
             ASSERT_EQ(s.InsertObjectRowRuns(runs, names, records, {RowRunValues{}}), 1);
         }, "r1 r4 r6"},
        {"reorder", [](BXDataSheet& s) {
             const int32_t order[] = {7, 6, 5, 4, 3, 2, 1, 0};
             ASSERT_EQ(s.ReorderObjectNameListAccordingToIndexList(order, 8), 1);
         }, "r6 r4 r1", "r5 r2"},
        {"reorder refused", [](BXDataSheet& s) {
             const int32_t bad[] = {0, 0, 1, 2, 3, 4, 5, 6};
             ASSERT_EQ(s.ReorderObjectNameListAccordingToIndexList(bad, 8), 0);
         }, "r1 r4 r6"},
        {"grown to a row", [](BXDataSheet& s) { ASSERT_EQ(s.ExpandObjectListUpToAndIncludingThis(10, "x"), 1); },
         "r1 r4 r6"},
        {"rename", [](BXDataSheet& s) { ASSERT_EQ(s.ChangeObjectName(4, "four"), 1); }, "r1 four r6"},
        // Changes made to the object list itself, not through the sheet, are followed too.
        {"list reversed", [](BXDataSheet& s) { ASSERT_EQ(s.GetPointerToSheetsObjectList()->InvertTheAbsoluteOrderInList(), 1); },
         "r6 r4 r1", "r5 r2"},
        {"list moved a row", [](BXDataSheet& s) {
             ASSERT_EQ(s.GetPointerToSheetsObjectList()->MoveFirstObjectBehindSecond(1, 5), 1);
         }, "r4 r1 r6"},
        {"record swapped in", [](BXDataSheet& s) {
             // The row's old record stays the caller's, with its selection.
             ObjectParameters* old = s.GetObject(4);
             auto* fresh = new ObjectParameters;
             ASSERT_EQ(s.GetPointerToSheetsObjectList()->SetPointerToDataAbsolutePos(4, fresh), 1);
             EXPECT_EQ(IsSelected(old), 1);
             SetSelectedFlag(fresh);
             ClearSelectedFlag(old);
             EXPECT_EQ(IsSelected(fresh), 1);
             EXPECT_EQ(SelectedRows(s), "r1 r4 r6");
             EXPECT_EQ(IsSelected(old), 0);
             delete old;
             ClearSelectedFlag(fresh);
         }, "r1 r6", "r2 r4 r5"},
        // An inactive row (r3) keeps its bits; a row whose selection changes is marked changed and
        // the selection it had is its last one.
        {"all", [](BXDataSheet& s) { s.SelectAllObjects(); }, "r0 r1 r2 r4 r5 r6 r7", "r1 r4 r6", "r0 r2 r3 r5 r7"},
        {"none", [](BXDataSheet& s) { s.UnselectAllObjects(); }, "", "r1 r3 r4 r6", "r1 r4 r6 r7"},
        {"undo last selection change", [](BXDataSheet& s) {
             s.UnselectAllObjects();
             ASSERT_EQ(s.DeleteObjectRow(0), 1);
             s.UndoLastSelectionChange();
         }, "r1 r4 r6", "r3", "r1 r4 r6 r7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = SelectedRowsSheet();
        ASSERT_EQ(SelectedRows(*s), "r1 r4 r6");
        c.operation(*s);
        EXPECT_EQ(SelectedRows(*s), c.selectedAfter);
        EXPECT_EQ(RowsWithBit(*s, kObjectLastSelectionBit), c.lastAfter);
        EXPECT_EQ(RowsWithBit(*s, kObjectChangedBit), c.changedAfter);
        EXPECT_EQ(RowsWithBit(*s, kObjectActiveBit, false), c.inactiveAfter);
        // No operation here changes the zoom or the filter: those marks go with r3 as its
        // activity does.
        EXPECT_EQ(RowsWithBit(*s, kObjectZoomedSubsetBit, false), c.inactiveAfter);
        EXPECT_EQ(RowsWithBit(*s, kObjectFilteredOutBit), c.inactiveAfter);
    }
}

TEST(RowStateColumns, RecordsStayValuesWhereverTheirSelectionIsKept)
{
    auto s = SelectedRowsSheet();
    ASSERT_EQ(s->GetNumbeOfSelectedObjects(), 3);   // the column holds the rows now
    ObjectParameters* row1 = s->GetObject(1);
    ObjectParameters* row2 = s->GetObject(2);

    // A copy takes the selection and is a record of its own.
    ObjectParameters copy = *row1;
    std::unique_ptr<ObjectParameters> clone(CreateObjectDataClone(row1));
    EXPECT_EQ(IsSelected(&copy), 1);
    EXPECT_EQ(IsSelected(clone.get()), 1);
    ClearSelectedFlag(&copy);
    EXPECT_EQ(IsSelected(row1), 1);
    ClearSelectedFlag(row1);
    EXPECT_EQ(IsSelected(clone.get()), 1);

    // Assigning into a row's record gives the row the other's selection.
    *row2 = *clone;
    EXPECT_EQ(IsSelected(row2), 1);
    EXPECT_EQ(SelectedRows(*s), "r2 r4 r6");
    *row2 = ObjectParameters();
    EXPECT_EQ(SelectedRows(*s), "r4 r6");

    // Copying looks leaves each side's selection where it was.
    CopyFirstToSecondWithoutTouchingSelectionFlags(s->GetObject(4), s->GetObject(5));
    SwapObjectsWithoutTouchingSelectionFlags(s->GetObject(6), s->GetObject(7));
    EXPECT_EQ(SelectedRows(*s), "r4 r6");

    // The flat form carries the selection both ways.
    char flat[kFlattenedObjectParametersSize];
    ASSERT_EQ(FlattenObjectParametersIntoBuffer(s->GetObject(4), flat), 1);
    EXPECT_EQ(flat[1] & kObjectSelectedBit, kObjectSelectedBit);
    ReadFlattenedObjectParameters(flat, s->GetObject(0));
    EXPECT_EQ(SelectedRows(*s), "r0 r4 r6");

    // A deleted row's record is kept (arrays built before may point at it) with its state.
    ObjectParameters* deleted = s->GetObject(4);
    ASSERT_EQ(s->DeleteObjectRow(4), 1);
    EXPECT_EQ(SelectedRows(*s), "r0 r6");
    EXPECT_EQ(IsSelected(deleted), 1);
}

// The selection of a list of records read at once from the rows' words answers as each
// record would: a row that does not hold its record (a wrong, negative or far row, a row of
// another sheet, a record of no sheet) is asked the record, and an inactive row with its
// selection bit on (r3) is not selected.
TEST(RowStateColumns, SelectionOfRecordsAnswersAsEachRecord)
{
    auto s = SelectedRowsSheet();
    auto other = SelectedRowsSheet();
    (void)s->GetRowStateColumns();
    (void)other->GetRowStateColumns();
    ClearSelectedFlag(other->GetObject(4));
    SetSelectedFlag(other->GetObject(2));
    ObjectParameters alone = *s->GetObject(6);   // selected, held by no columns
    struct Case {
        ObjectParameters* record;
        int32_t row;
    };
    const std::vector<Case> cases = {
        {&alone, 0},                  // first: the columns are found from a later record
        {s->GetObject(1), 1},  {s->GetObject(3), 3},  {s->GetObject(0), 0},  {s->GetObject(6), 6},
        {s->GetObject(4), 2},         // the row holds another record (unselected)
        {s->GetObject(2), 4},         // and the other way (selected)
        {s->GetObject(4), -1},        {s->GetObject(6), 1 << 20},
        {other->GetObject(2), 2},     // another sheet's row: its own selection
        {other->GetObject(4), 4},     // selected in this sheet's row 4, not in its own
        {nullptr, 5},                 {s->GetObject(7), 7},
    };
    std::vector<ObjectParameters*> records;
    std::vector<int32_t> rows;
    for (const Case& c : cases) {
        records.push_back(c.record);
        rows.push_back(c.row);
    }
    for (const int32_t* given : {static_cast<const int32_t*>(rows.data()), static_cast<const int32_t*>(nullptr)}) {
        std::vector<uint8_t> out(records.size(), 7);
        SelectionOfRecords(records.data(), given, records.size(), out.data());
        for (size_t k = 0; k < records.size(); ++k)
            EXPECT_EQ(out[k], records[k] ? IsSelected(records[k]) : 0) << k << (given ? " with rows" : "");
    }
}

TEST(RowStateColumns, RecordsOfLentRowsKeepTheirSelectionWhenTheSheetGoes)
{
    auto* variables = new SearchableBxNamedObjectList;
    auto* objects = new SearchableBxNamedObjectList;
    std::vector<std::unique_ptr<ObjectParameters>> records;
    int ok = 0;
    for (const char* name : {"a", "b", "c"}) {
        records.push_back(std::make_unique<ObjectParameters>());
        objects->Insert(name, records.back().get(), &ok);
    }
    SetSelectedFlag(records[2].get());
    {
        BXDataSheet lent("lent", variables, objects, nullptr, nullptr, &ok);
        EXPECT_EQ(lent.GetNumbeOfSelectedObjects(), 1);
        SetSelectedFlag(records[0].get());
        ClearSelectedFlag(records[2].get());
        EXPECT_EQ(SelectedRows(lent), "a");
    }
    EXPECT_EQ(IsSelected(records[0].get()), 1);
    EXPECT_EQ(IsSelected(records[1].get()), 0);
    EXPECT_EQ(IsSelected(records[2].get()), 0);
    ClearSelectedFlag(records[0].get());
    EXPECT_EQ(IsSelected(records[0].get()), 0);
    delete objects;
    delete variables;
}

TEST(RowStateColumns, FileKeepsTheSelectionByteForByte)
{
    auto s = SelectedRowsSheet();
    const std::vector<char> before = SheetFileBytes(*s, "before.qws");   // records not yet held
    ASSERT_EQ(SelectedRows(*s), "r1 r4 r6");
    EXPECT_EQ(SheetFileBytes(*s, "held.qws"), before);

    int ok = 0;
    BXDataSheet read("read", &ok);
    FSSpec spec;
    std::string path = std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/quorel-rowstate.qws";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(before.data(), static_cast<std::streamsize>(before.size()));
    }
    FSPathMakeFSSpec(path.c_str(), &spec);
    std::string name(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    ASSERT_EQ(read.BuildFileObject(name.data(), &spec), 1);
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    ASSERT_EQ(read.Read(&state), 1);
    DisposeComRecordContents(&state);
    EXPECT_EQ(SelectedRows(read), "r1 r4 r6");
    EXPECT_EQ(RowsWithBit(read, kObjectLastSelectionBit), "r2 r5");
    EXPECT_EQ(RowsWithBit(read, kObjectActiveBit, false), "r3");
    EXPECT_EQ(RowsWithBit(read, kObjectZoomedSubsetBit, false), "r3");
    EXPECT_EQ(RowsWithBit(read, kObjectFilteredOutBit), "");   // a read leaves the filter to run again
    // The read sheet's own save (it has the file's name) is the baseline from here on.
    const std::vector<char> again = SheetFileBytes(read, "again.qws");
    // Each bit the columns hold is what the file gets.
    for (uint16_t bit : {kObjectActiveBit, kObjectChangedBit, kObjectLastSelectionBit, kObjectZoomedSubsetBit,
                         kObjectFilteredOutBit}) {
        ObjectParameters* row2 = read.GetObject(2);
        const uint16_t flags2 = GetObjectFlags(row2);
        ToggleObjectBits(row2, bit);
        EXPECT_NE(SheetFileBytes(read, "toggled.qws"), again) << bit;
        SetObjectFlags(row2, flags2);
    }
    // A selection changed in the column is what the file gets.
    ObjectParameters* row1 = read.GetObject(1);
    ObjectParameters* row7 = read.GetObject(7);
    const uint16_t flags1 = GetObjectFlags(row1), flags7 = GetObjectFlags(row7);
    ClearSelectedFlag(row1);
    SetSelectedFlag(row7);
    EXPECT_NE(SheetFileBytes(read, "changed.qws"), again);
    SetObjectFlags(row1, flags1);
    SetObjectFlags(row7, flags7);
    EXPECT_EQ(SheetFileBytes(read, "restored.qws"), again);
    unlink(path.c_str());
}

TEST(RowStateColumns, CommandsOverEveryRowAgreeWithTheRecordOperations)
{
    // Every mix of the state bits, over more rows than one word of the columns holds: each
    // command over every row gives each row what the record operations give a copy of it.
    const uint16_t mixed[] = {kObjectSelectedBit, kObjectActiveBit,        kObjectChangedBit,
                              kObjectLastSelectionBit, kObjectZoomedSubsetBit, kObjectFilteredOutBit};
    constexpr int kMixes = 1 << 6;
    constexpr long kRows = kMixes + 7;
    const auto flagsOfMix = [&](long row) {
        uint16_t flags = kObjectGeneralSubsetBit | (row % 3 == 0 ? kObjectNameToBeDrawnBit : 0);
        for (int b = 0; b < 6; ++b)
            if ((row % kMixes) & (1 << b)) flags |= mixed[b];
        return flags;
    };
    struct Command {
        const char* name;
        std::function<void(BXDataSheet&)> sheet;
        std::function<void(ObjectParameters*)> record;
    };
    const Command commands[] = {
        {"select all", [](BXDataSheet& s) { s.SelectAllObjects(); },
         [](ObjectParameters* r) {
             if (!IsSelected(r)) {
                 SetSelectedFlag(r);
                 SetChangeFlag(r);
             } else {
                 SynchronizeSelectedAndLastSelectedFlag(r);
             }
         }},
        {"unselect all", [](BXDataSheet& s) { s.UnselectAllObjects(); },
         [](ObjectParameters* r) {
             if (IsSelected(r)) {
                 ClearSelectedFlag(r);
                 SetChangeFlag(r);
             } else {
                 SynchronizeSelectedAndLastSelectedFlag(r);
             }
         }},
        {"undo last selection change", [](BXDataSheet& s) { s.UndoLastSelectionChange(); },
         [](ObjectParameters* r) {
             const int before = IsSelected(r);
             UndoLastSelectionChange(r);
             if (IsSelected(r) != before) SetChangeFlag(r);
         }},
        {"clear last selection", [](BXDataSheet& s) { s.ClearLastSelectionBitForAllObjects(); },
         [](ObjectParameters* r) { ClearLastSelectionBit(r); }},
        {"mark changed", [](BXDataSheet& s) { s.MarkAllObjectsAsChanged(); }, [](ObjectParameters* r) { SetChangeFlag(r); }},
        {"mark unchanged", [](BXDataSheet& s) { s.MarkAllObjectsAsUnChanged(); },
         [](ObjectParameters* r) { ClearChangeFlag(r); }},
        {"zoom subset all", [](BXDataSheet& s) { s.SetZoomSubsetFlagForAllObjects(); },
         [](ObjectParameters* r) {
             SetBelongsToZoomedSubsetBitOn(r);
             SetChangeFlag(r);
         }},
        {"zoom subset none", [](BXDataSheet& s) { s.ClearZoomSubsetFlagForAllObjects(); },
         [](ObjectParameters* r) {
             ClearBelongsToZoomedSubsetBitOn(r);
             SetChangeFlag(r);
         }},
        {"general subset all", [](BXDataSheet& s) { s.SetGeneralSubsetFlagForAllObjects(); },
         [](ObjectParameters* r) {
             SetBelongsToGeneralSubsetBitOn(r);
             SetChangeFlag(r);
         }},
        {"filter cleared", [](BXDataSheet& s) { s.ClearFilteredOutBitForAllObjects(); },
         [](ObjectParameters* r) { ClearFilteredOutBit(r); }},
        {"filter clearing deferred", [](BXDataSheet& s) {
             s.DeferClearingFilteredOutBits();
             s.ApplyDeferredRowFlags();
         }, [](ObjectParameters* r) { ClearFilteredOutBit(r); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        int ok = 0;
        BXDataSheet s("mixes", &ok);
        for (long i = 0; i < kRows; ++i) ASSERT_EQ(s.AppendNewObjectRow(("m" + std::to_string(i)).c_str()), 1);
        std::vector<ObjectParameters> expected;
        for (long i = 0; i < kRows; ++i) {
            SetObjectFlags(s.GetObject(i), flagsOfMix(i));
            expected.push_back(*s.GetObject(i));
        }
        // The columns hold the rows before the command runs.
        ASSERT_EQ(s.GetRowStateColumns().Rows(), static_cast<size_t>(kRows));
        c.sheet(s);
        long selected = 0, changed = 0;
        for (long i = 0; i < kRows; ++i) {
            c.record(&expected[static_cast<size_t>(i)]);
            EXPECT_EQ(GetObjectFlags(s.GetObject(i)), GetObjectFlags(&expected[static_cast<size_t>(i)]))
                << "row " << i << " from " << flagsOfMix(i);
            selected += IsSelected(&expected[static_cast<size_t>(i)]);
            changed += IsChanged(&expected[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(s.GetNumbeOfSelectedObjects(), selected);
        EXPECT_EQ(s.GetNumbeOfChangedObjects(), changed);
        // The array builds' walk reads each row's bits as they stand (its last group of rows
        // is a short one) and marks each row used in a diagram.
        uint64_t sum = 0;
        for (long i = 0; i < kRows; ++i)
            sum += RowStateTermOfArrayBuilds(GetObjectFlags(&expected[static_cast<size_t>(i)]), static_cast<uint64_t>(5 + i));
        EXPECT_EQ(s.MarkEveryRowForAnArrayBuild(5), sum);
        for (long i = 0; i < kRows; ++i) {
            SetObjectBits(&expected[static_cast<size_t>(i)], kObjectUsedInDiagramBit);
            ClearBelongsToOutOfValueRangeBitOn(&expected[static_cast<size_t>(i)]);
            ASSERT_EQ(GetObjectFlags(s.GetObject(i)), GetObjectFlags(&expected[static_cast<size_t>(i)])) << i;
        }
        // Again with no record's own bit left to clear: from the columns alone, each row's
        // column bits handed out.
        std::vector<uint16_t> handed(kRows + 1, 0xFFFF);
        EXPECT_EQ(s.MarkEveryRowForAnArrayBuild(5, true, handed.data(), kRows), sum);
        for (long i = 0; i < kRows; ++i)
            EXPECT_EQ(handed[static_cast<size_t>(i)], GetObjectFlags(s.GetObject(i)) & kObjectBitsInColumns) << i;
        EXPECT_EQ(handed[kRows], 0xFFFF);
        // A record's own bit set since is cleared by the next build, which reads the records.
        SetBelongsToOutOfValueRangeBitOn(s.GetObject(3));
        EXPECT_EQ(s.MarkEveryRowForAnArrayBuild(5), sum);
        EXPECT_FALSE(IsBelongsToOutOfValueRangeBitOn(s.GetObject(3)));
        // The selection into flag maps, one bit a row from a place (rows outside the map
        // left out, the map's other bits kept) and two bits a row.
        for (const auto& [width, height, start] : {std::tuple{1, kRows + 40, 33L}, std::tuple{1, kRows - 10, -5L},
                                                   std::tuple{2, kRows, 0L}}) {
            int mapOk = 0;
            FlagMap map(width, static_cast<int32_t>(height), &mapOk);
            for (int32_t y = 0; y < height; y += 3) map.SetBit(0, y);
            s.FillInTheBitStringWithCurrentSelectionsStartAt(&map, start);
            for (long y = 0; y < height; ++y) {
                const long i = y - start;
                const int want = i >= 0 && i < kRows ? IsSelected(&expected[static_cast<size_t>(i)]) : y % 3 == 0;
                EXPECT_EQ(map.GetBit(0, static_cast<int32_t>(y)), want) << width << " " << start << " " << y;
            }
        }
    }
}

namespace {

// The row-state sum an array build checks, from the columns' words, is the sum of each row's
// term: over whole groups of rows that share a bit, groups that do not, a short last group,
// rows numbered from another first row, and a row added since the last sum.
TEST(RowStateColumnsTest, TheWeightedSumOfTheColumnsIsTheSumOfEveryRowsTerm)
{
    int ok = 0;
    BXDataSheet s("sums", &ok);
    constexpr long kRows = 3 * 64 + 21;
    for (long i = 0; i < kRows; ++i) ASSERT_EQ(s.AppendNewObjectRow(("w" + std::to_string(i)).c_str()), 1);
    for (long i = 0; i < kRows; i += 5) SetSelectedFlag(s.GetObject(i));
    for (long i = 64; i < 128; ++i) ClearBelongsToZoomedSubsetBitOn(s.GetObject(i));
    ClearActiveFlag(s.GetObject(kRows - 1));
    auto everyRow = [&](uint64_t first) {
        uint64_t sum = 0;
        for (long i = 0; i < s.GetNumObjects(); ++i)
            sum += RowStateTermOfArrayBuilds(GetObjectFlags(s.GetObject(i)), first + static_cast<uint64_t>(i));
        return sum;
    };
    for (uint64_t first : {uint64_t{0}, uint64_t{7}, uint64_t{0}}) {
        SCOPED_TRACE(first);
        EXPECT_EQ(s.MarkEveryRowForAnArrayBuild(static_cast<long>(first)), everyRow(first));
        EXPECT_EQ(s.MarkEveryRowForAnArrayBuild(static_cast<long>(first)), everyRow(first)) << "the kept weights";
    }
    ASSERT_EQ(s.AppendNewObjectRow("added"), 1);
    EXPECT_EQ(s.MarkEveryRowForAnArrayBuild(0), everyRow(0)) << "a row more";
    SetSelectedFlag(s.GetObject(70));
    EXPECT_EQ(s.MarkEveryRowForAnArrayBuild(0), everyRow(0)) << "a row's state changed";
}

} // namespace
