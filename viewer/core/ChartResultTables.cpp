// Result tables of the histogram, categorical histogram, Bland-Altman, vector and
// structural charts.
#include "viewer/core/ChartResultTables.h"

#include "app/application/ApplicationNumberFormat.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/text/CoreText.h"
#include "graphics/tables/BXTableObjects.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/records/ChartTypeTable.h"

#include <memory>
#include <new>

namespace {

// A new table with its default cell size and columns x rows cells (none when either is 0).
std::unique_ptr<BXTableObjects> NewTable(long width, long height, long columns, long rows)
{
    // The constructor reports its own failure through ok, while a null pointer reports lack of
    // memory; both have to be tested.
    int ok = 0;
    std::unique_ptr<BXTableObjects> t(new (std::nothrow) BXTableObjects(&ok));
    if (!t || !ok) return nullptr;
    t->SetDefaultWidthAndHeight(width, height);
    if (columns > 0 && rows > 0) {
        // The columns bring the first row with them, so only rows - 1 are added: a table of 12
        // rows asks for 11 more, and one of a single row asks for none. A failure on the way
        // returns null and the half-built table is freed.
        if (!t->AddColumns(columns)) return nullptr;
        if (rows > 1 && !t->AddRows(rows - 1)) return nullptr;
    }
    return t;
}

// The value in the X variable's format; the undefined value leaves the cell empty.
void SetVariableFormatted(BXTableObjects* t, long column, long row, double value)
{
    // The application's number format is used when there is one, with the plain conversion as
    // fallback. UseVariableFormat must run first, since the format is state of that shared object
    // and is not passed here.
    char text[256];
    if (TheApplicationNumberFormat())
        TheApplicationNumberFormat()->realtostr(text, sizeof text, value);
    else
        realtostr(text, sizeof text, value);
    t->SetCellContent(column, row, text);
}

// Changes the application-wide number format and does not restore it, so the setting outlasts the
// table being built.
void UseVariableFormat(const ResultTableNumberFormat& format)
{
    if (TheApplicationNumberFormat()) TheApplicationNumberFormat()->SetFloatingFormat(format.exponential, format.decimals, 2);
}

// A name centred over the column before it and the one after it.
void CentreNameOver(BXTableObjects* t, long column, const char* name)
{
    if (name) t->SetCellContent(column, 0, name);
    t->SetCellTextJustification(column, 0, kTableJustifyCentre);
    t->SetClippingStateForCell(column, 0, 0);
    // The two dividers beside the centre cell are switched off in the heading row. For column 3
    // these are the dividers of columns 2 and 3, so columns 2 to 4 look like one wide cell.
    t->SetColumnDividerOnOff(column - 1, 0, 0);
    t->SetColumnDividerOnOff(column, 0, 0);
}

void SetFontOfCell(BXTableObjects* t, long column, long row, const ResultTableFont& font)
{
    t->SetCellFont(column, row, font.family);
    t->SetCellFontSize(column, row, font.size);
    t->SetCellFontStyle(column, row, (BXFontStyle)font.style);
    // The setter takes a pointer to a colour that is not const, while the font is const, so a
    // local copy is passed.
    RGBColor colour = font.colour;
    t->SetCellFontColor(column, row, &colour);
}

} // namespace

// Names sit in row 0, column headings in row 1 and the bins from row 2, so 10 bins need 12 rows.
// The second pure pointer of the list decides the width: when it is set, three columns for a
// second frequency series are added. The caller owns the returned table; null means no request, no
// bins or a failed allocation.
BXTableObjects* BuildTheTableForUnivariateHist(int request, VoidPointerStack* bins, const ResultTableNumberFormat& format)
{
    if (!request || !bins) return nullptr;
    const char* name = static_cast<const char*>(bins->GetPurePointer(0));
    const char* second = static_cast<const char*>(bins->GetPurePointer(1));
    const long columns = second ? 8 : 5, count = bins->Howmany();
    auto t = NewTable(60, 11, columns, count + 2);
    if (!t) return nullptr;
    CentreNameOver(t.get(), 3, name);
    if (second) CentreNameOver(t.get(), 6, second);
    const char* headings[8] = {"Bin Start", "Bin End", "Frequency", "Percentage", "N (Cum.)", "Frequency", "Percentage", "N (Cum.)"};
    // Only as many headings as there are columns are written, so the last three, which repeat the
    // frequency group, are used just for a second series.
    for (long c = 0; c < columns; ++c) t->SetCellContent(c, 1, headings[c]);
    UseVariableFormat(format);
    for (long i = 0; i < count; ++i) {
        const auto* bin = static_cast<const HistogramBinRecord*>(bins->GetItem((int32_t)i));
        // The row is worked out from the bin's position, so a missing bin leaves an empty row and
        // does not shift the ones after it.
        if (!bin) continue;
        const long r = 2 + i;
        SetVariableFormatted(t.get(), 0, r, bin->binStart);
        SetVariableFormatted(t.get(), 1, r, bin->binEnd);
        t->SetCellContent(2, r, bin->frequency, 0L);
        t->SetCellContent(3, r, bin->percentage, 2L);
        t->SetCellContent(4, r, bin->cumulative, 0L);
        if (second) {
            t->SetCellContent(5, r, bin->frequency2, 0L);
            t->SetCellContent(6, r, bin->percentage2, 2L);
            t->SetCellContent(7, r, bin->cumulative2, 0L);
        }
        for (long c = 0; c < columns; ++c) t->SetCellTextJustification(c, r, kTableJustifyRight);
    }
    return t.release();
}

