// Well logs: points and units, the moving average, swapping out to the binary file and its
// refusals, the ASCII reader's two forms, resampling, the panel drawings and the column dump.
#include "basin/data/Wireline.h"
#include "basin/testing/GlobalProjectFixture.h"

#include "foundation/files/FileObject.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "platform/files/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

// The logs take plain pointers to file objects that the fixture owns. A test's local logs are
// destroyed before the fixture's members, so those pointers stay valid for as long as the logs can
// use them.
class WirelineTest : public ScratchFolderTest {
protected:
    // A file object kept for the test's life.
    FileObject* File(const std::string& path)
    {
        // The result of the construction is not checked here, since some tests pass paths with no
        // file behind them; the load or save that follows reports the failure.
        int ok = 0;
        files_.push_back(std::make_unique<FileObject>(path.c_str(), &ok));
        return files_.back().get();
    }
    // A log of the points, in metres.
    std::unique_ptr<Wireline> Log(const std::vector<std::pair<double, double>>& points, FileObject* file = nullptr,
                                  long block = 4)
    {
        // The small default block of 4 makes the arrays grow after a few points. The checks are
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        int ok = 0;
        auto log = std::make_unique<Wireline>(block, "Sonic", "Second", "Third", 7.5, file, &ok);
        EXPECT_EQ(ok, 1);
        for (auto [d, v] : points) EXPECT_EQ(log->AddItem(d, v), 1);
        return log;
    }
    // Copies the values, so the result stays good when the log later reallocates or unloads. The
    // braces choose the vector's constructor from two iterators, since a pointer does not convert
    // to double.
    static std::vector<double> Values(Wireline* log)
    {
        return {log->GetPointerToValues(), log->GetPointerToValues() + log->GetNumberOfPoints()};
    }
    // Each object is held through its own pointer, so its address does not change when the vector
    // grows.
    std::vector<std::unique_ptr<FileObject>> files_;
};

