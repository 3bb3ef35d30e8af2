// The movable-modal close-down and the delayed redraw, served from the application's own
// 'BXcd' and 'BXdr' events: waiting windows in the order they asked, each once, none
// dropped; the import session reached only by its own requests; the application's own
// dialogs deleted by their slots; destroyed windows leaving the queues; and no window
// object found while the close-down runs.
#include "app/application/GlobalApplicationClass.h"
#include "app/main/Startup.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"

#include "platform/events/Events.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A parent window that tells the shared record when its dialog is closed down or it is
// redrawn.
class NamedParent : public RecordingWindow {
public:
    NamedParent(const char* name, std::vector<std::string>* order) : name_(name), order_(order) {}
    void CloseDownYourMovableModalDialog() override
    {
        order_->push_back(std::string("close ") + name_);
        // While the close-down runs no window leads to its object.
        BaseWindow* found = nullptr;
        if (window && TheGlobalApplicationClass->GetObjectFromWindow(window, &found)) order_->push_back("found!");
        RecordingWindow::CloseDownYourMovableModalDialog();
    }
    void DelayedRedrawMessage() override { order_->push_back(std::string("redraw ") + name_); }
    WindowRef window = nullptr;

private:
    const char* name_;
    std::vector<std::string>* order_;
};

class CloseDown : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(InstallTheApplicationsAppleEventHandlers(), noErr);
    }
    // Dispatches every high-level event waiting; answers how many there were.
    static int ServeTheOwnEvents()
    {
        int served = 0;
        EventRecord event = {};
        while (WaitNextEvent(highLevelEventMask, &event, 0, nullptr)) {
            if (event.what != kHighLevelEvent) continue;
            AEProcessAppleEvent(&event);
            ++served;
        }
        return served;
    }
    static int Count(const std::string& text, const std::string& part)
    {
        int n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    std::vector<std::string> order;
};

} // namespace

TEST_F(CloseDown, AWindowThatAsksTwiceIsServedOnceAndTheSpareEventFindsNothing)
{
    NamedParent a("A", &order);
    app->ScheduleMovableModalDialogClosedown(&a);
    app->ScheduleMovableModalDialogClosedown(&a);
    EXPECT_EQ(ServeTheOwnEvents(), 2);
    EXPECT_EQ(Joined(order), "close A");
    EXPECT_EQ(Count(TakeLog(), "Nothing to do"), 1);
}

TEST_F(CloseDown, WaitingWindowsAreServedInTheOrderTheyAskedAndNoneIsDropped)
{
    NamedParent a("A", &order), b("B", &order), c("C", &order);
    app->ScheduleMovableModalDialogClosedown(&a);
    app->ScheduleMovableModalDialogClosedown(&b);
    app->ScheduleMovableModalDialogClosedown(&c);
    EXPECT_EQ(ServeTheOwnEvents(), 3);
    EXPECT_EQ(Joined(order), "close A;close B;close C");
    EXPECT_EQ(TakeLog().find("sta er 26"), std::string::npos);
}

TEST_F(CloseDown, AnOpenImportSessionTakesOnlyItsOwnRequests)
{
    NamedParent import("import", &order), other("other", &order);
    app->SetTheOpenImportDialog(&import);
    app->ScheduleMovableModalDialogClosedown(&other);
    app->ScheduleMovableModalDialogClosedown(&import);
    ServeTheOwnEvents();
    EXPECT_EQ(Joined(order), "close other;close import");
    app->SetTheOpenImportDialog(nullptr);
}

TEST_F(CloseDown, TheApplicationsOwnDialogIsDeletedAndItsSlotEmptied)
{
    bool gone = false;
    auto* missing = new RecordingWindow(100);
    missing->destroyed = &gone;
    app->SetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow, missing);
    app->ScheduleMovableModalDialogClosedown(missing);
    ServeTheOwnEvents();
    EXPECT_TRUE(gone);
    EXPECT_EQ(app->GetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow), nullptr);
}

TEST_F(CloseDown, ADestroyedWindowLeavesBothQueues)
{
    auto* a = new NamedParent("A", &order);
    NamedParent b("B", &order);
    app->ScheduleMovableModalDialogClosedown(a);
    app->PostAEDelayedRedrawEventToThisBaseWindow(a);
    app->ScheduleMovableModalDialogClosedown(&b);
    delete a;
    ServeTheOwnEvents();
    EXPECT_EQ(Joined(order), "close B");
    EXPECT_EQ(Count(TakeLog(), "Nothing to do"), 1);
}

TEST_F(CloseDown, EveryWindowWaitingForARedrawIsRedrawnOnce)
{
    NamedParent a("A", &order), b("B", &order);
    app->PostAEDelayedRedrawEventToThisBaseWindow(&a);
    app->PostAEDelayedRedrawEventToThisBaseWindow(&b);
    app->PostAEDelayedRedrawEventToThisBaseWindow(&a);
    EXPECT_EQ(ServeTheOwnEvents(), 3);
    EXPECT_EQ(Joined(order), "redraw A;redraw B");
}

TEST_F(CloseDown, NoWindowLeadsToItsObjectWhileTheCloseDownRuns)
{
    NamedParent a("A", &order);
    a.window = InjectFrontWindow(&a);
    BaseWindow* found = nullptr;
    EXPECT_TRUE(app->GetObjectFromWindow(a.window, &found));
    app->ScheduleMovableModalDialogClosedown(&a);
    ServeTheOwnEvents();
    EXPECT_EQ(Joined(order), "close A");
    EXPECT_EQ(app->IsMovableModalCloseDownInProgress(), 0);
    DisposeWindow(a.window);
}
