// Dialog items by number, on the headless model and on GTK widgets: pop-ups chosen by text
// (the nearest preset renamed, words never), item deletion, slider and field pairs, check
// boxes, bevel buttons as a radio group, edit fields with arrows, texts cut at whole
// characters, missing controls, and clocks set to the present moment.
#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/ClockControls.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/tests/DialogItemsFixture.h"
#include "platform/core/Time.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "tests/support/XTestPointer.h"

#include <gtk/gtk.h>

#include <cstring>
#include <string>

namespace {

using Utils = UDialogUtils;

std::string ItemText(DialogRef d, int16_t item)
{
    char text[1023];
    Utils::GetItemTextAsCString(d, item, text);
    return text;
}

std::string MenuText(ControlRef c, int item)
{
    const char* t = GetMenuItemTextUTF8(GetControlPopupMenuHandle(c), static_cast<MenuItemIndex>(item));
    return t ? t : "(none)";
}

TEST_P(DialogItemsTest, PopupChosenByText)
{
    struct Row {
        int16_t item;
        const char* text;
        int result;
        int16_t selected;      // expected value afterwards
        int renamed;           // the item that carries the text afterwards (0: none)
    } rows[] = {
        {10, "12", 1, 3, 3},   // exact match
        {10, "11", 1, 2, 2},   // 10 and 12 are both 1 away: the first, 10, becomes 11
        {10, "250", 0, 2, 0},  // nothing within 99
        {16, "Bold", 0, 1, 0}, // a word matching no entry selects nothing
        {16, "Outline", 1, 3, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(Utils::SetPopupMenuItemMenuSelectWithCString(dialog_, row.item, row.text), row.result);
        EXPECT_EQ(Utils::GetPopupMenuItemMenuSelect(dialog_, row.item), row.selected);
        if (row.renamed) {
            EXPECT_EQ(MenuText(Item(row.item), row.renamed), row.text);
        }
    }
    EXPECT_EQ(MenuText(Item(16), 1), "Plain");
    EXPECT_EQ(MenuText(Item(10), 1), "9");
    char text[256];
    Utils::GetPopupMenuItemMenuSelectAsCString(dialog_, 10, text);
    EXPECT_STREQ(text, "11");
    EXPECT_EQ(Utils::SetPopupMenuItemMenuSelectWithCString(dialog_, 10, nullptr), 0);
    EXPECT_EQ(Utils::SetPopupMenuItemMenuSelectWithCString(dialog_, 99, "9"), 0);
}

TEST_P(DialogItemsTest, PopupItemsAppendedAndDeleted)
{
    ControlRef c = Item(16);
    Utils::DeleteMenuItemInPopupMenu(dialog_, 16, 3);
    EXPECT_EQ(CountMenuItems(GetControlPopupMenuHandle(c)), 2);
    EXPECT_EQ(Utils::GetPopupMenuItemMenuSelect(dialog_, 16), 2);
    EXPECT_EQ(Utils::GetItemMaxValue(dialog_, 16), 2);
    Utils::DeleteMenuItemInPopupMenu(dialog_, 16, 1);
    EXPECT_EQ(Utils::GetPopupMenuItemMenuSelect(dialog_, 16), 1);
    EXPECT_EQ(MenuText(c, 1), "Italic");
    Utils::DeleteMenuItemInPopupMenu(dialog_, 16, 5);  // beyond the end: nothing
    EXPECT_EQ(CountMenuItems(GetControlPopupMenuHandle(c)), 1);
    Utils::AppendMenuToPopupMenu(dialog_, 16, "Shadow");
    EXPECT_EQ(Utils::GetPopupMenuItemMenuSelect(dialog_, 16), 2);
    EXPECT_EQ(Utils::GetItemMaxValue(dialog_, 16), 2);
    EXPECT_EQ(MenuText(c, 2), "Shadow");
}

TEST_P(DialogItemsTest, ValuesSlidersAndCheckBoxes)
{
    // Slider 0 to 100 at 40 with its field.
    Utils::SetItemTextWithCString(dialog_, 9, "150");
    Utils::SynchonizeSliderWithEditField(dialog_, 9, 8);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 8), 40);
    EXPECT_EQ(ItemText(dialog_, 9), "40");
    Utils::SetItemTextWithCString(dialog_, 9, "70");
    Utils::SynchonizeSliderWithEditField(dialog_, 9, 8);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 8), 70);
    Utils::SetItemTextWithCString(dialog_, 9, "");
    Utils::SynchonizeEditFieldWithSliderIfEditFieldNotEmpty(dialog_, 9, 8);
    EXPECT_EQ(ItemText(dialog_, 9), "");
    Utils::SetItemValue(dialog_, 8, 100);
    Utils::IncreaseSliderEditControlGroup(dialog_, 9, 8);  // at the limit: nothing
    EXPECT_EQ(ItemText(dialog_, 9), "");
    Utils::DecreaseSliderEditControlGroup(dialog_, 9, 8);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 8), 99);
    EXPECT_EQ(ItemText(dialog_, 9), "99");
    EXPECT_EQ(Utils::GetItemTextAsInteger(dialog_, 9), 99);
    int16_t mn = -1, mx = -1, v = -1;
    Utils::GetLegalRangeAndValue(dialog_, 8, &mn, &mx, &v);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 100);
    EXPECT_EQ(v, 99);

    // Check boxes: the mixed one (2) toggles to 0, an unchecked one to 1.
    EXPECT_EQ(Utils::GetItemValue(dialog_, 4), 2);
    EXPECT_EQ(Utils::ToggleCheckBox(dialog_, 4), 0);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 4), 0);
    EXPECT_EQ(Utils::ToggleCheckBox(dialog_, 3), 1);
    EXPECT_EQ(Utils::ToggleCheckBox(dialog_, 3), 0);

    // Bevel buttons as a radio group; a listed item without a control stops the walk.
    const int16_t bevels[] = {5, 6, 7};
    Utils::BevelButtomRadioGroupClicked(dialog_, 1, bevels, 3);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 5), 0);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 6), 1);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 7), 0);
    const int16_t broken[] = {7, 99, 5};
    Utils::BevelButtomRadioGroupClicked(dialog_, 0, broken, 3);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 7), 1);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 5), 0);

    // Items without a control.
    EXPECT_EQ(Utils::GetItemControlHandle(dialog_, 99), nullptr);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 99), 0);
    Utils::GetLegalRange(dialog_, 99, &mn, &mx);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 1);
    EXPECT_EQ(Utils::GetItemTextAsInteger(dialog_, 99), -1);
    EXPECT_EQ(Utils::IsDialogItemActive(dialog_, 99), 0);
    EXPECT_EQ(Utils::IsDialogItemActive(dialog_, 3), 1);
    Utils::EnableDialogItem(dialog_, 3, false);
    EXPECT_EQ(Utils::IsDialogItemActive(dialog_, 3), 0);
}

