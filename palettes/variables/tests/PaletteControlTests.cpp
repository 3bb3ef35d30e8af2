// The palette's option controls: slider ranges and texts, slots, keys in slider fields,
// push-button rows, the mouse wheel, value tags and pop-up item numbers.
#include "palettes/variables/tests/PaletteTestFixture.h"
#include "palettes/variables/tests/ControlBounds.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/platform/PortGeometry.h"
#include "platform/appearance/Appearance.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

namespace {

class PaletteControls : public FrontPaletteTest {
protected:
    void SetUp() override
    {
        FrontPaletteTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        palette->DeleteAllListBoxes();
        viewer.paletteCalls.clear();
        viewer.paletteSettings.clear();
    }
    std::string FieldText(int slot)
    {
        std::string text;
        GetControlTextUTF8(palette->GetSliderField(slot), &text);
        return text;
    }
};

} // namespace

TEST_F(PaletteControls, DecimalSlidersWithoutARangeTakeOneFromTheirValue)
{
    struct Case {
        double value, minimum, maximum;
    } cases[] = {{2.5, 2.5, 5.0}, {0, 0, 1}, {-3, -3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        palette->DeleteAllListBoxes();
        ASSERT_EQ(palette->InstallDFPSlider(0, c.value, c.value, c.value, 5, "S"), 1);
        double minimum = 0, maximum = 0;
        palette->GetSliderRange(0, &minimum, &maximum);
        EXPECT_DOUBLE_EQ(minimum, c.minimum);
        EXPECT_DOUBLE_EQ(maximum, c.maximum);
        EXPECT_EQ(GetControl32BitValue(palette->GetSlider(0)), 0);   // at the left end
    }
}

TEST_F(PaletteControls, DecimalSlidersShowTheDecimalsTheirStepNeeds)
{
    ASSERT_EQ(palette->InstallDFPSlider(0, 0, 5, 1, 5, "Five"), 1);
    ASSERT_EQ(palette->InstallDFPSlider(1, 0, 1000, 250, 5, "Thousand"), 1);
    palette->RefreshSliderFields();
    EXPECT_EQ(FieldText(0), "1.00");
    EXPECT_EQ(FieldText(1), "250");
    // Up arrow: one step of (maximum - minimum) / 160.
    palette->HandleSliderFieldKey(0, 126);
    EXPECT_DOUBLE_EQ(palette->GetDFPSliderValue(0), 1.03125);
    EXPECT_EQ(FieldText(0), "1.03");
}

TEST_F(PaletteControls, SlidersTakeOnlyTheNextFreeSlot)
{
    EXPECT_EQ(palette->InstallIntegerSlider(1, 0, 10, 5, 0, "S"), 0);
    EXPECT_NE(TakeLog().find("Wrong ID"), std::string::npos);
    EXPECT_EQ(palette->GetSlider(1), nullptr);
    ASSERT_EQ(palette->InstallIntegerSlider(0, 0, 10, 5, 0, "S"), 1);
    EXPECT_EQ(palette->InstallIntegerSlider(0, 0, 10, 5, 0, "S"), 0);
    EXPECT_EQ(TakeLog().find("Wrong ID"), std::string::npos);   // a filled slot says nothing
}

TEST_F(PaletteControls, KeysInASliderFieldStepConfirmAndTakeBack)
{
    ASSERT_EQ(palette->InstallIntegerSlider(0, 2, 200, 200, 0, "S"), 1);
    struct Step {
        const char* typed;   // null: leave the field as it is
        unsigned long key;
        int value;
        const char* shown;
    } steps[] = {
        {nullptr, 126, 200, "200"},   // up at the maximum: no change, still reported
        {nullptr, 125, 199, "199"},
        {"300", 36, 199, "199"},      // outside 2 to 200: the stored value comes back
        {"12", 76, 12, "12"},
        {"150", 53, 12, "12"},        // Escape
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        if (s.typed) SetControlTextUTF8(palette->GetSliderField(0), s.typed);
        viewer.paletteSettings.clear();
        palette->HandleSliderFieldKey(0, s.key);
        EXPECT_EQ(palette->GetIntegerSliderValue(0), s.value);
        EXPECT_EQ(FieldText(0), s.shown);
        ASSERT_EQ(viewer.paletteSettings.size(), 1u);
        EXPECT_EQ(LastSettings().kind, 1);
    }
    // Typed characters other than number characters never reach the field.
    for (unsigned c : {unsigned('1'), unsigned('.'), unsigned('e'), unsigned('-'), 8u})
        EXPECT_EQ(NewVariableSelPallette::IsCharacterAllowedInSliderField(c), 1) << c;
    for (unsigned c : {unsigned('a'), unsigned(' '), unsigned('x'), 0x3A6u})
        EXPECT_EQ(NewVariableSelPallette::IsCharacterAllowedInSliderField(c), 0) << c;
}

TEST_F(PaletteControls, PushButtonRowsShareTheRowOrFitTheirTitles)
{
    const char* two[] = {"Add Labels", "Remove Labels"};
    ASSERT_EQ(palette->InstallActionButtonRowu(0, two, 2), 1);
    EXPECT_EQ(Bounds(palette->GetButton(0, 0)).right - Bounds(palette->GetButton(0, 0)).left, 151);
    EXPECT_EQ(Bounds(palette->GetButton(0, 1)).left, 169);
    // Five titles: the first four are made.
    const char* five[] = {"A", "B", "C", "D", "E"};
    ASSERT_EQ(palette->InstallActionButtonRowu(1, five, 5), 1);
    EXPECT_NE(palette->GetButton(1, 3), nullptr);
    EXPECT_NE(TakeLog().find("@ VT e 8"), std::string::npos);
    EXPECT_EQ(palette->InstallActionButtonRowu(3, five, 1), 0);
    // A long title shows whole: the button is as wide as its title in its own font and
    // frame ("Set Z-Value Range" read "Set Z-Value R…").
    const char* longTitle[] = {" Set Z-Value Range "};
    ASSERT_EQ(palette->InstallActionButtonRowu(2, longTitle, 1), 1);
    Rect best{};
    ASSERT_EQ(PlatformGetControlRectForItsWholeTitle(palette->GetButton(2, 0), &best), noErr);
    EXPECT_GE(Bounds(palette->GetButton(2, 0)).right - Bounds(palette->GetButton(2, 0)).left, best.right - best.left);
    EXPECT_LE(Bounds(palette->GetButton(2, 0)).right, NewVariableSelPallette::kRowRight);

    palette->NewHandleClick(palette->GetButton(0, 1));
    EXPECT_EQ(Joined(viewer.paletteCalls), "Button(0,1)");
    EXPECT_TRUE(viewer.paletteSettings.empty());
}

TEST_F(PaletteControls, CheckBoxesAndPopUpsReportTheirKind)
{
    ASSERT_EQ(palette->InstallCheckBox(0, "C", 0), 1);
    palette->NewHandleClick(palette->GetCheckBox(0));
    EXPECT_EQ(palette->GetCheckBoxValue(0), 1);
    ASSERT_FALSE(viewer.paletteSettings.empty());
    EXPECT_EQ(LastSettings().kind, 2);
    EXPECT_EQ(LastSettings().checks[0], 1);
    EXPECT_EQ(LastSettings().checks[1], -1);
}

TEST_F(PaletteControls, TheWheelMovesTheFocusedSliderOnly)
{
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallDFPSlider(0, 0, 10, 5, 5, "D"), 1);
    palette->SetFocus(0);
    EXPECT_EQ(palette->DidTheViewerToolsHandleTheMouseWheelAxisY(0, 0, 0, 0, 1), 0);

    palette->SetFocus(NewVariableSelPallette::kFocusFirstSliderField);
    EXPECT_EQ(palette->DidTheViewerToolsHandleTheMouseWheelAxisY(0, 0, 0, 0, 1), 1);
    EXPECT_EQ(GetControl32BitValue(palette->GetSlider(0)), 16000 + 1280);
    EXPECT_DOUBLE_EQ(palette->GetDFPSliderValue(0), 5.4);
    EXPECT_EQ(LastSettings().kind, -1);
    EXPECT_EQ(palette->GetLastMovedDecimalSlider(), -1);
    // Clamped at the end of the control.
    for (int i = 0; i < 20; ++i) palette->DidTheViewerToolsHandleTheMouseWheelAxisY(0, 0, 0, 0, 1);
    EXPECT_EQ(GetControl32BitValue(palette->GetSlider(0)), 32000);
    // Over a chart's pane (fourth -10), a positive delta moves slider 0 down.
    EXPECT_EQ(palette->DidTheViewerToolsHandleTheMouseWheelAxisY(0, 0, 0, -10, 1), 1);
    EXPECT_EQ(GetControl32BitValue(palette->GetSlider(0)), 32000 - 1280);
    EXPECT_EQ(palette->DidTheViewerToolsHandleTheMouseWheelAxisY(1, 0, 0, -10, 1), 0);   // no slider 1
}

