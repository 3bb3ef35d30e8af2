// Result tables on a port: extent and fills at magnification 2, text placement by
// justification code and over straddled runs, dividers, theme mode, the table editor's
// selection fill, focus ring and culling, clicks, and a review sheet kept as PNG files
// (magnification 1 and 2) and drawn once into a PDF page.
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "graphics/tables/BXTableObjects.h"
#include "graphics/tables/TableFitting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class ResultTableDrawing : public PrimitiveTest {};

std::unique_ptr<BXTableObjects> Grid(long columns, long rows, long width, long height)
{
    RGBColor black{0, 0, 0};
    int size = 9;
    auto t = std::make_unique<BXTableObjects>(columns, rows, &black, 0, &size);
    for (long c = 0; c < columns; ++c) t->SetColumnWidth(c, width);
    for (long r = 0; r < rows; ++r) t->SetRowHeight(r, height);
    t->SetBacgroundToBeDrawn(0);
    t->SetFrameToBeDrawn(0);
    return t;
}

std::vector<std::pair<double, double>> TextPoints(const DrawTraceCapture& trace)
{
    std::vector<std::pair<double, double>> points;
    for (const auto& e : trace.Entries())
        if (e.operation == "ATSUDrawText" || e.operation == "DrawString") points.push_back({e.arguments[0], e.arguments[1]});
    return points;
}

long CountOps(const DrawTraceCapture& trace, const char* op)
{
    long n = 0;
    for (const auto& e : trace.Entries()) n += e.operation == op;
    return n;
}

// Width and descent of a text in the default cell font, as the table measures them.
void Measure(GraphicsPort* port, const char* text, int* width, int* descent)
{
    port->SetFont((short)0);
    port->SetFontStyle((BXFontStyle)0);
    port->SetTextSize(9);
    *width = port->GetStringWidth(text);
    *descent = port->GetStringDescent(text);
}

} // namespace

TEST_F(ResultTableDrawing, ExtentAndBackgroundAtMagnificationTwo)
{
    PrimitiveCanvas canvas(400, 200, true);
    canvas.Place(longRect{0, 200, 0, 400});
    canvas.port->SetPortMagnification(2);
    auto t = Grid(2, 2, 80, 20);
    t->SetBacgroundToBeDrawn(1);
    RGBColor yellow = kYellow;
    t->SetBackgroundColor(&yellow);
    for (long c = 0; c < 2; ++c)
        for (long r = 0; r < 2; ++r) t->SetRowDividerOnOff(c, r, 0), t->SetColumnDividerOnOff(c, r, 0);
    longRect rect{0, 200, 0, 400};
    ASSERT_EQ(t->Draw(canvas.port, &rect, 10, 10, nullptr), 1);
    EXPECT_EQ(rect.right, 320);
    EXPECT_EQ(rect.bottom, 80);
    EXPECT_TRUE(canvas.Near(11, 11, kYellow));
    EXPECT_TRUE(canvas.Near(328, 88, kYellow));
    EXPECT_TRUE(canvas.White(332, 60));
    EXPECT_TRUE(canvas.White(200, 92));
    EXPECT_TRUE(canvas.White(8, 8));

    int ok = 0;
    BXTableObjects empty(&ok);
    longRect untouched{1, 2, 3, 4};
    EXPECT_EQ(empty.Draw(canvas.port, &untouched, 0, 0, nullptr), 0);
    EXPECT_EQ(untouched.right, 4);
}

