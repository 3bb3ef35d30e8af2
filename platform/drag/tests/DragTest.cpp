/*
 * Runs the drag API in both directions without a real pointer drag from another application. For
 * incoming drops, PlatformDeliverDrop drives the tracking and receive handlers installed on two
 * windows, and these record what they get in the structure passed as their refCon, which the test
 * then compares. The URI list parser is called directly with a table of inputs. For outgoing
 * drags, a drag is built by hand and read back through the flavour calls, with a send procedure
 * filling a promise on demand.
 */
#include "platform/drag/Drag.h"

#include "platform/core/System.h"
#include "platform/scrap/Scrap.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Serves as the refCon of both handlers. The vectors and the receive count grow over all drops of
// one test, since nothing clears them, while mouse, utxt and pict hold the latest value. The
// answer field goes the other way: the test sets it and the receive handler returns it.
struct Seen {
    std::vector<DragTrackingMessage> messages;
    std::vector<std::string> paths;
    std::vector<OSType> types;
    Point mouse{0, 0};
    int receives = 0;
    OSErr answer = noErr;
    std::string utxt, pict;
};

OSErr Tracking(DragTrackingMessage message, WindowRef, void* refCon, DragRef)
{
    static_cast<Seen*>(refCon)->messages.push_back(message);
    return noErr;
}

OSErr Receiving(WindowRef, void* refCon, DragRef drag)
{
    auto* seen = static_cast<Seen*>(refCon);
    ++seen->receives;
    GetDragMouse(drag, &seen->mouse, nullptr);
    UInt16 items = 0;
    CountDragItems(drag, &items);
    for (UInt16 i = 1; i <= items; ++i) {
        DragItemRef ref = 0;
        GetDragItemReferenceNumber(drag, i, &ref);
        FlavorType type = 0;
        // Looks at the first flavour alone, so a further flavour on the same item would go
        // unrecorded.
        GetFlavorType(drag, ref, 1, &type);
        seen->types.push_back(type);
        Size size = 0;
        // The size is asked first because the same variable then tells GetFlavorData how much room
        // the buffer has.
        GetFlavorDataSize(drag, ref, type, &size);
        std::string bytes(static_cast<size_t>(size), '\0');
        GetFlavorData(drag, ref, type, bytes.data(), &size, 0);
        // The length must match exactly before the bytes are copied over the structure; a short
        // item would otherwise be read past its end.
        if (type == kDragFlavorTypeHFS && bytes.size() == sizeof(HFSFlavor)) {
            HFSFlavor hfs;
            std::memcpy(&hfs, bytes.data(), sizeof hfs);
            seen->paths.emplace_back(hfs.fileSpec.path);
        } else if (type == 'utxt') {
            seen->utxt = bytes;
        } else if (type == 'PICT') {
            seen->pict = bytes;
        }
    }
    return seen->answer;
}

// Stands in for the picture converter: input starting with "PNG:" gives 1 and a result, so
// "PNG:px" becomes "PICT:px"; other input gives 0 and leaves pict untouched.
int FakeImageToPict(const std::string& image, std::string* pict)
{
    if (image.rfind("PNG:", 0) != 0) return 0;
    *pict = "PICT:" + image.substr(4);
    return 1;
}

// The second window has its own record, so a drop delivered to the wrong window shows up there.
struct DragTest : ::testing::Test {
    WindowRef window = nullptr, other = nullptr;
    Seen seen, otherSeen;
    void SetUp() override
    {
        ResetPlatformForTest();
        Rect bounds{100, 200, 400, 600};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &bounds, &window), noErr);
        Rect second{500, 200, 700, 600};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &second, &other), noErr);
        ASSERT_EQ(InstallTrackingHandler(NewDragTrackingHandlerUPP(Tracking), window, &seen), noErr);
        ASSERT_EQ(InstallReceiveHandler(NewDragReceiveHandlerUPP(Receiving), window, &seen), noErr);
        // The bare function works here because the UPP types are plain aliases of the procedure
        // pointers.
        ASSERT_EQ(InstallTrackingHandler(Tracking, other, &otherSeen), noErr);
        ASSERT_EQ(InstallReceiveHandler(Receiving, other, &otherSeen), noErr);
    }
    void TearDown() override
    {
        EXPECT_EQ(RemoveTrackingHandler(Tracking, window), noErr);
        EXPECT_EQ(RemoveReceiveHandler(Receiving, window), noErr);
        RemoveTrackingHandler(Tracking, other);
        RemoveReceiveHandler(Receiving, other);
        // A second removal must find nothing, which also shows that the refused duplicate install
        // left no extra entry.
        EXPECT_EQ(RemoveReceiveHandler(Receiving, window), handlerNotFoundErr);
        // The converters are not tied to a window or fixture, so they are cleared to keep the fake
        // out of later tests.
        PlatformSetScrapPictureConverters(nullptr, nullptr);
        ResetPlatformForTest();
    }
};

} // namespace

