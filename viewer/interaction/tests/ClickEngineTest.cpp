// Presses in a viewer as the window receives them: the drawing area handed to the selected
// tool's operation (and to none when no tool is on), the modifier bits as the operations
// get them, the tool buttons with their held selectors on the fake clock, and the unsaved
// mark left alone by presses that change nothing a viewer file keeps.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "dialogs/axes/The2DChartScaleDialog.h"
#include "dialogs/viewer/LegendEditors.h"
#include "model/view/DataView.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using VI = ViewerInteraction;

class ClickEngineTest : public SquaresScatterViewerTest {
protected:
    // Every press here is followed by a second click on the spot; the second press of a
    // double click comes two ticks after the first.
    void PressAt(Point local, EventModifiers modifiers = 0, bool secondOfADoubleClick = false)
    {
        SquaresScatterViewerTest::PressAt(local, modifiers, secondOfADoubleClick ? 2 : 600, true);
    }
    static Point Centre(ControlRef control)
    {
        Rect r{};
        GetControlBounds(control, &r);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
    void TurnOnOnly(int button)
    {
        for (ControlRef t : viewer->controls.tools)
            if (t) SetControl32BitValue(t, 0);
        SetControl32BitValue(viewer->controls.tools[button], 1);
    }
    std::vector<int> Routes() const
    {
        return {viewer->drawingAreaPress.routes, viewer->drawingAreaPress.routes + viewer->drawingAreaPress.routeCount};
    }
    const Point inArea{300, 400};
};

TEST_F(ClickEngineTest, APressInTheDrawingAreaReachesTheOperationOfTheSelectedTool)
{
    struct Case {
        const char* what;
        int tool, mode;
        EventModifiers modifiers;
        std::vector<int> routes;
    } cases[] = {
        {"marquee", 0, 0, 0, {VI::kRouteDataObjects}},
        {"lasso with shift", 1, 0, shiftKey, {VI::kRouteDataObjects}},
        {"marquee with control never selects", 0, 0, controlKey, {VI::kRouteContextualMenu}},
        {"lasso with command and control", 1, 0, cmdKey | controlKey, {VI::kRouteMosaic, VI::kRouteContextualMenu}},
        {"shift and control as a double click", 0, 0, shiftKey | controlKey,
         {VI::kRouteDoubleClick, VI::kRouteContextualMenu}},
        {"zoom", 2, 0, 0, {VI::kRouteZoomTool}},
        {"selection pointer", 3, 0, 0, {VI::kRouteObjectClick}},
        {"selection pointer with control", 3, 0, controlKey, {VI::kRouteObjectClick}},
        // The drawing tools take the press: it goes no further.
        {"text", 4, 0, 0, {VI::kRouteTextTool}},
        {"straight line", 5, 0, 0, {VI::kRouteLineTool}},
        {"polygon", 5, 1, 0, {VI::kRoutePolygonTool}},
        {"rectangle", 6, 0, 0, {VI::kRouteRectTool}},
        {"rounded rectangle", 6, 1, 0, {VI::kRouteRoundRectTool}},
        {"oval", 6, 2, shiftKey, {VI::kRouteOvalTool}},
        {"line thickness button on: a beep", 7, 0, 0, {VI::kRouteBeep, VI::kRouteDataObjects}},
        {"line style button on: a beep", 8, 0, 0, {VI::kRouteBeep, VI::kRouteDataObjects}},
        {"label button on: a beep", 9, 0, 0, {VI::kRouteBeep, VI::kRouteDataObjects}},
        // A header toggle on with no tool is no tool: nothing happens.
        {"only the sublayers toggle on", 14, 0, 0, {}},
        {"only the palette toggle on", 15, 0, 0, {}},
    };
    // The contextual menus the control presses open are dismissed unanswered: only where
    // the press went is looked at here.
    SetUnscriptedModalHook([](const char*) {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnOnOnly(c.tool);
        viewer->window.lineTool = c.tool == 5 ? c.mode : 0;
        viewer->window.shapeTool = c.tool == 6 ? c.mode : 0;
        viewer->drawingAreaPress.routeCount = 0;
        PressAt(inArea, c.modifiers);
        EXPECT_EQ(Routes(), c.routes);
        if (viewer->inlineTextEditor) {
            // The text tool's field stays open: the next press only ends that edit.
            viewer->drawingAreaPress.routeCount = 0;
            PressAt(inArea);
            EXPECT_EQ(viewer->inlineTextEditor, nullptr);
            EXPECT_TRUE(Routes().empty());
        }
    }
    SetUnscriptedModalHook([](const char* description) { ADD_FAILURE() << description; });
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 15);
    EXPECT_EQ(viewer->GetTheToolOfTheDrawingArea(), -1);
}

TEST_F(ClickEngineTest, TheDragLimitAndPointSelectionGoWithThePress)
{
    struct Case {
        int hover;
        int allowed;
    } cases[] = {{0, 1}, {1, 0}, {4, 0}, {5, 1}, {6, 0}, {7, 0}};
    for (const Case& c : cases) {
        viewer->tracking.hoverRegion = c.hover;
        PressAt(inArea);
        EXPECT_EQ(viewer->drawingAreaPress.pointSelectionAllowed, c.allowed) << c.hover;
    }
    Rect port{};
    GetWindowPortBounds(viewer->GetWindowPtr(), &port);
    const Rect limit = viewer->drawingAreaPress.dragLimit;
    EXPECT_EQ(limit.top, viewer->window.headerHeight);
    EXPECT_EQ(limit.left, 35);
    EXPECT_EQ(limit.bottom, port.bottom - 16);
    EXPECT_EQ(limit.right, port.right - 16);
}

// A press on a legend reaches the editor its modifiers ask for (Ctrl is command, Alt
// option, Super control): command opens the legend's own editor, also on the second legend;
// a plain, shift or option press beside the entries of the scatter's source legend opens the
// source-name list (no colour bar: option is a plain press).
TEST_F(ClickEngineTest, EachModifierOfALegendPressReachesItsEditor)
{
    enum Opened { kStandard, kSourceNames };
    struct Case {
        int chartType;
        Point at;
        EventModifiers modifiers;
        Opened opened;
    } cases[] = {
        {bxBinaryScatterID, {150, 400}, 0, kSourceNames},
        {bxBinaryScatterID, {150, 400}, shiftKey, kSourceNames},
        {bxBinaryScatterID, {150, 400}, optionKey, kSourceNames},
        {bxBinaryScatterID, {150, 400}, cmdKey, kStandard},
        {bxBinaryScatterID, {150, 400}, cmdKey | optionKey | shiftKey, kStandard},
        {bxBinarySeriesHorizontalDoubleY, {350, 400}, cmdKey | shiftKey, kStandard},
    };
    auto place = [&](int chartType) {
        // The page pass places the legends anew: they are put where the press goes.
        viewer->chart.chartType = chartType;
        viewer->chart.localMarkerInUse = 0;   // the legend lists the data sources
        viewer->chart.legendOn = 1;
        viewer->chart.legendShown[0] = viewer->chart.legendShown[1] = 1;
        viewer->chart.legendRect[0] = longRect{.top = 100, .bottom = 200, .left = 300, .right = 500};
        viewer->chart.legendRect[1] = longRect{.top = 300, .bottom = 400, .left = 300, .right = 500};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers);
        place(c.chartType);
        PressAt(c.at, c.modifiers);
        EXPECT_EQ(Routes(), std::vector<int>{VI::kRouteLegendHit});
        EXPECT_EQ(viewer->legendEditors.standard != nullptr, c.opened == kStandard);
        EXPECT_EQ(viewer->legendEntries.nameList[1] != nullptr, c.opened == kSourceNames);
        viewer->CloseTheLegendEditors();
    }
    // A press just inside the legend's frame is not on the legend; chart 24 has no second.
    // Nor is a press on a legend that is not drawn.
    for (Point at : {Point{102, 400}, Point{350, 400}, Point{150, 400}}) {
        place(24);
        viewer->chart.legendShown[0] = at.v == 150 ? 0 : 1;
        PressAt(at);
        EXPECT_EQ(viewer->legendEntries.nameList[1], nullptr);
        EXPECT_EQ(viewer->legendEditors.standard, nullptr);
    }
}

