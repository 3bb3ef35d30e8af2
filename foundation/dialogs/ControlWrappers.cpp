/*
 * Reads and writes the values of dialog controls through tagged control data, turning them into C
 * strings, Pascal strings, numbers and selections. Simple getters and setters go through a few
 * shared tag helpers, while the clipboard calls and the length filter work on a field's text and
 * byte selection, read together by ReadFieldState. The arrows calls carry a number between an edit
 * field and a little-arrows control, whose range sets the limits. The list calls turn one-based
 * item IDs into zero-based rows and back. RadioGroup keeps one current value over its controls.
 */
#include "foundation/dialogs/ControlWrappers.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtilities.h"
#include "foundation/text/TextEncodings.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace {
// Gives 0 when the kind can't be read; 0 matches neither edit-field kind, so callers fall into
// their branch for unsupported controls.
OSType KindOf(ControlRef control)
{
    ControlKind kind{};
    if (GetControlKind(control, &kind) != noErr) return 0;
    return kind.kind;
}

// The whole byte text under a tag.
OSStatus ReadTagText(ControlRef control, ControlPartCode part, ResType tag, std::string* out)
{
    out->clear();
    // The size is asked for first, so the buffer fits text of whatever length. out stays empty on
    // a failure or when the control holds no text.
    Size size = 0;
    OSStatus status = GetControlDataSize(control, part, tag, &size);
    if (status != noErr) return status;
    if (size <= 0) return noErr;
    std::string buffer(static_cast<size_t>(size), '\0');
    Size actual = 0;
    status = GetControlData(control, part, tag, size, buffer.data(), &actual);
    if (status != noErr) return status;
    buffer.resize(static_cast<size_t>(std::clamp<Size>(actual, 0, size)));
    *out = std::move(buffer);
    return noErr;
}

// The text of a Unicode field as UTF-8.
OSStatus ReadUnicodeText(ControlRef control, std::string* out)
{
    out->clear();
    CFStringRef s = nullptr;
    Size actual = 0;
    // The string comes back as a reference that this function must release; a null one leaves out
    // empty with noErr.
    OSStatus status = GetControlData(control, kControlEntireControl, kControlEditTextCFStringTag, sizeof s, &s, &actual);
    if (status != noErr) return status;
    if (s) {
        const char* utf8 = PlatformCFStringUTF8(s);
        if (utf8) *out = utf8;
        CFRelease(s);
    }
    return noErr;
}

// A Pascal string of at most 255 bytes cut at the last whole character.
void ToPascal(const std::string& text, Str255 out)
{
    // The length goes into byte 0, so 255 is the most it can state. If a two-byte character starts
    // at offset 254, the text is cut to 254 bytes.
    size_t n = UTF8CutLength(text, 255);
    out[0] = static_cast<unsigned char>(n);
    if (n) std::memcpy(out + 1, text.data(), n);
}

// Reads through a std::string because the control may hold more than a Str255 can; longer text is
// cut and still reported as noErr. On failure text is left as it was.
OSStatus GetTagPascal(ControlRef control, ResType tag, Str255 text)
{
    if (!control || !text) return paramErr;
    std::string t;
    OSStatus status = ReadTagText(control, kControlEntireControl, tag, &t);
    if (status != noErr) return status;
    ToPascal(t, text);
    return noErr;
}

OSStatus SetTagPascal(ControlRef control, ResType tag, ConstStr255Param text, Boolean redraw)
{
    if (!control || !text) return paramErr;
    OSStatus status = SetControlData(control, kControlEntireControl, tag, text[0], text + 1);
    if (status == noErr && redraw) Draw1Control(control);
    return status;
}

// Sends the raw bytes of value, so T must be exactly the type the tag expects. Callers cast
// expressions such as !determinate to Boolean so that T isn't deduced as something else.
template <typename T>
OSStatus SetTagValue(ControlRef control, ResType tag, T value)
{
    if (!control) return paramErr;
    return SetControlData(control, kControlEntireControl, tag, sizeof value, &value);
}

template <typename T>
OSStatus GetTagValue(ControlRef control, ResType tag, T* value)
{
    if (!control || !value) return paramErr;
    Size actual = 0;
    return GetControlData(control, kControlEntireControl, tag, sizeof *value, value, &actual);
}

// Null for a null dialog or an item that can't be had as a control; the arrows calls test for it
// before they change anything.
ControlRef ItemControl(DialogRef dialog, int16_t item)
{
    ControlRef control = nullptr;
    if (!dialog || GetDialogItemAsControl(dialog, item, &control) != noErr) return nullptr;
    return control;
}

// 24 bytes hold the longest 64-bit value, 20 characters with its sign, and the terminator. Returns
// 1 or 0 like the arrows calls, not a status.
int WriteNumberIntoField(ControlRef field, long value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%ld", value);
    return SetEditTextCharText(field, text, true) == noErr ? 1 : 0;
}

// A legal number x in the field (its first 128 bytes) gives x + 0.1 truncated toward zero.
bool ArrowsNumberFromField(ControlRef field, double* value)
{
    if (!field) return false;
    char text[129];
    if (GetEditTextCharText(field, text, 128) != noErr) return false;
    double x = 0;
    // Infinity and NaN are refused here, since the callers clamp the result and cast it to an
    // integer.
    if (!LegalFloatingPointValue(text, &x) || !std::isfinite(x)) return false;
    *value = std::trunc(x + 0.1);
    return true;
}