TEST_F(DragTest, AFileURIDroppedOnAWindowReachesItsReceiveHandler)
{
    EXPECT_EQ(InstallReceiveHandler(Receiving, window, &seen), duplicateHandlerErr);
    std::string list = "# dragged from the file manager\r\nfile:///tmp/quorel%20drop/a.qws\r\n"
                       "http://example.org/b\r\nfile:///tmp/b.pdf";
    // The file list is expected to win although plain text comes before it.
    ASSERT_EQ(PlatformDeliverDrop(window, Point{10, 20}, {{"text/plain", "ignored"}, {"text/uri-list", list}}), noErr);
    EXPECT_EQ(seen.receives, 1);
    EXPECT_EQ(otherSeen.receives, 0);
    EXPECT_TRUE(otherSeen.messages.empty());
    ASSERT_EQ(seen.paths.size(), 2u);
    EXPECT_EQ(seen.paths[0], "/tmp/quorel drop/a.qws");
    EXPECT_EQ(seen.paths[1], "/tmp/b.pdf");
    EXPECT_EQ(seen.types, (std::vector<OSType>{'hfs ', 'hfs '}));
    EXPECT_EQ(seen.messages, (std::vector<DragTrackingMessage>{1, 2, 3, 4, 5}));
    Rect content{};
    GetWindowBounds(window, kWindowContentRgn, &content);
    // Point holds v before h, so the local 10 is added to the top and 20 to the left to give
    // global coordinates.
    EXPECT_EQ(seen.mouse.v, content.top + 10);
    EXPECT_EQ(seen.mouse.h, content.left + 20);

    // A refusing handler's answer comes back; nothing usable is not accepted.
    seen.answer = dragNotAcceptedErr;
    EXPECT_EQ(PlatformDeliverDrop(window, Point{1, 1}, {{"text/uri-list", list}}), dragNotAcceptedErr);
    seen.answer = noErr;
    // The count carries over from the earlier drops, so it is compared with its value just before
    // this one.
    int before = seen.receives;
    EXPECT_EQ(PlatformDeliverDrop(window, Point{1, 1}, {{"text/html", "<b>"}}), dragNotAcceptedErr);
    EXPECT_EQ(seen.receives, before);
}

TEST_F(DragTest, TextAndImagesFromOtherApplications)
{
    ASSERT_EQ(PlatformDeliverDrop(window, Point{1, 1}, {{"UTF8_STRING", "h\xC3\xA9"}}), noErr);
    std::u16string expected = u"h\u00E9";
    // Three UTF-8 bytes become two UTF-16 units, hence 4 bytes, in the machine's own byte order.
    EXPECT_EQ(seen.utxt, std::string(reinterpret_cast<const char*>(expected.data()), 4));
    PlatformSetScrapPictureConverters(nullptr, FakeImageToPict);
    ASSERT_EQ(PlatformDeliverDrop(window, Point{1, 1}, {{"UTF8_STRING", "text"}, {"image/png", "PNG:px"}}), noErr);
    EXPECT_EQ(seen.pict, "PICT:px");
    EXPECT_EQ(PlatformDeliverDrop(window, Point{1, 1}, {{"image/png", "not a picture"}}), dragNotAcceptedErr);
}

