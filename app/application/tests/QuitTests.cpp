// Quitting with scripted answers: no unsaved document closes everything; one goes
// straight to its window's question; two or more ask for a review first, whose Cancel
// keeps everything and Don't Save Any destroys every window unasked; a quit asked for
// during the quit does nothing; the recent files are written again when the quit goes on.
#include "app/application/GlobalApplicationClass.h"
#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/recent/RecentFilesManagement.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"

#include "app/registry/testing/RegisteredWindows.h"
#include "platform/events/PlatformInit.h"
#include "platform/events/Timers.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <string>
#include <vector>

namespace {

// A document window of ours that agrees to close as told and records the question.
class QuitProbe : public RecordingWindow {
public:
    QuitProbe(int agrees, std::vector<std::string>* record, const char* name) : record_(record), name_(name)
    {
        okToClose = agrees;
        window = InjectFrontWindow(this);
    }
    ~QuitProbe() override
    {
        record_->push_back(std::string("gone ") + name_);
        if (window) DisposeWindow(window);
    }
    int OKToCloseTheWindow() override
    {
        record_->push_back(std::string("asked ") + name_);
        if (askQuitAgain)
            record_->push_back("nested " + std::to_string(TheGlobalApplicationClass->TryToCloseDownTheApplication()));
        return okToClose;
    }
    WindowRef window = nullptr;
    bool askQuitAgain = false;

private:
    std::vector<std::string>* record_;
    const char* name_;
};

// A sheet its parent holds and deletes with itself, as a viewer holds its tool sheets.
class SheetProbe : public QuitProbe {
public:
    SheetProbe(BaseWindow* parent, std::vector<std::string>* record) : QuitProbe(1, record, "sheet"), parent_(parent) {}
    BaseWindow* GetParentWindow() override { return parent_; }

private:
    BaseWindow* parent_;
};

class SheetParent : public QuitProbe {
public:
    SheetParent(std::vector<std::string>* record) : QuitProbe(1, record, "parent")
    {
        sheet = std::make_unique<SheetProbe>(this, record);
    }
    std::unique_ptr<SheetProbe> sheet;
};

class Quitting : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        gQuit = 0;
        gQuitSessionInProgress = 0;
    }
    void TearDown() override
    {
        // The windows a test left open.
        for (WindowRef w = app ? FrontWindow() : nullptr; w;) {
            BaseWindow* object = nullptr;
            if (app->GetObjectFromWindow(w, &object) && object) {
                delete object;
                w = FrontWindow();
            } else {
                w = GetNextWindow(w);
            }
        }
        for (registrytest::RegisteredWindow* source : unsavedSources) delete source;
        unsavedSources.clear();
        gQuit = 0;
        DisplayApplicationTest::TearDown();
    }
    // Three windows, B refusing to close when agreesB is 0. The test owns those left.
    void OpenThree(int agreesB = 1)
    {
        new QuitProbe(1, &record, "A");
        b = new QuitProbe(agreesB, &record, "B");
        new QuitProbe(1, &record, "C");
    }
    std::string Record() const
    {
        std::string text;
        for (const std::string& r : record) text += (text.empty() ? "" : ";") + r;
        return text;
    }
    static bool ReviewAlertShown()
    {
        for (const ModalTranscriptEntry& e : ModalTranscript())
            if (e.title.find("review unsaved Quorel documents") != std::string::npos) return true;
        return false;
    }

    // Registered worksheets without a window on screen, each with unsaved changes.
    void SetUnsavedDocuments(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto* source = registrytest::RegisteredWindow::Worksheet(("Unsaved " + std::to_string(i)).c_str());
            source->unsaved = 1;
            unsavedSources.push_back(source);
        }
    }

    std::vector<std::string> record;
    std::vector<registrytest::RegisteredWindow*> unsavedSources;
    QuitProbe* b = nullptr;
};

} // namespace