TEST_P(DialogItemsTest, EditFieldWithArrows)
{
    struct Row {
        const char* text;
        int result;
        int16_t value;
    } rows[] = {{"7.95", 1, 8}, {"7.85", 1, 7}, {"abc", 0, 7}, {"-2.5", 1, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Utils::SetItemTextWithCString(dialog_, 11, row.text);
        EXPECT_EQ(UpdateEditTextArrowsCombinationFromText(dialog_, 11, 12), row.result);
        EXPECT_EQ(Utils::GetItemValue(dialog_, 12), row.value);
    }
    // At the maximum the value stays and the same text is written again.
    EXPECT_EQ(SetUpEditTextArrowsCombination(dialog_, 11, 12, 0, 10, 10), 1);
    EXPECT_EQ(IncreaseEditTextArrowsCombination(dialog_, 11, 12), 1);
    EXPECT_EQ(Utils::GetItemValue(dialog_, 12), 10);
    EXPECT_EQ(ItemText(dialog_, 11), "10");
    EXPECT_EQ(DecreaseEditTextArrowsCombination(dialog_, 11, 12), 1);
    EXPECT_EQ(ItemText(dialog_, 11), "9");
    char text[8];
    int16_t value = 0;
    EXPECT_EQ(GetValuesFromArrowsCombination(dialog_, 12, text, &value), 1);
    EXPECT_EQ(value, 9);
    EXPECT_STREQ(text, "9");
    EXPECT_EQ(SetUpEditTextArrowsCombination(dialog_, 11, 99, 0, 10, 5), 0);
}

TEST_P(DialogItemsTest, EditFieldWithArrowsBeyondSixteenBits)
{
    ASSERT_EQ(SetUpEditTextArrowsCombination32(dialog_, 11, 12, 1, 999999, 1), 1);
    struct Row {
        const char* text;
        int result;
        int32_t value;
    } rows[] = {{"40000", 1, 40000}, {"1000000", 1, 999999}, {"abc", 0, 999999}, {"-3", 1, 1}, {"123456.95", 1, 123457}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Utils::SetItemTextWithCString(dialog_, 11, row.text);
        EXPECT_EQ(UpdateEditTextArrowsCombinationFromText32(dialog_, 11, 12), row.result);
        EXPECT_EQ(GetControl32BitValue(Item(12)), row.value);
    }
    // The typed text stays as it is; the value handed over is the arrows'.
    Utils::SetItemTextWithCString(dialog_, 11, "5000000");
    UpdateEditTextArrowsCombinationFromText32(dialog_, 11, 12);
    EXPECT_EQ(ItemText(dialog_, 11), "5000000");
    char text[12];
    int32_t value = 0;
    EXPECT_EQ(GetValuesFromArrowsCombination32(dialog_, 12, text, &value), 1);
    EXPECT_EQ(value, 999999);
    EXPECT_STREQ(text, "999999");
    EXPECT_EQ(SetUpEditTextArrowsCombination32(dialog_, 11, 99, 0, 10, 5), 0);
}

TEST_P(DialogItemsTest, TextsCutAtWholeCharacters)
{
    ControlRef field = Item(9);
    // 15 bytes with "é" at bytes 9 and 10: capacity 10 keeps the 9 bytes before it.
    SetEditTextCharText(field, "abcdefghi\xC3\xA9xyzw", false);
    char text[11];
    EXPECT_EQ(GetEditTextCharText(field, text, 10), 0);
    EXPECT_STREQ(text, "abcdefghi");
    SetEditTextCharText(field, "abcdefghijklmno", false);
    EXPECT_EQ(GetEditTextCharText(field, text, 10), 0);
    EXPECT_STREQ(text, "abcdefghij");
    // A Unicode field that does not fit gives 1 and its whole characters that fit.
    ControlRef uni = Item(15);
    SetEditTextCharText(uni, "abcdefgh\xC3\xA9z", false);
    EXPECT_EQ(GetEditTextCharText(uni, text, 10), 1);
    EXPECT_STREQ(text, "abcdefgh");
    EXPECT_EQ(GetEditTextCharText(uni, text, 11), 1);
    EXPECT_STREQ(text, "abcdefgh\xC3\xA9");
    // Another kind of control leaves the buffer alone.
    std::strcpy(text, "keep");
    EXPECT_NE(GetEditTextCharText(Item(3), text, 10), 0);
    EXPECT_STREQ(text, "keep");
    EXPECT_EQ(GetEditTextCharText(nullptr, text, 10), paramErr);

    // Static text: at most 255 bytes, never half a character.
    std::string longText = std::string(254, 's') + "\xC3\xA9" + std::string(44, 't');
    Utils::SetStaticItemTextWithCString(dialog_, 13, longText.c_str());
    Str255 shown;
    Utils::GetItemText(dialog_, 13, shown);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(shown + 1), shown[0]), std::string(254, 's'));
    // The edit field's text: at most 1022 bytes.
    std::string big = std::string(1021, 'e') + "\xC3\xA9" + "more";
    Utils::SetItemTextWithCString(dialog_, 15, big.c_str());
    EXPECT_EQ(ItemText(dialog_, 15), std::string(1021, 'e'));
    Utils::SetItemTextWithCString(dialog_, 9, big.c_str());
    EXPECT_EQ(ItemText(dialog_, 9), std::string(1021, 'e'));
}

