// The colour legend dialog: the kinds and their panes, the logarithmic ramp, the ranges and
// classes defaults, the length factor and columns as read back, the own number format, and
// the titled form's title text with the Text menu; pictures of each pane and the titled form.
#include "dialogs/legends/ColorLegendDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/DrawingUtilities.h"

#include <cstring>

namespace {

// These tests operate the colour legend dialog by item number and check where its panes stand,
// which items are enabled, and what the records hold when read back. The fixture fills a property
// record and its extras with defaults; a test adjusts them before opening, because the dialog
// takes its starting values from them. Edits then stay in the dialog until FillinLegendProperty
// copies them out, while FillinLegendPropertyCancel hands back the values from the opening. The
// titled form goes the same way with a title text as a further argument.
class TestColorLegendDialog : public ColorLegendDialog {
public:
    using ColorLegendDialog::ColorLegendDialog;
    using AttributeDialogBase::FieldText;
    using AttributeDialogBase::SetFieldText;
};

class ColorLegendDialogTest : public LegendDialogTest {
protected:
    // The defaults are set anew for each test, after the base fixture is ready. A test that opens
    // a second dialog reuses the same records and must reset what it changed itself.
    void SetUp() override
    {
        LegendDialogTest::SetUp();
        InitViewerColorLegendProperty(&record);
        InitViewerColorLegendPropertyExtrasForVersion2(&extras);
    }
    std::unique_ptr<TestColorLegendDialog> Open()
    {
        return std::make_unique<TestColorLegendDialog>(&parent, const_cast<char*>("Edit Color Legend"), &record,
                                                       &extras);
    }
    std::unique_ptr<TestColorLegendDialog> OpenTitled()
    {
        return std::make_unique<TestColorLegendDialog>(&parent, const_cast<char*>("Edit Color Legend"), &record,
                                                       title, &extras);
    }
    static bool Active(ColorLegendDialog& d, short item)
    {
        return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item);
    }
    // Sets the pop-up's value first and then reports the hit, because the dialog reads the chosen
    // entry while it handles the item.
    static void Choose(ColorLegendDialog& d, short item, int entry)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, static_cast<int16_t>(entry));
        d.HandleItemHit(item);
    }
    static Rect ItemRect(ColorLegendDialog& d, short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        return r;
    }
    // True only if the whole item lies within the window's port. An item cut by one edge counts as
    // outside, and the enabled state plays no part, so this tells where a pane stands and not
    // whether it can be used.
    static bool InsideTheWindow(ColorLegendDialog& d, short item)
    {
        Rect port{};
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        const Rect r = ItemRect(d, item);
        return r.left >= port.left && r.right <= port.right && r.top >= port.top && r.bottom <= port.bottom;
    }
    ViewerColorLegendProperty record{};
    ViewerColorLegendPropertyExtrasForVersion2 extras{};
    // Room for 255 bytes and the terminator, the limit the long title below is cut to.
    char title[256] = "Z-Value";
};

} // namespace