TEST_F(WirelineTest, TextsUnitsAndPointsFollowTheirRules)
{
    // Starts at 1 so that the 0 expected below must have been written by the constructor.
    int ok = 1;
    // 63 characters are refused for the name and for the second text, while a name of 62 is
    // accepted further down.
    Wireline longName(10, std::string(63, 'a').c_str(), "s", "t", 0, nullptr, &ok);
    EXPECT_EQ(ok, 0);
    Wireline longSecond(10, "n", std::string(63, 's').c_str(), "t", 0, nullptr, &ok);
    EXPECT_EQ(ok, 0);
    // The third text is not limited at construction, but it is kept within its field.
    Wireline fits(10, std::string(62, 'a').c_str(), "s", std::string(400, 't').c_str(), 0, nullptr, &ok);
    EXPECT_EQ(ok, 1);
    // 255 characters and the terminating zero fill the 256 bytes the third text has in the file.
    EXPECT_EQ(std::strlen(fits.GetThirdText()), 255u);

    // A block of 0 can be constructed but gives the arrays no room to grow, so adding a point
    // fails. Such a log is still of use as the target of a Load.
    Wireline noBlock(0, "n", "s", "t", 0, nullptr, &ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(noBlock.AddItem(1, 2), 0);

    // Feet in, metres held, feet out again; the arrays grow past their block.
    auto log = Log({});
    // Unit 0 is feet. It affects the depths given to AddItem, so it must be set before the points
    // are added: 1000 becomes 304.8.
    log->SetInputDepthUnit(0);
    for (int i = 0; i < 9; ++i) ASSERT_EQ(log->AddItem(1000 + i, i), 1);
    EXPECT_DOUBLE_EQ(log->GetPointerToDepth()[0], 304.8);
    EXPECT_EQ(log->GetCapacity(), 16);   // 4, 8, 16
    double depth, value;
    ASSERT_EQ(log->GetItem(&depth, &value, 0), 1);
    // The output unit is separate from the input unit and is still metres here, so the depth comes
    // back as it is held.
    EXPECT_DOUBLE_EQ(depth, 304.8);
    log->SetOutputDepthUnit(0);
    ASSERT_EQ(log->GetItem(&depth, &value, 8), 1);
    EXPECT_NEAR(depth, 1008, 1e-9);
    EXPECT_EQ(value, 8);
    EXPECT_EQ(log->GetItem(&depth, &value, -1), 0);
    EXPECT_EQ(log->GetItem(&depth, &value, 9), 0);

    // Depth windows are inclusive at both ends and mark the extremes stale.
    auto window = Log({{10, 1}, {20, 1}, {30, 1}, {40, 1}});
    window->MultiplyValueWith(20, 30, 3);
    window->AddToValue(30, 40, 1);
    window->ImposeValueFromTo(5, 10, -2);
    // The windows in turn: times 3 on 20 to 30 gives 1, 3, 3, 1; plus 1 on 30 to 40 gives 1, 3, 4,
    // 2; and -2 imposed on 5 to 10 gives -2, 3, 4, 2.
    EXPECT_EQ(Values(window.get()), (std::vector<double>{-2, 3, 4, 2}));
    double a, b, c, d;
    // No extremes are available until they are taken from the current values, which
    // SetupAsPermanent does in a later test.
    EXPECT_EQ(window->GetMinMax(&a, &b, &c, &d), 0);

    // Sonic transit time to velocity; a transit time of 0 has no velocity.
    auto sonic = Log({{1, 100}, {2, 0}});
    ASSERT_EQ(sonic->FromMicroSecondsPrFeetToMetersPrSecond(), 1);
    // 100 microseconds per foot is 1,000,000 / 100 = 10,000 feet per second, or 3048 metres per
    // second.
    EXPECT_DOUBLE_EQ(sonic->GetPointerToValues()[0], 3048);
    EXPECT_EQ(sonic->GetPointerToValues()[1], UNDEFINED_VALUE);

    // Log by log, only at the same number of points.
    auto other = Log({{1, 2}, {2, 4}});
    // The values are multiplied index by index: 2 * 3 and 4 * 0.5. The temporary log lives until
    // the end of the statement, long enough for the call.
    ASSERT_EQ(other->MultiplyLogWithLog(Log({{1, 3}, {2, 0.5}}).get()), 1);
    EXPECT_EQ(Values(other.get()), (std::vector<double>{6, 2}));
    EXPECT_EQ(other->MultiplyLogWithLog(window.get()), 0);
}

TEST_F(WirelineTest, MovingAverageBlendsTheInteriorAndKeepsTheEnds)
{
    struct Case {
        int n;
        double x;
        std::vector<double> in, out;
    };
    // A window holds n points on each side, and x is the weight of the point's own value against
    // the window's mean. In the third case the second point gives 0.5 * 3 + 0.5 * 1 = 2 and the
    // middle one 0.5 * 0 + 0.5 * 2 = 1. The means must come from the unsmoothed values: in the
    // second case an average done in place would give (1 + 0 + 3) / 3 in the middle instead of 2.
    // The first n and last n points keep their values.
    const Case cases[] = {
        {0, 0, {1, 5, 2}, {1, 5, 2}},                        // a window of one point
        {1, 0, {0, 3, 0, 3, 0}, {0, 1, 2, 1, 0}},            // plain means inside
        {1, 0.5, {0, 3, 0, 3, 0}, {0, 2, 1, 2, 0}},          // half the own value
        {2, 0, {1, 2, 3}, {1, 2, 3}},                        // 2n >= count: only the kept ends
        {5, 0, {4, 8}, {4, 8}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<double, double>> points;
        for (size_t i = 0; i < c.in.size(); ++i) points.push_back({(double)i, c.in[i]});
        auto log = Log(points);
        ASSERT_EQ(log->MovingAverage(c.n, c.x), 1);
        std::vector<double> got = Values(log.get());
        ASSERT_EQ(got.size(), c.out.size());
        // The tolerance is there because means of three values need not be exact in binary.
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.out[i], 1e-12) << "n " << c.n << " at " << i;
        // The log still takes points after the values were replaced.
        EXPECT_EQ(log->AddItem(99, 1), 1);
    }
    // A negative half-width is refused, whereas 0 is valid and changes nothing.
    EXPECT_EQ(Log({{1, 1}})->MovingAverage(-1, 0), 0);
}

TEST_F(WirelineTest, APermanentLogSwapsOutToItsFileAndBack)
{
    const std::string path = PathOf("sonic.bwl");
    // The block of 10 leaves spare room after three points, which the capacity check below needs.
    auto log = Log({{1000, 80}, {1001, 90}, {1002, 70}}, File(path), 10);
    EXPECT_EQ(log->UnLoad(), 0);   // changed and never saved
    ASSERT_EQ(log->SetupAsPermanent(), 1);
    // Making the log permanent also trims its arrays from 10 places to the 3 in use.
    EXPECT_EQ(log->GetCapacity(), 3);
    double a, b, c, d;
    ASSERT_EQ(log->GetMinMax(&a, &b, &c, &d), 1);
    // The order is least depth, greatest depth, least value, greatest value. GetMaxMin of the
    // calibration data gives both least ones first, so the two calls must not be mixed up.
    EXPECT_EQ(std::vector<double>({a, b, c, d}), (std::vector<double>{1000, 1002, 70, 90}));
    // The file is a header of 640 bytes and two doubles for each point: 640 + 48 = 688.
    EXPECT_EQ(Read(path).size(), 640u + 16 * 3);

    // Now the file holds all points, so the arrays may be given up.
    ASSERT_EQ(log->UnLoad(), 1);
    // An unloaded log has no arrays, and the plain pointer getter does not load them; GetItem
    // below does.
    EXPECT_EQ(log->GetPointerToValues(), nullptr);
    double depth, value;
    ASSERT_EQ(log->GetItem(&depth, &value, 2), 1);   // reloaded on demand
    EXPECT_EQ(depth, 1002);
    EXPECT_EQ(value, 70);
    EXPECT_STREQ(log->GetName(), "Sonic");
    EXPECT_STREQ(log->GetSecondText(), "Second");
    EXPECT_STREQ(log->GetThirdText(), "Third");
    // The GetItem call has already brought the arrays back, so an explicit Load has nothing to
    // fill and is refused.
    EXPECT_EQ(log->Load(), 0);   // only into an unloaded log

    // A log without points has no extremes to take; a save that cannot be written leaves
    // the log unsaved.
    EXPECT_EQ(Log({})->SetupAsPermanent(), 0);
    // The folder in the path does not exist, so the file cannot be created.
    auto lost = Log({{1, 1}}, File(PathOf("missing/folder/log.bwl")));
    EXPECT_EQ(lost->SetupAsPermanent(), 0);
    EXPECT_EQ(lost->GetStorageState(), 0);
    // Unloading is refused here for the same reason as for a log never saved: the arrays hold the
    // only copy of the points.
    EXPECT_EQ(lost->UnLoad(), 0);
}

TEST_F(WirelineTest, ABinaryLogBuiltFromTheLayoutLoadsAndBadSizesAreRefused)
{
    // Builds the bytes of a file by hand, so that Load is tested apart from the code that saves.
    // The fields are the name at 0, the third text at 256, the second text at 512, six integers at
    // 576, five doubles at 600 and the points from 640. The third text comes before the second.
    auto layout = [](int32_t count, int32_t capacity, int32_t block, size_t extra, const char* name) {
        // A negative count still gives a complete header, so that the refusal comes from the count
        // and not from a short file.
        std::string bytes(640 + 16 * (size_t)std::max(count, 0) + extra, '\0');
        std::memcpy(&bytes[0], name, std::strlen(name));
        std::memcpy(&bytes[256], "third", 5);
        std::memcpy(&bytes[512], "second", 6);
        // The count is the fourth integer, at byte 576 + 12, which is where one of the bad files
        // below overwrites it. The leading 3 comes back as the depth type.
        const int32_t ints[6] = {3, 1, 0, count, capacity, block};
        std::memcpy(&bytes[576], ints, sizeof ints);
        const double extremes[5] = {1000, 1000.5, 2, 4, 9};
        std::memcpy(&bytes[600], extremes, sizeof extremes);
        for (int i = 0; i < count; ++i) {
            // Depths are stored in metres: 1000 and 1000.5 feet become 304.8 and 304.9524. The
            // values are 2 and 4.
            const double v = 2 + 2 * i, d = (1000 + 0.5 * i) * 0.3048;   // metres
            std::memcpy(&bytes[640 + 8 * i], &v, 8);
            // All values come first and then all depths, not pairs. With two points the values are
            // at 640 and 648, the depths at 656 and 664, and the file ends at 672.
            std::memcpy(&bytes[640 + 8 * count + 8 * i], &d, 8);
        }
        return bytes;
    };
    {
        FileObject* file = File(Make("built.bwl", layout(2, 2, 5, 0, "Built")));
        int ok = 0;
        // The block is 0 and the texts are empty, so whatever the checks below find was read from
        // the file.
        Wireline log(0, "", "", "", 0, file, &ok);
        ASSERT_EQ(log.Load(), 1);
        EXPECT_EQ(log.GetNumberOfPoints(), 2);
        EXPECT_EQ(log.GetDepthType(), 3u);
        EXPECT_STREQ(log.GetName(), "Built");
        EXPECT_STREQ(log.GetThirdText(), "third");
        EXPECT_STREQ(log.GetSecondText(), "second");
        double depth, value, a, b, c, d;
        ASSERT_EQ(log.GetItem(&depth, &value, 1), 1);   // the output unit read is feet
        EXPECT_NEAR(depth, 1000.5, 1e-9);
        EXPECT_EQ(value, 4);
        ASSERT_EQ(log.GetMinMax(&a, &b, &c, &d), 1);
        // The greatest depth comes back exactly as the header stores it.
        EXPECT_EQ(b, 1000.5);
    }
    {
        // Texts that fill their fields end within them.
        std::string bytes = layout(1, 1, 1, 0, "");
        // Fills the three text fields, 256 + 256 + 64 = 576 bytes, without a terminating zero. A
        // reader that trusted the file to end its texts would run on into the next field; the
        // lengths 255, 255 and 63 show that each one is cut off within its own.
        std::memset(&bytes[0], 'n', 576);
        int ok = 0;
        Wireline log(0, "", "", "", 0, File(Make("full.bwl", bytes)), &ok);
        ASSERT_EQ(log.Load(), 1);
        EXPECT_EQ(std::strlen(log.GetName()), 255u);
        EXPECT_EQ(std::strlen(log.GetThirdText()), 255u);
        EXPECT_EQ(std::strlen(log.GetSecondText()), 63u);
    }
    struct Bad {
        const char* what;
        std::string bytes;
    };
    const std::string good = layout(2, 2, 5, 0, "x");
    // The size of the file must match the count exactly, so one byte less or more is refused. The
    // count in the row "beyond the file" is 0x0FFFFFFF, or 268,435,455 points. At 16 bytes each
    // plus the header, that size would wrap round to 624 in 32 bits, so the comparison needs wider
    // arithmetic and has to come before the arrays are allocated.
    const Bad bad[] = {
        {"short header", good.substr(0, 639)},
        {"truncated values", good.substr(0, good.size() - 1)},
        {"extended", good + "z"},
        {"negative count", layout(-1, 2, 5, 0, "x")},
        {"negative capacity", layout(2, -1, 5, 0, "x")},
        {"negative block", layout(2, 2, -3, 0, "x")},
        {"count beyond the file", layout(1, 1, 1, 0, "x").replace(576 + 12, 4, std::string("\xff\xff\xff\x0f", 4))},
        {"empty", ""},
    };
    for (const Bad& b : bad) {
        int ok = 0;
        Wireline log(0, "", "", "", 0, File(Make("bad.bwl", b.bytes)), &ok);
        EXPECT_EQ(log.Load(), 0) << b.what;
        // A refused file must leave the log empty, with no arrays half filled and no count without
        // arrays.
        EXPECT_EQ(log.GetPointerToValues(), nullptr) << b.what;
        EXPECT_EQ(log.GetNumberOfPoints(), 0) << b.what;
    }
    int ok = 0;
    Wireline missing(0, "", "", "", 0, File(PathOf("absent.bwl")), &ok);
    EXPECT_EQ(missing.Load(), 0);
}

TEST_F(WirelineTest, TheAsciiReaderTakesBothFormsAndTellsHowTheFileEnded)
{
    struct Case {
        const char* what;
        std::string text;
        int result;
        std::vector<double> depths, values;
    };
    // A reader that fails where a record would begin has not found the file's end.
    const std::string tooLong(300, '7');
    // Result 1 means that the file ended where a record could begin. The points read before a
    // failure are kept in either case. A final separator promises another record, so "101 1.6 ;"
    // gives 0 although both points are there. Words before the keyword are skipped, and a CC
    // record may have its numbers in brackets and between commas.
    const Case cases[] = {
        {"T/D ends after a record", "T/D: 100 1.5 ; 101 1.6", 1, {100, 101}, {1.5, 1.6}},
        {"T/D piece too long at a record's start", "T/D: 100 1.5 " + tooLong + " 101 1.6", 0, {100}, {1.5}},
        {"T/D quoted text too long at a record's start", "T/D: 100 1.5 \"" + tooLong + "\"", 0, {100}, {1.5}},
        {"CC piece too long at a record's start", "CC: (1,2) 3 ,, 4 " + tooLong, 0, {1, 3}, {2, 4}},
        // The look-ahead past 1.5 meets the first bad comment, the record's piece the second.
        {"bad comment at a record's start", "T/D: 100 1.5\nComment\nx\nComment\n 101 1.6", 0, {100}, {1.5}},
        {"bad comment before the keyword", "Comment\n 100 1.5\n 101 1.6", 0, {}, {}},
        {"T/D with a final separator", "T/D: 100 1.5 ; 101 1.6 ;", 0, {100, 101}, {1.5, 1.6}},
        {"T/D word in the middle", "x 100 T/D: 5e2 -1.25e-1", 1, {500}, {-0.125}},
        {"not a number", "T/D: 100 1.5 ; abc 1", 0, {100}, {1.5}},
        {"no keyword", "words only", 0, {}, {}},
        {"CC pairs", "CC: (1,2) 3 ,, 4", 1, {1, 3}, {2, 4}},
    };
    for (const Case& c : cases) {
        // A new reader for each case, so the log just read is at index 0.
        WirelineManip manip;
        EXPECT_EQ(manip.ReadASCIIWireline(File(Make("log.txt", c.text)), File(PathOf("log.bwl"))), c.result) << c.what;
        ASSERT_EQ(manip.GetNumberOfReadLogs(), 1) << c.what;   // kept whatever the reading gave
        // The first argument chooses the list, 0 for the logs read and 1 for the derived ones; the
        // second is the index in that list.
        const int n = manip.GetNumberOfPoints(0, 0);
        ASSERT_EQ((size_t)n, c.depths.size()) << c.what;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(manip.GetPointerToDepth(0, 0)[i], c.depths[i]) << c.what;
            EXPECT_EQ(manip.GetPointerToValues(0, 0)[i], c.values[i]) << c.what;
        }
    }

    WirelineManip manip;
    ASSERT_EQ(manip.ReadASCIIWireline(File(basin_testing::FixturePath("wireline_td.txt")), File(PathOf("td.bwl"))), 1);
    ASSERT_EQ(manip.ReadASCIIWireline(File(basin_testing::FixturePath("wireline_cc.txt")), File(PathOf("cc.bwl"))), 1);
    EXPECT_EQ(manip.GetNumberOfPoints(0, 0), 6);
    EXPECT_EQ(manip.GetNumberOfPoints(0, 1), 4);
    EXPECT_EQ(manip.GetPointerToValues(0, 1)[3], 2.55);
    // The ASCII form carries no name, so a log read from it gets this one.
    EXPECT_STREQ(manip.GetLog(0, 0)->GetName(), "NoName");
    // Affects the log read last, index 1; the first one needs the call by index that follows.
    EXPECT_EQ(manip.MakeLastReadPermanent(), 1);
    EXPECT_EQ(manip.MakePermanent(0, 0), 1);
    EXPECT_EQ(manip.MultiplyLogWithLog(0, 0, 1), 0);   // six points against four
    EXPECT_EQ(manip.FromMicroSecondsPrFeetToMetersPrSecond(0, 0), 1);
    // The log's first value is 80 microseconds per foot: 304,800 / 80 = 3810 metres per second.
    EXPECT_NEAR(manip.GetPointerToValues(0, 0)[0], 3810, 1e-9);
}

