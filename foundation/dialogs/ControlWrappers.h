#pragma once
// Typed wrappers over the tagged data of controls: texts and selections of the classic
// edit field ('etxt', bytes) and the Unicode edit field ('eutx', selections in UTF-16
// units; both hold UTF-8 here), clock values, a few properties of static texts, progress
// bars, push buttons, list boxes and icons; the edit field with little arrows; selections
// of data-browser lists as sorted zero-based index vectors and their compact text; a
// small radio group; the edit-field clipboard and key-filter routines. Null controls give
// -50; other results are platform statuses.
#include "foundation/dates/DateStrings.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ---- Edit fields and other controls -------------------------------------------------------

// Classic field: up to `capacity` bytes of the text (cut at the last whole character),
// terminated after them (the buffer holds capacity + 1 bytes), 0. Unicode field: the UTF-8
// text with its terminator in at most `capacity` bytes, 0; when it does not fit, the text
// cut at the last whole character that fits and 1. A failed read empties the text and
// gives its status; another kind of control leaves the buffer alone and gives
// errDataNotSupported.
OSStatus GetEditTextCharText(ControlRef control, char* text, long capacity);
// Classic field: the bytes become the text. Unicode field: the text read as UTF-8, else in
// the application's encoding, else as Mac Roman. Redraws on success when asked. Another
// kind of control, or a text no string results from, gives 0 and changes nothing.
OSStatus SetEditTextCharText(ControlRef control, const char* text, Boolean redraw);
OSStatus GetEditTextText(ControlRef control, Str255 text);  // at most 255 bytes
OSStatus SetEditTextText(ControlRef control, ConstStr255Param text, Boolean redraw);
OSStatus SetUnicodeEditTextSingleLineOnly(ControlRef control);
OSStatus SetEditTextTextFontSize(ControlRef control, int16_t size);
OSStatus SetEditTextSelection(ControlRef control, int16_t start, int16_t end);
OSStatus GetEditTextSelection(ControlRef control, int16_t* start, int16_t* end);
// The selection as byte offsets of the field's UTF-8 text (a Unicode field's UTF-16
// offsets converted); the status of reading the selection.
OSStatus GetUTF8EditTextSelection(ControlRef control, int16_t* start, int16_t* end);
OSStatus SetEditTextKeyFilter(ControlRef control, ControlKeyFilterUPP filter);  // -50 for a null filter
OSStatus SetListBoxKeyFilter(ControlRef control, ControlKeyFilterUPP filter);
OSStatus GetEditTextPasswordText(ControlRef control, Str255 text);
OSStatus GetStaticTextText(ControlRef control, Str255 text);
OSStatus SetStaticTextText(ControlRef control, ConstStr255Param text, Boolean redraw);
OSStatus GetStaticTextTextHeight(ControlRef control, int16_t* height);
OSStatus SetProgressIndicatorState(ControlRef control, Boolean determinate);
OSStatus GetProgressIndicatorState(ControlRef control, Boolean* determinate);
OSStatus SetPushButtonDefaultState(ControlRef control, Boolean isDefault);
OSStatus GetPushButtonDefaultState(ControlRef control, Boolean* isDefault);
OSStatus GetListBoxListHandle(ControlRef control, ListHandle* list);
OSStatus SetIconControlTransform(ControlRef control, int16_t transform);
OSStatus SetIconControlAlignment(ControlRef control, int16_t alignment);
OSStatus SetClockDateTime(ControlRef control, const LongDateRec* date);
OSStatus GetClockDateTime(ControlRef control, LongDateRec* date);
// Titles in Mac Roman. Check box and radio button start at 0 and do not toggle themselves.
OSStatus CreateNewPushButton(WindowRef window, const Rect* bounds, const char* title, ControlRef* control);
OSStatus CreateNewCheckBox(WindowRef window, const Rect* bounds, const char* title, ControlRef* control);
OSStatus CreateNewRadioButton(WindowRef window, const Rect* bounds, const char* title, ControlRef* control);

