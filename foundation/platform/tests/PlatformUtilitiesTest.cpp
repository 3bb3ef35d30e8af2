/*
 * Checks system version tests, fault logging, record set-up and release, file creator codes and
 * the lookup of interface strings. Several tests fill a record with a junk byte pattern first, so
 * that a field the initializer skips shows up. Tests that touch process-wide state, such as the
 * runtime flags or XDG_CONFIG_HOME, put it back before they end, since later tests run in the same
 * process.
 */
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/platform/StringTables.h"
#include "foundation/platform/StringToolbox.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(PlatformUtilities, SystemVersionTests)
{
    // The remainder holds the minor version in its upper hex digit and the patch in its lower one:
    // 0x39 is 3 and 9, enough for Panther but not Tiger. The last case has the high remainder 0x49
    // under base 0x0900 and must fail all three tests, so the remainder cannot be judged without
    // the base.
    struct Case {
        int32_t base, remainder;
        int jaguar, panther, tiger;
    };
    const Case cases[] = {
        {0x1000, 0x49, 1, 1, 1}, // 10.4.9
        {0x1000, 0x39, 1, 1, 0}, // 10.3.9
        {0x1000, 0x20, 1, 0, 0},
        {0x0900, 0x49, 0, 0, 0},
    };
    // A copy of the flags, not a pointer, so the values survive the loop. The loop uses EXPECT,
    // which carries on after a failure and so reaches the lines that restore them.
    GlobalApplicationRuntimeFlags saved = *TheGlobalApplicationRuntimeFlags;
    for (const Case& c : cases) {
        TheGlobalApplicationRuntimeFlags->systemVersionBase = c.base;
        TheGlobalApplicationRuntimeFlags->systemVersionRemainder = c.remainder;
        EXPECT_EQ(IsOSVersionJaguarOrHigher(), c.jaguar);
        EXPECT_EQ(IsOSVersionPantherOrHigher(), c.panther);
        EXPECT_EQ(IsOSVersionTigerOrHigher(), c.tiger);
    }
    TheGlobalApplicationRuntimeFlags->systemVersionBase = saved.systemVersionBase;
    TheGlobalApplicationRuntimeFlags->systemVersionRemainder = saved.systemVersionRemainder;
}

TEST(PlatformUtilities, FaultReportsWriteSeparateEntries)
{
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/quorel-util-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string root = pattern;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv may invalidate what getenv returned. After that, old
    // serves only to tell a variable that was unset from one that was set but empty, which decides
    // between setenv and unsetenv at the end.
    std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", root.c_str(), 1);
    EXPECT_EQ(RETURNZERO(g_str(6), g_str(7), -43), 0);
    EXPECT_EQ(RETURNZERO("message", 5), 0);
    EXPECT_EQ(MemoryError("here"), 0);
    std::ifstream in(GetErrorLogFilePath());
    std::vector<std::string> messages;
    // An entry takes two lines in the log, a date and then the message, so the loop reads in pairs
    // and keeps the second. The three calls give 7 + 4 + 2 = 13 messages; the code number is an
    // entry of its own, and "#" closes a RETURNZERO report but not a MemoryError one.
    std::string date, message;
    while (std::getline(in, date) && std::getline(in, message)) messages.push_back(message);
    const std::vector<std::string> expected = {
        "Error in ", "Tridiagonal::solve", " Could not ", "use b[0] == 0.0", " Code: ", "-43", "#",
        "message", " Code: ", "5", "#", "Memory Allocation Error occurred in: ", "here"};
    EXPECT_EQ(messages, expected);
    if (old)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    (void)std::system(("rm -rf '" + root + "'").c_str());
}

