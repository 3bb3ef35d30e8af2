// The scripting responders, called directly with events built as a script would send
// them: the text reaches the front window's operation, word counts decide the insertion
// point and the chart instance's area, the save messages check the window's type, the
// scripting folder can be replaced, and the import loop ends at an item it cannot read.
#include "app/responders/ScriptingResponders.h"
#include "app/responders/tests/RespondingWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/testing/WorksheetWindows.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A scripting event whose direct parameter is a list of the given items.
class ScriptEvent {
public:
    // The events are handed straight to the responders and are not sent anywhere, so the target
    // address is null and the class and ID only need to be well formed. The list starts as a plain
    // list rather than a record, because items are added to it by position.
    ScriptEvent()
    {
        AECreateAppleEvent('BXsc', 'test', nullptr, kAutoGenerateReturnID, kAnyTransactionID, &event_);
        AECreateList(nullptr, 0, false, &list_);
    }
    // Frees both descriptors. Get puts a copy of the list into the event, so the list and the
    // event are separate storage and each needs its own disposal.
    ~ScriptEvent()
    {
        AEDisposeDesc(&list_);
        AEDisposeDesc(&event_);
    }
    // Text, File and Item return the object itself, so an event can be built in one expression,
    // such as ScriptEvent().File(a).File(b).Get(), with the items in call order.
    ScriptEvent& Text(const std::string& text) { return Item(typeChar, text); }
    ScriptEvent& File(const std::string& path) { return Item(typeFileURL, path); }
    ScriptEvent& Item(DescType type, const std::string& bytes)
    {
        // Index 0 appends after the last item. The type and bytes are stored as given, which lets
        // a test add an item that a responder cannot read as text or as a file.
        AEPutPtr(&list_, 0, type, bytes.data(), bytes.size());
        return *this;
    }
    // Finishes the event by storing the list built so far as the direct parameter; an item added
    // later needs another Get. The pointer refers to a member, so it lasts as long as the
    // ScriptEvent, which for a temporary is the end of the full expression, after the responder
    // has returned.
    const AppleEvent* Get()
    {
        AEPutParamDesc(&event_, keyDirectObject, &list_);
        return &event_;
    }

private:
    AppleEvent event_ = {};
    AEDescList list_ = {};
};

// Tests in this group use app, front, PathOf and Make from the base fixture. The word and payload
// tests call free functions and so do without it.
class ScriptingResponders : public RespondingApplicationTest {};

} // namespace

TEST(ScriptWordsTest, RunsOfSpacesAndTabsSeparateWords)
{
    // Leading and trailing blanks and the mixed run of tabs and a space must not yield empty
    // words: three words come out, not more.
    ScriptWords words = SplitScriptWords("  12\t\t 34  x ");
    EXPECT_EQ(words.words, (std::vector<std::string>{"12", "34", "x"}));
    EXPECT_TRUE(words.hadSeparator);
    EXPECT_FALSE(SplitScriptWords("single").hadSeparator);
    EXPECT_TRUE(SplitScriptWords("").words.empty());
}

TEST(ScriptWordsTest, TheChartInstanceAreaFromItsNumbers)
{
    // An answer of 0 means the words were refused, so the values of that row are left empty and
    // not compared.
    struct Case {
        const char* text;
        int answer;
        double values[8];
    };
    // Four numbers fill slots 0 to 3 as third, fourth minus third, first, second minus first: "10
    // 30 5 25" gives 5, 20, 10, 20. A complete further pair is stored swapped, so 7 9 becomes 9,
    // 7. A fifth or seventh number without its partner is ignored, and slots without input hold
    // -1.
    const Case cases[] = {
        {"1 2 3", 0, {}},
        {"10 30 5 25", 1, {5, 20, 10, 20, -1, -1, -1, -1}},
        {"10 30 5 25 7", 1, {5, 20, 10, 20, -1, -1, -1, -1}},
        {"10 30 5 25 7 9", 1, {5, 20, 10, 20, 9, 7, -1, -1}},
        {"10 30 5 25 7 9 11", 1, {5, 20, 10, 20, 9, 7, -1, -1}},
        {"10 30 5 25 7 9 11 13", 1, {5, 20, 10, 20, 9, 7, 13, 11}},
    };
    for (const Case& c : cases) {
        ChartInstanceDimensions record;
        // The text is added to the failure message because the loop runs all rows through the same
        // line.
        ASSERT_EQ(FillChartInstanceDimensions(SplitScriptWords(c.text), &record), c.answer) << c.text;
        if (!c.answer) continue;
        for (int i = 0; i < 8; ++i) EXPECT_EQ(record.value[i], c.values[i]) << c.text << " " << i;
    }
}

