// The text line editor (populating and the results, the angle field, the text limit, the
// rotated preview), the font size sheet's reading and the region name handed back.
#include "dialogs/viewer/ArrangeDialogs.h"
#include "dialogs/viewer/LegendEditors.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/records/ViewerGridCodes.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/draw/Fonts.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Checks the viewer's small dialogs for text, font size, names, transparency, chart size and
// arranging. The test subclasses make field accessors public, so a test can put text into a field
// and then call HandleItemHit, which makes the dialog read it. Results are taken from each
// dialog's getter, while the hits that reach the owner collect in a RecordingWindow. A refused or
// corrected entry therefore shows up as an unchanged value or a missing hit. The last test builds
// the dialogs together and checks their layout.
class TestTextDialog : public TextInputGraphicViewerDialog {
public:
    using TextInputGraphicViewerDialog::TextInputGraphicViewerDialog;
    using AttributeDialogBase::FieldText;
    using AttributeDialogBase::SetFieldText;
};

// Only the setter is needed here, because the size is read through the dialog's own getter.
class TestSizeDialog : public SetOtherFontSizeDialog {
public:
    using SetOtherFontSizeDialog::SetOtherFontSizeDialog;
    using AttributeDialogBase::SetFieldText;
};

// The parent is a fixture member and so outlives the dialogs, which are locals of the tests.
class TextObjectDialogsTest : public DisplayApplicationTest {
protected:
    std::unique_ptr<TestTextDialog> Open(const char* text, int angle, int size, RGBColor colour = {0xFFFF, 0, 0})
    {
        // This text must never show: populating replaces it, and the tests expect the populated
        // text back.
        auto d = std::make_unique<TestTextDialog>(&parent, const_cast<char*>("ignored"));
        // A writable copy that dies when Open returns. The tests read the text later, so the
        // dialog has to keep its own copy.
        std::string t = text;
        d->PopulateTextInputGraphicViewerDialog(t.data(), angle, FontNumberForFamilyName("Helvetica"),
                                                static_cast<BXFontStyle>(2), size, &colour);
        return d;
    }
    // Reads the chosen entry's text and not its number, since the number of an entry that was
    // added for an unusual size is not known beforehand.
    static std::string Entry(BaseDialog& d, short item)
    {
        char text[256] = {};
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), item, text, sizeof text);
        return text;
    }
    std::vector<std::string> Hits() const { return realhand::HitsOf(parent); }
    RecordingWindow parent;
};

TEST_F(TextObjectDialogsTest, PopulatingCompletesForSizesTheMenuLacksAndHandsTheResultsBack)
{
    for (int size : {13, 250, 12}) {
        SCOPED_TRACE(size);
        auto d = Open("Label", 30, size);
        Str255 title{};
        GetWTitle(d->GetWindowPtr(), title);
        // The title is a Pascal string: byte 0 holds the length and the characters start at byte
        // 1.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), "Text Line Editor");
        EXPECT_EQ(Entry(*d, 12), std::to_string(size));
        EXPECT_EQ(Entry(*d, 13), "Bold");
        // The starting values differ from the expected ones, so a result that is not filled in
        // fails its check.
        int angle = 0, points = 0;
        short font = -1;
        BXFontStyle style{};
        RGBColor colour{};
        const char* text = d->GetResultsAsTextPointerAndIntFillIn(&angle, &font, &style, &points, &colour);
        EXPECT_STREQ(text, "Label");
        EXPECT_EQ(angle, 30);
        EXPECT_EQ(points, size);
        EXPECT_EQ(static_cast<int>(style), 2);
        EXPECT_EQ(font, FontNumberForFamilyName("Helvetica"));
        // The colour reaches the results even when the size had to be added.
        EXPECT_EQ(colour.red, 0xFFFF);
        EXPECT_EQ(colour.green, 0);
    }
}