// Moves the arrows first and then writes their value into the field, so a number typed but not yet
// taken over by an Update call is overwritten. With a range of 1 to 10 and the arrows at 10, a
// step of 1 leaves 10 in both.
int StepArrows(DialogRef dialog, int16_t field, int16_t arrows, int step)
{
    ControlRef f = ItemControl(dialog, field), a = ItemControl(dialog, arrows);
    if (!f || !a) return 0;
    // The arrows keep their value within their range.
    int32_t value = std::clamp<int32_t>(GetControlValue(a) + step, GetControlMinimum(a), GetControlMaximum(a));
    // The sum is formed in int, so 32767 + 1 doesn't wrap; after the clamp to the arrows' 16-bit
    // limits the cast loses nothing.
    SetControlValue(a, static_cast<int16_t>(value));
    return WriteNumberIntoField(f, GetControlValue(a));
}

// Returns the rows in the given state as a new array that the caller frees with delete[]. Null
// with a count of 0 stands for no items as well as for a failure. extra adds uninitialised slots
// at the end, which count leaves out.
int32_t* ItemList(ControlRef browser, DataBrowserItemState state, int32_t* count, int extra)
{
    if (count) *count = 0;
    if (!browser || !count) return nullptr;
    Handle items = NewHandle(0);
    if (!items) return nullptr;
    int32_t* list = nullptr;
    if (GetDataBrowserItems(browser, kDataBrowserNoItem, true, state, items) == noErr) {
        size_t n = static_cast<size_t>(GetHandleSize(items)) / sizeof(DataBrowserItemID);
        if (n > 0 && n < static_cast<size_t>(INT32_MAX) - 1) {
            list = new (std::nothrow) int32_t[n + static_cast<size_t>(extra)];
            if (list) {
                const DataBrowserItemID* ids = reinterpret_cast<const DataBrowserItemID*>(*items);
                // Item IDs start at 1 and rows at 0: IDs 3 and 1 become rows 2 and 0 before the
                // sort.
                for (size_t i = 0; i < n; ++i) list[i] = static_cast<int32_t>(ids[i]) - 1;
                SortlongVector(list, static_cast<int32_t>(n));
                *count = static_cast<int32_t>(n);
            }
        }
    }
    // Each path after a successful NewHandle comes through here, which is why the allocation above
    // is nothrow and the failures don't return early.
    DisposeHandle(items);
    return list;
}

// The zero-based indices, as item IDs, given to the browser's selection by the option.
void ChangeSelection(ControlRef browser, const int32_t* list, int32_t n, DataBrowserSetOption option)
{
    // An n of 0 makes an empty vector, so list may be null then; SelectAllInDataBrowser relies on
    // this for an empty browser.
    std::vector<DataBrowserItemID> ids(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) ids[static_cast<size_t>(i)] = static_cast<DataBrowserItemID>(list[i]) + 1;
    if (SetDataBrowserSelectedItems(browser, ids.size(), ids.data(), option) != noErr)
        SendCharMessage("Set sel prob @@");
}

// Covers Backspace, Tab, Return and the arrow keys, which the key filters let through so that a
// full field can still be edited.
bool IsControlChar(int16_t c) { return (c >= 0 && c <= 31) || c == 127; }

// Byte offsets into the text read along with them. ReadFieldState keeps start <= end <= text size,
// so end - start is the selected length.
struct ByteSelection {
    size_t start = 0, end = 0;
};

// The classic field's text and selection (bytes) through its edit-text part.
bool ReadFieldState(ControlRef control, std::string* text, ByteSelection* sel)
{
    if (ReadTagText(control, kControlEditTextPart, kControlEditTextTextTag, text) != noErr) return false;
    ControlEditTextSelectionRec rec{0, 0};
    Size actual = 0;
    if (GetControlData(control, kControlEditTextPart, kControlEditTextSelectionTag, sizeof rec, &rec, &actual) != noErr)
        return false;
    // Negative offsets become 0, offsets past the text become its end, and then the two are put in
    // order. With 5 bytes of text, a record of 9 and 2 gives 2 to 5.
    size_t a = static_cast<size_t>(std::max<int16_t>(rec.selStart, 0));
    size_t b = static_cast<size_t>(std::max<int16_t>(rec.selEnd, 0));
    a = std::min(a, text->size());
    b = std::min(b, text->size());
    if (b < a) std::swap(a, b);
    sel->start = a;
    sel->end = b;
    return true;
}

// The text goes first so that the caret is placed in the new text. The selection record holds
// 16-bit offsets, so a caret past 32767 is set to 32767.
void WriteFieldState(ControlRef control, const std::string& text, size_t caret)
{
    SetControlData(control, kControlEditTextPart, kControlEditTextTextTag, static_cast<Size>(text.size()),
                   text.data());
    int16_t at = static_cast<int16_t>(std::min<size_t>(caret, INT16_MAX));
    ControlEditTextSelectionRec rec{at, at};
    SetControlData(control, kControlEditTextPart, kControlEditTextSelectionTag, sizeof rec, &rec);
}

// Finds a character's length from its first byte: 0xE2 gives 3. A continuation byte, or one that
// can't start a character, gives 1, so the paste loop still moves forward.
size_t UTF8SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}
} // namespace

// ---- Edit fields and other controls -------------------------------------------------------

