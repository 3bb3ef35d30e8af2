// The splash picture, the variable-block reader and the chart-gallery cache: the shipped
// splash reads back with its frame; blocks are read, joined, cut and ended as one table of
// files; the gallery's pictures go to the cache file and come back the same, and a rewrite
// never loses a picture that was only in the file; the application's gallery holds every
// entry of the chart-type table, and its cache's index brings the pictures back only to the
// program that drew them, from a file that holds them whole.
#include "app/application/GlobalApplicationClass.h"
#include "app/icons/ChartGalleryImages.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/SolidPictures.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/platform/PlainTextFiles.h"
#include "platform/files/Files.h"
#include "platform/pict/Pict.h"
#include "viewer/records/ChartTypeTable.h"
#include "tests/support/SurfacePixels.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Adds nothing to ApplicationTest, from which the tests take app and the file helpers Make and
// PathOf; it only gives them a suite name of their own.
class ApplicationImages : public ApplicationTest {};

TEST_F(ApplicationImages, TheSplashPictureReadsBackWithItsFrame)
{
    PicHandle splash = app->LoadSplashScreenImage();
    ASSERT_NE(splash, nullptr);
    // A copy of the frame, so it does not depend on the picture handle, which is killed at the
    // end.
    const Rect frame = (*splash)->picFrame;
    EXPECT_EQ(frame.right - frame.left, 480);
    EXPECT_EQ(frame.bottom - frame.top, 300);
    cairo_surface_t* pixels = RenderPictureToSurface(splash, 0xFFFFFFFF);
    ASSERT_NE(pixels, nullptr);
    cairo_surface_write_to_png(pixels, PathOf("splash.png").c_str());
    // A second copy of the rendering goes to the path named in the environment variable, for
    // looking at by eye; without the variable nothing more is written.
    if (const char* keep = std::getenv("QUOREL_KEEP_PNG")) cairo_surface_write_to_png(pixels, keep);
    EXPECT_EQ(PixelAt(pixels, 300, 80), 0xFFFFFFu);       // the chart's white card
    const uint32_t corner = PixelAt(pixels, 0, 0);      // the dark frame
    // Only the lowest byte of the pixel is compared, so the frame's exact shade may change as long
    // as that byte stays at 0x5F or less.
    EXPECT_LT(corner & 0xFF, 0x60u);
    cairo_surface_destroy(pixels);
    KillPicture(splash);
}

// ---- variable blocks -----------------------------------------------------------------------

struct BlockCase {
    const char* name;
    std::string file;
    // The reader's expected result: 1 when it stops at an ordinary line, which is then in the
    // buffer, and 0 when the file runs out first.
    int answer;
    std::vector<std::pair<std::string, std::string>> stored;
    const char* left;  // the line left in the buffer (answer 1)
};

std::string Repeat(const std::string& text, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i) out += text;
    return out;
}

