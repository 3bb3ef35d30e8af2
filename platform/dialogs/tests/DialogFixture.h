/*
 * Supplies resource records written as text and the assertions that read dialogs built from them
 * back through the public dialog calls. A fixture object has to be alive before a dialog is made,
 * and ParamText must have set the first text to "42" before dialog 9001 is made for the item
 * check. Both check functions work purely by item number, using the small helpers that turn a
 * number into a control or a text. They also change the dialog they are given, so neither can be
 * run twice on the same one. The item check can come before the numbering check, because it keeps
 * the count at 26.
 */
#pragma once
// A resource folder of fixture records for the dialog tests: a dialog with one item of
// every kind, a small item list to append, a tool window with a close box, a menu for its
// pop-up and two alerts. The
// bundle points at it while the object lives.
#include "platform/testing/ScopedResourceFolder.h"
#include "tests/support/SourceFolder.h"

#include <string>

// Rectangles read top, left, bottom, right: 9001 at 100 100 420 660 is 320 high and 560 wide, and
// item rectangles are local to that. The order and number of items in 9001 are fixed by the table
// of expected items and by the literal counts and item numbers in the checks, so an item added or
// moved here must be changed there too.
inline const char* const kDialogFixtureText = R"(
menu 9200 "Sizes"
item "9"
item "10"
item "12"
end
dialog 9001 class 4 "Every Item" rect 100 100 420 660 default 1 cancel 2
item 1 button "OK" rect 280 470 300 540
item 2 button "Cancel" rect 280 380 300 460
item 3 checkbox "Check" value 1 rect 10 10 28 150
item 4 uedit "abc" rect 40 10 62 200
item 5 static "Value: ^0" rect 70 10 88 300 disabled
item 6 radio "One" group 1 value 1 rect 96 10 114 120
item 7 radio "Two" group 1 rect 96 130 114 240
item 8 edit "classic" rect 120 10 142 200
item 9 popup "Size:" menu 9200 rect 150 10 172 200
item 10 bevel "Bevel" rect 150 220 172 300
item 11 slider value 5 min 0 max 10 rect 180 10 200 200
item 12 scrollbar value 3 min 0 max 10 rect 180 220 196 400
item 13 progress value 2 min 0 max 10 rect 206 10 220 200
item 14 arrows value 1 min 0 max 5 rect 206 220 228 236
item 15 separator rect 232 10 234 440
item 16 placard rect 240 10 256 100
item 17 group "Group" rect 10 250 90 440
item 18 tabs "A" "B" rect 100 250 120 440
item 19 clock date rect 240 120 262 240
item 20 well rect 240 250 262 290
item 21 user rect 240 300 262 340
item 22 list rect 124 250 146 440
item 23 listbox rect 266 10 310 200
item 24 textview "some text" rect 266 220 310 370
item 25 icon 128 rect 10 460 42 492
item 26 picture 128 rect 50 460 82 492
end
dialog 9002 class 4 "Pane" rect 0 0 60 200
item 1 checkbox "Extra" rect 10 10 28 150
item 2 static "More" rect 34 10 52 150
end
dialog 9003 class document "Tool" rect 100 100 300 500 close
item 1 button "Run" rect 10 10 30 100
end
dialog 9004 class 4 "Fields" rect 100 100 220 400 default 1 cancel 2
item 1 button "OK" rect 80 210 100 280
item 2 button "Cancel" rect 80 120 100 200
item 3 edit "first" rect 10 10 30 200
item 4 edit "second" rect 34 10 54 200
item 5 edit "third" rect 58 10 78 100
end
dialog 9005 class 4 "Mixed" rect 100 100 260 400 default 1 cancel 2
item 1 button "OK" rect 134 210 154 280
item 2 button "Cancel" rect 134 120 154 200
item 3 popup "Format:" menu 9200 rect 10 10 30 200
item 4 edit "first" rect 36 10 56 200
item 5 checkbox "Seconds" rect 62 10 80 150
item 6 popup "Read:" menu 9200 rect 84 10 104 200
item 7 edit "second" rect 84 210 104 290
item 8 edit "third" rect 108 10 128 100
end
alert 9100 caution rect 0 0 120 400 default 1 cancel 2
item 1 button "OK" rect 88 318 108 386
item 2 button "Cancel" rect 88 230 108 300
item 3 static "Delete ^0?" rect 12 60 76 386
end
alert 9101 stop rect 0 0 120 400 default 1
item 1 button "OK" rect 88 318 108 386
item 2 static "^0" rect 12 60 76 386
end
)";