// The reader splits lines of plain numbers itself and leaves every other line to the file's
// token reader: each odd line must give the points (to the bit), the arrays' capacity, the
// result and the file's status, line and column the token reader alone gives.
TEST_F(WirelineTest, PlainLinesReadDirectlyGiveWhatTheTokenReaderGives)
{
    std::string records, longLine = "T/D:", longPiece(300, '7');
    for (int i = 0; i < 30000; ++i) records += " " + std::to_string(1000 + i) + ".25 " + std::to_string(i % 97) + "e-1 ;\n";
    records += " 1 2";
    // Puts 9000 records on one line, more than 100,000 characters, so a reader that takes a line
    // at a time cannot count on a short one. The text ends without a separator, because a final
    // one would make the result 0.
    for (int i = 0; i < 9000; ++i) longLine += " " + std::to_string(i) + ".5 -" + std::to_string(i) + " ;";
    longLine += " 1 2\n 3 4";
    // The texts vary line ends, comments, separators, quotes, signs and the spelling of numbers.
    // Some numbers test the rounding: 9007199254740993 is 2^53 + 1, which no double can hold,
    // 1e400 is too large, and 4.9e-324 is the smallest value above 0. Both ways of reading have to
    // give the same double for each of them.
    const std::string cases[] = {
        "T/D: 100 1.5 ; 101 1.6",
        "T/D: 100 1.5 ; 101 1.6 ;",
        "T/D: 1 2 ;\n\n   \n\t\n 3 4 ;\n 5 6\n",
        "T/D: 1 2 ; // a note\n// a whole line\n 3 4 ; 5 6 //\n",
        "T/D: 1 2 ;\nComment\n{\n 9 9 ;\n}\n 3 4",
        "T/D: 1 2 ;\nComment\n 9 9 ;\n 3 4",
        "T/D: +1 2 ; 3 +4 ;\n 5 6",
        "T/D: 0x10 2 ; 3 0x1p3 ;\n 5 6",
        "T/D: inf 2 ; 3 nan ; -inf -nan ;\n Infinity 1 ; 7 8",
        "T/D: 1e5 2E-3 ; 5.e3 .5e1 ; -.5 -0 ; -0.0 00012.50",
        "T/D: 1 2 ; 1e 2 ;\n 3 4",
        "T/D: 1 2 ; 1e+ 2 ; 5 6",
        "T/D: 1 2 ; 1e400 1e-400 ; 4.9e-324 2.2250738585072011e-308 ; 5 6",
        "T/D: 9007199254740993 0.1000000000000000055511151231257827 ; 123456789012345678901234567890 1e22 ; 1e23 7",
        "T/D: 1 2 ;\r\n 3 4 ;\r\n 5 6\r\n",
        "T/D: 1 2 ;\r 3 4 ;\r 5 6\r",
        "T/D: 1 2 ;\n\r 3 4 ;\n\r 5 6\n\r",
        "T/D: 1 2 ;\n 3 4\n",
        "T/D:\t1\t2\t;\n\t3\t4\v;\f5 6",
        "T/D: 1 2;3 4;;5 6 ;7 8",
        "T/D: 1 2 ; 3abc 4 ; 3.5.5 6 ; 1-2 3 ; 7 8",
        "T/D: 1 2 ; \"3\" 4 ; 5 \"6 7\" ; 8 9",
        "T/D: 1 2 ; %PsiToBar(100) 4 ; 5 6",
        std::string("T/D: 1 2 ; 3\0 4 ; 5 6", 22),
        "T/D: 1 2 ; 3 4\xc3\xa9 ; 5 6",
        "T/D: 1 2 ; 3 x ; 5 6",
        "T/D: 1\n2\n;\n3\n4\n;\n5",
        "T/D: 1 2 ; 3",
        "T/D: 1 2 ; " + longPiece + " 4 ; 5 6",
        "T/D: 1 2 " + longPiece + " 3 4 ; 5 6",
        "T/D: 1 2 ; 3 4 ; (5) [6] ; {7} <8> ! 9 10",
        "T/D: 1 2\nComment\n 3 4\n 5 6",
        "T/D: 1 2\nComment\nx\nComment\n 3 4",
        "Comment\n 1 2\n 3 4",
        "CC: (1,2) 3 ,, 4\n (5,6) 7 ,, 8\n",
        "CC: (1,2) 3 ,, 4 (5",
        "CC: (1,2)\n 3 ,\n, 4 ; 9 x , , 8",
        "words T/D: 1 2 ;\n 3 4",
        "",
        records,
        longLine,
    };
    for (const std::string& text : cases) {
        // Only the start is shown in messages, since the longest texts are very large.
        const std::string what = text.substr(0, 60);
        // Holds everything the two ways of reading must agree on. Within this loop the name hides
        // the helper Read that other tests use to get a file's contents.
        struct Read {
            int result, capacity, status, lineCounter, line, column;
            std::string statusText;
            std::vector<double> depths, values;
        } read[2];
        // Round 0 uses the token reader alone and sets the reference; round 1 reads plain lines
        // directly.
        for (int direct = 0; direct < 2; ++direct) {
            WirelineManip manip;
            manip.ReadPlainLinesDirectly(direct);
            // The file object is new in each round, so its status and its line and column start
            // afresh.
            FileObject* ascii = File(Make("odd.txt", text));
            Read& r = read[direct];
            r.result = manip.ReadASCIIWireline(ascii, File(PathOf("odd.bwl")));
            Wireline* log = manip.GetLog(0, 0);
            ASSERT_NE(log, nullptr) << what;
            // Compared as well because points added in another way could enlarge the arrays in
            // other steps and still hold the same numbers.
            r.capacity = log->GetCapacity();
            r.status = ascii->GetStatusCode();
            r.statusText = ascii->GetPointerToErrorString();
            r.lineCounter = ascii->GetLineCounter();
            r.line = ascii->GetLineOfLastToken();
            r.column = ascii->GetColumnOfLastToken();
            if (log->GetNumberOfPoints() > 0) {
                // The arrays belong to the log, which goes with the reader at the end of the
                // round, so they are copied.
                r.depths.assign(log->GetPointerToDepth(), log->GetPointerToDepth() + log->GetNumberOfPoints());
                r.values.assign(log->GetPointerToValues(), log->GetPointerToValues() + log->GetNumberOfPoints());
            }
        }
        EXPECT_EQ(read[1].result, read[0].result) << what;
        EXPECT_EQ(read[1].capacity, read[0].capacity) << what;
        EXPECT_EQ(read[1].status, read[0].status) << what;
        EXPECT_EQ(read[1].statusText, read[0].statusText) << what;
        EXPECT_EQ(read[1].lineCounter, read[0].lineCounter) << what;
        EXPECT_EQ(read[1].line, read[0].line) << what;
        EXPECT_EQ(read[1].column, read[0].column) << what;
        // Stops here if the counts differ, since the comparison of bytes below uses the size of
        // one side for both.
        ASSERT_EQ(read[1].depths.size(), read[0].depths.size()) << what;
        const size_t bytes = read[0].depths.size() * sizeof(double);
        // Empty vectors may give null pointers, which memcmp must not be given even for a length
        // of 0.
        if (bytes == 0) continue;
        // Comparing bytes is stricter than ==: it tells -0.0 from 0.0, and it lets a NaN match an
        // equal NaN, which == would call different.
        EXPECT_EQ(std::memcmp(read[1].depths.data(), read[0].depths.data(), bytes), 0) << what;
        EXPECT_EQ(std::memcmp(read[1].values.data(), read[0].values.data(), bytes), 0) << what;
    }
}