TEST_F(ApplicationImages, VariableBlocksAreReadIntoTheNamedList)
{
    const std::string longName = Repeat("\xC3\xA9", 70);       // 140 bytes of two-byte letters
    // Both strings are longer than what is stored. The last case expects 61 letters of the name,
    // 122 bytes, and 900 + 41 * 3 = 1023 bytes of the value, so a cut may fall only between whole
    // UTF-8 characters, never inside one.
    const std::string longValue = Repeat("abc", 300) + Repeat("\xE2\x82\xAC", 100);  // 900 + 300 bytes
    // The cases together fix the block rules: "$end" and a bare "$" both close a block, "$START"
    // opens one as "$start" does, value lines are joined without a break, and a block that is
    // empty or not closed before the end of the file stores nothing.
    const std::vector<BlockCase> cases = {
        {"two value lines joined", "$start Alpha\none\ntwo\n$end\nplain line\n", 1, {{"Alpha", "onetwo"}}, "plain line\n"},
        {"empty values store nothing", "$start Empty\n\n\n$end\nnext\n", 1, {}, "next\n"},
        {"comments are skipped", "$start C\n// not this\nyes\n$\n$START D\nd\n$\nx\n", 1, {{"C", "yes"}, {"D", "d"}}, "x\n"},
        {"a dollar line that is no start", "$$other\n", 1, {}, "other\n"},
        {"the file ends inside a block", "$start Open\nvalue\n", 0, {}, nullptr},
        {"the file ends after a block", "$start Last\nv\n$end\n", 0, {{"Last", "v"}}, nullptr},
        {"no block at all", "text\n", 1, {}, "text\n"},
        {"an empty file", "", 0, {}, nullptr},
        {"long name and value cut at a character", "$start " + longName + "\n" + longValue + "\n$\nq\n", 1,
         {{Repeat("\xC3\xA9", 61), Repeat("abc", 300) + Repeat("\xE2\x82\xAC", 41)}}, "q\n"},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Make("blocks.txt", c.file);
        FSSpec spec;
        ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
        int ok = 0;
        NewPlainASCIIFileReadobject reader(&spec, &ok);
        ASSERT_TRUE(ok);
        // A new list for every case, so the count checked below holds only what this file stored.
        SearchableBxNamedObjectList list;
        // The longest line of the cases, 1200 bytes and its newline, fits in here, so the size of
        // this buffer is not what shortens the long value.
        char line[2048];
        EXPECT_EQ(app->ReadLineNew_DoubleSlashLeadingIsCommentToIgnoreFetchAndStoreVariables(&reader, line, sizeof line,
                                                                                             &list),
                  c.answer);
        // Has to stop the test on a mismatch, because the loop below reads the list at every
        // expected position.
        ASSERT_EQ(list.Howmany(), static_cast<int32_t>(c.stored.size()));
        for (size_t i = 0; i < c.stored.size(); ++i) {
            EXPECT_EQ(std::string(list.GetPointerToTextAbsolutePos(i)), c.stored[i].first);
            EXPECT_EQ(std::string(static_cast<char*>(list.GetPointerToDataAbsolutePos(i))), c.stored[i].second);
            // The stored value is a malloc block that the caller of the reader frees, so this
            // comes after the last comparison that uses it.
            std::free(list.GetPointerToDataAbsolutePos(i));
        }
        if (c.left) {
            EXPECT_STREQ(line, c.left);
        }
    }
}

// ---- the chart-gallery cache ---------------------------------------------------------------

// A picture of w x h pixels of one colour.
PicHandle Picture(int w, int h, double red)
{
    // The last two colour components are fixed, so test pictures differ by their size and their
    // first component alone.
    return SolidColourPicture(w, h, red, 0.5, 0.25);
}

// The picture in its written PICT form, which lets two pictures be compared byte by byte. A null
// picture gives an empty vector, so a missing picture shows up as a failed comparison and not as a
// crash.
std::vector<uint8_t> BytesOf(PicHandle picture)
{
    std::vector<uint8_t> bytes;
    if (picture) WritePICTFromPicture(picture, &bytes);
    return bytes;
}

// Gives the application a small gallery of three undrawn-from-file entries, so that offsets and
// sizes can be checked against known pictures. The fixture and the application share the one list.
class ChartGalleryCache : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        list = new SearchableBxNamedObjectList;
        const char* names[] = {"Scatter", "Lines", "Pie"};
        for (int i = 0; i < 3; ++i) {
            auto* entry = new ChartGalleryImage;
            // The pictures are 20 x 10, 30 x 15 and 40 x 20 pixels with different colours, so an
            // entry that came back with its neighbour's picture would be noticed.
            entry->picture = Picture(20 + 10 * i, 10 + 5 * i, 0.3 * i);
            // Taken now because saving releases the pictures and leaves the entries' handles null.
            originals.push_back(BytesOf(entry->picture));
            // The middle entry gets two pointer slots, one filled and one left null by calloc, so
            // killing the list in TearDown also meets an entry with a partly filled array.
            if (i == 1) {
                entry->count = 2;
                entry->pointers = static_cast<char**>(std::calloc(2, sizeof(char*)));
                entry->pointers[0] = static_cast<char*>(std::malloc(8));
            }
            int ok = 0;
            list->Insert(names[i], entry, &ok);
        }
        app->SetTheChartGalleryImages(list);
    }
    void TearDown() override
    {
        // Killing the list also clears the application's pointer to it, as the next line checks;
        // after this neither list nor Entry may be used.
        app->KillListForChartGalleryImages(list);
        EXPECT_EQ(app->GetTheChartGalleryImages(), nullptr);
        ApplicationTest::TearDown();
    }
    // Positions count from 0 in the order of insertion, which is why Entry(i) can be compared with
    // originals[i].
    ChartGalleryImage* Entry(int i) { return static_cast<ChartGalleryImage*>(list->GetPointerToDataAbsolutePos(i)); }
    SearchableBxNamedObjectList* list = nullptr;
    std::vector<std::vector<uint8_t>> originals;
};

