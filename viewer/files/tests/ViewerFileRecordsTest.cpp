// The viewer file's reader alone: every standard file (both layouts) read into records and
// written back reads as the same records, what a viewer saves is what its records write, and
// a damaged file is refused with the first thing wrong named.
#include "viewer/files/tests/ViewerFileFixture.h"

#include "foundation/collections/PointerList.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/files/testing/ViewerFileGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds to the shared viewer file fixture the two steps the tests below repeat: turning a file's
// text into bytes and handing those bytes, with their length, to the reader, which answers 1 for a
// file read and 0 for one refused.
class ViewerFileRecordsTest : public ViewerFileTest {
protected:
    static std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }
    static int ReadRecords(const std::vector<uint8_t>& bytes, ViewerFileRecords* records, std::string* error)
    {
        return ReadViewerFileRecords(bytes.data(), bytes.size(), records, error);
    }
};

TEST_F(ViewerFileRecordsTest, EveryStandardFileReadsWritesAndReadsAsTheSameRecords)
{
    WriteWorksheetFile("Rocks.qws");
    for (auto [name, file] : StandardGeneratedViewerFiles(PathOf("Rocks.qws"))) {
        // The current layout has to come first: file is this loop's own copy, and the header put
        // into it for the 2008 pass is not set back afterwards.
        for (bool of2008 : {false, true}) {
            SCOPED_TRACE(name + (of2008 ? " (2008 layout)" : ""));
            if (of2008) file.header = "BX_BX_MAC_2008";
            const std::string path = PathOf("Standard.qvi");
            ASSERT_TRUE(WriteWithChartRecords(path, file, of2008));
            ViewerFileRecords records;
            std::string error;
            ASSERT_EQ(ReadRecords(Bytes(Read(path)), &records, &error), 1) << error;
            EXPECT_EQ(records.layout.ViewerFileIs2008Kind, of2008 ? 1 : 0);
            EXPECT_EQ(records.layout.StoredChartFamilyCount, of2008 ? 5 : 9);
            std::vector<uint8_t> first, second;
            // The first write can't be compared with the file on disk, which may be in the 2008
            // layout. So it is read and written once more, and the two writes must agree.
            ASSERT_EQ(WriteViewerFileRecords(&records, &first), 1);
            ViewerFileRecords again;
            ASSERT_EQ(ReadRecords(first, &again, &error), 1) << error;
            EXPECT_EQ(again.layout.ViewerFileIs2008Kind, 0) << "records are written in the current layout";
            // Stops the test on a difference, since the loop below uses one index for the pages of
            // both.
            ASSERT_EQ(again.pages.size(), records.pages.size());
            for (size_t p = 0; p < again.pages.size(); ++p) {
                EXPECT_EQ(again.pages[p]->charts.size(), records.pages[p]->charts.size());
                EXPECT_EQ(again.pages[p]->objects->Howmany(), records.pages[p]->objects->Howmany());
            }
            ASSERT_EQ(WriteViewerFileRecords(&again, &second), 1);
            EXPECT_EQ(second, first);
        }
    }
}

TEST_F(ViewerFileRecordsTest, ASavedViewerIsWhatItsRecordsWrite)
{
    WriteWorksheetFile("Rocks.qws");
    const GeneratedViewerFile file = StandardGeneratedViewerFiles(PathOf("Rocks.qws")).front().second;
    ASSERT_TRUE(WriteWithChartRecords(PathOf("In.qvi"), file));
    BXGraphicsViewerWindow* viewer = Open(PathOf("In.qvi"));
    ASSERT_NE(viewer, nullptr) << ReadLog();
    ASSERT_EQ(SaveAs(viewer, PathOf("Saved.qvi")), 0);
    const std::vector<uint8_t> saved = Bytes(Read(PathOf("Saved.qvi")));
    ViewerFileRecords records;
    std::string error;
    ASSERT_EQ(ReadRecords(saved, &records, &error), 1) << error;
    std::vector<uint8_t> written;
    ASSERT_EQ(WriteViewerFileRecords(&records, &written), 1);
    EXPECT_EQ(written, saved);
}

TEST_F(ViewerFileRecordsTest, ADamagedFileIsRefusedWithWhatIsWrong)
{
    WriteWorksheetFile("Rocks.qws");
    const GeneratedViewerFile file = StandardGeneratedViewerFiles(PathOf("Rocks.qws")).front().second;
    ASSERT_TRUE(WriteWithChartRecords(PathOf("Whole.qvi"), file));
    const std::string whole = Read(PathOf("Whole.qvi"));
    std::string otherHeader = whole;
    // Both headers are 14 characters long, so the bytes after the header keep their offsets and
    // the header alone is wrong.
    otherHeader.replace(otherHeader.find("BX_BX_MAC_0008"), 14, "BX_BX_MAC_1999");
    // Put after the two cut files, so that they do not simply stop short as the last case does,
    // which drops the file's last eight bytes. The error expected is then that of the part cut.
    const std::string end(8, '\xFF');
    const struct {
        const char* what;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"nothing", "", "not a block file"},
        {"another header", otherHeader, "not a viewer file header"},
        {"cut in the globals", whole.substr(0, 2000) + end, "the viewer's global settings"},
        {"cut in the page", whole.substr(0, whole.size() / 2) + end, "page 1: "},
        {"no end mark", whole.substr(0, whole.size() - 8), "the file's end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New records and a new error text for each case, so nothing a refused read left behind
        // reaches the next one.
        ViewerFileRecords records;
        std::string error;
        EXPECT_EQ(ReadRecords(Bytes(c.bytes), &records, &error), 0);
        // Searching backwards from position 0 can match at the start alone, so this is a prefix
        // test: "page 1: " may be followed by any detail of what was wrong on that page.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

} // namespace
