// Presses on the tool column's pop-up buttons and palettes and on the header's buttons, as
// the window receives them: which menu shows, enabled or not and with what checked, what a
// choice changes, the label button's three parts, the colour editors of modified clicks and
// the magnification button's return to the fitted page.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/window/testing/ScreenPictures.h"

#include "dialogs/palette/ColorPaletteBuild.h"
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "palettes/pickers/ToolSelectors.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the scripted menu looked like when it was shown.
struct ShownMenu {
    int id = 0;
    bool enabled = false;
    std::vector<int> checked;
    static void Observe(OpaqueMenuRef* menu, void* data)
    {
        auto* shown = static_cast<ShownMenu*>(data);
        shown->id = GetMenuID(menu);
        shown->enabled = IsMenuItemEnabled(menu, 0);
        shown->checked.clear();
        for (int item = 1; item <= CountMenuItems(menu); ++item) {
            CharParameter mark = 0;
            GetItemMark(menu, static_cast<int16_t>(item), &mark);
            if (mark) shown->checked.push_back(item);
        }
    }
};

class ToolButtonsTest : public SquaresScatterViewerTest {
protected:
    void SetUp() override
    {
        SquaresScatterViewerTest::SetUp();
        if (IsSkipped()) return;
        for (int t = 7; t <= 13; ++t) ASSERT_NE(viewer->controls.tools[t], nullptr) << t;
        ObserveScriptedPopUpMenus(&ShownMenu::Observe, &shown);
    }
    void TearDown() override
    {
        ObserveScriptedPopUpMenus(nullptr, nullptr);
        SquaresScatterViewerTest::TearDown();
    }
    // The button's centre, or a point at `fraction` of its height.
    static Point At(ControlRef control, double fraction = 0.5)
    {
        Rect r{};
        GetControlBounds(control, &r);
        return Point{static_cast<int16_t>(r.top + (r.bottom - r.top) * fraction),
                     static_cast<int16_t>((r.left + r.right) / 2)};
    }
    BXOtherPlotObjects* AddObject(int kind, int selected = 1)
    {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        longRect frame{100, 140, 100, 200};
        o->SetFrame(&frame);
        o->SetSelected(selected);
        viewer->pages.objects->Push(o);
        return o;
    }
    void ClearObjects()
    {
        void* p = nullptr;
        while (viewer->pages.objects->Howmany() > 0 && viewer->pages.objects->Pop(&p))
            delete static_cast<BXOtherPlotObjects*>(p);
    }
    // Rows selected with their names drawn, and the chart's drawn points of all rows.
    void LabelRows(const std::vector<long>& rows, int connectorType, int connectorThickness)
    {
        SetSelectedRows(viewer, rows);
        for (long r : rows) {
            ObjectParameters* row = viewer->chart.dataView->GetObject(r);
            SetObjectBits(row, kObjectNameToBeDrawnBit);
            SetObjectConnectionType(row, static_cast<uint8_t>(connectorType));
            SetObjectConnectionThickness(row, static_cast<uint8_t>(connectorThickness));
        }
        int32_t size = 10;
        delete viewer->window.hitList;
        viewer->window.hitList = new ShortXYVectorWithDataPointer(&size);
        for (long r = 0; r < 10; ++r)
            viewer->window.hitList->AddNewPair(static_cast<int16_t>(100 + 10 * r), static_cast<int16_t>(300 - 10 * r), r,
                                               r, viewer->chart.dataView->GetObject(r));
        ASSERT_EQ(viewer->GetNumObjectsSelectedAndNameDrawn(), static_cast<long>(rows.size()));
    }
    std::vector<int> ConnectorTypes()
    {
        std::vector<int> types;
        long n = 0;
        ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&n);
        for (long i = 0; i < n; ++i) types.push_back(GetObjectConnectionType(records[i]));
        delete[] records;
        return types;
    }
    ShownMenu shown;
};

// Every button of the column counts for the selected button; one below the tools is no tool.
TEST_F(ToolButtonsTest, TheSublayersToggleAloneAnswersFourteenAndIsNoTool)
{
    SetSelectedTool(viewer, -1);
    SetControl32BitValue(viewer->controls.tools[14], 1);
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 14);
    EXPECT_EQ(viewer->GetTheToolOfTheDrawingArea(), -1);
    SetControl32BitValue(viewer->controls.tools[3], 1);
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 3);
}

