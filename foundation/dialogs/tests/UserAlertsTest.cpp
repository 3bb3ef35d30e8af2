// The alerts and confirmations: every form against a pressed default button, a pressed
// cancel button and no one to answer, through the scripted answers and the platform's own
// headless path; texts cut at whole characters; the fixed delete question.
#include "foundation/dialogs/UserAlerts.h"

#include "platform/core/System.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One way of asking the user: run makes the call, and the three numbers are what it must return
// after the default button, after the cancel button, and with no one to answer.
struct AlertForm {
    const char* name;
    std::function<int()> run;
    int onDefault, onCancel, unanswered;
};

// The first two forms only inform, so they expect 0 whatever happens. The other three ask, and
// expect 1 for the default button alone: an unanswered question counts as a refusal.
std::vector<AlertForm> Forms()
{
    return {
        {"one button", [] { return AlertTheUserWithThisMessage("Problem", "Details"); }, 0, 0, 0},
        {"two texts", [] { return AlertTheUserWithThisMessage("Problem", "Details", "Go", "Stay"); }, 0, 0, 0},
        {"alt cancel", [] { return AlertTheUserWithThisMessageAltCancelMessage("Replace?", "Really", "Keep"); }, 1, 0, 0},
        {"proceed", [] { return ShallWeProceedWithThisOperation("Proceed?", "It takes long"); }, 1, 0, 0},
        {"delete items", [] { return DeleteItemsInListOrCancel(); }, 1, 0, 0},
    };
}

class UserAlertsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hadDisplay_ = PlatformHasDisplay();
        ClearModalScripts();
    }
    void TearDown() override
    {
        EnableModalScripting(true);
        // An answer still queued here means that a call returned without asking for it. The check
        // stands before the clearing, which would hide the leftover.
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        PlatformSetHasDisplay(hadDisplay_);
    }
    int hadDisplay_ = 0;
};

TEST_F(UserAlertsTest, EveryFormAnswersDefaultCancelAndUnanswered)
{
    for (const AlertForm& form : Forms()) {
        SCOPED_TRACE(form.name);
        ScriptStandardAlert(kAlertStdAlertOKButton);
        EXPECT_EQ(form.run(), form.onDefault);
        ScriptStandardAlert(kAlertStdAlertCancelButton);
        EXPECT_EQ(form.run(), form.onCancel);
        // Scripting on, nothing queued: the headless answer.
        AllowHeadlessAnswers(true);
        EXPECT_EQ(form.run(), form.unanswered);
        ClearModalScripts();
        // The platform's own path without a display.
        PlatformSetHasDisplay(0);
        // Scripting goes off only after the display is gone, and comes back before the display
        // does, so no form can wait on a real screen for a click.
        EnableModalScripting(false);
        EXPECT_EQ(form.run(), form.unanswered);
        EnableModalScripting(true);
        PlatformSetHasDisplay(hadDisplay_);
    }
}

TEST_F(UserAlertsTest, StandardAlertGivesStatusAndItemHit)
{
    // Pascal strings: the first byte, written in octal, is the length, 2 for OK and 6 for Cancel,
    // and must change with the text.
    Str255 ok = "\002OK", cancel = "\006Cancel";
    AlertStdAlertParamRec question{};
    question.defaultText = ok;
    question.cancelText = cancel;
    question.defaultButton = kAlertStdAlertOKButton;
    question.cancelButton = kAlertStdAlertCancelButton;
    // A copy of the question without its cancel button, leaving item 1 as the only possible hit.
    AlertStdAlertParamRec message = question;
    message.cancelText = nullptr;
    message.cancelButton = 0;
    struct Row {
        AlertStdAlertParamRec* params;
        int scripted;  // 0: nobody answers
        // The expected button. With nobody answering, the question gives 2, its cancel button,
        // while the message and null parameters give 1.
        int16_t item;
    } rows[] = {{&question, 1, 1}, {&question, 2, 2}, {&question, 0, 2}, {&message, 1, 1}, {&message, 0, 1},
                {nullptr, 0, 1}};
    for (const Row& row : rows) {
        if (row.scripted) ScriptStandardAlert(static_cast<short>(row.scripted));
        else AllowHeadlessAnswers(true);
        // No button has the number -7, so a call that never writes the item fails the comparison.
        int16_t item = -7;
        EXPECT_EQ(Bx_StandardAlert(kAlertStopAlert, "m", "e", row.params, &item), 0);
        EXPECT_EQ(item, row.item) << row.scripted;
        ClearModalScripts();
        // The same without scripting and without a display.
        if (!row.scripted) {
            PlatformSetHasDisplay(0);
            EnableModalScripting(false);
            // Set again, or the value from the scripted pass could satisfy the second check.
            item = -7;
            EXPECT_EQ(Bx_StandardAlert(kAlertStopAlert, "m", "e", row.params, &item), 0);
            EXPECT_EQ(item, row.item);
            EnableModalScripting(true);
            PlatformSetHasDisplay(hadDisplay_);
        }
    }
}

TEST_F(UserAlertsTest, TextsAreCutAtWholeCharactersWithin255Bytes)
{
    // "é" takes bytes 254 and 255: a cut at 255 bytes would split it.
    std::string message = std::string(254, 'a') + "\xC3\xA9" + std::string(44, 'b');
    ASSERT_EQ(message.size(), 300u);
    std::string explanation = std::string(100, 'x');
    ScriptStandardAlert(1);
    EXPECT_EQ(AlertTheUserWithThisMessage(message.c_str(), explanation.c_str()), 0);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    // The first 255 bytes would be 254 letters and the lead byte of the split character, so the
    // cut steps back to 254.
    EXPECT_EQ(ModalTranscript()[0].title, std::string(254, 'a'));
    EXPECT_EQ(ModalTranscript()[0].message, explanation);
    // A text that ends on a whole character at byte 255 keeps all 255 bytes.
    std::string exact = std::string(253, 'a') + "\xC3\xA9" + "tail";
    ScriptStandardAlert(1);
    AlertTheUserWithThisMessage(exact.c_str(), nullptr);
    // Here 253 letters and the two-byte character make exactly 255, and only the tail is dropped.
    EXPECT_EQ(ModalTranscript().back().title, exact.substr(0, 255));
    // A null explanation arrives as an empty text.
    EXPECT_EQ(ModalTranscript().back().message, "");
}

TEST_F(UserAlertsTest, DeleteQuestionTexts)
{
    ScriptStandardAlert(1);
    EXPECT_EQ(DeleteItemsInListOrCancel(), 1);
    // Stops the test before an empty transcript is indexed.
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].kind, kModalStandardAlert);
    EXPECT_EQ(ModalTranscript()[0].title, "Do you want to delete the selected items?");
    EXPECT_EQ(ModalTranscript()[0].message, "Deleting the selected items cannot be undone.");
}

} // namespace