OSStatus GetEditTextCharText(ControlRef control, char* text, long capacity)
{
    if (!control || !text || capacity < 0) return paramErr;
    OSType kind = KindOf(control);
    if (kind == kControlKindEditText) {
        std::string t;
        OSStatus status = ReadTagText(control, kControlEntireControl, kControlEditTextTextTag, &t);
        if (status != noErr) {
            text[0] = 0;
            return status;
        }
        // Here capacity counts text bytes alone and the terminator comes on top, so the buffer
        // needs capacity + 1 bytes. Cut text still gives noErr.
        size_t n = UTF8CutLength(t, static_cast<size_t>(capacity));
        std::memcpy(text, t.data(), n);
        text[n] = 0;
        return noErr;
    }
    if (kind == kControlKindEditUnicodeText) {
        // Here capacity includes the terminator, so 0 leaves no room to write and the buffer stays
        // untouched.
        if (capacity == 0) return 1;
        std::string t;
        OSStatus status = ReadUnicodeText(control, &t);
        if (status != noErr) {
            text[0] = 0;
            return status;
        }
        size_t n = UTF8CutLength(t, static_cast<size_t>(capacity) - 1);
        std::memcpy(text, t.data(), n);
        text[n] = 0;
        // 1 reports text that was cut to fit: with a capacity of 8, a 7-byte text gives noErr and
        // an 8-byte one gives 1. Callers that test for noErr take it as a failure.
        return n == t.size() ? noErr : 1;
    }
    return errDataNotSupported;
}

OSStatus SetEditTextCharText(ControlRef control, const char* text, Boolean redraw)
{
    if (!control || !text) return paramErr;
    OSType kind = KindOf(control);
    OSStatus status;
    if (kind == kControlKindEditText) {
        status = SetControlData(control, kControlEntireControl, kControlEditTextTextTag,
                                static_cast<Size>(std::strlen(text)), text);
    } else if (kind == kControlKindEditUnicodeText) {
        // UTF-8 is tried first, then the application's encoding if its flags exist, and Mac Roman
        // last. The order matters: Mac Roman has a character for each byte value, so tried earlier
        // it would accept UTF-8 text and turn an accented letter into two characters.
        CFStringRef s = Bx_CreateCFStringFromCString(nullptr, text, kCFStringEncodingUTF8);
        if (!s && TheGlobalApplicationTextEncodingFlags)
            s = Bx_CreateCFStringFromCString(nullptr, text,
                                             TheGlobalApplicationTextEncodingFlags->applicationTextEncoding);
        if (!s) s = Bx_CreateCFStringFromCString(nullptr, text, kCFStringEncodingMacRoman);
        if (!s) return 0;
        status = SetControlData(control, kControlEntireControl, kControlEditTextCFStringTag, sizeof s, &s);
        CFRelease(s);
    } else {
        return 0;
    }
    if (status == noErr && redraw) Draw1Control(control);
    return status;
}

OSStatus GetEditTextText(ControlRef control, Str255 text) { return GetTagPascal(control, kControlEditTextTextTag, text); }

OSStatus SetEditTextText(ControlRef control, ConstStr255Param text, Boolean redraw)
{
    return SetTagPascal(control, kControlEditTextTextTag, text, redraw);
}

OSStatus SetUnicodeEditTextSingleLineOnly(ControlRef control)
{
    return SetTagValue(control, kControlEditTextSingleLineTag, static_cast<Boolean>(true));
}

OSStatus SetEditTextTextFontSize(ControlRef control, int16_t size)
{
    if (!control) return paramErr;
    // The size flag alone is set, so the zeros in the other members are not applied as font, style
    // or colour.
    ControlFontStyleRec style{};
    style.flags = kControlUseSizeMask;
    style.size = size;
    return SetControlFontStyle(control, &style);
}

OSStatus SetEditTextSelection(ControlRef control, int16_t start, int16_t end)
{
    if (!control) return paramErr;
    ControlEditTextSelectionRec sel{start, end};
    OSStatus status = SetTagValue(control, kControlEditTextSelectionTag, sel);
    if (status == noErr) Draw1Control(control);
    return status;
}

OSStatus GetEditTextSelection(ControlRef control, int16_t* start, int16_t* end)
{
    if (!control || !start || !end) return paramErr;
    ControlEditTextSelectionRec sel{0, 0};
    OSStatus status = GetTagValue(control, kControlEditTextSelectionTag, &sel);
    if (status == noErr) {
        *start = sel.selStart;
        *end = sel.selEnd;
    }
    return status;
}

// Gives byte offsets for both kinds of field. A classic field's offsets are returned as they are;
// a Unicode field's are mapped against its text, because a character such as é is one UTF-16 unit
// but two UTF-8 bytes.
OSStatus GetUTF8EditTextSelection(ControlRef control, int16_t* start, int16_t* end)
{
    OSStatus status = GetEditTextSelection(control, start, end);
    if (status != noErr || KindOf(control) != kControlKindEditUnicodeText) return status;
    char text[1024];
    GetEditTextCharText(control, text, 1023);
    short a = *start, b = *end;
    MapUTF16SelectionToUTF8Selection(text, &a, &b);
    *start = a;
    *end = b;
    return status;
}

OSStatus SetEditTextKeyFilter(ControlRef control, ControlKeyFilterUPP filter)
{
    // A null filter is refused, so this call can install or replace a filter but not take one
    // away.
    if (!filter) return paramErr;
    return SetTagValue(control, kControlEditTextKeyFilterTag, filter);
}

OSStatus SetListBoxKeyFilter(ControlRef control, ControlKeyFilterUPP filter)
{
    if (!filter) return paramErr;
    return SetTagValue(control, kControlListBoxKeyFilterTag, filter);
}

OSStatus GetEditTextPasswordText(ControlRef control, Str255 text)
{
    return GetTagPascal(control, kControlEditTextPasswordTag, text);
}

OSStatus GetStaticTextText(ControlRef control, Str255 text) { return GetTagPascal(control, kControlStaticTextTextTag, text); }

OSStatus SetStaticTextText(ControlRef control, ConstStr255Param text, Boolean redraw)
{
    return SetTagPascal(control, kControlStaticTextTextTag, text, redraw);
}