// A table's columns grow to hold the texts drawn within their cells before it goes on a
// page: a clipped heading and a text that would cover its neighbour's; a title running over
// empty neighbours, a straddled text and a column wide enough already keep their widths.
TEST_F(ResultTableDrawing, ColumnsGrowToHoldTheTextsDrawnInTheirCells)
{
    PrimitiveCanvas canvas(400, 100, false);
    canvas.Place(longRect{0, 100, 0, 400});
    auto t = Grid(6, 3, 40, 20);
    t->SetColumnWidth(5, 300);
    const char* heading = "Std. Err. (Pooled Err. Var.)";
    const char* source = "Within Groups (Error)";
    t->SetCellContent(0, 1, source);           // clipped, left
    t->SetClippingStateForCell(0, 1, 1);
    t->SetCellContent(1, 1, "df");
    t->SetCellContent(2, 1, heading);          // overflowing, centred between two texts
    t->SetClippingStateForCell(2, 1, 0);
    t->SetCellTextJustification(2, 1, kTableJustifyCentre);
    t->SetCellContent(3, 1, "p");
    t->SetCellContent(2, 0, "A long title over empty neighbours");   // overflowing, nothing beside it
    t->SetClippingStateForCell(2, 0, 0);
    t->SetCellContent(4, 2, "A straddled note wider than its cell");
    t->SetCellTextJustification(4, 2, kTableJustifyLeft + kTableStraddled);
    t->SetCellContent(5, 1, heading);          // wide enough already
    int sourceWidth, headingWidth, d;
    Measure(canvas.port, source, &sourceWidth, &d);
    Measure(canvas.port, heading, &headingWidth, &d);
    ASSERT_GT(headingWidth, 40);

    EXPECT_EQ(WidenTheColumnsToTheirTexts(t.get(), canvas.port), 2);
    EXPECT_EQ(t->GetCellWidth(0, 0), sourceWidth + 4);
    EXPECT_EQ(t->GetCellWidth(0, 2), sourceWidth + 4) << "the whole column";
    EXPECT_EQ(t->GetCellWidth(1, 0), 40);
    EXPECT_EQ(t->GetCellWidth(2, 0), headingWidth + 4);
    EXPECT_EQ(t->GetCellWidth(3, 0), 40);
    EXPECT_EQ(t->GetCellWidth(4, 0), 40);
    EXPECT_EQ(t->GetCellWidth(5, 0), 300);
    EXPECT_EQ(WidenTheColumnsToTheirTexts(t.get(), canvas.port), 0) << "a fitted table stays";
    EXPECT_EQ(WidenTheColumnsToTheirTexts(nullptr, canvas.port), 0);

    // Without a port (a viewer between drawings) the table measures on a port of its own.
    auto again = Grid(1, 1, 40, 20);
    again->SetCellContent(0, 0, source);
    EXPECT_EQ(WidenTheColumnsToTheirTexts(again.get(), nullptr), 1);
    EXPECT_NEAR(again->GetCellWidth(0, 0), sourceWidth + 4, 2);
}

// A left-justified text that runs over empty cells to the table's right edge (a fit's
// equation below its two short label columns) is held inside the frame: the last column
// takes up what it would run past. One with a text after it in its row, or one the columns
// hold already, changes nothing.
TEST_F(ResultTableDrawing, AnOverflowingTextRunningToTheRightEdgeStaysInsideTheTable)
{
    PrimitiveCanvas canvas(600, 100, false);
    canvas.Place(longRect{0, 100, 0, 600});
    const char* equation = "f=0.000673566+7.32059e-07X-3.16082e-15X2    R2 = 1.0000    RMS = 0.000205177";
    int equationWidth, d;
    Measure(canvas.port, equation, &equationWidth, &d);
    ASSERT_GT(equationWidth, 60 + 80);

    auto t = Grid(2, 3, 60, 20);
    t->SetColumnWidth(1, 80);
    t->SetCellContent(0, 0, "Var:");
    t->SetCellContent(1, 0, "X");
    t->SetCellContent(0, 2, equation);
    t->SetClippingStateForCell(0, 2, 0);
    t->SetCellTextJustification(0, 2, kTableJustifyLeft);
    EXPECT_EQ(WidenTheColumnsToTheirTexts(t.get(), canvas.port), 1);
    EXPECT_EQ(t->GetCellWidth(0, 0), 60);
    EXPECT_EQ(t->GetCellWidth(1, 0), equationWidth + 4 - 60);
    EXPECT_EQ(WidenTheColumnsToTheirTexts(t.get(), canvas.port), 0) << "a fitted table stays";

    auto followed = Grid(3, 1, 60, 20);
    followed->SetCellContent(0, 0, equation);
    followed->SetClippingStateForCell(0, 0, 0);
    followed->SetCellTextJustification(0, 0, kTableJustifyLeft);
    followed->SetCellContent(2, 0, "p");
    EXPECT_EQ(WidenTheColumnsToTheirTexts(followed.get(), canvas.port), 0);
    EXPECT_EQ(followed->GetCellWidth(2, 0), 60);
}

