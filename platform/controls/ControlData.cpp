// Tagged data: the Get and Set of every tag of every control kind, copied through the
// caller's buffer with its size checked.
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

// --- Tagged data ---------------------------------------------------------------------------------

OSErr SetControlData(ControlRef control, ControlPartCode part, ResType tag, Size size, const void* data)
{
    (void)part;
    // Live yields the record behind the reference, or null when the reference is not a live
    // control. Everything below works on that record.
    OpaqueControlRef* c = Live(control);
    if (!c) return errInvalidWindowRef == 0 ? paramErr : paramErr;
    // A null data pointer is accepted only with a size of 0, which is how a caller can set an
    // empty text through kControlEditTextTextTag.
    if (size < 0 || (size > 0 && !data)) return paramErr;
    const char* bytes = static_cast<const char*>(data);
    // The tag is tried in three stages: first the tags shared across kinds, then those of kinds
    // that have text, then those of the control's own kind. A stage that does not know the tag
    // breaks out to the next one, and a tag nobody takes ends in errDataNotSupported.
    switch (tag) {
    case kControlFontStyleTag: {
        ControlFontStyleRec style;
        // The value is read into a local first, so a size mismatch returns with the control's font
        // unchanged. Most branches below follow this pattern: copy in, store, then bring the
        // widget up to date.
        if (!CopyIn(&style, size, data)) return errDataSizeMismatch;
        c->font = style;
        GtkSyncFont(c);
        return noErr;
    }
    case kControlSizeTag: {
        ControlSize sz;
        if (!CopyIn(&sz, size, data)) return errDataSizeMismatch;
        // Auto is never stored; it is resolved to normal here, so reading the tag back gives
        // normal. The cast gives both arms of the conditional the same type.
        c->size = sz == kControlSizeAuto ? static_cast<ControlSize>(kControlSizeNormal) : sz;
        GtkSyncFont(c);
        return noErr;
    }
    case kControlKeyFilterTag: {
        // The kinds that take a key filter; GetControlData makes the same test, and the two have
        // to stay in step.
        if (!IsEditKind(c->kind) && c->kind != kControlKindListBox && c->kind != kControlKindDataBrowser)
            return errDataNotSupported;
        ControlKeyFilterUPP filter;
        if (!CopyIn(&filter, size, data)) return errDataSizeMismatch;
        c->keyFilter = filter;
        return noErr;
    }
    default:
        break;
    }
    // Breaking out of the inner switch does not end the call; it leads on to the switch over kinds
    // below.
    if (HasText(c->kind)) {
        switch (tag) {
        case kControlEditTextTextTag:
            // Here size is the length of the text in bytes, so any size from 0 up is valid and
            // there is no mismatch to report.
            SetText(c, TextFromBytes(bytes, static_cast<size_t>(size)));
            return noErr;
        case kControlEditTextCFStringTag: {
            CFStringRef s;
            // The data is the reference itself, so size has to be that of a CFStringRef and says
            // nothing about the string's length.
            if (!CopyIn(&s, size, data)) return errDataSizeMismatch;
            SetText(c, PlatformCFStringUTF8(s));
            return noErr;
        }
        case kControlEditTextPasswordCFStringTag: {
            // This tag works only on a field marked as a password field, and that is tested before
            // the size is looked at.
            if (!c->password) return errDataNotSupported;
            CFStringRef s;
            if (!CopyIn(&s, size, data)) return errDataSizeMismatch;
            SetText(c, PlatformCFStringUTF8(s));
            return noErr;
        }
        case kControlEditTextSelectionTag: {
            // Static text shares the text tags but has no selection.
            if (c->kind == kControlKindStaticText) return errDataNotSupported;
            ControlEditTextSelectionRec sel;
            if (!CopyIn(&sel, size, data)) return errDataSizeMismatch;
            // The text typed so far is fetched from the widget first, because the offsets below
            // are measured against it and limited by its length.
            GtkPullText(c);
            size_t len = c->text.size();
            auto toBytes = [&](int16_t v) -> size_t {
                // A negative offset stands for the end of the text. With 5 bytes of text, 0 and -1
                // select all of it as 0 to 5, and -1 and -1 put the caret at 5.
                if (v < 0) return len;
                // The caller's unit depends on the kind: some fields count UTF-16 units, which are
                // converted, and the others count bytes, which are capped at the length. The
                // result is a byte offset either way.
                return CountsUTF16(c) ? UTF16OffsetToUTF8Offset(c->text, static_cast<size_t>(v))
                                      : std::min(len, static_cast<size_t>(v));
            };
            size_t a = toBytes(sel.selStart), b = toBytes(sel.selEnd);
            // A selection given backwards is turned round: 7 and 3 become 3 to 7. Code that reads
            // the record can rely on selStart not being past selEnd.
            if (b < a) std::swap(a, b);
            if (!CountsUTF16(c)) {
                // A classic field's offsets are bytes; keep them off the inside of a character.
                a = UTF8CutLength(c->text, a);
                b = UTF8CutLength(c->text, b);
            }
            // What is stored is in UTF-8 bytes for every kind; GetControlData converts back to the
            // caller's unit.
            c->selStart = a;
            c->selEnd = b;
            GtkSyncSelection(c);
            return noErr;
        }
        case kControlEditTextSingleLineTag: {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            c->singleLine = flag != 0;
            return noErr;
        }
        case kControlEditTextLockedTag: {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            c->locked = flag != 0;
            GtkSyncState(c);
            return noErr;
        }
        // Accepted so that callers setting them see success, but nothing is stored and the data is
        // not read.
        case kControlStaticTextIsMultilineTag:
        case kControlStaticTextTruncTag:
            return noErr;
        default:
            break;
        }
    }
    switch (c->kind) {
    case kControlKindPushButton:
        // One branch serves both flags; the conditional below picks which field gets assigned.
        if (tag == kControlPushButtonDefaultTag || tag == kControlPushButtonCancelTag) {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            (tag == kControlPushButtonDefaultTag ? c->isDefault : c->isCancel) = flag != 0;
            GtkSyncState(c);
            return noErr;
        }
        break;
    case kControlKindProgressBar:
        if (tag == kControlProgressBarIndeterminateTag) {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            c->indeterminate = flag != 0;
            GtkSyncValue(c);
            return noErr;
        }
        // Accepted without effect. GetControlData has no matching branch, so the tag cannot be
        // read back.
        if (tag == kControlProgressBarAnimatingTag) return noErr;
        break;
    case kControlKindPopupButton:
        // Both tags take the same path; the owned one gets no handling of its own here.
        if (tag == kControlPopupButtonMenuHandleTag || tag == kControlPopupButtonOwnedMenuRefTag) {
            MenuRef menu;
            if (!CopyIn(&menu, size, data)) return errDataSizeMismatch;
            // Any failure is reported as paramErr, as an OSStatus is wider than the OSErr this
            // call returns.
            return SetControlPopupMenuHandle(c, menu) == noErr ? noErr : paramErr;
        }
        if (tag == kControlPopupButtonMenuIDTag) {
            int16_t id;
            if (!CopyIn(&id, size, data)) return errDataSizeMismatch;
            // The ID is stored even when no menu has it. In that case the control keeps the menu
            // it already had and the call still succeeds.
            c->menuID = id;
            if (MenuRef menu = GetMenuHandle(id)) return SetControlPopupMenuHandle(c, menu) == noErr ? noErr : paramErr;
            return noErr;
        }
        if (tag == kControlPopupButtonCheckCurrentTag || tag == kControlPopupButtonExtraHeightTag) return noErr;
        break;
    case kControlKindBevelButton:
        switch (tag) {
        case kControlBevelButtonContentTag: {
            ControlButtonContentInfo info;
            if (!CopyIn(&info, size, data)) return errDataSizeMismatch;
            // The bevel button's own setters do the work for this and several tags below, so the
            // tagged and the direct call have the same effect.
            return SetBevelButtonContentInfo(c, &info);
        }
        case kControlBevelButtonMenuHandleTag:
        case kControlBevelButtonOwnedMenuRefTag: {
            MenuRef menu;
            if (!CopyIn(&menu, size, data)) return errDataSizeMismatch;
            c->menu = menu;
            // The same rule as at creation: a menu widens the range to item numbers, and a null
            // menu turns the control back into a plain button with a maximum of 1.
            c->maximum = menu ? INT16_MAX : 1;
            GtkSyncMenu(c);
            return noErr;
        }
        case kControlBevelButtonMenuValueTag: {
            int16_t v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            return SetBevelButtonMenuValue(c, static_cast<MenuItemIndex>(v));
        }
        case kControlBevelButtonTextAlignTag: {
            ControlButtonTextAlignment v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            // The tag carries only the alignment, so the offset argument is given as 0. The
            // graphic alignment below does the same with its two offsets.
            return SetBevelButtonTextAlignment(c, v, 0);
        }
        case kControlBevelButtonGraphicAlignTag: {
            ControlButtonGraphicAlignment v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            return SetBevelButtonGraphicAlignment(c, v, 0, 0);
        }
        case kControlBevelButtonTextPlaceTag: {
            ControlButtonTextPlacement v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            return SetBevelButtonTextPlacement(c, v);
        }
        case kControlBevelButtonTransformTag: {
            int16_t v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            c->iconTransform = v;
            GtkRedraw(c);
            return noErr;
        }
        // Accepted and ignored, so offsets set this way do not move anything.
        case kControlBevelButtonTextOffsetTag:
        case kControlBevelButtonGraphicOffsetTag:
        case kControlBevelButtonCenterPopupGlyphTag:
            return noErr;
        default:
            break;
        }
        break;
    case kControlKindIcon:
    case kControlKindPicture:
        // Both values are 16 bits wide, so one branch reads either and picks the field by tag.
        if (tag == kControlIconTransformTag || tag == kControlIconAlignmentTag) {
            int16_t v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            (tag == kControlIconTransformTag ? c->iconTransform : c->iconAlignment) = v;
            GtkRedraw(c);
            return noErr;
        }
        if (tag == kControlIconContentTag) {
            ControlButtonContentInfo info;
            if (!CopyIn(&info, size, data)) return errDataSizeMismatch;
            c->content = info;
            GtkRedraw(c);
            return noErr;
        }
        if (tag == kControlPictureHandleTag) {
            PicHandle pic;
            if (!CopyIn(&pic, size, data)) return errDataSizeMismatch;
            // The content type is set together with the handle. The union does not record which
            // member is in use, so readers depend on the type to tell.
            c->content.contentType = kControlContentPictHandle;
            c->content.u.picture = pic;
            GtkRedraw(c);
            return noErr;
        }
        break;
    case kControlKindClock:
        if (tag == kControlClockLongDateTag) {
            // A minimum, not an exact size: the fourteen 16-bit values take 28 bytes, and anything
            // beyond them is ignored.
            if (size < static_cast<Size>(sizeof(int16_t) * 14)) return errDataSizeMismatch;
            memcpy(c->date.data(), data, sizeof(int16_t) * 14);
            GtkSyncText(c);
            return noErr;
        }
        if (tag == kControlClockAnimatingTag) return noErr;
        break;
    case kControlKindUserPane: {
        // Every user pane tag carries one procedure pointer, so it is read once as an untyped
        // pointer and cast to the right type by tag. The size is therefore judged before the tag:
        // an unknown tag with a wrong size gives errDataSizeMismatch, not errDataNotSupported.
        void* proc;
        if (!CopyIn(&proc, size, data)) return errDataSizeMismatch;
        switch (tag) {
        case kControlUserPaneDrawProcTag:
            c->drawProc = reinterpret_cast<ControlUserPaneDrawUPP>(proc);
            // A new draw procedure changes what the pane shows, so it is redrawn at once. The
            // other procedures are only stored.
            GtkRedraw(c);
            return noErr;
        case kControlUserPaneHitTestProcTag:
            c->hitTestProc = reinterpret_cast<ControlUserPaneHitTestUPP>(proc);
            return noErr;
        case kControlUserPaneTrackingProcTag:
            c->trackingProc = reinterpret_cast<ControlUserPaneTrackingUPP>(proc);
            return noErr;
        case kControlUserPaneIdleProcTag:
            c->idleProc = reinterpret_cast<ControlUserPaneIdleUPP>(proc);
            return noErr;
        case kControlUserPaneKeyDownProcTag:
            c->keyDownProc = reinterpret_cast<ControlUserPaneKeyDownUPP>(proc);
            return noErr;
        case kControlUserPaneActivateProcTag:
            c->activateProc = reinterpret_cast<ControlUserPaneActivateUPP>(proc);
            return noErr;
        case kControlUserPaneFocusProcTag:
            c->focusProc = reinterpret_cast<ControlUserPaneFocusUPP>(proc);
            return noErr;
        default:
            break;
        }
        break;
    }
    case kControlKindTabs:
        if (tag == kControlTabInfoTag) {
            ControlTabInfoRecV1 info;
            if (!CopyIn(&info, size, data)) return errDataSizeMismatch;
            // Parts count from 1, so part 1 is entry 0. With three tabs, parts 0 and 4 both give
            // errInvalidPartCode. Testing for less than 1 first keeps a negative part from turning
            // into a huge size_t.
            if (part < 1 || static_cast<size_t>(part) > c->tabNames.size()) return errInvalidPartCode;
            // The name is the only thing taken from the record.
            c->tabNames[part - 1] = PlatformCFStringUTF8(info.name);
            GtkSyncTitle(c);
            return noErr;
        }
        if (tag == kControlTabEnabledFlagTag) {
            Boolean flag;
            if (!CopyIn(&flag, size, data)) return errDataSizeMismatch;
            if (part < 1 || static_cast<size_t>(part) > c->tabEnabled.size()) return errInvalidPartCode;
            c->tabEnabled[part - 1] = flag != 0;
            // The tabs' enabled states are refreshed by the same call as their names.
            GtkSyncTitle(c);
            return noErr;
        }
        break;
    case kControlKindLittleArrows:
        if (tag == kControlLittleArrowsIncrementValueTag) {
            int32_t v;
            if (!CopyIn(&v, size, data)) return errDataSizeMismatch;
            c->increment = v;
            return noErr;
        }
        break;
    case kControlKindColorWell:
        if (tag == kControlColorWellColorTag) {
            if (!CopyIn(&c->color, size, data)) return errDataSizeMismatch;
            GtkRedraw(c);
            return noErr;
        }
        break;
    case kControlKindDataBrowser:
        // Accepted without effect, as is the scroll bar's arrows tag below.
        if (tag == kControlDataBrowserIncludesFrameAndFocusTag) return noErr;
        break;
    case kControlKindScrollBar:
        if (tag == kControlScrollBarShowsArrowsTag) return noErr;
        break;
    default:
        break;
    }
    return errDataNotSupported;
}

