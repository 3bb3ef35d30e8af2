#include "numerics/fit/FFTTrend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The forward transform in FFTPACK's order, summed directly.
std::vector<double> DirectForward(const std::vector<double>& x)
{
    const int n = static_cast<int>(x.size());
    std::vector<double> out(n, 0.0);
    for (int j = 0; j < n; ++j) out[0] += x[j];
    for (int k = 1; 2 * k < n; ++k) {
        double re = 0, im = 0;
        for (int j = 0; j < n; ++j) {
            double a = 2.0 * M_PI * j * k / n;
            re += x[j] * std::cos(a);
            im -= x[j] * std::sin(a);
        }
        out[2 * k - 1] = re;
        out[2 * k] = im;
    }
    if (n % 2 == 0 && n > 1) {
        double last = 0;
        for (int j = 0; j < n; ++j) last += (j % 2 ? -x[j] : x[j]);
        out[n - 1] = last;
    }
    return out;
}

TEST(FFTTrend, TransformsMatchTheDirectSumInFFTPACKOrder)
{
    std::vector<int> lengths;
    for (int n = 1; n <= 17; ++n) lengths.push_back(n);
    lengths.push_back(64);
    lengths.push_back(97);
    for (int n : lengths) {
        std::vector<double> x(n);
        for (int j = 0; j < n; ++j) x[j] = std::sin(1.7 * j + 0.3) * 5.0 + j * 0.25 - 1.0;
        std::vector<double> expected = DirectForward(x);
        std::vector<double> data = x;
        ASSERT_EQ(RealForwardTransformInFFTPACKOrder(data.data(), n), 1);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(data[i], expected[i], 1e-10 * n) << "n " << n << " i " << i;
        ASSERT_EQ(RealBackwardTransformFromFFTPACKOrder(data.data(), n), 1);
        for (int i = 0; i < n; ++i) EXPECT_NEAR(data[i], n * x[i], 1e-10 * n) << "n " << n << " i " << i;
    }
    double one = 0;
    EXPECT_EQ(RealForwardTransformInFFTPACKOrder(&one, 0), 0);
}

class FFTTrendDump : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/fftdump-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override
    {
        SetNumericsDiagnosticFolder(nullptr);
        std::string command = "rm -rf '" + folder_ + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    std::vector<std::string> Entries(const std::string& dir)
    {
        std::vector<std::string> names;
        DIR* d = opendir(dir.c_str());
        if (!d) return names;
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
        return names;
    }
    std::string Read(const std::string& path)
    {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string folder_;
};

TEST_F(FFTTrendDump, ThreeDistinctXGiveThreeBlocks)
{
    SetNumericsDiagnosticFolder(folder_.c_str());
    double x[] = {3, 1, 2, 2};
    double y[] = {30, 10, 15, 25};   // x = 2 twice: one averaged value, 20
    int ok = 0;
    FFTTrendObject trend(x, y, 4, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(trend.m, 3);
    EXPECT_EQ(trend.xMinimum, 1);
    EXPECT_EQ(trend.yMaximum, 30);
    EXPECT_EQ(trend.GetYvalueAtX(42), 1.0);
    double lo = -1, hi = -1;
    trend.GetXminAndXmax(&lo, &hi);
    EXPECT_EQ(lo, 0.0);
    EXPECT_EQ(hi, 1.0);
    EXPECT_EQ(Read(folder_ + "/FFTDUMP"), "\n\n10 \n20 \n30 \n\n\n60 \n-15 \n8.66025 \n\n\n30 \n60 \n90 \n");
    EXPECT_EQ(Entries(folder_).size(), 1u);   // no temporary file left behind
}

TEST_F(FFTTrendDump, ReplacesALinkNeverWritesThroughIt)
{
    std::string victim = folder_ + "/victim";
    { std::ofstream(victim) << "keep"; }
    ASSERT_EQ(symlink(victim.c_str(), (folder_ + "/FFTDUMP").c_str()), 0);
    SetNumericsDiagnosticFolder(folder_.c_str());
    double x[] = {1, 2, 3};
    double y[] = {1, 1, 1};
    int ok = 0;
    FFTTrendObject trend(x, y, 3, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(Read(victim), "keep");
    struct stat st;
    ASSERT_EQ(lstat((folder_ + "/FFTDUMP").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST_F(FFTTrendDump, NothingWrittenWithoutAFolderOrWithTooFewPairs)
{
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder_.c_str()), 0);
    SetNumericsDiagnosticFolder(nullptr);
    double x[] = {1, 2, 3};
    double y[] = {4, 5, 6};
    int ok = 0;
    FFTTrendObject trend(x, y, 3, &ok);
    EXPECT_EQ(ok, 1);   // the curve is still built
    EXPECT_TRUE(Entries(folder_).empty());
    ASSERT_EQ(chdir(previous), 0);

    SetNumericsDiagnosticFolder(folder_.c_str());
    FFTTrendObject two(x, y, 2, &ok);
    EXPECT_EQ(ok, 0);
    double same[] = {2, 2, 2};
    FFTTrendObject flat(same, y, 3, &ok);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(Entries(folder_).empty());
}

} // namespace