TEST_F(ChartGalleryCache, PicturesGoToTheCacheFileAndComeBackTheSame)
{
    ASSERT_EQ(TheGlobalApplicationClass->SaveAllChartGalleryImagesInCompactFormAndReleaseMemory(), 1);
    uint32_t offset = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Entry(i)->picture, nullptr);
        // The pictures lie in the file without gaps: the first at 0, the second at the first one's
        // size, the third at the sum of both sizes.
        EXPECT_EQ(static_cast<uint32_t>(Entry(i)->offset), offset);
        EXPECT_EQ(Entry(i)->size, originals[i].size());
        offset += Entry(i)->size;
    }
    // Asking for the gallery loads the released pictures into the existing entries and answers the
    // same list, not a new one.
    ASSERT_EQ(TheGlobalApplicationClass->GetPointerToFullyLoadedChartGallery(), list);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BytesOf(Entry(i)->picture), originals[i]) << i;

    // Releasing leaves the entries; a picture still only in the file survives a rewrite
    // that moves the pictures before it.
    app->ReleaseChartGalleryImages();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Entry(i)->picture, nullptr);
    ASSERT_EQ(TheGlobalApplicationClass->EnsureImagesInChartGalleryCacheArePopulated(), 1);
    KillPicture(Entry(0)->picture);
    Entry(0)->picture = Picture(4, 4, 1.0);  // a smaller first picture moves the others
    KillPicture(Entry(2)->picture);
    // The entry's offset and size still tell where its bytes lie in the old layout. The save has
    // to fetch them from there before the moved pictures are written over that place.
    Entry(2)->picture = nullptr;             // only in the file
    ASSERT_EQ(TheGlobalApplicationClass->SaveAllChartGalleryImagesInCompactFormAndReleaseMemory(), 1);
    ASSERT_EQ(TheGlobalApplicationClass->EnsureImagesInChartGalleryCacheArePopulated(), 1);
    EXPECT_EQ(BytesOf(Entry(1)->picture), originals[1]);
    EXPECT_EQ(BytesOf(Entry(2)->picture), originals[2]);
}

TEST_F(ChartGalleryCache, AnEntryBeyondTheFileStopsTheLoading)
{
    ASSERT_EQ(TheGlobalApplicationClass->SaveAllChartGalleryImagesInCompactFormAndReleaseMemory(), 1);
    // The entry now claims 100000 bytes more than were saved for it, which reaches past the end of
    // this small file.
    Entry(1)->size += 100000;
    EXPECT_EQ(TheGlobalApplicationClass->EnsureImagesInChartGalleryCacheArePopulated(), 0);
    EXPECT_NE(Entry(0)->picture, nullptr);
    EXPECT_EQ(Entry(1)->picture, nullptr);
    // The third entry's own offset and size are still right, but loading goes in list order and
    // ends at the first failure, while the picture loaded before it is kept.
    EXPECT_EQ(Entry(2)->picture, nullptr);
}

// ---- the application's gallery --------------------------------------------------------------

class ChartGalleryList : public ApplicationTest {
protected:
    void TearDown() override
    {
        app->KillListForChartGalleryImages(Gallery());
        ApplicationTest::TearDown();
    }
    // Fetched from the application at each use, because Reload replaces the list; an entry pointer
    // taken before a Reload must not be used after it.
    SearchableBxNamedObjectList* Gallery()
    {
        return static_cast<SearchableBxNamedObjectList*>(app->GetTheChartGalleryImages());
    }
    ChartGalleryImage* Entry(int i)
    {
        return static_cast<ChartGalleryImage*>(Gallery()->GetPointerToDataAbsolutePos(i));
    }
    // The gallery made again, as the next start makes it.
    void Reload()
    {
        // With the old list gone, the next request has to build the gallery anew, so pictures can
        // come back only through what the cache file records.
        app->KillListForChartGalleryImages(Gallery());
        ASSERT_NE(TheGlobalApplicationClass->GetPointerToFullyLoadedChartGallery(), nullptr);
    }
    // Changes the cache file: one byte at `fromEnd` bytes before its end, or its length.
    void Spoil(long fromEnd, bool cut)
    {
        int ref = 0;
        ASSERT_EQ(app->OpenChartGalleryCacheFileForUser(&ref, nullptr), 1);
        long length = 0;
        ASSERT_EQ(GetEOF(ref, &length), noErr);
        if (cut) {
            SetEOF(ref, length - fromEnd);
        } else {
            char x = 'x';
            // FSWrite takes the byte count by address, so it needs a variable.
            long one = 1;
            SetFPos(ref, fsFromStart, length - fromEnd);
            FSWrite(ref, &one, &x);
        }
        FSClose(ref);
    }
};

