// The viewer, setting-page and attribute dialogs until they are built: the "Name of New Plot"
// dialog, the source choosers, the preference pages and the dialogs a worksheet opens make no
// window (WasWindowCreationSuccessful answers false), so nobody is asked for a name, no source is
// chosen, no page opens and the opener deletes the dialog. The worksheet's dialogs are counted
// each time they are made. The viewer's tool dialogs
// stand in without a window (StubbedDialog.h), keeping what they were handed and where
// they were placed, and are counted too.
#include "dialogs/StubCalls.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"

#include <map>
#include <string>

namespace {
void LogOnce(int* logged, const char* name)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage("stub: ", name);
}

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

long DialogStubCalls(const char* name)
{
    auto found = Calls().find(name);
    return found == Calls().end() ? 0 : found->second;
}


// ---- the setting pages of the preference windows: no page is made (no window), so the
// preference windows open nothing for them and their getters fill nothing.
#define QUOREL_PAGE_STUB_CONSTRUCTOR(Class, ...)                                                               \
    Class::Class(__VA_ARGS__)                                                                                  \
    {                                                                                                          \
        static int logged = 0;                                                                                 \
        LogOnce(&logged, #Class);                                                                              \
    }

// A chart's own axis dialogs keep their construction numbers, in order.
#define QUOREL_CHART_AXIS_STUB(Class, Params, ...)                                                             \
    Class::Class Params : StubbedDialog(parent, title)                                                         \
    {                                                                                                          \
        static int logged = 0;                                                                                 \
        LogOnce(&logged, #Class);                                                                              \
        Keep({__VA_ARGS__});                                                                                   \
    }

// ---- the common part
StubbedDialog::StubbedDialog(BaseWindow* parent, const char* name) : opener(parent), title(name ? name : "") {}
StubbedDialog::~StubbedDialog() = default;

void StubbedDialog::MoveDialogTo(short h, short v)
{
    const short width = frame.right - frame.left, height = frame.bottom - frame.top;
    frame = Rect{v, h, static_cast<short>(v + height), static_cast<short>(h + width)};
}

void StubbedDialog::MoveWindowRelativeGlobalCoorRect(Rect* target, MoveWindowAction action)
{
    if (!target) return;
    const int32_t width = frame.right - frame.left, height = frame.bottom - frame.top;
    Point at{frame.top, frame.left};
    if (action == kMoveWindowCentredOnCorner)
        at = Point{target->top - height / 2, target->left - width / 2};
    else if (action == kMoveWindowToTheLeft)
        at = Point{target->top, target->left - width};
    else if (action == kMoveWindowToTheRight)
        at = Point{target->top, target->right};
    frame = Rect{at.v, at.h, at.v + height, at.h + width};
}

OSStatus StubbedDialog::ShowTheDialogAsSheet(BaseWindow* sheetParent)
{
    // As a real sheet does, the dialog takes the window it is shown over as its parent.
    parentWindow = sheetParent;
    if (!sheetParent) return paramErr;
    shown = kShownAsSheet;
    return noErr;
}





// ---- the viewer's tool dialogs: windowless, keeping what they were handed