// Each pane comes in once and goes out once: the manual pane 800 pixels to the right, the
// ranges and classes panes from their resting place to just below the level count.
TEST_F(ColorLegendDialogTest, EachKindShowsItsPaneAndMovesEveryPaneOnce)
{
    auto d = Open();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    // Two items stand for each pane: 24 and 34 for manual, 57 and 66 for ranges, 67 and 79 for
    // classes. Item 35 only supplies the left edge that the ranges pane must line up with.
    const short probes[] = {24, 34, 35, 57, 66, 67, 79};
    std::map<short, Rect> rest;
    // Taken before any kind is chosen, so these are the resting places that the later positions
    // are measured against.
    for (short item : probes) rest[item] = ItemRect(*d, item);
    EXPECT_EQ(d->GetShownPane(), 2);
    for (short item : {24, 34}) EXPECT_TRUE(InsideTheWindow(*d, item)) << item;
    for (short item : {57, 66, 67, 79}) EXPECT_FALSE(InsideTheWindow(*d, item)) << item;
    EXPECT_FALSE(Active(*d, 24)) << "automatic";
    EXPECT_FALSE(Active(*d, 23));
    ReviewPicture(*d, "legend-521-automatic.png");

    // The order of the steps matters. 3 to 4 swaps two panes without passing the manual one, 4 to
    // 1 brings the manual pane back, and 1 to 2 keeps pane 2, so nothing may move there. Entries 1
    // and 2 share that pane and differ in whether its items are enabled.
    const struct {
        int entry;
        int pane;
        std::vector<short> in, out;
    } steps[] = {{3, 3, {57, 66}, {24, 34, 67, 79}},
                 {4, 4, {67, 79}, {24, 34, 57, 66}},
                 {1, 2, {24, 34}, {57, 66, 67, 79}},
                 {2, 2, {24, 34}, {57, 66, 67, 79}}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.entry);
        Choose(*d, 22, s.entry);
        EXPECT_EQ(d->GetShownPane(), s.pane);
        for (short item : s.in) EXPECT_TRUE(InsideTheWindow(*d, item)) << item;
        for (short item : s.out) EXPECT_FALSE(InsideTheWindow(*d, item)) << item;
        if (s.entry == 3) {
            // The incoming pane is placed relative to where item 24 rested, not where it is now,
            // since the manual pane has already been shifted aside.
            EXPECT_EQ(ItemRect(*d, 57).top, rest[24].top + 26);
            EXPECT_EQ(ItemRect(*d, 57).left, rest[35].left);
            EXPECT_EQ(ItemRect(*d, 24).left, rest[24].left + kColorLegendManualPaneShift);
            EXPECT_TRUE(Active(*d, 62));
            ReviewPicture(*d, "legend-521-ranges.png");
        }
        if (s.entry == 4) {
            EXPECT_TRUE(Active(*d, 72));
            EXPECT_FALSE(Active(*d, 62));
            ReviewPicture(*d, "legend-521-classes.png");
        }
    }
    ReviewPicture(*d, "legend-521-manual.png");
    // Back on the manual pane every item is where it started.
    for (short item : probes) {
        // The positions must match exactly: a shift applied twice, or not undone on one of the
        // changes, would still show here after the last step.
        const Rect now = ItemRect(*d, item);
        EXPECT_EQ(now.left, rest[item].left) << item;
        EXPECT_EQ(now.top, rest[item].top) << item;
    }
    EXPECT_TRUE(Active(*d, 24));
    EXPECT_TRUE(Active(*d, 26));
    EXPECT_FALSE(Active(*d, 27));
}

TEST_F(ColorLegendDialogTest, TheLogarithmicRampIsTheSignOfTheKind)
{
    // The size of the number gives the pop-up entry and the minus sign the ramp's check box, so -2
    // opens as entry 2 with item 56 on.
    record.kind = -2;
    auto d = Open();
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 22), 2);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 56), 1);
    EXPECT_TRUE(Active(*d, 56));
    Choose(*d, 22, 3);
    // Kind 3 disables the box but keeps its check, and the working copy keeps the sign as -3.
    // Going back to kind 2 therefore finds the ramp still on, and the first hit on 56 turns it
    // off.
    EXPECT_FALSE(Active(*d, 56));
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 56), 1);
    EXPECT_EQ(d->GetWorkingCopy().kind, -3);
    Choose(*d, 22, 2);
    d->HandleItemHit(56);
    EXPECT_EQ(d->GetWorkingCopy().kind, 2);
    d->HandleItemHit(56);
    EXPECT_EQ(d->GetWorkingCopy().kind, -2);

    // Where the palette allows no ramp, 56 stays disabled in every kind.
    record.kind = 1;
    auto none = Open();
    // Called after the opening and before any kind is chosen. The entries 2, 3, 2 then check that
    // returning to kind 2, which otherwise enables the box, does not do so here.
    none->PermitColorRamp(0);
    EXPECT_EQ(none->IsColorRampPermitted(), 0);
    for (int entry : {2, 3, 2}) {
        Choose(*none, 22, entry);
        EXPECT_FALSE(Active(*none, 56)) << entry;
    }
}

