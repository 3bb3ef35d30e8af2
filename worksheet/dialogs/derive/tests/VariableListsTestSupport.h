#pragma once
// Driving the variable-list sheets in tests: an activation, a click (the lists' choices are
// read at the next click), and a list's selection replaced.
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"

#include <vector>

namespace listtest {

template <class Dialog>
void Activate(Dialog* dialog)
{
    EventRecord event{};
    event.what = activateEvt;
    event.modifiers = activeFlag;
    dialog->Activate(event);
}

template <class Dialog>
void Click(Dialog* dialog)
{
    EventRecord click{};
    click.what = mouseDown;
    dialog->HandleClick(click);
}

inline void Select(ControlRef list, std::vector<DataBrowserItemID> ids)
{
    SetDataBrowserSelectedItems(list, static_cast<ItemCount>(ids.size()), ids.data(), kDataBrowserItemsAssign);
}

} // namespace listtest
