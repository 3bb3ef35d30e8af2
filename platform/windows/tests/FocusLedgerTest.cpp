// The focus ledger: which window-manager focus changes are answers to our requests,
// hand-backs after a focused window of ours went away, or the user's choice.
#include "platform/windows/FocusLedger.h"

#include <gtest/gtest.h>

namespace {

WindowRef Fake(int n)
{
    return reinterpret_cast<WindowRef>(static_cast<uintptr_t>(0x1000 * n));
}

TEST(FocusLedgerTest, AnswersToTwoRequestsInFlightAreNotChoices)
{
    // Two windows raised one after the other: the window manager focuses each in turn.
    // Taken as choices, each answer would select its window and ask again, for ever.
    FocusLedger ledger;
    ledger.FocusRequested(Fake(1), 0);
    ledger.FocusRequested(Fake(2), 1);
    EXPECT_EQ(ledger.FocusArrived(Fake(1), 5), FocusLedger::kAnswersARequest);
    EXPECT_EQ(ledger.FocusArrived(Fake(2), 6), FocusLedger::kAnswersARequest);
    const int64_t afterTheEchoes = 6 + FocusLedger::kEchoMilliseconds + 1;
    EXPECT_EQ(ledger.FocusArrived(Fake(1), afterTheEchoes), FocusLedger::kUsersChoice) << "each answer is used up";
}

TEST(FocusLedgerTest, TheWindowManagerFocusingAWindowAgainAtOnceRepeatsItsVerdict)
{
    // Seen under load: a sheet and a worksheet answered, then each focused again within
    // milliseconds. Taken as choices, the echoes put the worksheet in front of the viewer
    // and sheet just brought forward. A hand-back's echo is a hand-back again.
    FocusLedger ledger;
    ledger.FocusRequested(Fake(1), 0);
    ledger.FocusRequested(Fake(2), 1);
    ledger.FocusedWindowWentAway(2);
    EXPECT_EQ(ledger.FocusArrived(Fake(1), 10), FocusLedger::kAnswersARequest);
    EXPECT_EQ(ledger.FocusArrived(Fake(2), 20), FocusLedger::kAnswersARequest);
    EXPECT_EQ(ledger.FocusArrived(Fake(3), 21), FocusLedger::kHandsTheFocusBack);
    EXPECT_EQ(ledger.FocusArrived(Fake(1), 32), FocusLedger::kAnswersARequest);
    EXPECT_EQ(ledger.FocusArrived(Fake(3), 33), FocusLedger::kHandsTheFocusBack);
    EXPECT_EQ(ledger.FocusArrived(Fake(2), 34), FocusLedger::kAnswersARequest);
    EXPECT_EQ(ledger.FocusArrived(Fake(4), 35), FocusLedger::kUsersChoice) << "only the windows just focused echo";

    // An echo is timed from the focus it repeats; one that waits longer is the user's.
    const int64_t late = 34 + FocusLedger::kEchoMilliseconds + 1;
    EXPECT_EQ(ledger.FocusArrived(Fake(2), late), FocusLedger::kUsersChoice);
    ledger.FocusRequested(Fake(5), 0);
    ledger.Forget(Fake(5));
    ledger.FocusRequested(Fake(5), late);
    EXPECT_EQ(ledger.FocusArrived(Fake(5), late + 1), FocusLedger::kAnswersARequest);
    ledger.Forget(Fake(5));
    EXPECT_EQ(ledger.FocusArrived(Fake(5), late + 2), FocusLedger::kUsersChoice) << "a window gone leaves no echo";
}

TEST(FocusLedgerTest, TheFocusAfterAFocusedWindowWentAwayIsAHandBack)
{
    // A chooser closes and opens a window: the window manager answers the new window and
    // hands the chooser's focus to an older one, in either order.
    const struct {
        const char* order;
        bool answerFirst;
    } cases[] = {{"hand-back first", false}, {"answer first", true}};
    for (const auto& c : cases) {
        FocusLedger ledger;
        ledger.FocusedWindowWentAway(100);
        ledger.FocusRequested(Fake(2), 101);
        if (c.answerFirst) {
            EXPECT_EQ(ledger.FocusArrived(Fake(2), 110), FocusLedger::kAnswersARequest) << c.order;
        }
        EXPECT_EQ(ledger.FocusArrived(Fake(1), 112), FocusLedger::kHandsTheFocusBack) << c.order;
        if (!c.answerFirst) {
            EXPECT_EQ(ledger.FocusArrived(Fake(2), 114), FocusLedger::kAnswersARequest) << c.order;
        }
        EXPECT_EQ(ledger.FocusArrived(Fake(1), 114 + FocusLedger::kEchoMilliseconds + 1), FocusLedger::kUsersChoice)
            << c.order << ": one hand-back";
    }
}

TEST(FocusLedgerTest, AHandBackIsAwaitedUntilItComesOrIsForgotten)
{
    FocusLedger ledger;
    EXPECT_FALSE(ledger.AwaitsAHandBack(0));
    ledger.FocusedWindowWentAway(10);
    EXPECT_TRUE(ledger.AwaitsAHandBack(20));
    EXPECT_EQ(ledger.FocusArrived(Fake(1), 30), FocusLedger::kHandsTheFocusBack);
    EXPECT_FALSE(ledger.AwaitsAHandBack(31));
    ledger.FocusedWindowWentAway(100);
    EXPECT_FALSE(ledger.AwaitsAHandBack(100 + FocusLedger::kMemoryMilliseconds + 1));
}

TEST(FocusLedgerTest, WhatTheWindowManagerNeverAnsweredIsForgottenSoTheUsersChoiceCounts)
{
    FocusLedger ledger;
    ledger.FocusRequested(Fake(1), 0);
    ledger.FocusedWindowWentAway(0);
    const int64_t later = FocusLedger::kMemoryMilliseconds + 1;
    EXPECT_EQ(ledger.FocusArrived(Fake(1), later), FocusLedger::kUsersChoice);

    ledger.FocusRequested(Fake(2), 0);
    ledger.Forget(Fake(2));
    EXPECT_EQ(ledger.FocusArrived(Fake(2), 1), FocusLedger::kUsersChoice) << "a window gone is never answered";

    ledger.FocusRequested(Fake(3), 0);
    ledger.FocusedWindowWentAway(0);
    ledger.Clear();
    EXPECT_EQ(ledger.FocusArrived(Fake(3), 1), FocusLedger::kUsersChoice);
    EXPECT_EQ(ledger.FocusArrived(Fake(4), 1), FocusLedger::kUsersChoice);
}

TEST(FocusLedgerTest, ARepeatedRequestIsAnsweredOnceAndLivesFromTheLastAsking)
{
    FocusLedger ledger;
    ledger.FocusRequested(Fake(1), 0);
    ledger.FocusRequested(Fake(1), 2000);
    EXPECT_EQ(ledger.FocusArrived(Fake(1), 4000), FocusLedger::kAnswersARequest);
    EXPECT_EQ(ledger.FocusArrived(Fake(1), 4001 + FocusLedger::kEchoMilliseconds), FocusLedger::kUsersChoice);
}

}  // namespace