TEST_F(TextObjectDialogsTest, ANewLineStartsPlainAtTwelveInBlackAndATypedAngleOutsideTheRangeGivesWay)
{
    // A null text is accepted, and without a populate call the results are the constructor's own
    // defaults.
    auto d = std::make_unique<TestTextDialog>(&parent, nullptr);
    int angle = -1, points = 0;
    short font = -1;
    BXFontStyle style = static_cast<BXFontStyle>(3);
    RGBColor colour{1, 1, 1};
    d->GetResultsAsTextPointerAndIntFillIn(&angle, &font, &style, &points, &colour);
    EXPECT_EQ(font, 0);
    EXPECT_EQ(static_cast<int>(style), 0);
    EXPECT_EQ(points, 12);
    // The OR of the three channels is zero only if each of them is.
    EXPECT_EQ(colour.red | colour.green | colour.blue, 0);

    auto e = Open("x", 10, 12);
    // The cases share one dialog and their order matters: 45 is accepted, 400 and -5 then fall
    // back to that 45, and 360 and 0 show that both ends of the range are valid.
    struct Case {
        const char* typed;
        int slider;
    } cases[] = {{"45", 45}, {"400", 45}, {"-5", 45}, {"360", 360}, {"0", 0}};
    for (const Case& c : cases) {
        e->SetFieldText(7, c.typed);
        e->HandleItemHit(7);
        EXPECT_EQ(UDialogUtils::GetItemValue(e->GetfDialogPtr(), 6), c.slider) << c.typed;
        // The field is rewritten as well, so a refused 400 does not stay on show beside a slider
        // at 45.
        EXPECT_EQ(e->FieldText(7), std::to_string(c.slider)) << c.typed;
    }
}

TEST_F(TextObjectDialogsTest, ALongerTextIsCutAtACharacterWithinTheLimit)
{
    std::string longText(254, 'a');
    longText += "\xC3\xA9\xC3\xA9";   // two two-byte characters: the first would end at byte 256
    auto d = Open(longText.c_str(), 0, 12);
    // Any result the caller does not want may be passed as null; the text is still returned.
    const char* text = d->GetResultsAsTextPointerAndIntFillIn(nullptr, nullptr, nullptr, nullptr, nullptr);
    // A cut at 255 bytes would keep the first half of a two-byte character, so the text ends after
    // the 254 letters.
    EXPECT_EQ(std::strlen(text), 254u);
    EXPECT_EQ(d->FieldText(4).size(), 254u);
}

TEST_F(TextObjectDialogsTest, ReturnIsOKAndEscapeIsCancelForTheParent)
{
    auto d = Open("Label", 0, 12);
    // Both keys go to the same dialog, which stays usable after Return because it only reports the
    // hit and leaves closing to the parent.
    for (char key : {'\r', '\x1b'}) {
        EventRecord event{};
        event.what = keyDown;
        event.message = static_cast<unsigned char>(key);
        d->HandleKeyDown(event);
    }
    EXPECT_EQ(Hits(), (std::vector<std::string>{"MovableModalDialogWasHit(1)", "MovableModalDialogWasHit(2)"}));
}

// The preview: the text starts on the far side of the centre at angle + 180 degrees and runs
// towards it, so at 0 degrees the ink begins near the left edge and at 180 near the right.
TEST_F(TextObjectDialogsTest, ThePreviewStartsTheTextOppositeItsAngle)
{
    for (int angle : {0, 180, 45}) {
        SCOPED_TRACE(angle);
        auto d = Open("!BStyled; text", angle, 24, RGBColor{0, 0, 0});
        ShowWindow(d->GetWindowPtr());
        d->Draw();
        Rect r{};
        UDialogUtils::GetItemRect(d->GetfDialogPtr(), 9, &r);
        // Moves the scan inside the item's edge, so that a border drawn there is not counted as
        // ink.
        InsetRect(&r, 4, 4);
        CGrafPtr port = GetWindowPort(d->GetWindowPtr());
        // The limits start crossed over, so the first dark pixel sets both. With no ink at all,
        // left stays greater than right and the assertion below fails.
        int left = r.right, right = r.left;
        for (int v = r.top; v < r.bottom; ++v)
            for (int h = r.left; h < r.right; ++h) {
                const uint32_t p = ProbePortPixel(port, h, v);
                // One colour channel is enough to tell ink from background, because the text was
                // opened in black.
                if ((p & 0xFF) < 128) {
                    left = std::min(left, h);
                    right = std::max(right, h);
                }
            }
        const int width = r.right - r.left, centre = (r.left + r.right) / 2;
        ASSERT_LT(left, right) << "no ink";
        // For a preview 200 wide starting at 0, the ink must begin before 40 and end before 150;
        // at 180 degrees the limits mirror to an end past 160 and a start past 50.
        if (angle == 0) {
            EXPECT_LT(left, r.left + width / 5);
            EXPECT_LT(right, centre + width / 4);
        } else if (angle == 180) {
            EXPECT_GT(right, r.right - width / 5);
            EXPECT_GT(left, centre - width / 4);
        } else {
            // For a slanted line only the presence of ink and the angle field are checked; the
            // picture shows the rest.
            EXPECT_EQ(d->FieldText(7), "45");
            SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("text-line-editor-3810-45.png").c_str());
        }
    }
}