TEST_F(ClickEngineTest, ToolButtonsSelectTheirToolAndPressesThatKeepNothingLeaveTheMarkAlone)
{
    viewer->SetWindowHasUnsavedChanges(0);
    for (int tool : {3, 1, 6, 0}) {
        PressAt(Centre(viewer->controls.tools[tool]));
        EXPECT_EQ(viewer->GetSelectedActionSelButton(), tool);
        for (int other = 0; other <= 6; ++other)
            EXPECT_EQ(GetControl32BitValue(viewer->controls.tools[other]), other == tool ? 1 : 0) << tool;
    }
    PressAt(inArea);
    PressAt(inArea, shiftKey);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
}

// The line thickness, line style and label buttons pop up their menus and pickers; they
// are never left on, so the tool stays what it was.
TEST_F(ClickEngineTest, ThePopUpButtonsOfTheToolColumnAreNeverLeftOn)
{
    SetUnscriptedModalHook([](const char*) {});
    for (int tool : {0, 3}) {
        for (int button : {7, 8, 9}) {
            ControlRef control = viewer->controls.tools[button];
            ASSERT_NE(control, nullptr) << button;
            Rect r{};
            GetControlBounds(control, &r);
            for (Point at : {Centre(control), Point{static_cast<int16_t>(r.top + 2), Centre(control).h}}) {
                TurnOnOnly(tool);
                // As a button that toggles on its press would be.
                SetControl32BitValue(control, 1);
                PressAt(at);
                EXPECT_EQ(GetControl32BitValue(control), 0) << button;
                EXPECT_EQ(viewer->GetTheToolOfTheDrawingArea(), tool) << button;
            }
        }
    }
    SetUnscriptedModalHook([](const char* description) { ADD_FAILURE() << description; });
}

