// The line-and-marker series dialog: its set-up from the clicked entry, the codings of its
// pop-ups, the markers-shown switch, previews and Cancel with and without a list, writes
// into the selected entries, the line-type menu's answers, the font form's edits and the
// control-chart lines; with pictures of each form for review.
#include "dialogs/legends/LineObjectDialog.h"
#include "dialogs/legends/tests/LegendDialogSupport.h"

#include "dialogs/common/LineTypePopUp.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/text/FontDescription.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

namespace {

// The pickers answer at once (they are the base dialog's, tested there).
template <typename Form>
class AnsweringLineDialog : public Form {
public:
    using Form::Form;
    using Form::SelectPopupText;
    // The answer is written through the pointer the dialog passes, so the same override serves
    // line, marker, font and control-chart colours.
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef, RGBColor* colour) override
    {
        if (colour) *colour = colourAnswer;
    }
    // Sets the dialog's own field; this-> is needed because the base class depends on the template
    // parameter.
    void HandleDialogItemBevelButtonAsMarkerSelPallette(ControlRef) override { this->markerNumber = markerAnswer; }
    RGBColor colourAnswer = {0xAAAA, 0, 0};
    int markerAnswer = 9;
};
using TestLineDialog = AnsweringLineDialog<LineObjectDialog>;

RGBColor kLineBlue = {0, 0, 0xFFFF};
RGBColor kMarkerGreen = {0, 0x8000, 0};

class LineObjectDialogTest : public LegendDialogTest {
protected:
    // Drops scripted menu answers a test did not use, so that they cannot answer a menu in the
    // next one.
    void TearDown() override
    {
        ClearModalScripts();
        LegendDialogTest::TearDown();
    }
    // Plain form: marker 4 of size step -2, hairline, line type 3, markers shown.
    std::unique_ptr<TestLineDialog> OpenPlain(int thickness = 255, int size = -2, int shown = 1)
    {
        // Line and marker start in different colours, so that a mix-up of the two shows when they
        // are read back.
        auto d = std::make_unique<TestLineDialog>(&parent, &kLineBlue, &kMarkerGreen, nullptr, 4, size, thickness, 3,
                                                  shown, const_cast<char*>("Define Attributes"));
        return d;
    }
    static int Value(LineObjectDialog& d, short item) { return UDialogUtils::GetItemValue(d.GetfDialogPtr(), item); }
    static int Active(LineObjectDialog& d, short item) { return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item); }
    // Selecting an entry in code does not act on the dialog by itself; the hit that follows makes
    // it read the pop-up, as after a user's choice.
    static void Choose(LineObjectDialog& d, short item, int entry)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, static_cast<int16_t>(entry));
        d.HandleItemHit(item);
    }
    // Five series; rows show slots in order.
    void ProvideFive(LineObjectDialog& d)
    {
        // Values are derived from the slot so that a read-back tells which series it came from:
        // slot 2 has marker 3, size -2, thickness 3 and line type 3.
        for (int s = 0; s < 5; ++s) {
            colours[s] = {static_cast<uint16_t>(s * 9000), 0, 0};
            markerColours[s] = {0, static_cast<uint16_t>(s * 9000), 0};
            markers[s] = static_cast<short>(s + 1);
            sizes[s] = static_cast<char>(-s);
            thickness[s] = static_cast<unsigned char>(s + 1);
            types[s] = static_cast<unsigned char>(s + 1);
            shown[s] = 1;
            std::string name = "Series " + std::string(1, static_cast<char>('A' + s));
            d.ProvidingLegendItemName(name.data());
        }
        // The 5 is the number of series and the 1 the current slot, which GetCurrentIndex reports
        // afterwards.
        d.ProvidingMultiItemData(colours, markerColours, markers, sizes, thickness, types, shown, 5, 1, nullptr);
    }
    // The opener's read-back, row by row, as the viewer does.
    std::vector<int> ReadLineTypes(LineObjectDialog& d)
    {
        std::vector<int> out;
        for (long j = 0; j < d.GetNumberOfLegendItemsInUse(); ++j) {
            // Loads slot j into the dialog's working values, from which FillInSelectedProperties
            // then reads. The current index stays where it was.
            d.SetParametersToThisInDialog_DoNotTouchCurrentIndex(j);
            int type = 0;
            d.FillInSelectedProperties(nullptr, nullptr, nullptr, nullptr, nullptr, &type, nullptr);
            out.push_back(type);
        }
        // Must follow the loop: otherwise the dialog would go on with the last slot's values while
        // its current index still names another series.
        d.SetParametersBackToCurrentIndex();
        return out;
    }
    RGBColor colours[5], markerColours[5];
    short markers[5];
    char sizes[5];
    unsigned char thickness[5], types[5], shown[5];
};

} // namespace

