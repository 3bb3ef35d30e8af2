#include "app/window/KeptPopUpMenus.h"

#include "foundation/dialogs/DialogUtils.h"
#include "platform/menus/Menus.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

struct KeptMenu {
    ControlRef control;
    MenuRef menu;
};

// By window, its controls' kept menus. A window or control is only a key here: a dead one
// is recognised, never read.
std::unordered_map<WindowRef, std::vector<KeptMenu>>& TheKeptMenus()
{
    static std::unordered_map<WindowRef, std::vector<KeptMenu>> kept;
    return kept;
}

} // namespace

void KeepThePopUpMenuWithItsWindow(ControlRef control)
{
    MenuRef menu = control ? GetControlPopupMenuHandle(control) : nullptr;
    WindowRef window = menu ? GetControlOwner(control) : nullptr;
    if (!window) return;
    std::vector<KeptMenu>& menus = TheKeptMenus()[window];
    // A menu whose control has gone, or that the control no longer shows, goes now: a
    // window that makes its pop-ups again does not gather menus while it stays open.
    auto gone = std::remove_if(menus.begin(), menus.end(), [&](const KeptMenu& kept) {
        const bool over = !IsValidControlHandle(kept.control) || kept.control == control;
        if (over && kept.menu != menu) DisposeMenu(kept.menu);
        return over;
    });
    menus.erase(gone, menus.end());
    menus.push_back({control, menu});
}

void KeepThePopUpMenuWithTheDialog(DialogRef dialog, short item)
{
    if (dialog) KeepThePopUpMenuWithItsWindow(UDialogUtils::GetItemControlHandle(dialog, item));
}

void DisposeTheMenusKeptWithTheWindow(WindowRef window)
{
    auto found = TheKeptMenus().find(window);
    if (found == TheKeptMenus().end()) return;
    const std::vector<KeptMenu> menus = std::move(found->second);
    TheKeptMenus().erase(found);
    for (const KeptMenu& kept : menus) DisposeMenu(kept.menu);
}

std::size_t CountTheMenusKeptWithTheWindow(WindowRef window)
{
    auto found = TheKeptMenus().find(window);
    return found == TheKeptMenus().end() ? 0 : found->second.size();
}
