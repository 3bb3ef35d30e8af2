// The result reservoir: a run's log read back by a fresh model with its steps, diffusers and
// losses, the views of one step, logs cut short, overlong or holding counts and cells out of
// range refused with their codes, a short buffer file leaving the view as it was, and the
// petroleum cells' widened range.
#include "basin/reservoir/tests/ReservoirFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace reservoir_testing;

// Runs a reservoir simulation to its end before each test, then reads the folder it leaves through
// newly made models. The simulating model is gone once set-up returns, so the tests have only the
// folder, the log's bytes, the step count and the grid size to work from. One test loads the log,
// then single steps, and compares the derived views at one petroleum cell. The other overwrites
// the folder's log with altered copies and checks the code each load returns. A model accepts one
// log only, so each load of a log starts from a new one.
class ReservoirResultsTest : public ReservoirFixtureTest {
protected:
    void SetUp() override
    {
        ReservoirFixtureTest::SetUp();
        Section* section = BuildWell(ReservoirWell());
        ASSERT_TRUE(section);
        auto model = CutReservoir(ArgumentsOf(section));
        ASSERT_TRUE(model);
        ASSERT_EQ(model->CreateReservoirPTData(section, 0), 1);
        model->SetAdditionalSimulationParameters(0, 0.5, 0);
        folder_ = PathOf("sim");
        ::mkdir(folder_.c_str(), 0700);
        const int diffusers[] = {0, 1};
        ASSERT_EQ(model->Parametrize2Ddomaint0(section, global_.get(), 0, diffusers, 2, folder_.c_str()), 1);
        // A step that returns 0 ends set-up here, so a failing run can't loop for ever.
        while (!model->HasSimulationFinnished())
            ASSERT_GT(model->TakeTheReservoirToNextTime(section, global_.get(), 0, diffusers, 2, folder_.c_str()), 0);
        steps_ = model->GetStepCount();
        columns_ = model->GetColumns();
        rows_ = model->GetRows();
        // Read only after the run has finished, when the log already has its terminator.
        log_ = ScratchFolderTest::Read(folder_ + "/Simlog.sim");
    }
    std::unique_ptr<ReservoirMan> Fresh()
    {
        int ok = 0;
        auto model = std::make_unique<ReservoirMan>(&ok);
        EXPECT_EQ(ok, 1);
        return model;
    }
    // The log's bytes written over the folder's log.
    void WriteLog(const std::string& bytes) { std::ofstream(folder_ + "/Simlog.sim", std::ios::binary) << bytes; }
    // Worked back from the end: a 4-byte terminator, and before it steps_ + 1 records of 20 bytes
    // (int32 step, double time, double loss), as the start has a record too.
    size_t HeaderSize() const { return log_.size() - size_t(steps_ + 1) * 20 - 4; }
    // Offset of the int32 diffuser count. Before it come 180 fixed bytes, the petroleum flag
    // words, 24 bytes, five formations of 12 bytes and one formation byte per cell. The 5 is fixed
    // here, so a well with another number of formations would shift the offset.
    size_t DiffuserCountOffset() const
    {
        const size_t cells = size_t(columns_) * rows_;
        return 180 + 4 * (cells / 32 + 1) + 24 + 5 * 12 + cells;
    }
    // Takes the bytes by value, so log_ stays intact and calls can be nested. The value must fit
    // wholly inside the string, since memcpy checks no bounds.
    template <typename T>
    static std::string Set(std::string bytes, size_t offset, T value)
    {
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return bytes;
    }

    std::string folder_, log_;
    int steps_ = 0, columns_ = 0, rows_ = 0;
};

