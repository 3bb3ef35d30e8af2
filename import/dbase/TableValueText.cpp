#include "import/dbase/TableValueText.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/TextEncodings.h"
#include "model/view/DataView.h"
#include "worksheet/table/BXTableWindow.h"

std::string ConvertTableText(const char* text, int convert, unsigned long encoding)
{
    if (!text) return {};
    if (!convert || encoding == kTableTextUTF8 || !text[0]) return text;
    char* converted = CreateUTF8NullTerminatedCharsFromCString(text, static_cast<CFStringEncoding>(encoding));
    if (!converted) return text;
    std::string out(converted);
    delete[] converted;
    return out;
}

int GetTableValue(const dBaseReader* table, long record, long field, int convert, unsigned long encoding,
                  TableValue* value)
{
    if (!table || !value) return 0;
    dBaseFieldToTarnoType type = kdBaseUnsupported;
    double number = 0;
    int decimals = 0;
    char text[256] = "", year[5] = "", month[3] = "", day[3] = "";
    if (!table->GetValue(record, field, &type, &number, &decimals, text, year, month, day)) return 0;
    value->type = type;
    value->number = number;
    switch (type) {
    case kdBaseNumber: {
        char formatted[128] = "";
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->realtostr(formatted, sizeof formatted, number);
        else ::realtostr(formatted, sizeof formatted, number);
        value->text = formatted;
        break;
    }
    case kdBaseDate: value->text = std::string(month) + "/" + day + "/" + year; break;
    case kdBaseText: value->text = ConvertTableText(text, convert, encoding); break;
    default: value->text.clear(); break;
    }
    return 1;
}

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
    window->SynchronizeAfterCascadeO_DataTable_InsertNewColumnAtPosition();
    window->SetupVerticalScrollBarValues(1);
    window->SetupHorizontalScrollBarValues(1);
    // The names are not passed through the view's clean-up of numbered names: it cuts every
    // name at its last "_", which would turn "Lake_4_0_X" into "Lake_4_0" and "POP_2000"
    // into "POP". The column creation already keeps the names unique.
}

SourceMessagesBlockedScope::SourceMessagesBlockedScope()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->BlockMessageFromSourceToUser(1);
}

SourceMessagesBlockedScope::~SourceMessagesBlockedScope()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->BlockMessageFromSourceToUser(0);
}
