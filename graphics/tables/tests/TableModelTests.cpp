// Result tables: construction, structure (add, insert, delete), number texts, setters that
// reach the selection, size rules, selection ranges, straddled runs, colour coding,
// rescaling and separator rows.
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Sets the decimal separator for one scope. The member initializer saves the old character before
// the constructor body overwrites it, and the destructor puts it back even when an ASSERT leaves
// the test early. The flag is global, so a comma left behind would change the number texts of
// later tests.
struct SeparatorGuard {
    char saved = TheGlobalApplicationFlags->decimalSeparator;
    explicit SeparatorGuard(char c) { TheGlobalApplicationFlags->decimalSeparator = c; }
    ~SeparatorGuard() { TheGlobalApplicationFlags->decimalSeparator = saved; }
};

std::unique_ptr<BXTableObjects> Sized(long columns, long rows)
{
    // The size argument works both ways: it carries the font size in and comes back as 1 when the
    // table was built.
    RGBColor black{0, 0, 0};
    int size = 9;
    auto t = std::make_unique<BXTableObjects>(columns, rows, &black, 0, &size);
    EXPECT_EQ(size, 1);
    return t;
}

std::string Text(BXTableObjects& t, long c, long r)
{
    const char* s = t.GetPointerToCellContent(c, r);
    return s ? s : "<none>";
}

// Marks each cell with its address so moves can be followed.
void Label(BXTableObjects& t)
{
    for (long c = 0; c < t.GetNumColumns(); ++c)
        for (long r = 0; r < t.GetNumRows(); ++r) t.SetCellContent(c, r, (std::to_string(c) + "," + std::to_string(r)).c_str());
}

} // namespace