// A slider's press let go off the slider reports nothing (its value goes back), but the
// 3-D charts drew their frames straight into the window while it was held, without labels
// or legend: the window in front is drawn in full again a moment later, as after a wheel
// turn. A drag let go on the slider reports its value, whose drawing follows anyway.
TEST_F(PaletteControls, ASliderPressLetGoOffTheSliderHasTheWindowDrawnInFullAgain)
{
    struct Front : RecordingWindow {
        Front() : RecordingWindow(kWindowTypeViewer) {}
        void InvalidateDrawingArea() override { ++invalidated; }
        int invalidated = 0;
    } front;
    WindowRef frontWindow = InjectFrontWindow(&front);
    ASSERT_NE(frontWindow, nullptr);
    ASSERT_EQ(palette->InstallIntegerSlider(0, 0, 360, 45, 0, "X-axis Rotation Angle"), 1);
    const Rect b = Bounds(palette->GetSlider(0));
    const int16_t middle = static_cast<int16_t>((b.top + b.bottom) / 2);
    const int16_t across = static_cast<int16_t>((b.left + b.right) / 2);
    const struct {
        const char* what;
        Point release;
        int redrawn;
        size_t reports;
    } cases[] = {{"let go below the slider", {static_cast<int16_t>(b.bottom + 40), across}, 1, 0},
                 {"let go on the slider", {middle, across}, 0, 1}};
    UseFakeClock(1000);
    for (const auto& c : cases) {
        SetControl32BitValue(palette->GetSlider(0), 45);
        viewer.paletteCalls.clear();
        viewer.paletteSettings.clear();
        front.invalidated = 0;
        ScriptPointerPath(palette->GetWindowPtr(), {{middle, across}, {middle, across}, c.release}, 0, 2);
        EventRecord down{};
        ASSERT_TRUE(GetNextEvent(mDownMask, &down)) << c.what;
        palette->HandleClick(down);
        EXPECT_NE(Joined(viewer.paletteCalls).find("Slider(0,"), std::string::npos) << c.what << ": drawn live";
        EXPECT_EQ(viewer.paletteSettings.size(), c.reports) << c.what;
        AdvanceFakeTicks(61);
        app->RespondToIdleTimer();
        EXPECT_EQ(front.invalidated, c.redrawn) << c.what;
    }
    UseRealClock();
    DisposeWindow(frontWindow);
}

