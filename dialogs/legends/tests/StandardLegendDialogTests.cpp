// The legend box dialog: a new record's controls, the thickness and style codings, the
// outline row by chart type, the outline switch, Apply then Cancel, and a font name longer
// than the record holds; pictures of both layouts.
#include "dialogs/legends/StandardLegendDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/dialogs/DialogUtils.h"

#include <cstring>

namespace {

// Makes SelectPopupText callable from the tests, so that a font can be chosen by its name and not
// by its place in the menu.
class TestStandardLegendDialog : public StandardLegendDialog {
public:
    using StandardLegendDialog::StandardLegendDialog;
    using AttributeDialogBase::SelectPopupText;
};

class StandardLegendDialogTest : public LegendDialogTest {
protected:
    // The base fixture is set up first and the record then gets its defaults. A test that needs
    // another opening state changes the record before it calls Open, which passes the record's
    // address to the dialog.
    void SetUp() override
    {
        LegendDialogTest::SetUp();
        InitViewerStandardLegendProperty(&record);
    }
    // Chart type 2 with both settings at 0 is a case that shows the outline row, so a test that
    // gives no arguments gets the full layout.
    std::unique_ptr<TestStandardLegendDialog> Open(long type = 2, int checkBox0 = 0, int popUp0 = 0)
    {
        return std::make_unique<TestStandardLegendDialog>(&parent, const_cast<char*>("Edit Legend"), &record, type,
                                                      checkBox0, popUp0);
    }
    static int Value(StandardLegendDialog& d, short item) { return UDialogUtils::GetItemValue(d.GetfDialogPtr(), item); }
    static int Popup(StandardLegendDialog& d, short item)
    {
        return UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item);
    }
    static std::string PopupText(StandardLegendDialog& d, short item)
    {
        char text[256] = "";
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), item, text, sizeof text);
        return text;
    }
    static Rect ItemRect(StandardLegendDialog& d, short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        return r;
    }
    static int Height(StandardLegendDialog& d)
    {
        Rect port{};
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        return port.bottom - port.top;
    }
    ViewerStandardLegendProperty record{};
};

} // namespace

TEST_F(StandardLegendDialogTest, ANewRecordOpensWithItsDefaults)
{
    auto d = Open();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(Value(*d, 3), 0);                  // no frame
    EXPECT_EQ(Value(*d, 8), 0);                  // no background
    EXPECT_EQ(Value(*d, 16), 1);                 // outlines on
    EXPECT_EQ(Popup(*d, 18), 1);                 // hairline outlines
    EXPECT_EQ(Popup(*d, 5), 2);                  // frame thickness 1
    EXPECT_EQ(Popup(*d, 14), 1);                 // plain
    EXPECT_EQ(PopupText(*d, 13), "9");
    EXPECT_EQ(PopupText(*d, 12), "Helvetica");
    // Frame and background are both off in a new record, so the controls that depend on them have
    // to start inactive. Another test switches the frame on and finds item 5 active.
    for (short item : {4, 5, 7, 9, 10}) EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), item)) << item;
    ViewerStandardLegendProperty out{};
    d->FillinLegendProperty(&out);
    // The comparison is by bytes, so an untouched dialog must give back the record exactly, down
    // to the bytes behind the end of the font name.
    EXPECT_EQ(std::memcmp(&out, &record, sizeof out), 0);
    ReviewPicture(*d, "legend-4500-outlines.png");
}

TEST_F(StandardLegendDialogTest, ThicknessAndStyleCodesMeetTheirPopupItems)
{
    SetFrameLineThickness(&record, 0);   // read as 1
    record.textStyle = 7;
    auto d = Open();
    EXPECT_EQ(Popup(*d, 5), 2);
    // Style codes and menu entries do not run side by side: code 7 opens at entry 6, while entry 3
    // chosen below is written as code 1.
    EXPECT_EQ(Popup(*d, 14), 6);
    // The menus are set without a hit on either item, so FillinLegendProperty has to read the
    // controls at the moment it is called. Entry 1 is the hairline and comes back as 255.
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 5, 1);
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 14, 3);
    ViewerStandardLegendProperty out{};
    d->FillinLegendProperty(&out);
    EXPECT_EQ(GetFrameLineThickness(&out), 255);
    EXPECT_EQ(out.textStyle, 1);
}