TEST_F(ReservoirResultsTest, AFreshModelRebuildsTheRunFromItsFolder)
{
    auto result = Fresh();
    ASSERT_EQ(result->LoadTheSimulationLogFileAndBuildResultReservoir(folder_.c_str()), 1) << TakeLog();
    EXPECT_EQ(result->GetColumns(), columns_);
    EXPECT_EQ(result->GetNumberOfResultTimesteps(), steps_ + 1);
    EXPECT_EQ(result->GetResultStepNumber(steps_), steps_);
    // Time counts down to the present, so the last record is at 0.
    EXPECT_EQ(result->GetResultStepTime(steps_), 0);
    EXPECT_EQ(result->GetResultStepLoss(0), 0);
    double sum = 0;
    for (int i = 0; i <= steps_; i++) sum += result->GetResultStepLoss(i);
    // Compared without tolerance: a total added up in another order could differ by rounding.
    EXPECT_EQ(result->GetTotalLoss(), sum);
    EXPECT_GT(result->GetTotalLoss(), 0);
    EXPECT_EQ(result->GetNumberOfResultDiffusers(), 2);
    char name[kReservoirNameSize];
    ASSERT_EQ(result->GetResultDiffuserNameNumber(1, name), 1);
    EXPECT_STREQ(name, "nC5");
    EXPECT_EQ(result->GetResultDiffuserNameNumber(2, name), 0);
    EXPECT_TRUE(result->IsPetroleumCell(10, 4));

    // A diffuser's concentrations, the ratio, the total change and the change per Ma.
    ASSERT_EQ(result->LoadTimeStep(2, 0, folder_.c_str(), 0), 1);
    // Each load replaces the one current view, so a value needed later is copied out before the
    // next load.
    const double c1 = result->GetConcentration(10, 4);
    EXPECT_EQ(result->GetLoadedStep(), 2);
    EXPECT_EQ(result->GetReservoirTime(), result->GetResultStepTime(2));
    ASSERT_EQ(result->LoadTimeStep(2, 1, folder_.c_str(), 0), 1);
    const double c5 = result->GetConcentration(10, 4);
    ASSERT_EQ(result->LoadTimeStepAdivAPlusB(2, 0, 1, folder_.c_str(), 0), 1);
    EXPECT_DOUBLE_EQ(result->GetConcentration(10, 4), c1 / (c1 + c5));
    ASSERT_EQ(result->LoadTimeStep(0, 0, folder_.c_str(), 0), 1);
    const double start = result->GetConcentration(10, 4);
    ASSERT_EQ(result->LoadTimeStepTotalChange(2, 0, folder_.c_str(), 0), 1);
    EXPECT_DOUBLE_EQ(result->GetConcentration(10, 4), start - c1);
    ASSERT_EQ(result->LoadTimeStep(1, 0, folder_.c_str(), 0), 1);
    const double c1Before = result->GetConcentration(10, 4);
    ASSERT_EQ(result->LoadTimeStepDeltaChange(2, 0, folder_.c_str(), 0), 1);
    // The earlier step has the larger time, which keeps the divisor positive and makes a fall in
    // concentration a positive rate.
    EXPECT_DOUBLE_EQ(result->GetConcentration(10, 4),
                     (c1Before - c1) / (result->GetResultStepTime(1) - result->GetResultStepTime(2)));
    // Water equivalents: the petroleum cells' values fall to their equilibrium in water.
    ASSERT_EQ(result->LoadTimeStep(2, 0, folder_.c_str(), 1), 1);
    EXPECT_LT(result->GetConcentration(10, 4), c1);
    EXPECT_GT(result->GetConcentration(10, 4), 0);

    // The step change of step 0 or beyond the list, and a short file: the view stays.
    const double kept = result->GetConcentration(10, 4);
    // Step 0 has no step before it to subtract.
    EXPECT_EQ(result->LoadTimeStepDeltaChange(0, 0, folder_.c_str(), 0), 0);
    EXPECT_EQ(result->LoadTimeStepDeltaChange(steps_ + 1, 0, folder_.c_str(), 0), 0);
    // A whole file holds 8 bytes per cell, so 100 bytes run out early. Step 3 must exist, so the
    // run needs at least three steps.
    ASSERT_EQ(::truncate((folder_ + "/C1-3.cnc").c_str(), 100), 0);
    EXPECT_EQ(result->LoadTimeStep(3, 0, folder_.c_str(), 0), 0);
    EXPECT_EQ(result->GetConcentration(10, 4), kept);

    // A second reading of a log on the same model is refused.
    EXPECT_EQ(result->LoadTheSimulationLogFileAndBuildResultReservoir(folder_.c_str()), -10);

    // The petroleum cells' range, widened by a hundredth each way: 0 … 100 gives −1 … 101.01.
    int k = 0;
    // Petroleum cells alternate between 0 and 100; the 500 in the water cells would show up in the
    // maximum if they were counted.
    for (int c = 0; c < columns_; c++)
        for (int r = 0; r < rows_; r++) result->SetConcentration(c, r, result->IsPetroleumCell(c, r) ? 100.0 * (k++ % 2) : 500);
    double low = 0, high = 0;
    result->GetReservoirMaxMinConcPETROLEUM(&low, &high);
    EXPECT_DOUBLE_EQ(low, -1);
    // Not 101: the figures fit a maximum widened after the minimum, 100 + 0.01 · (100 − (−1)) =
    // 101.01.
    EXPECT_DOUBLE_EQ(high, 101.01);
}