TEST_F(WirelineTest, TheListsHoldTenLogsAndRefuseIndexesOutside)
{
    WirelineManip manip;
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(manip.ReadASCIIWireline(File(Make("log.txt", "T/D: 1 2 ; 3 4")), File(PathOf("l.bwl"))), 1);
    // The eleventh log is refused although its file, still there from the loop above, reads well.
    EXPECT_EQ(manip.ReadASCIIWireline(File(PathOf("log.txt")), File(PathOf("l.bwl"))), 0);
    EXPECT_EQ(manip.GetNumberOfReadLogs(), 10);
    // Resampling works only from a permanent log, so this has to come before the loop below.
    ASSERT_EQ(manip.MakePermanent(0, 9), 1);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(manip.CreateInterpolatedFrom(0, 9, 1, 1, 3, File(PathOf("d.bwl"))), 1);
    EXPECT_EQ(manip.CreateInterpolatedFrom(0, 9, 1, 1, 3, File(PathOf("d.bwl"))), 0);
    EXPECT_EQ(manip.GetNumberOfDerivedLogs(), 10);

    // The two indexes just outside 0 to 9. Both lists are full, so each index between them would
    // find a log.
    for (int index : {-1, 10}) {
        EXPECT_EQ(manip.MakePermanent(0, index), 0);
        EXPECT_EQ(manip.MultiplyValueWith(1, index, 0, 1, 2), 0);
        EXPECT_EQ(manip.AddToValue(0, index, 0, 1, 2), 0);
        EXPECT_EQ(manip.GetPointerToValues(0, index), nullptr);
        EXPECT_EQ(manip.GetPointerToDepth(1, index), nullptr);
        EXPECT_EQ(manip.GetNumberOfPoints(0, index), 0);
        EXPECT_EQ(manip.MovingAverage(0, index, 1, 0), 0);
        EXPECT_EQ(manip.MultiplyLogWithLog(0, 0, index), 0);
        EXPECT_EQ(manip.CreateInterpolatedFrom(0, index, 1, 1, 2, nullptr), 0);
        // The port is null, so the index has to be checked before anything is drawn.
        EXPECT_EQ(manip.PlotWireLine(nullptr, 0, index, 1), 0);
        EXPECT_EQ(manip.DumpLogColumns(0, index, 0), 0);
    }
}