OSStatus GetStaticTextTextHeight(ControlRef control, int16_t* height)
{
    return GetTagValue(control, kControlStaticTextTextHeightTag, height);
}

OSStatus SetProgressIndicatorState(ControlRef control, Boolean determinate)
{
    return SetTagValue(control, kControlProgressBarIndeterminateTag, static_cast<Boolean>(!determinate));
}

OSStatus GetProgressIndicatorState(ControlRef control, Boolean* determinate)
{
    if (!determinate) return paramErr;
    Boolean indeterminate = false;
    OSStatus status = GetTagValue(control, kControlProgressBarIndeterminateTag, &indeterminate);
    if (status == noErr) *determinate = !indeterminate;
    return status;
}

OSStatus SetPushButtonDefaultState(ControlRef control, Boolean isDefault)
{
    return SetTagValue(control, kControlPushButtonDefaultTag, static_cast<Boolean>(isDefault != 0));
}

OSStatus GetPushButtonDefaultState(ControlRef control, Boolean* isDefault)
{
    return GetTagValue(control, kControlPushButtonDefaultTag, isDefault);
}

OSStatus GetListBoxListHandle(ControlRef control, ListHandle* list)
{
    return GetTagValue(control, kControlListBoxListHandleTag, list);
}

OSStatus SetIconControlTransform(ControlRef control, int16_t transform)
{
    return SetTagValue(control, kControlIconTransformTag, transform);
}

OSStatus SetIconControlAlignment(ControlRef control, int16_t alignment)
{
    return SetTagValue(control, kControlIconAlignmentTag, alignment);
}

OSStatus SetClockDateTime(ControlRef control, const LongDateRec* date)
{
    if (!control || !date) return paramErr;
    static_assert(sizeof(LongDateRec) == 28, "the clock's date is the 28-byte long date record");
    return SetControlData(control, kControlEntireControl, kControlClockLongDateTag, sizeof *date, date);
}

OSStatus GetClockDateTime(ControlRef control, LongDateRec* date) { return GetTagValue(control, kControlClockLongDateTag, date); }

namespace {
CFStringRef MacRomanTitle(const char* title)
{
    return CFStringCreateWithCString(nullptr, title ? title : "", kCFStringEncodingMacRoman);
}
} // namespace

OSStatus CreateNewPushButton(WindowRef window, const Rect* bounds, const char* title, ControlRef* control)
{
    if (!window || !bounds || !control) return paramErr;
    CFStringRef s = MacRomanTitle(title);
    OSStatus status = CreatePushButtonControl(window, bounds, s, control);
    if (s) CFRelease(s);
    return status;
}

OSStatus CreateNewCheckBox(WindowRef window, const Rect* bounds, const char* title, ControlRef* control)
{
    if (!window || !bounds || !control) return paramErr;
    CFStringRef s = MacRomanTitle(title);
    // The 0 starts the box unchecked, and false turns automatic toggling off, so the caller must
    // change the value itself on a click.
    OSStatus status = CreateCheckBoxControl(window, bounds, s, 0, false, control);
    if (s) CFRelease(s);
    return status;
}

OSStatus CreateNewRadioButton(WindowRef window, const Rect* bounds, const char* title, ControlRef* control)
{
    if (!window || !bounds || !control) return paramErr;
    CFStringRef s = MacRomanTitle(title);
    OSStatus status = CreateRadioButtonControl(window, bounds, s, 0, false, control);
    if (s) CFRelease(s);
    return status;
}

// ---- Edit field with little arrows ----------------------------------------------------------

int SetUpEditTextArrowsCombination(DialogRef dialog, int16_t field, int16_t arrows, int16_t minimum,
                                   int16_t maximum, int16_t value)
{
    ControlRef f = ItemControl(dialog, field), a = ItemControl(dialog, arrows);
    if (!f || !a) return 0;
    // The limits are set before the value because the control holds its value within them; a value
    // set first could be cut to the old range.
    SetControlMinimum(a, minimum);
    SetControlMaximum(a, maximum);
    SetControlValue(a, value);
    return WriteNumberIntoField(f, value);
}

int IncDecEditTextArrowsCombination(DialogRef dialog, int16_t field, int16_t arrows, Point where, WindowRef window)
{
    if (!ItemControl(dialog, field) || !ItemControl(dialog, arrows)) return 0;
    ControlRef hit = nullptr;
    // where must be in the window's local coordinates. Any part other than the up button counts as
    // down, a miss included, so call this for clicks on the arrows.
    ControlPartCode part = FindControl(where, window, &hit);
    return StepArrows(dialog, field, arrows, part == kControlUpButtonPart ? 1 : -1);
}

int IncreaseEditTextArrowsCombination(DialogRef dialog, int16_t field, int16_t arrows)
{
    return StepArrows(dialog, field, arrows, 1);
}

int DecreaseEditTextArrowsCombination(DialogRef dialog, int16_t field, int16_t arrows)
{
    return StepArrows(dialog, field, arrows, -1);
}

int GetValuesFromArrowsCombination(DialogRef dialog, int16_t arrows, char* text, int16_t* value)
{
    ControlRef a = ItemControl(dialog, arrows);
    if (!a) return 0;
    int16_t v = GetControlValue(a);
    if (value) *value = v;
    // -32768 and its terminator take 7 bytes; a caller that passes text must offer room for 8.
    if (text) std::snprintf(text, 8, "%d", static_cast<int>(v));
    return 1;
}

