// The table messages of the plug-in callback: result tables made, shaped, filled and killed
// by id. A table stays the wrapper's until the plug-in places it on the viewer's page
// (message 19) or kills it; an id then reaches nothing.
#include "statistics/plugins/PluginMethod.h"

#include "app/application/ApplicationSharedValues.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/records/RectangleRecords.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/TextConversion.h"

#include <cmath>
#include <cstring>
#include <new>
#include <string>

namespace {

// Three floats in 0 to 1 as a colour; false without them.
bool ReadPluginColour(const float* colour, RGBColor* out)
{
    if (!colour) return false;
    // The test reads !(f > 0) so that a NaN, which fails every comparison, becomes 0 together with
    // the negatives. Both ends are settled before the cast because converting a float that does
    // not fit the integer type is undefined. In between the fraction is cut, not rounded: 0.5
    // gives 32767.5 and so 32767.
    auto component = [](float f) {
        if (!(f > 0.0f)) return static_cast<unsigned short>(0);
        if (f >= 1.0f) return static_cast<unsigned short>(65535);
        return static_cast<unsigned short>(f * 65535.0f);
    };
    out->red = component(colour[0]);
    out->green = component(colour[1]);
    out->blue = component(colour[2]);
    return true;
}


// The count limit shared by messages 38 to 45. Zero passes and reaches the table; a negative count
// is refused.
bool Growth(int32_t n) { return n >= 0 && n <= kStatsPluginMaximumTableGrowth; }

} // namespace

// Gives the record inside tables itself, not a copy, so that message 34 can clear its table
// pointer through it. A killed table's record is still found here, which is why callers test both
// the record and its table.
Statistics_Bx_Plugin::TableRecord* Statistics_Bx_Plugin::GetBXTableObjectAndID_Rec_FromID(long id)
{
    for (TableRecord& record : tables)
        if (record.id == id) return &record;
    return nullptr;
}

