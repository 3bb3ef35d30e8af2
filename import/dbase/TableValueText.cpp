/*
 * Reads single values of a dBase table as text, compares them for sorting and writes them into
 * worksheet cells. GetTableValue is the centre: it turns each field type into text, with
 * ConvertTableText handling the encoding, and CompareTableValues falls back on it when two values
 * are not both numbers. The functions keep no state of their own but use the application object
 * where there is one. An import fills the cells with PutTableValueInCell and calls
 * FinishImportedWorksheet after that.
 */
#include "import/dbase/TableValueText.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/text/CoreText.h"
#include <cstring>
#include "foundation/text/TextEncodings.h"
#include "model/view/DataView.h"
#include "worksheet/table/BXTableWindow.h"

std::string ConvertTableText(const char* text, int convert, unsigned long encoding)
{
    if (!text) return {};
    // An empty text needs no conversion and is returned as it is.
    if (!convert || encoding == kTableTextUTF8 || !text[0]) return text;
    char* converted = CreateUTF8NullTerminatedCharsFromCString(text, static_cast<CFStringEncoding>(encoding));
    if (!converted) return text;
    std::string out(converted);
    // The converter returns a new array, which is freed once its contents are copied.
    delete[] converted;
    return out;
}

// On failure value is left untouched, so the caller has to test the result before using it.
int GetTableValue(const dBaseReader* table, long record, long field, int convert, unsigned long encoding,
                  TableValue* value)
{
    if (!table || !value) return 0;
    dBaseFieldToTarnoType type = kdBaseUnsupported;
    double number = 0;
    int decimals = 0;
    // Each date part has room for its digits and the terminator: four for the year, two each for
    // month and day.
    char text[256] = "", year[5] = "", month[3] = "", day[3] = "";
    if (!table->GetValue(record, field, &type, &number, &decimals, text, year, month, day)) return 0;
    value->type = type;
    value->number = number;
    switch (type) {
    case kdBaseNumber: {
        char formatted[128] = "";
        // Without an application object the global function of the same name formats the number,
        // so the code also works without one.
        if (TheGlobalApplicationClass) TheApplicationNumberFormat()->realtostr(formatted, sizeof formatted, number);
        else ::realtostr(formatted, sizeof formatted, number);
        value->text = formatted;
        break;
    }
    // The parts are joined as the reader delivers them: "07", "04" and "1998" give "07/04/1998".
    case kdBaseDate: value->text = std::string(month) + "/" + day + "/" + year; break;
    case kdBaseText: value->text = ConvertTableText(text, convert, encoding); break;
    default: value->text.clear(); break;
    }
    return 1;
}

int CompareTableValues(const dBaseReader* table, long first, long second, long field, int convert,
                       unsigned long encoding, int* order)
{
    if (!table || !order) return 0;
    dBaseFieldToTarnoType types[2] = {kdBaseUnsupported, kdBaseUnsupported};
    double numbers[2] = {0, 0};
    // GetValue fills all of these, but only the types and the numbers are used here.
    int decimals = 0;
    char text[256], year[5], month[3], day[3];
    const long records[2] = {first, second};
    for (int k = 0; k < 2; ++k)
        if (!table->GetValue(records[k], field, &types[k], &numbers[k], &decimals, text, year, month, day)) return 0;
    // The difference of the two tests yields -1, 0 or 1: for 2.5 and 7 it is 0 - 1 = -1. Comparing
    // the numbers themselves puts 9 before 10, which their texts would not.
    if (types[0] == kdBaseNumber && types[1] == kdBaseNumber) {
        *order = (numbers[0] > numbers[1]) - (numbers[0] < numbers[1]);
        return 1;
    }
    // Reads both records again, this time as text; the converted texts are compared, so the order
    // follows what the list shows.
    TableValue a, b;
    if (!GetTableValue(table, first, field, convert, encoding, &a) || !GetTableValue(table, second, field, convert, encoding, &b))
        return 0;
    // strcmp only promises a sign, which is reduced to -1, 0 or 1 below.
    const int c = std::strcmp(a.text.c_str(), b.text.c_str());
    *order = (c > 0) - (c < 0);
    return 1;
}

// Does nothing without a window or a view. Numbers are stored as numbers, not through their
// formatted text, so no digits are lost to formatting.
void PutTableValueInCell(BXTableWindow* window, long row, long variable, const TableValue& value)
{
    BXVirtualDataBase* view = window ? window->GetVirtualDataBase() : nullptr;
    if (!view) return;
    if (value.type == kdBaseNumber) view->SetValue(row, variable, value.number);
    else view->SetTextValue(row, variable, value.text.c_str());
}

void FinishImportedWorksheet(BXTableWindow* window)
{
    if (!window) return;
    // The columns are synchronised before the scroll bars are set up, so that these are set for
    // the finished table.
    window->SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition();
    window->SetupVerticalScrollBarValues(1);
    window->SetupHorizontalScrollBarValues(1);
    // The names are not passed through the view's clean-up of numbered names: it cuts every
    // name at its last "_", which would turn "Lake_4_0_X" into "Lake_4_0" and "POP_2000"
    // into "POP". The column creation already keeps the names unique.
}

// Paired with the destructor, so the block is lifted on every way out of the enclosing scope,
// early returns included.
SourceMessagesBlockedScope::SourceMessagesBlockedScope()
{
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->BlockMessageFromSourceToUser(1);
}

SourceMessagesBlockedScope::~SourceMessagesBlockedScope()
{
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->BlockMessageFromSourceToUser(0);
}
