// The simulation folder's buffer files: byte-exact layouts of the concentration, coefficient,
// pressure-temperature and geometry files, step numbers in names, every file inside the
// folder, diffuser names that cannot be file names, paths too long, and short or missing
// files leaving the model as it was.
#include "basin/reservoir/tests/ReservoirFixture.h"
#include "foundation/numeric/BitMapsAndArrays.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace reservoir_testing;

// Each test gets a one-fold model of 20 columns by 10 rows, already cut from the well, and an
// empty folder for its files. The tests put recognisable values into the model's grids, write them
// out, then read the raw bytes or load them back over other values.
class ReservoirFilesTest : public ReservoirFixtureTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it installs the global data, with its heat flow
        // history, under which the well is then built.
        ReservoirFixtureTest::SetUp();
        folder_ = PathOf("sim");
        ::mkdir(folder_.c_str(), 0700);
        // The section belongs to the base fixture's section_, so this raw pointer must not be
        // deleted here.
        Section* section = BuildWell(ReservoirWell());
        ASSERT_TRUE(section);
        model_ = CutReservoir(ArgumentsOf(section));
        ASSERT_TRUE(model_);
        ASSERT_EQ(model_->CreateReservoirPTData(section, 0), 1);
        columns_ = model_->GetColumns();
        rows_ = model_->GetRows();
    }
    // Cell (c, r) of a grid numbered by its place: c·1000 + r + offset.
    static double Numbered(int c, int r, double offset) { return c * 1000.0 + r + offset; }
    // Gives each cell its own value, so a swapped index or a mixed-up grid shows. With offset 0,
    // cell (7, 3) gets concentration 7003.25, temperature 7003 and pressure -7003. Rows must stay
    // below 1000 to keep cells distinct. Values up to 19009.5 in steps of a half fit a float
    // exactly, which lets the tests compare with EXPECT_EQ.
    void NumberTheGrids(double offset)
    {
        for (int c = 0; c < columns_; c++)
            for (int r = 0; r < rows_; r++) {
                model_->SetConcentration(c, r, Numbered(c, r, offset) + 0.25);
                model_->GetTemperatureGrid()->matrix[c][r] = static_cast<float>(Numbered(c, r, offset));
                model_->GetPressureGrid()->matrix[c][r] = static_cast<float>(-Numbered(c, r, offset));
            }
    }
    // Copies the bytes out because the offset into a string need not be aligned for T. Nothing
    // checks the range, so callers assert the file's size first.
    template <typename T>
    static T At(const std::string& bytes, size_t offset)
    {
        T value{};
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
    // A failed assertion returns from this helper only; the calling test carries on.
    static void Truncate(const std::string& path, off_t size) { ASSERT_EQ(::truncate(path.c_str(), size), 0); }

    std::string folder_;
    std::unique_ptr<ReservoirMan> model_;
    int columns_ = 0, rows_ = 0;
};