TEST_F(Quitting, NothingUnsavedClosesEveryWindowWithoutAQuestion)
{
    OpenThree();
    app->StartRecentFilesManagement(nullptr, 60);
    const std::string list = RecentFilesManagement::RecentListPath(kRecentWorksheet);
    EXPECT_EQ(TheGlobalApplicationClass->TryToCloseDownTheApplication(), 1);
    EXPECT_EQ(gQuit, 1);
    EXPECT_EQ(Record(), "gone C;gone B;gone A");
    EXPECT_TRUE(ModalTranscript().empty());
    // The lists were written and their manager is gone.
    EXPECT_EQ(Read(list).size(), 8u);
    EXPECT_EQ(app->GetRecentFilesManagement(), nullptr);
}

TEST_F(Quitting, OneUnsavedDocumentGoesStraightToTheWindowsQuestions)
{
    OpenThree();
    SetUnsavedDocuments(1);
    EXPECT_EQ(TheGlobalApplicationClass->TryToCloseDownTheApplication(), 1);
    EXPECT_FALSE(ReviewAlertShown());
    EXPECT_EQ(Record(), "asked C;gone C;asked B;gone B;asked A;gone A");
    EXPECT_EQ(gQuit, 1);
}

TEST_F(Quitting, AWindowThatRefusesEndsTheReviewAndTheProgramGoesOn)
{
    OpenThree(0);
    SetUnsavedDocuments(2);
    ScriptStandardAlert(1);   // Review Unsaved…
    app->StartRecentFilesManagement(nullptr, 60);
    const std::string list = RecentFilesManagement::RecentListPath(kRecentWorksheet);
    EXPECT_EQ(TheGlobalApplicationClass->TryToCloseDownTheApplication(), 1);
    EXPECT_TRUE(ReviewAlertShown());
    EXPECT_EQ(Record(), "asked C;gone C;asked B");
    EXPECT_EQ(gQuit, 0);
    EXPECT_EQ(app->IsQuitInProgress(), 0);
    EXPECT_EQ(app->IsQuitMenuDisabled(), 0);
    // The lists were written before the review and stay in memory.
    EXPECT_EQ(Read(list).size(), 8u);
    EXPECT_NE(app->GetRecentFilesManagement(), nullptr);
}

TEST_F(Quitting, CancellingTheReviewKeepsEverythingAndTheQuitEventIsRefused)
{
    OpenThree();
    SetUnsavedDocuments(2);
    ScriptStandardAlert(2);
    EXPECT_EQ(QuitAppleEventHandler(nullptr, nullptr, 0), userCanceledErr);
    EXPECT_TRUE(ReviewAlertShown());
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(app->IsQuitMenuDisabled(), 0);
    EXPECT_EQ(app->IsQuitInProgress(), 0);
}

TEST_F(Quitting, DontSaveAnyDestroysEveryWindowUnasked)
{
    OpenThree(0);
    SetUnsavedDocuments(3);
    ScriptStandardAlert(3);
    EXPECT_EQ(TheGlobalApplicationClass->TryToCloseDownTheApplication(), 1);
    EXPECT_EQ(Record(), "gone C;gone B;gone A");
    EXPECT_EQ(app->IsQuitWithoutSaveInProgress(), 1);
    EXPECT_EQ(gQuit, 1);
}

TEST_F(Quitting, AQuitAskedForDuringTheQuitDoesNothing)
{
    OpenThree();
    b->askQuitAgain = true;
    SetUnsavedDocuments(1);
    EXPECT_EQ(TheGlobalApplicationClass->TryToCloseDownTheApplication(), 1);
    EXPECT_EQ(Record(), "asked C;gone C;asked B;nested 0;gone B;asked A;gone A");
    EXPECT_EQ(gQuit, 1);
}

// A document whose platform window went without it (the toolkit destroyed the window under
// its object): the review passes over the gone window and the quit goes on, where it went
// round that window without end.
TEST_F(Quitting, TheReviewPassesOverADocumentWhoseWindowIsGone)
{
    SetUnsavedDocuments(1);
    registrytest::RegisteredWindow* source = unsavedSources.front();
    source->GiveAPlatformWindow();
    WindowRef gone = source->GetWindowPtr();
    ASSERT_NE(gone, nullptr);
    DisposeWindow(gone);
    ASSERT_FALSE(IsValidWindowPtr(gone));
    EXPECT_EQ(app->GlobalAppFrontNonFloatingWindow(), nullptr);
    EXPECT_EQ(TheGlobalApplicationClass->TryToCloseDownTheApplication(), 1);
    EXPECT_EQ(gQuit, 1);
}

