// The reservoir run from its start to the present: every buffer file of every step with its
// layout's size, the log's header, records and terminator, the logged losses adding up to
// the amount lost from the petroleum cells, the accuracy factor multiplying the sub-step
// count, and a model destroyed with its log open ending the log.
#include "basin/reservoir/tests/ReservoirFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using namespace reservoir_testing;

class ReservoirRunTest : public ReservoirFixtureTest {
protected:
    std::unique_ptr<ReservoirMan> Prepared(double accuracy)
    {
        Section* section = BuildWell(ReservoirWell());
        if (!section) return nullptr;
        auto model = CutReservoir(ArgumentsOf(section));
        if (!model) return nullptr;
        EXPECT_EQ(model->CreateReservoirPTData(section, 0), 1);
        model->SetAdditionalSimulationParameters(0, 0.5, accuracy);
        folder_ = PathOf("sim");
        ::mkdir(folder_.c_str(), 0700);
        EXPECT_EQ(model->Parametrize2Ddomaint0(section, global_.get(), 0, kDiffusers, 2, folder_.c_str()), 1)
            << TakeLog();
        return model;
    }
    int Step(ReservoirMan* model)
    {
        return model->TakeTheReservoirToNextTime(section_.get(), global_.get(), 0, kDiffusers, 2, folder_.c_str());
    }
    // The size of the log's header for the model's grid and two diffusers.
    static size_t HeaderSize(const ReservoirMan& m)
    {
        const size_t cells = size_t(m.GetColumns()) * m.GetRows();
        return 128 + 4 * 4 + 4 * 8 + 4 + 4 * (cells / 32 + 1) + 6 * 4 + size_t(m.GetFormationCount()) * 12 + cells + 4 +
               2 * (128 + 8) + 9 * 8 + 8 + 8;
    }
    template <typename T>
    static T At(const std::string& bytes, size_t offset)
    {
        T value{};
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    static constexpr int kDiffusers[2] = {0, 1};
    std::string folder_;
};

TEST_F(ReservoirRunTest, ARunReachesThePresentAndLogsWhatLeftTheClosure)
{
    auto model = Prepared(0);
    ASSERT_TRUE(model);
    const double start = model->GetReservoirTime();
    int steps = 0;
    while (!model->HasSimulationFinnished()) {
        const int substeps = Step(model.get());
        ASSERT_GT(substeps, 0) << TakeLog();
        ASSERT_LT(++steps, 50);
    }
    EXPECT_EQ(model->GetReservoirTime(), 0);
    EXPECT_FALSE(model->IsLogFileOpen());
    EXPECT_EQ(Step(model.get()), 0);  // finished

    const size_t cells = size_t(model->GetColumns()) * model->GetRows();
    for (int n = 0; n <= steps; n++) {
        SCOPED_TRACE(n);
        const std::string k = std::to_string(n);
        for (const char* d : {"C1", "nC5"}) {
            EXPECT_EQ(ScratchFolderTest::Read(folder_ + "/" + d + "-" + k + ".cnc").size(), cells * 8);
            EXPECT_EQ(ScratchFolderTest::Read(folder_ + "/" + d + "-" + k + ".dcf").size(), cells * 8);
        }
        EXPECT_EQ(ScratchFolderTest::Read(folder_ + "/PT-" + k + ".ptb").size(), cells * 8);
        EXPECT_EQ(ScratchFolderTest::Read(folder_ + "/TS-" + k + ".tsp").size(), 80u);
    }

    // The log: its header, a record per step from (0, start, 0) on, then −1.
    const std::string log = ScratchFolderTest::Read(folder_ + "/Simlog.sim");
    const size_t header = HeaderSize(*model);
    ASSERT_EQ(log.size(), header + size_t(steps + 1) * 20 + 4);
    EXPECT_EQ(std::string(log.c_str()), "Trap");
    EXPECT_EQ(At<int32_t>(log, 132), model->GetColumns());
    EXPECT_EQ(At<int32_t>(log, header), 0);
    EXPECT_EQ(At<double>(log, header + 4), start);
    EXPECT_EQ(At<double>(log, header + 12), 0.0);
    double losses = 0;
    for (int n = 1; n <= steps; n++) {
        EXPECT_EQ(At<int32_t>(log, header + size_t(n) * 20), n);
        losses += At<double>(log, header + size_t(n) * 20 + 12);
    }
    EXPECT_EQ(At<double>(log, header + size_t(steps) * 20 + 4), 0.0);
    EXPECT_EQ(At<int32_t>(log, log.size() - 4), -1);

    // The amount at the start less the amount at the present, from the files, with the
    // model's pore space as created.
    const double atStart = At<double>(log, header - 16);
    double atPresent = 0;
    for (const char* d : {"C1", "nC5"}) {
        ASSERT_EQ(model->ShuffleInDiffuserData((folder_ + "/" + d).c_str(), steps, 1), 1);
        atPresent += model->DiffuserAmount();
    }
    EXPECT_GT(losses, 0);
    EXPECT_NEAR(losses, atStart - atPresent, 1e-9 * atStart);
}

TEST_F(ReservoirRunTest, TheAccuracyFactorMultipliesTheSubSteps)
{
    auto plain = Prepared(0);
    ASSERT_TRUE(plain);
    const int found = Step(plain.get());
    ASSERT_GT(found, 0);
    auto exact = Prepared(3);
    ASSERT_TRUE(exact);
    EXPECT_EQ(Step(exact.get()), 3 * found);
    // Destroyed with its log open: the log ends with its terminator and reads as a log.
    ASSERT_TRUE(exact->IsLogFileOpen());
    exact.reset();
    const std::string log = ScratchFolderTest::Read(folder_ + "/Simlog.sim");
    int32_t last = 0;
    std::memcpy(&last, log.data() + log.size() - 4, 4);
    EXPECT_EQ(last, -1);
}

} // namespace