// ---- Edit field with little arrows (0 when an item is not a control) ----------------------

int SetUpEditTextArrowsCombination(DialogRef dialog, int16_t field, int16_t arrows, int16_t minimum,
                                   int16_t maximum, int16_t value);
int IncDecEditTextArrowsCombination(DialogRef dialog, int16_t field, int16_t arrows, Point where,
                                    WindowRef window);
int IncreaseEditTextArrowsCombination(DialogRef dialog, int16_t field, int16_t arrows);
int DecreaseEditTextArrowsCombination(DialogRef dialog, int16_t field, int16_t arrows);
// The arrows' value and its decimal text (at least 8 bytes); 1.
int GetValuesFromArrowsCombination(DialogRef dialog, int16_t arrows, char* text, int16_t* value);
// A legal number x in the field (its first 128 bytes) gives the arrows x + 0.1 truncated
// toward zero, 1; otherwise 0 and nothing changes.
int UpdateEditTextArrowsCombinationFromText(DialogRef dialog, int16_t field, int16_t arrows);

// The same over the arrows' 32-bit values, for counts beyond 32767: the arrows keep the
// value within their range; the text of GetValuesFromArrowsCombination32 needs 12 bytes.
// The step is the arrow pressed (PlatformTakeTheLastPressedPart of the arrows): the up
// arrow adds 1, any other part subtracts 1.
int SetUpEditTextArrowsCombination32(DialogRef dialog, int16_t field, int16_t arrows, int32_t minimum,
                                     int32_t maximum, int32_t value);
int IncDecEditTextArrowsCombination32(DialogRef dialog, int16_t field, int16_t arrows, ControlPartCode part);
int GetValuesFromArrowsCombination32(DialogRef dialog, int16_t arrows, char* text, int32_t* value);
int UpdateEditTextArrowsCombinationFromText32(DialogRef dialog, int16_t field, int16_t arrows);

// ---- Data-browser selections (item ID = zero-based row + 1) --------------------------------

// New arrays (delete[]) of zero-based indices, sorted; null and count 0 when empty or failed.
int32_t* GetSelectionList(ControlRef browser, int32_t* count);
int32_t* GetSelectionListAllocateOneExtra(ControlRef browser, int32_t* count);
int32_t* GetZeroIndexedSortedLongListOfAllItems(ControlRef browser, int32_t* count);
// The selection as a vector of zero-based indices, sorted; empty when none or failed.
std::vector<int32_t> SelectedRowsOf(ControlRef browser);
// Exactly the n listed items become the selection; n = 0 clears it; {-1} changes nothing.
void SetDataBrowserSelectionsFromLongList(ControlRef browser, const int32_t* list, int32_t n);
void SelectAllInDataBrowser(ControlRef browser);
void ClearAllSelectionsInDataBrowser(ControlRef browser);
void UpdateAllItemsInTheRootContainerOfThisDataBrowser(ControlRef browser);
// Rows with the item ids 1 to n (nothing for n <= 0); false when the browser refuses them.
bool AddDataBrowserRowsOneToN(ControlRef browser, long n);
// A cell's text from UTF-8.
OSStatus SetDataBrowserItemDataUTF8(DataBrowserItemDataRef data, const char* text);
inline OSStatus SetDataBrowserItemDataUTF8(DataBrowserItemDataRef data, const std::string& text)
{
    return SetDataBrowserItemDataUTF8(data, text.c_str());
}
// A column of a dialog's list: selectable, by default movable and sortable with its header
// in the views font, the title at the offset. A list whose columns take other flags (an
// editable column that is not the selection column, a selection column that does not sort)
// names them in exactFlags, which then stands in place of the three booleans.
struct DialogListColumn {
    DataBrowserPropertyID property;
    const char* title;
    uint16_t minimumWidth, maximumWidth;
    int16_t titleOffset;
    DataBrowserPropertyType type = kDataBrowserTextType;
    bool centredTitle = false;
    bool editable = false;
    bool movableAndSortable = true;
    ThemeFontID headerFont = kThemeViewsFont;
    DataBrowserPropertyFlags exactFlags = 0;
};
// A list view in `bounds` of the window with the look of the dialogs' lists (small, frame,
// focus ring and filled highlight), `reference` as its reference value and the callbacks;
// null when a call fails. The caller gives it its control font.
ControlRef MakeDialogListControl(WindowRef window, const Rect& bounds, SRefCon reference,
                                 const DataBrowserCallbacks& callbacks);