// Works the other way from the step calls: the field's number goes into the arrows and the field
// is not rewritten. Text that isn't a legal number returns 0 and leaves the arrows alone.
int UpdateEditTextArrowsCombinationFromText(DialogRef dialog, int16_t field, int16_t arrows)
{
    ControlRef a = ItemControl(dialog, arrows);
    double v = 0;
    if (!a || !ArrowsNumberFromField(ItemControl(dialog, field), &v)) return 0;
    // The clamp comes before the cast, since converting a double outside the target's range is
    // undefined. 40000 becomes 32767, which the control then holds to its own maximum.
    SetControlValue(a, static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0)));
    return 1;
}

int SetUpEditTextArrowsCombination32(DialogRef dialog, int16_t field, int16_t arrows, int32_t minimum,
                                     int32_t maximum, int32_t value)
{
    ControlRef f = ItemControl(dialog, field), a = ItemControl(dialog, arrows);
    if (!f || !a) return 0;
    SetControl32BitMinimum(a, minimum);
    SetControl32BitMaximum(a, maximum);
    SetControl32BitValue(a, value);
    // The value is read back from the arrows, so the field shows what they accepted.
    return WriteNumberIntoField(f, GetControl32BitValue(a));
}

int IncDecEditTextArrowsCombination32(DialogRef dialog, int16_t field, int16_t arrows, ControlPartCode part)
{
    ControlRef f = ItemControl(dialog, field), a = ItemControl(dialog, arrows);
    if (!f || !a) return 0;
    const int64_t step = part == kControlUpButtonPart ? 1 : -1;
    // 64-bit arithmetic keeps 2147483647 + 1 from overflowing; the clamp then brings the sum back
    // to the arrows' maximum.
    const int64_t value = std::clamp<int64_t>(GetControl32BitValue(a) + step, GetControl32BitMinimum(a),
                                              GetControl32BitMaximum(a));
    SetControl32BitValue(a, static_cast<int32_t>(value));
    return WriteNumberIntoField(f, GetControl32BitValue(a));
}

int GetValuesFromArrowsCombination32(DialogRef dialog, int16_t arrows, char* text, int32_t* value)
{
    ControlRef a = ItemControl(dialog, arrows);
    if (!a) return 0;
    const int32_t v = GetControl32BitValue(a);
    if (value) *value = v;
    // -2147483648 takes 11 characters, so text must offer 12 bytes.
    if (text) std::snprintf(text, 12, "%d", static_cast<int>(v));
    return 1;
}

int UpdateEditTextArrowsCombinationFromText32(DialogRef dialog, int16_t field, int16_t arrows)
{
    ControlRef a = ItemControl(dialog, arrows);
    double v = 0;
    if (!a || !ArrowsNumberFromField(ItemControl(dialog, field), &v)) return 0;
    SetControl32BitValue(a, static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0)));
    return 1;
}

// ---- Data-browser selections -------------------------------------------------------------------

int32_t* GetSelectionList(ControlRef browser, int32_t* count)
{
    return ItemList(browser, kDataBrowserItemIsSelected, count, 0);
}

// The spare slot lets the caller append one row without a new allocation. With 3 rows selected,
// count is 3 and index 3 is free but uninitialised.
int32_t* GetSelectionListAllocateOneExtra(ControlRef browser, int32_t* count)
{
    return ItemList(browser, kDataBrowserItemIsSelected, count, 1);
}

int32_t* GetZeroIndexedSortedLongListOfAllItems(ControlRef browser, int32_t* count)
{
    return ItemList(browser, kDataBrowserItemAnyState, count, 0);
}

std::vector<int32_t> SelectedRowsOf(ControlRef browser)
{
    int32_t count = 0;
    std::unique_ptr<int32_t[]> selected(GetSelectionList(browser, &count));
    if (!selected) return {};
    return std::vector<int32_t>(selected.get(), selected.get() + count);
}

void SetDataBrowserSelectionsFromLongList(ControlRef browser, const int32_t* list, int32_t n)
{
    if (!browser || n < 0 || (n > 0 && !list)) return;
    // A lone -1 is taken as no row and leaves the selection unchanged. Its ID would come out as 0,
    // which is kDataBrowserNoItem.
    if (n == 1 && list[0] == -1) return;
    DataBrowserItemID* ids = nullptr;
    if (n > 0) {
        ids = new (std::nothrow) DataBrowserItemID[static_cast<size_t>(n)];
        if (!ids) {
            SendCharMessage("Mem ST%%%$$$89");
            return;
        }
        for (int32_t i = 0; i < n; ++i) ids[i] = static_cast<DataBrowserItemID>(list[i]) + 1;
    }
    if (SetDataBrowserSelectedItems(browser, static_cast<ItemCount>(n), ids, kDataBrowserItemsAssign) != noErr)
        SendCharMessage("Set sel prob @@");
    delete[] ids;
}

void SelectAllInDataBrowser(ControlRef browser)
{
    if (!browser) return;
    int32_t n = 0;
    int32_t* all = GetZeroIndexedSortedLongListOfAllItems(browser, &n);
    ChangeSelection(browser, all, n, kDataBrowserItemsAssign);
    delete[] all;
}

void ClearAllSelectionsInDataBrowser(ControlRef browser)
{
    if (!browser) return;
    int32_t n = 0;
    int32_t* selected = GetSelectionList(browser, &n);
    // Null means that nothing is selected or the read failed, and either way there is nothing to
    // remove.
    if (!selected) return;
    ChangeSelection(browser, selected, n, kDataBrowserItemsRemove);
    delete[] selected;
}

void UpdateAllItemsInTheRootContainerOfThisDataBrowser(ControlRef browser)
{
    if (!browser) return;
    // A count of 0 with no array stands for all items of the root container, so no list of IDs has
    // to be built.
    if (UpdateDataBrowserItems(browser, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty,
                               kDataBrowserNoItem) != noErr)
        SendCharMessage("Set sel prob @@");
}