TEST(PlatformUtilities, EmptyingTheTriangulationRecordReleasesEveryList)
{
    BX_Tri_Communication record;
    std::memset(&record, 0xAB, sizeof record);
    InitializeBX_Tri_Communication(&record);
    EXPECT_EQ(record.pointlist, nullptr);
    EXPECT_EQ(record.numberofedges, 0);
    record.numberofpoints = 3;
    // Three points with two coordinates each make 6 doubles. The hole list below is allocated
    // although its count is 0, so releasing must go by the pointer and not by the count.
    record.pointlist = static_cast<double*>(std::malloc(6 * sizeof(double)));
    record.pointmarkerlist = static_cast<int*>(std::malloc(3 * sizeof(int)));
    record.holelist = static_cast<double*>(std::malloc(2 * sizeof(double))); // with a hole count of 0
    record.trianglearealist = static_cast<double*>(std::malloc(sizeof(double)));
    record.numberofholes = 0;
    record.numberofcorners = 3;
    EmptyBX_Tri_Communication(&record); // the sanitizer's leak check sees anything left
    BX_Tri_Communication zero{};
    // Compares the record as one block of bytes, so the counts set to 3 above must return to 0
    // along with the list pointers.
    EXPECT_EQ(std::memcmp(&record, &zero, sizeof record), 0);
    EmptyBX_Tri_Communication(&record); // a second emptying is harmless
}

TEST(PlatformUtilities, DefaultLineLook)
{
    GeneralLineAndConfidenceBeltProperty p;
    std::memset(&p, 0x5A, sizeof p);
    InitializeGeneralLineAndConfidenceBeltProperty(&p);
    // An OR is 0 only when each operand is 0, so one check covers the three channels.
    EXPECT_EQ(p.lineColor.red | p.lineColor.green | p.lineColor.blue, 0);
    EXPECT_EQ(p.linePenThickness, 255);
    EXPECT_EQ(p.lineType, 1);
    EXPECT_EQ(p.beltPenThickness, 255);
    EXPECT_EQ(p.beltLineType, 1);
    EXPECT_EQ(p.secondColor.red | p.secondColor.green | p.secondColor.blue, 0);
    EXPECT_EQ(p.beltFillColor.red, 0xFF00);
    EXPECT_EQ(p.beltFillColor.green, 0xFF00);
    EXPECT_EQ(p.beltFillColor.blue, 0xFF00);
    EXPECT_EQ(p.drawBelt + p.propertiesDefined + p.colorDefined, 0);
}