// The same with the three callbacks most lists give (item data, comparison, notification).
ControlRef MakeDialogListControl(WindowRef window, const Rect& bounds, SRefCon reference,
                                 DataBrowserItemDataUPP itemData, DataBrowserItemCompareUPP compare,
                                 DataBrowserItemNotificationUPP notification);
bool AddDialogListColumnTo(ControlRef list, const DialogListColumn& column);
int AnyCrossMatchOfIndicesInVectors(const int32_t* a, int32_t na, const int32_t* b, int32_t nb);
// The compact text ("1..3,5,7..8") of the list, which is raised by 1 in place first (it
// stays one-based for the caller). 1; 0 with no values or when the text grows beyond
// capacity - 20 bytes (the text is left as far as it got). Never writes beyond capacity.
int CreateSelIndicesFromLongList(int32_t* list, int32_t n, char* text, int32_t capacity);
int CreateSelIndicesFromLongListNew(int32_t* list, int32_t n, char* text, int32_t capacity);

// ---- Edit-field clipboard and key filters (the edit-text part of a classic field) ---------

void EditTextCntlClear(ControlRef control);
void EditTextCntlCopy(ControlRef control);
void EditTextCntlCut(ControlRef control);
// Inserts the clipboard's text at the caret, each byte offered to the field's key filter
// first; a character any of whose bytes is refused is left out whole.
void EditTextCntlPaste(ControlRef control);
void EditTextCntlSelectAll(ControlRef control);
// An optional sign and digits, clamped to 32 bits; 0 when no number is read.
int32_t EditTextCntlAsLong(ControlRef control);
void EditTextCntlSetNumber(ControlRef control, int32_t number);
void EditTextCntlDrawTitle(ControlRef control);
// The text's length limit is the control's reference value; when the field is full only
// control characters (0 to 31 and 127: backspace, tab, arrows) pass.
ControlKeyFilterResult EditTextCntlLengthKeyFilterProc(ControlRef control, int16_t* keyCode, int16_t* charCode,
                                                       EventModifiers* modifiers);
ControlKeyFilterResult EditTextCntlNumbersOnlyKeyFilterProc(ControlRef control, int16_t* keyCode,
                                                            int16_t* charCode, EventModifiers* modifiers);
ControlKeyFilterResult EditTextCntlNumbersAndLengthKeyFilterProc(ControlRef control, int16_t* keyCode,
                                                                 int16_t* charCode, EventModifiers* modifiers);

// ---- Radio group --------------------------------------------------------------------------

// Controls each standing for a value, exactly one switched on (or one shown mixed).
class RadioGroup {
public:
    RadioGroup() = default;
    virtual ~RadioGroup() = default;
    // Appends the entry and switches it on.
    virtual void AddControl(ControlRef control, int16_t value);
    virtual int16_t GetValue();
    virtual int16_t SetValue(int16_t value);
    // The first entry of the value shows the mixed state (2).
    virtual void SetMixed(int16_t value);
    virtual int16_t SetValueByControl(ControlRef control);

private:
    struct Entry {
        ControlRef control;
        int16_t value;
    };
    Entry* FindValue(int16_t value);
    std::vector<Entry> entries_;
    int16_t current_ = 0;
    bool started_ = false;  // whether any value has been made current yet
    bool mixed_ = false;
};