TEST_F(PaletteControls, TheValueTagShowsOnlyForTheSliderDraggedLast)
{
    ASSERT_EQ(palette->InstallDFPSlider(0, 0, 1, 0.5, 5, "A"), 1);
    ASSERT_EQ(palette->InstallDFPSlider(1, 0, 1, 0.5, 5, "B"), 1);
    ASSERT_EQ(palette->InstallDFPSlider(2, 0, 1, 0.5, 5, "C"), 1);
    SetControl32BitValue(palette->GetSlider(1), 8000);
    palette->SliderValueDirectDraw(palette->GetSlider(1));
    EXPECT_EQ(palette->GetLastMovedDecimalSlider(), 1);
    EXPECT_NE(Joined(viewer.paletteCalls).find("Slider(1,0.25"), std::string::npos);
    EXPECT_DOUBLE_EQ(palette->GetDFPSliderValue(1), 0.5);   // dragging does not store
    char text[] = "12 m";
    palette->ShowDFPSliderRealWorldValue(2, text);
    EXPECT_EQ(palette->IsValueTagShown(), 0);
    palette->ShowDFPSliderRealWorldValue(1, text);
    EXPECT_EQ(palette->IsValueTagShown(), 1);
    palette->HideAnyValueTagsOnDFPSliders();
    EXPECT_EQ(palette->IsValueTagShown(), 0);
}