// Compares pair by pair until two are equal, so neither list needs to be sorted, but the time
// grows with na * nb.
int AnyCrossMatchOfIndicesInVectors(const int32_t* a, int32_t na, const int32_t* b, int32_t nb)
{
    if (!a || !b || nb <= 0) return 0;
    for (int32_t i = 0; i < na; ++i)
        for (int32_t j = 0; j < nb; ++j)
            if (a[i] == b[j]) return 1;
    return 0;
}

// Writes rows as one-based numbers with runs joined by two dots: rows 0, 1, 2, 5 become 1..3,6.
// Runs are found between ascending neighbours, so pass a sorted list; a repeated row is written
// again. The caller's list is changed and holds one-based numbers afterwards, so a second call on
// it would write each number one higher.
int CreateSelIndicesFromLongList(int32_t* list, int32_t n, char* text, int32_t capacity)
{
    if (text && capacity > 0) text[0] = 0;
    if (!list || n <= 0) return 0;
    // INT32_MAX stays as it is, since adding 1 would overflow.
    for (int32_t i = 0; i < n; ++i)
        if (list[i] < INT32_MAX) ++list[i];
    std::string out;
    // The returns below go through here, so the caller gets terminated text even with a result of
    // 0: the part built so far, cut to capacity.
    auto emit = [&](int result) {
        if (text && capacity > 0) {
            size_t k = std::min(out.size(), static_cast<size_t>(capacity) - 1);
            std::memcpy(text, out.data(), k);
            text[k] = 0;
        }
        return result;
    };
    // The 20 spare bytes cover the one piece added without a later test, the end of a last run:
    // two dots and at most 11 characters. Signed arithmetic lets a small capacity go below zero
    // instead of wrapping. With a capacity of 32, up to 12 characters pass.
    auto tooLong = [&] { return static_cast<long long>(out.size()) > static_cast<long long>(capacity) - 20; };
    out = std::to_string(list[0]);
    if (tooLong()) return emit(0);
    bool inRun = false;
    for (int32_t i = 1; i < n; ++i) {
        if (static_cast<int64_t>(list[i]) == static_cast<int64_t>(list[i - 1]) + 1) {
            inRun = true;
        } else {
            if (inRun) out += ".." + std::to_string(list[i - 1]);
            inRun = false;
            out += "," + std::to_string(list[i]);
        }
        if (tooLong()) return emit(0);
    }
    // A run that reaches the end of the list has no following number to close it in the loop.
    if (inRun) out += ".." + std::to_string(list[n - 1]);
    return emit(1);
}

int CreateSelIndicesFromLongListNew(int32_t* list, int32_t n, char* text, int32_t capacity)
{
    return CreateSelIndicesFromLongList(list, n, text, capacity);
}

// ---- Edit-field clipboard and key filters ----------------------------------------------------

void EditTextCntlClear(ControlRef control)
{
    if (!control) return;
    std::string text;
    ByteSelection sel;
    if (ReadFieldState(control, &text, &sel)) {
        // With a bare caret nothing is erased. The caret ends where the selection began, which is
        // where EditTextCntlPaste then starts to insert.
        text.erase(sel.start, sel.end - sel.start);
        WriteFieldState(control, text, sel.start);
    }
    Draw1Control(control);
}

void EditTextCntlCopy(ControlRef control)
{
    if (!control) return;
    std::string text;
    ByteSelection sel;
    if (!ReadFieldState(control, &text, &sel)) return;
    // Clearing comes before GetCurrentScrap because it makes earlier scrap references invalid. The
    // field has been read by then, so a failed read leaves the clipboard alone.
    ClearCurrentScrap();
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) != noErr) return;
    PutScrapFlavor(scrap, 'TEXT', 0, static_cast<Size>(sel.end - sel.start), text.data() + sel.start);
}

void EditTextCntlCut(ControlRef control)
{
    // Copying must come first, since clearing removes the bytes it reads.
    EditTextCntlCopy(control);
    EditTextCntlClear(control);
}

void EditTextCntlPaste(ControlRef control)
{
    if (!control) return;
    EditTextCntlClear(control);
    ScrapRef scrap = nullptr;
    Size size = 0;
    if (GetCurrentScrap(&scrap) != noErr || GetScrapFlavorSize(scrap, 'TEXT', &size) != noErr || size <= 0) return;
    std::string clip(static_cast<size_t>(size), '\0');
    if (GetScrapFlavorData(scrap, 'TEXT', &size, clip.data()) != noErr) return;
    clip.resize(static_cast<size_t>(std::clamp<Size>(size, 0, static_cast<Size>(clip.size()))));
    ControlKeyFilterUPP filter = nullptr;
    Size actual = 0;
    // The filter stays null if the field has none or the call fails, and then the whole clip is
    // accepted.
    GetControlData(control, kControlEditTextPart, kControlEditTextKeyFilterTag, sizeof filter, &filter, &actual);
    // Whole characters go in one at a time, so a filter that counts the text sees it grow.
    for (size_t i = 0; i < clip.size();) {
        size_t len = std::min(UTF8SequenceLength(static_cast<unsigned char>(clip[i])), clip.size() - i);
        bool accepted = true;
        // The filter sees one byte at a time, and a single blocked byte drops the whole character,
        // so no partial sequence goes in. Under the numbers-only filter, pasting a1é inserts just
        // the 1.
        for (size_t k = 0; k < len && filter; ++k) {
            int16_t key = static_cast<unsigned char>(clip[i + k]);
            int16_t ch = key;
            EventModifiers modifiers = 0;
            if (filter(control, &key, &ch, &modifiers) == kControlKeyFilterBlockKey) accepted = false;
        }
        if (accepted) {
            std::string text;
            ByteSelection sel;
            if (!ReadFieldState(control, &text, &sel)) break;
            text.insert(sel.start, clip, i, len);
            WriteFieldState(control, text, sel.start + len);
        }
        i += len;
    }
    Draw1Control(control);
}