// Holds no state of its own; it only hands the fixture text to the base. It must still exist while
// the item check runs, as that reads record 9001 again to compare rectangles.
class DialogFixtureResources : public ScopedResourceFolder {
public:
    DialogFixtureResources()
        : ScopedResourceFolder("/tmp/quorel-dialogs-XXXXXX", "fixture.rsrc", kDialogFixtureText,
                               QuorelSourcePath("/resources/gtk").c_str())
    {
    }
};

// ---- Checks shared by the model and display tests -----------------------------------------
#include "platform/controls/Controls.h"
#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

struct ExpectedItem {
    // Compared whole, flag bits included: the disabled static item 5 is 8 | 128 = 136, so a lost
    // disable bit fails the check.
    DialogItemType type;
    OSType kind;
};

// Item n of dialog 9001 is kEveryItem[n - 1].
inline const ExpectedItem kEveryItem[] = {
    {kButtonDialogItem, kControlKindPushButton},
    {kButtonDialogItem, kControlKindPushButton},
    {kCheckBoxDialogItem, kControlKindCheckBox},
    {kEditTextDialogItem, kControlKindEditUnicodeText},
    {kStaticTextDialogItem | kItemDisableBit, kControlKindStaticText},
    {kRadioButtonDialogItem, kControlKindRadioButton},
    {kRadioButtonDialogItem, kControlKindRadioButton},
    {kEditTextDialogItem, kControlKindEditText},
    {kResourceControlDialogItem, kControlKindPopupButton},
    {kResourceControlDialogItem, kControlKindBevelButton},
    {kResourceControlDialogItem, kControlKindSlider},
    {kResourceControlDialogItem, kControlKindScrollBar},
    {kResourceControlDialogItem, kControlKindProgressBar},
    {kResourceControlDialogItem, kControlKindLittleArrows},
    {kResourceControlDialogItem, kControlKindSeparator},
    {kResourceControlDialogItem, kControlKindPlacard},
    {kResourceControlDialogItem, kControlKindPrimaryGroupBox},
    {kResourceControlDialogItem, kControlKindTabs},
    {kResourceControlDialogItem, kControlKindClock},
    {kResourceControlDialogItem, kControlKindColorWell},
    {kUserDialogItem, kControlKindUserPane},
    {kResourceControlDialogItem, kControlKindDataBrowser},
    {kResourceControlDialogItem, kControlKindListBox},
    {kResourceControlDialogItem, kControlKindHITextView},
    {kIconDialogItem, kControlKindIcon},
    {kPictureDialogItem, kControlKindPicture},
};

inline std::string ItemText(DialogRef d, DialogItemIndex item)
{
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box;
    GetDialogItem(d, item, &type, &h, &box);
    Str255 text;
    GetDialogItemText(h, text);
    // A Pascal string keeps its length in byte 0 and its characters from byte 1, with no
    // terminator to rely on, so the length is passed explicitly.
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// Takes raw bytes rather than UTF-8 so that a test can pass Mac Roman text. The caller must keep
// them to 255 at most: the length has to fit one byte, and the copy goes by the size of the
// string.
inline void SetItemText(DialogRef d, DialogItemIndex item, const std::string& bytes)
{
    DialogItemType type = 0;
    Handle h = nullptr;
    Rect box;
    GetDialogItem(d, item, &type, &h, &box);
    Str255 text;
    text[0] = static_cast<unsigned char>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), text + 1);
    SetDialogItemText(h, text);
}

inline ControlRef ItemControl(DialogRef d, DialogItemIndex item)
{
    // Starts as null because the result code is dropped: a null return is how callers see that the
    // item gave no control.
    ControlRef c = nullptr;
    GetDialogItemAsControl(d, item, &c);
    return c;
}