TEST(ResultTableStructure, ConstructorsGiveTheStatedShapes)
{
    auto t = Sized(3, 4);
    EXPECT_EQ(t->GetNumColumns(), 3);
    EXPECT_EQ(t->GetNumRows(), 4);
    // In a longPoint v is the row and h the column, and the braces fill v first. This is the
    // reverse of the column, row order of the cell methods.
    longPoint active;
    EXPECT_EQ(t->GetActiveCell(&active), 1);
    EXPECT_EQ(active.v, 0);
    EXPECT_EQ(active.h, 0);
    for (long c = 0; c < 3; ++c)
        for (long r = 0; r < 4; ++r) {
            EXPECT_EQ(t->GetCellWidth(c, r), 80);
            EXPECT_EQ(t->GetCellHeight(c, r), 11);
        }
    EXPECT_EQ(t->ShouldBackgroundBeDrawn(), 1);
    auto one = Sized(3, 1);
    EXPECT_EQ(one->GetNumColumns(), 3);
    EXPECT_EQ(one->GetNumRows(), 1);

    int ok = 0;
    // This constructor makes a table without cells. Success comes back through ok, while the
    // questions about cells below answer 0 or null.
    BXTableObjects empty(&ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(empty.GetNumRows(), 0);
    EXPECT_EQ(empty.CanYoudelete(), 0);
    EXPECT_EQ(empty.GetActiveCell(&active), 0);
    double w, h;
    EXPECT_EQ(empty.GetTableSize(1, &w, &h), 0);
    EXPECT_EQ(empty.GetPointerToCellData(0, 0), nullptr);

    // Requested font sizes outside 5..31 fall back to 9.
    for (auto [requested, expected] : {std::pair{14, 14}, {4, 9}, {32, 9}}) {
        RGBColor black{0, 0, 0};
        // 14 lies inside the range and is kept, while 4 and 32 lie one step outside either end.
        int size = requested;
        BXTableObjects sized(1, 1, &black, 0, &size);
        EXPECT_EQ(sized.GetCellFontSize(0, 0), expected) << requested;
    }
}

TEST(ResultTableStructure, AddingOnAnEmptyTableAndCopiedSizes)
{
    int ok = 0;
    BXTableObjects a(&ok);
    // Columns added to an empty table bring one row with them, since otherwise they would hold no
    // cell. AddRows below likewise brings one column.
    EXPECT_EQ(a.AddColumns(2), 1);
    EXPECT_EQ(a.GetNumColumns(), 2);
    EXPECT_EQ(a.GetNumRows(), 1);
    EXPECT_EQ(a.AddColumns(0), 0);

    BXTableObjects b(&ok);
    EXPECT_EQ(b.AddRows(2), 1);
    EXPECT_EQ(b.GetNumColumns(), 1);
    EXPECT_EQ(b.GetNumRows(), 2);
    longPoint active;
    // The first cells also give the table an active cell, which an empty table lacks.
    EXPECT_EQ(b.GetActiveCell(&active), 1);

    // A new column copies each row's height from column 0; its width is the default.
    auto t = Sized(2, 3);
    // A height belongs to the whole row, so this sets row 2 in both columns. The column added next
    // has index 2 and takes 40 in row 2 and 11 in row 1.
    t->SetCellHeight(0, 2, 40);
    ASSERT_EQ(t->AddColumns(1), 1);
    EXPECT_EQ(t->GetCellHeight(2, 2), 40);
    EXPECT_EQ(t->GetCellHeight(2, 1), 11);
    EXPECT_EQ(t->GetCellWidth(2, 2), 80);

    // A new row has the default width; the column still spans its row-0 width.
    t->SetCellWidth(0, 0, 150);
    ASSERT_EQ(t->AddRows(1), 1);
    EXPECT_EQ(t->GetCellWidth(0, 3), 80);
    double w = 0, h = 0;
    ASSERT_EQ(t->GetTableSize(1, &w, &h), 1);
    EXPECT_EQ(w, 150 + 80 + 80);
    // The sized form takes the column's own width.
    ASSERT_EQ(t->AddRows(1, 33, 17), 1);
    // The new row is row 4. The passed width 33 gives way to the 150 of column 0, but the passed
    // height 17 is used.
    EXPECT_EQ(t->GetCellWidth(0, 4), 150);
    EXPECT_EQ(t->GetCellHeight(1, 4), 17);
}

TEST(ResultTableStructure, InsertingRowsAndColumnsAtTheActiveCell)
{
    auto t = Sized(2, 2);
    Label(*t);
    // A width other than the default 80 shows below whether the new cell took it from the cell it
    // pushed down.
    t->SetCellWidth(1, 0, 60);
    longPoint active{0, 0};
    t->SetActiveCell(&active);
    // The new row goes in at the active row and pushes that row down, so "0,0" is found in row 1
    // and "1,1" in row 2.
    ASSERT_EQ(t->InsertRows(), 1);
    EXPECT_EQ(t->GetNumRows(), 3);
    EXPECT_EQ(Text(*t, 0, 0), "");
    EXPECT_EQ(Text(*t, 0, 1), "0,0");
    EXPECT_EQ(Text(*t, 1, 2), "1,1");
    EXPECT_EQ(t->GetCellWidth(1, 0), 60);   // the displaced cell's width
    EXPECT_EQ(t->GetCellHeight(1, 0), 11);  // the default height

    // Row 0, column 1. The old column 1 moves to column 2, and its "1,0" is read in row 1 because
    // the row inserted before had already moved it down.
    active = {0, 1};
    t->SetActiveCell(&active);
    ASSERT_EQ(t->InsertColumns(1), 1);
    EXPECT_EQ(t->GetNumColumns(), 3);
    EXPECT_EQ(Text(*t, 2, 1), "1,0");
    EXPECT_EQ(Text(*t, 1, 1), "");

    // No active cell, or one outside the table, inserts nothing.
    for (longPoint bad : {longPoint{-1, -1}, longPoint{0, 7}, longPoint{9, 0}}) {
        // The three points stand for no cell at all, column 7 of 3 and row 9 of 3. The refusals
        // differ: InsertRows and MakeRoomForPaste answer -1 but InsertColumns answers 0, so a
        // caller can't test them alike.
        t->SetActiveCell(&bad);
        EXPECT_EQ(t->InsertRows(), -1);
        EXPECT_EQ(t->InsertColumns(1), 0);
        EXPECT_EQ(t->MakeRoomForPaste(2, 2), -1);
        EXPECT_EQ(t->GetNumRows(), 3);
        EXPECT_EQ(t->GetNumColumns(), 3);
    }

    active = {2, 2};
    t->SetActiveCell(&active);
    // A block of 3 columns and 4 rows placed at column 2, row 2 needs 2 + 3 = 5 columns and 2 + 4
    // = 6 rows.
    ASSERT_EQ(t->MakeRoomForPaste(3, 4), 1);
    EXPECT_EQ(t->GetNumColumns(), 5);
    EXPECT_EQ(t->GetNumRows(), 6);
}

TEST(ResultTableStructure, DeletingSelectedColumnsAndRows)
{
    // One whole column selected (with a whole row): only the column goes.
    auto t = Sized(3, 3);
    Label(*t);
    t->SelectColumn(1);
    t->SelectRow(2);
    ASSERT_EQ(t->Delete(), 1);
    EXPECT_EQ(t->GetNumColumns(), 2);
    EXPECT_EQ(t->GetNumRows(), 3);
    // The old column 2 has closed up into the place of column 1.
    EXPECT_EQ(Text(*t, 1, 0), "2,0");

    // Two whole rows.
    t->UnSelectAll();
    // Row 1 stays unselected, so no column is whole and the rows are what goes. The remaining
    // "0,1" moves up to row 0.
    t->SelectRow(0);
    t->SelectRow(2);
    ASSERT_EQ(t->Delete(), 1);
    EXPECT_EQ(t->GetNumRows(), 1);
    EXPECT_EQ(Text(*t, 0, 0), "0,1");
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 0);

    // An irregular selection changes nothing.
    auto u = Sized(2, 2);
    // One cell of a 2 x 2 table fills neither a row nor a column, so Delete has nothing whole to
    // remove and answers 0.
    u->SelectCell(0, 0);
    EXPECT_EQ(u->Delete(), 0);
    EXPECT_EQ(u->GetNumRows(), 2);

    // Every row selected means every column too: the table becomes empty and starts afresh.
    u->SelectRow(0);
    u->SelectRow(1);
    ASSERT_EQ(u->Delete(), 1);
    EXPECT_EQ(u->GetNumColumns(), 0);
    EXPECT_EQ(u->GetNumRows(), 0);
    longPoint active;
    EXPECT_EQ(u->GetActiveCell(&active), 0);
    double w = 0, h = 0;
    EXPECT_EQ(u->GetTableSize(1, &w, &h), 0);
    // The emptied table grows just as a new one does: one column brings one row, and nothing of
    // the old selection comes back.
    EXPECT_EQ(u->AddColumns(1), 1);
    EXPECT_EQ(u->GetNumRows(), 1);
    EXPECT_EQ(u->GetNumberOfSelectedCells(), 0);

    // Rows 0 and 2 whole, no column whole: both rows go.
    auto v = Sized(2, 3);
    Label(*v);
    v->SelectRow(0);
    v->SelectRow(2);
    ASSERT_EQ(v->Delete(), 1);
    EXPECT_EQ(v->GetNumRows(), 1);
    EXPECT_EQ(Text(*v, 1, 0), "1,1");
    EXPECT_EQ(v->GetNumberOfSelectedCells(), 0);
}

