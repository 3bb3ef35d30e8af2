// Dialogs as models over windows and controls: the items of a dialog record made as
// controls at their rectangles, numbered from 1; hits from the widgets queued and answered
// by DialogSelect; ModalDialog as a nested WaitNextEvent loop, or from the script.
#include "platform/dialogs/DialogRecord.h"

#include "platform/core/CFString.h"
#include "platform/core/FieldAccess.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/resources/Resources.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>
#include <map>

using namespace dialogs_internal;

namespace {

// The message of the mouse-down that stands for a hit a widget reported carries the item
// ('dhit' above the item number): DialogSelect answers that item instead of hit-testing the
// point, so a hit that reaches DialogSelect late or never leaves nothing behind.
constexpr uintptr_t kDialogHitTag = 'dhit';
// A hit that PostItemHit queues has the tag above bit 16 and the item number in the low 16 bits.
// Shifting right by 16 drops the number and leaves the tag, so item 3 and item 12 both match,
// while an ordinary mouse-down message does not.
bool IsItemHitMessage(uintptr_t message)
{
    return (message >> 16) == kDialogHitTag;
}

// The list of live dialogs in order of creation, the newest at the back, which ModalTarget relies
// on when it searches backwards. Being a function's static, it exists from the first call,
// whatever the order in which other statics are built.
std::vector<OpaqueDialogPtr*>& Dialogs()
{
    static std::vector<OpaqueDialogPtr*> dialogs;
    return dialogs;
}

// The four texts last given to ParamText, shared by all dialogs. The index is not checked here:
// the callers pass 0 to 3.
std::string& ParamSlot(int i)
{
    static std::string params[4];
    return params[i];
}

// Hits that our own calls cause (a scripted click, a key we pass on) are answered by the
// call itself, not queued again.
int g_suppressHits = 0;
// Raises the counter for the length of a scope. It is a counter and not a flag so that scopes may
// nest: the inner one ending takes 2 back to 1 and hits stay suppressed until the outer one ends
// too.
struct SuppressHits {
    SuppressHits() { ++g_suppressHits; }
    ~SuppressHits() { --g_suppressHits; }
};

// A null window must answer null before the search, since a record's window is null until one is
// set and would otherwise match it.
OpaqueDialogPtr* DialogOfWindow(WindowRef window)
{
    if (!window) return nullptr;
    for (OpaqueDialogPtr* d : Dialogs())
        if (d->window == window) return d;
    return nullptr;
}

// Item numbers start at 1, so 0, which stands for no item, fails here like a number past the end.
// The test also takes a null dialog, which lets callers pass the result of Live straight in.
bool ValidItem(const OpaqueDialogPtr* d, int item)
{
    return d && item >= 1 && item <= static_cast<int>(d->items.size());
}

// The pointer leads into the dialog's item vector: inserting, appending or removing items can move
// the records, so don't keep it across such a call.
DialogItemRecord* ItemRecord(DialogRef dialog, int item)
{
    OpaqueDialogPtr* d = Live(dialog);
    return ValidItem(d, item) ? &d->items[item - 1] : nullptr;
}

// The item whose control is c or holds c (a radio button in its group, a text view in its
// scroll view), or 0.
DialogItemIndex ItemOfControl(const OpaqueDialogPtr* d, ControlRef c)
{
    // The climb goes from the control outwards, so the innermost item wins when one item's control
    // lies inside another's. It ends at a control that has no parent or is its own parent, and 64
    // levels bound it should the chain ever loop.
    for (int depth = 0; c && depth < 64; ++depth) {
        for (size_t i = 0; i < d->items.size(); ++i)
            if (d->items[i].control == c || d->items[i].frame == c) return static_cast<DialogItemIndex>(i + 1);
        ControlRef parent = nullptr;
        if (GetSuperControl(c, &parent) != noErr || parent == c) break;
        c = parent;
    }
    return 0;
}

// The content area's top left in global coordinates. Adding it to an item's rectangle gives a
// global point, as PostItemHit does, and subtracting it from a mouse position gives a local one,
// as DialogSelect does. Point takes the vertical part first.
Point ContentOrigin(WindowRef window)
{
    Rect bounds{0, 0, 0, 0};
    GetWindowBounds(window, kWindowContentRgn, &bounds);
    return Point{bounds.top, bounds.left};
}

// A dialog whose keys go to no control gives them to its first field, as it opens and at
// the first key typed: the user types at once, without clicking into the field first, and
// the field's text is selected, so what is typed replaces it. A dialog that put the focus
// elsewhere keeps it there. A field moved out of the window (the items of a pane not shown)
// is passed over: the user could not see what the keys change.
void FocusTheFirstFieldIfNothingHasTheKeys(OpaqueDialogPtr* d)
{
    // A null dialog is let through to this test because OnDialogShown passes on whatever Live
    // answers.
    ControlRef focus = nullptr;
    if (!d || GetKeyboardFocus(d->window, &focus) != noErr || focus) return;
    for (const DialogItemRecord& item : d->items) {
        ControlKind kind{0, 0};
        // A field marked as answering no hits still takes keys, as fields commonly are.
        if (!item.control || GetControlKind(item.control, &kind) != noErr) continue;
        // Both the classic and the Unicode field count as fields; a text view or a list does not
        // get the keys by this path.
        if (kind.kind != kControlKindEditText && kind.kind != kControlKindEditUnicodeText) continue;
        if (!IsControlInsideItsWindow(item.control)) continue;
        // A field that refuses the focus, a deactivated one for instance, does not end the search:
        // the next field in item order is tried.
        if (SetKeyboardFocus(d->window, item.control, kControlFocusNextPart) == noErr) return;
    }
}

// The window's shown event is the moment a dialog can take its first focus. The answer is "not
// handled" so that other handlers of the event still run.
OSStatus OnDialogShown(EventHandlerCallRef, EventRef, void* data)
{
    FocusTheFirstFieldIfNothingHasTheKeys(Live(static_cast<DialogRef>(data)));
    return eventNotHandledErr;
}

// Turns a widget's hit into a queued mouse-down, so that the item is answered by DialogSelect in
// the caller's event loop and not from inside the widget's own callback. It answers "not handled"
// on every path, which leaves the hit to the control's other handlers as well.
OSStatus OnControlHit(EventHandlerCallRef, EventRef event, void* data)
{
    OpaqueDialogPtr* d = Live(static_cast<DialogRef>(data));
    if (!d || g_suppressHits) return eventNotHandledErr;
    ControlRef control = nullptr;
    if (GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr, sizeof control, nullptr,
                          &control) != noErr)
        return eventNotHandledErr;
    // The control hit may be a part of the item, such as a radio button within a group, so the
    // item is looked up through the control's parents. Controls that belong to no item, and items
    // marked as answering no hits, queue nothing.
    DialogItemIndex item = ItemOfControl(d, control);
    if (item <= 0 || (d->items[item - 1].type & kItemDisableBit)) return eventNotHandledErr;
    PostItemHit(d, item);
    return eventNotHandledErr;
}

// An item without a control needs just a clear disable bit; one with a control must also be active
// and visible at this moment. The answer can therefore change while the dialog is open.
bool ItemCanBeHit(const OpaqueDialogPtr* d, int item)
{
    if (!ValidItem(d, item)) return false;
    const DialogItemRecord& record = d->items[item - 1];
    return !(record.type & kItemDisableBit) &&
           !(record.control && (!IsControlActive(record.control) || !IsControlVisible(record.control)));
}

// The item a close from the window manager stands for: the cancel item, or on an alert
// whose one button is all it offers, that button (the close can mean nothing else); 0 for
// none.
DialogItemIndex ItemTheCloseStandsFor(const OpaqueDialogPtr* d)
{
    // A cancel item of 0 fails the test like a disabled one, so both fall through to the search
    // for an alert's single button.
    if (ItemCanBeHit(d, d->cancelItem)) return d->cancelItem;
    if (!d->isAlert) return 0;
    DialogItemIndex only = 0;
    // The type is compared without its disable bit, so a disabled button still counts as a button.
    // An alert with a button at item 1 and a text at item 2 answers 1; with buttons at items 1 and
    // 2 and no usable cancel item it answers 0, since the close could mean either.
    for (size_t i = 0; i < d->items.size(); ++i) {
        if ((d->items[i].type & 0x7F) != kButtonDialogItem) continue;
        if (only) return 0;
        only = static_cast<DialogItemIndex>(i + 1);
    }
    return ItemCanBeHit(d, only) ? only : 0;
}

