// An update killed at a random moment: a child process updates a copy whose executable is
// 16 MB and is killed with SIGKILL; every installed file is then byte for byte its old or
// its new version, and the next run (undo, then update) leaves the whole new build.
#include "updater/tests/UpdateFixtures.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <random>

namespace updatertest {
namespace {

pid_t StartUpdateInAChild(const std::string& copy, const updater::UpdatePayload& payload)
{
    const pid_t child = fork();
    if (child == 0) _exit(updater::UpdateTarno3(copy.c_str(), payload, nullptr) == updater::kUpdateDone ? 0 : 1);
    return child;
}

TEST(InterruptedUpdateTest, AKilledRunLeavesEveryFileOldOrNewAndTheNextRunFinishesTheUpdate)
{
    ScratchFolder scratch;
    const CopyContents old = OldCopyContents();
    const CopyContents next = NewCopyContents(16 << 20);
    const updater::UpdatePayload payload = MakePayload(scratch / "payload", next);
    const std::vector<std::string> destinations = FixtureDestinations();
    const std::vector<std::string> oldContents = ContentsInOrder(old);
    const std::vector<std::string> newContents = ContentsInOrder(next);

    // How long a whole run takes, so that the kills fall across all of it.
    const std::string timed = scratch / "timed";
    MakeInstalledCopy(timed, old);
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    waitpid(StartUpdateInAChild(timed, payload), &status, 0);
    const double wholeRun = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::mt19937 random(102);
    std::uniform_real_distribution<double> moment(0.0, 1.1 * wholeRun);
    int caughtMidway = 0;
    for (int round = 0; round < 30; ++round) {
        const std::string copy = scratch / ("copy" + std::to_string(round));
        MakeInstalledCopy(copy, old);
        const pid_t child = StartUpdateInAChild(copy, payload);
        const double delay = moment(random);
        usleep(static_cast<useconds_t>(delay));
        kill(child, SIGKILL);
        waitpid(child, &status, 0);

        const TreePicture killed = PictureTree(copy);
        for (size_t k = 0; k < destinations.size(); ++k) {
            const std::string& bytes = killed.at(destinations[k]).bytes;
            EXPECT_TRUE(bytes == oldContents[k] || bytes == newContents[k])
                << destinations[k] << " after a kill at " << delay << " us, round " << round;
        }
        if (!UpdateLeftoversIn(killed).empty()) ++caughtMidway;

        EXPECT_EQ(updater::UpdateTarno3(copy.c_str(), payload, nullptr), updater::kUpdateDone) << "round " << round;
        std::string why;
        EXPECT_TRUE(CopyMatchesManifest(copy, payload, &why)) << why << ", round " << round;
        EXPECT_TRUE(UpdateLeftoversIn(PictureTreeNames(copy)).empty()) << "round " << round;
        const std::string remove = "rm -rf '" + copy + "'";
        ASSERT_EQ(std::system(remove.c_str()), 0);
    }
    // Some kills fell while files were staged or renamed, not only before or after.
    EXPECT_GT(caughtMidway, 0);
    std::printf("a whole run took %.0f us; %d of 30 kills left a run midway\n", wholeRun, caughtMidway);
}

} // namespace
} // namespace updatertest
