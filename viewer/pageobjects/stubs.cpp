// Page objects before they are built: an object is made and deleted, keeps its kind,
// flags, frame and opacities, and has no picture.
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

void BXOtherPlotObjects::SetSelected(int on)
{
    if (on && (invisible || groupMember || state == kPageObjectChartAnchor || state >= kPageObjectUndoablyDeleted))
        return;
    selected = on ? 1 : 0;
}

void BXOtherPlotObjects::SetFillAndLineOpaqueness(float fill, float line)
{
    if (fill >= 0.0f && fill <= 1.0f) fillOpacity = fill;
    if (line >= 0.0f && line <= 1.0f) lineOpacity = line;
}

PicHandle BXOtherPlotObjects::GetPicHandleForObject()
{
    static int logged = 0;
    LogOnce(&logged, "stub: GetPicHandleForObject");
    return nullptr;
}