// Given the width a table may reach (a page's), the growth stops there: a long name in a
// clipped cell is cut at its column's edge, the other columns keep what they grew, a column
// wider than that bound keeps its width, and without a bound the name is held whole.
TEST_F(ResultTableDrawing, ColumnsGrowNoFurtherThanTheWidthTheTableMayReach)
{
    PrimitiveCanvas canvas(400, 100, false);
    canvas.Place(longRect{0, 100, 0, 400});
    const std::string name(250, 'n');
    const char* label = "Independent variable:";
    int labelWidth, nameWidth, d;
    Measure(canvas.port, label, &labelWidth, &d);
    Measure(canvas.port, name.c_str(), &nameWidth, &d);
    ASSERT_GT(nameWidth, 1000);
    auto Pair = [&] {
        auto t = Grid(2, 2, 40, 20);
        t->SetCellContent(0, 0, label);
        t->SetCellContent(1, 0, name.c_str());
        t->SetCellContent(1, 1, "B");
        return t;
    };
    auto bounded = Pair();
    EXPECT_EQ(WidenTheColumnsToTheirTexts(bounded.get(), canvas.port, 500), 2);
    EXPECT_EQ(bounded->GetCellWidth(0, 0), labelWidth + 4);
    EXPECT_EQ(bounded->GetCellWidth(0, 0) + bounded->GetCellWidth(1, 0), 500);

    auto whole = Pair();
    WidenTheColumnsToTheirTexts(whole.get(), canvas.port);
    EXPECT_EQ(whole->GetCellWidth(1, 0), nameWidth + 4);

    // A table wider than the bound already grows nothing and loses nothing.
    auto wide = Pair();
    wide->SetColumnWidth(0, 600);
    EXPECT_EQ(WidenTheColumnsToTheirTexts(wide.get(), canvas.port, 500), 0);
    EXPECT_EQ(wide->GetCellWidth(0, 0), 600);
    EXPECT_EQ(wide->GetCellWidth(1, 0), 40);
}

TEST_F(ResultTableDrawing, TextsArePlacedByJustificationCode)
{
    PrimitiveCanvas canvas(400, 100, false);
    canvas.Place(longRect{0, 100, 0, 400});
    auto t = Grid(4, 1, 80, 20);
    const int codes[4] = {0, 1, 3, 4};
    for (long c = 0; c < 4; ++c) {
        t->SetCellContent(c, 0, "Ab");
        t->SetCellTextJustification(c, 0, codes[c]);
    }
    t->SetTextVerticalOffset(2, 0, 3);
    longRect rect{0, 100, 0, 400};
    DrawTraceCapture trace;
    ASSERT_EQ(t->Draw(canvas.port, &rect, 10, 10, nullptr), 1);
    int w, d;
    Measure(canvas.port, "Ab", &w, &d);
    const auto points = TextPoints(trace);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].first, 12);                 // left edge + 2
    EXPECT_EQ(points[1].first, 130 - (int)(w * 0.5));
    EXPECT_EQ(points[2].first, 250 - w);            // right edge
    EXPECT_EQ(points[3].first, 170 - (int)(w * 0.5));   // centred on the whole table
    EXPECT_EQ(points[0].second, 30 - d);
    EXPECT_EQ(points[2].second, 30 - d - 3);
}

