/*
 * Drives the clipboard calls from both sides: flavours are put and read back within the program,
 * read as another application would read them, and replaced by contents another application
 * supplies. The fixture empties the process-wide clipboard state around each test and puts fake
 * picture converters in place, so text prefixes show which way a picture was converted. The
 * round-trip and line-end checks are plain functions taking the fixture, so that one body serves
 * both the ordinary suite and the suite that needs a display. Tests normally take a new reference
 * after clearing, put flavours through it, and read through whatever reference is current.
 */
#include "platform/scrap/Scrap.h"

#include "platform/pict/Pict.h"
#include "platform/testing/ClipboardFake.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Stand-ins for the picture module's converters: a "PICT" is "PICT:" + payload and a PNG
// is "PNG:" + payload, so the tests see which way a picture travelled.
int FakePictToPNG(const std::string& pict, std::string* png)
{
    // rfind with position 0 can match only at the start, so this is a prefix test; on a mismatch
    // the output string is left as it was.
    if (pict.rfind("PICT:", 0) != 0) return 0;
    *png = "PNG:" + pict.substr(5);
    return 1;
}
int FakeImageToPict(const std::string& image, std::string* pict)
{
    if (image.rfind("PNG:", 0) != 0) return 0;
    *pict = "PICT:" + image.substr(4);
    return 1;
}

// Converters and clipboard contents outlive a single test, so both are set before and put back
// after each one. A test that wants the real converters must pass nulls itself, since SetUp
// installs the fakes.
struct ScrapTest : ::testing::Test {
    void SetUp() override
    {
        PlatformScrapReset();
        PlatformSetScrapPictureConverters(FakePictToPNG, FakeImageToPict);
    }
    void TearDown() override
    {
        PlatformSetScrapPictureConverters(nullptr, nullptr);
        PlatformScrapReset();
    }
    // Clearing comes first because it makes this program the owner and makes older references
    // stale; a put after foreign contents is refused without it. The checks are EXPECT because the
    // ASSERT macros return without a value and cannot be used in a function that returns one.
    ScrapRef Fresh()
    {
        EXPECT_EQ(ClearCurrentScrap(), noErr);
        ScrapRef scrap = nullptr;
        EXPECT_EQ(GetCurrentScrap(&scrap), noErr);
        return scrap;
    }
    std::string Read(ScrapFlavorType type)
    {
        ScrapRef scrap = nullptr;
        GetCurrentScrap(&scrap);
        Size size = -1;
        if (GetScrapFlavorSize(scrap, type, &size) != noErr) return "<none>";
        std::string bytes(static_cast<size_t>(size), '\0');
        // The room is passed in a copy because the call overwrites it with the count written;
        // comparing it with size catches a short read.
        Size room = size;
        if (GetScrapFlavorData(scrap, type, &room, bytes.data()) != noErr || room != size) return "<bad>";
        return bytes;
    }
};

std::string UTF16Of(const std::u16string& text)
{
    return std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
}

