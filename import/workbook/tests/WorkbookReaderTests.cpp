// Formats and date recognition, cell records and the workbook and sheet reader, read
// from workbook streams written by the fixture generator.
#include "foundation/numeric/UndefinedValue.h"
#include "import/workbook/tests/WorkbookTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace workbook_fixtures;

namespace {
constexpr double kDay = 86400.0;

Bytes Rec(uint16_t code, const Bytes& data) { return Record(code, data); }

// One worksheet named "S" with these records, after the standard globals.
Bytes OneSheet(const Bytes& records, bool date1904 = false)
{
    Bytes globals = StandardGlobals();
    if (date1904) PutBytes(globals, Rec(k1904, Date1904Data(1)));
    return WorkbookStream(globals, {{"S", records}});
}
} // namespace

TEST(WorkbookFormats, FormatTextsThatShowDatesAndTimes)
{
    const struct {
        const char* text;
        bool date;
    } cases[] = {{"DD.MM.YYYY", true},    {"[h]:mm:ss", true},   {"0.00%", false},     {"General", false},
                 {"0.0 \"mm\"", false},   {"#\" kg/d\"", false}, {"0.0\\m\\m", false}, {"[Red]0.00", false},
                 {"[$-409]d/m/yy", true}, {"[hh]", true},        {"h:mm AM/PM", true}, {"yyyy", true}};
    for (const auto& c : cases) EXPECT_EQ(FormatTextIsDate(c.text), c.date) << c.text;
}

TEST(WorkbookFormats, AnXfIsADateByItsBuiltInFormatOrItsWorkbookFormat)
{
    Bytes globals = Join({Rec(kFORMAT, FormatData(164, "DD.MM.YYYY", true)), Rec(kFORMAT, FormatData(165, "yyyy", true)),
                          Rec(kFORMAT, FormatData(165, "0.0", true)), Rec(kFORMAT, FormatData(166, "0.00%", true)),
                          Rec(kFORMAT, FormatData(167, "yyyy-mm-dd", true, true)), Rec(kFORMAT, FormatData(168, "0.0 \"mm\"", true))});
    const unsigned formats[] = {14, 164, 165, 166, 167, 168, 169, 47, 0};
    const bool dates[] = {true, true, true, false, true, false, false, true, false};
    for (unsigned f : formats) PutBytes(globals, Rec(kXF, XfData(f)));
    ReadWorkbook read(WorkbookStream(globals, {{"S", {}}}));
    ASSERT_EQ(read.result, kWorkbookRead);
    for (size_t i = 0; i < std::size(formats); ++i) EXPECT_EQ(read.book.Formats().isDate(static_cast<long>(i)), dates[i]) << formats[i];
    EXPECT_FALSE(read.book.Formats().isDate(100));
    EXPECT_FALSE(read.book.is1904());

    // Version 7 FORMAT texts: a one-byte count from offset 2.
    Bytes older = Join({Rec(kFORMAT, FormatData(164, "d/m/yy", false)), Rec(kXF, XfData(164, false))});
    ReadWorkbook seven(WorkbookStream(older, {{"S", {}, kWorksheet, kVersion7}}, kVersion7));
    EXPECT_TRUE(seven.book.Formats().isDate(0));

    for (unsigned flag : {0u, 1u}) {
        ReadWorkbook system(WorkbookStream(Rec(k1904, Date1904Data(flag)), {{"S", {}}}));
        EXPECT_EQ(system.book.is1904(), flag == 1);
    }
}