TEST_F(WirelineTest, ResamplingSpansTheSourceAtItsStep)
{
    WirelineManip manip;
    ASSERT_EQ(manip.ReadASCIIWireline(File(Make("log.txt", "T/D: 1000 10 ; 1005 20 ; 1010 0")), File(PathOf("s.bwl"))), 1);
    EXPECT_EQ(manip.CreateInterpolatedFrom(0, 0, -1, 2, 0, File(PathOf("d.bwl"))), 0);   // not permanent yet
    ASSERT_EQ(manip.MakeLastReadPermanent(), 1);
    // A start of -1 takes the first depth of the source, and a count of 0 is worked out from the
    // span and the step.
    ASSERT_EQ(manip.CreateInterpolatedFrom(0, 0, -1, 2, 0, File(PathOf("d.bwl"))), 1);
    // The count is 10 / 2 = 5, which gives the depths 1000 to 1008. The last source depth, 1010,
    // is not among them.
    ASSERT_EQ(manip.GetNumberOfPoints(1, 0), 5);
    const double* depths = manip.GetPointerToDepth(1, 0);
    const double* values = manip.GetPointerToValues(1, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(depths[i], 1000 + 2 * i);
    // At 1002 the source rises by 2 per unit of depth: 10 + 2 * 2 = 14. At 1006 it falls by 4 per
    // unit: 20 - 4 = 16.
    EXPECT_NEAR(values[1], 14, 1e-12);
    EXPECT_NEAR(values[3], 20 - 20 * 1.0 / 5, 1e-12);
    // A derived log is written to its file as it is made: 640 + 80 = 720 bytes.
    EXPECT_EQ(Read(PathOf("d.bwl")).size(), 640u + 16 * 5);
    // Explicit start and count; a step of 0 with start −1 has no count.
    ASSERT_EQ(manip.CreateInterpolatedFrom(0, 0, 1001, 0.5, 3, File(PathOf("e.bwl"))), 1);
    // The depths are 1001, 1001.5 and 1002, and the last one gives 14 as before. The log is at
    // index 1, since the call refused above took no place in the list.
    EXPECT_NEAR(manip.GetPointerToValues(1, 1)[2], 14, 1e-12);
    EXPECT_EQ(manip.CreateInterpolatedFrom(0, 0, -1, 0, 0, File(PathOf("f.bwl"))), 0);
    // A negative count is refused and not treated like 0, which asks for the count to be worked
    // out.
    EXPECT_EQ(manip.CreateInterpolatedFrom(0, 0, 1000, 1, -4, File(PathOf("f.bwl"))), 0);
}

TEST_F(WirelineTest, TheColumnDumpGoesToThePrivateTemporaryFolder)
{
    WirelineManip manip;
    ASSERT_EQ(manip.ReadASCIIWireline(File(Make("a.txt", "T/D: 1 2 ; 3 4")), File(PathOf("a.bwl"))), 1);
    ASSERT_EQ(manip.ReadASCIIWireline(File(Make("b.txt", "T/D: 1 5 ; 3 6")), File(PathOf("b.bwl"))), 1);
    ASSERT_EQ(manip.ReadASCIIWireline(File(Make("c.txt", "T/D: 1 5")), File(PathOf("c.bwl"))), 1);
    EXPECT_EQ(manip.DumpLogColumns(0, 0, 2), 0);   // three points against two
    ASSERT_EQ(manip.DumpLogColumns(0, 0, 1), 1);
    const std::string path = PlatformPrivateTemporaryFolderPath() + "/WirelineColumns.txt";
    // The first line gives the number of points and the number of columns, the depth included: two
    // logs make three columns. Each point then has a line with its number and a line with its
    // depth and the value of each log.
    EXPECT_EQ(Read(path), "2 3\nDepth(m)\nDensity_g/cc\nVelocity_m/s\nNeutron_Por\nGamma_(API)\n"
                          "p0\n1.000000e+00 2.000000e+00 5.000000e+00 \n"
                          "p1\n3.000000e+00 4.000000e+00 6.000000e+00 \n");
    EXPECT_THAT(TakeLog(), HasSubstr(path));
    // The dump lies in the platform's temporary folder and not under a path the test chose, so the
    // test removes it itself.
    std::remove(path.c_str());
}

// Builds on the base for drawing tests and not on WirelineTest, so the helpers File and Log are
// not available and the test makes its own file objects.
class WirelinePanelsTest : public PrimitiveTest {};

TEST_F(WirelinePanelsTest, PanelsStandSideBySideAndSmoothingLeavesTheLogAsItWas)
{
    int ok = 0;
    FileObject ascii(Make("log.txt", [] {
                         std::string t = "T/D:";
                         for (int i = 0; i < 120; ++i)
                             t += " " + std::to_string(1000 + i) + " " + std::to_string(50 + 30 * ((i * 7) % 11) / 10.0) + " ;";
                         // Takes off the final " ;", since a text that ends with a separator makes
                         // the reader return 0.
                         t.pop_back();
                         t.pop_back();
                         return t;
                     }()).c_str(),
                     &ok);
    FileObject binary(PathOf("log.bwl").c_str(), &ok);
    WirelineManip manip;
    ASSERT_EQ(manip.ReadASCIIWireline(&ascii, &binary), 1);
    ASSERT_EQ(manip.MakeLastReadPermanent(), 1);
    // The file and the values are copied before the drawing, to be compared with what is there
    // afterwards.
    const std::string savedFile = Read(PathOf("log.bwl"));
    const std::vector<double> measured(manip.GetPointerToValues(0, 0), manip.GetPointerToValues(0, 0) + 120);

    PrimitiveCanvas canvas(400, 300, false);
    canvas.Place(longRect{10, 290, 10, 390});
    // At least one panel is needed; 0 is refused.
    EXPECT_EQ(manip.PlotWireLine(canvas.port, 0, 0, 0), 0);
    EXPECT_EQ(manip.PlotWireLineWithMovingAverage(canvas.port, 0, 0, 3, 4, 0), 1);
    canvas.Snapshot(ReviewPicturePath("wireline-three-panels-smoothed.png").c_str());

    // The smoothing serves the drawing alone, so the values must be equal to the last bit and the
    // saved file unchanged.
    EXPECT_EQ(std::vector<double>(manip.GetPointerToValues(0, 0), manip.GetPointerToValues(0, 0) + 120), measured);
    EXPECT_EQ(Read(PathOf("log.bwl")), savedFile);
    // Red smoothed curves in each third of the width.
    int redThirds[3] = {0, 0, 0};
    // Drawing may still be pending, so it is flushed before pixels are read.
    canvas.Flush();
    for (int h = 10; h < 390; ++h)
        for (int v = 10; v < 290; v += 2) {
            const uint32_t p = ProbePortPixel(canvas.world, h, v) & 0xFFFFFFu;
            // The pixel is 0xRRGGBB: red must be above 200, and green, the high byte of the lower
            // half, at most about 0x40. The index of the third runs from (10 - 10) * 3 / 380 = 0
            // to (389 - 10) * 3 / 380 = 2, so it stays within the array.
            if ((p >> 16) > 200 && (p & 0xFFFF) < 0x4040) ++redThirds[(h - 10) * 3 / 380];
        }
    // More than ten pixels in each third show that a curve was drawn in each panel and not just a
    // stray dot.
    for (int third : redThirds) EXPECT_GT(third, 10);
    // A single panel holds every point: one frame from the first depth to the last.
    PrimitiveCanvas one(200, 300, false);
    one.Place(longRect{0, 300, 0, 200});
    EXPECT_EQ(manip.PlotWireLine(one.port, 0, 0, 1), 1);
    one.Snapshot(ReviewPicturePath("wireline-one-panel.png").c_str());
}

}   // namespace
