// A control's values, titles and texts, its font style, action procedure and menus.
#include "platform/controls/ControlModel.h"

#include "platform/core/Geometry.h"
#include "platform/events/EventClock.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_set>

using namespace controls_internal;

// --- Values -----------------------------------------------------------------------------------

SInt16 GetControlValue(ControlRef control)
{
    // The 32-bit getter does the work, including the recount of a pop-up's menu. To16 then holds
    // the result at the ends of the 16-bit range, so 40000 reads as 32767 instead of wrapping to a
    // negative number.
    return To16(GetControl32BitValue(control));
}

void SetControlValue(ControlRef control, SInt16 value)
{
    SetControl32BitValue(control, value);
}

SInt16 GetControlMinimum(ControlRef control)
{
    return To16(GetControl32BitMinimum(control));
}

void SetControlMinimum(ControlRef control, SInt16 minimum)
{
    SetControl32BitMinimum(control, minimum);
}

SInt16 GetControlMaximum(ControlRef control)
{
    return To16(GetControl32BitMaximum(control));
}

void SetControlMaximum(ControlRef control, SInt16 maximum)
{
    SetControl32BitMaximum(control, maximum);
}

SInt32 GetControl32BitValue(ControlRef control)
{
    // A null or disposed reference comes back as null here and reads as 0; the setters that return
    // nothing ignore such a control in the same way.
    OpaqueControlRef* c = Live(control);
    if (!c) return 0;
    if (c->kind == kControlKindPopupButton && c->menu) {
        // The menu may have grown or shrunk since the value was set.
        int32_t n = CountMenuItems(c->menu);
        // Only the maximum follows the menu. The value stays as it was even when the menu is now
        // shorter, which fits SetValue's rule that a pop-up may hold a value with no matching
        // entry.
        if (c->maximum != n) c->maximum = n;
    }
    return c->value;
}

void SetControl32BitValue(ControlRef control, SInt32 value)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    if (c->kind == kControlKindPopupButton && c->menu) c->maximum = CountMenuItems(c->menu);
    SetValue(c, value);
}

SInt32 GetControl32BitMinimum(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->minimum : 0;
}

// Moves the lower end and keeps the range in order by pushing the maximum up when needed. With a
// range of 0 to 10 and a value of 5, a new minimum of 20 makes the maximum 20 too, and the value
// ends at 20.
void SetControl32BitMinimum(ControlRef control, SInt32 minimum)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    c->minimum = minimum;
    if (c->maximum < minimum) c->maximum = minimum;
    // Setting the current value again runs it through SetValue, which fits it to the new range and
    // carries any change on, for example to a radio group's buttons.
    SetValue(c, c->value);
}

SInt32 GetControl32BitMaximum(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return 0;
    if (c->kind == kControlKindPopupButton && c->menu) c->maximum = CountMenuItems(c->menu);
    return c->maximum;
}

// The minimum is pulled down when it would lie above the new maximum. A range of 5 to 10 with a
// value of 8 and a new maximum of 3 becomes 3 to 3 with the value 3, but a pop-up keeps its 8.
void SetControl32BitMaximum(ControlRef control, SInt32 maximum)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    c->maximum = maximum;
    if (c->minimum > maximum) c->minimum = maximum;
    SetValue(c, c->value);
}

SInt32 GetControlViewSize(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->viewSize : 0;
}

void SetControlViewSize(ControlRef control, SInt32 viewSize)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    c->viewSize = std::max(0, viewSize);
    GtkSyncValue(c);
}


// --- Titles and texts ----------------------------------------------------------------------------

static void SetTitle(OpaqueControlRef* c, std::string utf8)
{
    // A static text has no separate title: a title set on it goes through SetText, and TitleOf
    // reads it back from the same field.
    if (c->kind == kControlKindStaticText) {
        SetText(c, std::move(utf8));
        return;
    }
    c->title = std::move(utf8);
    GtkSyncTitle(c);
}

const std::string& controls_internal::TitleOf(OpaqueControlRef* c)
{
    return c->kind == kControlKindStaticText ? c->text : c->title;
}

void SetControlTitle(ControlRef control, ConstStr255Param title)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !title) return;
    SetTitle(c, TextFromPascal(title));
}

void GetControlTitle(ControlRef control, Str255 title)
{
    if (!title) return;
    // The length byte is cleared before the control is looked up, so a dead reference gives an
    // empty string rather than whatever the buffer held.
    title[0] = 0;
    OpaqueControlRef* c = Live(control);
    if (!c) return;
    const std::string& t = TitleOf(c);
    // The length byte can count no further than 255. A title of 256 bytes whose last character
    // takes two bytes is cut to 254, since 255 would split that character.
    size_t n = UTF8CutLength(t, 255);
    memcpy(title + 1, t.data(), n);
    title[0] = static_cast<unsigned char>(n);
}

OSStatus SetControlTitleWithCFString(ControlRef control, CFStringRef title)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    SetTitle(c, PlatformCFStringUTF8(title));
    return noErr;
}

OSStatus CopyControlTitleAsCFString(ControlRef control, CFStringRef* outTitle)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outTitle) return paramErr;
    *outTitle = PlatformCFStringCreateWithUTF8(TitleOf(c));
    // The result is written only after both checks, so it is untouched on paramErr and null on
    // memFullErr.
    return *outTitle ? noErr : memFullErr;
}