TEST(ResultTableContent, NumberTexts)
{
    // One number text: the separator in force, the setter to call, the value and the text the cell
    // must then hold.
    struct Case {
        char separator;
        const char* form;
        double value;
        std::string expected;
    };
    // The p form shows three decimals and p2 four, so 0.01234 reads "0.012" or "0.0123". A value
    // too small for those decimals reads as a bound: 0.0004 gives "< 0.001". For omega, zero and
    // below give "<= 0", 0.25 gives four decimals and 0.00005 the exponent form.
    const Case cases[] = {
        {'.', "g", 0.5, "0.5"},         {',', "g", 0.5, "0,5"},           {'.', "3", 2.0, "2.000"},
        {',', "3", 2.0, "2,000"},       {'.', "p", 0.0004, "< 0.001"},    {'.', "p", 0.7, "> 0.5"},
        {'.', "p", 0.01234, "0.012"},   {',', "p", 0.7, "> 0,5"},         {'.', "p2", 0.00005, "< 0.0001"},
        {'.', "p2", 0.01234, "0.0123"}, {'.', "omega", -0.02, "<= 0"},    {'.', "omega", 0, "<= 0"},
        {'.', "omega", 0.00005, "5e-05"}, {'.', "omega", 0.25, "0.2500"}, {'.', "na", UNDEFINED_VALUE, "NA"},
        {'.', "na", 3.5, "3.5"},        {'.', "nap", UNDEFINED_VALUE, "NA"}, {'.', "nap", 0.00001, "< 0.0001"},
    };
    for (const Case& c : cases) {
        // The guard covers both the setter and the reading of the text, and ends with each turn,
        // so the comma of one case can't reach the next.
        SeparatorGuard guard(c.separator);
        auto t = Sized(1, 1);
        const std::string f = c.form;
        // Stays 0 when the form matches no branch, so a misspelt form in the list fails the check
        // instead of passing unseen.
        int done = 0;
        // The form "3" passes a count of three decimals, which turns 2.0 into "2.000". The plain
        // form writes 0.5 without padding.
        if (f == "g") done = t->SetCellContent(0, 0, c.value);
        else if (f == "3") done = t->SetCellContent(0, 0, c.value, 3L);
        else if (f == "p") done = t->SetCellContentP(0, 0, c.value);
        else if (f == "p2") done = t->SetCellContentP2(0, 0, c.value);
        else if (f == "omega") done = t->SetCellContentPartialOmega(0, 0, c.value);
        else if (f == "na") done = t->SetCellContentUndefNA(0, 0, c.value);
        else if (f == "nap") done = t->SetCellContentUndefNA_P(0, 0, c.value);
        EXPECT_EQ(done, 1) << f << " " << c.value;
        EXPECT_EQ(Text(*t, 0, 0), c.expected) << f << " " << c.value << " " << c.separator;
    }
    // The undefined value, missing cells and missing parts leave the cell alone.
    auto t = Sized(2, 2);
    // The text serves as a marker: each refused setter must answer 0 and leave it standing.
    t->SetCellContent(0, 0, "old");
    EXPECT_EQ(t->SetCellContent(0, 0, UNDEFINED_VALUE), 0);
    EXPECT_EQ(t->SetCellContentP(0, 0, UNDEFINED_VALUE), 0);
    EXPECT_EQ(t->SetCellContent(-1, 0, 1.0), 0);
    // A null part refuses the whole call; the "a" before it is not stored on its own.
    EXPECT_EQ(t->SetCellContent(0, 0, "a", nullptr), 0);
    EXPECT_EQ(t->SetCellContent(5, 0, "x"), 0);
    EXPECT_EQ(Text(*t, 0, 0), "old");
    // So do an infinity and NaN, what a computation beyond a double leaves, in every number
    // form (NaN once read "-nan", and "<= 0" as an omega); the NA forms show "NA".
    for (double beyond : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(t->SetCellContent(0, 0, beyond), 0) << beyond;
        EXPECT_EQ(t->SetCellContent(0, 0, beyond, 3L), 0) << beyond;
        EXPECT_EQ(t->SetCellContentP(0, 0, beyond), 0) << beyond;
        EXPECT_EQ(t->SetCellContentP2(0, 0, beyond), 0) << beyond;
        EXPECT_EQ(t->SetCellContentPartialOmega(0, 0, beyond), 0) << beyond;
        EXPECT_EQ(Text(*t, 0, 0), "old") << beyond;
        // The NA forms do store a text and answer 1, so they write to another cell and leave "old"
        // in place for the next turn of the loop.
        EXPECT_EQ(t->SetCellContentUndefNA(0, 1, beyond), 1);
        EXPECT_EQ(Text(*t, 0, 1), "NA") << beyond;
        EXPECT_EQ(t->SetCellContentUndefNA_P(0, 1, beyond), 1);
        EXPECT_EQ(Text(*t, 0, 1), "NA") << beyond;
    }
    EXPECT_EQ(t->SetCellContent(1, 1, "a", "b", "c"), 1);
    EXPECT_EQ(Text(*t, 1, 1), "abc");
}

