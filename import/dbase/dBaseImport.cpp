// The chosen records of a dBase table into a new worksheet: every field a column, every
// chosen record a row, in table order.
#include "app/application/ApplicationCommands.h"
#include "foundation/log/ErrorLog.h"
#include "import/dbase/TableValueText.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/builder/WorksheetBuilder.h"
#include "worksheet/table/BXTableWindow.h"

#include <string>
#include <vector>

// Takes one flag per table record in chosen, so recordCount has to equal the reader's own count. A
// null pointer, a differing count or a selection with no flag set returns before a window is made.
void ApplicationCommands::ImportThisdBaseSubsetPutWSBehindThis(void* readerGiven, char* chosen, long recordCount,
                                                                  OpaqueWindowPtr*, int convertTexts,
                                                                  unsigned long encoding)
{
    auto* table = static_cast<dBaseReader*>(readerGiven);
    if (!table || !chosen || recordCount <= 0 || recordCount != table->GetNumberOfRecords()) return;
    std::vector<long> records;
    // Collecting in rising record number gives table order: flags set for records 4, 0 and 2 yield
    // 0, 2, 4.
    for (long r = 0; r < recordCount; ++r)
        if (chosen[r]) records.push_back(r);
    if (records.empty()) return;
    SourceMessagesBlockedScope blocked;
    char name[1024] = "";
    GetNewSheetName(name);
    BXTableWindow* window = nullptr;
    if (BuildEmptyWorksheetWindow(name, 0, &window) != kWorksheetBuilt) {
        SendCharMessage("@ dbf ws");
        return;
    }
    const long fields = table->GetNumberOfFields();
    // Asks for 12 rows and 12 columns more than the import fills, before anything is appended: 3
    // records of 4 fields ask for 15 by 16.
    window->EnsureSufficientCellDimensionDef(static_cast<long>(records.size()) + 12, fields + 12);
    for (long f = 0; f < fields; ++f) {
        std::string field = ConvertTableText(table->GetFieldName(f), convertTexts, encoding);
        // One column per field, in field order, so column f holds field f, as the cell loop
        // assumes. Dates, logicals and unsupported types become text columns.
        window->ExecuteAppendColumns(1, field.data(), table->GetTypeOfField(f) == kdBaseNumber ? kMenuNumber : kMenuText);
    }
    char prefix[] = "O";
    window->ExecuteAppendRows(static_cast<long>(records.size()), prefix);
    // k is the sheet row and records[k] the table record: with records 0, 2 and 4 chosen, row 1
    // takes record 2.
    for (size_t k = 0; k < records.size(); ++k)
        for (long f = 0; f < fields; ++f) {
            TableValue value;
            if (GetTableValue(table, records[k], f, convertTexts, encoding, &value))
                PutTableValueInCell(window, static_cast<long>(k), f, value);
        }
    FinishImportedWorksheet(window);
}