TEST_F(TextObjectDialogsTest, TheFontSizeSheetReadsTwoTo1200AndTheNameComesBackAsTyped)
{
    auto d = std::make_unique<TestSizeDialog>(&parent);
    // Both limits, 2 and 1200, are allowed. A leading number is read and what follows is ignored,
    // so 12pt gives 12; text without a number, or none at all, gives -1.
    struct Case {
        const char* typed;
        int size;
    } cases[] = {{"1200", 1200}, {"1201", -1}, {"1", -1}, {"2", 2}, {"12pt", 12}, {"", -1}, {"pt", -1}};
    for (const Case& c : cases) {
        d->SetFieldText(6, c.typed);
        EXPECT_EQ(d->GetSelectedFontSize(), c.size) << c.typed;
    }
    Str255 title{};
    GetWTitle(d->GetWindowPtr(), title);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), "Set Font Size");
    // The loop left pt in the field, so a plausible size is put in for the picture.
    d->SetFieldText(6, "14");
    ShowWindow(d->GetWindowPtr());
    d->Draw();
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("font-size-529.png").c_str());

    char title2[] = "Input Name of New Region";
    NameOfNewObjectDialog name(&parent, title2);
    for (const char* typed : {"Region A", ""}) {
        UDialogUtils::SetItemTextWithCString(name.GetfDialogPtr(), 4, typed);
        // The old content proves that an empty name is written as an empty string and does not
        // leave the buffer untouched. No size is passed, so the buffer has to be large enough.
        char buffer[1023] = "stale";
        name.FillInTheName(buffer);
        EXPECT_STREQ(buffer, typed);
    }
    name.HandleItemHit(1);
    EXPECT_EQ(Hits().back(), "MovableModalDialogWasHit(1)");
}

// The transparency editor starts at the value handed in; a value typed beside the slider
// moves it and reaches the viewer as the slider's hit.
TEST_F(TextObjectDialogsTest, TheTransparencyEditorHoldsItsPercentage)
{
    char plane[] = "Define Transparency for X-Y Plane";
    TransparencyDialog d(&parent, 35, plane);
    EXPECT_EQ(d.GetTransparencyValue(), 35);
    UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), 5, "70");
    d.HandleItemHit(5);
    // The value has changed with the field's hit alone; no OK was needed.
    EXPECT_EQ(d.GetTransparencyValue(), 70);
    EXPECT_EQ(Hits(), std::vector<std::string>{"MovableModalDialogWasHit(3)"});
}