// A shift-press on a colour button of the tool column, or on the local marker colour
// button with a marker tool, is not the picker's: it opens that palette's editor, one at
// a time; while it is open the other colour buttons open none.
TEST_F(ClickEngineTest, AModifiedPressOnAColourButtonOpensItsPaletteEditor)
{
    SetUnscriptedModalHook([](const char*) {});
    viewer->SetLocalMarkerInUse(1);
    struct Case {
        ControlRef button;
        int tool, code;
        const char* title;
    } cases[] = {
        {viewer->controls.tools[10], 3, 2, "Graphic Viewer Color Palette Editor (Text/Lines)"},
        {viewer->controls.tools[11], 0, 3, "Graphic Viewer Color Palette Editor (Fill)"},
        {viewer->controls.tools[13], 0, 4, "Graphic Viewer Color Palette Editor (Z-Level)"},
        {viewer->controls.markerColourButton, 1, 1, "Graphic Viewer Color Palette Editor (Marker Color)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(c.button, nullptr);
        TurnOnOnly(c.tool);
        viewer->UnselectAllActionSelButtonsExcept(c.tool);
        PressAt(Centre(c.button), shiftKey);
        auto* editor = dynamic_cast<ColorPaletteBuild*>(viewer->legendEditors.palette);
        ASSERT_NE(editor, nullptr);
        EXPECT_STREQ(editor->GetPointerToWindowTitle(), c.title);
        EXPECT_EQ(viewer->legendEditors.paletteMode, c.code);
        PressAt(Centre(viewer->controls.tools[c.code == 2 ? 11 : 10]), shiftKey);
        EXPECT_EQ(viewer->legendEditors.palette, editor);
        EXPECT_EQ(viewer->legendEditors.paletteMode, c.code);
        delete editor;
        viewer->legendEditors.palette = nullptr;
    }
    // Without local markers the marker colour button opens nothing.
    viewer->SetLocalMarkerInUse(0);
    TurnOnOnly(0);
    PressAt(Centre(viewer->controls.markerColourButton), shiftKey);
    EXPECT_EQ(viewer->legendEditors.palette, nullptr);
    SetUnscriptedModalHook([](const char* description) { ADD_FAILURE() << description; });
}

// With local markers in use the marker controls follow the marker tools.
TEST_F(ClickEngineTest, TheLocalMarkerControlsAreActiveOnlyWithTheMarkerTools)
{
    viewer->SetLocalMarkerInUse(1);
    ASSERT_EQ(viewer->LocalMarkersAreInUse(), 1);
    for (int tool : {3, 0, 6, 1, -1}) {
        viewer->UnselectAllActionSelButtonsExcept(tool);
        for (ControlRef m : {viewer->controls.markerButton, viewer->controls.markerSizeButton,
                             viewer->controls.markerColourButton})
            if (m) EXPECT_EQ(IsControlActive(m) ? 1 : 0, tool == 0 || tool == 1 ? 1 : 0) << tool;
    }
    viewer->SetLocalMarkerInUse(0);
    EXPECT_EQ(viewer->LocalMarkersAreInUse(), 0);
}

TEST_F(ClickEngineTest, ABackgroundViewerOnlyComesForwardFromAHeaderPress)
{
    EventRecord event{};
    viewer->Deactivate(event);
    TurnOnOnly(0);
    PressAt(Centre(viewer->controls.tools[3]));
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 0);
    viewer->drawingAreaPress.routeCount = 0;
    app->SetShouldWeUseClickThroughInAllWindowsFlag(0);
    PressAt(inArea);
    EXPECT_TRUE(Routes().empty());
    app->SetShouldWeUseClickThroughInAllWindowsFlag(1);
    TurnOnOnly(6);
    PressAt(inArea);
    // Click-through: the drawing tools skip their handlers in a background window.
    EXPECT_EQ(Routes(), std::vector<int>{VI::kRouteDataObjects});
    app->SetShouldWeUseClickThroughInAllWindowsFlag(0);
}