// Answers 0 for a refusal. Creation comes first because it is the one message without an id in
// int0; all others go through the lookup.
int Statistics_Bx_Plugin::HandleTableMessage(long number, TransportStructure* t)
{
    if (number == 33) {
        if (!TheGlobalApplicationClass) return 0;
        const long id = TheApplicationSharedValues()->GetNewUniqueID();
        // Stays 0 when the allocation fails, since the constructor then never runs, so the plug-in
        // reads a failure in that case too.
        int status = 0;
        auto* table = new (std::nothrow) BXTableObjects(&status);
        // Written before either failure return, so the plug-in gets the status whatever the
        // outcome. Only four bytes are stored, although the field is declared as a pointer to
        // 64-bit integers.
        if (t->list0) *reinterpret_cast<int32_t*>(t->list0) = status;
        if (!table) return 0;
        // The table is not in the list yet, so it has to be deleted here.
        if (!status) {
            delete table;
            return 0;
        }
        tables.push_back({table, id});
        return static_cast<int>(id);
    }
    TableRecord* record = GetBXTableObjectAndID_Rec_FromID(t->int0);
    if (!record || !record->table) return 0;
    BXTableObjects* table = record->table;
    const long c = t->int1, r = t->int2;
    RGBColor colour;
    std::string text;
    // The range is tested on the unrounded value, before lround: 12.5 becomes 13, but 0.9 and
    // 255.4 are refused though they would round to 1 and 255. Messages 37 and 56 alone look at the
    // result.
    const bool sizeKnown = std::isfinite(t->value) && t->value >= 1 && t->value <= 255;
    const int size = sizeKnown ? static_cast<int>(std::lround(t->value)) : 0;
    switch (number) {
    case 34:
        // The record stays with a null table, so a second kill of the same id ends at the lookup
        // and deletes nothing twice.
        delete table;
        record->table = nullptr;
        return 1;
    case 35: {
        // Column and row arrive in that order, but v takes the row and h the column.
        longPoint cell;
        cell.v = static_cast<int32_t>(r);
        cell.h = static_cast<int32_t>(c);
        table->SetActiveCell(&cell);
        return 1;
    }
    case 36: table->SetDefaultWidthAndHeight(t->int1, t->int2); return 1;
    case 37: if (!sizeKnown) return 0; table->SetDefaultFontSize(size); return 1;
    case 38: if (!Growth(t->int1)) return 0; table->AddColumns(t->int1); return 1;
    case 39: if (!Growth(t->int1)) return 0; table->AddRows(t->int1); return 1;
    case 40: if (!Growth(t->int1)) return 0; table->InsertColumns(t->int1); return 1;
    case 41: if (!Growth(t->int1)) return 0; table->InsertRows(t->int1); return 1;
    // Messages 42 to 45 are the longer forms of 38 to 41: the same limit on the count, with int2
    // and int3 handed on to the table.
    case 42: if (!Growth(t->int1)) return 0; table->AddColumns(t->int1, t->int2, t->int3); return 1;
    case 43: if (!Growth(t->int1)) return 0; table->AddRows(t->int1, t->int2, t->int3); return 1;
    case 44: if (!Growth(t->int1)) return 0; table->InsertColumns(t->int1, t->int2, t->int3); return 1;
    case 45: if (!Growth(t->int1)) return 0; table->InsertRows(t->int1, t->int2, t->int3); return 1;
    case 46: table->SetTextVerticalOffset(c, r, t->int3); return 1;
    case 47: table->SetFrameToBeDrawn(t->int1); return 1;
    case 48: table->SetBacgroundToBeDrawn(t->int1); return 1;
    case 49: if (!ReadPluginColour(t->colour, &colour)) return 0; table->SetBackgroundColor(&colour); return 1;
    case 50: table->SetBacgroundToBeDrawn(c, r, t->int3); return 1;
    case 51: if (!ReadPluginColour(t->colour, &colour)) return 0; table->SetBackgroundColor(c, r, &colour); return 1;
    case 52: table->SetFrameThickness(t->int1); return 1;
    case 53: if (!ReadPluginColour(t->colour, &colour)) return 0; table->SetFrameColor(&colour); return 1;
    // The table is given a pointer into the local string, which ends with this call.
    case 54: if (!ReadPluginText(t->text0, kStatsPluginTextBound, &text)) return 0; table->SetCellContent(c, r, text.c_str()); return 1;
    case 55: if (!ReadPluginText(t->text0, kStatsPluginTextBound, &text)) return 0; table->SetCellFont(c, r, text.c_str()); return 1;
    case 56: if (!sizeKnown) return 0; table->SetCellFontSize(c, r, size); return 1;
    case 57: table->SetCellFontStyle(c, r, static_cast<BXFontStyle>(t->int3)); return 1;
    case 58: if (!ReadPluginColour(t->colour, &colour)) return 0; table->SetCellFontColor(c, r, &colour); return 1;
    case 59: table->SetClippingStateForCell(c, r, t->int3); return 1;
    case 60: table->SetClippingStateForSelectedCells(t->int1); return 1;
    case 61: if (!ReadPluginColour(t->colour, &colour)) return 0; table->SetCellBottomRowDividerColor(c, r, &colour); return 1;
    case 62: if (!ReadPluginColour(t->colour, &colour)) return 0; table->SetRightColumnDividerColor(c, r, &colour); return 1;
    case 63: table->SetCellBottomRowDividerThickness(c, r, t->int3); return 1;
    case 64: table->SetCellRightColumnDividerThickness(c, r, t->int3); return 1;
    // Messages 65 and 66 pass on the table's own answer, so a 0 here can come from the table as
    // well as from a failed lookup.
    case 65: return table->SetColumnWidth(t->int1, t->int2);
    case 66: return table->SetRowHeight(t->int1, t->int2);
    case 67: table->SetCellTextJustification(c, r, t->int3); return 1;
    case 68: table->SetRowDividerOnOff(c, r, t->int3); return 1;
    case 69: table->SetColumnDividerOnOff(c, r, t->int3); return 1;
    case 70: table->StraddleSelectedCells(t->int1); return 1;
    case 71: table->SelectColumn(t->int1); return 1;
    case 72: table->UnSelectColumn(t->int1); return 1;
    case 73: table->SelectRow(t->int1); return 1;
    case 74: table->UnSelectRow(t->int1); return 1;
    case 75: table->SelectCell(c, r); return 1;
    case 76: table->UnSelectCell(c, r); return 1;
    case 77: table->SelectAll(); return 1;
    case 78: table->UnSelectAll(); return 1;
    case 79: if (!ReadPluginText(t->text0, kStatsPluginTextBound, &text)) return 0; table->SetDefaultFont(text.c_str()); return 1;
    default: return 0;
    }
}