TEST_F(ColorLegendDialogTest, RangesAndClassesStartFromTheDataRange)
{
    extras.dataMinimum = 0;
    extras.dataMaximum = 100;
    auto d = Open();
    // Fields 62 to 66 in order. The middle one is a quarter of the data range, (100 - 0) / 4 = 25,
    // and field 70 starts from the same width.
    const char* ranges[] = {"0", "0", "25", "100", "100"};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(d->FieldText(static_cast<short>(62 + k)), ranges[k]) << k;
    EXPECT_EQ(d->FieldText(69), "0");
    EXPECT_EQ(d->FieldText(70), "25");
    EXPECT_EQ(d->FieldText(72), "1");

    // Without data the bar's last values serve.
    InitViewerColorLegendPropertyExtrasForVersion2(&extras);
    record.barStart = 10;
    record.barEnd = 50;
    auto bar = Open();
    EXPECT_EQ(bar->FieldText(62), "10");
    // A width and not a position: (50 - 10) / 4 = 10, which here happens to equal the start value
    // in field 62.
    EXPECT_EQ(bar->FieldText(64), "10");
    EXPECT_EQ(bar->FieldText(66), "50");
    EXPECT_EQ(bar->FieldText(70), "10");
}

// Texts read back as the records need them: the length factor within 0.2 to 4 (no number
// is 4), columns at least 1, a number that does not read undefined; the number format is
// the legend's own once either pop-up is touched.
TEST_F(ColorLegendDialogTest, TypedNumbersAreReadBackWithinWhatTheLegendCanDraw)
{
    const struct {
        const char *length, *columns, *start;
        double lengthFactor;
        int32_t columnCount;
        double classStart;
    } cases[] = {{"", "0", "abc", 4.0, 1, UNDEFINED_VALUE},
                 {"0.1", "-3", "5", 0.2, 1, 5.0},
                 {"2.5", "3", "-1.5", 2.5, 3, -1.5},
                 {"99", "x", "", 4.0, 1, UNDEFINED_VALUE}};
    // One dialog serves all cases, since reading the values does not end it. Each case sets all
    // three fields, so no text is left over from the case before.
    auto typed = Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        TestColorLegendDialog* d = typed.get();
        d->SetFieldText(46, c.length);
        d->SetFieldText(72, c.columns);
        d->SetFieldText(69, c.start);
        ViewerColorLegendProperty out{};
        ViewerColorLegendPropertyExtrasForVersion2 outExtras{};
        d->FillinLegendProperty(&out, &outExtras);
        EXPECT_EQ(out.lengthFactor, c.lengthFactor);
        EXPECT_EQ(outExtras.columns, c.columnCount);
        EXPECT_EQ(outExtras.classStart, c.classStart);
        // Typing in these fields does not make the number format the legend's own; only the pop-up
        // choice further down does.
        EXPECT_EQ(outExtras.ownNumberFormat, 0);
    }
    auto d = Open();
    Choose(*d, 75, 3);   // the same decimals again
    ViewerColorLegendProperty out{};
    ViewerColorLegendPropertyExtrasForVersion2 outExtras{};
    d->FillinLegendProperty(&out, &outExtras);
    EXPECT_EQ(outExtras.ownNumberFormat, 1);
    // Entry 3 stands for two decimals, as the entries count from 1 and the decimals from 0.
    EXPECT_EQ(outExtras.decimals, 2);

    // The viewer's record is kept within range at the opening; Cancel gives back the old value.
    record.lengthFactor = 9;
    auto wide = Open();
    // The opening itself writes the limited value into the caller's record. The 9 that Cancel
    // returns must therefore have been kept before the limiting.
    EXPECT_EQ(record.lengthFactor, 4.0);
    EXPECT_EQ(wide->FieldText(46), "4.00");
    wide->FillinLegendPropertyCancel(&out, &outExtras);
    EXPECT_EQ(out.lengthFactor, 9.0);
}

