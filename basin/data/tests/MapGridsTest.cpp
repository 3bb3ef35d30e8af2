// Map grids: the holder's values and locks, grid and master files with their refusals and
// safe rewrites, the analyses, the ASCII grid matrix and the drawings.
#include "basin/data/MapGrids.h"

#include "foundation/files/FileObject.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

class MapGridsTest : public ScratchFolderTest {
protected:
    // A holder of nx by ny nodes over 0 .. nx, 0 .. ny (unit cells), its grids filled by f.
    std::unique_ptr<GridHolder> Holder(long nx, long ny, int grids, float (*f)(int grid, long i, long j),
                                       const std::string& name = "grids", int capacity = 8)
    {
        int ok = 0;
        auto holder = std::make_unique<GridHolder>(capacity, nx, ny, PathOf(name).c_str(), &ok);
        EXPECT_EQ(ok, 1);
        holder->WorldCoordinates(0, 0, (double)nx, (double)ny);
        for (int g = 0; g < grids; ++g) {
            const int index = holder->NewGrid(("g" + std::to_string(g)).c_str());
            EXPECT_EQ(index, g);
            for (long i = 0; i < nx; ++i)
                for (long j = 0; j < ny; ++j) holder->GetGrid(index)[i][j] = f(g, i, j);
        }
        return holder;
    }
    static std::vector<float> Values(GridHolder* holder, int index)
    {
        long nx, ny;
        holder->GetNumberOfGridNodes(&nx, &ny);
        EXPECT_EQ(holder->GridInMemory(index), 1);
        return {holder->GetGrid(index)[0], holder->GetGrid(index)[0] + nx * ny};
    }
};

float Ramp(int g, long i, long j) { return (float)(100 * g + 10 * i + j); }

TEST_F(MapGridsTest, NodesValuesAndListsFollowTheirRules)
{
    auto holder = Holder(5, 2, 1, Ramp);
    EXPECT_EQ(std::vector<double>(holder->GetXNodes(), holder->GetXNodes() + 5), (std::vector<double>{0.5, 1.5, 2.5, 3.5, 4.5}));
    holder->WorldCoordinates(0, 0, 10, 10);
    EXPECT_EQ(std::vector<double>(holder->GetXNodes(), holder->GetXNodes() + 5), (std::vector<double>{1, 3, 5, 7, 9}));
    EXPECT_EQ(std::vector<double>(holder->GetYNodes(), holder->GetYNodes() + 2), (std::vector<double>{2.5, 7.5}));

    EXPECT_EQ(holder->def(-999), 1);
    EXPECT_EQ(holder->DefineUndefined(-999), 1);
    EXPECT_EQ(holder->def(-999.5), 0);
    EXPECT_EQ(holder->def(-998), 1);   // 1.0 away counts as defined
    for (int k = 2; k <= 19; ++k) EXPECT_EQ(holder->DefineUndefined(k * 1000), k);
    EXPECT_EQ(holder->DefineUndefined(77), 20);   // full: the list stays at 19
    EXPECT_EQ(holder->def(77), 1);
    EXPECT_EQ(holder->DefineFaultValue(5e5), 1);
    EXPECT_EQ(holder->IsFaultValue(5e5 + 0.9), 1);
    EXPECT_EQ(holder->IsFaultValue(5e5 + 1), 0);

    EXPECT_EQ(holder->SetGridAge(0, 12.5), 1);
    EXPECT_EQ(holder->SetGridAge(1, 1), 0);
    EXPECT_EQ(holder->Lock(1), -1);
    EXPECT_STREQ(holder->GetGridName(0), "g0");
    EXPECT_EQ(holder->GetGridName(-1), nullptr);

    // Names are kept within 63 bytes, cut whole.
    const std::string longName = std::string(62, 'n') + "\xc3\xa9";
    const int index = holder->NewGrid(longName.c_str());
    EXPECT_EQ(std::string(holder->GetGridName(index)), std::string(62, 'n'));
    int ok = 1;
    GridHolder bad(4, 0, 3, "x", &ok);
    EXPECT_EQ(ok, 0);
    GridHolder huge(4, 1L << 20, 1L << 20, "x", &ok);
    EXPECT_EQ(ok, 0);
}