// Shift on the two charts with an X-Y plane asks for the plane's transparency; command and
// control in the plot area of a chart with a fixed scale ask for the scale, which waits
// while its dialog is open. One dialog of each at a time; a locked chart gets no scale.
TEST_F(ClickEngineTest, ModifiedPressesOpenThePlaneTransparencyAndThePlotScale)
{
    SetUnscriptedModalHook([](const char*) {});
    const Point outside{150, 700};
    struct Case {
        const char* what;
        int chartType, locked;
        Point at;
        EventModifiers modifiers;
        int route;   // where the press ended
        bool transparency, scale;
    } cases[] = {
        {"shift on chart 18", bxContour3DID, 0, inArea, shiftKey, VI::kRouteTransparency, true, false},
        {"shift on chart 43", bxContour3DIDXY, 0, outside, shiftKey, VI::kRouteTransparency, true, false},
        {"shift on chart 24 adds to the selection", bxBinaryScatterID, 0, inArea, shiftKey, VI::kRouteDataObjects, false,
         false},
        {"shift and control on chart 18 is no shift-click", bxContour3DID, 0, inArea, shiftKey | controlKey,
         VI::kRouteContextualMenu, false, false},
        {"command-control in the plot area", bxBinaryScatterID, 0, inArea, cmdKey | controlKey, VI::kRoutePlotScale,
         false, true},
        {"command-control on chart 115", bxLogisticRegressionChart, 0, inArea, cmdKey | controlKey, VI::kRoutePlotScale,
         false, true},
        {"command-control off the plot area", bxBinaryScatterID, 0, outside, cmdKey | controlKey,
         VI::kRouteContextualMenu, false, false},
        {"command-control on a chart without a fixed scale", bxContour3DID, 0, inArea, cmdKey | controlKey,
         VI::kRouteContextualMenu, false, false},
        {"command-control on a locked chart beeps", bxBinaryScatterID, 1, inArea, cmdKey | controlKey,
         VI::kRoutePlotScale, false, false},
    };
    viewer->legendEditors.xyPlaneTransparency = 35;
    viewer->window.scale2D[0] = 1.5;
    viewer->window.scale2D[1] = 4.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TurnOnOnly(0);
        viewer->chart.chartType = c.chartType;
        viewer->chart.frameLocked = c.locked;
        viewer->chart.legendOn = 0;
        viewer->chart.axisHotRect = Rect{200, 300, 400, 500};
        viewer->window.scale2DChoice = 3;
        viewer->drawingAreaPress.routeCount = 0;
        PressAt(c.at, c.modifiers);
        const std::vector<int> routes = Routes();
        ASSERT_FALSE(routes.empty());
        EXPECT_EQ(routes.back(), c.route);
        auto* transparency = dynamic_cast<TransparencyDialog*>(viewer->legendEditors.transparency);
        auto* scale = dynamic_cast<The2DChartScaleDialog*>(viewer->dialogSlots.plotScale);
        EXPECT_EQ(transparency != nullptr, c.transparency);
        EXPECT_EQ(scale != nullptr, c.scale);
        if (transparency) {
            Str255 title{};
            GetWTitle(transparency->GetWindowPtr(), title);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), "Define Transparency for X-Y Plane");
            EXPECT_EQ(transparency->GetTransparencyValue(), 35);
            // A second shift-click while it is open opens no other and selects as usual.
            viewer->drawingAreaPress.routeCount = 0;
            PressAt(c.at, c.modifiers);
            EXPECT_EQ(viewer->legendEditors.transparency, transparency);
            EXPECT_EQ(Routes(), std::vector<int>{VI::kRouteDataObjects});
        }
        if (scale) {
            EXPECT_EQ(WindowTitleText(scale->GetWindowPtr()), "Plot Scale");
            double shown[2] = {};
            int kind = 0;
            EXPECT_EQ(scale->GetData(&shown[0], &shown[1], &kind), 1);
            EXPECT_EQ(std::vector<double>({shown[0], shown[1], double(kind)}), (std::vector<double>{1.5, 4.0, 3.0}));
            EXPECT_EQ(viewer->window.scale2DChoice, -3) << "the scale waits while its dialog is open";
            PressAt(c.at, c.modifiers);
            EXPECT_EQ(viewer->dialogSlots.plotScale, scale) << "no second dialog";
        } else {
            EXPECT_EQ(viewer->window.scale2DChoice, 3);
        }
        delete viewer->legendEditors.transparency;
        viewer->legendEditors.transparency = nullptr;
        delete viewer->dialogSlots.plotScale;
        viewer->dialogSlots.plotScale = nullptr;
    }
    viewer->chart.frameLocked = 0;
    SetUnscriptedModalHook([](const char* description) { ADD_FAILURE() << description; });
}