TEST_F(ResultTableDrawing, StraddledRunsCarryTheirText)
{
    PrimitiveCanvas canvas(400, 100, false);
    canvas.Place(longRect{0, 100, 0, 400});
    auto t = Grid(4, 2, 80, 20);
    t->SetCellContent(1, 0, "Run");
    t->SelectCell(1, 0);
    t->SelectCell(2, 0);
    t->SelectCell(3, 0);
    t->StraddleThisAndSelectedCells(1, 0, 1);
    t->UnSelectAll();
    t->SetCellTextJustification(1, 0, 1);
    EXPECT_EQ(t->GetCellTextJustification(1, 0), 9);
    longRect run;
    ASSERT_EQ(t->FillInRectOfStraddledCellReferencedFrom(2, 0, &run, 10, 10, 1), 1);
    EXPECT_EQ(std::vector<long>({run.left, run.right, run.top, run.bottom}), std::vector<long>({90, 330, 10, 30}));
    EXPECT_EQ(t->FillInRectOfStraddledCellReferencedFrom(0, 0, &run, 10, 10, 1), 0);

    // A straddled cell that clips its text draws nothing; once it overflows the run carries it.
    t->SetClippingStateForCell(1, 0, 1);
    longRect rect{0, 100, 0, 400};
    {
        DrawTraceCapture trace;
        t->Draw(canvas.port, &rect, 10, 10, nullptr);
        EXPECT_TRUE(TextPoints(trace).empty());
    }
    t->SetClippingStateForCell(1, 0, 0);
    DrawTraceCapture trace;
    rect = longRect{0, 100, 0, 400};
    t->Draw(canvas.port, &rect, 10, 10, nullptr);
    int w, d;
    Measure(canvas.port, "Run", &w, &d);
    const auto points = TextPoints(trace);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].first, 210 - (int)(w * 0.5));
}

// Texts in several cells of one run: those of one justification would stand over each other,
// so the run shows the first; a right-justified text keeps the run's right end. The next run
// (after a divider) shows its own text.
TEST_F(ResultTableDrawing, AStraddledRunShowsOneTextAPlace)
{
    PrimitiveCanvas canvas(500, 100, false);
    canvas.Place(longRect{0, 100, 0, 500});
    auto t = Grid(5, 1, 80, 20);
    const char* texts[] = {"Head", "Run", "over", "end", "Next"};
    for (long c = 0; c < 5; ++c) t->SetCellContent(c, 0, texts[c]);
    for (long c = 0; c < 4; ++c) t->SelectCell(c, 0);
    t->StraddleThisAndSelectedCells(0, 0, 1);
    t->UnSelectAll();
    t->SetCellTextJustification(4, 0, 1);
    t->StraddleThisAndSelectedCells(4, 0, 1);
    for (long c = 0; c < 3; ++c) t->SetCellTextJustification(c, 0, 1);
    t->SetCellTextJustification(3, 0, 3);
    ASSERT_EQ(t->GetCellTextJustification(1, 0), 9);
    ASSERT_EQ(t->GetCellTextJustification(3, 0), 11);
    DrawTraceCapture trace;
    longRect rect{0, 100, 0, 500};
    t->Draw(canvas.port, &rect, 10, 10, nullptr);
    int head = 0, end = 0, next = 0, d = 0;
    Measure(canvas.port, "Head", &head, &d);
    Measure(canvas.port, "end", &end, &d);
    Measure(canvas.port, "Next", &next, &d);
    std::vector<double> xs;
    for (const auto& p : TextPoints(trace)) xs.push_back(p.first);
    // The first run spans 10 to 330, the second 330 to 410.
    EXPECT_EQ(xs, (std::vector<double>{170.0 - (int)(head * 0.5), 330.0 - end, 370.0 - (int)(next * 0.5)}));
    canvas.Snapshot("result_table_straddled_runs.png");
}