// One heading row is followed by one row for each category, so category 0 lands in row 1. An empty
// list gives a table with headings only. A category without text still shows its numbers.
BXTableObjects* BuildTheTableForCategoricalHist(int request, VoidPointerStack* categories)
{
    if (!request || !categories) return nullptr;
    const long count = categories->Howmany();
    auto t = NewTable(60, 10, 4, count + 1);
    if (!t) return nullptr;
    const char* headings[4] = {"Category", "Frequency", "Percentage", "N (Cum.)"};
    for (long c = 0; c < 4; ++c) t->SetCellContent(c, 0, headings[c]);
    for (long i = 0; i < count; ++i) {
        const auto* category = static_cast<const CategoryRecord*>(categories->GetItem((int32_t)i));
        if (!category) continue;
        if (category->text) t->SetCellContent(0, 1 + i, category->text);
        t->SetCellContent(1, 1 + i, category->frequency, 0L);
        t->SetCellContent(2, 1 + i, category->percentage, 2L);
        t->SetCellContent(3, 1 + i, category->cumulative, 0L);
    }
    return t.release();
}

// The two method values are measurements and use the variable's number format, set once before the
// loop. The average and the difference go through the table's own number setter instead.
BXTableObjects* BuildTheTableForBlandAndAltman(int request, VoidPointerStack* pairs, const ResultTableNumberFormat& format)
{
    if (!request || !pairs) return nullptr;
    const long count = pairs->Howmany();
    auto t = NewTable(60, 12, 4, count + 1);
    if (!t) return nullptr;
    const char* headings[4] = {"Method 1", "Method 2", "Average", "Difference"};
    for (long c = 0; c < 4; ++c) t->SetCellContent(c, 0, headings[c]);
    UseVariableFormat(format);
    for (long i = 0; i < count; ++i) {
        const auto* pair = static_cast<const BlandAltmanPairRecord*>(pairs->GetItem((int32_t)i));
        if (!pair) continue;
        SetVariableFormatted(t.get(), 0, 1 + i, pair->method1);
        SetVariableFormatted(t.get(), 1, 1 + i, pair->method2);
        t->SetCellContent(2, 1 + i, pair->average, 0L);
        t->SetCellContent(3, 1 + i, pair->difference, 2L);
    }
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    return t.release();
}

BXTableObjects* BuildTheTableXYScatterVector(int request, SearchableBxNamedObjectList* lines)
{
    if (!request || !lines) return nullptr;
    const long count = lines->Howmany();
    // NewTable makes no cells at all for 0 rows, so an empty list asks for one row and gives a
    // single blank cell.
    auto t = NewTable(140, 14, 1, count > 1 ? count : 1);
    if (!t) return nullptr;
    for (long i = 0; i < count; ++i)
        if (const char* text = lines->GetPointerToTextAbsolutePos((int32_t)i)) t->SetCellContent(0, i, text);
    return t.release();
}