// The Close command on a sheet in front leaves it to its parent, which still holds it: the
// sheet went at once, and its parent deleted it again at its own end.
TEST_F(Quitting, TheCloseCommandOnASheetLeavesItToItsParent)
{
    auto* parent = new SheetParent(&record);
    EXPECT_EQ(app->CloseAnyWindow(parent->sheet->window), 1);
    EXPECT_EQ(Record(), "");
    ASSERT_TRUE(IsValidWindowPtr(parent->sheet->window));
    delete parent;
    EXPECT_EQ(Record(), "gone sheet;gone parent");
}

// Hidden windows (hidden by the program, or unmapped through the window manager) are the
// quit's to close too, with or without the review: a window left behind kept its registry
// entry, which leaked when the registry went at the end.
TEST_F(Quitting, HiddenWindowsAreClosedToo)
{
    for (int unsaved : {0, 1}) {
        record.clear();
        OpenThree();
        for (WindowRef w = FrontWindow(); w; w = FrontWindow()) HideWindow(w);   // every one
        SetUnsavedDocuments(unsaved);
        EXPECT_EQ(TheGlobalApplicationClass->TryToCloseDownTheApplication(), 1) << unsaved;
        EXPECT_EQ(gQuit, 1) << unsaved;
        EXPECT_EQ(Record(), unsaved ? "asked C;gone C;asked B;gone B;asked A;gone A" : "gone C;gone B;gone A")
            << unsaved;
        for (registrytest::RegisteredWindow* source : unsavedSources) delete source;
        unsavedSources.clear();
        gQuit = 0;
    }
}

// A sheet in front of its parent is the parent's to delete, with or without the review:
// each goes once, where the quit deleted the sheet and its parent then deleted it again.
TEST_F(Quitting, ASheetGoesWithItsParentOnce)
{
    for (int unsaved : {0, 1}) {
        record.clear();
        new SheetParent(&record);
        SetUnsavedDocuments(unsaved);
        EXPECT_EQ(TheGlobalApplicationClass->TryToCloseDownTheApplication(), 1) << unsaved;
        EXPECT_EQ(gQuit, 1) << unsaved;
        EXPECT_EQ(Record(), unsaved ? "asked parent;gone sheet;gone parent" : "gone sheet;gone parent") << unsaved;
        for (registrytest::RegisteredWindow* source : unsavedSources) delete source;
        unsavedSources.clear();
        gQuit = 0;
    }
}

namespace {
bool gGuardFired = false;
void EndTheLoopAfterAWhile(EventLoopTimerRef, void*)
{
    gGuardFired = true;
    gQuit = 1;
}
} // namespace

// SIGTERM or SIGINT with unsaved documents and a window that would refuse to close: the
// program ends at once without a question, and the windows go as they are.
TEST_F(Quitting, ASignalEndsTheProgramWithoutAQuestion)
{
    ASSERT_EQ(AEInstallEventHandler(kCoreEventClass, kAEQuitApplication, NewAEEventHandlerUPP(QuitAppleEventHandler),
                                    0, false),
              noErr);
    PostQuitEventOnSignal();
    SetEndSignalHandler(EndOnSignal);
    for (int signal : {SIGTERM, SIGINT}) {
        gQuit = 0;
        record.clear();
        OpenThree(0);
        SetUnsavedDocuments(2);
        gGuardFired = false;
        EventLoopTimerRef guard = nullptr;
        InstallEventLoopTimer(GetMainEventLoop(), 10.0, 0, NewEventLoopTimerUPP(EndTheLoopAfterAWhile), nullptr, &guard);
        std::raise(signal);
        MainEventLoop();
        RemoveEventLoopTimer(guard);
        EXPECT_FALSE(gGuardFired) << signal;
        EXPECT_EQ(gQuit, 1) << signal;
        EXPECT_EQ(Record(), "gone C;gone B;gone A") << signal;
        EXPECT_TRUE(ModalTranscript().empty()) << signal;
        for (registrytest::RegisteredWindow* source : unsavedSources) delete source;
        unsavedSources.clear();
    }
    SetEndSignalHandler(nullptr);
}
