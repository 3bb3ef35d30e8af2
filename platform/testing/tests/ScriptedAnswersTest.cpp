/*
 * Queues scripted answers to modal calls, takes them back through TakeScriptedAnswer and checks
 * the return value, the filled-in answer and the transcript. The queued answers, the transcript
 * and the headless permission outlast the calls that set them, so the fixture clears them on both
 * sides of each test. Without that, an answer left over from one test would be counted or taken in
 * the next.
 */
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
struct ScriptedAnswersTest : ::testing::Test {
    void SetUp() override { ClearModalScripts(); }
    void TearDown() override { ClearModalScripts(); }
};
} // namespace

TEST_F(ScriptedAnswersTest, AnswersAreTakenInOrderAndRecorded)
{
    ScriptAlert(2);
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "12.5"}, {ModalDialogStep::kClick, 1, ""}});
    // Item 0 is a dismissed menu: the answer comes back with cancel set and menuID 0, not the 130
    // given here.
    ScriptPopUpMenu(130, 0);
    ScriptedAnswer answer;
    ASSERT_EQ(TakeScriptedAnswer(kModalAlert, "Delete", "Delete 3 rows?", &answer), 1);
    EXPECT_EQ(answer.item, 2);
    ASSERT_EQ(TakeScriptedAnswer(kModalDialog, "Scale", "", &answer), 1);
    ASSERT_EQ(answer.steps.size(), 2u);
    EXPECT_EQ(answer.steps[0].text, "12.5");
    EXPECT_EQ(answer.item, 1); // the last click ends the dialog
    ASSERT_EQ(TakeScriptedAnswer(kModalPopUpMenu, "", "", &answer), 1);
    EXPECT_TRUE(answer.cancel);
    EXPECT_EQ(answer.menuID, 0);
    ASSERT_EQ(ModalTranscript().size(), 3u);
    EXPECT_EQ(ModalTranscript()[0].message, "Delete 3 rows?");
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

TEST_F(ScriptedAnswersTest, AnUnscriptedCallFailsNamingItsTextAndKeepsAnAnswerOfAnotherKind)
{
    ScriptGetFileCancel();
    ScriptedAnswer answer;
    // Starts at 1 so that the 0 checked below can only come from the call.
    int took = 1;
    EXPECT_NONFATAL_FAILURE(took = TakeScriptedAnswer(kModalAlert, "Disk full", "Not saved", &answer),
                            "Disk full");
    EXPECT_EQ(took, 0);
    EXPECT_EQ(PendingScriptedAnswers(), 1u); // the chooser's answer waits for the chooser
    EXPECT_EQ(TakeScriptedAnswer(kModalGetFile, "Open", "", &answer), 1);
    EXPECT_TRUE(answer.cancel);
}

TEST_F(ScriptedAnswersTest, HeadlessAnswersWhenAllowed)
{
    AllowHeadlessAnswers();
    ScriptedAnswer answer;
    // Returns 0 as an unscripted call does, but without failing the test, and the call still
    // enters the transcript.
    EXPECT_EQ(TakeScriptedAnswer(kModalPrint, "Print", "", &answer), 0);
    EXPECT_EQ(ModalTranscript().size(), 1u);
    ClearModalScripts();
    EXPECT_FALSE(HeadlessAnswersAllowed());
}