TEST(ResultTableContent, SettersReachTheSelectionAndSizeRules)
{
    auto t = Sized(5, 6);
    t->SelectRow(3);
    // The setter changes the addressed cell and the selected ones as well: cell 0,0 and the five
    // cells of row 3 become 14, while cell 1,0 is neither and keeps 9.
    EXPECT_EQ(t->SetCellFontSize(0, 0, 14), 1);
    EXPECT_EQ(t->GetCellFontSize(0, 0), 14);
    for (long c = 0; c < 5; ++c) EXPECT_EQ(t->GetCellFontSize(c, 3), 14);
    EXPECT_EQ(t->GetCellFontSize(1, 0), 9);
    EXPECT_EQ(t->SetCellFontSize(9, 0, 20), 0);
    EXPECT_EQ(t->GetCellFontSize(1, 3), 14);   // a missing cell changes no selected cell

    t->UnSelectAll();
    t->SelectCell(4, 5);
    // Heights are kept equal along a row. The addressed cell changes row 2, and the selected cell
    // 4,5 brings in the whole of row 5.
    EXPECT_EQ(t->SetCellHeight(0, 2, 30), 1);
    for (long c = 0; c < 5; ++c) {
        EXPECT_EQ(t->GetCellHeight(c, 2), 30);
        EXPECT_EQ(t->GetCellHeight(c, 5), 30);
        EXPECT_EQ(t->GetCellHeight(c, 1), 11);
    }
    // 1 and 3201 are refused as heights, while 3200 is still accepted as a width below. The
    // scaling test stores a height of 2.
    EXPECT_EQ(t->SetCellHeight(0, 2, 1), 0);
    EXPECT_EQ(t->SetCellHeight(0, 2, 3201), 0);
    EXPECT_EQ(t->SetCellWidth(1, 0, 3200), 1);
    EXPECT_EQ(t->GetCellWidth(1, 5), 3200);
    EXPECT_EQ(t->GetCellWidth(4, 0), 3200);   // its column holds the selected cell
    EXPECT_EQ(t->GetCellWidth(2, 0), 80);
    EXPECT_EQ(t->SetColumnWidth(2, 1), 0);
    EXPECT_EQ(t->SetRowHeight(1, 25), 1);
    EXPECT_EQ(t->GetCellHeight(3, 1), 25);

    // Missing cells answer the fall-backs.
    EXPECT_EQ(t->GetCellWidth(9, 9), 120);
    EXPECT_EQ(t->GetCellHeight(9, 9), 22);
    EXPECT_EQ(t->GetCellFontSize(-1, 0), 12);
    // The pointers themselves are compared: for a missing cell the caller gets the table's own
    // frame colour, and writing through it would change the frame.
    EXPECT_EQ(t->GetPointerToCellContentColor(9, 0), t->GetPointerToFrameColor());

    // Each cell's own size grows by one, whatever is selected.
    t->SetCellFontSize(2, 2, 20);
    t->SelectAll();
    t->IncreaseOrDecreaseFontSize(1);
    EXPECT_EQ(t->GetCellFontSize(2, 2), 21);
    EXPECT_EQ(t->GetCellFontSize(1, 1), 10);
}