TEST_P(DialogItemsTest, SelectionOffsetsCountUTF16Units)
{
    ControlRef uni = Item(15);
    // "a", U+1F600 (two UTF-16 units, four bytes), "b".
    ASSERT_EQ(SetEditTextCharText(uni, "a\xF0\x9F\x98\x80" "b", true), noErr);
    ASSERT_EQ(SetEditTextSelection(uni, 1, 3), noErr);
    int16_t start = -1, end = -1;
    EXPECT_EQ(GetEditTextSelection(uni, &start, &end), noErr);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    EXPECT_EQ(GetUTF8EditTextSelection(uni, &start, &end), noErr);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 5);
    // A classic field's offsets are bytes already.
    ControlRef classic = Item(9);
    SetEditTextCharText(classic, "hello", true);
    SetEditTextSelection(classic, 1, 4);
    EXPECT_EQ(GetUTF8EditTextSelection(classic, &start, &end), noErr);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    EXPECT_EQ(GetEditTextSelection(nullptr, &start, &end), paramErr);
}

TEST_P(DialogItemsTest, KeyFiltersOnTypedKeys)
{
    ControlRef field = Item(11);
    SetEditTextCharText(field, "", false);
    SetControlReference(field, 3);  // the length limit
    ASSERT_EQ(SetEditTextKeyFilter(field, EditTextCntlNumbersAndLengthKeyFilterProc), noErr);
    EXPECT_EQ(SetEditTextKeyFilter(field, nullptr), paramErr);
    // One key at a time, as typing inserts them.
    for (const char* key : {"1", "2", "a", "3", "4", "5"}) PlatformTypeIntoControl(field, key);
    EXPECT_EQ(ItemText(dialog_, 11), "123");
    // Full: control characters (backspace, arrows, tab) still pass, digits do not.
    for (int16_t ch : {8, 9, 28, 29, 30, 31, 127}) {
        int16_t key = ch, c = ch;
        EventModifiers m = 0;
        EXPECT_EQ(EditTextCntlLengthKeyFilterProc(field, &key, &c, &m), kControlKeyFilterPassKey) << ch;
        EXPECT_EQ(EditTextCntlNumbersAndLengthKeyFilterProc(field, &key, &c, &m), kControlKeyFilterPassKey) << ch;
    }
    int16_t key = '7', c = '7';
    EventModifiers m = 0;
    EXPECT_EQ(EditTextCntlNumbersAndLengthKeyFilterProc(field, &key, &c, &m), kControlKeyFilterBlockKey);
    // With a selection the typed key replaces it, so it passes.
    SetEditTextSelection(field, 0, 1);
    EXPECT_EQ(EditTextCntlLengthKeyFilterProc(field, &key, &c, &m), kControlKeyFilterPassKey);
    c = 'x';
    EXPECT_EQ(EditTextCntlNumbersOnlyKeyFilterProc(field, &key, &c, &m), kControlKeyFilterBlockKey);
    // Backspace typed into the full field goes through the filter and deletes.
    SetEditTextSelection(field, 3, 3);
    HandleControlKey(field, 0x33, 8, 0);
    EXPECT_EQ(ItemText(dialog_, 11), "12");
}

