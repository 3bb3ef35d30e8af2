/*
 * Edits small BXDataSheet objects and checks what comes back: columns and rows added and removed,
 * runs of rows deleted and put back, zeros and undefined values exchanged, and rows and columns
 * reordered. The helpers build a sheet, fill it and flatten names, values or storage into vectors
 * and strings that compare with one ==. For the runs, the bulk calls are held against a twin sheet
 * edited step by step, an unedited one, or both. Refused calls are judged by their return value
 * and, in many places, by the sheet staying as it was.
 */
#include "model/worksheet/DataSheet.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/collections/TypedLists.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/TextValueColumn.h"
#include "model/worksheet/tests/SheetFileBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

// The rows are named r0, r1 and so on, and no column exists yet. Tests that need one insert it or
// let the first SetValue under a new name make it.
std::unique_ptr<BXDataSheet> Sheet(int rows)
{
    int ok = 0;
    auto s = std::make_unique<BXDataSheet>("edit", &ok);
    for (int i = 0; i < rows; ++i) s->AppendNewObjectRow(("r" + std::to_string(i)).c_str());
    return s;
}

// Reads a value for each row of the sheet, not just as far as the column stores, so rows past the
// stored end take part in comparisons too. The vectors are compared with ==, so the tests depend
// on U being equal to itself, which a NaN would not be.
std::vector<double> ColumnValues(BXDataSheet& s, const char* name)
{
    std::vector<double> out;
    for (long r = 0; r < s.GetNumObjects(); ++r) out.push_back(s.GetValue(r, name));
    return out;
}

// The names are copied into strings, so a list taken before an edit does not depend on the sheet's
// own storage afterwards.
std::vector<std::string> Rows(BXDataSheet& s)
{
    std::vector<std::string> out;
    for (long r = 0; r < s.GetNumObjects(); ++r) out.push_back(s.GetPointerToObjectName(static_cast<int>(r)));
    return out;
}

// Writes from row 0 downwards and leaves later rows alone, so a list shorter than the sheet gives
// a column whose stored values end early.
void Fill(BXDataSheet& s, const char* name, const std::vector<double>& values)
{
    for (size_t r = 0; r < values.size(); ++r) s.SetValue(static_cast<long>(r), name, values[r]);
}
} // namespace

// Column names are matched without regard to case: "depth" collides with "Depth", and "temp" finds
// "Temp".
TEST(DataSheetEditing, ColumnNames)
{
    auto s = Sheet(1);
    ASSERT_EQ(s->InsertNewVariableColumn("Depth", 0), 1);
    ASSERT_EQ(s->InsertNewVariableColumn("Temp", 5), 1);   // clamped to the end
    EXPECT_EQ(s->GetVariablePos("Temp"), 1);
    // The name would have to change: nothing is inserted.
    EXPECT_EQ(s->InsertNewVariableColumn("depth", 9), 0);
    EXPECT_EQ(s->GetNumVariables(), 2);
    // Must be a writable array, because the call trims the name in place: "  TEMP  " comes back as
    // "TEMP". The trimmed name matches the existing "Temp", so the call reports success and adds
    // no column.
    char spaced[] = "  TEMP  ";
    EXPECT_EQ(s->AppendNewVariableColumnIfNotExist(spaced, kBXSubNumbers), 1);
    EXPECT_STREQ(spaced, "TEMP");
    EXPECT_EQ(s->GetNumVariables(), 2);
    // Deleting a name that is not there still returns 1 as long as the sheet has columns. On the
    // sheet without any, further down, the same call returns 0.
    EXPECT_EQ(s->TryToDeleteVariable("absent"), 1);
    EXPECT_EQ(s->TryToDeleteVariable("temp"), 1);
    EXPECT_EQ(s->GetNumVariables(), 1);
    auto bare = Sheet(0);
    EXPECT_EQ(bare->InsertNewVariableColumn("X", 1), 0);   // no list: only position 0
    EXPECT_EQ(bare->TryToDeleteVariable("X"), 0);
}