TEST(ResultTableSelection, RangesAndCounts)
{
    auto t = Sized(4, 7);
    t->UnSelectAll();
    t->SelectRow(5);
    long fc, lc, fr, lr;
    // The order is first column, last column, first row, last row. Row 5 of a table with four
    // columns gives 0, 3, 5, 5.
    t->GetSelection(&fc, &lc, &fr, &lr);
    EXPECT_EQ(std::vector<long>({fc, lc, fr, lr}), std::vector<long>({0, 3, 5, 5}));
    t->SelectRow(2);
    t->GetSelection(&fc, &lc, &fr, &lr);
    // The range is the box around both rows, 2 to 5, though rows 3 and 4 are not selected. The
    // count takes only selected cells, 2 x 4 = 8.
    EXPECT_EQ(std::vector<long>({fc, lc, fr, lr}), std::vector<long>({0, 3, 2, 5}));
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 8);
    t->UnSelectRow(2);
    t->GetSelection(&fc, &lc, &fr, &lr);
    // Unselecting drops the stored range although row 5 is still selected. Code that needs the
    // range afterwards must have it worked out again, as the next call does.
    EXPECT_EQ(fc, -1);
    longRect r;
    ASSERT_EQ(t->EnsureCurrentSelectionReflectsEncapsulatingArea(&r), 1);
    EXPECT_EQ(std::vector<long>({r.top, r.bottom, r.left, r.right}), std::vector<long>({5, 5, 0, 3}));
    t->SelectCell(1, 1);
    t->GetSelection(&fc, &lc, &fr, &lr);
    // The range now holds just the new cell, while the count of 5 still includes the four cells of
    // row 5. The two must not be taken as one measure.
    EXPECT_EQ(std::vector<long>({fc, lc, fr, lr}), std::vector<long>({1, 1, 1, 1}));
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 5);
    t->ClearAllSelectedCells();
    t->UnSelectAll();
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 0);
    ASSERT_EQ(t->EnsureCurrentSelectionReflectsEncapsulatingArea(&r), 1);
    // With nothing selected the call still answers 1, so emptiness has to be read from the -1.
    EXPECT_EQ(r.top, -1);
}