// The default chart size: what it is handed shows with its decimals and comes back, the box
// enabling the fields; a field emptied reads as undefined; the unit labels; OK refused with
// an alert for sizes and margins the page cannot use.
TEST_F(TextObjectDialogsTest, TheChartSizeShowsReadsAndRefusesWhatThePageCannotUse)
{
    class TestChartSize : public LiveChartSizeDialog {
    public:
        using LiveChartSizeDialog::LiveChartSizeDialog;
        using AttributeDialogBase::FieldText;
        using AttributeDialogBase::SetFieldText;
    };
    char title[] = "Viewer Level: Default Chart Size";
    TestChartSize d(&parent, title);
    d.Providedata(static_cast<Viewer_GridUnit>(2), 12.345, 8, 15, 7.5, 0);
    EXPECT_EQ(d.FieldText(8), "12.35");
    EXPECT_EQ(d.FieldText(10), "15.0");
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), 9));
    double v[4] = {};
    // Neither 0 nor 1, so the check below shows that the flag was really written.
    int fixed = 9;
    EXPECT_EQ(d.Getdata(&v[0], &v[1], &v[2], &v[3], &fixed), 0);
    EXPECT_EQ(fixed, 0);
    // The values are read back from the fields' text, so 12.345 returns as the 12.35 shown and the
    // third decimal is lost.
    EXPECT_EQ(v[0], 12.35);
    EXPECT_EQ(v[3], 7.5);
    d.HandleItemHit(3);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), 9));
    // The return value carries the state of the box, and null is accepted for values that are not
    // wanted.
    EXPECT_EQ(d.Getdata(nullptr, nullptr, nullptr, nullptr, &fixed), 1);
    d.SetFieldText(9, "");
    d.Getdata(&v[0], &v[1], &v[2], &v[3], nullptr);
    // An empty field must stay distinct from a typed 0, which is a valid margin.
    EXPECT_EQ(v[1], UNDEFINED_VALUE);

    struct Label {
        int unit;
        const char* text;
    } labels[] = {{1, "Inches"}, {2, "cm"}, {0, "mm"}, {3, "mm"}};
    for (const Label& l : labels) {
        d.Providedata(static_cast<Viewer_GridUnit>(l.unit), 4, 4, 20, 20, 1);
        Str255 text{};
        UDialogUtils::GetItemText(d.GetfDialogPtr(), 13, text);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(text + 1), text[0]), l.text) << l.unit;
    }

    // In centimetres: 254 is the largest size; margins 0 to 100.
    struct Refusal {
        short field;
        const char* typed;
        // Fields 8 and 9 are the sizes and 10 and 11 the margins, so 0 is refused in field 9 but
        // accepted in field 10.
        bool accepted;
    } refusals[] = {{8, "254", true}, {8, "254.5", false}, {9, "0", false}, {9, "-2", false}, {8, "abc", false},
                    {10, "0", true},  {10, "100", true},   {11, "101", false}, {11, "-1", false}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.typed);
        // Refilled with acceptable values each round, so that the one field typed next is the only
        // possible cause of a refusal.
        d.Providedata(static_cast<Viewer_GridUnit>(2), 4, 4, 20, 20, 1);
        d.SetFieldText(r.field, r.typed);
        parent.calls.clear();
        // A refusal raises an alert that waits for an answer, so one is scripted only where a
        // refusal is expected.
        if (!r.accepted) ScriptStandardAlert(1);
        d.HandleItemHit(1);
        EXPECT_EQ(Hits().size(), r.accepted ? 1u : 0u);
        // Drops an answer that was not used, which could otherwise be taken by an alert in the
        // next round.
        ClearModalScripts();
    }
}

// The arrange sheets and the text dialogs laid out: every shown item inside the window and
// apart from the others, with a picture of each.
TEST_F(TextObjectDialogsTest, TheSheetsAndTextDialogsHoldTheirLayout)
{
    char align[] = "Align Objects", scale[] = "Scale By Percent";
    std::vector<std::unique_ptr<BaseDialog>> dialogs;
    dialogs.emplace_back(new AlignObjectsDialog(&parent, align));
    dialogs.emplace_back(new AlignToGridDialog(&parent, align));
    dialogs.emplace_back(new ScaleByPercentDialog(&parent, scale));
    dialogs.emplace_back(new SetOtherFontSizeDialog(&parent));
    // The vector holds plain BaseDialog pointers, so Open's unique_ptr gives up its dialog and the
    // vector becomes the owner.
    dialogs.emplace_back(Open("Label", 0, 12).release());
    char plane[] = "Define Transparency for X-Y Plane";
    dialogs.emplace_back(new TransparencyDialog(&parent, 35, plane));
    char size[] = "Viewer Level: Default Chart Size";
    dialogs.emplace_back(new LiveChartSizeDialog(&parent, size));
    // Matched to the dialogs by position. A dialog added above needs a name at the same place
    // here, or the loop reads past the end.
    const char* names[] = {"align-objects-523.png", "align-to-grid-524.png", "scale-by-percent-525.png",
                           "font-size-529-layout.png", "text-line-editor-3810.png", "transparency-4050.png",
                           "chart-size-5600.png"};
    for (size_t k = 0; k < dialogs.size(); ++k) {
        BaseDialog& d = *dialogs[k];
        SCOPED_TRACE(names[k]);
        std::vector<int16_t> items;
        for (int16_t i = 1; i <= CountDITL(d.GetfDialogPtr()); ++i) {
            ControlRef c = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), i);
            // Items without a control and hidden controls are left out, since a hidden one may
            // share its place with a visible one.
            if (c && IsControlVisible(c)) items.push_back(i);
        }
        ShowWindow(d.GetWindowPtr());
        ExpectItemsInsideAndApart(d, items, names[k], false);
        SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath(names[k]).c_str());
    }
}

}  // namespace