TEST(WorkbookCells, DatesAndTimesBecomeSecondsRoundedToTheSecond)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double serial;
        bool date1904;
        int kind;
        double value;
        unsigned char time;
    } cases[] = {
        {36526, false, kDateCell, 35064 * kDay, 0},         // 1 January 2000
        {0.5, false, kDateCell, 43200, 1},
        {0.7, false, kDateCell, 60480, 1},                  // 16:48:00, not 16:47:59
        {1.0, false, kDateCell, -1460 * kDay, 0},           // 1 January 1900
        {60.0, false, kDateCell, -1401 * kDay, 0},          // 1 March 1900
        {61.0, false, kDateCell, -1401 * kDay, 0},          // 1 March 1900 as the system counts it
        {-1.5, false, kDateCell, (-1.5 - 1462) * kDay, 0},
        {100.25, true, kDateCell, 100.25 * kDay, 0},
        {nan, false, kDateCell, UNDEFINED_VALUE, 0},
    };
    for (const auto& c : cases) {
        ReadWorkbook read(OneSheet(Rec(kNUMBER, NumberData(0, 0, kDateXf, c.serial)), c.date1904));
        Sheet* sheet = read.book.Kan_DU_Gi_megSheet(0);
        ASSERT_TRUE(sheet);
        BxCell* cell = sheet->Kan_DU_Gi_megCell(0, 0);
        ASSERT_TRUE(cell) << c.serial;
        EXPECT_EQ(cell->Kan_DU_Gi_megType(), c.kind) << c.serial;
        EXPECT_EQ(cell->Kan_DU_Gi_megValue(), c.value) << c.serial;
        EXPECT_EQ(cell->isTime(), c.time) << c.serial;
    }
}

TEST(WorkbookCells, EachCellRecordGivesItsKindValueAndText)
{
    const double inf = std::numeric_limits<double>::infinity();
    Bytes records = Join({
        Rec(kNUMBER, NumberData(0, 0, 0, 2.5)),
        Rec(kNUMBER, NumberData(0, 1, 0, inf)),
        Rec(kRK, RkData(0, 2, 0, RkInteger(7, true))),
        Rec(kBOOLERR, BoolErrData(1, 0, 0, 1, false)),
        Rec(kBOOLERR, BoolErrData(1, 1, 0, 0, false)),
        Rec(kBOOLERR, BoolErrData(1, 2, 0, 7, true)),
        Rec(kFORMULA, FormulaData(2, 0, 0, FormulaBooleanResult(true))),
        Rec(kFORMULAOlder, FormulaData(2, 1, 0, FormulaErrorResult(0x2A))),
        Rec(kFORMULA, FormulaData(2, 2, 0, FormulaNumberResult(1234567.891))),
        Rec(kFORMULA, FormulaData(3, 0, 0, FormulaTextResult())),
        Rec(kNUMBER, NumberData(3, 1, 0, 9)),   // between the formula and its STRING
        Rec(kSTRING, StringData("result", true)),
        Rec(kFORMULA, FormulaData(3, 2, 0, FormulaTextResult())),   // no STRING follows
        Rec(kLABEL, LabelData(4, 0, 0, "plain", true)),
        Rec(kLABEL, LabelData(4, 1, 0, "wide\xE9", true, true)),
        Rec(kLABEL, Bytes{4, 0, 2, 0, 0, 0, 200, 0, 0, 'c', 'u', 't'}),   // count beyond the record
        Rec(kMULRK, MulRkData(5, 2, {{0, RkInteger(1)}, {0, RkInteger(2)}, {0, RkInteger(3)}})),
        Rec(kMULRK, MulRkData(6, 0, {{0, RkInteger(4)}, {0, RkInteger(5)}}, 10)),   // last column disagrees
        Rec(kNUMBER, Bytes{7, 0, 0, 0, 0, 0, 1, 2}),   // cut short: no cell
    });
    ReadWorkbook read(OneSheet(records));
    Sheet* sheet = read.book.Kan_DU_Gi_megSheet(0);
    ASSERT_TRUE(sheet);
    const struct {
        int row, column, kind;
        double value;
        const char* text;
    } cases[] = {
        {0, 0, kNumberCell, 2.5, "2.5"},
        {0, 1, kNumberCell, UNDEFINED_VALUE, ""},
        {0, 2, kNumberCell, 0.07, "0.07"},
        {1, 0, kBooleanCell, 1, "true"},
        {1, 1, kBooleanCell, 0, "false"},
        {1, 2, kErrorCell, UNDEFINED_VALUE, "7"},
        {2, 0, kFormulaBooleanCell, 1, "true"},
        {2, 1, kFormulaErrorCell, UNDEFINED_VALUE, "42"},
        {2, 2, kFormulaNumberCell, 1234567.891, "1.23457e+06"},
        {3, 0, kFormulaTextCell, UNDEFINED_VALUE, "result"},
        {3, 1, kNumberCell, 9, "9"},
        {3, 2, kFormulaTextCell, UNDEFINED_VALUE, ""},
        {4, 0, kTextCell, UNDEFINED_VALUE, "plain"},
        {4, 1, kTextCell, UNDEFINED_VALUE, "wide\xC3\xA9"},
        {4, 2, kTextCell, UNDEFINED_VALUE, "cut"},
        {5, 2, kNumberCell, 1, "1"},
        {5, 3, kNumberCell, 2, "2"},
        {5, 4, kNumberCell, 3, "3"},
        {6, 0, kNumberCell, 4, "4"},
        {6, 1, kNumberCell, 5, "5"},
    };
    for (const auto& c : cases) {
        BxCell* cell = sheet->Kan_DU_Gi_megCell(c.row, c.column);
        ASSERT_TRUE(cell) << c.row << "," << c.column;
        EXPECT_EQ(cell->Kan_DU_Gi_megType(), c.kind) << c.row << "," << c.column;
        EXPECT_DOUBLE_EQ(cell->Kan_DU_Gi_megValue(), c.value) << c.row << "," << c.column;
        EXPECT_EQ(CellText(cell), c.text) << c.row << "," << c.column;
    }
    EXPECT_EQ(sheet->Kan_DU_Gi_megCell(5, 1), nullptr);
    EXPECT_EQ(sheet->Kan_DU_Gi_megCell(6, 2), nullptr);
    EXPECT_EQ(sheet->Kan_DU_Gi_megCell(7, 0), nullptr);
}