// The line-end button's menu by tool, chart and selection.
TEST_F(ToolButtonsTest, TheLineEndButtonShowsTheMenuOfWhatTheToolWorksOn)
{
    struct Case {
        const char* what;
        int tool, chartType, objectKind;   // objectKind 0: no page object
        short menu, item;
        bool enabled;
        std::vector<int> checked;
        int lineEnd;   // the object's line end afterwards
    } cases[] = {
        {"a selected line takes the chosen end", 3, bxBinaryScatterID, kPageObjectLine, 189, 13, true, {1}, 10},
        {"an end of the first run", 3, bxBinaryScatterID, kPageObjectLine, 189, 5, true, {1}, 3},
        {"a rectangle has no ends", 3, bxBinaryScatterID, kPageObjectRectangle, 189, 3, false, {}, -2},
        {"nothing selected", 3, bxBinaryScatterID, 0, 189, 3, false, {}, 0},
        {"a pie without labelled points", 0, bxSimpleObjectPieID, 0, 300, 1, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearObjects();
        BXOtherPlotObjects* object = c.objectKind ? AddObject(c.objectKind) : nullptr;
        SetChartTypeByID(viewer, c.chartType);
        SetSelectedTool(viewer, c.tool);
        ScriptPopUpMenu(c.menu, c.item);
        PressAt(At(viewer->controls.tools[9], 0.8));
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        EXPECT_EQ(shown.id, c.menu);
        EXPECT_EQ(shown.enabled, c.enabled);
        EXPECT_EQ(shown.checked, c.checked);
        if (object) EXPECT_EQ(object->GetLineTermination(), c.lineEnd);
        EXPECT_EQ(GetControl32BitValue(viewer->controls.tools[9]), 0);
    }
}

// The data points' connector menu checks the common type and sets the chosen one on the
// selected labelled points only.
TEST_F(ToolButtonsTest, TheConnectorMenuSetsTheTypeOfTheSelectedLabelledPoints)
{
    SetSelectedTool(viewer, 0);
    LabelRows({2, 5}, 13, 1);
    struct Case {
        short item;
        int checkedBefore, type;
    } cases[] = {{8, 16, 6}, {22, 8, 18}, {1, 22, 0}, {19, 1, 15}};
    for (const Case& c : cases) {
        ScriptPopUpMenu(160, c.item);
        PressAt(At(viewer->controls.tools[9], 0.8));
        EXPECT_EQ(shown.id, 160);
        EXPECT_TRUE(shown.enabled);
        EXPECT_EQ(shown.checked, std::vector<int>{c.checkedBefore}) << c.item;
        const std::vector<int> types = ConnectorTypes();
        for (long r = 0; r < static_cast<long>(types.size()); ++r)
            EXPECT_EQ(types[r], r == 2 || r == 5 ? c.type : 0) << "item " << c.item << " row " << r;
    }
    // A separator changes nothing.
    ScriptPopUpMenu(160, 6);
    PressAt(At(viewer->controls.tools[9], 0.8));
    EXPECT_EQ(ConnectorTypes()[2], 15);
}

// The line-type and thickness buttons: the active chart's value with the marker tools, the
// selected objects' with the selection pointer, the connectors' with labelled points.
TEST_F(ToolButtonsTest, TheLineTypeAndThicknessButtonsSetWhatTheToolWorksOn)
{
    viewer->chart.frameLineType = 3;
    viewer->chart.frameLineThickness = 255;
    SetSelectedTool(viewer, 0);
    ScriptPopUpMenu(171, 7);
    PressAt(At(viewer->controls.tools[8]));
    EXPECT_EQ(shown.checked, std::vector<int>{3});
    EXPECT_EQ(viewer->chart.frameLineType, 7);
    ScriptPopUpMenu(161, 5);
    PressAt(At(viewer->controls.tools[7]));
    EXPECT_EQ(shown.checked, std::vector<int>{1});
    EXPECT_EQ(viewer->chart.frameLineThickness, 3);
    ScriptPopUpMenu(161, 2);   // the separator
    PressAt(At(viewer->controls.tools[7]));
    EXPECT_EQ(viewer->chart.frameLineThickness, 3);
    EXPECT_EQ(GetControl32BitValue(viewer->controls.tools[7]), 0);

    // The selection pointer: a line takes both; a rectangle alone shows the type menu disabled.
    SetSelectedTool(viewer, 3);
    BXOtherPlotObjects* line = AddObject(kPageObjectLine);
    line->SetLineType(4);
    ScriptPopUpMenu(171, 9);
    PressAt(At(viewer->controls.tools[8]));
    EXPECT_TRUE(shown.enabled);
    EXPECT_EQ(shown.checked, std::vector<int>{4});
    EXPECT_EQ(line->GetLineType(), 9);
    ScriptPopUpMenu(161, 8);
    PressAt(At(viewer->controls.tools[7]));
    EXPECT_EQ(line->GetLineThickness(), 6);
    EXPECT_EQ(viewer->chart.frameLineType, 7);
    EXPECT_EQ(viewer->chart.frameLineThickness, 3);
    line->SetSelected(0);
    BXOtherPlotObjects* box = AddObject(kPageObjectRectangle);
    const int typeBefore = box->GetLineType();
    ScriptPopUpMenu(171, 2);
    PressAt(At(viewer->controls.tools[8]));
    EXPECT_FALSE(shown.enabled);
    EXPECT_EQ(box->GetLineType(), typeBefore);
    // Nothing selected: the chart's thickness checked, the menu disabled.
    box->SetSelected(0);
    ScriptPopUpMenu(161, 4);
    PressAt(At(viewer->controls.tools[7]));
    EXPECT_FALSE(shown.enabled);
    EXPECT_EQ(shown.checked, std::vector<int>{5});
    EXPECT_EQ(viewer->chart.frameLineThickness, 3);

    // Labelled points take the thickness as their connectors'.
    SetSelectedTool(viewer, 1);
    LabelRows({0, 1}, 1, 2);
    ScriptPopUpMenu(161, 1);
    PressAt(At(viewer->controls.tools[7]));
    EXPECT_EQ(shown.checked, std::vector<int>{4});
    int thickness = 0, type = 0;
    viewer->GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(&thickness, &type);
    EXPECT_EQ(thickness, 255);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(viewer->chart.frameLineThickness, 3);
}

// Held, the tool buttons and the label button's upper part show their selectors; the
// second variant of each is kept (the text tool's as kind 2) and the label button then
// shows the backdrop colour.
WindowRef gViewer = nullptr;
void ClickTheSecondSelectorButton(EventLoopTimerRef, void*)
{
    WindowRef front = FrontWindow();
    if (!front || front == gViewer) return;
    PostMouseDown(front, Point{18, 50}, 0);
    PostMouseUp(front, Point{18, 50}, 0);
}

// Holds the button at `at` for 30 ticks; the selector that opens gets a click on its
// second button.
void HoldAndPickTheSecond(ViewerInteraction* viewer, Point at)
{
    gViewer = viewer->GetWindowPtr();
    ScriptPointerPath(viewer->GetWindowPtr(), {at, at, at}, 0, 15);
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(GetMainEventLoop(), 1.5, 0, ClickTheSecondSelectorButton, nullptr, &timer);
    EventRecord down{};
    ASSERT_TRUE(GetNextEvent(mDownMask, &down));
    viewer->HandleClick(down);
    RemoveEventLoopTimer(timer);
    EXPECT_FALSE(PointerPathPlaying());
}
TEST_F(ToolButtonsTest, HeldTheTextButtonKeepsTheSecondTextToolAsKindTwo)
{
    SetSelectedTool(viewer, 0);
    viewer->window.textTool = 0;
    HoldAndPickTheSecond(viewer, At(viewer->controls.tools[4]));
    EXPECT_EQ(viewer->window.textTool, 2);
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 4);
}