// Round trips of text, PDF and a picture, ours read back and read by another application.
void CheckRoundTrips(ScrapTest& t)
{
    // The literal is split before "e" because a hex escape takes every hex digit that follows, and
    // "\x9Fe" would be read as one escape. The text holds LF but no CR, so it leaves the program
    // unchanged.
    const std::string text = "Gr\xC3\xBC\xC3\x9F" "e\n\xF0\x9D\x84\x9E line 2";
    ScrapRef scrap = t.Fresh();
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, static_cast<Size>(text.size()), text.data()), noErr);
    EXPECT_EQ(t.Read(kScrapFlavorTypeText), text);
    std::string pasted;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("UTF8_STRING", &pasted));
    EXPECT_EQ(pasted, text);

    const std::string pdf = "%PDF-1.4\n\0binary\xFF\n%%EOF";
    scrap = t.Fresh();
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypePDF, 0, static_cast<Size>(pdf.size()), pdf.data()), noErr);
    EXPECT_EQ(t.Read(kScrapFlavorTypePDF), pdf);
    ASSERT_TRUE(ReadClipboardAsForeignApplication("application/pdf", &pasted));
    EXPECT_EQ(pasted, pdf);

    const std::string pict = "PICT:pixels\x01\x02";
    scrap = t.Fresh();
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypePicture, 0, static_cast<Size>(pict.size()), pict.data()), noErr);
    EXPECT_EQ(t.Read(kScrapFlavorTypePicture), pict);
    ASSERT_TRUE(ReadClipboardAsForeignApplication("image/x-pict", &pasted));
    EXPECT_EQ(pasted, pict);
    // The same flavour is offered under a second type, and here the converter runs: the prefix
    // changes from "PICT:" to "PNG:" while the payload stays.
    ASSERT_TRUE(ReadClipboardAsForeignApplication("image/png", &pasted));
    EXPECT_EQ(pasted, "PNG:pixels\x01\x02");

    // Back from other applications: text as 'TEXT' and 'utxt', PDF, and pictures from
    // PNG or from PICT bytes.
    FakeForeignClipboard({{"UTF8_STRING", "h\xC3\xA9llo"}, {"application/pdf", pdf}, {"image/png", "PNG:abc"}});
    EXPECT_EQ(t.Read(kScrapFlavorTypeText), "h\xC3\xA9llo");
    EXPECT_EQ(t.Read(kScrapFlavorTypeUnicode), UTF16Of(u"h\u00E9llo"));
    EXPECT_EQ(t.Read(kScrapFlavorTypePDF), pdf);
    EXPECT_EQ(t.Read(kScrapFlavorTypePicture), "PICT:abc");
    // With both picture types on offer the PICT bytes must win; had the PNG been taken, the result
    // would be "PICT:other".
    FakeForeignClipboard({{"image/x-pict", pict}, {"image/png", "PNG:other"}});
    EXPECT_EQ(t.Read(kScrapFlavorTypePicture), pict);
    EXPECT_EQ(t.Read(kScrapFlavorTypeText), "<none>");
}

} // namespace

TEST_F(ScrapTest, FlavourTable)
{
    struct Row {
        ScrapFlavorType flavor;
        const char* mime;
    } rows[] = {
        {'TEXT', "text/plain;charset=utf-8"}, {'utxt', "text/plain;charset=utf-8"}, {'PDF ', "application/pdf"},
        {'PICT', "image/x-pict"},            {'BXob', "application/x-quorel-BXob"},
    };
    for (const Row& r : rows) {
        auto mimes = PlatformScrapMimeTypesForFlavor(r.flavor);
        ASSERT_FALSE(mimes.empty());
        EXPECT_EQ(mimes[0], r.mime);
    }
    // The second entry is what lets programs that cannot read PICT paste the picture.
    EXPECT_EQ(PlatformScrapMimeTypesForFlavor('PICT')[1], "image/png");
    struct Back {
        const char* mime;
        ScrapFlavorType flavor;
    } back[] = {
        {"UTF8_STRING", 'TEXT'},     {"text/plain", 'TEXT'},   {"STRING", 'TEXT'},
        {"application/pdf", 'PDF '}, {"image/png", 'PICT'},    {"image/x-pict", 'PICT'},
        {"image/jpeg", 'PICT'},      {"application/x-quorel-BXob", 'BXob'},
        {"application/x-quorel-BX", 0}, {"text/html", 0},      {"", 0},
    };
    // The mapping back is not one to one: 'utxt' goes out under a text type, yet text types come
    // back as 'TEXT'. A private type needs a full four-character code after its prefix, so "BX"
    // gives 0. The MIME type is streamed so that a failure names its row.
    for (const Back& b : back) EXPECT_EQ(PlatformScrapFlavorForMimeType(b.mime), b.flavor) << b.mime;
}

// A failed ASSERT inside the helper leaves only the helper, so it should stay the last step of the
// test.
TEST_F(ScrapTest, RoundTripsOfTextPDFAndPicture) { CheckRoundTrips(*this); }

// Through the display the tests own the X server's clipboard, which tests running beside
// them would take away: they run one at a time, as the real-input suites do.
class ScrapRealInputTest : public ScrapTest {};

TEST_F(ScrapRealInputTest, RoundTripsThroughTheDisplay)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    PlatformScrapReset();
    CheckRoundTrips(*this);
}

