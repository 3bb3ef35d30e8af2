#include "platform/controls/DataBrowserLook.h"

#include "platform/controls/ControlRecord.h"

#include <map>

namespace {
struct Look {
    DataBrowserTableViewHiliteStyle hilite = kDataBrowserTableViewMinimalHilite;
    Boolean alternate = false;
};
// Keyed by the control; a browser is recognised by its model, so a stale key of a disposed
// control is never read for a control of another kind.
std::map<ControlRef, Look>& Looks()
{
    static std::map<ControlRef, Look> looks;
    return looks;
}
bool IsBrowser(ControlRef c) { return c && c->browser; }
}  // namespace

OSStatus SetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle style)
{
    if (!IsBrowser(browser)) return errDataBrowserNotConfigured;
    Looks()[browser].hilite = style;
    return noErr;
}

OSStatus GetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle* style)
{
    if (!IsBrowser(browser) || !style) return errDataBrowserNotConfigured;
    auto it = Looks().find(browser);
    *style = it == Looks().end() ? kDataBrowserTableViewMinimalHilite : it->second.hilite;
    return noErr;
}

OSStatus SetDataBrowserAlternatingRowColors(ControlRef browser, Boolean alternate)
{
    if (!IsBrowser(browser)) return errDataBrowserNotConfigured;
    Looks()[browser].alternate = alternate;
    return noErr;
}

OSStatus GetDataBrowserAlternatingRowColors(ControlRef browser, Boolean* alternate)
{
    if (!IsBrowser(browser) || !alternate) return errDataBrowserNotConfigured;
    auto it = Looks().find(browser);
    *alternate = it == Looks().end() ? false : it->second.alternate;
    return noErr;
}