TEST_F(ToolButtonsTest, TheLabelButtonsUpperPartPicksBackdropsWhichTheButtonThenShows)
{
    SetSelectedTool(viewer, 0);
    viewer->window.labelTool = 0;
    HoldAndPickTheSecond(viewer, At(viewer->controls.tools[9], 0.2));
    EXPECT_EQ(viewer->window.labelTool, 1);
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 0);
    ControlButtonContentInfo face{};
    GetBevelButtonContentInfo(viewer->controls.tools[9], &face);
    EXPECT_EQ(face.contentType, kControlContentPictHandle);

    // In backdrop mode a modified press on the lower part opens no picker and no menu.
    PressAt(At(viewer->controls.tools[9], 0.8), shiftKey);
    EXPECT_EQ(shown.id, 0);
    EXPECT_EQ(viewer->headerPalettes.trackingCounter, 0);
}

// Modified presses on the colour palettes open their editors, one at a time; the pattern
// button has no editor.
TEST_F(ToolButtonsTest, AModifiedPressOnAColourPaletteOpensItsEditor)
{
    struct Case {
        int tool;
        const char* title;
    } cases[] = {{10, "Graphic Viewer Color Palette Editor (Text/Lines)"},
                 {11, "Graphic Viewer Color Palette Editor (Fill)"},
                 {13, "Graphic Viewer Color Palette Editor (Z-Level)"}};
    for (const Case& c : cases) {
        PressAt(At(viewer->controls.tools[c.tool]), shiftKey);
        auto* editor = static_cast<ColorPaletteBuild*>(viewer->legendEditors.palette);
        ASSERT_NE(editor, nullptr) << c.tool;
        EXPECT_STREQ(editor->GetPointerToWindowTitle(), c.title);
        // With an editor open the palettes do nothing.
        PressAt(At(viewer->controls.tools[c.tool == 10 ? 11 : 10]), shiftKey);
        EXPECT_EQ(viewer->legendEditors.palette, editor);
        viewer->legendEditors.palette = nullptr;
        delete editor;
    }
    // The marker colour button with local markers and a marker tool.
    SetSelectedTool(viewer, 1);
    viewer->SetLocalMarkerInUse(1);
    viewer->UnselectAllActionSelButtonsExcept(1);
    ASSERT_NE(viewer->controls.markerColourButton, nullptr);
    PressAt(At(viewer->controls.markerColourButton), optionKey);
    auto* editor = static_cast<ColorPaletteBuild*>(viewer->legendEditors.palette);
    ASSERT_NE(editor, nullptr);
    EXPECT_STREQ(editor->GetPointerToWindowTitle(), "Graphic Viewer Color Palette Editor (Marker Color)");
    viewer->legendEditors.palette = nullptr;
    delete editor;
}

