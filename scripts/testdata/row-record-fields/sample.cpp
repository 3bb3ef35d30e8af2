// Every form the row-record check names, and forms it must leave alone.
#include "foundation/records/ObjectParameters.h"

// Shares the names symbolColor, textSize and flags with the row record without being one, so a
// match on the field name alone would be wrong.
struct LegendEntry {
    RGBColor symbolColor;
    int textSize;
    uint16_t flags;
};

void Named(ObjectParameters* row, const ObjectParameters& kept, LegendEntry* entry, BXVirtualDataBase* view)
{
    row->editableSymbol = 3;
    int size = kept.editableSymbolSize;
    if (row->flags & kObjectSelectedBit) ++size;
    // One line with both cases: the left side is a row's field, the right side a legend entry's.
    row->symbolColor = entry->symbolColor;
    RGBColor* into = &row->textColor;
    int points = view->GetObject(2)->textSize;
    ObjectParameters copies[4];
    copies[1].connectionType = 6;
    SetEditableSymbol(row, 4);
    entry->textSize = GetObjectTextSize(row);
    entry->flags = 1;
    // row->editableSymbol = 5; in a comment
    const char* text = "row->nameOffsetX";
    ObjectParameters a, *b;
    b->rotationAngle = 0;
    b->textStyle = 1;
    a.textFont = 2;
    uint16_t bits = kObjectActiveBit;
    entry->flags = bits;
}