TEST(WorkbookSheets, WorksheetsTakeTheNamesThatPointAtThemAndChartsMakeNoSheet)
{
    ReadWorkbook read(WorkbookStream(StandardGlobals(), {{"Data", Rec(kNUMBER, NumberData(0, 0, 0, 1))},
                                                         {"Chart1", Rec(kNUMBER, NumberData(0, 0, 0, 2)), kChart},
                                                         {"Results", Rec(kNUMBER, NumberData(0, 0, 0, 3))}}));
    ASSERT_EQ(read.result, kWorkbookRead);
    ASSERT_EQ(read.book.Kan_DU_Gi_megNumberOfSheets(), 2);
    EXPECT_EQ(TextOf(read.book.Kan_DU_Gi_megSheet(0)->Kan_DU_Gi_megName()), "Data");
    Sheet* results = read.book.Kan_DU_Gi_megSheet(1);
    EXPECT_EQ(TextOf(results->Kan_DU_Gi_megName()), "Results");
    EXPECT_EQ(results->Kan_DU_Gi_megCell(0, 0)->Kan_DU_Gi_megValue(), 3);

    // Sheet-name records that point nowhere name the worksheets in order; a worksheet
    // beyond them has no name.
    Bytes unpointed = Join({Rec(kBOF, BofData(kVersion8, kGlobals)), Rec(kBOUNDSHEET, BoundSheetData(0, kWorksheet, "First", true)),
                            Rec(kBOUNDSHEET, BoundSheetData(7, kWorksheet, "Zweite", true, true)), Rec(kEOF, {})});
    for (int i = 0; i < 3; ++i) PutBytes(unpointed, Join({Rec(kBOF, BofData(kVersion8, kWorksheet)), Rec(kEOF, {})}));
    ReadWorkbook ordered(unpointed);
    ASSERT_EQ(ordered.book.Kan_DU_Gi_megNumberOfSheets(), 3);
    EXPECT_EQ(TextOf(ordered.book.Kan_DU_Gi_megSheet(0)->Kan_DU_Gi_megName()), "First");
    EXPECT_EQ(TextOf(ordered.book.Kan_DU_Gi_megSheet(1)->Kan_DU_Gi_megName()), "Zweite");
    EXPECT_EQ(ordered.book.Kan_DU_Gi_megSheet(2)->Kan_DU_Gi_megName(), nullptr);
}