TEST_F(ResultTableDrawing, DividersStopBeforeTheLastColumnAndRowAndThemeModeRecolours)
{
    PrimitiveCanvas canvas(300, 100, true);
    canvas.Place(longRect{0, 100, 0, 300});
    auto t = Grid(2, 2, 80, 20);
    RGBColor blue = kBlue;
    t->SetBackgroundColor(0, 0, &blue);
    t->SetBacgroundToBeDrawn(0, 0, 1);
    longRect rect{0, 100, 0, 300};
    ASSERT_EQ(t->Draw(canvas.port, &rect, 10, 10, nullptr), 1);
    EXPECT_FALSE(canvas.White(90, 40));    // between the columns
    EXPECT_FALSE(canvas.White(120, 30));   // between the rows
    EXPECT_TRUE(canvas.White(170, 20));    // right of the last column
    EXPECT_TRUE(canvas.White(120, 50));    // under the last row
    EXPECT_TRUE(canvas.Near(40, 20, kBlue));

    PrimitiveCanvas themed(300, 100, true);
    themed.Place(longRect{0, 100, 0, 300});
    RGBColor red = kRed;
    t->SetTableIntoThemeMode(1, &red);
    t->SetFrameToBeDrawn(1);
    rect = longRect{0, 100, 0, 300};
    ASSERT_EQ(t->Draw(themed.port, &rect, 10, 10, nullptr), 1);
    // The thinnest pen draws a light line: red through and through, however faint.
    auto reddish = [&](int h, int v) {
        const uint32_t p = themed.Pixel(h, v);
        return (p >> 16) == 0xff && ((p >> 8) & 0xff) < 0xc0 && ((p >> 8) & 0xff) == (p & 0xff);
    };
    EXPECT_TRUE(reddish(90, 40));
    EXPECT_TRUE(reddish(120, 30));
    EXPECT_TRUE(reddish(170, 20));   // the frame
    EXPECT_TRUE(themed.Near(40, 20, kBlue));
}

TEST_F(ResultTableDrawing, EditingSessionFillsSelectionRingsFocusAndCulls)
{
    auto t = Grid(6, 1, 80, 20);
    for (long c = 0; c < 6; ++c) t->SetBacgroundToBeDrawn(c, 0, 1);
    RGBColor green = kGreen;
    t->SetSelectionColor(&green);
    t->SelectCell(1, 0);
    longPoint active{0, 3};
    t->SetActiveCell(&active);
    t->SetFocusToActiveCell();
    auto inkedAround = [](PrimitiveCanvas& canvas) {
        int n = 0;
        for (int h = 250; h <= 332; ++h) n += !canvas.White(h, 9) + !canvas.White(h, 31);
        return n;
    };
    for (int editing : {0, 1}) {
        PrimitiveCanvas canvas(400, 60, true);
        canvas.Place(longRect{0, 60, 0, 400});
        t->SetEditingSession(editing);
        longRect rect{0, 60, 0, 400};
        DrawTraceCapture trace;
        ASSERT_EQ(t->Draw(canvas.port, &rect, 10, 10, nullptr), 1);
        // Six backgrounds, or five when the last column lies outside the drawn area, plus the
        // selection fill while editing.
        EXPECT_EQ(CountOps(trace, "fill"), editing ? 5 + 1 : 6) << editing;
        EXPECT_EQ(canvas.Near(130, 20, kGreen), editing == 1);
        if (editing)
            EXPECT_GT(inkedAround(canvas), 20);
        else
            EXPECT_EQ(inkedAround(canvas), 0);
    }
}

TEST_F(ResultTableDrawing, ClicksSelectAndFindCells)
{
    auto t = Grid(3, 3, 80, 20);
    longPoint cell{7, 7};
    // The boundary between two columns belongs to the right-hand one.
    ASSERT_EQ(t->ClickinExistingCell(90, 15, &cell, 10, 10, 1), 1);
    EXPECT_EQ(cell.h, 1);
    EXPECT_EQ(cell.v, 0);
    ASSERT_EQ(t->ClickinExistingCell(10 + 2 * 80, 10 + 2 * 20, &cell, 10, 10, 2), 1);
    EXPECT_EQ(cell.h, 1);
    EXPECT_EQ(cell.v, 1);
    EXPECT_EQ(t->ClickinExistingCell(500, 15, &cell, 10, 10, 1), 0);
    EXPECT_EQ(cell.h, -1);

    t->HandleClick(20, 15, 0, 0, 0, 0, 10, 10, 1);   // (0, 0)
    t->HandleClick(180, 55, 0, 0, 0, 1, 10, 10, 1);  // add (2, 2)
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 2);
    t->HandleClick(100, 35, 0, 0, 0, 0, 10, 10, 1);  // (1, 1) alone
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 1);
    EXPECT_EQ(t->GetPointerToCellData(1, 1)->selected, 1);
    t->HandleClick(180, 55, 1, 0, 0, 0, 10, 10, 1);  // extend to (2, 2): the block 1..2
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 4);
    t->HandleClick(20, 15, 0, 1, 0, 0, 10, 10, 1);   // whole column 0
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 3);
    longRect active;
    ASSERT_EQ(t->FillInRectOfActiveCell(&active, 10, 10, 1), 1);
    EXPECT_EQ(std::vector<long>({active.left, active.right, active.top, active.bottom}), std::vector<long>({10, 90, 10, 30}));
    t->HandleClick(500, 500, 0, 0, 0, 0, 10, 10, 1);  // outside: nothing selected, no active cell
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 0);
    longPoint none;
    EXPECT_EQ(t->GetActiveCell(&none), 0);
    EXPECT_EQ(t->FillInRectOfActiveCell(&active, 10, 10, 1), 0);
}

