// Reading flattened page formats from document bytes: what is taken, what refuses the form.
#include "platform/printing/FlattenedPageFormat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The two resolutions differ, so a reader that mixed them up would fail the vertical check of 600.
// The text ends inside this group, so anything appended after it, such as a second Scale line,
// still belongs to the group.
const std::string kOurs = "[Quorel Page Format]\nScale=75\nHorizontalResolution=300\nVerticalResolution=600\n";
// Millimetres. The bottom margin differs from the other three, so reading any of them in its place
// shows up in the test.
const std::string kMargins = "MarginTop=6.35\nMarginBottom=14.224\nMarginLeft=6.35\nMarginRight=6.35\n";

// The paper lines come first, directly under the group header, and must end with a newline, or the
// first margin key would run on from the last value. An empty rest leaves the orientation out.
std::string FormatText(const std::string& paper, const std::string& rest = "Orientation=landscape\n")
{
    return "[Page Setup]\n" + paper + kMargins + rest + "\n" + kOurs;
}

} // namespace

TEST(FlattenedPageFormat, PapersByNameOrBySizeAndEverythingElseRefused)
{
    struct Case {
        const char* what;
        std::string text;
        // The exact return value expected: 1 when the form is read, 0 when it is refused.
        int ok;
        const char* paper;  // the standard name taken, or "" for a custom size
        // Millimetres, left at 0 in refused rows, where they are not compared.
        double width, height;
    };
    // Refused rows mostly spoil one thing in an otherwise readable form. The 15 by 400 paper is
    // landscape by default: its side margins need 12.7 mm, but top and bottom together need
    // 20.574, more than the 15 mm left once the sheet is turned. A width of 0.3 mm is about 0.85
    // point. The NUL row passes its length, 22, because a plain C string would end at the NUL and
    // lose the height.
    const Case cases[] = {
        {"standard name, its own size", FormatText("Name=iso_a4\nDisplayName=A4\nWidth=210\nHeight=297\n"), 1, "iso_a4", 210, 297},
        {"standard name wins over a stated size", FormatText("Name=na_letter\nWidth=10\nHeight=10\n"), 1, "na_letter", 215.9, 279.4},
        {"standard paper by its printer name, as GTK writes US Letter",
         FormatText("PPDName=Letter\nDisplayName=US Letter\nWidth=215.9\nHeight=279.4\n"), 1, "na_letter", 215.9, 279.4},
        {"unknown printer name without a display name (crashed GTK's loader)",
         FormatText("PPDName=Letme=US Letter\nWidth=215.9\nHeight=279.4\n"), 1, "", 215.9, 279.4},
        {"unknown name by its size", FormatText("Name=quorel-custom\nDisplayName=Custom\nWidth=100\nHeight=150\n"), 1, "", 100, 150},
        {"CR LF lines, comments and other groups",
         "# comment\r\n[Print Settings]\r\nn-copies=2\r\n" + FormatText("Width=100\r\nHeight=150\r\n"), 1, "", 100, 150},
        {"orientation may be absent", FormatText("Width=100\nHeight=150\n", ""), 1, "", 100, 150},
        {"no size and no known name", FormatText("Name=iso_zz\n"), 0, "", 0, 0},
        {"size not a number", FormatText("Width=abc\nHeight=150\n"), 0, "", 0, 0},
        {"size with trailing text", FormatText("Width=100mm\nHeight=150\n"), 0, "", 0, 0},
        {"infinite size", FormatText("Width=inf\nHeight=150\n"), 0, "", 0, 0},
        {"NaN size", FormatText("Width=nan\nHeight=150\n"), 0, "", 0, 0},
        {"size below a point", FormatText("Width=0.3\nHeight=150\n"), 0, "", 0, 0},
        {"size of a kilometre", FormatText("Width=1e6\nHeight=150\n"), 0, "", 0, 0},
        {"margins wider than the paper on its side", FormatText("Width=15\nHeight=400\n"), 0, "", 0, 0},
        {"negative margin", "[Page Setup]\nWidth=100\nHeight=150\nMarginTop=-1\nMarginBottom=0\nMarginLeft=0\nMarginRight=0\n" + kOurs, 0, "", 0, 0},
        {"missing margin", "[Page Setup]\nWidth=100\nHeight=150\nMarginTop=1\nMarginBottom=0\nMarginLeft=0\n" + kOurs, 0, "", 0, 0},
        {"unknown orientation", FormatText("Width=100\nHeight=150\n", "Orientation=diagonal\n"), 0, "", 0, 0},
        {"no group of ours", "[Page Setup]\nWidth=100\nHeight=150\n" + kMargins, 0, "", 0, 0},
        {"absurd scale", FormatText("Width=100\nHeight=150\n") + "Scale=-1e308\n", 0, "", 0, 0},
        {"key before any group", "Width=100\n" + FormatText("Width=100\nHeight=150\n"), 0, "", 0, 0},
        {"line without '='", FormatText("Width=100\nHeight=150\nWidth\n"), 0, "", 0, 0},
        {"unclosed group", FormatText("Width=100\nHeight=150\n") + "[Other\n", 0, "", 0, 0},
        {"NUL inside", FormatText(std::string("Width=100\0\nHeight=150\n", 22)), 0, "", 0, 0},
        {"not UTF-8", FormatText("Name=\xff\xfe\nWidth=100\nHeight=150\n"), 0, "", 0, 0},
        {"empty", "", 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh result for each row, so values from an earlier row cannot satisfy the checks.
        FlattenedPageFormat f;
        ASSERT_EQ(ReadFlattenedPageFormat(c.text, &f), c.ok) << c.what;
        if (!c.ok) continue;
        EXPECT_EQ(f.paperName, c.paper) << c.what;
        // The tolerance absorbs small rounding in unit conversion, yet still tells the stated 10
        // mm from Letter's 215.9.
        EXPECT_NEAR(f.widthMM, c.width, 0.05) << c.what;
        EXPECT_NEAR(f.heightMM, c.height, 0.05) << c.what;
        EXPECT_EQ(f.scale, 75) << c.what;
        EXPECT_EQ(f.resolution.vRes, 600) << c.what;
        EXPECT_DOUBLE_EQ(f.bottomMM, 14.224) << c.what;
    }
    // Orientation is checked apart from the table. The second read reuses the same object, so it
    // must replace the landscape left by the first.
    FlattenedPageFormat f;
    ASSERT_EQ(ReadFlattenedPageFormat(FormatText("Width=100\nHeight=150\n"), &f), 1);
    EXPECT_EQ(f.orientation, kPMLandscape);
    ASSERT_EQ(ReadFlattenedPageFormat(FormatText("Width=100\nHeight=150\n", "Orientation=reverse-portrait\n"), &f), 1);
    EXPECT_EQ(f.orientation, kPMReversePortrait);
}
