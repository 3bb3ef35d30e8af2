// Stand-ins of the worksheet window's later operations: each
// answers a neutral value and is logged the first time it is reached.
#include "worksheet/StubCalls.h"
#include "worksheet/table/BXTableWindow.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"

#include <map>
#include <string>

namespace {
std::map<std::string, long>& Calls()
{
    static std::map<std::string, long> calls;
    return calls;
}

void Reached(const char* name)
{
    long& count = Calls()[name];
    if (count++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

long WorksheetStubCalls(const char* name)
{
    auto found = Calls().find(name);
    return found == Calls().end() ? 0 : found->second;
}

void WorksheetStubReached(const char* name) { Reached(name); }

// ---- worksheet data commands
void BXTableWindow::DoWorkSheetSortColumnsWithRespectToAvariableColumns() { Reached("DoWorkSheetSortColumnsWithRespectToAvariableColumns"); }
void BXTableWindow::DoWorkSheetEditFormulaForSelectedColumns() { Reached("DoWorkSheetEditFormulaForSelectedColumns"); }