TEST_F(LineObjectDialogTest, OpensWithTheEntrysValuesAndReadsThemBack)
{
    // Covers both ends and the middle of the codings. Thickness 255 is entry 1 and otherwise the
    // value plus one, so 4 is entry 5; size steps -10 to 10 are entries 1 to 21, so 0 is entry 11.
    const struct {
        int thickness, size;
        int thicknessItem, sizeItem;
    } cases[] = {{255, -10, 1, 1}, {1, 10, 2, 21}, {4, 0, 5, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thickness);
        auto d = OpenPlain(c.thickness, c.size);
        ASSERT_TRUE(d->WasWindowCreationSuccessful());
        EXPECT_EQ(d->GetTheTypeOfLegend(), kLineMarkerLegend);
        EXPECT_EQ(WindowTitle(*d), "Edit Legend Entry");
        EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 5), c.thicknessItem);
        EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 14), c.sizeItem);
        EXPECT_EQ(Value(*d, 15), 1);   // preview on
        RGBColor line{}, marker{};
        int number = 0, size = 0, thick = 0, type = 0, markersShown = 0;
        // Reading back without an edit must return the constructor's values, which shows that the
        // pop-up codings are undone correctly.
        EXPECT_EQ(d->FillInSelectedProperties(&line, &marker, &number, &size, &thick, &type, &markersShown), 1);
        EXPECT_TRUE(SameColour(line, kLineBlue));
        EXPECT_TRUE(SameColour(marker, kMarkerGreen));
        EXPECT_EQ(number, 4);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(thick, c.thickness);
        EXPECT_EQ(type, 3);
        EXPECT_EQ(markersShown, 1);
    }
}

TEST_F(LineObjectDialogTest, TheMarkersShownBoxActivatesTheMarkerItems)
{
    // Opens with the markers hidden, so the marker colour, marker and size items must start
    // inactive. Two hits on the box then test both directions.
    auto d = OpenPlain(255, 0, 0);
    for (short item : {11, 12, 14}) EXPECT_FALSE(Active(*d, item)) << item;
    d->HandleItemHit(10);
    EXPECT_EQ(Value(*d, 10), 1);
    for (short item : {11, 12, 14}) EXPECT_TRUE(Active(*d, item)) << item;
    d->HandleItemHit(10);
    EXPECT_EQ(Value(*d, 10), 0);
    for (short item : {11, 12, 14}) EXPECT_FALSE(Active(*d, item)) << item;
}

// Without a list, every relevant hit previews while the box is on and then reaches the
// opener; Cancel reloads the opening values, preview or not.
TEST_F(LineObjectDialogTest, WithoutAListCancelReloadsTheOpeningValues)
{
    for (int preview : {1, 0}) {
        SCOPED_TRACE(preview);
        // The parent serves both passes, so the calls of the first would otherwise be counted in
        // the second.
        parent.calls.clear();
        auto d = OpenPlain();
        // The box starts switched on, so only the pass without preview needs this hit.
        if (!preview) d->HandleItemHit(15);
        EXPECT_EQ(Value(*d, 15), preview);
        d->HandleItemHit(9);   // a new line colour
        Choose(*d, 5, 4);
        ScriptPopUpMenu(kLineTypeMenuID, 12);
        d->HandleItemHit(7);
        d->HandleItemHit(12);   // marker 9
        int type = 0, thick = 0, number = 0;
        RGBColor line{};
        d->FillInSelectedProperties(&line, nullptr, &number, nullptr, &thick, &type, nullptr);
        EXPECT_EQ(type, 12);
        EXPECT_EQ(thick, 3);
        EXPECT_EQ(number, 9);
        EXPECT_TRUE(SameColour(line, d->colourAnswer));
        // Four changes were made, with items 9, 5, 7 and 12. The count is taken before Cancel so
        // that it holds the previews of those changes alone.
        EXPECT_EQ(HitsOf(kLegendPreviewItem), preview ? 4 : 0);
        d->HandleItemHit(2);
        d->FillInSelectedProperties(&line, nullptr, &number, nullptr, &thick, &type, nullptr);
        EXPECT_EQ(type, 3);
        EXPECT_EQ(thick, 255);
        EXPECT_EQ(number, 4);
        EXPECT_TRUE(SameColour(line, kLineBlue));
        EXPECT_EQ(HitsOf(2), 1);
        // Whatever Cancel sends first, its own hit must be the last thing the opener receives,
        // when the values are already restored.
        EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(2)");
    }
}