// Choosing the fitted page on the magnification button returns to the page's top-left;
// leaving it from a scrolled view starts the new scale at the top too.
TEST_F(ToolButtonsTest, TheMagnificationButtonsFirstItemHomesTheViewer)
{
    ControlRef magnification = viewer->controls.magnification;
    ASSERT_NE(magnification, nullptr);
    struct Case {
        MenuItemIndex before;
        short chosen;
    } cases[] = {{3, 1}, {1, 1}, {1, 4}};
    for (const Case& c : cases) {
        SetBevelButtonMenuValue(magnification, c.before);
        viewer->drawing.globalOffset[0] = 40;
        viewer->drawing.globalOffset[1] = 25;
        viewer->SetWindowHasUnsavedChanges(0);
        ScriptPopUpMenu(4003, c.chosen);
        PressAt(At(magnification));
        MenuItemIndex after = 0;
        GetBevelButtonMenuValue(magnification, &after);
        EXPECT_EQ(after, c.chosen);
        EXPECT_EQ(viewer->drawing.globalOffset[0], 0) << c.before << " to " << c.chosen;
        EXPECT_EQ(viewer->drawing.globalOffset[1], 0) << c.before << " to " << c.chosen;
        EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), c.before != c.chosen ? 1 : 0);
    }
}

// After the magnifier took the page to 700 %, choosing 100 % and then 25 % in the
// magnification menu shows the page, and the chart on it, at those scales.
TEST_F(ToolButtonsTest, AfterTheMagnifierTheMenuPutsThePageAtTheScaleChosen)
{
    ControlRef magnification = viewer->controls.magnification;
    ASSERT_NE(magnification, nullptr);
    SetBevelButtonMenuValue(magnification, 13);
    viewer->PlatenScaleHasChanged();
    ASSERT_NE(viewer->chart.frame.left, -1);
    const longRect atHundred = viewer->chart.frame, pageAtHundred = viewer->well.livePrintableArea;
    longRect W{};
    viewer->GetImageWellRect(W);
    // A seventh of the page's width and height: the factor 7.
    Rect r{int16_t(W.top + 10), int16_t(W.left + 10), int16_t(W.top + 10 + (W.bottom - W.top) / 7),
           int16_t(W.left + 10 + (W.right - W.left) / 7)};
    viewer->ExecuteMagifierOperation(&r);
    MenuItemIndex item = 0;
    GetBevelButtonMenuValue(magnification, &item);
    ASSERT_EQ(item, 33);
    ASSERT_DOUBLE_EQ(viewer->GetImageWellScaling() / app->GetThePortCorrectionFactor(), 7.0);

    const struct {
        short chosen;
        double scale;
    } cases[] = {{13, 1.0}, {4, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        ScriptPopUpMenu(4003, c.chosen);
        PressAt(At(magnification));
        EXPECT_EQ(PendingScriptedAnswers(), 0u) << "the menu showed the item";
        GetBevelButtonMenuValue(magnification, &item);
        EXPECT_EQ(item, c.chosen);
        EXPECT_DOUBLE_EQ(viewer->GetImageWellScaling() / app->GetThePortCorrectionFactor(), c.scale);
        // The chart keeps its share of the page area.
        const longRect& f = viewer->chart.frame;
        const longRect& page = viewer->well.livePrintableArea;
        EXPECT_NEAR(double(f.right - f.left) / (page.right - page.left),
                    double(atHundred.right - atHundred.left) / (pageAtHundred.right - pageAtHundred.left), 0.01);
        EXPECT_NEAR(double(f.bottom - f.top) / (page.bottom - page.top),
                    double(atHundred.bottom - atHundred.top) / (pageAtHundred.bottom - pageAtHundred.top), 0.01);
    }
}

// The five selectors as the user sees them beside the tool column: every button shows its
// icon (coloured or dark pixels in its middle), the current variant pressed.
int MarkedPixelsInTheMiddleOfButton(WindowRef window, int k)
{
    Rect content{};
    if (GetWindowBounds(window, kWindowContentRgn, &content) != noErr) return -1;
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), content.left + 4 + 32 * k + 6,
                                                   content.top + 4 + 6, 16, 16);
    if (!pixels) return -1;
    const int stride = gdk_pixbuf_get_rowstride(pixels), channels = gdk_pixbuf_get_n_channels(pixels);
    const guchar* data = gdk_pixbuf_get_pixels(pixels);
    int marked = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const guchar* p = data + y * stride + x * channels;
            const int high = std::max({p[0], p[1], p[2]}), low = std::min({p[0], p[1], p[2]});
            if (high - low > 60 || p[0] + p[1] + p[2] < 300) ++marked;
        }
    g_object_unref(pixels);
    return marked;
}