// The window manager's close button on a dialog stands for its cancel item (or an alert's
// only button): the close is a click on that item, which ModalDialog answers, or the owner
// of a dialog no ModalDialog runs takes as it takes the button. A dialog without such an
// item that has a close box of its own (a tool window built as a dialog, whose close is
// its Close command) gets the click in that box, which its owner closes as any window's.
// Any other dialog has nothing the close could mean and stays (and the window manager is
// asked to offer no close button on it).
OSStatus OnDialogClose(EventHandlerCallRef, EventRef, void* data)
{
    OpaqueDialogPtr* d = Live(static_cast<DialogRef>(data));
    const DialogItemIndex item = d ? ItemTheCloseStandsFor(d) : 0;
    if (item > 0) {
        // The hit is queued rather than answered here, so a close takes the same way through
        // DialogSelect as a press of the button. Answering noErr marks the close as handled and
        // the window stays until the dialog's owner disposes of it.
        PostItemHit(d, item);
        return noErr;
    }
    return d && PostCloseBoxPress(d->window) ? noErr : eventNotHandledErr;
}

// One procedure serves the panes of all user items: it finds the item by its control, then calls
// that item's own procedure with the dialog and the item number. The number is worked out at
// drawing time, so it stays right after items are inserted or removed.
void UserPaneDraw(ControlRef control, ControlPartCode)
{
    for (OpaqueDialogPtr* d : Dialogs())
        for (size_t i = 0; i < d->items.size(); ++i)
            if (d->items[i].control == control && d->items[i].userProc) {
                d->items[i].userProc(d, static_cast<DialogItemIndex>(i + 1));
                // Return at once after the call: the item's procedure may change the dialog or the
                // list, and going on would use iterators that no longer hold.
                return;
            }
}

