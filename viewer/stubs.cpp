// A new viewer has no file to stand for in its title bar until proxy files exist.
#include "viewer/StubCalls.h"
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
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

long ViewerStubCalls(const char* name)
{
    auto found = Calls().find(name);
    return found == Calls().end() ? 0 : found->second;
}

void BXGraphicsViewerWindow::SetProxyForViewerWithoutAssociatedFile()
{
    Reached("SetProxyForViewerWithoutAssociatedFile");
}

// Drawing the page's other objects around a chart belongs to the page-print wrappers of
// chart families that nothing calls yet; until the page object pass exists it draws nothing.
void BXGraphicsViewerWindow::DrawRemainingPlotObjectsForPrintOrPict()
{
    Reached("DrawRemainingPlotObjectsForPrintOrPict");
}