// The tail probabilities of a control chart's slider show as a tag beside the slider's
// field, wherever the palette stands: the field's rectangle is the palette's own and tags
// are placed on the screen. With the palette away from the screen's corner, a tag placed
// by the local rectangle stood a palette's offset away, over the viewer.
TEST_F(PaletteControls, TheValueTagStandsBesideItsSliderFieldWhereverThePaletteIs)
{
    ASSERT_EQ(palette->InstallDFPSlider(0, 0, 5, 3, 5, "K Sigma"), 1);
    palette->RefreshSliderFields();
    MoveWindow(palette->GetWindowPtr(), 700, 300, false);
    PumpPlatformEvents();
    Rect field;
    GetControlBounds(palette->GetSliderField(0), &field);
    {
        const PortScope port(palette->GetBaseWindowPort());
        LocalToGlobalRect(&field);
    }
    ASSERT_GE(field.left, 700);
    char text[] = "P(one-tail): 0.0013  P(two-tail): 0.0027";
    palette->ShowDFPSliderRealWorldValue(-1, text);
    ASSERT_EQ(palette->IsValueTagShown(), 1);
    Rect tag;
    ASSERT_TRUE(GetDisplayedHelpTag(&tag, nullptr));
    // Beside the field: the two rectangles meet or lie a few pixels apart.
    EXPECT_LE(tag.left, field.right + 8);
    EXPECT_GE(tag.right, field.left - 8);
    EXPECT_LE(tag.top, field.bottom + 8);
    EXPECT_GE(tag.bottom, field.top - 8);
    palette->HideAnyValueTagsOnDFPSliders();
}

TEST_F(PaletteControls, RemovedAndAppendedItemsKeepFullMenuNumbers)
{
    PlatformAddResourcesForTest("menu 4701 \"M\"\nitem \"one\"\nitem \"two\"\nitem \"three\"\nend\n");
    const char* extra[] = {"four", "five"};
    ASSERT_EQ(palette->InstallPopUpMenuAndAppendTheseItemsToMenu(0, 4701, "M:", 5, extra, 2), 1);
    palette->RemovePopupMenusMenuItem(0, 2);
    palette->RemovePopupMenusMenuItem(0, 9);   // past the end: nothing
    MenuRef menu = GetControlPopupMenuHandle(palette->GetPopUp(0));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(CountMenuItems(menu), 5);
    EXPECT_FALSE(IsMenuItemEnabled(menu, 2));
    EXPECT_EQ(palette->GetPopUpMenuValue(0), 5);
    palette->SetPopUpMenuValue(0, 3);
    EXPECT_EQ(palette->GetPopUpMenuValue(0), 3);
    // The menu is the pop-up's own: the resource keeps its three items.
    EXPECT_EQ(GetResourceMenu(4701)->items.size(), 3u);
}