// A command-click with a marker tool on another chart's pane makes that chart the active
// one and goes no further; on the active chart's pane, or with another tool, it does not.
TEST_F(ClickEngineTest, ACommandClickOnAnotherChartsPaneMakesItTheActiveChart)
{
    viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    ASSERT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), 2) << ReadLog();
    ASSERT_EQ(viewer->pages.activeChart, 1);
    SetChartTypeByID(viewer, bxBinaryScatterID);
    viewer->editing.scrollOffset[0] = viewer->editing.scrollOffset[1] = 0;
    const longRect around{.top = 250, .bottom = 350, .left = 350, .right = 450};
    const longRect elsewhere{.top = 500, .bottom = 600, .left = 100, .right = 200};
    viewer->GetPointerToLiveCharsDataBlocktNo(0)->frame = around;
    viewer->GetPointerToLiveCharsDataBlocktNo(1)->frame = elsewhere;
    viewer->chart.frame = elsewhere;
    viewer->chart.legendOn = 0;

    TurnOnOnly(3);
    viewer->drawingAreaPress.routeCount = 0;
    PressAt(inArea, cmdKey);
    EXPECT_EQ(Routes(), std::vector<int>{VI::kRouteObjectClick});
    EXPECT_EQ(viewer->pages.activeChart, 1);

    TurnOnOnly(1);
    viewer->drawingAreaPress.routeCount = 0;
    PressAt(inArea, cmdKey);
    EXPECT_EQ(Routes(), std::vector<int>{VI::kRouteChartActivated});
    EXPECT_EQ(viewer->pages.activeChart, 0);
    EXPECT_EQ(viewer->chart.dataView->GetNumSelectedAndVisibleObjects(), 0);

    // Now the pane under the press is the active chart's own.
    viewer->drawingAreaPress.routeCount = 0;
    PressAt(inArea, cmdKey);
    EXPECT_EQ(viewer->pages.activeChart, 0);
    EXPECT_EQ(Routes(), std::vector<int>{VI::kRouteDataObjects});
}