TEST_F(ChartGalleryList, EveryEntryOfTheTableIsInItsCategoryWithItsSettings)
{
    ASSERT_NE(TheGlobalApplicationClass->GetPointerToFullyLoadedChartGallery(), nullptr);
    SearchableBxNamedObjectList* gallery = Gallery();
    ASSERT_EQ(gallery->Howmany(), 102);
    for (int32_t i = 0; i < gallery->Howmany(); ++i) {
        ChartGalleryImage* e = Entry(i);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->picture, nullptr) << "no picture was drawn yet";
        ASSERT_EQ(e->count, 1);
        const std::string title = gallery->GetPointerToTextAbsolutePos(i);
        // A search backwards from position 0 can match only at the start, so this tests that the
        // description begins with the title.
        EXPECT_EQ(e->description.rfind(title + ": ", 0), 0u) << e->description;
        const std::string settings = e->settings;
        EXPECT_EQ(settings.rfind("0 0 bx", 0), 0u) << settings;
    }
    // In the families' order, the first entry of the first category.
    EXPECT_STREQ(Entry(0)->pointers[0], ChartFamilyTitle(ChartFamily::kScatters));
    EXPECT_STREQ(Entry(0)->settings, "0 0 bxTernaryScatterID 0 0 0 0 0 -1 -1 -1 -1 -1 -1 -1 -1 -1 -1");
    EXPECT_STREQ(Entry(101)->pointers[0], ChartFamilyTitle(ChartFamily::kBusinessAndMultiSeries));
}

TEST_F(ChartGalleryList, TheIndexBringsThePicturesBackOnlyForTheProgramThatDrewThem)
{
    ASSERT_NE(TheGlobalApplicationClass->GetPointerToFullyLoadedChartGallery(), nullptr);
    Entry(0)->picture = Picture(96, 96, 0.2);
    Entry(7)->picture = Picture(96, 96, 0.9);
    // Kept before the save, which releases both pictures.
    const std::vector<uint8_t> first = BytesOf(Entry(0)->picture), eighth = BytesOf(Entry(7)->picture);
    ASSERT_EQ(TheGlobalApplicationClass->SaveAllChartGalleryImagesInCompactFormAndReleaseMemory(), 1);
    ASSERT_NO_FATAL_FAILURE(Reload());
    EXPECT_EQ(BytesOf(Entry(0)->picture), first);
    EXPECT_EQ(BytesOf(Entry(7)->picture), eighth);
    EXPECT_EQ(Entry(1)->picture, nullptr) << "an entry never drawn stays to be drawn";
    EXPECT_EQ(Entry(1)->size, 0u);

    // Another program's stamp, a damaged tag and a cut file: every picture is drawn again.
    const long tail = 4 + 64 + 4;
    // The tail is 72 bytes, so the first case writes 66 bytes before the end: 6 bytes into the
    // tail, past its first 4 bytes and inside the 64-byte stamp. The second changes a byte of the
    // closing 4, and the third shortens the file by 9 bytes.
    for (const auto& [fromEnd, cut] : {std::pair<long, bool>{tail - 6, false}, {2, false}, {9, true}}) {
        SCOPED_TRACE(fromEnd);
        ASSERT_NO_FATAL_FAILURE(Spoil(fromEnd, cut));
        ASSERT_NO_FATAL_FAILURE(Reload());
        for (int i : {0, 7}) {
            EXPECT_EQ(Entry(i)->picture, nullptr);
            // A size of 0 shows that the entry's place in the file was forgotten too, so it looks
            // like one that was never drawn.
            EXPECT_EQ(Entry(i)->size, 0u);
        }
        // Written afresh for the next case.
        Entry(0)->picture = Picture(96, 96, 0.2);
        // Saving replaces the spoiled end of the file, so each case starts from a good file with
        // one change. Only entry 0 is drawn again here, so it carries the check in the later
        // cases.
        ASSERT_EQ(TheGlobalApplicationClass->SaveAllChartGalleryImagesInCompactFormAndReleaseMemory(), 1);
    }
}

} // namespace
