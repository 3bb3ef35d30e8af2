// The header's palette buttons: one picker per press, the choice reaching what the tool
// works on, modified clicks left to the palette editor, and the title bar's option-click.
#include "viewer/core/tests/ViewerDisplayTest.h"
#include "viewer/testing/HeadlessViewer.h"

#include "app/window/testing/ScreenPictures.h"
#include "dialogs/viewer/PipelineDisplay.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Once the picker is up, the user clicks the cell at `cell` (the picker's coordinates).
struct PickerClick {
    Point cell;
    static void Fire(EventLoopTimerRef, void* data)
    {
        if (WindowRef front = FrontWindow()) {
            const Point cell = static_cast<PickerClick*>(data)->cell;
            ScriptPointerPath(front, {cell, cell}, 0, 1);
        }
    }
};

class HeaderPalettesTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        int status = 0;
        viewer = MakeHeadlessViewer({source}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1);
        ASSERT_TRUE(SetChartTypeThroughGridCell(viewer, 1, 1));
        EventRecord activate{};
        viewer->Activate(activate);
        for (int t = 10; t <= 13; ++t) ASSERT_NE(viewer->controls.tools[t], nullptr) << t;
    }
    void TearDown() override
    {
        if (!IsSkipped() && viewer) delete viewer;
        ViewerDisplayTest::TearDown();
    }
    // The action procedure of a press as the tracking loop calls it, with a click on the
    // picker's cell (row r, column c) on its way.
    void PressWithPick(ControlRef control, void (*action)(ControlRef, int16_t), int r, int c)
    {
        PickerClick click{Point{static_cast<int16_t>(8 + 16 * r + 7), static_cast<int16_t>(8 + 16 * c + 7)}};
        EventLoopTimerRef timer = nullptr;
        InstallEventLoopTimer(GetMainEventLoop(), 0.05, 0, &PickerClick::Fire, &click, &timer);
        viewer->headerPalettes.trackingCounter = 0;
        SetControlReference(control, reinterpret_cast<SRefCon>(viewer));
        action(control, kControlButtonPart);
        RemoveEventLoopTimer(timer);
    }
    static PicHandle Face(ControlRef button)
    {
        ControlButtonContentInfo content{};
        GetBevelButtonContentInfo(button, &content);
        return content.contentType == kControlContentPictHandle ? content.u.picture : nullptr;
    }
    RGBColor LabelColourOfRow(long row)
    {
        long n = 0;
        ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&n);
        const RGBColor colour = records && row < n ? GetObjectTextColor(records[row]) : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
        delete[] records;
        return colour;
    }
    BXGraphicsViewerWindow* viewer = nullptr;
};

TEST_F(HeaderPalettesTest, OnePressOpensOnePickerHoweverLongItLasts)
{
    SetSelectedTool(viewer, 4);   // a drawing tool: the choice only becomes the setting
    ControlRef fill = viewer->controls.tools[11];
    const RGBColor before = viewer->chart.fillColour;
    const PicHandle fillFace = Face(fill), patternFace = Face(viewer->controls.tools[12]);
    PressWithPick(fill, &BXGraphicsViewerWindow::PlotObjectFillColorControlPaletteAction, 2, 3);
    // The fill button and the pattern button show the new colour.
    EXPECT_NE(Face(fill), fillFace);
    EXPECT_NE(Face(viewer->controls.tools[12]), patternFace);
    EXPECT_NE(Face(fill), nullptr);
    SaveWindowsAsSeenToPNG({viewer->GetWindowPtr()}, Png("header_after_fill_pick.png").c_str());
    const int32_t chosen = viewer->headerPalettes.fillColourNumber;
    EXPECT_NE(chosen, 0);
    // Further calls of the same press open nothing (a picker would wait for a click here).
    for (int i = 0; i < 5; ++i) BXGraphicsViewerWindow::PlotObjectFillColorControlPaletteAction(fill, kControlButtonPart);
    EXPECT_EQ(viewer->headerPalettes.trackingCounter, 6);
    EXPECT_EQ(viewer->headerPalettes.fillColourNumber, chosen);
    EXPECT_EQ(viewer->chart.fillColour.red, before.red);
    EXPECT_EQ(viewer->chart.fillColour.blue, before.blue);
    EXPECT_EQ(viewer->headerPalettes.fillKind, kFillWithColour);
}