// Dialog 9001 made after ParamText("42"): every item of its kind at its rectangle, values
// and texts read and written by number.
inline void CheckEveryItemDialog(DialogRef d)
{
    // A failed ASSERT returns from this function only, and the calling test runs on; it stops a
    // null dialog from being used further down.
    ASSERT_NE(d, nullptr);
    const ResourceDialog* record = GetResourceDialog(9001);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(CountDITL(d), 26);
    EXPECT_EQ(GetWindowKind(GetDialogWindow(d)), kDialogWindowKind);
    EXPECT_EQ(GetDialogFromWindow(GetDialogWindow(d)), d);
    Rect port;
    GetWindowPortBounds(GetDialogWindow(d), &port);
    // This pass has to come before the edits below, which move and resize item 3 and would break
    // the comparison with the record. Item numbers start at 1 and both arrays at 0, hence n - 1.
    for (DialogItemIndex n = 1; n <= 26; ++n) {
        SCOPED_TRACE("item " + std::to_string(n));
        DialogItemType type = 0;
        Handle h = nullptr;
        Rect box{};
        GetDialogItem(d, n, &type, &h, &box);
        EXPECT_EQ(type, kEveryItem[n - 1].type);
        const Rect& want = record->items[n - 1].rect;
        EXPECT_TRUE(box.top == want.top && box.left == want.left && box.bottom == want.bottom && box.right == want.right);
        EXPECT_TRUE(box.left >= port.left && box.top >= port.top && box.right <= port.right && box.bottom <= port.bottom);
        ControlRef c = ItemControl(d, n);
        ASSERT_NE(c, nullptr);
        // Holds for user item 21 as well: no drawing procedure has been set for it, so its handle
        // is expected to be its control.
        EXPECT_EQ(h, reinterpret_cast<Handle>(c));
        ControlKind kind{};
        EXPECT_EQ(GetControlKind(c, &kind), noErr);
        EXPECT_EQ(kind.kind, kEveryItem[n - 1].kind);
    }
    EXPECT_EQ(GetDialogDefaultItem(d), 1);
    EXPECT_EQ(GetDialogCancelItem(d), 2);
    // Values by number.
    EXPECT_EQ(GetControlValue(ItemControl(d, 3)), 1);
    EXPECT_EQ(GetControlValue(ItemControl(d, 6)), 1);
    // Item 7 shares group 1 with item 6 and its record gives no value, so it must start at 0.
    EXPECT_EQ(GetControlValue(ItemControl(d, 7)), 0);
    EXPECT_EQ(GetControl32BitValue(ItemControl(d, 11)), 5);
    EXPECT_EQ(GetControl32BitMaximum(ItemControl(d, 11)), 10);
    EXPECT_EQ(GetControl32BitValue(ItemControl(d, 12)), 3);
    SetControlValue(ItemControl(d, 3), 0);
    EXPECT_EQ(GetControlValue(ItemControl(d, 3)), 0);
    // Texts by number: parameter text substituted, Pascal texts in UTF-8 or Mac Roman.
    EXPECT_EQ(ItemText(d, 4), "abc");
    EXPECT_EQ(ItemText(d, 5), "Value: 42");
    EXPECT_EQ(ItemText(d, 8), "classic");
    EXPECT_EQ(ItemText(d, 24), "some text");
    SetItemText(d, 4, "12.5");
    EXPECT_EQ(ItemText(d, 4), "12.5");
    // 0x8E alone is not valid UTF-8, so the text is read as Mac Roman, where it is é; reading it
    // back gives the UTF-8 pair C3 A9.
    SetItemText(d, 8, "caf\x8e");
    EXPECT_EQ(ItemText(d, 8), "caf\xc3\xa9");
    // Visibility and geometry by number.
    HideDialogItem(d, 3);
    EXPECT_FALSE(IsControlVisible(ItemControl(d, 3)));
    ShowDialogItem(d, 3);
    EXPECT_TRUE(IsControlVisible(ItemControl(d, 3)));
    // The horizontal position comes first here, and the width first in the next call, unlike the
    // order of a Rect. The result is left 20, top 30, right 20 + 100 = 120, bottom 30 + 20 = 50,
    // and both the item's rectangle and its control's bounds must agree on it.
    MoveDialogItem(d, 3, 20, 30);
    SizeDialogItem(d, 3, 100, 20);
    Rect moved{}, bounds{};
    GetDialogItem(d, 3, nullptr, nullptr, &moved);
    GetControlBounds(ItemControl(d, 3), &bounds);
    EXPECT_TRUE(moved.top == 30 && moved.left == 20 && moved.bottom == 50 && moved.right == 120);
    EXPECT_TRUE(bounds.top == 30 && bounds.left == 20 && bounds.bottom == 50 && bounds.right == 120);
    // Nothing for items the dialog does not have.
    DialogItemType type = 99;
    // The 99 and this non-null handle are deliberate wrong values: only a call that really writes
    // 0 and null for the item past the end can pass.
    Handle h = reinterpret_cast<Handle>(1);
    GetDialogItem(d, 27, &type, &h, nullptr);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(h, nullptr);
    ControlRef none = nullptr;
    EXPECT_EQ(GetDialogItemAsControl(d, 0, &none), errItemNotControl);
}

