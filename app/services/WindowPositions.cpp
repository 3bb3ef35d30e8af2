// Where the application's dialogs stood when they were last closed. Only application-modal
// dialogs with an identifier are remembered (sheets follow their parent), and only for the
// running session: the next start places them afresh.
#include "app/application/ApplicationEventLoop.h"
#include "app/window/BaseWindow.h"
#include "foundation/platform/PortGeometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

namespace {

// The window's object when its place is worth remembering, else null.
BaseWindow* RememberedKind(void* window)
{
    auto* object = static_cast<BaseWindow*>(window);
    if (!object || object->GetWindowsUniqueID() == -1) return nullptr;
    if (object->GetWindowModality() != kWindowModalityApplicationModal) return nullptr;
    return object->GetWindowPtr() ? object : nullptr;
}

} // namespace

void ApplicationEventLoop::SeeIfWeShouldStoreWindowPosition(void* window)
{
    BaseWindow* object = RememberedKind(window);
    if (!object) return;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(object->GetWindowPtr()));
    Rect bounds = {};
    GetPortBounds(GetWindowPort(object->GetWindowPtr()), &bounds);
    LocalToGlobalRect(&bounds);
    TheWindowPositions[object->GetWindowsUniqueID()] = bounds;
    SetPort(saved);
}

void ApplicationEventLoop::SeeIfWeShouldRestoreWindowPosition(void* window)
{
    BaseWindow* object = RememberedKind(window);
    if (!object) return;
    auto found = TheWindowPositions.find(object->GetWindowsUniqueID());
    if (found == TheWindowPositions.end()) return;
    MoveWindow(object->GetWindowPtr(), found->second.left, found->second.top, true);
}
