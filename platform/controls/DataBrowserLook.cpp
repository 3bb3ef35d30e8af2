#include "platform/controls/DataBrowserLook.h"

#include "platform/controls/DataBrowserModel.h"

#include "platform/core/FieldAccess.h"

// The look lives in the browser's model, freed with it: a side table keyed by the control
// kept one entry for every browser ever made, since control addresses are never reused.
// (controls_internal::B answers only for a live browser, so a disposed one is refused.)
namespace {
DataBrowserModel* LookOwner(ControlRef c) { return controls_internal::B(c); }
}  // namespace

OSStatus SetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle style)
{
    return StoreField(LookOwner(browser), &DataBrowserModel::hiliteStyle, style, errDataBrowserNotConfigured);
}

OSStatus GetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle* style)
{
    return CopyFieldOut(LookOwner(browser), &DataBrowserModel::hiliteStyle, style, errDataBrowserNotConfigured);
}

OSStatus SetDataBrowserAlternatingRowColors(ControlRef browser, Boolean alternate)
{
    return StoreField(LookOwner(browser), &DataBrowserModel::alternatingRows, alternate, errDataBrowserNotConfigured);
}

OSStatus GetDataBrowserAlternatingRowColors(ControlRef browser, Boolean* alternate)
{
    return CopyFieldOut(LookOwner(browser), &DataBrowserModel::alternatingRows, alternate, errDataBrowserNotConfigured);
}