TEST_F(ScriptingResponders, TheInsertionPointTakesExactlyTwoIntegers)
{
    RespondingWindow* window = front.Put(2);
    EXPECT_EQ(app->RespondToSetWorksheetInsertionPointMessageEvent(ScriptEvent().Text("12 34").Get(), nullptr, 0), 0);
    // Three words are refused with -50, and the single recorded call below shows that the refused
    // event did not reach the window.
    EXPECT_EQ(app->RespondToSetWorksheetInsertionPointMessageEvent(ScriptEvent().Text("a b c").Get(), nullptr, 0), -50);
    EXPECT_EQ(Joined(window->calls), "SetInsertionpoint(12,34)");
    // A missing parameter answers the event manager's error.
    ScriptEvent none;
    AppleEvent bare = {};
    AECreateAppleEvent('BXsc', 'test', nullptr, kAutoGenerateReturnID, kAnyTransactionID, &bare);
    EXPECT_NE(app->RespondToSetWorksheetInsertionPointMessageEvent(&bare, nullptr, 0), 0);
    AEDisposeDesc(&bare);
}

TEST(ChartDimensionsPayload, TheRecordLandsAtThePalettesBytePositions)
{
    ChartInstanceDimensions record;
    ASSERT_EQ(FillChartInstanceDimensions(SplitScriptWords("10 30 5 25 7 8 9 11"), &record), 1);
    uint8_t payload[kChartDimensionsPayloadSize];
    FillChartDimensionsPayload(record, payload);
    // The eight doubles lie in two runs of four, 4 to 35 and 56 to 87, with a gap between them.
    // Offsets such as 4 are not multiples of 8, so the test reads each value with memcpy instead
    // of through a double pointer.
    const size_t offsets[8] = {4, 12, 20, 28, 56, 64, 72, 80};
    for (int i = 0; i < 8; ++i) {
        double v = 0;
        std::memcpy(&v, payload + offsets[i], sizeof v);
        EXPECT_EQ(v, record.value[i]) << i;
    }
}

TEST_F(ScriptingResponders, TheChartInstanceAreaReachesTheViewer)
{
    RespondingWindow* window = front.Put(1);
    // Too few numbers answer 1 and send nothing; the one recorded message comes from the second,
    // complete event.
    EXPECT_EQ(app->RespondToSetChartInstanceDimensions(ScriptEvent().Text("1 2 3").Get(), nullptr, 0), 1);
    EXPECT_EQ(app->RespondToSetChartInstanceDimensions(ScriptEvent().Text("10 30 5 25").Get(), nullptr, 0), 0);
    EXPECT_EQ(Joined(window->calls), "MessageFromLiveChartPaletteToViewer(17)");
}

TEST_F(ScriptingResponders, TextGoesToTheFrontWindowAndNothingHappensWithoutOne)
{
    // Without a front window the event still answers 0, so a script sees no error. The window is
    // put in front only afterwards, and its call list must hold just the later text.
    EXPECT_EQ(app->RespondToSendDataToWorksheetMessageEvent(ScriptEvent().Text("1\t2").Get(), nullptr, 0), 0);
    RespondingWindow* window = front.Put(1);
    EXPECT_EQ(app->RespondToSendDataToWorksheetMessageEvent(ScriptEvent().Text("1\t2").Get(), nullptr, 0), 0);
    EXPECT_EQ(app->RespondToSelectDefaultFillColorApplescriptCommand(ScriptEvent().Text("red").Get(), nullptr, 0), 0);
    // One word leads to message 10 and two words lead to message 15, as the last two recorded
    // calls show.
    EXPECT_EQ(app->RespondToNewChartInstanceMessageEvent(ScriptEvent().Text("scatter").Get(), nullptr, 0), 0);
    EXPECT_EQ(app->RespondToNewChartInstanceMessageEvent(ScriptEvent().Text("x y").Get(), nullptr, 0), 0);
    EXPECT_EQ(Joined(window->calls),
              "PlaceTabdelimitedDataAtCurrentOrigo(1\t2);ExecuteSelectDefaultFillColorApplescriptCommand(red);"
              "MessageToViewerWindowFromA_PalletteWindow(10);MessageToViewerWindowFromA_PalletteWindow(15)");
}

