// Foreign-file import until the importers exist: nothing is recognised and nothing is
// imported.
#include "import/StubCalls.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/log/ErrorLog.h"

#include <map>
#include <string>

namespace {
std::map<std::string, long>& Calls()
{
    // Built on first use, so even a call during static initialisation finds a constructed map.
    static std::map<std::string, long> calls;
    return calls;
}

void Reached(const char* name)
{
    // A new name starts at zero, so only its first call is logged; later ones just count.
    long& count = Calls()[name];
    if (count++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

long ImportStubCalls(const char* name)
{
    // find, unlike operator[], adds no entry for a name never reached.
    auto found = Calls().find(name);
    return found == Calls().end() ? 0 : found->second;
}

void GlobalApplicationClass::ImportExcelFile(FSSpec*) { Reached("ImportExcelFile"); }

bool GlobalApplicationClass::IsThisAValidExcelFile(FSSpec*)
{
    Reached("IsThisAValidExcelFile");
    return false;
}