void EditTextCntlSelectAll(ControlRef control)
{
    if (!control) return;
    std::string text;
    ReadTagText(control, kControlEditTextPart, kControlEditTextTextTag, &text);
    // Text that can't be read counts as empty and gives a selection of 0 to 0. The end is capped
    // at 32767, the most the record can hold.
    ControlEditTextSelectionRec rec{0, static_cast<int16_t>(std::min<size_t>(text.size(), INT16_MAX))};
    SetControlData(control, kControlEditTextPart, kControlEditTextSelectionTag, sizeof rec, &rec);
    Draw1Control(control);
}

// Skips leading blanks, takes an optional sign and reads digits up to the first other character:
// -12ab gives -12, and text without a number gives 0.
int32_t EditTextCntlAsLong(ControlRef control)
{
    if (!control) return 0;
    std::string text;
    if (ReadTagText(control, kControlEditTextPart, kControlEditTextTextTag, &text) != noErr) return 0;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at 2147483648 in each round, so a long row of digits can't overflow int64_t. The
        // cap is one above INT32_MAX so that -2147483648 can still be reached; the final clamp
        // brings the positive case down to 2147483647.
        if (value > static_cast<int64_t>(INT32_MAX) + 1) value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    if (negative) value = -value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void EditTextCntlSetNumber(ControlRef control, int32_t number)
{
    if (!control) return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", static_cast<int>(number));
    SetControlData(control, kControlEditTextPart, kControlEditTextTextTag, static_cast<Size>(std::strlen(text)), text);
    Draw1Control(control);
}

void EditTextCntlDrawTitle(ControlRef control)
{
    if (!control) return;
    WindowRef window = GetControlOwner(control);
    if (!window) return;
    Str255 title;
    GetControlTitle(control, title);
    Rect bounds;
    GetControlBounds(control, &bounds);
    GrafPtr saved = nullptr;
    GetPort(&saved);
    // The font metrics and string width below are measured in the current port, so the window's
    // port must be set before them.
    SetPort(reinterpret_cast<GrafPtr>(GetWindowPort(window)));
    FontInfo info{};
    GetFontInfo(&info);
    int16_t width = StringWidth(title);
    // Centres the line of text between top and bottom, then goes up by the descent to the
    // baseline. Top 10, bottom 30, ascent 12, descent 3 and leading 1 give 56 / 2 - 3 = 25.
    int32_t baseline = (bounds.top + bounds.bottom + info.ascent + info.descent + info.leading) / 2 - info.descent;
    if (!IsControlActive(control)) {
        RGBColor grey = {0x8000, 0x8000, 0x8000};
        RGBForeColor(&grey);
    }
    MoveTo(static_cast<int16_t>(bounds.left - 7 - width), static_cast<int16_t>(baseline));
    DrawString(title);
    if (!IsControlActive(control)) {
        RGBColor black = {0, 0, 0};
        RGBForeColor(&black);
    }
    SetPort(saved);
}

ControlKeyFilterResult EditTextCntlLengthKeyFilterProc(ControlRef control, int16_t*, int16_t* charCode,
                                                       EventModifiers*)
{
    if (!control || !charCode) return kControlKeyFilterBlockKey;
    if (IsControlChar(*charCode)) return kControlKeyFilterPassKey;
    std::string text;
    ByteSelection sel;
    if (!ReadFieldState(control, &text, &sel)) return kControlKeyFilterPassKey;
    // The limit, in bytes, is kept in the control's reference, so a field with this filter can't
    // use its reference for anything else.
    long limit = static_cast<long>(GetControlReference(control));
    // The selected bytes are about to be replaced, so they don't count: 5 bytes with 2 selected
    // make 3, and under a limit of 5 the key passes.
    long used = static_cast<long>(text.size()) - static_cast<long>(sel.end - sel.start);
    return used < limit ? kControlKeyFilterPassKey : kControlKeyFilterBlockKey;
}

// A minus sign or decimal point is blocked as well, so typing can enter nothing but non-negative
// whole numbers.
ControlKeyFilterResult EditTextCntlNumbersOnlyKeyFilterProc(ControlRef, int16_t*, int16_t* charCode, EventModifiers*)
{
    if (!charCode) return kControlKeyFilterBlockKey;
    if (IsControlChar(*charCode) || (*charCode >= '0' && *charCode <= '9')) return kControlKeyFilterPassKey;
    return kControlKeyFilterBlockKey;
}

ControlKeyFilterResult EditTextCntlNumbersAndLengthKeyFilterProc(ControlRef control, int16_t* keyCode,
                                                                 int16_t* charCode, EventModifiers* modifiers)
{
    if (!charCode) return kControlKeyFilterBlockKey;
    if (IsControlChar(*charCode)) return kControlKeyFilterPassKey;
    if (*charCode >= '0' && *charCode <= '9')
        return EditTextCntlLengthKeyFilterProc(control, keyCode, charCode, modifiers);
    return kControlKeyFilterBlockKey;
}

// ---- Radio group --------------------------------------------------------------------------------

RadioGroup::Entry* RadioGroup::FindValue(int16_t value)
{
    for (Entry& e : entries_)
        if (e.value == value) return &e;
    return nullptr;
}

// The added control becomes the chosen one: after values 1, 2 and 3 are added, 3 is on. Call
// SetValue afterwards for a different start.
void RadioGroup::AddControl(ControlRef control, int16_t value)
{
    entries_.push_back(Entry{control, value});
    SetValue(value);
}

int16_t RadioGroup::GetValue() { return current_; }

int16_t RadioGroup::SetValue(int16_t value)
{
    bool wasMixed = mixed_;
    // SetMixed leaves the other controls as they are, so more than one may be nonzero now; the
    // sweep therefore covers the whole group.
    if (mixed_)
        for (Entry& e : entries_)
            if (e.control && GetControlValue(e.control) != 0) SetControlValue(e.control, 0);
    // A value that is already current touches no control, except after a mixed state, whose sweep
    // has just switched it off, or before the first choice.
    if (value != current_ || wasMixed || !started_) {
        // Off before on, so that setting the current value again leaves it switched on.
        if (Entry* old = FindValue(current_); old && started_ && old->control) SetControlValue(old->control, 0);
        if (Entry* now = FindValue(value); now && now->control) SetControlValue(now->control, 1);
        // Taken over even if no entry has this value; the old control is then off and no other is
        // switched on.
        current_ = value;
        started_ = true;
    }
    mixed_ = false;
    return value;
}

// Shows one control as mixed until the next SetValue, which writes 1 to it even if the same value
// is chosen again, because mixed_ is set.
void RadioGroup::SetMixed(int16_t value)
{
    if (Entry* e = FindValue(value); e && e->control) SetControlValue(e->control, kControlCheckBoxMixedValue);
    current_ = value;
    started_ = true;
    mixed_ = true;
}

// Suits a click handler that knows the control but not its value. A control outside the group
// leaves the current value as it is.
int16_t RadioGroup::SetValueByControl(ControlRef control)
{
    for (Entry& e : entries_)
        if (e.control == control) return SetValue(e.value);
    mixed_ = false;
    return current_;
}

// IDs run from 1 to n because 0 is kDataBrowserNoItem; this is the numbering that ItemList turns
// back into rows. An n of 0 or less adds nothing and counts as success.
bool AddDataBrowserRowsOneToN(ControlRef browser, long n)
{
    if (n <= 0) return true;
    std::vector<DataBrowserItemID> ids(static_cast<size_t>(n));
    for (long k = 0; k < n; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
    return AddDataBrowserItems(browser, kDataBrowserNoItem, static_cast<ItemCount>(n), ids.data(),
                               kDataBrowserItemNoProperty) == noErr;
}

ControlRef MakeDialogListControl(WindowRef window, const Rect& bounds, SRefCon reference,
                                 const DataBrowserCallbacks& callbacks)
{
    if (!window) return nullptr;
    ControlRef made = nullptr;
    if (CreateDataBrowserControl(window, &bounds, kDataBrowserListView, &made) != noErr || !made) return nullptr;
    MakeControlASmallVersion(made);
    SetFrameAndFocusAndAdornmentsForDataBrowser(made, 1);
    // The reference is in place before the callbacks are installed, so a callback can read it from
    // its first call.
    SetControlReference(made, reference);
    DataBrowserCallbacks own = callbacks;
    if (SetDataBrowserCallbacks(made, &own) != noErr) {
        // The half-made list is removed from the window, so the caller gets a complete list or
        // null.
        DisposeControl(made);
        return nullptr;
    }
    return made;
}

ControlRef MakeDialogListControl(WindowRef window, const Rect& bounds, SRefCon reference,
                                 DataBrowserItemDataUPP itemData, DataBrowserItemCompareUPP compare,
                                 DataBrowserItemNotificationUPP notification)
{
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = itemData;
    callbacks.u.v1.itemCompareCallback = compare;
    callbacks.u.v1.itemNotificationCallback = notification;
    return MakeDialogListControl(window, bounds, reference, callbacks);
}

bool AddDialogListColumnTo(ControlRef list, const DialogListColumn& c)
{
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = c.property;
    column.propertyDesc.propertyType = c.type;
    // A nonzero exactFlags replaces the whole set, and movableAndSortable and editable are then
    // ignored. Otherwise the selection flag is set and those two add theirs.
    column.propertyDesc.propertyFlags =
        c.exactFlags ? c.exactFlags
                     : kDataBrowserListViewSelectionColumn |
                           (c.movableAndSortable ? kDataBrowserListViewMovableColumn | kDataBrowserListViewSortableColumn
                                                 : 0u) |
                           (c.editable ? kDataBrowserPropertyIsEditable : 0u);
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = c.minimumWidth;
    column.headerBtnDesc.maximumWidth = c.maximumWidth;
    column.headerBtnDesc.titleOffset = c.titleOffset;
    column.headerBtnDesc.titleString = CFStringCreateWithCString(nullptr, c.title, kCFStringEncodingUTF8);
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    // The flags name the members that count; without them font and just below would be ignored.
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask | kControlUseJustMask;
    column.headerBtnDesc.btnFontStyle.font = c.headerFont;
    column.headerBtnDesc.btnFontStyle.just = static_cast<int16_t>(c.centredTitle ? int{teCenter} : int{teFlushLeft});
    const bool added = AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn) == noErr;
    // Released after the add, which uses it, and on failure too; it is null if the title isn't
    // valid UTF-8.
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
    return added;
}

OSStatus SetDataBrowserItemDataUTF8(DataBrowserItemDataRef data, const char* text)
{
    CFStringRef s = CFStringCreateWithCString(nullptr, text ? text : "", kCFStringEncodingUTF8);
    // Text that isn't valid UTF-8 gives no string, and this error is returned before the item's
    // data is touched.
    if (!s) return errDataBrowserPropertyNotSupported;
    const OSStatus status = SetDataBrowserItemDataText(data, s);
    CFRelease(s);
    return status;
}