bool HasTheToplevelFocus(void* w)
{
    GtkWidget* gw = GetWindowGtkWindow(static_cast<WindowRef>(w));
    return gw && gtk_window_has_toplevel_focus(GTK_WINDOW(gw));
}

struct TypedInto {
    DialogRef dialog;
    int16_t item;
    std::string before;
};

bool TextChanged(void* t)
{
    auto* typed = static_cast<TypedInto*>(t);
    return ItemText(typed->dialog, typed->item) != typed->before;
}

// A field pointed at again while it holds the focus (as a dialog does after an alert refused
// its text) has its whole text selected, so the user's next key replaces the refused text;
// typed on the X server when it is there, through the model otherwise. (The caret stayed
// where typing left it, and "abc" then "3" read "abc3".)
TEST_P(DialogItemsTest, AFocusedFieldPointedAtAgainHasItsTextSelected)
{
    const bool realKeys = GetParam() && xtestpointer::Available();
    WindowRef w = GetDialogWindow(dialog_);
    if (realKeys) {
        ShowWindow(w);
        SelectWindow(w);
        ASSERT_TRUE(PumpUntil(HasTheToplevelFocus, w, 3000));
    }
    // One key into the item, on the server or through the model, as the user types it.
    auto type = [&](int16_t item, unsigned long keysym, const char* text) {
        if (!realKeys) {
            PlatformTypeIntoControl(Item(item), text);
            return;
        }
        TypedInto typed{dialog_, item, ItemText(dialog_, item)};
        xtestpointer::Key(keysym, true);
        xtestpointer::Key(keysym, false);
        PumpUntil(TextChanged, &typed, 2000);
    };
    ASSERT_EQ(Utils::SetKeyboardFocus(dialog_, 11), noErr);
    SetEditTextCharText(Item(11), "", false);
    type(11, GDK_KEY_a, "a");
    type(11, GDK_KEY_b, "b");
    type(11, GDK_KEY_c, "c");
    ASSERT_EQ(ItemText(dialog_, 11), "abc");
    ASSERT_EQ(Utils::SetKeyboardFocus(dialog_, 11), noErr);
    type(11, GDK_KEY_3, "3");
    EXPECT_EQ(ItemText(dialog_, 11), "3");
    // A field pointed at while another control has the focus takes it with its text selected.
    ASSERT_EQ(Utils::SetKeyboardFocus(dialog_, 9), noErr);
    type(9, GDK_KEY_7, "7");
    EXPECT_EQ(ItemText(dialog_, 9), "7");
}