TEST(PlatformUtilities, EnsureCreatorWritesOnlyWhenItDiffers)
{
    char pattern[] = "/tmp/quorel-creator-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string path = std::string(pattern) + "/data.txt";
    std::ofstream(path) << "x";
    FSSpec spec;
    ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
    EnsureThisCreatorForThisFile(&spec, 'BXq2');
    FInfo info;
    ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
    if (info.fdCreator == 'BXq2') { // the file system keeps extended attributes
        // Writing an extended attribute updates the file's change time, so an equal time before
        // and after shows that the second call wrote nothing. Nanoseconds are compared as well
        // because both calls can fall within the same second.
        struct stat before, after;
        ASSERT_EQ(stat(path.c_str(), &before), 0);
        EnsureThisCreatorForThisFile(&spec, 'BXq2');
        ASSERT_EQ(stat(path.c_str(), &after), 0);
        EXPECT_EQ(before.st_ctim.tv_nsec, after.st_ctim.tv_nsec); // nothing written again
        EXPECT_EQ(before.st_ctim.tv_sec, after.st_ctim.tv_sec);
    }
    (void)std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

TEST(StringTables, HelpTagsAndIndexedTables)
{
    for (int i = 0; i < kNumberOfHelpTagStrings; ++i) {
        for (int shortForm = 0; shortForm < 2; ++shortForm) {
            const char* text = GetPointerToInternationalHelpTagString(i, shortForm);
            ASSERT_NE(text, nullptr);
            // strlen counts bytes, not characters, so the UTF-8 dash in entry 4 takes 3 of the
            // 243.
            EXPECT_LE(std::strlen(text), 243u) << i; // fits a length-prefixed string
            // Numbers without a tag yield a single blank, not null or an empty string. The first
            // open-ended one is 119, so 118 is the last with a text.
            bool blank = (i >= 53 && i <= 59) || (i >= 73 && i <= 79) || (i >= 103 && i <= 109) || i >= 119;
            EXPECT_EQ(std::strcmp(text, " ") == 0, blank) << i;
        }
    }
    EXPECT_STREQ(THEINTERNATIONALLANGUAGEHELPSTRINGMINIMUM[4], "M-Zoom Tool\xE2\x80\x93 used for magnifying graphics");
    EXPECT_STREQ(THEINTERNATIONALLANGUAGEHELPSTRINGEXTENDED[4], THEINTERNATIONALLANGUAGEHELPSTRINGMINIMUM[4]);
    EXPECT_STREQ(GetPointerToInternationalHelpTagString(48, 1), "Window transparency slider");
    EXPECT_STREQ(GetPointerToInternationalHelpTagString(48, 0), "Drag to see the window hidden behind");
    EXPECT_STREQ(GetPointerToInternationalHelpTagString(118, 1), "Folder/worksheet marker symbol palette");
    // Out-of-range help tag numbers also give a blank, while g_str_int and g_str answer null past
    // their last entries, 5 and 11. Callers of those two have to allow for null.
    EXPECT_STREQ(GetPointerToInternationalHelpTagString(-1, 1), " ");
    EXPECT_STREQ(GetPointerToInternationalHelpTagString(332, 0), " ");
    EXPECT_STREQ(g_str_int(0), "Viewer");
    EXPECT_STREQ(g_str_int(5), "Empty");
    EXPECT_EQ(g_str_int(6), nullptr);
    EXPECT_EQ(g_str_int(9), nullptr);
    EXPECT_STREQ(g_str(0), "Formation::DecompactFormLinear");
    EXPECT_STREQ(g_str(11), "Kinetics::AddParameters");
    EXPECT_EQ(g_str(12), nullptr);
    EXPECT_EQ(g_str(-1), nullptr);
}

TEST(StringTables, HelpTagContentsCarryTheWholeTexts)
{
    HMHelpContentRec record;
    ASSERT_EQ(FillInTheHelpTagContentRecord(53, &record), 1); // a number without a tag
    EXPECT_EQ(record.content[kHMMinimumContentIndex].contentType, kHMPascalStrContent);
    EXPECT_EQ(record.content[kHMMinimumContentIndex].tagString[0], 1);
    EXPECT_EQ(record.content[kHMMinimumContentIndex].tagString[1], ' ');

    // Finds the longest extended text, the one most likely to be cut when copied. Byte 0 of a
    // Pascal string is its length and the text starts at byte 1, hence the pascal + 1 in the
    // comparison.
    int longest = 0;
    for (int i = 1; i < kNumberOfHelpTagStrings; ++i)
        if (std::strlen(GetPointerToInternationalHelpTagString(i, 0)) > std::strlen(GetPointerToInternationalHelpTagString(longest, 0)))
            longest = i;
    ASSERT_EQ(FillInTheHelpTagContentRecord(longest, &record), 1);
    const char* extended = GetPointerToInternationalHelpTagString(longest, 0);
    const unsigned char* pascal = record.content[kHMMaximumContentIndex].tagString;
    ASSERT_EQ(pascal[0], std::strlen(extended));
    EXPECT_EQ(std::memcmp(pascal + 1, extended, pascal[0]), 0);

    CFStringRef text = CFStringCreateWithCString(nullptr, "cut-off cell", kCFStringEncodingUTF8);
    ASSERT_EQ(FillInTheHelpTagContentRecordWithCFString(text, &record), 1);
    EXPECT_EQ(record.content[kHMMinimumContentIndex].contentType, kHMCFStringContent);
    // Compares pointers, so the record must carry the very string passed in. The release comes
    // after this check to keep the test's own reference until then.
    EXPECT_EQ(record.content[kHMMaximumContentIndex].tagCFString, text);
    CFRelease(text);
}

TEST(StringToolbox, FlushVolumeSucceeds)
{
    EXPECT_EQ(Bx_FlushVol("", 0), noErr);
}

} // namespace