// Puts UserPaneDraw on the item's pane. An item whose pane could not be made has no control and is
// skipped here; DrawDialog and UpdateDialog call its procedure instead.
void InstallUserPaneDraw(DialogItemRecord* item)
{
    if (!item->control) return;
    ControlUserPaneDrawUPP proc = UserPaneDraw;
    SetControlData(item->control, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
}

// The tag's data is one Boolean, so the size passed must be that of Boolean and not of bool or
// int. A missing control is passed over, as an item can lack one.
void SetBoolData(ControlRef control, ResType tag, bool on)
{
    if (!control) return;
    Boolean value = on ? 1 : 0;
    SetControlData(control, kControlEntireControl, tag, sizeof value, &value);
}

// Owns a CFString made from UTF-8 for the length of a scope. Copying is ruled out because two
// owners would release the same string twice.
struct CFText {
    CFStringRef ref;
    explicit CFText(const std::string& utf8) : ref(PlatformCFStringCreateWithUTF8(utf8)) {}
    ~CFText()
    {
        if (ref) CFRelease(ref);
    }
    CFText(const CFText&) = delete;
    CFText& operator=(const CFText&) = delete;
};

// Kinds without a classic item type of their own, such as "popup", "tabs" or "textview", count as
// resource controls, and so does a kind not known here.
DialogItemType ItemTypeOfKind(const std::string& kind)
{
    if (kind == "button") return kButtonDialogItem;
    if (kind == "checkbox") return kCheckBoxDialogItem;
    if (kind == "radio") return kRadioButtonDialogItem;
    if (kind == "static") return kStaticTextDialogItem;
    if (kind == "edit" || kind == "uedit") return kEditTextDialogItem;
    if (kind == "icon") return kIconDialogItem;
    if (kind == "picture") return kPictureDialogItem;
    if (kind == "user") return kUserDialogItem;
    return kResourceControlDialogItem;
}

// The part a person's click on the item's control hits.
ControlPartCode ClickPartOfKind(const std::string& kind, DialogItemType type)
{
    // Items from a resource are told apart by their kind word. Inserted items have none, so for
    // them the type decides, without its disable bit. For other items no part is named, and
    // PlayScriptedSteps then answers the item without clicking its control.
    if (kind == "button" || kind == "bevel" || (kind.empty() && (type & 0x7F) == kButtonDialogItem))
        return kControlButtonPart;
    if (kind == "checkbox" || kind == "radio" || (kind.empty() && ((type & 0x7F) == kCheckBoxDialogItem ||
                                                                  (type & 0x7F) == kRadioButtonDialogItem)))
        return kControlCheckBoxPart;
    return kControlNoPart;
}

// Makes one item's controls in the window at rect (local coordinates).
DialogItemRecord MakeItem(WindowRef window, const ResourceDialogItem& it, const Rect& rect)
{
    DialogItemRecord item;
    item.kind = it.kind;
    item.rect = rect;
    item.type = ItemTypeOfKind(it.kind);
    if (it.disabled) item.type |= kItemDisableBit;
    // The parameter texts are put in while the item is made, so ParamText must be called before
    // the dialog is created; a later call does not change the items already there.
    const std::string text = SubstituteParamText(it.text);
    CFText title(text);
    ControlFontStyleRec style{};
    const ControlFontStyleRec* stylePtr = nullptr;
    // A font of 0 or more asks for a theme font by its ID; a negative one leaves the style pointer
    // null and the control keeps its own font.
    if (it.font >= 0) {
        style.flags = kControlUseThemeFontIDMask;
        style.font = static_cast<int16_t>(it.font);
        stylePtr = &style;
    }
    ControlRef c = nullptr;
    const std::string& k = it.kind;
    OSStatus err = noErr;
    if (k == "button") {
        err = CreatePushButtonControl(window, &rect, title.ref, &c);
    } else if (k == "checkbox") {
        err = CreateCheckBoxControl(window, &rect, title.ref, it.value, false, &c);
    } else if (k == "radio") {
        err = CreateRadioButtonControl(window, &rect, title.ref, it.value, false, &c);
    } else if (k == "static") {
        err = CreateStaticTextControl(window, &rect, title.ref, stylePtr, &c);
    } else if (k == "edit") {
        err = CreateEditTextControl(window, &rect, title.ref, false, true, stylePtr, &c);
    } else if (k == "uedit") {
        err = CreateEditUnicodeTextControl(window, &rect, title.ref, it.password, stylePtr, &c);
        if (c && it.singleLine) SetBoolData(c, kControlEditTextSingleLineTag, true);
    } else if (k == "textview") {
        // A text view lives inside a scroll view and the two play different parts: the inner view
        // is the item's control, holding the text, while the scroll view is its frame, which is
        // placed, hidden, moved and disposed of. The inner view starts at (0, 0) in the scroll
        // view with the same size.
        HIViewRef scroll = nullptr, view = nullptr;
        HIRect frame = {{0, 0}, {static_cast<CGFloat>(rect.right - rect.left), static_cast<CGFloat>(rect.bottom - rect.top)}};
        err = HIScrollViewCreate(0, &scroll);
        if (err == noErr) {
            // The scroll view must be in the window before it is placed, since its frame is given
            // in the coordinates of the view that holds it.
            HIViewAddSubview(HIViewGetRoot(window), scroll);
            HIRect placed = {{static_cast<CGFloat>(rect.left), static_cast<CGFloat>(rect.top)}, frame.size};
            HIViewSetFrame(scroll, &placed);
            err = HITextViewCreate(&frame, 0, 0, &view);
            if (err == noErr) {
                HIViewAddSubview(scroll, view);
                c = view;
                if (!text.empty()) SetControlTextUTF8(view, text);
            }
            item.frame = scroll;
        }
    } else if (k == "popup") {
        err = CreatePopupButtonControl(window, &rect, title.ref, static_cast<SInt16>(it.menu), false,
                                       static_cast<SInt16>(text.empty() ? 0 : -1), teFlushLeft, 0, &c);
    } else if (k == "bevel") {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentTextOnly;
        // A picture takes precedence over a colour icon when the record names both; with neither,
        // the bevel button shows its title text.
        if (it.picture) {
            content.contentType = kControlContentPictRes;
            content.u.resID = static_cast<int16_t>(it.picture);
        } else if (it.cicn) {
            content.contentType = kControlContentCIconRes;
            content.u.resID = static_cast<int16_t>(it.cicn);
        }
        err = CreateBevelButtonControl(window, &rect, title.ref, kControlBevelButtonNormalBevel,
                                       it.toggle ? kControlBehaviorToggles : kControlBehaviorPushbutton, &content,
                                       static_cast<SInt16>(it.menu), kControlBehaviorSingleValueMenu,
                                       kControlBevelButtonMenuOnBottom, &c);
    } else if (k == "icon") {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentCIconRes;
        content.u.resID = static_cast<int16_t>(it.icon);
        err = CreateIconControl(window, &rect, &content, true, &c);
    } else if (k == "picture") {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentPictRes;
        content.u.resID = static_cast<int16_t>(it.picture);
        err = CreatePictureControl(window, &rect, &content, true, &c);
    } else if (k == "user") {
        err = CreateUserPaneControl(window, &rect, 0, &c);
    } else if (k == "list") {
        err = CreateDataBrowserControl(window, &rect, kDataBrowserListView, &c);
    } else if (k == "listbox") {
        err = CreateListBoxControl(window, &rect, false, 0, 1, false, true, 0, 0, false, nullptr, &c);
    } else if (k == "scrollbar") {
        err = CreateScrollBarControl(window, &rect, it.value, it.minimum, it.maximum, 0, true, nullptr, &c);
    } else if (k == "slider") {
        err = CreateSliderControl(window, &rect, it.value, it.minimum, it.maximum, kControlSliderDoesNotPoint, 0, true,
                                  nullptr, &c);
    } else if (k == "progress") {
        err = CreateProgressBarControl(window, &rect, it.value, it.minimum, it.maximum, it.indeterminate, &c);
    } else if (k == "separator") {
        err = CreateSeparatorControl(window, &rect, &c);
    } else if (k == "placard") {
        err = CreatePlacardControl(window, &rect, &c);
    } else if (k == "group") {
        err = CreateGroupBoxControl(window, &rect, title.ref, true, &c);
    } else if (k == "tabs") {
        std::vector<CFStringRef> names;
        std::vector<ControlTabEntry> tabs;
        // The tab entries hold these references without owning them, so the strings must live
        // until the control has been made. They are released right after, including when the
        // creation failed.
        for (const std::string& t : it.tabs) names.push_back(PlatformCFStringCreateWithUTF8(SubstituteParamText(t)));
        for (CFStringRef n : names) tabs.push_back(ControlTabEntry{nullptr, n, 1});
        err = CreateTabsControl(window, &rect, kControlTabSizeLarge, kControlTabDirectionNorth,
                                static_cast<UInt16>(tabs.size()), tabs.empty() ? nullptr : tabs.data(), &c);
        for (CFStringRef n : names)
            if (n) CFRelease(n);
    } else if (k == "arrows") {
        err = CreateLittleArrowsControl(window, &rect, it.value, it.minimum, it.maximum, 1, &c);
    } else if (k == "clock") {
        err = CreateClockControl(window, &rect,
                                 it.clock == kResourceClockDate ? kControlClockTypeMonthDayYear
                                                                : kControlClockTypeHourMinuteSecond,
                                 kControlClockNoFlags, &c);
    } else if (k == "well") {
        RGBColor black{0, 0, 0};
        err = CreateColorWellControl(window, &rect, &black, &c);
    }
    // An item that could not be made, or whose kind is unknown, is still returned, without a
    // control. It keeps its place in the list, so the items after it keep the numbers the
    // program's code knows them by.
    if (err != noErr || !c) {
        PlatformLog(("The dialog item " + std::to_string(it.number) + " (" + k + ") could not be made").c_str());
        return item;
    }
    item.control = c;
    // From here on an item with a control has a frame too: moving, hiding and disposing go through
    // the frame, values and text through the control.
    if (!item.frame) item.frame = c;
    // Values of the kinds whose creation does not take them.
    if ((k == "popup" || k == "bevel" || k == "tabs") && it.maximum > it.minimum) {
        // The range goes in before the value below, so the value is not set against the range the
        // control was created with. A record whose maximum is not above its minimum names no range
        // and leaves the control's own.
        SetControl32BitMinimum(c, it.minimum);
        SetControl32BitMaximum(c, it.maximum);
    }
    if ((k == "popup" || k == "tabs") && it.value) SetControl32BitValue(c, it.value);
    // The static text and edit fields were given the style when they were created; the other kinds
    // get it here.
    if (stylePtr && k != "static" && k != "edit" && k != "uedit") SetControlFontStyle(c, stylePtr);
    if (it.command) SetControlCommandID(c, it.command);
    if (it.id) {
        ControlID id{0, it.id};
        SetControlID(c, &id);
    }
    // Hide the frame and not the control, or a text view would vanish and leave its scroll view
    // standing.
    if (it.hidden) HideControl(item.frame);
    return item;
}

Rect Offset(Rect r, int dh, int dv)
{
    r.top += dv;
    r.bottom += dv;
    r.left += dh;
    r.right += dh;
    return r;
}

// Takes count items from number first out of the list and closes the gap. A count past the end is
// cut to what is there, and a first outside the list does nothing. With disposeData false the
// controls stay in the window, no longer tied to an item.
void RemoveItems(OpaqueDialogPtr* d, int first, int count, bool disposeData)
{
    int total = static_cast<int>(d->items.size());
    if (first < 1 || first > total || count <= 0) return;
    count = std::min(count, total - first + 1);
    for (int i = first; i < first + count; ++i) {
        DialogItemRecord& item = d->items[i - 1];
        // The frame is disposed of, which for a text view takes the view inside it along. The
        // handle is checked first because the program may have disposed of the control itself.
        if (disposeData && item.ownsControl && item.frame && IsValidControlHandle(item.frame)) DisposeControl(item.frame);
    }
    d->items.erase(d->items.begin() + (first - 1), d->items.begin() + (first - 1 + count));
    // Keeps the default and cancel items on the same buttons. Taking items 2 and 3 out of five: a
    // default item of 3 is gone and becomes 0, 5 becomes 3, and 1 stays as it is.
    auto renumber = [&](DialogItemIndex& n) {
        if (n >= first && n < first + count) n = 0;
        else if (n >= first + count) n = static_cast<DialogItemIndex>(n - count);
    };
    renumber(d->defaultItem);
    renumber(d->cancelItem);
}

// The dialog ModalDialog runs: the front window's, else the newest visible dialog.
OpaqueDialogPtr* ModalTarget()
{
    // The front window decides first. If it is no dialog, the list is searched from its newest end
    // for a visible dialog that is not a message alert, and as a last resort the newest one is
    // taken even if hidden. RunModalLoop shows it then.
    if (OpaqueDialogPtr* d = DialogOfWindow(FrontNonFloatingWindow())) return d;
    for (auto it = Dialogs().rbegin(); it != Dialogs().rend(); ++it)
        if (!(*it)->standard && IsWindowVisible((*it)->window)) return *it;
    return Dialogs().empty() ? nullptr : Dialogs().back();
}

// The answer when nobody can press a button: the default item, else item 1, and 0 for a dialog
// without items.
DialogItemIndex HeadlessAnswer(OpaqueDialogPtr* d)
{
    if (d->defaultItem > 0) return d->defaultItem;
    return d->items.empty() ? 0 : 1;
}

// Edit commands: the focused item's control, its text and its selection as byte offsets.
struct FocusedText {
    // The offsets are bytes into the UTF-8 text whatever the control counts in; GetFocusedText
    // converts on the way in and ReplaceSelection on the way out.
    ControlRef control = nullptr;
    bool unicode = false;
    std::string text;
    size_t start = 0, end = 0;
};

// Answers false when no control has the focus or the focused one holds no text, and the edit
// commands then do nothing.
bool GetFocusedText(OpaqueDialogPtr* d, FocusedText* f)
{
    ControlRef c = nullptr;
    if (!d->window || GetKeyboardFocus(d->window, &c) != noErr || !c) return false;
    if (!GetControlTextUTF8(c, &f->text)) return false;
    ControlKind kind{};
    GetControlKind(c, &kind);
    f->control = c;
    f->unicode = kind.kind != kControlKindEditText;  // only the classic field counts bytes
    ControlEditTextSelectionRec sel{0, 0};
    Size got = 0;
    // A control that cannot tell its selection is treated as having the caret at the start of the
    // text.
    if (GetControlData(c, kControlEditTextPart, kControlEditTextSelectionTag, sizeof sel, &sel, &got) != noErr)
        sel = {0, 0};
    size_t a = static_cast<size_t>(std::max<int>(0, sel.selStart));
    // An end before the start counts as the start: 5 to 2 becomes 5 to 5, an empty selection, so
    // the piece between the two cannot get a negative length.
    size_t b = static_cast<size_t>(std::max<int>(sel.selStart, sel.selEnd));
    if (f->unicode) {
        // The Unicode controls count UTF-16 units. In a text that begins with "é", offset 1 is
        // byte 2, and cutting at byte 1 would split the character.
        a = UTF16OffsetToUTF8Offset(f->text, a);
        b = UTF16OffsetToUTF8Offset(f->text, b);
    } else {
        a = std::min(a, f->text.size());
        b = std::min(b, f->text.size());
    }
    f->start = a;
    f->end = b;
    return true;
}

// Puts a text in place of the selection and leaves the caret behind it. With "abcd", a selection
// from 1 to 3 and "X", the text becomes "aXd" and the caret stands at 2.
void ReplaceSelection(FocusedText* f, const std::string& with)
{
    std::string text = f->text.substr(0, f->start) + with + f->text.substr(f->end);
    size_t caret = f->start + with.size();
    {
        // Setting the text may make the control report a hit; without this the edit command would
        // also queue a hit for the item.
        SuppressHits quiet;
        SetControlTextUTF8(f->control, text);
    }
    size_t at = f->unicode ? UTF8OffsetToUTF16Offset(text, caret) : caret;
    // The selection record holds 16-bit offsets, so a caret further on is put at 32767 instead of
    // wrapping to a negative number.
    int16_t pos = static_cast<int16_t>(std::min<size_t>(at, 32767));
    ControlEditTextSelectionRec sel{pos, pos};
    SetControlData(f->control, kControlEditTextPart, kControlEditTextSelectionTag, sizeof sel, &sel);
}

void CopySelection(const FocusedText& f)
{
    std::string piece = f.text.substr(f.start, f.end - f.start);
    // The scrap is cleared first so that no other flavour of an earlier copy stays beside the new
    // text. The bytes are put in as UTF-8, which DialogPaste recognises when it reads them back.
    ClearCurrentScrap();
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) == noErr)
        PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone, static_cast<Size>(piece.size()), piece.data());
}

} // namespace