TEST_F(HeaderPalettesTest, AModifiedClickOnAColourButtonOpensNoPicker)
{
    Rect r{};
    GetControlBounds(viewer->controls.tools[11], &r);
    EventRecord shift{};
    shift.modifiers = shiftKey;
    const Point inside{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    EXPECT_EQ(viewer->HandleClickedInPlotObjectFillColorPalette(inside, viewer->controls.tools[11], shift), 0);
    EXPECT_EQ(viewer->headerPalettes.trackingCounter, 0);
    EventRecord plain{};
    const Point outside{static_cast<int16_t>(r.bottom + 40), r.left};
    EXPECT_EQ(viewer->HandleClickedInPlotObjectFillColorPalette(outside, viewer->controls.tools[11], plain), 0);
}

TEST_F(HeaderPalettesTest, TheLineColourGoesToTheChartOnlyWithTheSelectionAndZoomTools)
{
    SetSelectedRows(viewer, {0});
    {
        long n = 0;
        ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&n);
        ASSERT_GE(n, 2);
        SetObjectBits(records[0], kObjectNameToBeDrawnBit);
        SetObjectTextColor(records[0], RGBColor{1111, 2222, 3333});
        SetObjectTextColor(records[1], RGBColor{1111, 2222, 3333});
        delete[] records;
    }
    SetSelectedTool(viewer, 2);   // zoom: the chart's line colour
    PressWithPick(viewer->controls.tools[10], &BXGraphicsViewerWindow::PlotObjectLineColorControlPaletteAction, 2, 3);
    const RGBColor chosen = viewer->headerPalettes.lineColour;
    EXPECT_EQ(viewer->chart.textColour.red, chosen.red);
    EXPECT_EQ(viewer->chart.textColour.green, chosen.green);
    EXPECT_EQ(viewer->chart.colourControlStates[1], viewer->headerPalettes.lineColourNumber);

    EXPECT_EQ(LabelColourOfRow(0).green, 2222) << "no data object changes with the zoom tool";

    SetSelectedTool(viewer, -1);   // no tool: the data objects' labels, not the chart
    viewer->chart.colourControlStates[1] = -7;
    PressWithPick(viewer->controls.tools[10], &BXGraphicsViewerWindow::PlotObjectLineColorControlPaletteAction, 4, 4);
    EXPECT_EQ(viewer->chart.colourControlStates[1], -7);
    const RGBColor labels = viewer->headerPalettes.lineColour;
    EXPECT_EQ(LabelColourOfRow(0).red, labels.red);
    EXPECT_EQ(LabelColourOfRow(0).green, labels.green);
    EXPECT_EQ(LabelColourOfRow(0).blue, labels.blue);
    EXPECT_EQ(LabelColourOfRow(1).green, 2222) << "an unselected row keeps its colour";
}

// The pattern button has no editor: a shift-press opens its picker as a plain one does.
TEST_F(HeaderPalettesTest, AShiftPressOnThePatternButtonOpensThePatternPicker)
{
    SetSelectedTool(viewer, 4);
    ControlRef pattern = viewer->controls.tools[12];
    // A press far from the picker ends it.
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(
        GetMainEventLoop(), 0.05, 0,
        [](EventLoopTimerRef, void*) {
            EventRecord press{};
            press.what = mouseDown;
            press.where = Point{1100, 1500};
            PostEventRecord(press);
        },
        nullptr, &timer);
    Rect r{};
    GetControlBounds(pattern, &r);
    EventRecord shift{};
    shift.modifiers = shiftKey;
    viewer->HandleClickedInPatternPalette(Point{static_cast<int16_t>((r.top + r.bottom) / 2),
                                                static_cast<int16_t>((r.left + r.right) / 2)},
                                          pattern, shift);
    RemoveEventLoopTimer(timer);
    EXPECT_EQ(viewer->headerPalettes.trackingCounter, 1);
    EXPECT_EQ(viewer->headerPalettes.fillKind, kFillWithPattern);
}

TEST_F(HeaderPalettesTest, TheOptionClickOnTheTitleBarShowsOnePipelineDisplay)
{
    EXPECT_EQ(viewer->AnyActionOnOptionDragClick(), 1);
    auto* display = dynamic_cast<PipelineDisplay*>(viewer->headerPalettes.pipelineDisplay.get());
    ASSERT_NE(display, nullptr);
    EXPECT_STREQ(display->GetPointerToWindowTitle(), (std::string("Pipeline For: ") + viewer->GetPointerToWindowTitle()).c_str());
    EXPECT_EQ(display->GetOwnPipeline(), viewer->GetVirtualDataBase()->GetPipeline());
    Rect content{}, frame{};
    GetWindowBounds(viewer->GetWindowPtr(), kWindowContentRgn, &content);
    GetWindowBounds(display->GetWindowPtr(), kWindowContentRgn, &frame);
    EXPECT_EQ(frame.top, content.top + 2);
    EXPECT_LE(std::abs((frame.left + frame.right) / 2 - (content.left + content.right) / 2), 1);
    // A second option-click drags the window instead.
    EXPECT_EQ(viewer->AnyActionOnOptionDragClick(), 0);
    EXPECT_EQ(viewer->headerPalettes.pipelineDisplay.get(), display);
    // OK closes it at the close-down; other items do not.
    display->HandleItemHit(2);
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->headerPalettes.pipelineDisplay.get(), display);
    display->HandleItemHit(1);
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->headerPalettes.pipelineDisplay, nullptr);

    // The display changes nothing, so its Cancel (Escape) closes it as OK does; the key
    // leaves the choice of pipeline (item 2) as it was.
    ASSERT_EQ(viewer->AnyActionOnOptionDragClick(), 1);
    display = dynamic_cast<PipelineDisplay*>(viewer->headerPalettes.pipelineDisplay.get());
    ASSERT_NE(display, nullptr);
    ControlRef choice = nullptr;
    ASSERT_EQ(GetDialogItemAsControl(display->GetfDialogPtr(), 2, &choice), noErr);
    const int32_t shown = GetControl32BitValue(choice);
    EventRecord escape{};
    escape.what = keyDown;
    escape.message = 27;
    display->HandleKeyDown(escape);
    EXPECT_EQ(GetControl32BitValue(choice), shown);
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->headerPalettes.pipelineDisplay, nullptr);
}

} // namespace