TEST(WorkbookSheets, WorkbooksThatCannotBeReadSayWhy)
{
    const Bytes sheet = Rec(kNUMBER, NumberData(0, 0, 0, 1));
    Bytes encrypted = WorkbookStream(Join({Rec(kFILEPASS, FilePassData()), StandardGlobals()}), {{"S", sheet}});
    Bytes globalsOnly = Join({Rec(kBOF, BofData(kVersion8, kGlobals)), StandardGlobals()});
    Bytes noBof = Join({Rec(kBOF, BofData(kVersion8, kGlobals)), Rec(kEOF, {}), sheet});
    Bytes older = WorkbookStream(StandardGlobals(), {{"S", sheet, kWorksheet, 0x0400}});
    const struct {
        const char* what;
        Bytes stream;
        int result;
    } cases[] = {{"encrypted", encrypted, kWorkbookEncrypted},
                 {"ended in the globals", globalsOnly, kWorkbookEndedInGlobals},
                 {"empty", {}, kWorkbookEndedInGlobals},
                 {"no BOF after the globals", noBof, kWorkbookNoSheetBof},
                 {"a worksheet of version 4", older, kWorkbookOtherSheetVersion}};
    for (const auto& c : cases) {
        ReadWorkbook read(c.stream);
        EXPECT_EQ(read.result, c.result) << c.what;
        if (c.result == kWorkbookEncrypted) {
            EXPECT_EQ(read.book.Kan_DU_Gi_megNumberOfSheets(), 0);
        }
    }
}

TEST(WorkbookSheets, Version5WorkbooksAreReadWithTheOlderLayouts)
{
    Bytes records = Join({Rec(kDIMENSIONS, DimensionsData(2, 2, false)), Rec(kLABEL, LabelData(0, 0, 0, "caf\xE9", false)),
                          Rec(kFORMULA, FormulaData(1, 0, 0, FormulaTextResult())), Rec(kSTRING, StringData("old", false))});
    ReadWorkbook read(WorkbookStream(StandardGlobals(false), {{"Old", records, kWorksheet, kVersion7}}, kVersion7));
    ASSERT_EQ(read.result, kWorkbookRead);
    Sheet* sheet = read.book.Kan_DU_Gi_megSheet(0);
    EXPECT_EQ(TextOf(sheet->Kan_DU_Gi_megName()), "Old");
    EXPECT_EQ(CellText(sheet->Kan_DU_Gi_megCell(0, 0)), "caf\xC3\xA9");
    EXPECT_EQ(CellText(sheet->Kan_DU_Gi_megCell(1, 0)), "old");
}

TEST(WorkbookSheets, TheGridFollowsDimensionsAndGrowsForCellsOutsideIt)
{
    Bytes records = Join({Rec(kNUMBER, NumberData(12, 1, 0, 1)),   // before DIMENSIONS
                          Rec(kDIMENSIONS, DimensionsData(10, 3, true)), Rec(kNUMBER, NumberData(5, 1, 0, 2)),
                          Rec(kBLANK, BlankData(6, 0)), Rec(kMULBLANK, MulBlankData(7, 0, 2)),
                          Rec(kMERGEDCELLS, MergedCellsData(8, 9, 0, 1)), Rec(kNUMBER, NumberData(5, 4, 0, 3)),
                          Rec(kNUMBER, NumberData(5, 1, 0, 4)),   // the later cell wins
                          Rec(kNUMBER, NumberData(0, 300, 0, 5))});   // beyond 256 columns: dropped
    ReadWorkbook read(OneSheet(records));
    Sheet* sheet = read.book.Kan_DU_Gi_megSheet(0);
    EXPECT_EQ(sheet->Kan_DU_Gi_megRows(), 13);
    EXPECT_EQ(sheet->Kan_DU_Gi_megColumns(), 5);
    for (int r = 0; r < 13; ++r)
        for (int c = 0; c < 5; ++c) {
            const bool filled = (r == 12 && c == 1) || (r == 5 && (c == 1 || c == 4));
            EXPECT_EQ(sheet->Kan_DU_Gi_megCell(r, c) != nullptr, filled) << r << "," << c;
        }
    EXPECT_EQ(sheet->Kan_DU_Gi_megCell(5, 1)->Kan_DU_Gi_megValue(), 4);
    EXPECT_EQ(sheet->LastRowWithCells(), 12);

    ReadWorkbook plain(OneSheet(Rec(kDIMENSIONS, DimensionsData(10, 3, true))));
    EXPECT_EQ(plain.book.Kan_DU_Gi_megSheet(0)->Kan_DU_Gi_megRows(), 10);
    EXPECT_EQ(plain.book.Kan_DU_Gi_megSheet(0)->LastRowWithCells(), -1);
    EXPECT_EQ(plain.book.Kan_DU_Gi_megSheet(0)->Kan_DU_Gi_megColumns(), 3);
    // Absurd dimensions are held to the format's grid.
    Bytes absurd = DimensionsData(0xFFFFFFFFu, 0xFFFF, true);
    ReadWorkbook huge(OneSheet(Rec(kDIMENSIONS, absurd)));
    EXPECT_EQ(huge.book.Kan_DU_Gi_megSheet(0)->Kan_DU_Gi_megRows(), kWorkbookMaximumRows);
    EXPECT_EQ(huge.book.Kan_DU_Gi_megSheet(0)->Kan_DU_Gi_megColumns(), kWorkbookMaximumColumns);
    // Version 7 sheets keep the 10-byte layout.
    ReadWorkbook seven(WorkbookStream(StandardGlobals(false), {{"S", Rec(kDIMENSIONS, DimensionsData(4, 2, false)), kWorksheet, kVersion7}}, kVersion7));
    EXPECT_EQ(seven.book.Kan_DU_Gi_megSheet(0)->Kan_DU_Gi_megRows(), 4);
}