// ---- Internal --------------------------------------------------------------------------------

namespace dialogs_internal {
namespace {
// Holds the one procedure the program may set for drawing windows that are not dialogs; null until
// SetOtherWindowUpdateProc is called.
OtherWindowUpdateProc& TheOtherWindowUpdateProc()
{
    static OtherWindowUpdateProc proc = nullptr;
    return proc;
}
void ModalLoopTurns(OpaqueDialogPtr* d, ModalFilterUPP filter, DialogItemIndex* itemHit);
}

// The reference is compared with the list before anything is read through it, so a reference to a
// dialog already disposed of answers null without its memory being touched. The public calls go
// through this test, and the event handlers do so for the dialog they were installed with.
OpaqueDialogPtr* Live(DialogRef dialog)
{
    if (!dialog) return nullptr;
    for (OpaqueDialogPtr* d : Dialogs())
        if (d == dialog) return d->magic == kLiveDialogMagic ? d : nullptr;
    return nullptr;
}

void UpdateOtherWindow(WindowRef window)
{
    if (!IsValidWindowPtr(window)) return;
    EventRef event = nullptr;
    OSStatus handled = eventNotHandledErr;
    // The window's own handlers come first and the program's procedure is asked when they decline.
    // The window is checked again after both, because either may close it.
    if (CreateEvent(nullptr, kEventClassWindow, kEventWindowUpdate, 0, 0, &event) == noErr) {
        SetEventParameter(event, kEventParamDirectObject, typeWindowRef, sizeof window, &window);
        handled = SendEventToEventTarget(event, GetWindowEventTarget(window));
        ReleaseEvent(event);
    }
    if (handled == noErr || !IsValidWindowPtr(window)) return;
    if (OtherWindowUpdateProc draw = TheOtherWindowUpdateProc()) draw(window);
    // What nobody drew (or a window gone meanwhile): the region is emptied so the loop does
    // not spin on it.
    if (IsValidWindowPtr(window) && WindowHasPendingUpdate(window)) {
        BeginUpdate(window);
        EndUpdate(window);
    }
}

void PostItemHit(OpaqueDialogPtr* d, DialogItemIndex item)
{
    if (!ValidItem(d, item)) return;
    // A mouse-down in the dialog lets the caller's event loop (or ModalDialog) reach
    // DialogSelect, which answers the item it carries.
    const Rect& r = d->items[item - 1].rect;
    Point origin = ContentOrigin(d->window);
    EventRecord e{};
    e.what = mouseDown;
    // The tag goes above the low 16 bits and the item number into them; DialogSelect takes the
    // number out again and does not look at the position.
    e.message = (kDialogHitTag << 16) | static_cast<uint16_t>(item);
    e.window = d->window;
    // The position is still a believable one, the middle of the item in global coordinates: with
    // the content's top at 100 and an item from 20 to 40 the vertical part is 130.
    e.where = Point{static_cast<int32_t>(origin.v + (r.top + r.bottom) / 2),
                    static_cast<int32_t>(origin.h + (r.left + r.right) / 2)};
    e.modifiers = static_cast<EventModifiers>(GetCurrentKeyModifiers());
    PostEventRecord(e);
}

DialogItemIndex ItemOfControlIn(OpaqueDialogPtr* d, ControlRef control)
{
    return ItemOfControl(d, control);
}

// Enters a record made elsewhere. It must come from new, because DisposeDialog deletes it, and
// must be entered once, or the list would differ from what is alive.
void RegisterDialog(OpaqueDialogPtr* d)
{
    Dialogs().push_back(d);
}

std::string PascalToUTF8(ConstStr255Param text)
{
    if (!text) return {};
    // The first byte is the length, so an empty string gives an empty text. Plain ASCII reads the
    // same either way; Mac Roman is assumed just for bytes that are not valid UTF-8.
    std::string bytes(reinterpret_cast<const char*>(text + 1), text[0]);
    return IsValidUTF8(bytes) ? bytes : MacRomanToUTF8(bytes);
}

OpaqueDialogPtr* NewDialogShell(WindowClass windowClass, const Rect& bounds, const std::string& title)
{
    WindowRef window = nullptr;
    if (CreateNewWindow(windowClass, kWindowNoAttributes, &bounds, &window) != noErr || !window) return nullptr;
    SetWindowKind(window, kDialogWindowKind);
    SetWindowTracksItsSliders(window, true);
    CFText cfTitle(title);
    SetWindowTitleWithCFString(window, cfTitle.ref);
    auto* d = new OpaqueDialogPtr;
    d->window = window;
    // The dialog is listed before its handlers go in, because they look it up with Live and would
    // ignore events for one not yet in the list.
    Dialogs().push_back(d);
    static const EventTypeSpec hit = {kEventClassControl, kEventControlHit};
    // The three handlers get the record itself as their data and the record keeps their
    // references, which DisposeDialog needs to remove them before the record is deleted.
    InstallWindowEventHandler(window, OnControlHit, 1, &hit, d, &d->hitHandler);
    static const EventTypeSpec shown = {kEventClassWindow, kEventWindowShown};
    InstallWindowEventHandler(window, OnDialogShown, 1, &shown, d, &d->shownHandler);
    static const EventTypeSpec close = {kEventClassWindow, kEventWindowClose};
    InstallWindowEventHandler(window, OnDialogClose, 1, &close, d, &d->closeHandler);
    GtkInstallDialogKeys(d);
    return d;
}

void AppendResourceItems(OpaqueDialogPtr* d, const std::vector<ResourceDialogItem>& items, int dh, int dv)
{
    // Radio buttons of one group share a radio group control around them.
    std::map<int, Rect> groupBounds;
    // The first pass finds the rectangle that holds all the buttons of a group. Buttons at (10,
    // 10, 30, 100) and (40, 10, 60, 120), top first, give (10, 10, 60, 120). A group number of 0
    // or less means the button stands alone.
    for (const ResourceDialogItem& it : items) {
        if (it.kind != "radio" || it.group <= 0) continue;
        Rect r = Offset(it.rect, dh, dv);
        auto found = groupBounds.find(it.group);
        if (found == groupBounds.end()) {
            groupBounds[it.group] = r;
        } else {
            Rect& u = found->second;
            u.top = std::min(u.top, r.top);
            u.left = std::min(u.left, r.left);
            u.bottom = std::max(u.bottom, r.bottom);
            u.right = std::max(u.right, r.right);
        }
    }
    std::map<int, ControlRef> groups;
    for (auto& [number, bounds] : groupBounds) {
        ControlRef group = nullptr;
        // The group controls are made before the items and are not items themselves, so they take
        // no item number. If one cannot be made, its buttons stay directly in the window.
        if (CreateRadioGroupControl(d->window, &bounds, &group) == noErr && group) {
            groups[number] = group;
            d->radioGroups.push_back(group);
        }
    }
    for (const ResourceDialogItem& it : items) {
        DialogItemRecord item = MakeItem(d->window, it, Offset(it.rect, dh, dv));
        if (item.control && it.kind == "radio" && groups.count(it.group)) EmbedControl(item.control, groups[it.group]);
        // The record is added even when its control could not be made, which keeps the numbers of
        // the items that follow.
        d->items.push_back(std::move(item));
    }
}

std::string DialogMessageText(OpaqueDialogPtr* d)
{
    // A message alert keeps its texts in its own content record; other dialogs are read from their
    // static text items in item order, one to a line, empty ones left out.
    if (d->standard)
        return d->alert.explanation.empty() ? d->alert.message : d->alert.message + "\n" + d->alert.explanation;
    std::string message;
    for (const DialogItemRecord& item : d->items) {
        if ((item.type & 0x7F) != kStaticTextDialogItem || !item.control) continue;
        std::string text;
        if (!GetControlTextUTF8(item.control, &text) || text.empty()) continue;
        if (!message.empty()) message += "\n";
        message += text;
    }
    return message;
}

std::string DialogTitleText(OpaqueDialogPtr* d)
{
    const char* title = d->window ? GetWindowTitleUTF8(d->window) : nullptr;
    return title ? title : "";
}

DialogItemIndex PlayScriptedSteps(OpaqueDialogPtr* d)
{
    while (!d->pendingSteps.empty()) {
        ModalDialogStep step = d->pendingSteps.front();
        // The step is taken off before it is looked at, so one that cannot be played is logged and
        // passed over once and does not hold up those behind it.
        d->pendingSteps.pop_front();
        if (!ValidItem(d, step.item)) {
            PlatformLog(("A scripted dialog step names item " + std::to_string(step.item) +
                         ", which the dialog does not have").c_str());
            continue;
        }
        DialogItemRecord& item = d->items[step.item - 1];
        if (step.kind == ModalDialogStep::kSetText) {
            SuppressHits quiet;
            if (!item.control || !SetControlTextUTF8(item.control, step.text))
                PlatformLog(("A scripted dialog step sets the text of item " + std::to_string(step.item) +
                             ", which holds no text").c_str());
            continue;
        }
        // A script may not press what a person could not: a disabled item or an inactive control
        // is logged and the next step is tried.
        if ((item.type & kItemDisableBit) || (item.control && !IsControlActive(item.control))) {
            PlatformLog(("A scripted click on item " + std::to_string(step.item) +
                         " is ignored: the item answers no hits").c_str());
            continue;
        }
        ControlPartCode part = ClickPartOfKind(item.kind, item.type);
        if (item.control && part != kControlNoPart) {
            // The click makes the control behave as if pressed, but its hit is answered by the
            // return below; queued as well, it would be answered a second time.
            SuppressHits quiet;
            PlatformClickControl(item.control, part);
        }
        // Steps after this click stay in the list for the next ModalDialog call on the dialog.
        // Given a text for item 3, a click on 1 and a click on 2, the first call answers 1 and the
        // second answers 2.
        return step.item;
    }
    return 0;
}

void RunModalLoop(OpaqueDialogPtr* d, ModalFilterUPP filter, DialogItemIndex* itemHit)
{
    // The item the close stands for may have been disabled or hidden since it was set.
    SetWindowAnswersTheClose(d->window, ItemTheCloseStandsFor(d) > 0);
    if (!IsWindowVisible(d->window)) ShowWindow(d->window);
    GtkSetModal(d, true);
    // A filter or an item's procedure can start another modal loop on the same dialog, so the
    // loops are counted and the other windows get their input back when the last one ends.
    ++d->modalDepth;
    ModalLoopTurns(d, filter, itemHit);
    // The dialog may have been disposed of while the loop ran; its record may then not be touched.
    if (Live(d)) {
        --d->modalDepth;
        GtkSetModal(d, d->modalDepth > 0);
    }
}

namespace {
void ModalLoopTurns(OpaqueDialogPtr* d, ModalFilterUPP filter, DialogItemIndex* itemHit)
{
    // Kept for the whole loop, to be compared with the window under the mouse and to receive the
    // keys.
    WindowRef window = d->window;
    for (;;) {
        EventRecord e{};
        WaitNextEvent(everyEvent, &e, 2, nullptr);
        // Handlers and timers run inside WaitNextEvent and may dispose of the dialog, so it is
        // looked up again before the event is used. A dialog gone this way ends the loop with item
        // 0.
        if (!Live(d)) {
            *itemHit = 0;
            return;
        }
        DialogItemIndex item = 0;
        // The caller's filter sees the event first and can answer an item of its own or change the
        // event; whatever it declines goes to the standard key handling next.
        if (filter && filter(d, &e, &item)) {
            *itemHit = item;
            return;
        }
        // The filter is the program's code and may have disposed of the dialog even though it
        // answered false.
        if (!Live(d)) {
            *itemHit = 0;
            return;
        }
        // Return and Escape are settled here, before DialogSelect could hand them to the focused
        // field as typed characters.
        if (StdFilterProc(d, &e, &item)) {
            *itemHit = item;
            return;
        }
        switch (e.what) {
        case kHighLevelEvent:
            AEProcessAppleEvent(&e);
            continue;
        case updateEvt: {
            auto* updated = reinterpret_cast<WindowRef>(e.message);
            // An update for another dialog goes on to DialogSelect, which draws that one; it
            // answers false for updates, so the loop goes on.
            if (!DialogOfWindow(updated)) {
                UpdateOtherWindow(updated);
                continue;
            }
            break;
        }
        case keyDown:
        case autoKey:
            e.window = window;  // keys belong to the modal dialog
            break;
        case mouseDown: {
            // A hit that carries its item needs no search for the window under it. One meant for
            // another dialog is used up by DialogSelect below without ending this loop, since the
            // dialog it names is not this one.
            if (IsItemHitMessage(e.message)) break;
            WindowRef hitWindow = nullptr;
            WindowPartCode part = FindWindow(e.where, &hitWindow);
            if (hitWindow != window) {
                if (!IsValidWindowPtr(window) || !IsWindowVisible(window)) {
                    // The system took the dialog away: end as Cancel would.
                    *itemHit = d->cancelItem > 0 ? d->cancelItem : HeadlessAnswer(d);
                    return;
                }
                // A click on another window is refused with a beep and not passed on, which is
                // what makes the dialog modal.
                SysBeep(1);
                continue;
            }
            if (part == inDrag) {
                DragWindow(window, e.where, nullptr);
                continue;
            }
            break;
        }
        default:
            break;
        }
        // The modal dialog's own events go to it whatever its window kind is now.
        DialogRef hitDialog = nullptr;
        if (DialogSelect(&e, &hitDialog, &item) && hitDialog == d) {
            *itemHit = item;
            return;
        }
    }
}
} // namespace

} // namespace dialogs_internal