TEST_F(ScrapTest, FlavourDataIsNeverWrittenPastTheRoomGiven)
{
    ScrapRef scrap = Fresh();
    const char text[] = "0123456789";
    ASSERT_EQ(PutScrapFlavor(scrap, 'TEXT', 0, 10, text), noErr);
    // The buffer is twice the room that will be declared, so bytes written past the fourth would
    // replace a '#' and show up.
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    Size room = 4;
    ASSERT_EQ(GetScrapFlavorData(scrap, 'TEXT', &room, buffer), noErr);
    EXPECT_EQ(room, 4);
    EXPECT_EQ(std::string(buffer, 8), "0123####");
    room = -1;
    EXPECT_EQ(GetScrapFlavorData(scrap, 'TEXT', &room, buffer), paramErr);
    // Zero room is valid and needs no destination, whereas the negative room above is a parameter
    // error.
    room = 0;
    EXPECT_EQ(GetScrapFlavorData(scrap, 'TEXT', &room, nullptr), noErr);
    EXPECT_EQ(room, 0);
    room = 8;
    EXPECT_EQ(GetScrapFlavorData(scrap, 'PDF ', &room, buffer), noTypeErr);
}

TEST_F(ScrapTest, FlavoursListedAndChecked)
{
    ScrapRef scrap = Fresh();
    // Taken after Fresh, so the change made by its clear is already counted and the later
    // comparison sees only the puts.
    UInt32 before = PlatformScrapChangeCount();
    ASSERT_EQ(PutScrapFlavor(scrap, 'TEXT', 0, 1, "a"), noErr);
    ASSERT_EQ(PutScrapFlavor(scrap, 'BXob', kScrapFlavorMaskSenderOnly, 2, "xy"), noErr);
    EXPECT_EQ(PutScrapFlavor(scrap, 'TEXT', 0, 1, "b"), duplicateScrapFlavorErr);
    EXPECT_EQ(PutScrapFlavor(scrap, 0, 0, 1, "b"), illegalScrapFlavorTypeErr);
    // Among negative sizes only -1 has a meaning, as the unknown size of a promise; -5 is refused.
    EXPECT_EQ(PutScrapFlavor(scrap, 'abcd', 0, -5, "b"), illegalScrapFlavorSizeErr);
    EXPECT_EQ(PutScrapFlavor(scrap, 'abcd', 0x100, 1, "b"), illegalScrapFlavorFlagsErr);
    // The four refused puts must leave no trace, so the count is still two.
    UInt32 count = 0;
    ASSERT_EQ(GetScrapFlavorCount(scrap, &count), noErr);
    EXPECT_EQ(count, 2u);
    // Room for one entry while two flavours exist: the list is cut to the room without an error,
    // and the first flavour put comes first.
    ScrapFlavorInfo info[1];
    UInt32 room = 1;
    ASSERT_EQ(GetScrapFlavorInfoList(scrap, &room, info), noErr);
    EXPECT_EQ(room, 1u);
    EXPECT_EQ(info[0].flavorType, static_cast<ScrapFlavorType>('TEXT'));
    ScrapFlavorFlags flags = 0;
    ASSERT_EQ(GetScrapFlavorFlags(scrap, 'BXob', &flags), noErr);
    EXPECT_EQ(flags, kScrapFlavorMaskSenderOnly);
    std::string outside;
    EXPECT_FALSE(ReadClipboardAsForeignApplication("application/x-quorel-BXob", &outside)); // sender only
    EXPECT_EQ(PlatformScrapChangeCount(), before);
    // After a change of hands the old reference is refused and a new one is handed out.
    ASSERT_EQ(ClearCurrentScrap(), noErr);
    EXPECT_GT(PlatformScrapChangeCount(), before);
    Size size = 0;
    EXPECT_EQ(GetScrapFlavorSize(scrap, 'TEXT', &size), badScrapRefErr);
    EXPECT_EQ(PutScrapFlavor(scrap, 'TEXT', 0, 1, "a"), badScrapRefErr);
    ScrapRef now = nullptr;
    GetCurrentScrap(&now);
    EXPECT_NE(now, scrap);
    // The new reference is valid but its scrap is empty, hence noTypeErr here against
    // badScrapRefErr for the old one.
    EXPECT_EQ(GetScrapFlavorSize(now, 'TEXT', &size), noTypeErr);
}