TEST(ResultTableStraddling, RunsAndJustification)
{
    auto t = Sized(4, 2);
    t->SelectCell(0, 0);
    t->SelectCell(1, 0);
    t->SelectCell(2, 0);
    // The last argument 1 joins the cells and 0 parts them again. Columns 0 to 2 become one run,
    // so the dividers after columns 0 and 1 go and the one after column 2, at the run's end,
    // stays.
    t->StraddleThisAndSelectedCells(0, 0, 1);
    for (long c = 0; c < 3; ++c) {
        EXPECT_EQ(t->GetCellTextJustification(c, 0), 8) << c;
        EXPECT_EQ(t->GetClippingStateForCell(c, 0), 0) << c;
    }
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(0, 0), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 0), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(2, 0), 1);

    // Without the addressed cell in the selection it stays a run of its own.
    auto u = Sized(4, 1);
    u->SelectCell(1, 0);
    u->SelectCell(2, 0);
    u->StraddleThisAndSelectedCells(0, 0, 1);
    EXPECT_EQ(u->ShouldColumnDividerBeDrawn(0, 0), 1);
    EXPECT_EQ(u->ShouldColumnDividerBeDrawn(1, 0), 0);

    // Justification 4 on a straddled cell gives 9; on a plain selected cell it gives 1.
    t->UnSelectAll();
    t->SelectCell(3, 1);
    EXPECT_EQ(t->SetCellTextJustification(1, 0, 4), 1);
    EXPECT_EQ(t->GetCellTextJustification(1, 0), 9);
    EXPECT_EQ(t->GetCellTextJustification(3, 1), 1);
    t->UnSelectAll();
    // Addressed directly, the same plain cell keeps the 4, which it did not when it was only part
    // of the selection.
    EXPECT_EQ(t->SetCellTextJustification(3, 1, 4), 1);
    EXPECT_EQ(t->GetCellTextJustification(3, 1), 4);
    EXPECT_EQ(t->GetClippingStateForCell(3, 1), 0);
    t->SelectCell(1, 0);
    // Parting the run turns the 9 of cell 1,0 into 1 and brings its divider back.
    t->StraddleThisAndSelectedCells(0, 0, 0);
    EXPECT_EQ(t->GetCellTextJustification(1, 0), 1);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 0), 1);
}