// Lays the texts out by chart type: a fixed grid for contour and scatter nets, a single column for
// rose and lineament charts. Any other type yields a table without cells, not null. Null is
// returned without a request, without texts, when the loaded chart is not the active one, or when
// the table cannot be made.
BXTableObjects* BuildTheTableForThisStructDia(int request, SearchableBxNamedObjectList* texts, long chartType,
                                             int loadedChartIsActive, const ResultTableFont& font)
{
    if (!request || !texts || !loadedChartIsActive) return nullptr;
    const long count = texts->Howmany();
    // An index past the end of the list, or an entry without text, leaves its cell blank and
    // without the font. A list shorter than the layout expects therefore still gives a usable
    // table.
    auto place = [&](BXTableObjects* t, long index, long column, long row) {
        if (index >= count) return;
        const char* text = texts->GetPointerToTextAbsolutePos((int32_t)index);
        if (!text) return;
        t->SetCellContent(column, row, text);
        SetFontOfCell(t, column, row, font);
    };
    if (chartType == bxStructuralContourID || chartType == bxStructuralScatterID) {
        auto t = NewTable(80, 14, 4, 9);
        if (!t) return nullptr;
        // List index to cell of the stereographic net's 27 texts; indexes 1 and 5 are blanks.
        struct Placement {
            long index, column, row;
        };
        static const Placement placements[] = {
            {0, 1, 0},  {2, 2, 0},  {3, 2, 1},  {4, 1, 1},  {6, 1, 3},  {7, 2, 3},  {8, 3, 3},  {9, 0, 4},  {10, 1, 4},
            {11, 2, 4}, {12, 3, 4}, {13, 0, 5}, {14, 1, 5}, {15, 2, 5}, {16, 3, 5}, {17, 0, 6}, {18, 1, 6}, {19, 2, 6},
            {20, 3, 6}, {21, 1, 7}, {22, 2, 7}, {23, 3, 7}, {24, 1, 8}, {25, 2, 8}, {26, 3, 8},
        };
        // Each entry reads list index, column, row: {8, 3, 3} puts text 8 in column 3 of row 3. A
        // change in the order of the texts in the list needs a matching change in the placements.
        for (const Placement& p : placements) place(t.get(), p.index, p.column, p.row);
        // No placement fills row 2, so its dividers are switched off and it looks like a gap
        // between the upper texts and the grid below.
        for (long c = 0; c < 3; ++c) t->SetColumnDividerOnOff(c, 2, 0);
        for (long c = 1; c < 4; ++c)
            for (long r = 3; r < 9; ++r) t->SetCellTextJustification(c, r, kTableJustifyCentre);
        t->SetColumnWidth(0, 14);
        return t.release();
    }
    if (chartType == bxStructuralRoseID || chartType == bxStereoLineamentID) {
        auto t = NewTable(80, 14, 1, count > 1 ? count : 1);
        if (!t) return nullptr;
        for (long i = 0; i < count; ++i) place(t.get(), i, 0, i);
        // The flag byte of the first list entry chooses between the wide and the narrow column.
        t->SetColumnWidth(0, texts->GetunsignedcharNo(0) ? 280 : 180);
        return t.release();
    }
    auto t = NewTable(80, 14, 0, 0);
    return t ? t.release() : nullptr;
}

// ---------------------------------------------------------------------------------------
// The viewer's requests for the structural and vector tables

namespace {

// A table built from a request goes onto the viewer's queue for the page.
void QueueTheResultTable(ViewerInteraction* viewer, BXTableObjects* table)
{
    // A successful push passes the table to the queue; after a failed one nobody else holds it, so
    // it is deleted here. A null table is ignored, but the queue itself must exist, which both
    // callers check first.
    if (table && !viewer->requests.newTables->Push(table)) {
        SendCharMessage("@ struct table queue");
        delete table;
    }
}

}  // namespace

void ViewerInteraction::BuildIfRequiredTheTableForThisStructDia(SearchableBxNamedObjectList* texts)
{
    // Only the active chart answers: the request waits for its drawing.
    if (!requests.structuralTableRequest || !drawing.drawingActiveChart) return;
    // The request is saved and cleared before the other checks, so it is answered once at most. If
    // the texts or the queue are missing it is dropped, not kept for the next drawing.
    const int request = requests.structuralTableRequest;
    requests.structuralTableRequest = 0;
    if (!texts || !requests.newTables) return;
    StructAxisProperty& record = chart.structuralAxis;
    // The family is passed on as a C string, so the last byte of the buffer is forced to zero in
    // the chart's own record. A name that fills the whole buffer loses its last character.
    record.annotationFont[sizeof record.annotationFont - 1] = 0;
    // The font holds a pointer into the chart record and no copy of the name, so it may be used
    // only while that record stays in place, as it does during this call.
    const ResultTableFont font{record.annotationFont, record.annotationSize, record.annotationStyle,
                               record.annotationColour};
    QueueTheResultTable(this, BuildTheTableForThisStructDia(request, texts, chart.chartType, 1, font));
}

// Follows the same steps as the structural request: it waits until the active chart is drawn,
// clears the request, then builds and queues the table. The request is used up even when there are
// no lines.
void ViewerInteraction::BuildIfRequiredTheTableXYScatterVector(SearchableBxNamedObjectList* lines)
{
    if (!requests.vectorSummaryTableRequest || !drawing.drawingActiveChart) return;
    const int request = requests.vectorSummaryTableRequest;
    requests.vectorSummaryTableRequest = 0;
    if (!lines || !requests.newTables) return;
    QueueTheResultTable(this, BuildTheTableXYScatterVector(request, lines));
}