TEST_F(ScriptingResponders, SavingNeedsAWindowOfTheMessagesType)
{
    // The number given to Put is the window type that the save responders compare. Type 1 is
    // refused by the worksheet and database messages, type 2 by the viewer message, each with
    // -102.
    front.Put(1);
    EXPECT_EQ(app->RespondToSaveWorksheetMessageEvent(ScriptEvent().Text("a.qws").Get(), nullptr, 0), -102);
    EXPECT_EQ(app->RespondToSaveDataBaseMessageEvent(ScriptEvent().Text("a.qdb").Get(), nullptr, 0), -102);
    front.Put(2);
    EXPECT_EQ(app->RespondToSaveViewerMessageEvent(ScriptEvent().Text("a.qvw").Get(), nullptr, 0), -102);
}

TEST_F(ScriptingResponders, TheScriptingFolderCanBeReplaced)
{
    const std::string folder = PathOf("scripts");
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    // An event without items is accepted and answers 0; the folder is set by the next event, which
    // carries a file item.
    EXPECT_EQ(app->RespondToSetCurrentDirectoryMessageEvent(ScriptEvent().Get(), nullptr, 0), 0);   // empty list
    EXPECT_EQ(app->RespondToSetCurrentDirectoryMessageEvent(ScriptEvent().File(folder).Get(), nullptr, 0), 0);
    EXPECT_EQ(app->IsTheScriptingFolderKnown(), 1);
    EXPECT_EQ(std::string(app->GetTheScriptingFolder()->path), folder);
    rmdir(folder.c_str());
}

TEST_F(ScriptingResponders, TheImportLoopEndsAtAnItemItCannotRead)
{
    const std::string first = Make("first.txt", "a\tb\n1\t2\n");
    const std::string second = Make("second.txt", "a\n1\n");
    // Worksheet windows list themselves in the Windows menu.
    menutest::LoadTheFixedMenus();
    // The middle item holds four zero bytes typed as a long integer, which is no file. The loop
    // must answer an error there, keep the worksheet already made from the first file and leave
    // the second file unread.
    const OSErr err = app->RespondToImportDataMessageEvent(
        ScriptEvent().File(first).Item(typeLongInteger, std::string(4, '\0')).File(second).Get(), nullptr, 0);
    EXPECT_NE(err, 0);
    ASSERT_EQ(WorksheetWindows().size(), 1u) << "the first file became a worksheet";
    EXPECT_STREQ(GetWindowTitleUTF8(WorksheetWindows()[0]->GetWindowPtr()), "first.qws");
    // The heading line "a\tb" has two columns, hence two variables.
    EXPECT_EQ(WorksheetWindows()[0]->GetVirtualDataBase()->GetTheNumberOfVariables(), 2);
    // Both files are readable this time, so two worksheets join the one left from the failed
    // import, three in all.
    EXPECT_EQ(app->RespondToImportDataMessageEvent(ScriptEvent().File(first).File(second).Get(), nullptr, 0), 0);
    EXPECT_EQ(WorksheetWindows().size(), 3u);
    // The windows go before the menus are reset, since they are listed in the Windows menu.
    DeleteWorksheetWindows();
    ResetMenusForTesting();
}

TEST_F(ScriptingResponders, ANewWorksheetMessageMakesAWorksheetWindow)
{
    // This responder is given no event at all, so it must work without reading a parameter.
    EXPECT_EQ(app->RespondToNewWorksheetMessageEvent(nullptr, nullptr, 0), 0);
    EXPECT_EQ(WorksheetWindows().size(), 1u);
    DeleteWorksheetWindows();
    // A window that cannot be listed in a full Windows menu is not made, and says so.
    menutest::LoadTheFixedMenus();
    // The value returned by the filling is what the restoring call below needs to take the extra
    // items out again.
    const int items = menutest::FillTheWindowsMenu();
    EXPECT_EQ(app->RespondToNewWorksheetMessageEvent(nullptr, nullptr, 0), 1);
    EXPECT_TRUE(WorksheetWindows().empty());
    menutest::RestoreTheWindowsMenuTo(items);
    ResetMenusForTesting();
}