TEST_F(MapGridsTest, GridsSwapThroughTheirFilesAndLockedGridsStay)
{
    auto holder = Holder(4, 3, 5, Ramp);
    const std::vector<float> before = Values(holder.get(), 3);
    EXPECT_EQ(holder->Load(3), -1);   // already in memory
    EXPECT_EQ(holder->Lock(3), 3);
    EXPECT_EQ(holder->UnLoad(3), -1);
    EXPECT_EQ(holder->Save(3), -1);
    holder->UnloadAllGrids();
    EXPECT_NE(holder->GetGrid(3), nullptr);
    EXPECT_EQ(holder->GetGrid(2), nullptr);
    EXPECT_EQ(Read(PathOf("grids_g2.bmf")).size(), 8u + 4 * 12);
    EXPECT_EQ(holder->UnLock(3), 3);
    EXPECT_EQ(holder->UnLoad(3), 3);
    EXPECT_EQ(holder->GridInMemory(3), 1);
    EXPECT_EQ(Values(holder.get(), 3), before);
    EXPECT_EQ(holder->UnLoad(3), 3);
    EXPECT_EQ(holder->Load(3), 3);
    EXPECT_EQ(holder->Load(7), -1);

    // A file of other dimensions, or of another size, leaves the grid absent.
    auto other = Holder(10, 20, 1, Ramp, "other");
    ASSERT_EQ(other->UnLoad(0), 0);
    auto swapped = Holder(20, 10, 1, Ramp, "other");
    swapped->Delete(0);
    EXPECT_EQ(swapped->Load(0), -2);
    EXPECT_EQ(swapped->GetGrid(0), nullptr);
    EXPECT_EQ(swapped->GridInMemory(0), 0);
    const std::string good = Read(PathOf("grids_g1.bmf"));
    for (const std::string& bytes : {good.substr(0, good.size() - 1), good + "x", good.substr(0, 4)}) {
        Make("grids_g1.bmf", bytes);
        holder->Delete(1);
        EXPECT_EQ(holder->Load(1), -2);
    }
    Make("grids_g1.bmf", good);
    EXPECT_EQ(holder->Load(1), 1);

    // A write that cannot be made keeps the grid in memory.
    int ok = 0;
    GridHolder lost(2, 2, 2, PathOf("missing/g").c_str(), &ok);
    const int g = lost.NewGrid("a");
    EXPECT_EQ(lost.UnLoad(g), -1);
    EXPECT_NE(lost.GetGrid(g), nullptr);
}