// With the selection pointer a double click on the legend's frame edits the legend; inside
// the legend it is handed to the legend as a marquee press would be.
TEST_F(ClickEngineTest, ADoubleClickOnTheLegendWithTheSelectionPointer)
{
    SetUnscriptedModalHook([](const char*) {});
    struct Case {
        const char* what;
        Point at;
        EventModifiers modifiers;
        int route;
    } cases[] = {
        {"on the frame", {100, 400}, 0, VI::kRouteLegendEditor},
        {"inside", {150, 400}, 0, VI::kRouteLegendHit},
        {"inside with shift", {150, 400}, shiftKey, VI::kRouteObjectClick},
    };
    TurnOnOnly(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->chart.chartType = bxBinaryScatterID;
        viewer->chart.legendOn = 1;
        viewer->chart.legendShown[0] = 1;
        viewer->chart.legendRect[0] = longRect{.top = 100, .bottom = 200, .left = 300, .right = 500};
        PressAt(c.at, c.modifiers);
        viewer->chart.legendRect[0] = longRect{.top = 100, .bottom = 200, .left = 300, .right = 500};
        viewer->drawingAreaPress.routeCount = 0;
        PressAt(c.at, c.modifiers, true);
        EXPECT_EQ(viewer->drawingAreaPress.doubleClick, 1);
        EXPECT_EQ(Routes(), std::vector<int>{c.route});
        viewer->CloseTheLegendEditors();
    }
    SetUnscriptedModalHook([](const char* description) { ADD_FAILURE() << description; });
}

// The tool selector's window, found as the front window other than the viewer.
WindowRef gViewerWindow = nullptr;
void ClickTheSecondSelectorButton(EventLoopTimerRef, void*)
{
    WindowRef front = FrontWindow();
    if (!front || front == gViewerWindow) return;
    SaveWindowsAsSeenToPNG({gViewerWindow, front}, ReviewPicturePath("zoom_selector_open.png").c_str());
    PostMouseDown(front, Point{18, 50}, 0);
    PostMouseUp(front, Point{18, 50}, 0);
}

TEST_F(ClickEngineTest, HoldingTheZoomButtonShowsItsSelectorAndAShortClickDoesNot)
{
    ControlRef zoom = viewer->controls.tools[kZoomTool];
    const Point at = Centre(zoom);
    gViewerWindow = viewer->GetWindowPtr();
    viewer->grid.zoomMode = viewer->grid.zoomModeChosen = 0;

    // Released after 5 ticks: the zoom tool, no selector.
    ScriptPointerPath(viewer->GetWindowPtr(), {at}, 0, 5);
    EventRecord down{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &down));
    viewer->HandleClick(down);
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), kZoomTool);
    EXPECT_EQ(viewer->grid.zoomMode, 0);

    // Held 30 ticks: the selector opens at the button and stays open after the release;
    // its X-zoom button sets zoom mode 1.
    TurnOnOnly(0);
    AdvanceFakeTicks(600);
    ScriptPointerPath(viewer->GetWindowPtr(), {at, at, at}, 0, 15);
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(GetMainEventLoop(), 1.5, 0, ClickTheSecondSelectorButton, nullptr, &timer);
    ASSERT_TRUE(GetNextEvent(mDownMask, &down));
    viewer->HandleClick(down);
    RemoveEventLoopTimer(timer);
    EXPECT_EQ(viewer->grid.zoomMode, 1);
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), kZoomTool);
    EXPECT_FALSE(StillDown());
    EXPECT_FALSE(PointerPathPlaying());
}

TEST(MarkerSizeTextTest, StepsReadAsPercentWithTwoBlanks)
{
    struct Case {
        int step;
        const char* text;
    } cases[] = {{-10, " 50%  "}, {-1, " 95%  "}, {0, "100%  "}, {10, "200%  "}, {11, " NV  "}, {-11, " NV  "}};
    for (const Case& c : cases) {
        char out[8] = {};
        GetSymbolSizeAsCStringPercentText(c.step, out);
        EXPECT_STREQ(out, c.text) << c.step;
    }
}
} // namespace