TEST(WorkbookSheets, ColumnKindsSummariseTheirCells)
{
    Bytes records = Join({
        Rec(kLABEL, LabelData(0, 0, 0, "Height", true)), Rec(kNUMBER, NumberData(1, 0, 0, 1.6)), Rec(kRK, RkData(2, 0, 0, RkInteger(2))),
        Rec(kNUMBER, NumberData(0, 1, kDateXf, 36526)), Rec(kNUMBER, NumberData(1, 1, kDateXf, 36527)), Rec(kNUMBER, NumberData(2, 1, kDateXf, 0.25)),
        Rec(kNUMBER, NumberData(1, 2, kDateXf, 36526)), Rec(kNUMBER, NumberData(2, 2, kDateXf, 40000)),
        Rec(kNUMBER, NumberData(1, 3, kTimeXf, 0.5)), Rec(kNUMBER, NumberData(2, 3, kTimeXf, 0.75)),
        Rec(kLABEL, LabelData(0, 4, 0, "alone", true)),
    });
    ReadWorkbook read(OneSheet(records));
    Sheet* sheet = read.book.Kan_DU_Gi_megSheet(0);
    const struct {
        int column;
        unsigned char skip;
        int kind;
    } cases[] = {{0, 0, kColumnMixed}, {0, 1, kNumberCell},      {1, 1, kColumnMixed}, {2, 1, kColumnOfDates},
                 {3, 0, kColumnOfTimes}, {4, 1, kColumnWithoutCells}, {4, 0, kTextCell},  {9, 0, kColumnWithoutCells}};
    for (const auto& c : cases) EXPECT_EQ(sheet->GiveMeConsistentCellTypeForColumn(c.column, c.skip), c.kind) << c.column;
}

TEST(WorkbookSheets, OnlyTheCurrentSheetHoldsCellsAndASheetCanBeReadAgain)
{
    ReadWorkbook read(WorkbookStream(StandardGlobals(), {{"A", Rec(kNUMBER, NumberData(0, 0, 0, 1))},
                                                         {"B", Rec(kNUMBER, NumberData(1, 1, 0, 2))}}));
    Sheet* a = read.book.Kan_DU_Gi_megSheet(0);
    EXPECT_TRUE(a->IsLoaded());
    Sheet* b = read.book.Kan_DU_Gi_megSheet(1);
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(b->Kan_DU_Gi_megCell(1, 1)->Kan_DU_Gi_megValue(), 2);
    EXPECT_EQ(read.book.Kan_DU_Gi_megSheet(0), a);
    EXPECT_FALSE(b->IsLoaded());
    EXPECT_EQ(a->Kan_DU_Gi_megCell(0, 0)->Kan_DU_Gi_megValue(), 1);
    EXPECT_EQ(read.book.Kan_DU_Gi_megSheet(2), nullptr);
    auto row = a->Kan_DU_Gi_megRow(0);
    EXPECT_EQ(row[0], a->Kan_DU_Gi_megCell(0, 0));
}