TEST(DroppedURIList, ParsingTable)
{
    struct Row {
        std::string list;
        std::vector<std::string> paths;
        int refused;
    } rows[] = {
        {"file:///a\nfile:///b", {"/a", "/b"}, 0},
        {"file:///a\r\n\r\n  file:///b%20c  \r\n", {"/a", "/b c"}, 0},
        {"#file:///hidden\nfile:///x", {"/x"}, 0},
        {"file:///caf%C3%A9", {"/caf\xC3\xA9"}, 0},
        {"file:///bad%FFname\nfile:///ok", {"/ok"}, 1},
        {"file://%zz", {}, 1},
        {"https://host/x\nmailto:a@b", {}, 0},
        {std::string("file:///a\0b", 11), {}, 0},
        {"file:///" + std::string(5000, 'x'), {}, 1},
        {"", {}, 0},
    };
    for (const Row& r : rows) {
        std::vector<std::string> paths;
        EXPECT_EQ(PlatformParseDroppedURIList(r.list.data(), r.list.size(), &paths), r.refused) << r.list;
        EXPECT_EQ(paths, r.paths) << r.list;
    }
    std::string many;
    for (int i = 0; i < kMaximumDropItems + 5; ++i) many += "file:///f" + std::to_string(i) + "\n";
    std::vector<std::string> paths;
    // Of 10005 URIs the first 10000 are kept, and the excess counts as one refusal, not five.
    EXPECT_EQ(PlatformParseDroppedURIList(many.data(), many.size(), &paths), 1);
    EXPECT_EQ(paths.size(), static_cast<size_t>(kMaximumDropItems));
}

namespace {
int gSends = 0;
OSErr SendData(FlavorType type, void*, DragItemRef item, DragRef drag)
{
    ++gSends;
    const char text[] = "promised";
    // Passes 8, the length without the terminating zero.
    return SetDragItemFlavorData(drag, item, type, text, 8, 0);
}
} // namespace

TEST(OutgoingDrag, ItemsFlavoursPromisesAndBoundedReads)
{
    DragRef drag = nullptr;
    ASSERT_EQ(NewDrag(&drag), noErr);
    // Item reference 64 is chosen by the caller; both flavours added under it form one item.
    ASSERT_EQ(AddDragItemFlavor(drag, 64, 'PDF ', nullptr, 0, 0), noErr);
    ASSERT_EQ(AddDragItemFlavor(drag, 64, 'magn', "\x01\x02\x03\x04", 4, flavorSenderOnly), noErr);
    EXPECT_EQ(AddDragItemFlavor(drag, 64, 'magn', "x", 1, 0), duplicateFlavorErr);
    UInt16 count = 0;
    CountDragItems(drag, &count);
    EXPECT_EQ(count, 1);
    CountDragItemFlavors(drag, 64, &count);
    EXPECT_EQ(count, 2);
    FlavorFlags flags = 0;
    GetFlavorFlags(drag, 64, 'PDF ', &flags);
    EXPECT_TRUE(flags & flavorDataPromised);
    Size size = 0;
    EXPECT_EQ(GetFlavorDataSize(drag, 64, 'PDF ', &size), cantGetFlavorErr);  // no send procedure yet
    SetDragSendProc(drag, NewDragSendDataUPP(SendData), nullptr);
    gSends = 0;
    // Asking for the size is enough to make the send procedure run; its data is kept, so gSends is
    // still 1 after the reads below.
    ASSERT_EQ(GetFlavorDataSize(drag, 64, 'PDF ', &size), noErr);
    EXPECT_EQ(size, 8);
    char buffer[6] = {'#', '#', '#', '#', '#', '#'};
    size = 3;
    ASSERT_EQ(GetFlavorData(drag, 64, 'PDF ', buffer, &size, 2), noErr);
    EXPECT_EQ(size, 3);
    // Three bytes from offset 2 of "promised" are "omi"; the remaining # marks prove nothing was
    // written beyond the room given.
    EXPECT_EQ(std::string(buffer, 6), "omi###");
    size = 4;
    ASSERT_EQ(GetFlavorData(drag, 64, 'PDF ', buffer, &size, 100), noErr);  // past the end: nothing
    EXPECT_EQ(size, 0);
    EXPECT_EQ(gSends, 1);
    EXPECT_EQ(GetFlavorData(drag, 65, 'PDF ', buffer, &size, 0), badDragItemErr);
    EXPECT_EQ(GetFlavorData(drag, 64, 'TEXT', buffer, &size, 0), badDragFlavorErr);
    // Checked only without a display, since with one TrackDrag would run until a drop or cancel.
    if (!PlatformHasDisplay()) EXPECT_EQ(TrackDrag(drag, nullptr, nullptr), dragNotAcceptedErr);
    EXPECT_EQ(DisposeDrag(drag), noErr);
    EXPECT_EQ(DisposeDrag(drag), badDragRefErr);
    EXPECT_EQ(CountDragItems(drag, &count), badDragRefErr);
}