namespace {
// Counts the keeper's calls, and its address doubles as the user data, so the keeper can check
// that the pointer registered with it comes back.
int gKeeperCalls = 0;
bool gKeeperDelivers = true;
// Delivers by putting the flavour again with data, through the reference it was handed. With
// gKeeperDelivers false it reports success but puts nothing, which the caller must still treat as
// a broken promise.
OSStatus Keeper(ScrapRef scrap, ScrapFlavorType type, void* userData)
{
    ++gKeeperCalls;
    EXPECT_EQ(userData, &gKeeperCalls);
    if (!gKeeperDelivers) return noErr;
    // "promised text" is 13 bytes, matching the size promised for 'TEXT' in the test below.
    std::string data = type == 'PICT' ? "PICT:made" : "promised text";
    return PutScrapFlavor(scrap, type, 0, static_cast<Size>(data.size()), data.data());
}
} // namespace

TEST_F(ScrapTest, PromisesAreKeptWhenAskedFor)
{
    // These globals keep their values between tests in one process, so they are set again here.
    gKeeperCalls = 0;
    gKeeperDelivers = true;
    ScrapRef scrap = Fresh();
    ASSERT_EQ(SetScrapPromiseKeeper(scrap, NewScrapPromiseKeeperUPP(Keeper), &gKeeperCalls), noErr);
    ASSERT_EQ(PutScrapFlavor(scrap, 'PICT', 0, kScrapFlavorSizeUnknown, nullptr), noErr);
    ASSERT_EQ(PutScrapFlavor(scrap, 'TEXT', 0, 13, nullptr), noErr);
    EXPECT_EQ(PutScrapFlavor(scrap, 'TEXT', 0, 13, nullptr), duplicateScrapFlavorErr);
    Size size = 0;
    ASSERT_EQ(GetScrapFlavorSize(scrap, 'TEXT', &size), noErr);  // the size was promised
    EXPECT_EQ(size, 13);
    EXPECT_EQ(gKeeperCalls, 0);
    EXPECT_EQ(Read('PICT'), "PICT:made");  // an unknown size is kept at once
    EXPECT_EQ(gKeeperCalls, 1);
    // 'PICT' has been delivered by now, so only 'TEXT' is still open and the count rises by one,
    // from 1 to 2. The read that follows finds the bytes already there and leaves it at 2.
    ASSERT_EQ(CallInScrapPromises(), noErr);
    EXPECT_EQ(gKeeperCalls, 2);
    EXPECT_EQ(Read('TEXT'), "promised text");
    EXPECT_EQ(gKeeperCalls, 2);

    // A keeper that delivers nothing, and a promise without a keeper.
    gKeeperDelivers = false;
    scrap = Fresh();
    SetScrapPromiseKeeper(scrap, Keeper, &gKeeperCalls);
    PutScrapFlavor(scrap, 'PDF ', 0, kScrapFlavorSizeUnknown, nullptr);
    EXPECT_EQ(GetScrapFlavorSize(scrap, 'PDF ', &size), scrapPromiseNotKeptErr);
    scrap = Fresh();
    PutScrapFlavor(scrap, 'PDF ', 0, kScrapFlavorSizeUnknown, nullptr);
    EXPECT_EQ(GetScrapFlavorSize(scrap, 'PDF ', &size), scrapPromiseNotKeptErr);
}

TEST_F(ScrapTest, ForeignTextInLatin1AndUnreadablePictures)
{
    // 0xE9 is e-acute in Latin-1 and must arrive as the UTF-8 pair C3 A9. The image lacks the
    // "PNG:" prefix, so the fake converter refuses it and the picture reads as absent.
    FakeForeignClipboard({{"STRING", "caf\xE9"}, {"image/png", "not a png"}});
    EXPECT_EQ(Read('TEXT'), "caf\xC3\xA9");
    EXPECT_EQ(Read('PICT'), "<none>");
    ScrapRef scrap = nullptr;
    GetCurrentScrap(&scrap);
    EXPECT_EQ(PutScrapFlavor(scrap, 'TEXT', 0, 1, "a"), processStateIncorrectErr);  // clear first
}