// The number counts placeholder rows and the given name comes after them, so 3 and "X" make four
// rows, with X in row 3.
TEST(DataSheetEditing, PlaceholderRows)
{
    auto s = Sheet(0);
    ASSERT_EQ(s->CreateNewObjectListUpToAndIncludingThis(3, "X"), 1);
    EXPECT_EQ(Rows(*s), (std::vector<std::string>{"Ob1", "Ob2", "Ob3", "X"}));
    // The sheet has four rows by now, and the second call is refused.
    EXPECT_EQ(s->CreateNewObjectListUpToAndIncludingThis(1, "Z"), 0);

    auto t = Sheet(0);
    t->AppendNewObjectRow("A");
    t->AppendNewObjectRow("B");
    // Numbering goes on from the rows already there: after A and B the fill starts at Ob3, runs to
    // Ob4, and Y becomes the fifth row.
    ASSERT_EQ(t->ExpandObjectListUpToAndIncludingThis(4, "Y"), 1);
    EXPECT_EQ(Rows(*t), (std::vector<std::string>{"A", "B", "Ob3", "Ob4", "Y"}));
    // The sheet already holds five rows, more than the 2 asked for, so there is nothing to expand
    // to.
    EXPECT_EQ(t->ExpandObjectListUpToAndIncludingThis(2, "W"), 0);
}

// Follows one sheet through a chain of insertions and deletions, where each expected list builds
// on the step before. V shows that numbers move with their rows, and the single text "c" does the
// same for T: it starts in row 2, goes to 3, then 5, and ends in row 1.
TEST(DataSheetEditing, RowsMoveColumnValues)
{
    auto s = Sheet(3);
    EXPECT_EQ(s->InsertNewObjectRow("new", 0), 0);   // no variables yet
    Fill(*s, "V", {1, 2, 3});
    s->SetValue(2, "T", "c");
    // The new row takes position 1 and pushes the old rows 1 and 2 down. It has no number of its
    // own, so V reads U there.
    ASSERT_EQ(s->InsertNewObjectRow("new", 1), 1);
    EXPECT_EQ(ColumnValues(*s, "V"), (std::vector<double>{1, U, 2, 3}));
    EXPECT_STREQ(s->GetPointerToTextValue(3, "T"), "c");
    // The casts take const off string literals, which must never be written to, so this holds only
    // while the call just reads the names.
    char* names[] = {const_cast<char*>("p"), const_cast<char*>("q")};
    ASSERT_EQ(s->InsertNewObjectRowsBulk(names, 2, 0), 1);
    EXPECT_EQ(ColumnValues(*s, "V"), (std::vector<double>{U, U, 1, U, 2, 3}));
    // Row 2 is the former r0, the row with V equal to 1. The pointer is taken before the deletion
    // because the check below reads the record after its row has gone.
    ObjectParameters* kept = s->GetObject(2);
    // Takes out p, q and r0, so new, r1 and r2 remain and V reads U, 2, 3.
    ASSERT_EQ(s->DeleteObjectRows(0, 3), 1);
    EXPECT_EQ(ColumnValues(*s, "V"), (std::vector<double>{U, 2, 3}));
    EXPECT_EQ(GetObjectFlags(kept), 0x0062);   // a retired record stays readable until the sheet goes
    ASSERT_EQ(s->DeleteObjectRow(0), 1);
    EXPECT_EQ(ColumnValues(*s, "V"), (std::vector<double>{2, 3}));
    EXPECT_STREQ(s->GetPointerToTextValue(1, "T"), "c");
    // Two rows are left, and a run of five from row 1 would pass the end. It is refused as a
    // whole, not cut short.
    EXPECT_EQ(s->DeleteObjectRows(1, 5), 0);
}