TEST_F(ColorLegendDialogTest, ApplyThenCancelGivesBackTheOpeningRecords)
{
    // Copied before the dialog opens, because the test later reads the applied values into record
    // itself.
    const ViewerColorLegendProperty opened = record;
    auto d = Open();
    d->HandleItemHit(3);
    d->HandleItemHit(49);
    Choose(*d, 48, 2);
    std::string long70(70, '7');
    d->SetFieldText(25, long70);
    d->HandleItemHit(80);
    ViewerColorLegendPropertyExtrasForVersion2 outExtras{};
    d->FillinLegendProperty(&record, &outExtras);
    EXPECT_EQ(record.drawFrame, 1);
    EXPECT_EQ(record.orientation, 2);
    EXPECT_EQ(outExtras.noSwatchOutlines, 0);
    // Seventy digits are cut to 63, which leaves room for the terminator.
    EXPECT_EQ(std::string(record.levelTexts[0]), long70.substr(0, 63));
    // Cancel after Apply must still give the state from the opening, so Apply may not replace the
    // values kept for it.
    d->HandleItemHit(2);
    d->FillinLegendPropertyCancel(&record, &outExtras);
    // Compares the records byte by byte, so leftovers of the long text behind a terminator would
    // also be noticed.
    EXPECT_EQ(std::memcmp(&record, &opened, sizeof record), 0);
    EXPECT_EQ(outExtras.noSwatchOutlines, 1);
    EXPECT_EQ(HitsOf(80), 1);
    EXPECT_EQ(HitsOf(48), 1);
}

TEST_F(ColorLegendDialogTest, TheTitledFormEditsTheViewersTitleText)
{
    auto d = OpenTitled();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_TRUE(d->IsTitled());
    EXPECT_EQ(d->FieldText(17), "Z-Value");
    EXPECT_TRUE(Active(*d, 17));
    ReviewPicture(*d, "legend-520-titled.png");
    d->HandleItemHit(16);
    EXPECT_FALSE(Active(*d, 17));
    d->HandleItemHit(16);

    // Three selections styled from the Text menu: a letter, the same letter again inside its
    // enclosure (restyling it), and the word beside it.
    ShowWindow(d->GetWindowPtr());
    ControlRef field = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 17);
    // DoFontStyle is given no item, so the focus and the selection set here decide which text it
    // styles.
    SetKeyboardFocus(d->GetWindowPtr(), field, kControlFocusNextPart);
    const char start = '!', end = ';';
    const char bold = GetFormatTokenFromStyleAndSuperSubEtc(kBXBold, 0);
    const char italic = GetFormatTokenFromStyleAndSuperSubEtc(kBXItalic, 0);
    ControlEditTextSelectionRec letter = {0, 1};
    SetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof letter, &letter);
    d->DoFontStyle(kBXBold, 0);
    // A styled stretch is stored as '!', a style token, the text and ';', so styling the Z adds
    // three characters to the field.
    EXPECT_EQ(d->FieldText(17), std::string() + start + bold + "Z" + end + "-Value");
    // The Z has moved to offset 2, behind the '!' and the token. Styling exactly the enclosed text
    // replaces the token and does not nest a second enclosure.
    ControlEditTextSelectionRec inside = {2, 3};
    SetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof inside, &inside);
    d->DoFontStyle(kBXItalic, 0);
    EXPECT_EQ(d->FieldText(17), std::string() + start + italic + "Z" + end + "-Value");
    // Offsets count the enclosure too: it fills 0 to 3, the hyphen is at 4, and "Value" runs from
    // 5 up to 10.
    ControlEditTextSelectionRec after = {5, 10};   // "Value", beside the enclosure
    SetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof after, &after);
    d->DoFontStyle(kBXBold, 0);
    EXPECT_EQ(d->FieldText(17), std::string() + start + italic + "Z" + end + "-" + start + bold + "Value" + end);
    EXPECT_STREQ(title, "Z-Value") << "the text reaches the viewer through the getters only";

    std::string longTitle(300, 't');
    d->SetFieldText(17, longTitle);
    ViewerColorLegendPropertyExtrasForVersion2 outExtras{};
    d->FillinLegendProperty(&record, title, &outExtras);
    EXPECT_EQ(std::string(title), longTitle.substr(0, 255));
    // title was overwritten by the read just before, so the old text can only come from what the
    // dialog kept at the opening.
    d->FillinLegendPropertyCancel(&record, title, &outExtras);
    EXPECT_STREQ(title, "Z-Value");

    // The plain form has no title text and leaves the Text menu alone.
    auto plain = Open();
    EXPECT_FALSE(plain->IsTitled());
}
