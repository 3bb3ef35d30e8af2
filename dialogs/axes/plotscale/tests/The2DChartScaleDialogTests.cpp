// The plot scale dialog on a real window: the values and kind shown and read back, the
// checks of both values and their ratio at OK (an alert, the dialog open, the hit not handed
// on) and in GetData, and the radio buttons.
#include "dialogs/axes/The2DChartScaleDialog.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Takes one dialog through seven pairs of typed values and then through radio clicks. State
// carries over on purpose: kind 3 from the start must survive every pair, and the last pair, 1 and
// 100, is what the final read returns. A refused pair is checked twice, once through the OK hit
// and once through GetData, since each applies the limits itself.
class PlotScaleDialogTest : public DisplayApplicationTest {
protected:
    void TearDown() override
    {
        // A test that stops early can leave a scripted answer unused; clearing it here keeps it
        // from the next test.
        ClearModalScripts();
        DisplayApplicationTest::TearDown();
    }
    static void Type(The2DChartScaleDialog& d, short item, const char* text)
    {
        UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), item, text);
    }
};

} // namespace

TEST_F(PlotScaleDialogTest, OKTakesUsableValuesAndRefusesTheOthersWithAnAlert)
{
    RecordingWindow parent;
    char title[] = "Plot Scale";
    The2DChartScaleDialog d(&parent, title);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    d.ProvideData(1.5, 4, 3);
    char text[64] = {};
    UDialogUtils::GetItemTextAsCString(d.GetfDialogPtr(), 10, text, sizeof text);
    EXPECT_STREQ(text, "1.5");
    // Kind 3 is item 6. Item 4 is on after construction, so its 0 proves that the old choice was
    // turned off.
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 6), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 4), 0);
    // The pair 10 and 0.05 fails by its ratio of 200 alone. The pairs 100 and 1 and 1 and 100 sit
    // exactly on the limits 100 and 0.01, which are both allowed.
    struct Case {
        const char *first, *second;
        bool taken;
    } cases[] = {{"10", "0.05", false}, {"0", "1", false},  {"101", "1", false}, {"1", "101", false},
                 {"abc", "1", false},   {"100", "1", true}, {"1", "100", true}};
    size_t alerts = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.first) + " " + k.second);
        Type(d, 10, k.first);
        Type(d, 11, k.second);
        parent.calls.clear();
        // The answer must be queued before the hit, because the alert comes up inside
        // HandleItemHit. It is queued for refused pairs only, and the count of 0 after the loop
        // shows that each one was used.
        if (!k.taken) ScriptStandardAlert(1);
        d.HandleItemHit(1);
        double first = 0, second = 0;
        int kind = 0;
        const int got = d.GetData(&first, &second, &kind);
        EXPECT_EQ(got, k.taken ? 1 : 0);
        if (k.taken) {
            EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
            EXPECT_EQ(kind, 3);
            continue;
        }
        EXPECT_TRUE(parent.calls.empty()) << "the dialog stays open";
        EXPECT_EQ(kind, -1);
        // The transcript grows over the whole loop, so one more entry means exactly one alert for
        // this pair. The assertion also guards the back() calls below against an empty transcript.
        ASSERT_EQ(ModalTranscript().size(), ++alerts);
        EXPECT_NE((ModalTranscript().back().title + ModalTranscript().back().message)
                      .find("The plot scale needs two values above 0 and at most 100."),
                  std::string::npos);
    }
    EXPECT_EQ(PendingScriptedAnswers(), 0u);

    // The radios: one on at a time; a click on the one on changes nothing.
    d.HandleItemHit(5);
    for (short item : {4, 5, 6, 7}) EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), item), item == 5 ? 1 : 0);
    d.HandleItemHit(5);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 5), 1);
    int kind = 0;
    double first = 0, second = 0;
    EXPECT_EQ(d.GetData(&first, &second, &kind), 1);
    // Item 5 is the second radio, hence kind 2.
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 100);
    ShowWindow(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("plot-scale-dialog-2500.png").c_str());
}