// ---- Procedures ------------------------------------------------------------------------------

ModalFilterUPP NewModalFilterUPP(ModalFilterProcPtr userRoutine)
{
    return userRoutine;
}

void DisposeModalFilterUPP(ModalFilterUPP) {}

UserItemUPP NewUserItemUPP(UserItemProcPtr userRoutine)
{
    return userRoutine;
}

void DisposeUserItemUPP(UserItemUPP) {}

// ---- Making and disposing --------------------------------------------------------------------

DialogRef NewDialogFromResourceRecord(const ResourceDialog& record, WindowRef behind)
{
    // An alert record gets the movable alert class whatever class it names; a dialog record
    // without a class gets the movable modal one.
    WindowClass windowClass = record.isAlert ? kMovableAlertWindowClass
                              : record.windowClass > 0 ? static_cast<WindowClass>(record.windowClass)
                                                       : kMovableModalWindowClass;
    OpaqueDialogPtr* d = NewDialogShell(windowClass, record.bounds, record.title);
    if (!d) {
        PlatformLog(("The window of dialog " + std::to_string(record.id) + " could not be made").c_str());
        return nullptr;
    }
    d->resourceID = record.id;
    d->isAlert = record.isAlert;
    AppendResourceItems(d, record.items, 0, 0);
    if (record.isAlert) GtkAddAlertIcon(d, record.alertKind);
    if (record.closeBox) ChangeWindowAttributes(d->window, kWindowCloseBoxAttribute, 0);
    // The default and cancel items are set once the items exist, since both numbers are checked
    // against the list. A record naming an item the dialog lacks leaves the setting at 0.
    if (ValidItem(d, record.defaultItem)) SetDialogDefaultItem(d, static_cast<DialogItemIndex>(record.defaultItem));
    if (ValidItem(d, record.cancelItem)) SetDialogCancelItem(d, static_cast<DialogItemIndex>(record.cancelItem));
    // A value of -1 asks for the front, where the new window is left; anything else, null
    // included, is handed to SendBehind.
    if (behind != reinterpret_cast<WindowRef>(static_cast<intptr_t>(-1))) SendBehind(d->window, behind);
    // An alert stays hidden here, as the modal loop shows its window when it starts.
    if (!record.hidden && !record.isAlert) ShowWindow(d->window);
    return d;
}

DialogRef GetNewDialog(SInt16 dialogID, void*, WindowRef behind)
{
    GetResource('DLOG', dialogID);  // ResError tells a missing record, as callers check
    const ResourceDialog* record = GetResourceDialog(dialogID);
    if (!record) return nullptr;
    return NewDialogFromResourceRecord(*record, behind);
}

void DisposeDialog(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    if (!d) return;
    auto& list = Dialogs();
    // The dialog leaves the list first: whatever the steps below set off, Live no longer finds it,
    // so the handlers and calls made with the old reference do nothing.
    list.erase(std::remove(list.begin(), list.end(), d), list.end());
    if (d->hitHandler) RemoveEventHandler(d->hitHandler);
    if (d->shownHandler) RemoveEventHandler(d->shownHandler);
    if (d->closeHandler) RemoveEventHandler(d->closeHandler);
    if (d->standard) GtkDestroyMessageDialog(d);
    if (d->window && IsValidWindowPtr(d->window)) {
        // Hits still waiting in the queue name this window, so they go before the window does;
        // otherwise a later loop would take up events of a window that is gone.
        RemoveQueuedEventsForWindow(d->window);
        DisposeWindow(d->window);
    }
    d->magic = 0;
    delete d;
}

