#pragma once
// The look of a data browser list that GTK's tree view leaves to the theme: alternating row
// colours and the highlight style of selected rows. Both are kept per control and read back
// by the owner (and tests); GTK 3 themes draw selections filled already.
#include "platform/controls/Controls.h"

typedef uint32_t DataBrowserTableViewHiliteStyle;
enum : DataBrowserTableViewHiliteStyle { kDataBrowserTableViewMinimalHilite = 0, kDataBrowserTableViewFillHilite = 1 };

OSStatus SetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle style);
OSStatus GetDataBrowserTableViewHiliteStyle(ControlRef browser, DataBrowserTableViewHiliteStyle* style);
OSStatus SetDataBrowserAlternatingRowColors(ControlRef browser, Boolean alternate);
OSStatus GetDataBrowserAlternatingRowColors(ControlRef browser, Boolean* alternate);