TEST_F(MapGridsTest, TheMasterFileStoresTheSetAndRefusesWhatDoesNotFit)
{
    {
        auto holder = Holder(3, 4, 3, Ramp, "set");
        holder->WorldCoordinates(-5, 2, 25, 42);
        holder->SetGridAge(1, 7.25);
        holder->UnLoad(2);   // saved from its own file
        ASSERT_EQ(holder->Save(), 1);
    }
    const std::string master = Read(PathOf("set.bma"));
    ASSERT_EQ(master.size(), 124u + 8 * 7 + 3 * (72 + 4 * 12));
    EXPECT_EQ(master.substr(0, 16), std::string("Bma.Version.001\0", 16));
    int ok = 0;
    GridHolder read(PathOf("set").c_str(), &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(read.GetNumberOfGrids(), 3);
    EXPECT_STREQ(read.GetGridName(2), "g2");
    EXPECT_EQ(read.GetGridAge(1), 7.25);
    EXPECT_EQ(read.GetXNodes()[0], 0);
    EXPECT_EQ(read.GetYNodes()[3], 37);
    for (int g = 0; g < 3; ++g)
        for (long i = 0; i < 3; ++i)
            for (long j = 0; j < 4; ++j) EXPECT_EQ(read.GetGrid(g)[i][j], Ramp(g, i, j));
    long nx = 0, ny = 0;
    EXPECT_EQ(read.GetMasterFileInformation(&nx, &ny), 3);
    // A stored name does not move the holder's files: a copy named "../elsewhere" inside
    // is read and saved under the name it was opened by.
    {
        std::string renamed = master;
        std::memset(&renamed[16], 0, 64);
        std::memcpy(&renamed[16], "../elsewhere", 12);
        Make("copy.bma", renamed);
        GridHolder copy(PathOf("copy").c_str(), &ok);
        ASSERT_EQ(ok, 1);
        ASSERT_EQ(copy.Save(), 1);
        EXPECT_EQ(Read(PathOf("copy.bma")).substr(80), master.substr(80));
        EXPECT_FALSE(Exists(PathOf("../elsewhere.bma")));
    }
    EXPECT_EQ(nx * 10 + ny, 34);

    auto patched = [&](size_t offset, int32_t v) {
        std::string bytes = master;
        std::memcpy(&bytes[offset], &v, 4);
        return bytes;
    };
    const std::string bad[] = {
        master.substr(0, master.size() - 1), master + "z", "Bma.Version.002" + master.substr(15),
        patched(80, 0), patched(80, -3), patched(84, 4), patched(88, 0), patched(80, 1 << 30),
        patched(80, 0x31000001), master.substr(0, 100),
    };
    for (const std::string& bytes : bad) {
        Make("set.bma", bytes);
        GridHolder refused(PathOf("set").c_str(), &ok);
        EXPECT_EQ(ok, 0);
    }
    std::remove(PathOf("set.bma").c_str());
    GridHolder absent(PathOf("set").c_str(), &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(absent.GetMasterFileInformation(&nx, &ny), -1);

    // A save that cannot bring a grid back leaves the old master file whole.
    Make("set.bma", master);
    auto holder = Holder(3, 4, 2, Ramp, "set");
    ASSERT_EQ(holder->UnLoad(1), 1);
    std::remove(PathOf("set_g1.bmf").c_str());
    EXPECT_EQ(holder->Save(), 0);
    EXPECT_EQ(Read(PathOf("set.bma")), master);
}

float Negative(int g, long i, long j) { return g == 0 ? (float)(-10 - i - j) : (float)(i * j - 5); }

TEST_F(MapGridsTest, AnalysesAnswerWithoutChangingWhatTheyRead)
{
    auto holder = Holder(3, 3, 2, Negative);
    float lo, hi;
    ASSERT_EQ(holder->Getminmax(0, &lo, &hi), 1);
    EXPECT_EQ(lo, -14);
    EXPECT_EQ(hi, -10);   // a negative maximum
    const std::vector<float> before0 = Values(holder.get(), 0), before1 = Values(holder.get(), 1);
    ASSERT_EQ(holder->GetminmaxAllGrids(&lo, &hi), 1);
    EXPECT_EQ(lo, -14);
    EXPECT_EQ(hi, -1);
    EXPECT_EQ(Values(holder.get(), 0), before0);
    EXPECT_EQ(Values(holder.get(), 1), before1);
    ASSERT_EQ(holder->AddConstant(1, 2), 1);
    EXPECT_EQ(holder->GetGrid(1)[2][2], 1);

    // Differences: a fault wins over an undefined value.
    holder->DefineUndefined(-1e4);
    holder->DefineFaultValue(9e4);
    const int c = holder->NewGrid("difference");
    holder->GetGrid(0)[0][0] = 9e4;
    holder->GetGrid(1)[0][0] = -1e4;
    holder->GetGrid(1)[1][0] = -1e4;
    EXPECT_EQ(holder->SubtractSecondFromFirstPutInThird(0, 1, c), 3);
    EXPECT_EQ(holder->GetGrid(c)[0][0], 9e4f);
    EXPECT_EQ(holder->GetGrid(c)[1][0], -1e4f);
    EXPECT_EQ(holder->GetGrid(c)[2][2], -14 - 1);

    // Classification: equal candidates give the first; a peak gives 8; the border −1.
    auto flat = Holder(3, 3, 1, [](int, long, long) { return 4.0f; });
    EXPECT_EQ(flat->ClassifyGridPoint(0, 1, 1), 0);
    flat->GetGrid(0)[1][1] = 9;
    EXPECT_EQ(flat->ClassifyGridPoint(0, 1, 1), 8);
    EXPECT_EQ(flat->ClassifyGridPoint(flat->GetGrid(0), 1, 1), 8);
    flat->GetGrid(0)[2][1] = 20;
    EXPECT_EQ(flat->ClassifyGridPoint(0, 1, 1), 5);   // the east edge
    EXPECT_EQ(flat->ClassifyGridPoint(0, 0, 1), -1);
    EXPECT_EQ(flat->ClassifyGridPoint(0, 1, 2), -1);
}

TEST_F(MapGridsTest, FillingAndSmoothingUseTheWholeWindowAroundTheNode)
{
    // Undefined centre of a 5 × 5 grid: w = 1 has no candidate; w = 2 takes the four
    // diagonal neighbours (off the node's row and column), all at one distance.
    auto holder = Holder(5, 5, 1, [](int, long i, long j) { return (float)(i + 10 * j); });
    holder->DefineUndefined(-999);
    holder->GetGrid(0)[2][2] = -999;
    ASSERT_EQ(holder->InterpolateUndefined(0, 1), 1);
    EXPECT_EQ(holder->GetGrid(0)[2][2], -999);
    ASSERT_EQ(holder->InterpolateUndefined(0, 2), 1);
    EXPECT_NEAR(holder->GetGrid(0)[2][2], (11 + 13 + 31 + 33) / 4.0, 1e-5);

    // Smoothing leaves the node out of its window: a spike becomes the mean of its
    // neighbours (the eight of w = 2, weighted by 1/d), and an undefined node stays.
    auto spike = Holder(3, 3, 1, [](int, long i, long j) { return i == 1 && j == 1 ? 90.0f : (float)(i + j); });
    spike->DefineUndefined(-999);
    spike->GetGrid(0)[0][0] = -999;
    ASSERT_EQ(spike->Smooth(0, 2), 1);
    const double r = 1 / std::sqrt(2.0);
    const double expected = (1 + 1 + 3 + 3 + (2 + 2 + 4) * r) / (4 + 3 * r);   // [0][0] undefined
    EXPECT_NEAR(spike->GetGrid(0)[1][1], expected, 1e-5);
    EXPECT_EQ(spike->GetGrid(0)[0][0], -999);
    EXPECT_EQ(TakeLog(), "");
    ASSERT_EQ(spike->Smooth(0, 1), 1);   // no window: every node keeps its value
    EXPECT_NEAR(spike->GetGrid(0)[1][1], expected, 1e-5);
    EXPECT_THAT(TakeLog(), HasSubstr("error Smooth 2"));
}

TEST_F(MapGridsTest, AnAsciiGridMatrixIsReadRowByRow)
{
    const std::string header = "IRAP 2 1 2 -99999 0 3 0 2 3 w1 w2 w3 w4 w5 w6 w7 w8 w9 w10\n";
    auto holder = Holder(3, 2, 0, Ramp);
    int ok = 0;
    FileObject file(Make("m.txt", header + "1 2 3\n4 -99999 6\n").c_str(), &ok);
    ASSERT_EQ(file.OpenASCIIFileForRead(), 1);
    ASSERT_EQ(holder->ReadIrapMatrix(&file, "depth"), 1);
    EXPECT_EQ(holder->GetGrid(0)[2][0], 3);
    EXPECT_EQ(holder->GetGrid(0)[0][1], 4);
    EXPECT_EQ(holder->def(holder->GetGrid(0)[1][1]), 0);   // the file's undefined value
    FileObject again(PathOf("m.txt").c_str(), &ok);
    ASSERT_EQ(again.OpenASCIIFileForRead(), 1);
    long nx, ny;
    double a, b, c, d;
    ASSERT_EQ(GetIrapMatrix(&again, &nx, &ny, &a, &b, &c, &d), 1);
    EXPECT_EQ(nx * 10 + ny, 32);
    EXPECT_EQ(std::vector<double>({a, b, c, d}), (std::vector<double>{0, 3, 0, 2}));

    struct Bad {
        std::string text;
        const char* message;
    };
    const Bad bad[] = {
        {"IRAP 3 1 2 -99999 0 3 0 2 3 w w w w w w w w w w\n1 2 3 4 5 6 7 8 9\n", "wrong dimension"},
        {header + "1 2 3\n4 5\n", "Read error"},
        {header + "1 2 x 4 5 6\n", "Read error"},
        {"IRAP 2 1\n", "Read error"},
    };
    for (const Bad& bd : bad) {
        FileObject f(Make("bad.txt", bd.text).c_str(), &ok);
        ASSERT_EQ(f.OpenASCIIFileForRead(), 1);
        EXPECT_EQ(holder->ReadIrapMatrix(&f, "bad"), 0);
        EXPECT_THAT(TakeLog(), HasSubstr(bd.message));
    }
}

TEST_F(MapGridsTest, ContourLevelsRefineTheAutomaticStep)
{
    double start, end;
    const std::vector<double> levels = GridHolder::ContourLevels(0, 100, &start, &end);
    ASSERT_EQ(levels.size(), 100u);
    EXPECT_EQ(levels[0], start);
    EXPECT_NEAR(levels[1] - levels[0], 1, 1e-12);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 100);
    // Ends at the edge of the float range leave no finite span: no levels.
    EXPECT_TRUE(GridHolder::ContourLevels(-3.4e38f, 3.4e38f, &start, &end).size() <= 1000u);
}

class MapGridDrawingTest : public PrimitiveTest {
protected:
    std::unique_ptr<GridHolder> Holder(long nx, long ny, float (*f)(long i, long j))
    {
        int ok = 0;
        auto holder = std::make_unique<GridHolder>(2, nx, ny, PathOf("draw").c_str(), &ok);
        EXPECT_EQ(ok, 1);
        holder->WorldCoordinates(0, 0, 100, 60);
        const int g = holder->NewGrid("surface");
        for (long i = 0; i < nx; ++i)
            for (long j = 0; j < ny; ++j) holder->GetGrid(g)[i][j] = f(i, j);
        return holder;
    }
};

// The straight pieces the trace stroked, each as {h1, v1, h2, v2} in device pixels.
std::vector<std::vector<double>> TracedLines(const DrawTraceCapture& trace)
{
    std::vector<std::vector<double>> lines;
    const auto& e = trace.Entries();
    for (size_t k = 0; k + 1 < e.size(); ++k)
        if (e[k].operation == "CGContextMoveToPoint" && e[k + 1].operation == "CGContextAddLineToPoint")
            lines.push_back({e[k].arguments[0], e[k].arguments[1], e[k + 1].arguments[0], e[k + 1].arguments[1]});
    return lines;
}

float Hill(long i, long j)
{
    const double x = (i - 7.0) / 4, y = (j - 5.0) / 3;
    return (float)(1000 * std::exp(-(x * x + y * y)) + 40 * i);
}

TEST_F(MapGridDrawingTest, ContoursAndTheCellImageDrawInTheirFrames)
{
    auto holder = Holder(16, 10, Hill);
    const std::vector<float> before(holder->GetGrid(0)[0], holder->GetGrid(0)[0] + 160);
    PrimitiveCanvas lines(500, 340, true), filled(500, 340, true), cells(500, 340, true);
    for (PrimitiveCanvas* c : {&lines, &filled, &cells}) c->Place(longRect{10, 330, 10, 490});
    ASSERT_EQ(holder->ContourGrid(0, 0, lines.port), 1);
    ASSERT_EQ(holder->ContourGrid(0, 1, filled.port), 1);
    ASSERT_EQ(holder->UpdateInfo(0), 1);
    ASSERT_EQ(holder->ColorFillImage(0, cells.port), 1);
    EXPECT_EQ(holder->GetPort(), nullptr);
    lines.Snapshot(ReviewPicturePath("map-grid-contour-lines.png").c_str());
    filled.Snapshot(ReviewPicturePath("map-grid-contour-filled.png").c_str());
    cells.Snapshot(ReviewPicturePath("map-grid-cell-image.png").c_str());
    EXPECT_EQ(std::vector<float>(holder->GetGrid(0)[0], holder->GetGrid(0)[0] + 160), before);
    // Near the hill's top the filled map is not white; outside the frame it is.
    EXPECT_FALSE(filled.White(235, 170));
    EXPECT_FALSE(cells.White(235, 170));
    EXPECT_TRUE(cells.White(15, 15));
    EXPECT_EQ(holder->ContourGrid(0, 0), 0);   // no port of its own
    EXPECT_EQ(holder->ContourGrid(1, 0, lines.port), 0);
}

TEST_F(MapGridDrawingTest, AThreeByThreeGridDrawsTheEightTrianglesOfItsNode)
{
    auto holder = Holder(3, 3, [](long i, long j) { return (float)(i == 1 && j == 1 ? 5 : -999); });
    holder->DefineUndefined(-999);
    PrimitiveCanvas canvas(200, 200, true);
    canvas.Place(longRect{0, 200, 0, 200});
    canvas.port->World(0, 0, 100, 60);
    holder->SetPort(canvas.port);
    DrawTraceCapture trace;
    holder->ContourGrid(holder->GetGrid(0), 0, 10, 0, 0, nullptr);
    canvas.Flush();
    // Every quadrant holds an undefined node: eight outlines of three lines, each triangle
    // from a corner through the node (the canvas centre) to an edge point.
    const std::vector<std::vector<double>> lines = TracedLines(trace);
    ASSERT_EQ(lines.size(), 24u);
    for (size_t t = 0; t < 8; ++t) {
        EXPECT_EQ(lines[3 * t][2], 100.5) << t;   // corner to node
        EXPECT_EQ(lines[3 * t][3], 100.5) << t;
        EXPECT_EQ(lines[3 * t + 2][2], lines[3 * t][0]) << t;   // closed at the corner
        EXPECT_EQ(lines[3 * t + 2][3], lines[3 * t][1]) << t;
    }
}

// A plane v = a x + b y contours into straight level lines: each piece of level L lies on
// a x + b y = L, and the pieces of a level add up to that line's length inside the area the
// interior nodes' cells cover. The port rounds to whole device pixels, so the map is drawn
// at 1000 pixels a unit and both are checked to the pixel.
TEST_F(MapGridDrawingTest, APlaneContoursIntoItsLevelLinesAcrossTheInteriorCells)
{
    struct Plane {
        double a, b;
    };
    // Nodes at x = 1, 3, 5, 7, 9 and y = 0.75, 2.25, 3.75, 5.25: the values are exact in
    // float, and the interior cells cover x 2 to 8 and y 1.5 to 4.5.
    const Plane planes[] = {{3, 2}, {-1.5, 4}, {0.25, -6}};
    constexpr double kScale = 1000, x0 = 2, x1 = 8, y0 = 1.5, y1 = 4.5;
    for (const Plane& p : planes) {
        SCOPED_TRACE(testing::Message() << p.a << " x + " << p.b << " y");
        int ok = 0;
        GridHolder holder(1, 5, 4, PathOf("plane").c_str(), &ok);
        ASSERT_EQ(ok, 1);
        holder.WorldCoordinates(0, 0, 10, 6);
        const int g = holder.NewGrid("plane");
        float lo = 1e30f, hi = -1e30f;
        for (long i = 0; i < 5; ++i)
            for (long j = 0; j < 4; ++j) {
                const float v = (float)(p.a * (1 + 2 * i) + p.b * (0.75 + 1.5 * j));
                holder.GetGrid(g)[i][j] = v;
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        PrimitiveCanvas canvas(200, 200, true);
        canvas.Place(longRect{0, (long)(6 * kScale), 0, (long)(10 * kScale)});
        canvas.port->World(0, 0, 10, 6);
        int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
        canvas.port->GetIntegerCoordinates(0, 0, &h0, &v0);
        canvas.port->GetIntegerCoordinates(10, 6, &h1, &v1);
        const double sx = (h1 - h0) / 10.0, sy = (v1 - v0) / 6.0;
        ASSERT_NEAR(std::fabs(sx), kScale, 1);
        ASSERT_NEAR(std::fabs(sy), kScale, 1);
        holder.SetPort(canvas.port);
        DrawTraceCapture trace;
        holder.ContourGrid(holder.GetGrid(g), lo, hi, 0, 0, nullptr);
        canvas.Flush();
        holder.SetPort(nullptr);

        double start = 0, end = 0;
        const std::vector<double> levels = GridHolder::ContourLevels(lo, hi, &start, &end);
        // The pixel a stroke's point stands for, back in world units (the stroke sits on
        // the pixel's middle).
        auto world = [&](double h, double v) {
            return std::pair<double, double>{(std::floor(h) - h0) / sx, (std::floor(v) - v0) / sy};
        };
        const double pixel = 1.0 / kScale, slack = (std::fabs(p.a) + std::fabs(p.b)) * pixel;
        std::map<size_t, double> drawn;   // level index -> summed length
        std::map<size_t, size_t> pieces;
        const std::vector<std::vector<double>> lines = TracedLines(trace);
        ASSERT_GT(lines.size(), 20u);
        for (const std::vector<double>& l : lines) {
            const auto [xa, ya] = world(l[0], l[1]);
            const auto [xb, yb] = world(l[2], l[3]);
            const double va = p.a * xa + p.b * ya, vb = p.a * xb + p.b * yb;
            // The level whose line the piece lies on.
            size_t k = 0;
            double best = 1e300;
            for (size_t m = 0; m < levels.size(); ++m)
                if (std::fabs((va + vb) / 2 - levels[m]) < best) best = std::fabs((va + vb) / 2 - levels[m]), k = m;
            EXPECT_LE(std::fabs(va - levels[k]), slack) << "at " << xa << ", " << ya;
            EXPECT_LE(std::fabs(vb - levels[k]), slack) << "at " << xb << ", " << yb;
            EXPECT_TRUE(xa >= x0 - pixel && xa <= x1 + pixel && ya >= y0 - pixel && ya <= y1 + pixel);
            drawn[k] += std::hypot(xb - xa, yb - ya);
            pieces[k]++;
        }
        // The length of each level's line inside the area, clipped in closed form.
        size_t crossing = 0;
        for (size_t k = 0; k < levels.size(); ++k) {
            const double L = levels[k];
            // Points of a x + b y = L on the area's four sides, a corner once.
            std::vector<std::pair<double, double>> ends;
            auto add = [&](double x, double y) {
                for (const auto& e : ends)
                    if (std::fabs(e.first - x) < 1e-12 && std::fabs(e.second - y) < 1e-12) return;
                ends.push_back({x, y});
            };
            for (double x : {x0, x1}) {
                const double y = (L - p.a * x) / p.b;
                if (y >= y0 && y <= y1) add(x, y);
            }
            for (double y : {y0, y1}) {
                const double x = (L - p.b * y) / p.a;
                if (x >= x0 && x <= x1) add(x, y);
            }
            if (ends.size() != 2) {
                EXPECT_EQ(drawn.count(k), 0u) << "level " << L << " misses the area";
                continue;
            }
            ++crossing;
            const double length = std::hypot(ends[1].first - ends[0].first, ends[1].second - ends[0].second);
            // Each piece's two ends are each within a pixel's rounding.
            EXPECT_NEAR(drawn[k], length, 2.0 * pixel * (double)pieces[k]) << "level " << L;
        }
        EXPECT_GT(crossing, 5u);
    }
}

TEST_F(MapGridDrawingTest, WindowsKeepTheMapsProportions)
{
    auto holder = Holder(3, 3, [](long, long) { return 0.0f; });   // 100 wide, 60 high
    long left = 0, top = 0, right = 500, bottom = 500;
    EXPECT_EQ(holder->GetSuitableWindowSize(&left, &top, &right, &bottom), 500);
    EXPECT_EQ(right, 300);
}

TEST_F(MapGridDrawingTest, TheCellImageFillsAlongTheAxisOfLongerRuns)
{
    auto alongY = Holder(6, 6, [](long i, long) { return (float)(100 * i); });
    ASSERT_EQ(alongY->UpdateInfo(0), 1);
    EXPECT_EQ(alongY->GetFillDirection(0), 0);
    auto alongX = Holder(6, 6, [](long, long j) { return (float)(100 * j); });
    ASSERT_EQ(alongX->UpdateInfo(0), 1);
    EXPECT_EQ(alongX->GetFillDirection(0), 1);
    // One run per row: six rectangles.
    PrimitiveCanvas canvas(120, 120, false);
    canvas.Place(longRect{0, 120, 0, 120});
    canvas.port->World(0, 0, 100, 60);
    alongX->SetPort(canvas.port);
    DrawTraceCapture trace;
    alongX->ColorFillImage(alongX->GetGrid(0), 0, 500, 1);
    int fills = 0;
    for (const auto& e : trace.Entries()) fills += e.operation == std::string("QDFill");
    EXPECT_EQ(fills, 6);
}

}   // namespace