TEST_F(LineObjectDialogTest, TheLineTypeMenuTakesOneToTwentyFiveAndKeepsTheTypeOtherwise)
{
    // The dialog opens with type 3. Answers 1 and 25 are the ends of the accepted range; 0, which
    // a pop-up menu returns when nothing is chosen, and 26 fall outside it and leave the 3.
    const struct {
        short answer;
        int kept;
    } cases[] = {{1, 1}, {25, 25}, {0, 3}, {26, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        auto d = OpenPlain();
        ScriptPopUpMenu(kLineTypeMenuID, c.answer);
        d->HandleItemHit(7);
        // Shows that the menu did open in the rejected cases too, so the kept type comes from the
        // answer being refused.
        EXPECT_EQ(d->GetLineTypeMenuOpenings(), 1);
        int type = 0;
        d->FillInSelectedProperties(nullptr, nullptr, nullptr, nullptr, nullptr, &type, nullptr);
        EXPECT_EQ(type, c.kept);
    }
    // The shared menu keeps the viewer's 24 entries.
    MenuRef shared = GetMenuHandle(kLineTypeMenuID);
    // GetMenuHandle finds only a menu that is already in the menu list; GetMenu loads it from its
    // resource.
    if (!shared) shared = GetMenu(kLineTypeMenuID);
    ASSERT_NE(shared, nullptr);
    // Type 25 was accepted above, yet the shared menu must still count 24: an entry added for this
    // dialog and left behind would show here.
    EXPECT_EQ(CountMenuItems(shared), 24);
}

TEST_F(LineObjectDialogTest, WithAListAChangeReachesTheSelectedSeriesOnlyAndCancelGivesThemBack)
{
    auto d = OpenPlain();
    ProvideFive(*d);
    ASSERT_NE(d->GetLegendList(), nullptr);
    EXPECT_EQ(WindowTitle(*d), "Edit Legend Entries");
    EXPECT_EQ(d->GetCurrentIndex(), 1);
    SetKeyboardFocus(d->GetWindowPtr(), nullptr, kControlFocusNoPart);
    // Ids count from one, so these are slots 0, 2 and 3. The current series, slot 1, is left out
    // on purpose to tell the selection from the current index.
    const DataBrowserItemID ids[] = {1, 3, 4};
    SetDataBrowserSelectedItems(d->GetLegendList(), 3, ids, kDataBrowserItemsAssign);
    // Clears what the set-up sent, so that the single preview expected below belongs to the
    // line-type change.
    parent.calls.clear();
    ScriptPopUpMenu(kLineTypeMenuID, 20);
    d->HandleItemHit(7);
    // The three selected slots take type 20, while slots 1 and 4 keep 2 and 5. The change must
    // reach the stored entries and not just the values on display.
    EXPECT_EQ(ReadLineTypes(*d), (std::vector<int>{20, 2, 20, 20, 5}));
    EXPECT_EQ(HitsOf(kLegendPreviewItem), 1);
    // The preview goes out before the hit itself is passed on, so the opener sees item 7 last.
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(7)");
    Choose(*d, 14, 21);
    // Entry 21 is size step 10; the unselected slot 1 keeps its -1.
    EXPECT_EQ(d->Entries().markerSize[0], 10);
    EXPECT_EQ(d->Entries().markerSize[1], -1);
    d->HandleItemHit(2);
    // Cancel undoes both edits in all selected slots, not only in the one on display.
    EXPECT_EQ(ReadLineTypes(*d), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(d->Entries().markerSize[0], 0);

    ReviewPicture(*d, "legend-3910-list.png");
}

TEST_F(LineObjectDialogTest, TheFontFormEditsTheCallersFontAtOnce)
{
    RGBColor red = {0xFFFF, 0, 0};
    BxFontDescription font("Helvetica", kBXBold, 12, &red);
    // The font passed as the last argument selects the font form. There item 15 is the font name,
    // so the preview box moves to item 21.
    auto d = std::make_unique<AnsweringLineDialog<LineObjectDialog>>(
        &parent, &kLineBlue, &kMarkerGreen, nullptr, 4, 0, 255, 3, 1, const_cast<char*>("Define Attributes"), &font);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(d->GetVariant(), LineObjectDialog::kFontVariant);
    EXPECT_EQ(d->GetPreviewItem(), 21);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 17), 2);   // bold
    char text[64] = "";
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d->GetfDialogPtr(), 15, text, sizeof text);
    EXPECT_STREQ(text, "Helvetica");
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d->GetfDialogPtr(), 16, text, sizeof text);
    EXPECT_STREQ(text, "12");

    // A typed size is not simply rounded: 12.95 becomes 13 but 12.8 becomes 12. Text that is no
    // number leaves the size alone. The cases share one dialog and run in order, so 12.8 really
    // has to bring the size down from 13.
    const struct {
        const char* sizeText;
        int size;
    } sizes[] = {{"12.95", 13}, {"12.8", 12}, {"x", 12}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.sizeText);
        d->SelectPopupText(16, s.sizeText);
        d->HandleItemHit(16);
        // Reads the caller's own object: the edit is there right after the hit, with no OK in
        // between.
        EXPECT_EQ(font.GetSize(), s.size);
    }
    Choose(*d, 17, 6);
    // Entry 6 gives style 7, so the menu position is not the style value and has to be translated.
    EXPECT_EQ(font.GetStyle(), 7);
    d->HandleItemHit(18);
    EXPECT_TRUE(SameColour(*font.GetColour(), d->colourAnswer));
    ReviewPicture(*d, "legend-3900.png");
    d->HandleItemHit(2);
    EXPECT_EQ(font.GetStyle(), 7);   // Cancel leaves the font as edited
}