TEST_P(DialogItemsTest, ClipboardRoutinesAndNumbers)
{
    ControlRef field = Item(11);
    SetEditTextCharText(field, "12345", false);
    SetEditTextSelection(field, 1, 3);
    EditTextCntlCut(field);
    EXPECT_EQ(ItemText(dialog_, 11), "145");
    SetEditTextSelection(field, 3, 3);
    SetControlReference(field, 4);
    SetEditTextKeyFilter(field, EditTextCntlNumbersAndLengthKeyFilterProc);
    EditTextCntlPaste(field);  // "23": only one digit fits
    EXPECT_EQ(ItemText(dialog_, 11), "1452");
    EditTextCntlSelectAll(field);
    EditTextCntlClear(field);
    EXPECT_EQ(ItemText(dialog_, 11), "");
    struct Row {
        const char* text;
        int32_t value;
    } rows[] = {{"42", 42}, {"-17x", -17}, {"+8", 8}, {"", 0}, {"abc", 0}, {"99999999999", INT32_MAX},
                {"-99999999999", INT32_MIN}};
    for (const Row& row : rows) {
        SetEditTextCharText(field, row.text, false);
        EXPECT_EQ(EditTextCntlAsLong(field), row.value) << row.text;
    }
    EditTextCntlSetNumber(field, -305);
    EXPECT_EQ(ItemText(dialog_, 11), "-305");
}

TEST_P(DialogItemsTest, ClockSetToThePresent)
{
    UseFakeClock(600);
    uint32_t now = 0;
    GetDateTime(&now);
    ControlRef clock = Item(17);
    ASSERT_EQ(SetClockControlToPresentTime(clock), noErr);
    LongDateRec shown{}, expected{};
    ASSERT_EQ(GetClockDateTime(clock, &shown), noErr);
    GetTimeRecFromDFP(static_cast<double>(now), &expected);
    EXPECT_EQ(shown.year, expected.year);
    EXPECT_EQ(shown.month, expected.month);
    EXPECT_EQ(shown.day, expected.day);
    EXPECT_EQ(shown.hour, expected.hour);
    EXPECT_EQ(shown.minute, expected.minute);
    EXPECT_EQ(shown.dayOfWeek, 0);
    EXPECT_EQ(SetClockControlToPresentDate(clock), noErr);
    EXPECT_EQ(SetClockControlToPresentDate(nullptr), paramErr);
    UseRealClock();
}