bool IsValidDialog(DialogRef dialog)
{
    return Live(dialog) != nullptr;
}

WindowRef GetDialogWindow(DialogRef dialog)
{
    OpaqueDialogPtr* d = Live(dialog);
    return d ? d->window : nullptr;
}

CGrafPtr GetDialogPort(DialogRef dialog)
{
    OpaqueDialogPtr* d = Live(dialog);
    return d && d->window ? GetWindowPort(d->window) : nullptr;
}

DialogRef GetDialogFromWindow(WindowRef window)
{
    return DialogOfWindow(window);
}

// ---- Events ----------------------------------------------------------------------------------

namespace {
// Finds the window an event is for. Update and activate events carry it in the message, keys go to
// the window named or else the front one, and a mouse event without a window is located by its
// position.
WindowRef EventWindow(const EventRecord* e)
{
    if (e->what == updateEvt || e->what == activateEvt) return reinterpret_cast<WindowRef>(e->message);
    if (e->what == keyDown || e->what == autoKey || e->what == keyUp)
        return e->window ? e->window : FrontNonFloatingWindow();
    if (e->window) return e->window;
    WindowRef hit = nullptr;
    if (e->what == mouseDown || e->what == mouseUp) FindWindow(e->where, &hit);
    return hit;
}
} // namespace

Boolean IsDialogEvent(const EventRecord* theEvent)
{
    if (!theEvent) return false;
    WindowRef window = EventWindow(theEvent);
    // The window kind counts here but not in DialogSelect: a dialog whose owner changed its kind
    // is no longer reported as a dialog event, yet its modal loop still answers its items.
    return DialogOfWindow(window) && GetWindowKind(window) == kDialogWindowKind;
}

// Answers true when an enabled item was hit. The dialog is given back as soon as the event belongs
// to one, even when the answer is false, so callers must go by the result and not by theDialog.
Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog, DialogItemIndex* itemHit)
{
    if (theDialog) *theDialog = nullptr;
    if (!theEvent) return false;
    WindowRef window = EventWindow(theEvent);
    OpaqueDialogPtr* d = DialogOfWindow(window);
    if (!d) return false;
    if (theDialog) *theDialog = d;
    DialogItemIndex item = 0;
    switch (theEvent->what) {
    case updateEvt:
        // Drawing happens between BeginUpdate and EndUpdate, which also empties the update region;
        // without them the same update event would keep coming back.
        BeginUpdate(window);
        DrawDialog(d);
        EndUpdate(window);
        return false;
    case mouseDown: {
        if (IsItemHitMessage(theEvent->message)) {
            // The item comes straight from the message, and its control is not clicked again: the
            // widget has already reacted. The number is still checked at the end, as items may
            // have been removed since the hit was queued.
            item = static_cast<DialogItemIndex>(theEvent->message & 0x7FFF);
            break;
        }
        Point origin = ContentOrigin(window);
        Point local{theEvent->where.v - origin.v, theEvent->where.h - origin.h};
        ControlRef control = nullptr;
        ControlPartCode part = FindControl(local, window, &control);
        item = control ? ItemOfControl(d, control) : 0;
        if (item > 0) {
            // The click is followed to its end in this call and its item answered below, so the
            // hit the control reports must not be queued too.
            SuppressHits quiet;
            part = HandleControlClick(control, local, theEvent->modifiers, nullptr);
            // The click ended without hitting a part, as when the mouse is let go outside a
            // button, so no item was hit.
            if (part == kControlNoPart) return false;
        } else {
            // A user item without a control answers a click inside its rectangle.
            for (size_t i = 0; i < d->items.size() && item == 0; ++i) {
                const DialogItemRecord& r = d->items[i];
                // The right and bottom edges lie outside: an item from 10 to 30 takes 10 and 29
                // but not 30, so two items that touch do not both claim a click. Where items
                // overlap, the lowest number wins.
                if (!r.control && local.v >= r.rect.top && local.v < r.rect.bottom && local.h >= r.rect.left &&
                    local.h < r.rect.right)
                    item = static_cast<DialogItemIndex>(i + 1);
            }
            if (item == 0) return false;
        }
        break;
    }
    case keyDown:
    case autoKey: {
        // Command keys are left to the caller, for its menus, and do not reach the field.
        if (theEvent->modifiers & cmdKey) return false;
        auto charCode = static_cast<SInt16>(theEvent->message & charCodeMask);
        // Tab moves the focus, backwards with Shift, and is not typed into the field or reported
        // as a hit.
        if (charCode == kTabCharCode) {
            if (theEvent->modifiers & shiftKey) ReverseKeyboardFocus(window);
            else AdvanceKeyboardFocus(window);
            return false;
        }
        FocusTheFirstFieldIfNothingHasTheKeys(d);
        ControlRef focus = nullptr;
        if (GetKeyboardFocus(window, &focus) != noErr || !focus) return false;
        // A key message holds the character in its low byte and the virtual key code in the byte
        // above, hence the shift by 8.
        auto keyCode = static_cast<SInt16>((theEvent->message & keyCodeMask) >> 8);
        {
            SuppressHits quiet;
            HandleControlKey(focus, keyCode, charCode, theEvent->modifiers);
        }
        item = ItemOfControl(d, focus);
        if (item <= 0) return false;
        break;
    }
    default:
        return false;
    }
    // The disable bit is looked at after the control has had its click or key: a field marked as
    // answering no hits still takes the typing, but the caller is not told.
    if (!ValidItem(d, item) || (d->items[item - 1].type & kItemDisableBit)) return false;
    if (itemHit) *itemHit = item;
    return true;
}

void SetOtherWindowUpdateProc(OtherWindowUpdateProc proc)
{
    TheOtherWindowUpdateProc() = proc;
}

void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit)
{
    // Callers may pass null when they don't care which item was hit; a local then stands in so the
    // code below can store freely.
    DialogItemIndex ignored = 0;
    if (!itemHit) itemHit = &ignored;
    *itemHit = 0;
    OpaqueDialogPtr* d = ModalTarget();
    if (!d) {
        PlatformLog("ModalDialog was called with no dialog open");
        return;
    }
    if (ModalScriptingActive()) {
        // Steps left over from the last answer are played before a new one is taken from the
        // script, so one scripted answer can span several ModalDialog calls, as when a program
        // calls it in a loop until OK or Cancel.
        DialogItemIndex item = PlayScriptedSteps(d);
        if (item > 0) {
            *itemHit = item;
            return;
        }
        ScriptedAnswer answer;
        if (TakeScriptedAnswer(kModalDialog, DialogTitleText(d).c_str(), DialogMessageText(d).c_str(), &answer)) {
            // The script ran out of steps for this dialog, so the new answer's steps replace the
            // empty list.
            d->pendingSteps.assign(answer.steps.begin(), answer.steps.end());
            item = PlayScriptedSteps(d);
            if (item > 0) {
                *itemHit = item;
                return;
            }
        }
        *itemHit = HeadlessAnswer(d);
        return;
    }
    if (!PlatformHasDisplay()) {
        *itemHit = HeadlessAnswer(d);
        return;
    }
    RunModalLoop(d, modalFilter, itemHit);
}

// Answers the default item for Return and Enter and the cancel item for Escape and Command-period.
// It does not click the button, it just names the item. With Command held, Return is no answer and
// goes on.
Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit)
{
    OpaqueDialogPtr* d = Live(theDialog);
    if (!d || !event || (event->what != keyDown && event->what != autoKey)) return false;
    auto c = static_cast<uint8_t>(event->message & charCodeMask);
    DialogItemIndex target = 0;
    if ((c == kReturnCharCode || c == kEnterCharCode) && !(event->modifiers & cmdKey))
        target = d->defaultItem;
    else if (c == kEscapeCharCode || ((event->modifiers & cmdKey) && c == '.'))
        target = d->cancelItem;
    // The number is checked here because the setters store what they are given. A button that is
    // inactive or hidden does not answer its key either, and the event then goes on to the other
    // handling.
    if (!ValidItem(d, target)) return false;
    const DialogItemRecord& item = d->items[target - 1];
    if (item.control && (!IsControlActive(item.control) || !IsControlVisible(item.control))) return false;
    if (itemHit) *itemHit = target;
    return true;
}

OSErr GetStdFilterProc(ModalFilterUPP* theProc)
{
    if (!theProc) return paramErr;
    *theProc = StdFilterProc;
    return noErr;
}

OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem)
{
    OpaqueDialogPtr* d = Live(theDialog);
    if (!d) return paramErr;
    // The old default button loses its look before the new one gains it, so that two are not
    // marked at once. Items that are no push buttons can be the default too, but have no such
    // mark.
    if (ValidItem(d, d->defaultItem) && (d->items[d->defaultItem - 1].type & 0x7F) == kButtonDialogItem)
        SetBoolData(d->items[d->defaultItem - 1].control, kControlPushButtonDefaultTag, false);
    d->defaultItem = newItem;
    if (ValidItem(d, newItem) && (d->items[newItem - 1].type & 0x7F) == kButtonDialogItem)
        SetBoolData(d->items[newItem - 1].control, kControlPushButtonDefaultTag, true);
    return noErr;
}

OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem)
{
    OpaqueDialogPtr* d = Live(theDialog);
    const OSErr status = static_cast<OSErr>(StoreField(d, &OpaqueDialogPtr::cancelItem, newItem, paramErr));
    // The window manager's close button shows while the close has an item to stand for (a
    // message alert's own window settles its button when it is made).
    if (status == noErr && d->window && !d->standard) SetWindowAnswersTheClose(d->window, ItemTheCloseStandsFor(d) > 0);
    return status;
}

OSErr SetDialogTracksCursor(DialogRef theDialog, Boolean tracks)
{
    return StoreField(Live(theDialog), &OpaqueDialogPtr::tracksCursor, tracks, paramErr);
}

DialogItemIndex GetDialogDefaultItem(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    return d ? d->defaultItem : 0;
}

DialogItemIndex GetDialogCancelItem(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    return d ? d->cancelItem : 0;
}

// ---- Items -----------------------------------------------------------------------------------

void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType, Handle* item, Rect* box)
{
    // An item number out of range gives type 0, a null handle and an empty rectangle. The handle
    // is the control if there is one, else the user procedure, else what SetDialogItem stored, in
    // that order.
    const DialogItemRecord* r = ItemRecord(theDialog, itemNo);
    if (itemType) *itemType = r ? r->type : 0;
    if (item) {
        *item = nullptr;
        if (r) {
            if (r->control) *item = reinterpret_cast<Handle>(r->control);
            else if (r->userProc) *item = reinterpret_cast<Handle>(r->userProc);
            else *item = r->handle;
        }
    }
    if (box) *box = r ? r->rect : Rect{0, 0, 0, 0};
}

void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType, Handle item, const Rect* box)
{
    DialogItemRecord* r = ItemRecord(theDialog, itemNo);
    if (!r) return;
    r->type = itemType;
    // What GetDialogItem gives for an item with a control (a user item's pane among them) is
    // the control: handed back, to move the item say, it keeps the item's procedure (taken
    // for the procedure it was called as code).
    const bool itsControl = r->control && reinterpret_cast<Handle>(r->control) == item;
    if ((itemType & 0x7F) == kUserDialogItem) {
        if (!itsControl) {
            // For a user item the handle is its drawing procedure, passed under the Handle type,
            // and the pane is told to draw through it.
            r->userProc = reinterpret_cast<UserItemUPP>(item);
            InstallUserPaneDraw(r);
        }
    } else if (!itsControl) {
        r->handle = item;
    }
    // An unchanged rectangle is left alone, so the common way of getting an item, changing one
    // thing and setting it again does not move its control.
    if (box && (box->top != r->rect.top || box->left != r->rect.left || box->bottom != r->rect.bottom ||
                box->right != r->rect.right)) {
        r->rect = *box;
        if (r->frame) SetControlBounds(r->frame, box);
        // A user item draws in its pane, which goes with it.
        if ((itemType & 0x7F) == kUserDialogItem && r->control) SetControlBounds(r->control, box);
    }
}

OSErr GetDialogItemAsControl(DialogRef inDialog, SInt16 inItemNo, ControlRef* outControl)
{
    if (outControl) *outControl = nullptr;
    OpaqueDialogPtr* d = Live(inDialog);
    if (!d || !outControl) return paramErr;
    // A number out of range and an item without a control give the same error.
    if (!ValidItem(d, inItemNo) || !d->items[inItemNo - 1].control) return errItemNotControl;
    *outControl = d->items[inItemNo - 1].control;
    return noErr;
}

void GetDialogItemText(Handle item, Str255 text)
{
    if (!text) return;
    text[0] = 0;
    auto control = reinterpret_cast<ControlRef>(item);
    // The handle from GetDialogItem may be a user procedure or a plain handle; the text is left
    // empty unless it is a known control.
    if (!item || !IsValidControlHandle(control)) return;
    std::string s;
    // Fields and static texts give their text; a control that holds none, such as a button, gives
    // its title.
    if (!GetControlTextUTF8(control, &s) && !GetControlTitleUTF8(control, &s)) return;
    CopyCStringToPascal(s.c_str(), text);
}

void SetDialogItemText(Handle item, ConstStr255Param text)
{
    auto control = reinterpret_cast<ControlRef>(item);
    if (!item || !text || !IsValidControlHandle(control)) return;
    std::string s = PascalToUTF8(text);
    // Placed ahead of both ways of setting the text, so a change made by the program is not
    // answered as if the user had made it.
    SuppressHits quiet;
    if (!SetControlTextUTF8(control, s)) {
        CFText title(s);
        SetControlTitleWithCFString(control, title.ref);
    }
}

void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel, SInt16 endSel)
{
    OpaqueDialogPtr* d = Live(theDialog);
    DialogItemRecord* r = ItemRecord(theDialog, itemNo);
    if (!r || !r->control) return;
    ControlRef focus = nullptr;
    // The focus is moved just when it is elsewhere, and before the selection is set, since taking
    // the focus may change the selection.
    if (GetKeyboardFocus(d->window, &focus) != noErr || focus != r->control)
        SetKeyboardFocus(d->window, r->control, kControlFocusNextPart);
    ControlEditTextSelectionRec sel{std::max<SInt16>(0, strtSel), std::max<SInt16>(0, endSel)};
    SetControlData(r->control, kControlEditTextPart, kControlEditTextSelectionTag, sizeof sel, &sel);
}

void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo)
{
    DialogItemRecord* r = ItemRecord(theDialog, itemNo);
    // The frame is hidden and not the control, so a text view goes together with its scroll bars.
    if (r && r->frame) HideControl(r->frame);
}

void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo)
{
    DialogItemRecord* r = ItemRecord(theDialog, itemNo);
    if (r && r->frame) ShowControl(r->frame);
}

void MoveDialogItem(DialogRef theDialog, DialogItemIndex inItemNo, SInt16 inHoriz, SInt16 inVert)
{
    DialogItemRecord* r = ItemRecord(theDialog, inItemNo);
    if (!r) return;
    // The position is absolute in the window, so the record moves by the difference: an item with
    // its left at 20 sent to 50 shifts by 30 and keeps its size. The record is kept in step
    // because PostItemHit and DialogSelect read it.
    r->rect = Offset(r->rect, inHoriz - r->rect.left, inVert - r->rect.top);
    if (r->frame) MoveControl(r->frame, inHoriz, inVert);
}

void SizeDialogItem(DialogRef theDialog, DialogItemIndex inItemNo, SInt16 inWidth, SInt16 inHeight)
{
    DialogItemRecord* r = ItemRecord(theDialog, inItemNo);
    // A negative size is refused, as it would turn the rectangle inside out.
    if (!r || inWidth < 0 || inHeight < 0) return;
    r->rect.right = r->rect.left + inWidth;
    r->rect.bottom = r->rect.top + inHeight;
    if (r->frame) SizeControl(r->frame, inWidth, inHeight);
}

DialogItemIndex CountDITL(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    return d ? static_cast<DialogItemIndex>(d->items.size()) : 0;
}

namespace {
// Works out how far the new items are shifted, from the window's size before they are added: right
// of the content, below it, or from the top left of an existing item when the method is negative,
// -3 meaning item 3. Other methods leave them where the record has them.
void AppendItemsWithMethod(OpaqueDialogPtr* d, const std::vector<ResourceDialogItem>& items, DITLMethod method)
{
    Rect port{0, 0, 0, 0};
    GetWindowPortBounds(d->window, &port);
    int width = port.right - port.left, height = port.bottom - port.top;
    int dh = 0, dv = 0;
    if (method == appendDITLRight) {
        dh = width;
    } else if (method == appendDITLBottom) {
        dv = height;
    } else if (method < 0) {
        if (!ValidItem(d, -method)) {
            PlatformLog(("AppendDITL relative to item " + std::to_string(-method) + ", which the dialog does not have")
                            .c_str());
            return;
        }
        dh = d->items[-method - 1].rect.left;
        dv = d->items[-method - 1].rect.top;
    }
    size_t first = d->items.size();
    AppendResourceItems(d, items, dh, dv);
    if (method == overlayDITL) return;
    // The window grows to hold the new items.
    int newWidth = width, newHeight = height;
    // The window grows and does not shrink. With a content of 300 by 200 and items appended at the
    // bottom, one whose record ends at 80 now ends at 280, and the window becomes 300 by 280.
    for (size_t i = first; i < d->items.size(); ++i) {
        newWidth = std::max<int>(newWidth, d->items[i].rect.right);
        newHeight = std::max<int>(newHeight, d->items[i].rect.bottom);
    }
    if (newWidth != width || newHeight != height) SizeWindow(d->window, newWidth, newHeight, true);
}

// Dialogs and alerts both carry item lists; where both have the number, the dialog's is taken.
const ResourceDialog* ItemListRecord(int id)
{
    const ResourceDialog* record = GetResourceDialog(id);
    return record ? record : GetResourceAlert(id);
}
} // namespace