// The screen's pixel at a global point as 0xRRGGBB, -1 when it cannot be read.
long ScreenPixel(int h, int v)
{
    GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), h, v, 1, 1);
    if (!pixels) return -1;
    const guchar* p = gdk_pixbuf_get_pixels(pixels);
    const long rgb = long(p[0]) << 16 | long(p[1]) << 8 | p[2];
    g_object_unref(pixels);
    return rgb;
}

TEST_F(ToolButtonsTest, TheFiveSelectorsShowTheirIconsBesideTheToolColumn)
{
    Rect r{};
    GetControlBounds(viewer->controls.tools[2], &r);
    Point where{r.top, r.left};
    SetPort(viewer->GetBaseWindowPort());
    LocalToGlobal(&where);
    struct Case {
        const char* png;
        int variant, buttons;
    } cases[] = {{"selector_zoom.png", 1, 3},
                 {"selector_text.png", 2, 2},
                 {"selector_shape.png", 2, 3},
                 {"selector_line.png", 1, 2},
                 {"selector_label.png", 0, 2}};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.png);
        PumpFor(300);
        gdk_display_sync(gdk_display_get_default());
        const long below = ScreenPixel(where.h + 30, where.v + 50);
        int status = c.variant;
        std::unique_ptr<ViewerToolSelector> selector;
        switch (i) {
        case 0: selector = std::make_unique<ZoomToolSelector>(where, &status, 0, 1); break;
        case 1: selector = std::make_unique<TextToolSelector>(where, &status); break;
        case 2: selector = std::make_unique<ShapeToolSelector>(where, &status); break;
        case 3: selector = std::make_unique<LineToolSelector>(where, &status); break;
        default: selector = std::make_unique<LabelColorOrConnectionTypeSelector>(where, &status); break;
        }
        ASSERT_EQ(status, 1);
        ASSERT_EQ(selector->GetButtonCount(), c.buttons);
        // The selector's frame is the size of its row of buttons.
        Rect frame{};
        GetWindowBounds(selector->GetWindowPtr(), kWindowStructureRgn, &frame);
        EXPECT_EQ(frame.right - frame.left, c.buttons == 3 ? 100 : 68);
        EXPECT_EQ(frame.bottom - frame.top, 36);
        SetPort(selector->GetBaseWindowPort());
        selector->Draw();
        EXPECT_EQ(SaveWindowsAsSeenToPNG({viewer->GetWindowPtr(), selector->GetWindowPtr()}, Png(c.png).c_str()), 1);
        // Nothing of the selector shows below its row of buttons.
        EXPECT_EQ(ScreenPixel(where.h + 30, where.v + 50), below);
        // The zoom the chart cannot do is shown disabled, washed out.
        for (int k = i == 0 ? 1 : 0; k < c.buttons; ++k)
            EXPECT_GT(MarkedPixelsInTheMiddleOfButton(selector->GetWindowPtr(), k), 0) << k;
    }
}

} // namespace
