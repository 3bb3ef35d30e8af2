// Controls made from the bundle's control descriptions.
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/draw/Fonts.h"
#include "platform/resources/Resources.h"

// Looks up the control's description and returns null when there is none or no window. The kind
// string picks one creator, which fills in c and err. Both the picture or icon and the title are
// prepared beforehand, so a kind that takes neither just ignores them.
ControlRef GetNewControl(SInt16 resourceID, WindowRef window)
{
    const ResourceControl* r = GetResourceControl(resourceID);
    if (!r || !window) return nullptr;
    const Rect rect = r->bounds;
    CFStringRef title = r->title.empty() ? nullptr : PlatformCFStringCreateWithUTF8(r->title);
    ControlRef c = nullptr;
    // A kind that matches no branch leaves this error standing, so the caller gets null just as
    // after a failed creation.
    OSStatus err = paramErr;
    const std::string& k = r->kind;
    ControlButtonContentInfo content{};
    content.contentType = kControlContentTextOnly;
    // A picture wins over a cicn, and a cicn over an icon. With picture 0, cicn 0 and icon 130 the
    // content becomes colour icon 130; with all three 0 it stays text only.
    if (r->picture) {
        content.contentType = kControlContentPictRes;
        content.u.resID = static_cast<int16_t>(r->picture);
    } else if (r->cicn || r->icon) {
        content.contentType = kControlContentCIconRes;
        content.u.resID = static_cast<int16_t>(r->cicn ? r->cicn : r->icon);
    }
    if (k == "button") {
        err = CreatePushButtonControl(window, &rect, title, &c);
    } else if (k == "checkbox") {
        err = CreateCheckBoxControl(window, &rect, title, r->value, true, &c);
    } else if (k == "bevel") {
        err = CreateBevelButtonControl(window, &rect, title, kControlBevelButtonNormalBevel, kControlBehaviorPushbutton,
                                       &content, static_cast<SInt16>(r->menu), kControlBehaviorSingleValueMenu,
                                       kControlBevelButtonMenuOnBottom, &c);
    } else if (k == "popup") {
        err = CreatePopupButtonControl(window, &rect, title, static_cast<SInt16>(r->menu), false,
                                       static_cast<SInt16>(title ? -1 : 0), teFlushLeft, 0, &c);
    } else if (k == "scrollbar") {
        err = CreateScrollBarControl(window, &rect, r->value, r->minimum, r->maximum, 0, true, nullptr, &c);
    } else if (k == "placard") {
        err = CreatePlacardControl(window, &rect, &c);
    } else if (k == "icon") {
        err = CreateIconControl(window, &rect, &content, true, &c);
    } else if (k == "picture") {
        err = CreatePictureControl(window, &rect, &content, true, &c);
    } else if (k == "groupbox") {
        err = CreateGroupBoxControl(window, &rect, title, true, &c);
    } else if (k == "static") {
        err = CreateStaticTextControl(window, &rect, title, nullptr, &c);
    }
    // The title made above belongs to this function, so it is released before the error check and
    // neither return path leaks it.
    if (title) CFRelease(title);
    if (err != noErr || !c) return nullptr;
    // These two creators are given no range or value, so both are set afterwards, the range first
    // so that the value meets its final limits. With minimum 1, maximum 5 and value 3 all three
    // are set; with 0, 0 and 0 the control keeps what its creator gave it.
    if ((k == "bevel" || k == "popup") && r->maximum > r->minimum) {
        SetControl32BitMinimum(c, r->minimum);
        SetControl32BitMaximum(c, r->maximum);
    }
    if ((k == "bevel" || k == "popup") && r->value) SetControl32BitValue(c, r->value);
    return c;
}

ControlRef NewControl(WindowRef window, const Rect* bounds, ConstStr255Param title, Boolean visible, SInt16 value,
                      SInt16 minimum, SInt16 maximum, SInt16 procID, SRefCon reference)
{
    if (!window || !bounds) return nullptr;
    // Scroll bars are the one family made here, and any other procID yields null. The live variant
    // differs only in the live-tracking flag passed on creation.
    if (procID != scrollBarProc && procID != kControlScrollBarLiveProc) return nullptr;
    ControlRef c = nullptr;
    if (CreateScrollBarControl(window, bounds, value, minimum, maximum, 0, procID == kControlScrollBarLiveProc,
                               nullptr, &c) != noErr || !c)
        return nullptr;
    // A Pascal string holds its length in the first byte, so title[0] is zero for an empty title.
    if (title && title[0]) SetControlTitle(c, title);
    SetControlReference(c, reference);
    if (!visible) HideControl(c);
    return c;
}