TEST_F(LineObjectDialogTest, TheControlChartFormReadsItsLinesBack)
{
    // Five different colours, so that a swap between limit, centre and zone lines cannot pass
    // unnoticed.
    RGBColor limit = {1, 2, 3}, centre = {4, 5, 6}, z1 = {7, 7, 7}, z2 = {8, 8, 8}, z3 = {9, 9, 9};
    // After each of the first two colours come the line type and the thickness: 5 and 2 for the
    // limits, 6 and 255 for the centre line.
    auto d = std::make_unique<TestLineDialog>(&parent, &kLineBlue, &kMarkerGreen, nullptr, 4, 0, 255, 3, 1,
                                              const_cast<char*>("Define Attributes"), &limit, 5, 2, &centre, 6, 255,
                                              &z1, &z2, &z3);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(d->GetPreviewItem(), 36);
    ScriptPopUpMenu(kLineTypeMenuID, 8);
    // Item 19 opens the same line-type menu for the limit lines, whose type goes from 5 to 8; the
    // centre line must keep its 6.
    d->HandleItemHit(19);
    d->HandleItemHit(31);
    // Entry 3 is thickness 2, so the centre line leaves 255.
    Choose(*d, 24, 3);
    RGBColor l{}, c{}, a{}, b{}, e{};
    int lt = 0, ct = 0, ll = 0, cl = 0;
    d->FillIn_CL_SelectedProperties(&l, &c, &lt, &ct, &ll, &cl, &a, &b, &e);
    EXPECT_TRUE(SameColour(l, limit));
    EXPECT_TRUE(SameColour(c, centre));
    // Both thicknesses read 2 for different reasons: the limits opened with it, and the centre
    // line was just set to it.
    EXPECT_EQ(lt, 2);
    EXPECT_EQ(ct, 2);
    EXPECT_EQ(ll, 8);
    EXPECT_EQ(cl, 6);
    EXPECT_TRUE(SameColour(a, z1));
    // Item 31 recolours the second zone line only; the first and third keep their opening colours.
    EXPECT_TRUE(SameColour(b, d->colourAnswer));
    EXPECT_TRUE(SameColour(e, z3));
    ReviewPicture(*d, "legend-3903.png");
}

TEST_F(LineObjectDialogTest, EachFormOpensForOneEntry)
{
    auto d = OpenPlain();
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    ReviewPicture(*d, "legend-3910.png");
}