int GetControlTitleUTF8(ControlRef control, std::string* out)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !out) return 0;
    *out = TitleOf(c);
    return 1;
}

int GetControlTextUTF8(ControlRef control, std::string* out)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !out) return 0;
    if (!HasText(c->kind)) {
        *out = c->title;
        return 1;
    }
    // The pull comes before the copy, so that the model's text is current when it is read.
    GtkPullText(c);
    *out = c->text;
    return 1;
}

int SetControlTextUTF8(ControlRef control, const std::string& utf8)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return 0;
    // The whole string is judged at once: a single invalid sequence makes every byte be read as
    // Mac Roman. The kind then decides whether the result becomes the text or the title.
    std::string text = IsValidUTF8(utf8) ? utf8 : MacRomanToUTF8(utf8);
    if (!HasText(c->kind)) {
        SetTitle(c, text);
        return 1;
    }
    SetText(c, std::move(text));
    return 1;
}


// --- Font style, actions and menus ---------------------------------------------------------------

OSErr SetControlFontStyle(ControlRef control, const ControlFontStyleRec* style)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !style) return paramErr;
    // The record replaces the old one whole, flags included, so settings from an earlier call are
    // not merged in.
    c->font = *style;
    GtkSyncFont(c);
    return noErr;
}

void SetControlAction(ControlRef control, ControlActionUPP action)
{
    if (OpaqueControlRef* c = Live(control)) c->action = action;
}

ControlActionUPP GetControlAction(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->action : nullptr;
}

OSStatus SetControlPopupMenuHandle(ControlRef control, MenuRef menu)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    if (c->kind != kControlKindPopupButton && c->kind != kControlKindBevelButton) return errDataNotSupported;
    c->menu = menu;
    if (c->kind == kControlKindPopupButton) {
        // The range becomes 0 to the number of items. Clamp is called directly instead of
        // SetValue, so here the value is brought within the menu: 7 on a menu of 4 items becomes
        // 4, and a null menu gives 0.
        c->maximum = menu ? CountMenuItems(menu) : 0;
        c->minimum = 0;
        c->value = Clamp(c, c->value);
    }
    GtkSyncMenu(c);
    return noErr;
}

MenuRef GetControlPopupMenuHandle(ControlRef control)
{
    OpaqueControlRef* c = Live(control);
    return c ? c->menu : nullptr;
}

OSErr SetBevelButtonMenuValue(ControlRef control, MenuItemIndex value)
{
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindBevelButton) return paramErr;
    // The menu value is kept even with no menu attached. With a menu the control's value is made
    // to match, the same pairing SetValue keeps from the other side.
    c->menuValue = value;
    if (c->menu) {
        c->value = value;
        GtkSyncValue(c);
    }
    return noErr;
}

OSErr GetBevelButtonMenuValue(ControlRef control, MenuItemIndex* outValue)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outValue || c->kind != kControlKindBevelButton) return paramErr;
    *outValue = c->menuValue;
    return noErr;
}

OSErr GetBevelButtonMenuHandle(ControlRef control, MenuRef* outMenu)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !outMenu || c->kind != kControlKindBevelButton) return paramErr;
    *outMenu = c->menu;
    return noErr;
}

OSErr SetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !content || c->kind != kControlKindBevelButton) return paramErr;
    // The old content is copied before it is overwritten, because its picture is compared with the
    // new one afterwards. Passing the same picture again leaves it alive.
    const ControlButtonContentInfo old = c->content;
    c->content = *content;
    // The button owns the picture it shows: one it no longer shows goes (after the button
    // stopped showing it, so nothing draws a freed picture).
    if (old.contentType == kControlContentPictHandle && old.u.picture &&
        !(content->contentType == kControlContentPictHandle && content->u.picture == old.u.picture))
        KillPicture(old.u.picture);
    GtkRedraw(c);
    return noErr;
}

// The copy holds the picture handle itself, not a new picture. The button still owns it, so the
// caller must not free it, and it dies when other content replaces it or the button is disposed.
OSErr GetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content)
{
    OpaqueControlRef* c = Live(control);
    if (!c || !content || c->kind != kControlKindBevelButton) return paramErr;
    *content = c->content;
    return noErr;
}

OSErr SetBevelButtonTextAlignment(ControlRef control, ControlButtonTextAlignment alignment, SInt16 hOffset)
{
    (void)hOffset;
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindBevelButton) return paramErr;
    c->textAlign = alignment;
    // The title's alignment is passed on through the title hook, while the graphic alignment and
    // text placement setters ask for a redraw instead.
    GtkSyncTitle(c);
    return noErr;
}

OSErr SetBevelButtonGraphicAlignment(ControlRef control, ControlButtonGraphicAlignment alignment, SInt16 hOffset,
                                     SInt16 vOffset)
{
    (void)hOffset;
    (void)vOffset;
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindBevelButton) return paramErr;
    c->graphicAlign = alignment;
    GtkRedraw(c);
    return noErr;
}

OSErr SetBevelButtonTextPlacement(ControlRef control, ControlButtonTextPlacement where)
{
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindBevelButton) return paramErr;
    c->textPlace = where;
    GtkRedraw(c);
    return noErr;
}