void AppendDITL(DialogRef theDialog, Handle theHandle, DITLMethod method)
{
    OpaqueDialogPtr* d = Live(theDialog);
    // The handle must hold at least the six bytes read below. There is no result to report with,
    // so a bad handle is ignored.
    if (!d || !theHandle || !PlatformIsValidHandle(theHandle) || GetHandleSize(theHandle) < 6) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(*theHandle);
    // The handle's data starts with the resource type in four bytes, the highest first, and then
    // the number as a signed 16-bit value: 00 80 is 128 and FF FF is -1. Putting it together byte
    // by byte gives the same on a machine of either byte order.
    uint32_t type = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
    auto id = static_cast<int16_t>((bytes[4] << 8) | bytes[5]);
    if (type != 'DITL' && type != 'DLOG' && type != 'ALRT') return;
    if (const ResourceDialog* record = ItemListRecord(id)) AppendItemsWithMethod(d, record->items, method);
}

OSStatus AppendDialogItemList(DialogRef dialog, SInt16 ditlID, DITLMethod method)
{
    OpaqueDialogPtr* d = Live(dialog);
    if (!d) return paramErr;
    const ResourceDialog* record = ItemListRecord(ditlID);
    if (!record) return resNotFound;
    AppendItemsWithMethod(d, record->items, method);
    return noErr;
}

void ShortenDITL(DialogRef theDialog, DialogItemIndex numberItems)
{
    OpaqueDialogPtr* d = Live(theDialog);
    if (!d || numberItems <= 0) return;
    int count = std::min<int>(numberItems, static_cast<int>(d->items.size()));
    // Items come off the end: 2 of 7 starts at item 6. Asking for more than there are takes all of
    // them, starting at item 1.
    RemoveItems(d, static_cast<int>(d->items.size()) - count + 1, count, true);
}

OSStatus InsertDialogItem(DialogRef theDialog, DialogItemIndex afterItem, DialogItemType itemType, Handle itemHandle,
                          const Rect* box)
{
    OpaqueDialogPtr* d = Live(theDialog);
    if (!d || !box || afterItem < 0) return paramErr;
    // The new item becomes number afterItem + 1: 0 puts it first, and a number past the end puts
    // it last.
    afterItem = static_cast<DialogItemIndex>(std::min<int>(afterItem, static_cast<int>(d->items.size())));
    DialogItemRecord item;
    item.type = itemType;
    item.rect = *box;
    int base = itemType & 0x7F;
    auto control = reinterpret_cast<ControlRef>(itemHandle);
    if (itemHandle && IsValidControlHandle(control)) {
        // A control passed in becomes the item's control whatever the type says, and must already
        // be in this dialog's window. The item owns it from then on, so removing the item with its
        // data disposes of it.
        if (GetControlOwner(control) != d->window) return paramErr;
        item.control = item.frame = control;
    } else if (base == kStaticTextDialogItem || base == kEditTextDialogItem) {
        ControlRef made = nullptr;
        OSStatus err = base == kStaticTextDialogItem
                           ? CreateStaticTextControl(d->window, box, CFSTR(""), nullptr, &made)
                           : CreateEditUnicodeTextControl(d->window, box, CFSTR(""), false, nullptr, &made);
        if (err != noErr) return err;
        item.control = item.frame = made;
    } else if (base == kUserDialogItem) {
        ControlRef pane = nullptr;
        if (CreateUserPaneControl(d->window, box, 0, &pane) == noErr) item.control = item.frame = pane;
        item.userProc = reinterpret_cast<UserItemUPP>(itemHandle);
        InstallUserPaneDraw(&item);
    } else if (base >= kControlDialogItem && base <= kResourceControlDialogItem) {
        // The button, check box, radio and resource control types need a control made by the
        // caller; without one nothing is inserted.
        return errItemNotControl;
    } else {
        item.handle = itemHandle;
    }
    d->items.insert(d->items.begin() + afterItem, std::move(item));
    // Inserting after item 2 turns a default item of 3 into 4 and leaves 2 alone. A 0, meaning
    // none, stays 0, because afterItem is not negative here.
    auto renumber = [&](DialogItemIndex& n) {
        if (n > afterItem) ++n;
    };
    renumber(d->defaultItem);
    renumber(d->cancelItem);
    return noErr;
}

OSStatus RemoveDialogItems(DialogRef theDialog, DialogItemIndex itemNo, DialogItemIndex amountToRemove,
                           Boolean disposeItemData)
{
    OpaqueDialogPtr* d = Live(theDialog);
    if (!d) return paramErr;
    if (!ValidItem(d, itemNo) || amountToRemove <= 0) return paramErr;
    // An amount that reaches past the last item is cut there and is no error.
    RemoveItems(d, itemNo, amountToRemove, disposeItemData != 0);
    return noErr;
}

void DialogCut(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    FocusedText f;
    if (!d || !GetFocusedText(d, &f) || f.start == f.end) return;
    // The copy comes first, as replacing the selection takes the text away.
    CopySelection(f);
    ReplaceSelection(&f, "");
}

void DialogCopy(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    FocusedText f;
    if (!d || !GetFocusedText(d, &f) || f.start == f.end) return;
    CopySelection(f);
}

void DialogPaste(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    FocusedText f;
    // Unlike cutting and copying, pasting goes on with an empty selection: the text is then
    // inserted at the caret.
    if (!d || !GetFocusedText(d, &f)) return;
    ScrapRef scrap = nullptr;
    Size size = 0;
    if (GetCurrentScrap(&scrap) != noErr || GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size) != noErr ||
        size <= 0)
        return;
    std::string text(static_cast<size_t>(size), '\0');
    if (GetScrapFlavorData(scrap, kScrapFlavorTypeText, &size, text.data()) != noErr) return;
    // The call writes back the size it delivered, which can differ from the one asked about; the
    // string is cut to that, within the room it had.
    text.resize(static_cast<size_t>(std::max<Size>(0, std::min<Size>(size, static_cast<Size>(text.size())))));
    if (!IsValidUTF8(text)) text = MacRomanToUTF8(text);
    ReplaceSelection(&f, text);
}

void DialogDelete(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    FocusedText f;
    if (!d || !GetFocusedText(d, &f) || f.start == f.end) return;
    ReplaceSelection(&f, "");
}

DialogItemIndex GetDialogKeyboardFocusItem(DialogRef dialog)
{
    OpaqueDialogPtr* d = Live(dialog);
    ControlRef focus = nullptr;
    if (!d || GetKeyboardFocus(d->window, &focus) != noErr || !focus) return 0;
    return ItemOfControl(d, focus);
}

void DrawDialog(DialogRef theDialog)
{
    OpaqueDialogPtr* d = Live(theDialog);
    if (!d || !d->window) return;
    DrawControls(d->window);
    // User items that have a pane are drawn with the controls, through UserPaneDraw. This loop
    // draws those without one, which would otherwise be missed.
    for (size_t i = 0; i < d->items.size() && Live(theDialog); ++i)
        if (!d->items[i].control && d->items[i].userProc) d->items[i].userProc(d, static_cast<DialogItemIndex>(i + 1));
}

void UpdateDialog(DialogRef theDialog, RgnHandle updateRgn)
{
    OpaqueDialogPtr* d = Live(theDialog);
    if (!d || !d->window) return;
    // The region limits which controls are drawn; the procedures of user items without a pane are
    // called regardless of it.
    UpdateControls(d->window, updateRgn);
    for (size_t i = 0; i < d->items.size() && Live(theDialog); ++i)
        if (!d->items[i].control && d->items[i].userProc) d->items[i].userProc(d, static_cast<DialogItemIndex>(i + 1));
}

// ---- Parameter texts -----------------------------------------------------------------------------

void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2, ConstStr255Param param3)
{
    // A null text leaves its slot as it was, so a program can change ^1 and keep ^0; an empty
    // string clears the slot.
    ConstStr255Param params[4] = {param0, param1, param2, param3};
    for (int i = 0; i < 4; ++i)
        if (params[i]) ParamSlot(i) = PascalToUTF8(params[i]);
}

const char* GetParamTextUTF8(int index)
{
    if (index < 0 || index > 3) return "";
    // The pointer belongs to the slot and holds until the next ParamText changes that text.
    return ParamSlot(index).c_str();
}

std::string SubstituteParamText(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // One pass over the text: what is put in is not searched again, so a parameter text that
    // itself contains ^1 appears as written. With "Disk" in slot 0, "Erase ^0?" gives "Erase
    // Disk?", while "^4" and a ^ at the end stay as they are.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '^' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '3') {
            out += ParamSlot(text[i + 1] - '0');
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