namespace {

// A result table as a statistics method lays one out: a straddled title, headings, a
// colour-coded block, a selected row, a separator row and right-justified numbers.
std::unique_ptr<BXTableObjects> ReviewTable()
{
    RGBColor black{0, 0, 0}, grey{50000, 50000, 65535};
    int size = 9;
    auto t = std::make_unique<BXTableObjects>(4, 7, &grey, 1, &size);
    t->SetCellContent(0, 0, "Summary of !Ip; values");
    t->SelectRow(0);
    t->StraddleThisAndSelectedCells(0, 0, 1);
    t->SetCellTextJustification(0, 0, 1);
    t->SetCellFontStyle(0, 0, (BXFontStyle)1);
    t->UnSelectAll();
    const char* headings[4] = {"Group", "N", "Mean", "p"};
    for (long c = 0; c < 4; ++c) t->SetCellContent(c, 1, headings[c]);
    t->MakeSeparatorRow(2);
    const double values[3][3] = {{12, 4.25, 0.0004}, {9, 5.5, 0.7}, {30, 6.75, 0.0213}};
    for (long r = 0; r < 3; ++r) {
        t->SetCellContent(0, 3 + r, ("Group " + std::to_string(r + 1)).c_str());
        t->SetCellContent(1, 3 + r, values[r][0], 0L);
        t->SetCellContent(2, 3 + r, values[r][1], 2L);
        t->SetCellContentP(3, 3 + r, values[r][2]);
        for (long c = 1; c < 4; ++c) t->SetCellTextJustification(c, 3 + r, 3);
    }
    RGBColor palette[256];
    for (int i = 0; i < 256; ++i) palette[i] = RGBColor{65535, (uint16_t)(65535 - i * 100), (uint16_t)(65535 - i * 200)};
    t->SelectCell(2, 3);
    t->SelectCell(2, 4);
    t->SelectCell(2, 5);
    t->ColorCodeSelectedCells(palette);
    t->UnSelectAll();
    t->SetCellContent(0, 6, "Total: 51");
    t->SelectRow(6);
    (void)black;
    return t;
}

} // namespace

TEST_F(ResultTableDrawing, ReviewSheetAtMagnificationOneAndTwo)
{
    auto t = ReviewTable();
    for (double m : {1.0, 2.0}) {
        PrimitiveCanvas canvas(760, 260, true);
        canvas.Place(longRect{0, 260, 0, 760});
        canvas.port->SetPortMagnification(m);
        longRect rect{0, 260, 0, 760};
        ASSERT_EQ(t->Draw(canvas.port, &rect, 10, 10, nullptr), 1);
        canvas.Snapshot(m == 1.0 ? "result_table_sheet_m1.png" : "result_table_sheet_m2.png");
    }
    PrimitivePdf pdf(760, 260);
    pdf.Place(longRect{0, 260, 0, 760});
    longRect rect{0, 260, 0, 760};
    t->SetEditingSession(0);
    ASSERT_EQ(t->Draw(pdf.port, &rect, 10, 10, nullptr), 1);
    EXPECT_EQ(pdf.Finish(), 1);
}