// Twelve rows, numbers in the first nine (the column stores no more), texts in rows 1, 4,
// 7 and 10 (the text list ends at row 10).
std::unique_ptr<BXDataSheet> ScatteredSheet()
{
    // The edge cases depend on these lengths: 12 rows, numbers up to row 8, texts up to row 10. A
    // changed length would move the runs below off the borders they are meant to cross.
    auto s = Sheet(12);
    // Each number equals its row, so after an edit a value tells which row it came from.
    Fill(*s, "V", {0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (long r : {1, 4, 7, 10}) s->SetValue(r, "T", ("t" + std::to_string(r)).c_str());
    return s;
}

// A row for which the sheet gives no text is listed as an empty string, so the comparison does not
// tell the two apart.
std::vector<std::string> Texts(BXDataSheet& s)
{
    std::vector<std::string> out;
    for (long r = 0; r < s.GetNumObjects(); ++r) {
        const char* t = s.GetPointerToTextValue(r, "T");
        out.push_back(t ? t : "");
    }
    return out;
}

// Each case runs on two equal sheets, one using the bulk call and one using the single deletions
// as its reference. Names, numbers and texts must then agree.
TEST(DataSheetEditing, RunsDeletedAtOnceLeaveWhatDeletingThemOneByOneLeaves)
{
    const std::vector<std::vector<RowRun>> cases = {
        {{0, 1}},
        {{1, 2}, {4, 1}, {7, 3}},              // the last run crosses the end of the numbers
        {{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}, {10, 1}},
        {{8, 4}},                              // past the numbers, into the last texts
        {{0, 12}},
        {{11, 1}},                             // beyond both columns' values
    };
    for (const std::vector<RowRun>& runs : cases) {
        auto together = ScatteredSheet();
        auto oneByOne = ScatteredSheet();
        ASSERT_EQ(together->DeleteObjectRowRuns(runs), 1);
        // Runs are given in the row numbers from before the deletion, so the single deletions go
        // from the last run to the first and leave the earlier positions valid. For {1,2}, {4,1},
        // {7,3} that removes rows 7 to 9, then 4, then 1 and 2; going forwards, old row 4 would
        // already sit at 2. The test k-- > 0 ends the loop without the unsigned index wrapping.
        for (size_t k = runs.size(); k-- > 0;)
            ASSERT_EQ(runs[k].count == 1 ? oneByOne->DeleteObjectRow(runs[k].first)
                                         : oneByOne->DeleteObjectRows(runs[k].first, runs[k].count),
                      1);
        SCOPED_TRACE(runs.size());
        // In the second case r0, r3, r5, r6, r10 and r11 remain, V reads 0, 3, 5, 6, U, U, and t10
        // is the one text left, now in row 4.
        EXPECT_EQ(Rows(*together), Rows(*oneByOne));
        EXPECT_EQ(ColumnValues(*together, "V"), ColumnValues(*oneByOne, "V"));
        EXPECT_EQ(Texts(*together), Texts(*oneByOne));
        // Appending afterwards finds the columns' ends where they would be.
        together->AppendNewObjectRow("after");
        // After the case {0, 12} this appends to a sheet that has lost all its rows.
        oneByOne->AppendNewObjectRow("after");
        EXPECT_EQ(ColumnValues(*together, "V"), ColumnValues(*oneByOne, "V"));
        EXPECT_EQ(Texts(*together), Texts(*oneByOne));
    }
}

// A run list must be ascending, without overlap, inside the sheet and without empty runs. {2,3}
// covers rows 2 to 4, so {4,1} would take row 4 twice.
TEST(DataSheetEditing, RunsThatAreNotRowsDeleteNothing)
{
    const std::vector<std::vector<RowRun>> cases = {
        {{2, 3}, {4, 1}},   // overlapping
        {{5, 1}, {2, 1}},   // out of order
        {{10, 3}},          // past the last row
        {{-1, 2}},
        {{3, 0}},
    };
    for (const std::vector<RowRun>& runs : cases) {
        auto s = ScatteredSheet();
        // In the first two lists the first run is valid by itself. That all twelve rows are still
        // there shows that the whole list is checked before anything is deleted.
        EXPECT_EQ(s->DeleteObjectRowRuns(runs), 0);
        EXPECT_EQ(s->GetNumObjects(), 12);
        EXPECT_EQ(ColumnValues(*s, "V"), ColumnValues(*ScatteredSheet(), "V"));
    }
}

namespace {
// The scattered sheet with value colours across the rows and a marked row.
std::unique_ptr<BXDataSheet> MarkedScatteredSheet()
{
    // The marks are placed so that the runs below cut them: row 4 lies inside V's range 2 to 5,
    // rows 7 to 9 inside T's range 6 to 10, and the marked rows 3 and 9 are themselves deleted in
    // some cases.
    auto s = ScatteredSheet();
    const RGBColor red = {0xFFFF, 0, 0}, blue = {0, 0, 0xFFFF};
    s->GetVariableObject("V")->SetValueColor(2, 5, &red);
    s->GetVariableObject("T")->SetValueColor(6, 10, &blue);
    SetEditableSymbol(s->GetObject(3), 7);
    SetObjectSymbolColor(s->GetObject(9), blue);
    return s;
}

// Everything a row insertion may touch: names, records, each column's storage and colours.
std::string WholeSheet(BXDataSheet& s)
{
    // Needs both columns, V and T. The result also holds capacity and last set index, so two
    // sheets that read alike but store their columns differently give different strings.
    std::string out;
    for (long r = 0; r < s.GetNumObjects(); ++r) {
        const ObjectParameters* o = s.GetObject(r);
        out += std::string(s.GetPointerToObjectName(static_cast<int>(r))) + ":" + std::to_string(GetObjectFlags(o)) + "," +
               std::to_string(GetEditableSymbol(o)) + "," + std::to_string(GetObjectSymbolColor(o).blue) + ";";
    }
    for (const char* name : {"V", "T"}) {
        BXSheetVariableObject* c = s.GetVariableObject(name);
        out += std::string("|") + name + " cap " + std::to_string(c->GetCapacity()) + " last " +
               std::to_string(c->GetLargestNumberOfObjectIndexSetInVariable()) + ":";
        // Goes through the stored array up to its capacity instead of asking for each row's value,
        // so slots past the last row are compared as well. std::to_string prints six decimals,
        // which is enough for the whole numbers used here.
        if (const double* v = c->GetPointerToDFPValues())
            for (int32_t i = 0; i < c->GetCapacity(); ++i) out += std::to_string(v[i]) + ",";
        if (TextValueColumn* t = c->GetPointerToTextValues())
            for (int32_t i = 0; i < t->Howmany(); ++i) out += std::string(t->GetPointerToTextAbsolutePos(i)) + ",";
        // GetNext takes no position, so the stack itself remembers where the walk is. Nothing
        // inside the loop may start another walk over the same stack.
        if (FromToColorStack* colours = c->GetTheFromToColorStack())
            for (FromToColorStruct* r = colours->GetFirst(); r; r = colours->GetNext())
                out += " colour " + std::to_string(r->from) + "-" + std::to_string(r->to);
    }
    return out;
}

// The rows of the runs as a deletion saves them, and the sheet after that deletion.
struct SavedRows {
    // The four lists run in parallel and are indexed by saved row, not by sheet row: for the runs
    // {1,2}, {4,1} the entries 0, 1, 2 are rows 1, 2 and 4.
    std::vector<std::string> names;
    // Copies, not pointers, so later edits to the sheet's records do not reach them.
    std::vector<ObjectParameters> records;
    std::vector<double> numbers;
    std::vector<std::string> texts;
};

// Has to run before the deletion, since the runs name rows by their numbers at that time. The
// entries follow the order of the runs, which the insertion relies on.
SavedRows Save(BXDataSheet& s, const std::vector<RowRun>& runs)
{
    SavedRows saved;
    for (const RowRun& r : runs)
        for (long i = r.first; i < r.first + r.count; ++i) {
            saved.names.push_back(s.GetPointerToObjectName(static_cast<int>(i)));
            saved.records.push_back(*s.GetObject(i));
            saved.numbers.push_back(s.GetValue(i, "V"));
            saved.texts.push_back(s.GetPointerToTextValue(i, "T"));
        }
    return saved;
}

// The value colours of both columns, as ranges.
std::string Colours(BXDataSheet& s)
{
    std::string out;
    for (const char* name : {"V", "T"})
        if (FromToColorStack* colours = s.GetVariableObject(name)->GetTheFromToColorStack())
            for (FromToColorStruct* r = colours->GetFirst(); r; r = colours->GetNext())
                out += std::string(name) + " " + std::to_string(r->from) + "-" + std::to_string(r->to) + " ";
    return out;
}

// The pointers lead into the strings' own buffers, so the vector must outlive them and must not
// grow or be reassigned while they are in use.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    return out;
}

} // namespace

// Three equal sheets take part: original is left alone, while together and oneByOne lose the same
// runs and get them back in bulk or run by run. Names and values are compared with oneByOne, but
// colours and storage with original, as the step by step way does not restore those.
TEST(DataSheetEditing, RunsPutBackAtOnceGiveBackTheSheetAsItWasBeforeTheDeletion)
{
    const std::vector<std::vector<RowRun>> cases = {
        {{0, 1}},
        {{1, 2}, {4, 1}, {7, 3}},              // the last run crosses the end of the numbers
        {{0, 1}, {2, 1}, {4, 1}, {6, 1}, {8, 1}, {10, 1}},
        {{8, 4}},                              // back at the end: appended, not inserted
        {{0, 12}},                             // into a sheet without rows
        {{11, 1}},                             // beyond both columns' values
        {{3, 1}, {10, 2}},
    };
    for (const std::vector<RowRun>& runs : cases) {
        SCOPED_TRACE(std::to_string(runs.front().first) + " x" + std::to_string(runs.size()));
        auto original = MarkedScatteredSheet();
        SavedRows saved = Save(*original, runs);
        std::vector<char*> names = Pointers(saved.names), texts = Pointers(saved.texts);
        std::vector<ObjectParameters*> records;
        for (ObjectParameters& r : saved.records) records.push_back(&r);

        auto together = MarkedScatteredSheet();
        auto oneByOne = MarkedScatteredSheet();
        ASSERT_EQ(together->DeleteObjectRowRuns(runs), 1);
        ASSERT_EQ(oneByOne->DeleteObjectRowRuns(runs), 1);
        // The columns in the sheet's order: V, then T.
        ASSERT_EQ(together->InsertObjectRowRuns(runs, names.data(), records.data(),
                                                {{saved.numbers.data(), nullptr}, {nullptr, texts.data()}}),
                  1);
        // One by one from the first, as the window put rows back before.
        size_t k = 0;
        // Goes forwards, unlike the deletion: a run's first row is a number from the full sheet,
        // and it is right again only once all earlier runs are back.
        for (const RowRun& r : runs) {
            // Insertion needs an existing row to go in front of, so a run at the end is appended.
            // For {3,1}, {10,2} nine rows remain; the first run is inserted at 3 and makes ten,
            // and then 10 is no longer below the count, so two rows are appended.
            if (r.first < oneByOne->GetNumObjects())
                ASSERT_EQ(oneByOne->InsertNewObjectRowsBulk(names.data() + k, r.count, r.first), 1);
            else
                for (int32_t i = 0; i < r.count; ++i) ASSERT_EQ(oneByOne->AppendNewObjectRow(names[k + i]), 1);
            // The rows just added have new records, so each is overwritten whole with its saved
            // copy, which brings back flags, symbol and colours.
            for (int32_t i = 0; i < r.count; ++i) *oneByOne->GetObject(r.first + i) = saved.records[k + i];
            ASSERT_EQ(oneByOne->SetVector(r.first, "V", saved.numbers.data() + k, r.count), 1);
            ASSERT_EQ(oneByOne->SetVector_Of_Text(r.first, "T", texts.data() + k, r.count), 1);
            // k is where the next run starts in the saved lists. For {1,2}, {4,1}, {7,3} it is 0,
            // 2 and 3, and ends at 6.
            k += static_cast<size_t>(r.count);
        }
        // Rows, records and values as putting them back one by one makes them.
        EXPECT_EQ(Rows(*together), Rows(*oneByOne));
        EXPECT_EQ(Texts(*together), Texts(*oneByOne));
        EXPECT_EQ(ColumnValues(*together, "V"), ColumnValues(*oneByOne, "V"));
        // Beyond that the sheet is the one before the deletion: the rows get their colours
        // back, which shifting the ranges row by row cannot do, and each column keeps its
        // stored length, so the file is the same byte for byte.
        EXPECT_EQ(Colours(*together), Colours(*original));
        EXPECT_EQ(WholeSheet(*together), WholeSheet(*original));
        EXPECT_EQ(SheetFileBytes(*together, "together.qws"), SheetFileBytes(*original, "original.qws"));
        // Rows added afterwards land alike.
        together->InsertNewObjectRow("after", 1);
        // The unedited sheet gets the same insertion, so the comparison covers how the restored
        // columns and colour ranges react to a further edit.
        original->InsertNewObjectRow("after", 1);
        EXPECT_EQ(WholeSheet(*together), WholeSheet(*original));
    }
}

// A refused list must leave names, records, storage and colours alone, so the sheet is compared
// through WholeSheet and not just by its row count.
TEST(DataSheetEditing, RunsThatCannotBePutBackChangeNothing)
{
    const std::string before = WholeSheet(*MarkedScatteredSheet());
    char name[] = "x";
    // Four names are enough for the longest list below, {2,3} with {4,1}. All four point to the
    // same buffer.
    std::vector<char*> names(4, name);
    const std::vector<std::vector<RowRun>> cases = {
        {{2, 3}, {4, 1}},   // overlapping
        {{5, 1}, {2, 1}},   // out of order
        {{13, 1}},          // past the rows and the rows put back
        {{3, 0}},
    };
    for (const std::vector<RowRun>& runs : cases) {
        auto s = MarkedScatteredSheet();
        // With 12 rows and one to put back, the finished sheet has rows 0 to 12, so a run at 13
        // would leave a gap.
        EXPECT_EQ(s->InsertObjectRowRuns(runs, names.data(), nullptr, {{}, {}}), 0);
        EXPECT_EQ(WholeSheet(*s), before);
    }
    auto s = MarkedScatteredSheet();
    EXPECT_EQ(s->InsertObjectRowRuns({{1, 1}}, names.data(), nullptr, {{}}), 0);   // a column without its values
    // A byte column takes no inserted rows: the caller goes run by run, which refuses them.
    ASSERT_EQ(s->InsertNewVariableColumn("B", 2, kBXSubBytes), 1);
    // There is one entry for each of V, T and B, so the list itself is in order. The result -2
    // sets this case apart from the 0 given for a wrong list.
    EXPECT_EQ(s->InsertObjectRowRuns({{1, 1}}, names.data(), nullptr, {{}, {}, {}}), -2);
    EXPECT_EQ(s->GetNumObjects(), 12);
}

// The intact column A comes before the broken B. An operation that found the break only on
// reaching B would already have shifted A, which the check on A's values would show.
TEST(DataSheetEditing, RowOperationWithABrokenColumnChangesNothing)
{
    auto s = Sheet(2);
    Fill(*s, "A", {1, 2});
    Fill(*s, "B", {3, 4});
    // Detach the second column's object: the sheet is broken there.
    BXSheetVariableObject* b = s->GetVariableObject(1);
    s->GetPointerToSheetsVariableList()->SetPointerToDataAbsolutePos(1, nullptr);
    // These checks are EXPECT and not ASSERT, so a failure does not leave the test before the
    // column is attached again at the end.
    EXPECT_EQ(s->InsertNewObjectRow("x", 0), 0);
    EXPECT_EQ(s->DeleteObjectRow(0), 0);
    EXPECT_EQ(s->DeleteObjectRowRuns({{0, 1}}), 0);
    EXPECT_EQ(s->GetNumObjects(), 2);
    EXPECT_EQ(ColumnValues(*s, "A"), (std::vector<double>{1, 2}));
    // Puts the object back, so the sheet is whole again when it is destroyed.
    s->GetPointerToSheetsVariableList()->SetPointerToDataAbsolutePos(1, b);
}

// Bracketing sets a zero in the undefined row on either side of a series: around 3, 4 in rows 2
// and 3 the zeros go to rows 1 and 4. Unbracketing is not its exact inverse, as zeros between two
// series with no undefined neighbour stay.
TEST(DataSheetEditing, Transformations)
{
    // The two cases with double zeros show a direction. {U, 0, 0, 5} loses both, since the first
    // turns undefined and then counts as the neighbour of the second. {5, 0, 0, U} loses just the
    // one next to U. This fits a single pass downwards that changes values in place.
    struct Case { const char* what; std::vector<double> before, after; };
    const Case cases[] = {
        {"bracket", {U, U, 3, 4, U, U, U}, {U, 0, 3, 4, 0, U, U}},
        {"unbracket", {U, 0, 3, 4, 0, U, U}, {U, U, 3, 4, U, U, U}},
        {"bracket", {U, 3, 4, U, U, 7, U}, {0, 3, 4, 0, 0, 7, 0}},
        {"unbracket", {0, 3, 4, 0, 0, 7, 0}, {0, 3, 4, 0, 0, 7, 0}},
        {"unbracket", {U, 0, 0, 5}, {U, U, U, 5}},
        {"unbracket", {5, 0, 0, U}, {5, 0, U, U}},
        {"zero", {0, -0.0, 2, U}, {U, U, 2, U}},
        {"undef", {U, 1, U}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        auto s = Sheet(static_cast<int>(c.before.size()));
        Fill(*s, "V", c.before);
        std::string what = c.what;
        // The last branch takes every other word as well as "undef", so a misspelt case would run
        // ChangeUndefToZero.
        if (what == "bracket") s->BracketContinuousSeriesWithZero("V");
        else if (what == "unbracket") s->UnBracketContinuousSeriesWithZero("V");
        else if (what == "zero") s->ChangeZeroToUndef("V");
        else s->ChangeUndefToZero("V");
        EXPECT_EQ(ColumnValues(*s, "V"), c.after) << c.what;
    }
}

// Names and columns are reordered by separate calls, so a caller must apply the same order to the
// names and to each column to keep rows together. Here W is left out on purpose of the row order
// and keeps its 1.0 in row 0.
TEST(DataSheetEditing, Reordering)
{
    auto s = Sheet(3);
    Fill(*s, "V", {10, 11, 12});
    s->SetValue(0L, "W", 1.0);
    // Entry i is the old row that moves to place i: {2, 0, 1} puts r2 first, then r0 and r1, and V
    // becomes 12, 10, 11.
    const int32_t order[] = {2, 0, 1};
    ASSERT_EQ(s->ReorderObjectNameListAccordingToIndexList(order, 3), 1);
    ASSERT_EQ(s->ReorderVariableObjectAccordingToIndexList("V", order, 3), 1);
    EXPECT_EQ(Rows(*s), (std::vector<std::string>{"r2", "r0", "r1"}));
    EXPECT_EQ(ColumnValues(*s, "V"), (std::vector<double>{12, 10, 11}));
    const int32_t swap[] = {1, 0};
    ASSERT_EQ(s->ReorderVariableNameListAccordingToIndexList(swap, 2), 1);
    EXPECT_STREQ(s->GetPointerToVariableName(0), "W");
    EXPECT_EQ(s->GetValue(0, "W"), 1.0);
    // Names row 0 twice and row 2 not at all, so it is no permutation and is refused. The next
    // call fails because its length, 2, differs from the three rows.
    const int32_t bad[] = {0, 0, 1};
    EXPECT_EQ(s->ReorderObjectNameListAccordingToIndexList(bad, 3), 0);
    EXPECT_EQ(s->ReorderObjectNameListAccordingToIndexList(order, 2), 0);
    EXPECT_EQ(s->ChangeVariableName(0, "Renamed"), 1);
    EXPECT_EQ(s->GetVariablePos("renamed"), 0);
}