TEST_P(DialogItemsTest, ListViewSelections)
{
    ControlRef list = Item(14);
    ASSERT_EQ(AddDataBrowserItems(list, kDataBrowserNoItem, 10, nullptr, kDataBrowserItemNoProperty), noErr);
    const int32_t rows[] = {6, 2};
    SetDataBrowserSelectionsFromLongList(list, rows, 2);
    int32_t n = -1;
    int32_t* selected = GetSelectionList(list, &n);
    ASSERT_NE(selected, nullptr);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(selected[0], 2);
    EXPECT_EQ(selected[1], 6);
    delete[] selected;
    const int32_t none[] = {-1};
    SetDataBrowserSelectionsFromLongList(list, none, 1);  // leaves the selection
    selected = GetSelectionListAllocateOneExtra(list, &n);
    EXPECT_EQ(n, 2);
    delete[] selected;
    SetDataBrowserSelectionsFromLongList(list, nullptr, 0);  // clears it
    EXPECT_EQ(GetSelectionList(list, &n), nullptr);
    EXPECT_EQ(n, 0);
    SelectAllInDataBrowser(list);
    selected = GetSelectionList(list, &n);
    EXPECT_EQ(n, 10);
    delete[] selected;
    ClearAllSelectionsInDataBrowser(list);
    EXPECT_EQ(GetSelectionList(list, &n), nullptr);
    int32_t* all = GetZeroIndexedSortedLongListOfAllItems(list, &n);
    ASSERT_EQ(n, 10);
    EXPECT_EQ(all[0], 0);
    EXPECT_EQ(all[9], 9);
    delete[] all;
    UpdateAllItemsInTheRootContainerOfThisDataBrowser(list);
}

TEST_P(DialogItemsTest, RadioGroupAddSetMixedAndByControl)
{
    ControlRef a = Item(3), b = Item(4), c = nullptr;
    Rect r = {300, 10, 318, 150};
    ASSERT_EQ(CreateNewCheckBox(GetDialogWindow(dialog_), &r, "Third", &c), noErr);
    EXPECT_EQ(GetControlValue(c), 0);
    RadioGroup group;
    group.AddControl(a, 10);
    group.AddControl(b, 20);
    group.AddControl(c, 30);  // the control added last is on
    EXPECT_EQ(group.GetValue(), 30);
    EXPECT_EQ(GetControlValue(a), 0);
    EXPECT_EQ(GetControlValue(b), 0);
    EXPECT_EQ(GetControlValue(c), 1);
    EXPECT_EQ(group.SetValue(10), 10);
    EXPECT_EQ(GetControlValue(a), 1);
    EXPECT_EQ(GetControlValue(c), 0);
    group.SetMixed(20);
    EXPECT_EQ(GetControlValue(b), 2);
    EXPECT_EQ(group.GetValue(), 20);
    // Leaving the mixed state by the same value clears the others and keeps it on.
    EXPECT_EQ(group.SetValue(20), 20);
    EXPECT_EQ(GetControlValue(a), 0);
    EXPECT_EQ(GetControlValue(b), 1);
    EXPECT_EQ(group.SetValueByControl(c), 30);
    EXPECT_EQ(GetControlValue(b), 0);
    EXPECT_EQ(GetControlValue(c), 1);
    EXPECT_EQ(group.SetValueByControl(Item(1)), 30);  // not in the group: nothing
    EXPECT_EQ(GetControlValue(c), 1);
}

