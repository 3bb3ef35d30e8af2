#include "platform/controls/DataBrowserLook.h"

#include "platform/controls/DataBrowserModel.h"

// The look lives in the browser's model, freed with it: a side table keyed by the control
// kept one entry for every browser ever made, since control addresses are never reused.
// (controls_internal::B answers only for a live browser, so a disposed one is refused.)
namespace {
DataBrowserModel* LookOwner(ControlRef c) { return controls_internal::B(c); }
}  // namespace

OSStatus SetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle style)
{
    DataBrowserModel* m = LookOwner(browser);
    if (!m) return errDataBrowserNotConfigured;
    m->hiliteStyle = style;
    return noErr;
}

OSStatus GetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle* style)
{
    DataBrowserModel* m = LookOwner(browser);
    if (!m || !style) return errDataBrowserNotConfigured;
    *style = m->hiliteStyle;
    return noErr;
}

OSStatus SetDataBrowserAlternatingRowColors(ControlRef browser, Boolean alternate)
{
    DataBrowserModel* m = LookOwner(browser);
    if (!m) return errDataBrowserNotConfigured;
    m->alternatingRows = alternate != 0;
    return noErr;
}

OSStatus GetDataBrowserAlternatingRowColors(ControlRef browser, Boolean* alternate)
{
    DataBrowserModel* m = LookOwner(browser);
    if (!m || !alternate) return errDataBrowserNotConfigured;
    *alternate = m->alternatingRows;
    return noErr;
}