TEST_F(ReservoirFilesTest, DiffuserFilesLieColumnByColumn)
{
    NumberTheGrids(0);
    const std::string path = folder_ + "/C1";
    // Mode 0 writes both the concentrations and the coefficients of a step.
    for (int step : {0, 12, 1000000}) ASSERT_EQ(model_->ShuffleOutDiffuserData(path.c_str(), step, 0), 1);
    // Step 1000000 appears in the names as 1e+06, so code that looks for these files must format
    // the number the same way.
    for (const char* name : {"C1-0.cnc", "C1-12.cnc", "C1-1e+06.cnc", "C1-0.dcf", "C1-1e+06.dcf"})
        EXPECT_TRUE(Exists(folder_ + "/" + name)) << name;
    const std::string cnc = ScratchFolderTest::Read(folder_ + "/C1-12.cnc"), dcf = ScratchFolderTest::Read(folder_ + "/C1-12.dcf");
    ASSERT_EQ(cnc.size(), size_t(columns_) * rows_ * 8);
    // Two 4-byte floats per cell take as much room as one 8-byte concentration: 1600 bytes for 20
    // by 10 cells in either file.
    ASSERT_EQ(dcf.size(), size_t(columns_) * rows_ * 8);
    for (int c : {0, 7, columns_ - 1})
        for (int r : {0, 3, rows_ - 1}) {
            // For cell (7, 3) with 10 rows this is byte (7 * 10 + 3) * 8 = 584.
            EXPECT_EQ(At<double>(cnc, (size_t(c) * rows_ + r) * 8), Numbered(c, r, 0) + 0.25);
            // Per column: its horizontal coefficients (the temperature grid), then its vertical ones.
            EXPECT_EQ(At<float>(dcf, (size_t(c) * 2 * rows_ + r) * 4), float(Numbered(c, r, 0)));
            // For cell (7, 3) the horizontal value lies at byte (7 * 20 + 3) * 4 = 572 and the
            // vertical one a column of 10 floats later, at 612.
            EXPECT_EQ(At<float>(dcf, (size_t(c) * 2 * rows_ + rows_ + r) * 4), float(-Numbered(c, r, 0)));
        }

    // Read back over other values: each mode reads its own files.
    NumberTheGrids(0.5);
    ASSERT_EQ(model_->ShuffleInDiffuserData(path.c_str(), 12, 1), 1);
    EXPECT_EQ(model_->GetConcentration(7, 3), Numbered(7, 3, 0) + 0.25);
    // Mode 1 restores the concentrations alone, so the temperature grid still holds 7003.5 until
    // mode 2 reads the coefficients.
    EXPECT_EQ(model_->GetTemperatureGrid()->matrix[7][3], float(Numbered(7, 3, 0.5)));
    ASSERT_EQ(model_->ShuffleInDiffuserData(path.c_str(), 12, 2), 1);
    EXPECT_EQ(model_->GetTemperatureGrid()->matrix[7][3], float(Numbered(7, 3, 0)));
    // Step 99 was never written, so success here also shows that an unknown mode does not look for
    // a file.
    EXPECT_EQ(model_->ShuffleInDiffuserData(path.c_str(), 99, 7), 1);  // no mode: nothing read

    // A short or missing file fails and changes nothing.
    NumberTheGrids(0.5);
    Truncate(folder_ + "/C1-12.cnc", off_t(columns_) * rows_ * 8 - 1);
    // Four bytes less removes just the last vertical coefficient; C1-0.cnc stays whole.
    Truncate(folder_ + "/C1-0.dcf", off_t(columns_) * rows_ * 8 - 4);
    EXPECT_EQ(model_->ShuffleInDiffuserData(path.c_str(), 12, 1), 0);
    EXPECT_EQ(model_->ShuffleInDiffuserData(path.c_str(), 0, 0), 0);
    EXPECT_EQ(model_->ShuffleInDiffuserData(path.c_str(), 5, 0), 0);
    // The whole C1-0.cnc holds 19009.25 for this cell, yet 19009.75 must remain: in mode 0 a
    // failure in the coefficients must also leave the concentrations alone.
    EXPECT_EQ(model_->GetConcentration(columns_ - 1, rows_ - 1), Numbered(columns_ - 1, rows_ - 1, 0.5) + 0.25);
    EXPECT_EQ(model_->GetPressureGrid()->matrix[columns_ - 1][rows_ - 1], float(-Numbered(columns_ - 1, rows_ - 1, 0.5)));
}