TEST_F(ReservoirResultsTest, BrokenLogsAreRefusedWithTheirCodes)
{
    const size_t header = HeaderSize(), counts = DiffuserCountOffset();
    // Just the first record, at the start time with a loss of 0; it serves as the pattern for the
    // overlong log.
    std::string records(log_.substr(header, 20));
    std::string thousand = log_.substr(0, header);
    for (int i = 0; i < 1025; i++) thousand += Set(records, 0, int32_t(i));
    thousand += Set(std::string(4, 0), 0, int32_t(-1));
    struct Case {
        const char* name;
        std::string bytes;
        int code;
    };
    // Offsets 132, 136 and 140 hold the columns, rows and formation count, and 176 the number of
    // flag words. Cutting 10 bytes removes the terminator and 6 bytes of the last loss. The huge
    // grid has 32768 · 32768 = 2^30 cells, a product that still fits an int32. The byte at counts
    // − 1 is the last cell's formation, where 5 is one past the indices 0 to 4. 60 diffusers pass
    // the count check that stops 65, so that load fails on missing bytes instead.
    const Case cases[] = {
        {"header and first record", log_.substr(0, header + 20) + Set(std::string(4, 0), 0, int32_t(-1)), 1},
        {"no terminator", log_.substr(0, log_.size() - 4), -31},
        {"cut in a record", log_.substr(0, log_.size() - 10), -30},
        {"1025 records", thousand, -29},
        {"cut in the name", log_.substr(0, 100), -1},
        {"cut in the rows", log_.substr(0, 138), -4},
        {"no columns", Set(log_, 132, int32_t(0)), ReservoirMan::kLogCountOutOfRange},
        {"huge grid", Set(Set(log_, 132, int32_t(32768)), 136, int32_t(32768)), ReservoirMan::kLogCountOutOfRange},
        {"257 formations", Set(log_, 140, int32_t(257)), ReservoirMan::kLogCountOutOfRange},
        {"flag words of another grid", Set(log_, 176, int32_t(3)), -11},
        {"a cell beyond the formations", Set(log_, counts - 1, uint8_t(5)), ReservoirMan::kLogCellFormationTooLarge},
        {"65 diffusers", Set(log_, counts, int32_t(65)), ReservoirMan::kLogTooManyDiffusers},
        {"negative diffusers", Set(log_, counts, int32_t(-3)), ReservoirMan::kLogCountOutOfRange},
        {"more diffusers than bytes", Set(log_, counts, int32_t(60)), -24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stream is a temporary closed within the call, so the bytes are on file before the
        // load opens it.
        WriteLog(c.bytes);
        auto result = Fresh();
        EXPECT_EQ(result->LoadTheSimulationLogFileAndBuildResultReservoir(folder_.c_str()), c.code);
        if (c.code == 1) {
            EXPECT_EQ(result->GetNumberOfResultTimesteps(), 1);
            // The only record kept is the start's, whose loss is 0.
            EXPECT_EQ(result->GetTotalLoss(), 0);
        } else {
            // Holds even when the header was read in full and only the records failed: a refused
            // log leaves no grid behind.
            EXPECT_EQ(result->GetNumberOfResultTimesteps(), 0);
            EXPECT_EQ(result->GetColumns(), 0);
        }
    }
    ::unlink((folder_ + "/Simlog.sim").c_str());
    TakeLog();
    // A missing log gives 0, distinct from the 1 of a successful load.
    EXPECT_EQ(Fresh()->LoadTheSimulationLogFileAndBuildResultReservoir(folder_.c_str()), 0);
    EXPECT_NE(TakeLog().find("Could not Open LogFile#"), std::string::npos);
}

} // namespace