TEST_P(DialogItemsTest, TaggedPropertiesOfOtherControls)
{
    Boolean flag = false;
    ASSERT_EQ(SetPushButtonDefaultState(Item(2), true), noErr);
    EXPECT_EQ(GetPushButtonDefaultState(Item(2), &flag), noErr);
    EXPECT_TRUE(flag);
    ASSERT_EQ(SetProgressIndicatorState(Item(18), false), noErr);  // indeterminate
    EXPECT_EQ(GetProgressIndicatorState(Item(18), &flag), noErr);
    EXPECT_FALSE(flag);
    SetProgressIndicatorState(Item(18), true);
    GetProgressIndicatorState(Item(18), &flag);
    EXPECT_TRUE(flag);
    int16_t height = 0;
    EXPECT_EQ(GetStaticTextTextHeight(Item(13), &height), noErr);
    EXPECT_GT(height, 0);
    Str255 text;
    ASSERT_EQ(SetStaticTextText(Item(13), reinterpret_cast<ConstStr255Param>("\005Label"), true), noErr);
    EXPECT_EQ(GetStaticTextText(Item(13), text), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "Label");
    EXPECT_EQ(GetEditTextPasswordText(Item(20), text), noErr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "secret");
    ListHandle list = nullptr;
    EXPECT_EQ(GetListBoxListHandle(Item(19), &list), noErr);
    EXPECT_NE(list, nullptr);
    EXPECT_EQ(SetListBoxKeyFilter(Item(19), EditTextCntlNumbersOnlyKeyFilterProc), noErr);
    EXPECT_EQ(SetEditTextTextFontSize(Item(9), 14), noErr);
    EXPECT_EQ(SetUnicodeEditTextSingleLineOnly(Item(15)), noErr);
    EXPECT_EQ(GetPushButtonDefaultState(nullptr, &flag), paramErr);
    // Drawing a field's title and flashing an item leave the items as they were.
    EditTextCntlDrawTitle(Item(9));
    Utils::FlashItem(dialog_, 3);
    EXPECT_EQ(GetControlHilite(Item(3)), 0);
    Rect before, after;
    Utils::GetItemRect(dialog_, 13, &before);
    Utils::MoveControlRelative(dialog_, 13, 5, -3);
    Utils::GetItemRect(dialog_, 13, &after);
    EXPECT_EQ(after.left, before.left + 5);
    EXPECT_EQ(after.top, before.top - 3);
    EXPECT_EQ(after.right - after.left, before.right - before.left);
}

INSTANTIATE_TEST_SUITE_P(Both, DialogItemsTest, ::testing::Values(false, true), DisplayName);

// ---- Pure logic ---------------------------------------------------------------------------

TEST(SelectionText, CompactIndexText)
{
    struct Row {
        std::vector<int32_t> list;
        const char* text;
        int result;
        std::vector<int32_t> raised;
    } rows[] = {
        {{0, 1, 2, 4, 6, 7}, "1..3,5,7..8", 1, {1, 2, 3, 5, 7, 8}},
        {{4}, "5", 1, {5}},
        {{0, 2, 3}, "1,3..4", 1, {1, 3, 4}},
        {{}, "", 0, {}},
    };
    for (Row& row : rows) {
        char text[64] = "junk";
        EXPECT_EQ(CreateSelIndicesFromLongList(row.list.data(), static_cast<int32_t>(row.list.size()), text, 64),
                  row.result);
        EXPECT_STREQ(text, row.text);
        EXPECT_EQ(row.list, row.raised);
    }
    // The text outgrows capacity - 20: 0, the text as far as it got, nothing beyond it.
    std::vector<int32_t> many;
    for (int i = 0; i < 40; i += 2) many.push_back(i);
    char small[32];
    std::memset(small, 'Z', sizeof small);
    EXPECT_EQ(CreateSelIndicesFromLongListNew(many.data(), static_cast<int32_t>(many.size()), small, 30), 0);
    EXPECT_STREQ(small, "1,3,5,7,9,11");
    EXPECT_EQ(small[31], 'Z');
    char tiny[4];
    int32_t big[] = {123456};
    EXPECT_EQ(CreateSelIndicesFromLongList(big, 1, tiny, 4), 0);
    EXPECT_STREQ(tiny, "123");
}

TEST(SelectionText, CrossMatch)
{
    const int32_t a[] = {1, 5, 9}, b[] = {2, 9}, c[] = {3};
    EXPECT_EQ(AnyCrossMatchOfIndicesInVectors(a, 3, b, 2), 1);
    EXPECT_EQ(AnyCrossMatchOfIndicesInVectors(a, 3, c, 1), 0);
    EXPECT_EQ(AnyCrossMatchOfIndicesInVectors(a, 3, b, 0), 0);
    EXPECT_EQ(AnyCrossMatchOfIndicesInVectors(nullptr, 3, b, 2), 0);
}

} // namespace