// Item-list numbering: appending below and to the right, shortening, removing and
// inserting in the middle keep the numbers, the default item and the cancel item right.
inline void CheckItemListNumbering(DialogRef d)
{
    ASSERT_NE(d, nullptr);
    WindowRef w = GetDialogWindow(d);
    Rect port;
    GetWindowPortBounds(w, &port);
    int height = port.bottom - port.top;
    ASSERT_EQ(AppendDialogItemList(d, 9002, appendDITLBottom), noErr);
    ASSERT_EQ(CountDITL(d), 28);
    Rect box{};
    GetDialogItem(d, 27, nullptr, nullptr, &box);
    // The first item of 9002 has top 10, so it lands 10 below the old bottom edge: 320 + 10 = 330
    // for a fresh 9001.
    EXPECT_EQ(box.top, height + 10);
    EXPECT_EQ(box.left, 10);
    GetWindowPortBounds(w, &port);
    // The window grows by 52, the bottom of the lowest new item, and not by 60, the height of the
    // record 9002 itself.
    EXPECT_EQ(port.bottom - port.top, height + 52);
    EXPECT_EQ(ItemText(d, 28), "More");
    ShortenDITL(d, 2);
    EXPECT_EQ(CountDITL(d), 26);
    // Relative to item 3 (its top left), overlay (the items' own places), and the handle form.
    ASSERT_EQ(AppendDialogItemList(d, 9002, -3), noErr);
    GetDialogItem(d, 27, nullptr, nullptr, &box);
    Rect item3{};
    GetDialogItem(d, 3, nullptr, nullptr, &item3);
    // Measured from where item 3 is now, since the item check may have moved it: at top 30 the new
    // item is at 40, at the fixture's top 10 it is at 20.
    EXPECT_EQ(box.top, item3.top + 10);
    EXPECT_EQ(box.left, item3.left + 10);
    Handle ditl = GetResource('DITL', 9002);
    ASSERT_NE(ditl, nullptr);
    AppendDITL(d, ditl, overlayDITL);
    // The two items placed relative to item 3 are still there, so 26 + 2 + 2 = 30 and the overlaid
    // pair starts at 29.
    EXPECT_EQ(CountDITL(d), 30);
    GetDialogItem(d, 29, nullptr, nullptr, &box);
    EXPECT_TRUE(box.top == 10 && box.left == 10);
    EXPECT_EQ(AppendDialogItemList(d, 9999, overlayDITL), resNotFound);
    ShortenDITL(d, 4);
    // Also shows that the failed append of 9999 added nothing, as taking off four items would
    // otherwise leave more than 26.
    EXPECT_EQ(CountDITL(d), 26);
    // Removing items 1 and 2 takes the default and cancel items with them; the rest move up.
    ControlRef check = ItemControl(d, 3);
    ASSERT_EQ(RemoveDialogItems(d, 1, 2, true), noErr);
    EXPECT_EQ(CountDITL(d), 24);
    EXPECT_EQ(ItemControl(d, 1), check);
    EXPECT_EQ(GetDialogDefaultItem(d), 0);
    // With 24 items left, 25 is the first number past the end.
    EXPECT_EQ(RemoveDialogItems(d, 25, 1, true), paramErr);
    // Inserting after item 0 makes the new item 1.
    SetDialogDefaultItem(d, 2);
    Rect r{300, 10, 318, 200};
    ASSERT_EQ(InsertDialogItem(d, 0, kStaticTextDialogItem, nullptr, &r), noErr);
    EXPECT_EQ(CountDITL(d), 25);
    EXPECT_EQ(ItemControl(d, 2), check);
    EXPECT_EQ(GetDialogDefaultItem(d), 3);
    // The item was inserted with a null handle, so a text that reads back shows that a control was
    // made for it.
    SetItemText(d, 1, "new");
    EXPECT_EQ(ItemText(d, 1), "new");
}