TEST_F(ScrapTest, PicturesTravelAsPNGAndComeBackAsPICT)
{
    PlatformSetScrapPictureConverters(nullptr, nullptr);  // the real picture and image modules
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3, 2);
    cairo_t* cr = cairo_create(pixels);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    // Paints the rightmost of three columns blue over the red, so a mirrored or shifted picture
    // would fail the pixel checks at the end.
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 2, 0, 1, 2);
    cairo_fill(cr);
    cairo_destroy(cr);
    std::vector<uint8_t> pict;
    // Rect runs top, left, bottom, right, so 2 is the height and 3 the width.
    ASSERT_TRUE(WritePICTFromSurface(pixels, Rect{0, 0, 2, 3}, &pict));
    cairo_surface_destroy(pixels);

    ScrapRef scrap = Fresh();
    ASSERT_EQ(PutScrapFlavor(scrap, 'PICT', 0, static_cast<Size>(pict.size()), pict.data()), noErr);
    std::string png;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("image/png", &png));
    ASSERT_GT(png.size(), 8u);
    // A PNG begins with an eight-byte signature whose bytes 1 to 3 spell "PNG"; the size check
    // above keeps substr within the string.
    EXPECT_EQ(png.substr(1, 3), "PNG");

    FakeForeignClipboard({{"image/png", png}});
    std::string back = Read('PICT');
    Rect frame{};
    cairo_surface_t* read = nullptr;
    ASSERT_EQ(ReadPICTToSurface(reinterpret_cast<const uint8_t*>(back.data()), back.size(), &frame, &read), noErr);
    EXPECT_EQ(frame.right - frame.left, 3);
    EXPECT_EQ(frame.bottom - frame.top, 2);
    // Cairo requires a flush before a surface's pixels are read directly.
    cairo_surface_flush(read);
    auto* row = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(read));
    // The mask drops the alpha byte, leaving red, green and blue. Only the first row is read, so
    // the stride does not matter.
    EXPECT_EQ(row[0] & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(row[2] & 0xFFFFFF, 0x0000FFu);
    cairo_surface_destroy(read);
}

namespace {
// Inside, text lines end with CR; another application sees LF, and what it copies comes in
// with CR; our own bytes are never touched in between.
void CheckLineEnds(ScrapTest& t)
{
    // Holds all three line ends: the lone CR becomes LF, CR LF becomes a single LF, and the LF
    // stays, giving four lines outside.
    const std::string ours = "A\tB\r1\t\r\n2\t3\nlast";
    ScrapRef scrap = t.Fresh();
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, 0, static_cast<Size>(ours.size()), ours.data()), noErr);
    EXPECT_EQ(t.Read(kScrapFlavorTypeText), ours);
    std::string pasted;
    ASSERT_TRUE(ReadClipboardAsForeignApplication("UTF8_STRING", &pasted));
    EXPECT_EQ(pasted, "A\tB\n1\t\n2\t3\nlast");

    std::u16string units = u"x\ry";
    scrap = t.Fresh();
    ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeUnicode, 0, static_cast<Size>(units.size() * 2), units.data()),
              noErr);
    // Only 'utxt' was put, so the UTF-8 text must be made from the UTF-16 units, with the line end
    // changed as well.
    ASSERT_TRUE(ReadClipboardAsForeignApplication("UTF8_STRING", &pasted));
    EXPECT_EQ(pasted, "x\ny");

    // CR LF, LF, CR and a final LF each become one CR. Turning CR LF into two would give an empty
    // line after "a".
    FakeForeignClipboard({{"UTF8_STRING", "a\r\nb\nc\rd\n"}});
    EXPECT_EQ(t.Read(kScrapFlavorTypeText), "a\rb\rc\rd\r");
    EXPECT_EQ(t.Read(kScrapFlavorTypeUnicode), UTF16Of(u"a\rb\rc\rd\r"));
}
} // namespace

TEST_F(ScrapTest, LineEndsChangeOnlyAtTheBoundaryWithOtherApplications) { CheckLineEnds(*this); }

TEST_F(ScrapRealInputTest, LineEndsChangeAtTheBoundaryThroughTheDisplay)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    PlatformScrapReset();
    CheckLineEnds(*this);
}
