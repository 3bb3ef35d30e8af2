// A real Page Down and a real wheel step through the X server scroll a viewer's page that
// is taller than its window; the window as seen is saved after each. Run on their own (the
// suite's name ends in "RealInputTest"): they move the pointer and need the focus.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/commands/Commands.h"
#include "app/loop/EventLoop.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gdk/gdkkeysyms.h>

#include <string>
#include <vector>

namespace {

class PageNavigationRealInputTest : public ViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        std::vector<std::string> xs, ys;
        for (int x = 1; x <= 10; ++x) {
            xs.push_back(std::to_string(x));
            ys.push_back(std::to_string(x * x));
        }
        squares = new HeadlessWorksheet("Squares", {{"x", kBXSubNumbers, xs}, {"y", kBXSubNumbers, ys}});
        int status = 0;
        viewer = MakeHeadlessViewerLayers({squares}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1) << ReadLog();
        window = viewer->GetWindowPtr();
        ShowWindow(window);
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetVariablePicks(viewer, 0, 1);
        // A filled rectangle low on the page shows how far it moved.
        auto* box = new BXOtherPlotObjects(viewer);
        box->SetState(kPageObjectFilledRectangle);
        longRect frame{420, 520, 120, 320};
        box->SetFrame(&frame);
        RGBColor blue{0, 0, 0xFFFF};
        box->SetFillColor(&blue);
        viewer->pages.objects->Push(box);
        SizeTheViewerWindow(viewer, 700, 600);
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);   // 100 %: taller than the window
        viewer->CheckScrollBarSettings();
        SelectWindow(window);
        PumpEvents(300);
        ASSERT_TRUE(IsControlActive(viewer->controls.verticalScrollBar));
        // The application's wheel responder, which the start-up installs.
        EventTypeSpec wheel = {kEventClassMouse, kEventMouseWheelMoved};
        ASSERT_EQ(InstallApplicationEventHandler(NewEventHandlerUPP(MyMouseWheelEventCallback), 1, &wheel, app,
                                                 &wheelHandler),
                  noErr);
    }
    void TearDown() override
    {
        if (wheelHandler) RemoveEventHandler(wheelHandler);
        DeleteViewerWindows();
        delete squares;
        ViewerDisplayTest::TearDown();
    }
    // The X server's input through the event loop, as the application's loop runs it.
    void PumpEvents(int milliseconds)
    {
        for (int waited = 0; waited < milliseconds; waited += 20) {
            PumpFor(20);
            EventRecord event = {};
            while (WaitNextEvent(everyEvent, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
        }
    }
    int32_t Offset() const { return viewer->drawing.globalOffset[1]; }
    ViewerInteraction* viewer = nullptr;
    WindowRef window = nullptr;
    EventHandlerRef wheelHandler = nullptr;
    HeadlessWorksheet* squares = nullptr;
};

TEST_F(PageNavigationRealInputTest, ARealPageDownAndAWheelStepScrollThePage)
{
    ControlRef bar = viewer->controls.verticalScrollBar;
    const int32_t range = GetControl32BitMaximum(bar) - GetControl32BitMinimum(bar);
    ASSERT_EQ(Offset(), 0);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, Png("viewer-page-top.png").c_str()), 1);

    const int passes = viewer->drawing.passes;
    ASSERT_TRUE(SimulateRealKey(window, GDK_KEY_Page_Down, 0));
    PumpEvents(400);
    EXPECT_GT(viewer->drawing.passes, passes) << "the page was drawn again";
    EXPECT_EQ(Offset(), -static_cast<int32_t>(range * 0.25));
    EXPECT_EQ(GetControl32BitValue(bar), -Offset());
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, Png("viewer-page-down.png").c_str()), 1);

    const int32_t before = Offset();
    ASSERT_TRUE(SimulateRealClick(window, Point{300, 300}, 5, 0));   // one step down
    PumpEvents(400);
    EXPECT_EQ(Offset(), before - static_cast<int32_t>(range * 0.05));
    EXPECT_EQ(GetControl32BitValue(bar), -Offset());
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, Png("viewer-page-wheel.png").c_str()), 1);
}

} // namespace
