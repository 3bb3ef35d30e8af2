// Page objects before they are built: an object is made and deleted and has no picture.
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* text)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage(text);
}
} // namespace

BXOtherPlotObjects::BXOtherPlotObjects()
{
    static int logged = 0;
    LogOnce(&logged, "stub: BXOtherPlotObjects");
}

BXOtherPlotObjects::BXOtherPlotObjects(BaseWindow* window) : owner(window) {}

BXOtherPlotObjects::~BXOtherPlotObjects() = default;

PicHandle BXOtherPlotObjects::GetPicHandleForObject()
{
    static int logged = 0;
    LogOnce(&logged, "stub: GetPicHandleForObject");
    return nullptr;
}