TEST_F(ReservoirFilesTest, PressureTemperatureTablesAndGeometrySnapshots)
{
    NumberTheGrids(0);
    ASSERT_EQ(model_->DumpThePTTable(folder_.c_str(), 3, model_->GetTemperatureGrid(), model_->GetPressureGrid()), 1);
    ASSERT_EQ(model_->DumpTimeStepSpecificCoordinates(folder_.c_str(), 3), 1);
    const std::string pt = ScratchFolderTest::Read(folder_ + "/PT-3.ptb"), ts = ScratchFolderTest::Read(folder_ + "/TS-3.tsp");
    ASSERT_EQ(pt.size(), size_t(columns_) * rows_ * 8);
    // Column 1, row 4: the temperature is at byte (20 + 4) * 4 = 96 and the pressure at (30 + 4) *
    // 4 = 136.
    EXPECT_EQ(At<float>(pt, (2 * size_t(rows_) + 4) * 4), float(Numbered(1, 4, 0)));
    EXPECT_EQ(At<float>(pt, (3 * size_t(rows_) + 4) * 4), float(-Numbered(1, 4, 0)));
    // Held by value, so the later load cannot alter what it is compared with.
    const ReservoirGeometry g = model_->GetGeometry();
    ASSERT_EQ(ts.size(), 80u);
    // The array's order is the order of the doubles in the file.
    const double snapshot[10] = {g.top,         g.bottom,  g.spillX1,      g.spillDepth1, g.crestX1,
                                 g.crestDepth1, g.spillX2, g.spillDepth2, g.crestX2,     g.crestDepth2};
    for (int i = 0; i < 10; i++) EXPECT_EQ(At<double>(ts, size_t(i) * 8), snapshot[i]) << i;

    // The table goes into the next-state grids, the snapshot into the geometry.
    ASSERT_EQ(model_->LoadThePTTableIntoNextMat(folder_.c_str(), 3), 1);
    EXPECT_EQ(model_->GetNextTemperatureGrid()->matrix[1][4], float(Numbered(1, 4, 0)));
    EXPECT_EQ(model_->GetNextPressureGrid()->matrix[1][4], float(-Numbered(1, 4, 0)));
    ASSERT_EQ(model_->LoadTimeStepSpecificCoordinates(folder_.c_str(), 3), 1);
    EXPECT_EQ(model_->GetGeometry().crestDepth1, g.crestDepth1);

    // Failures, each with its message and the grids unchanged.
    const float kept = model_->GetNextPressureGrid()->matrix[0][0];
    struct Case {
        const char* name;
        // Bytes left of the pressure-temperature table; a negative size deletes the file.
        off_t ptSize;
        int (ReservoirMan::*load)(const char*, int);
        const char* message;
    };
    // Bytes of one column's temperatures, 40 here. A cut at 36 ends inside the first temperatures,
    // one at 44 after a single pressure.
    const off_t column = off_t(rows_) * 4;
    const Case cases[] = {
        {"no table", -1, &ReservoirMan::LoadThePTTableIntoNextMat, "File buffer (PT) open error#"},
        {"temperatures short", column - 4, &ReservoirMan::LoadThePTTableIntoNextMat, "File buffer read error TEMP#"},
        {"pressures short", column + 4, &ReservoirMan::LoadThePTTableIntoNextMat, "File buffer read error PRESSURE#"},
        {"snapshot without table", -1, &ReservoirMan::LoadTimeStepSpecificCoordinates, "File buffer open error#"},
        {"snapshot with a short table", column * 3, &ReservoirMan::LoadTimeStepSpecificCoordinates,
         "File buffer read tsc error#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are written anew for each case, since the case before cut or deleted the
        // table. The snapshot stays whole throughout, so its two failures come from the table of
        // the same step.
        ASSERT_EQ(model_->DumpThePTTable(folder_.c_str(), 4, model_->GetTemperatureGrid(), model_->GetPressureGrid()),
                  1);
        ASSERT_EQ(model_->DumpTimeStepSpecificCoordinates(folder_.c_str(), 4), 1);
        if (c.ptSize < 0)
            ::unlink((folder_ + "/PT-4.ptb").c_str());
        else
            Truncate(folder_ + "/PT-4.ptb", c.ptSize);
        TakeLog();
        // The parentheses are needed because a call binds tighter than ->*, and get() because
        // unique_ptr has no such operator.
        EXPECT_EQ((model_.get()->*c.load)(folder_.c_str(), 4), 0);
        EXPECT_NE(TakeLog().find(c.message), std::string::npos);
        EXPECT_EQ(model_->GetNextPressureGrid()->matrix[0][0], kept);
    }
    TakeLog();
    EXPECT_EQ(model_->LoadTimeStepSpecificCoordinates(folder_.c_str(), 77), 0);
    EXPECT_NE(TakeLog().find("Could not Open LogFile#"), std::string::npos);
}

TEST_F(ReservoirFilesTest, NamesStayInsideTheFolder)
{
    struct Case {
        const char* name;
        int usable;
    };
    for (const Case& c : {Case{"C1", 1}, Case{"nC5", 1}, Case{"../x", 0}, Case{"a/b", 0}, Case{"", 0}, Case{".", 0},
                          Case{"..", 0}, Case{"tab\there", 0}}) {
        TakeLog();
        EXPECT_EQ(ReservoirMan::IsUsableDiffuserName(c.name), c.usable) << c.name;
        if (!c.usable)
            EXPECT_NE(TakeLog().find(std::string("Diffuser name not usable as a file name: ") + c.name),
                      std::string::npos);
    }
    // A path of more than 255 bytes is refused as a missing file.
    const std::string longPath = folder_ + "/" + std::string(260 - folder_.size(), 'x');
    TakeLog();
    // The path comes to 261 bytes whatever the length of the folder's own path, before a step
    // number or extension is added.
    EXPECT_EQ(model_->ShuffleOutDiffuserData(longPath.c_str(), 0, 1), 0);
    EXPECT_NE(TakeLog().find("Reservoir file path too long: "), std::string::npos);
    EXPECT_EQ(model_->DumpTimeStepSpecificCoordinates((folder_ + std::string(250, 'y')).c_str(), 0), 0);
    // Nothing was written beside the folder.
    EXPECT_FALSE(Exists(PathOf("simTS-0.tsp")));
    // With no folder in front, this name refers to the working directory of the test process.
    EXPECT_FALSE(Exists("TS-0.tsp"));
}

} // namespace