TEST(ResultTableColours, ColourCodingByValue)
{
    RGBColor palette[256];
    // As 255 * 257 is 65535, the entries spread over the full 16 bits, and the red value of a cell
    // divided by 257 tells which entry it got.
    for (int i = 0; i < 256; ++i) palette[i] = RGBColor{(uint16_t)(i * 257), 0, 0};
    auto t = Sized(4, 1);
    const char* texts[] = {"1", "3", "x", "5"};
    for (long c = 0; c < 4; ++c) t->SetCellContent(c, 0, texts[c]);
    t->SelectRow(0);
    // The answer counts the selected cells, including the "x", which is no number and gets no
    // background.
    EXPECT_EQ(t->ColorCodeSelectedCells(palette), 4);
    EXPECT_EQ(t->GetPointerToBackgroundColor(0, 0)->red, 0);
    // The numbers run from 1 to 5, so 3 falls at (3 - 1) / (5 - 1) * 255 = 127.5, cut to entry
    // 127. The lowest takes entry 0 and the highest entry 255.
    EXPECT_EQ(t->GetPointerToBackgroundColor(1, 0)->red, 127 * 257);
    EXPECT_EQ(t->GetPointerToBackgroundColor(3, 0)->red, 255 * 257);
    EXPECT_EQ(t->ShouldBackgroundBeDrawn(2, 0), 0);
    EXPECT_EQ(t->ShouldBackgroundBeDrawn(3, 0), 1);

    // Equal numbers leave no span to spread the palette over, so no background is switched on.
    auto same = Sized(2, 1);
    same->SetCellContent(0, 0, "2");
    same->SetCellContent(1, 0, "2");
    same->SelectAll();
    same->ColorCodeSelectedCells(palette);
    EXPECT_EQ(same->ShouldBackgroundBeDrawn(0, 0), 0);
}

TEST(ResultTableScaling, ScaleTableAndSeparatorRows)
{
    auto t = Sized(2, 3);
    t->SetCellHeight(0, 0, 3);
    t->SetCellHeight(0, 1, 2);
    t->SetCellFontSize(0, 0, 9);
    t->SetCellFontSize(0, 1, 9);
    // Widths double to 160 and heights halve with rounding: 3 gives 2 and 11 gives 6, while font
    // size 9 gives 5. Half of 2 would be 1, a height SetCellHeight refuses; that row keeps 2 and
    // its cell keeps font size 9.
    t->ScaleTable(2.0, 0.5);
    EXPECT_EQ(t->GetCellHeight(1, 0), 2);
    EXPECT_EQ(t->GetCellFontSize(0, 0), 5);
    EXPECT_EQ(t->GetCellHeight(0, 1), 2);
    EXPECT_EQ(t->GetCellFontSize(0, 1), 9);
    EXPECT_EQ(t->GetCellHeight(0, 2), 6);
    EXPECT_EQ(t->GetCellWidth(0, 0), 160);
    EXPECT_EQ(t->GetCellWidth(1, 2), 160);
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 0);

    auto s = Sized(3, 6);
    // Selected beforehand to show that making the separator row clears the selection and moves the
    // active cell to the start of that row.
    s->SelectCell(2, 2);
    s->MakeSeparatorRow(4);
    for (long c = 0; c < 3; ++c) {
        EXPECT_EQ(s->GetCellHeight(c, 4), 3);
        EXPECT_EQ(s->ShouldColumnDividerBeDrawn(c, 4), 0);
    }
    EXPECT_EQ(s->GetNumberOfSelectedCells(), 0);
    longPoint active;
    s->GetActiveCell(&active);
    EXPECT_EQ(active.v, 4);
    EXPECT_EQ(active.h, 0);
    s->SetCellContent(0, 1, "one");
    // The separator goes in at row 1 and pushes the old row 1 down, which is why "one" is found in
    // row 2.
    s->InsertSeparatorRow(1);
    EXPECT_EQ(s->GetNumRows(), 7);
    EXPECT_EQ(s->GetCellHeight(2, 1), 3);
    EXPECT_EQ(Text(*s, 0, 2), "one");
}