// Mirrors SetControlData stage by stage. A tag that can be set is not always readable, and some,
// such as the tab content rectangle, can only be read.
OSErr GetControlData(ControlRef control, ControlPartCode part, ResType tag, Size bufferSize, void* buffer,
                     Size* actualSize)
{
    OpaqueControlRef* c = Live(control);
    if (!c) return paramErr;
    if (bufferSize < 0) return paramErr;
    switch (tag) {
    case kControlFontStyleTag:
        return CopyOut(c->font, bufferSize, buffer, actualSize);
    case kControlSizeTag:
        return CopyOut(c->size, bufferSize, buffer, actualSize);
    case kControlKeyFilterTag:
        if (!IsEditKind(c->kind) && c->kind != kControlKindListBox && c->kind != kControlKindDataBrowser)
            return errDataNotSupported;
        return CopyOut(c->keyFilter, bufferSize, buffer, actualSize);
    default:
        break;
    }
    if (HasText(c->kind)) {
        switch (tag) {
        case kControlEditTextTextTag:
            // What the user typed may still be only in the widget, so it is pulled into the record
            // before the text is read.
            GtkPullText(c);
            return CopyOutText(c->text, bufferSize, buffer, actualSize);
        case kControlEditTextPasswordTag:
            if (!c->password) return errDataNotSupported;
            GtkPullText(c);
            return CopyOutText(c->text, bufferSize, buffer, actualSize);
        case kControlEditTextCFStringTag:
        case kControlEditTextPasswordCFStringTag: {
            if (tag == kControlEditTextPasswordCFStringTag && !c->password) return errDataNotSupported;
            // The size goes out before the buffer is tested, because a null buffer means the
            // caller only wants the size. GetControlDataSize is built on this, so a new branch has
            // to behave the same way.
            if (actualSize) *actualSize = sizeof(CFStringRef);
            if (!buffer) return noErr;
            if (bufferSize < static_cast<Size>(sizeof(CFStringRef))) return errDataSizeMismatch;
            GtkPullText(c);
            // Made only after both buffer tests, since a string created for a caller with nowhere
            // to put it would never be released.
            CFStringRef s = PlatformCFStringCreateWithUTF8(c->text);  // the caller releases it
            memcpy(buffer, &s, sizeof s);
            return noErr;
        }
        case kControlEditTextSelectionTag: {
            if (c->kind == kControlKindStaticText) return errDataNotSupported;
            GtkPullText(c);
            auto toCaller = [&](size_t bytes) -> int16_t {
                // The reverse of the conversion in SetControlData: stored byte offsets become
                // UTF-16 units for the kinds that count them and stay bytes for the others.
                size_t v = CountsUTF16(c) ? UTF8OffsetToUTF16Offset(c->text, bytes) : bytes;
                // The record's fields are 16 bits wide, so an offset of 40000 is reported as 32767
                // rather than wrapping to a negative number.
                return static_cast<int16_t>(std::min<size_t>(v, INT16_MAX));
            };
            ControlEditTextSelectionRec sel{toCaller(c->selStart), toCaller(c->selEnd)};
            return CopyOut(sel, bufferSize, buffer, actualSize);
        }
        case kControlEditTextSingleLineTag:
            // The field is converted to a Boolean first, so that the size reported and copied is
            // the one SetControlData expects for the same tag.
            return CopyOut(static_cast<Boolean>(c->singleLine), bufferSize, buffer, actualSize);
        case kControlEditTextLockedTag:
            return CopyOut(static_cast<Boolean>(c->locked), bufferSize, buffer, actualSize);
        case kControlStaticTextTextHeightTag: {
            if (c->kind != kControlKindStaticText) return errDataNotSupported;
            // The height the text needs at the control's width, in whole lines.
            int lines = 1;
            for (char ch : c->text) {
                if (ch == '\r' || ch == '\n') ++lines;
            }
            int w = 0, h = 0, base = 0;
            // An estimate from the line breaks alone, with wrapping not counted. Adding 0.5 rounds
            // to the nearest pixel: three lines of 15.6 make 46.8 and give 47.
            int16_t height = static_cast<int16_t>(lines * LineHeightOf(c) + 0.5);
            // The widget's own measure replaces the estimate whenever it is available and above
            // zero.
            if (GtkMinimumSize(c, &w, &h, &base) && h > 0) height = static_cast<int16_t>(h);
            return CopyOut(height, bufferSize, buffer, actualSize);
        }
        default:
            break;
        }
    }
    switch (c->kind) {
    case kControlKindPushButton:
        if (tag == kControlPushButtonDefaultTag)
            return CopyOut(static_cast<Boolean>(c->isDefault), bufferSize, buffer, actualSize);
        if (tag == kControlPushButtonCancelTag)
            return CopyOut(static_cast<Boolean>(c->isCancel), bufferSize, buffer, actualSize);
        break;
    case kControlKindProgressBar:
        if (tag == kControlProgressBarIndeterminateTag)
            return CopyOut(static_cast<Boolean>(c->indeterminate), bufferSize, buffer, actualSize);
        break;
    case kControlKindPopupButton:
        if (tag == kControlPopupButtonMenuHandleTag || tag == kControlPopupButtonOwnedMenuRefTag)
            return CopyOut(c->menu, bufferSize, buffer, actualSize);
        if (tag == kControlPopupButtonMenuIDTag) return CopyOut(c->menuID, bufferSize, buffer, actualSize);
        break;
    case kControlKindBevelButton:
        if (tag == kControlBevelButtonContentTag) return CopyOut(c->content, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonMenuHandleTag || tag == kControlBevelButtonOwnedMenuRefTag)
            return CopyOut(c->menu, bufferSize, buffer, actualSize);
        // Narrowed to 16 bits to match the width this tag has in SetControlData.
        if (tag == kControlBevelButtonMenuValueTag)
            return CopyOut(static_cast<int16_t>(c->menuValue), bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonTextAlignTag) return CopyOut(c->textAlign, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonGraphicAlignTag)
            return CopyOut(c->graphicAlign, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonTextPlaceTag) return CopyOut(c->textPlace, bufferSize, buffer, actualSize);
        if (tag == kControlBevelButtonTransformTag) return CopyOut(c->iconTransform, bufferSize, buffer, actualSize);
        break;
    case kControlKindIcon:
    case kControlKindPicture:
        if (tag == kControlIconTransformTag) return CopyOut(c->iconTransform, bufferSize, buffer, actualSize);
        if (tag == kControlIconAlignmentTag) return CopyOut(c->iconAlignment, bufferSize, buffer, actualSize);
        if (tag == kControlIconContentTag) return CopyOut(c->content, bufferSize, buffer, actualSize);
        if (tag == kControlPictureHandleTag) return CopyOut(c->content.u.picture, bufferSize, buffer, actualSize);
        break;
    case kControlKindClock:
        if (tag == kControlClockLongDateTag) {
            // The date is pulled from the widget first, just as text is for an edit field.
            GtkPullText(c);
            if (actualSize) *actualSize = sizeof(int16_t) * 14;
            if (!buffer) return noErr;
            if (bufferSize < static_cast<Size>(sizeof(int16_t) * 14)) return errDataSizeMismatch;
            memcpy(buffer, c->date.data(), sizeof(int16_t) * 14);
            return noErr;
        }
        break;
    case kControlKindListBox:
        // The caller gets the control's own list handle, not a copy of the list.
        if (tag == kControlListBoxListHandleTag) return CopyOut(c->list, bufferSize, buffer, actualSize);
        break;
    case kControlKindTabs:
        if (tag == kControlTabEnabledFlagTag) {
            if (part < 1 || static_cast<size_t>(part) > c->tabEnabled.size()) return errInvalidPartCode;
            return CopyOut(static_cast<Boolean>(c->tabEnabled[part - 1]), bufferSize, buffer, actualSize);
        }
        if (tag == kControlTabContentRectTag) {
            Rect r = c->bounds;
            // Leaves room for the row of tabs, 24 pixels at normal size and 18 otherwise, then
            // comes in by 1 on every side. Bounds with top 10, left 10, bottom 210 and right 310
            // at normal size give 35, 11, 209 and 309.
            r.top += c->size == kControlSizeNormal ? 24 : 18;
            InsetRect(&r, 1, 1);
            return CopyOut(r, bufferSize, buffer, actualSize);
        }
        break;
    case kControlKindPrimaryGroupBox:
    case kControlKindSecondaryGroupBox:
        if (tag == kControlGroupBoxTitleRectTag) {
            // A fixed strip along the top of the box, 16 high and 8 in from either side, whatever
            // the title's length. With top 50, left 20 and right 220 it runs from 50 to 66 and
            // from 28 to 212.
            Rect r{c->bounds.top, c->bounds.left + 8, c->bounds.top + 16, c->bounds.right - 8};
            return CopyOut(r, bufferSize, buffer, actualSize);
        }
        break;
    case kControlKindLittleArrows:
        if (tag == kControlLittleArrowsIncrementValueTag) return CopyOut(c->increment, bufferSize, buffer, actualSize);
        break;
    case kControlKindColorWell:
        if (tag == kControlColorWellColorTag) return CopyOut(c->color, bufferSize, buffer, actualSize);
        break;
    case kControlKindUserPane:
        // Each procedure is copied out with its own pointer type, null included when none has been
        // set.
        switch (tag) {
        case kControlUserPaneDrawProcTag:
            return CopyOut(c->drawProc, bufferSize, buffer, actualSize);
        case kControlUserPaneHitTestProcTag:
            return CopyOut(c->hitTestProc, bufferSize, buffer, actualSize);
        case kControlUserPaneTrackingProcTag:
            return CopyOut(c->trackingProc, bufferSize, buffer, actualSize);
        case kControlUserPaneIdleProcTag:
            return CopyOut(c->idleProc, bufferSize, buffer, actualSize);
        case kControlUserPaneKeyDownProcTag:
            return CopyOut(c->keyDownProc, bufferSize, buffer, actualSize);
        case kControlUserPaneActivateProcTag:
            return CopyOut(c->activateProc, bufferSize, buffer, actualSize);
        case kControlUserPaneFocusProcTag:
            return CopyOut(c->focusProc, bufferSize, buffer, actualSize);
        default:
            break;
        }
        break;
    default:
        break;
    }
    return errDataNotSupported;
}

// Runs GetControlData with no buffer and lets it write the size into maxSize. A tag, part or
// control that is refused leaves the 0 stored beforehand and returns the same error a real read
// would give.
OSErr GetControlDataSize(ControlRef control, ControlPartCode part, ResType tag, Size* maxSize)
{
    if (!maxSize) return paramErr;
    *maxSize = 0;
    return GetControlData(control, part, tag, 0, nullptr, maxSize);
}