TEST_F(StandardLegendDialogTest, TheOutlineRowShowsOnlyForChartsWithSwatchOutlines)
{
    // For type 5 the first check box decides, and for type 32 the pop-up value: 2 shows the row
    // and 4 does not. Type 24 has no outline row here.
    const struct {
        long type;
        int checkBox0, popUp0;
        bool outlines;
    } cases[] = {{2, 0, 0, true},  {5, 0, 0, true},  {5, 1, 0, false},
                 {32, 0, 2, true}, {32, 0, 4, false}, {24, 0, 0, false}};
    // The full layout gives the height and OK position against which each case is measured.
    auto full = Open(2);
    const int fullHeight = Height(*full);
    const Rect okFull = ItemRect(*full, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto d = Open(c.type, c.checkBox0, c.popUp0);
        EXPECT_EQ(d->ShowsItemOutlines(), c.outlines);
        // Without the outline row the window is shorter by that row's height, and OK moves up by
        // the same amount to keep its distance from the bottom edge.
        EXPECT_EQ(Height(*d), fullHeight - (c.outlines ? 0 : kLegendOutlineRowHeight));
        EXPECT_EQ(ItemRect(*d, 1).top, okFull.top - (c.outlines ? 0 : kLegendOutlineRowHeight));
        // The outline switch is not removed from the dialog: it is moved to a left edge of 500 or
        // more, and a shown one lies to the left of that.
        EXPECT_EQ(ItemRect(*d, 16).left >= 500, !c.outlines);
        if (c.type == 24) ReviewPicture(*d, "legend-4500-no-outlines.png");
    }
}

// The outline switch writes the record's bit at once; Cancel still gives the opening record,
// also after Apply.
TEST_F(StandardLegendDialogTest, ApplyThenCancelGivesBackTheOpeningRecord)
{
    // Copied before the dialog opens, because the Apply step below overwrites the record itself.
    const ViewerStandardLegendProperty opened = record;
    auto d = Open();
    d->HandleItemHit(16);
    EXPECT_FALSE(ShouldWeDrawItemOutlines(&d->GetWorkingCopy()));
    d->HandleItemHit(3);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 5));
    d->HandleItemHit(6);
    // The test plays the opener here: after the hit on Apply it reads the dialog's state into the
    // same record the dialog was opened with.
    d->FillinLegendProperty(&record);
    EXPECT_TRUE(ShouldWeDrawFrame(&record));
    EXPECT_FALSE(ShouldWeDrawItemOutlines(&record));
    d->HandleItemHit(2);
    // The record no longer holds the opening values at this point, so the dialog must have kept
    // its own copy of them to fill it in again.
    d->FillinCancelLegendProperty(&record);
    EXPECT_EQ(std::memcmp(&record, &opened, sizeof record), 0);
    EXPECT_EQ(HitsOf(6), 1);
    EXPECT_EQ(HitsOf(2), 1);
}

TEST_F(StandardLegendDialogTest, ALongFontNameIsCutAtACharacterBoundary)
{
    std::string name(125, 'a');
    name += "\xC3\xA9\xC3\xA9";   // two 2-byte characters: the second would end at byte 129
    name += std::string(71, 'b');
    auto d = Open();
    ASSERT_TRUE(d->SelectPopupText(12, name.c_str()));
    ViewerStandardLegendProperty out{};
    d->FillinLegendProperty(&out);
    // The name is 200 bytes long. The 125 letters and the first two-byte character make 127 bytes
    // and are kept; the second character is dropped whole and leaves no half behind.
    EXPECT_EQ(std::strlen(out.fontName), 127u);
    EXPECT_EQ(std::string(out.fontName), name.substr(0, 127));
}
