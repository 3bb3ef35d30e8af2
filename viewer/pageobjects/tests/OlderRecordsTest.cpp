// Older flat records of drawn objects: fixtures of versions 0 to 2 built from the record's
// offsets, their payloads, refusals, group ids resolved, and the version 2 writer read back.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/files/FileObject.h"
#include "platform/core/Memory.h"
#include "tests/support/ScratchFolderTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/tests/DescribePageObject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

template <typename T> Bytes Raw(T v) { return Bytes(reinterpret_cast<const char*>(&v), sizeof v); }
Bytes OlderText(const Bytes& t) { return Raw<int32_t>(int32_t(t.size())) + t; }

// A record of the given version: the fixed part from the table of offsets, then `payload`.
Bytes Record(int version, int32_t kind, int32_t orientation, const Bytes& payload, uint32_t id = 0,
             const Bytes& font = "Helvetica")
{
    Bytes b = Raw<uint32_t>(id) + Raw<uint16_t>(0xFFFF) + Raw<uint16_t>(0) + Raw<uint16_t>(0) + Raw<uint16_t>(0) +
              Raw<uint16_t>(0) + Raw<uint16_t>(0xFFFF) + Raw<int32_t>(orientation) + Raw<int32_t>(0) +
              Raw<int16_t>(0) + OlderText(font) + Raw<int32_t>(14) + Raw<uint8_t>(2) + Raw<uint8_t>(0) +
              Raw<int16_t>(-1) + Raw<int32_t>(kind) + Raw<int8_t>(0) + Raw<int8_t>(1) + Raw<int8_t>(0) +
              Raw<int8_t>(0) + Raw<int8_t>(0) + Raw<int32_t>(10) + Raw<int32_t>(50) + Raw<int32_t>(20) +
              Raw<int32_t>(80) + Raw<int32_t>(50) + Raw<int32_t>(20) + Raw<int32_t>(10) + Raw<int32_t>(80);
    if (version >= 1) b += Raw<double>(0.5) + Raw<double>(0.25);
    if (version >= 2) b += Raw<double>(1) + Raw<double>(2) + Raw<double>(3) + Raw<double>(4);
    return b + payload;
}

class OlderRecords : public ScratchFolderTest {
protected:
    // Reads `count` records from the bytes into the page; the last read's result.
    int ReadAll(const Bytes& bytes, int version, VoidPointerStack* page, int count = 1, long* end = nullptr)
    {
        std::ofstream(PathOf("older"), std::ios::binary | std::ios::trunc) << bytes;
        int ok = 0;
        FileObject file(PathOf("older").c_str(), &ok);
        if (!ok || !file.OpenBinaryFileForRead()) return -1;
        long position = 0;
        int good = 1;
        for (int i = 0; i < count && good; ++i) {
            auto* o = new BXOtherPlotObjects();
            good = o->Read(&file, &position, version);
            if (good)
                page->Push(o);
            else
                delete o;
        }
        if (end) *end = position;
        file.CloseFile();
        return good;
    }
    BXOtherPlotObjects* At(VoidPointerStack* page, int i) { return static_cast<BXOtherPlotObjects*>(page->GetItem(i)); }
    void TearDown() override
    {
        for (VoidPointerStack* page : pages) {
            for (int32_t i = 0; i < page->Howmany(); ++i)
                if (At(page, i)->GetState() == kPageObjectGroup && !At(page, i)->HoldsMemberPositions())
                    delete At(page, i)->GiveMeYourListAndGiveUpOwnerShip();
            void* item = nullptr;
            while (page->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
            delete page;
        }
        ScratchFolderTest::TearDown();
    }
    VoidPointerStack* Page()
    {
        pages.push_back(new VoidPointerStack);
        return pages.back();
    }
    std::vector<VoidPointerStack*> pages;
};

} // namespace

TEST_F(OlderRecords, FixedPartsOfEachVersion)
{
    struct Case {
        const char* name;
        int version;
        int32_t kind, orientation;
        int wantKind, wantOrientation, wantType, wantInvisible;
        double wantFill;
    };
    const Case cases[] = {
        {"version 0 line keeps its orientation", 0, 1, 5, 1, 5, 1, 0, 1.0},
        {"version 1 line takes it as line type", 1, 1, 5, 1, 0, 5, 0, 0.5},
        {"version 2 line orientation above 24", 2, 1, 30, 1, 0, 1, 0, 0.5},
        {"version 2 line negative orientation", 2, 1, -1, 1, 0, 1, 0, 0.5},
        {"version 1 text line keeps its orientation", 1, 0, 30, 0, 30, -2, 0, 0.5},
        {"invisible rectangle", 2, 2 - 10000, 0, 2, 0, 0, 1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoidPointerStack* page = Page();
        const Bytes payload = c.wantKind == 2 ? Raw<int32_t>(0) : c.wantKind == 0 ? OlderText("hi") : "";
        const Bytes bytes = Record(c.version, c.kind, c.orientation, payload);
        long end = 0;
        ASSERT_EQ(ReadAll(bytes, c.version, page, 1, &end), 1);
        EXPECT_EQ(end, long(bytes.size()));
        BXOtherPlotObjects* o = At(page, 0);
        EXPECT_EQ(o->GetState(), c.wantKind);
        EXPECT_EQ(o->GetTextOrientation(), c.wantOrientation);
        if (c.wantType) EXPECT_EQ(o->GetLineType(), c.wantType);
        EXPECT_EQ(o->IsInvisible(), c.wantInvisible);
        double fill = 0, line = 0;
        o->GetFillAndLineOpaqueness(&fill, &line);
        EXPECT_EQ(fill, c.wantFill);
        EXPECT_EQ(o->GetFrame()->left, 20);
        EXPECT_EQ(o->GetOrigo()->v, 50);
    }
}

TEST_F(OlderRecords, PayloadsAndRefusals)
{
    const Bytes pdf = "%PDF-1.4 x";
    const Bytes image = Raw<int32_t>(1) + OlderText("<PDF Begin>") + Raw<int32_t>(int32_t(pdf.size())) + pdf + OlderText("<Pict End>");
    VoidPointerStack* page = Page();
    ASSERT_EQ(ReadAll(Record(2, 3, 1, image), 2, page), 1) << "a PDF ended by a picture's tag";
    ASSERT_NE(At(page, 0)->GetPDFHandleForObject(), nullptr);
    EXPECT_EQ(GetHandleSize(At(page, 0)->GetPDFHandleForObject()), long(pdf.size()));

    TakeLog();
    EXPECT_EQ(ReadAll(Record(2, 12, 1, ""), 2, Page()), 1);
    EXPECT_NE(TakeLog().find("@ 66jp100ju"), std::string::npos);

    const Bytes points = Raw<int32_t>(1) + Raw<int32_t>(2) + Bytes("S") + Raw<int32_t>(40000) + Raw<int32_t>(-5) +
                         Bytes(" ") + Raw<int32_t>(7) + Raw<int32_t>(8);
    VoidPointerStack* polygons = Page();
    ASSERT_EQ(ReadAll(Record(1, 9, 1, points), 1, polygons), 1);
    EXPECT_EQ(At(polygons, 0)->GetNumberOfSmoothedPoints(), 1);
    EXPECT_EQ(static_cast<Point*>(At(polygons, 0)->GetPolygon()->GetPointerToDataAbsolutePos(0))->v, 40000)
        << "points stay 32-bit in memory";

    struct Refusal {
        const char* name;
        Bytes bytes;
        const char* log;
    };
    const Refusal refusals[] = {
        {"a text frame", Record(2, 10, 0, Raw<int32_t>(0)), nullptr},
        {"an image count beyond the file",
         Record(2, 3, 1, Raw<int32_t>(1) + OlderText("<Pict Begin>") + Raw<int32_t>(0x7FFFFFF0) + "abc"), nullptr},
        {"another begin tag", Record(2, 3, 1, Raw<int32_t>(1) + OlderText("<Movie Begin>") + Raw<int32_t>(0)), nullptr},
        {"a point named x", Record(2, 8, 1, Raw<int32_t>(1) + Raw<int32_t>(1) + "x" + Raw<int32_t>(0) + Raw<int32_t>(0)),
         "@ mmm000156"},
        {"a point count beyond the file", Record(2, 8, 1, Raw<int32_t>(1) + Raw<int32_t>(1000000)), nullptr},
        {"no font name", Record(2, 2, 1, Raw<int32_t>(0), 0, ""), "@ hhas vvvvvv6"},
        {"a truncated fixed part", Record(2, 2, 1, "").substr(0, 60), nullptr},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        TakeLog();
        VoidPointerStack* p = Page();
        EXPECT_EQ(ReadAll(r.bytes, 2, p), 0);
        EXPECT_EQ(p->Howmany(), 0);
        const std::string log = TakeLog();
        if (r.log) EXPECT_NE(log.find(r.log), std::string::npos);
        if (std::string(r.name) == "a point named x") EXPECT_NE(log.find("\nx"), std::string::npos) << log;
    }
}

TEST_F(OlderRecords, GroupIdsResolveToTheObjectsCarryingThem)
{
    const Bytes group = Record(2, 20, 1, Raw<int32_t>(1) + Raw<int32_t>(2) + Raw<int32_t>(4) + Raw<int32_t>(7), 0);
    const Bytes bytes = group + Record(2, 6, 1, "", 7) + Record(2, 6, 1, "", 4) + Record(2, 6, 1, "", 4);
    VoidPointerStack* page = Page();
    ASSERT_EQ(ReadAll(bytes, 2, page, 4), 1);
    ASSERT_EQ(ResolveOTherObjectIDsIntoActualPointers(page), 1);
    VoidPointerStack* members = At(page, 0)->GetMemberList();
    ASSERT_EQ(members->Howmany(), 2);
    EXPECT_EQ(members->GetItem(0), page->GetItem(2)) << "the first object carrying id 4";
    EXPECT_EQ(members->GetItem(1), page->GetItem(1));

    TakeLog();
    VoidPointerStack* missing = Page();
    const Bytes nine = Record(2, 20, 1, Raw<int32_t>(1) + Raw<int32_t>(1) + Raw<int32_t>(9));
    ASSERT_EQ(ReadAll(nine + Record(2, 6, 1, "", 4), 2, missing, 2), 1);
    EXPECT_EQ(ResolveOTherObjectIDsIntoActualPointers(missing), 0);
    EXPECT_NE(TakeLog().find("@ yy93hg"), std::string::npos);

    VoidPointerStack* empty = Page();
    ASSERT_EQ(ReadAll(Record(2, 20, 1, Raw<int32_t>(0)), 2, empty), 1);
    EXPECT_EQ(ResolveOTherObjectIDsIntoActualPointers(empty), 0) << "a group record with flag 0";

    // Two groups naming each other would make drawing recurse without end.
    VoidPointerStack* cycle = Page();
    const Bytes a = Record(2, 20, 1, Raw<int32_t>(1) + Raw<int32_t>(1) + Raw<int32_t>(1), 0);
    const Bytes b = Record(2, 20, 1, Raw<int32_t>(1) + Raw<int32_t>(1) + Raw<int32_t>(0), 1);
    ASSERT_EQ(ReadAll(a + b, 2, cycle, 2), 1);
    EXPECT_EQ(ResolveOTherObjectIDsIntoActualPointers(cycle), 0);
}

TEST_F(OlderRecords, TheVersionTwoWriterReadsBack)
{
    VoidPointerStack* page = Page();
    auto* poly = new BXOtherPlotObjects();
    poly->SetState(9);
    auto* list = new SearchableBxNamedObjectList;
    int ok = 0;
    list->Insert("S", new Point{10, 20}, &ok);
    list->Insert(" ", new Point{30, 40}, &ok);
    list->Insert(" ", new Point{50, 60}, &ok);
    poly->SetPolygon(list);
    poly->SetFrameFromPolygon();
    poly->SetLineType(7);
    poly->SetFont(32000);   // no family of that number: written as the fallback family
    auto* text = new BXOtherPlotObjects();
    text->SetState(0);
    text->SetText("older");
    text->SetTextOrientation(90);
    text->SetInvisible(1);
    page->Push(poly);
    page->Push(text);

    {
        FileObject file(PathOf("written").c_str(), &ok);
        ASSERT_TRUE(ok && file.OpenBinaryFileForWrite());
        long at = 0;
        for (int32_t i = 0; i < 2; ++i) {
            const long n = At(page, i)->SaveReturnBytesWritten(&file, at, i, page);
            ASSERT_GT(n, 0);
            at += n;
        }
        file.CloseFile();
    }
    std::ifstream in(PathOf("written"), std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find(OlderText("Helvetica")), Bytes::npos);
    VoidPointerStack* back = Page();
    ASSERT_EQ(ReadAll(bytes, 2, back, 2), 1);
    BXOtherPlotObjects* p = At(back, 0);
    EXPECT_EQ(p->GetNumberOfSmoothedPoints(), 1);
    EXPECT_EQ(p->GetLineType(), 7);
    EXPECT_EQ(p->GetPolygon()->Howmany(), 3);
    BXOtherPlotObjects* t = At(back, 1);
    EXPECT_STREQ(t->GetPointerToText(), "older");
    EXPECT_EQ(t->GetTextOrientation(), 90);
    EXPECT_EQ(t->IsInvisible(), 1);
    EXPECT_EQ(text->GetState(), 0) << "writing changes nothing";
    EXPECT_EQ(t->GetUniqueObjectIDUsedForIOOnly(), 1u);
}

TEST_F(OlderRecords, EachPayloadHasItsReaderAndWriter)
{
    // The text frame's parts without their marker: the RTF bytes come with two zero bytes
    // behind them, then the one-to-one rectangle and the scale.
    const Bytes rtf = "{\\rtf1 older}";
    const Bytes frame = Raw<int32_t>(int32_t(rtf.size())) + rtf + Raw<int32_t>(1) + Raw<int32_t>(2) + Raw<int32_t>(3) +
                        Raw<int32_t>(4) + Raw<double>(1.5);
    std::ofstream(PathOf("frame"), std::ios::binary | std::ios::trunc) << frame << Raw<int32_t>(-1);
    int ok = 0;
    FileObject file(PathOf("frame").c_str(), &ok);
    ASSERT_TRUE(ok && file.OpenBinaryFileForRead());
    BXOtherPlotObjects block;
    long position = 0;
    ASSERT_EQ(block.ReadTextBlock_New(&file, &position), 1);
    EXPECT_EQ(position, long(frame.size()));
    EXPECT_EQ(block.GetLengthOfRTFText(), long(rtf.size()));
    EXPECT_EQ(std::memcmp(block.GetPointerToText(), rtf.c_str(), rtf.size() + 1), 0);
    EXPECT_EQ(block.GetPointerToText()[rtf.size() + 1], 0);
    EXPECT_DOUBLE_EQ(block.GetTextScale(), 1.5);
    EXPECT_EQ(block.ReadTextBlock(&file, &position), 0) << "older text frames are never given back";
    // A length past the end of the file is refused before anything is made for it.
    position = long(frame.size());
    EXPECT_EQ(block.ReadTextBlock_New(&file, &position), 0);
    file.CloseFile();

    // A group's members go out as their positions in the page, and a member the page does
    // not hold fails the write; the version 0 fixed part keeps a line's orientation.
    VoidPointerStack* page = Page();
    auto* line = new BXOtherPlotObjects();
    line->SetState(1);
    line->SetTextOrientation(30);
    auto* group = new BXOtherPlotObjects();
    group->SetState(kPageObjectGroup);
    page->Push(line);
    page->Push(group);
    ASSERT_EQ(group->InsertMember(line), 1);
    FileObject out(PathOf("payloads").c_str(), &ok);
    ASSERT_TRUE(ok && out.OpenBinaryFileForWrite());
    const long fixed = line->SaveStaticVariablesOfObject(&out, 0, 5);
    ASSERT_GT(fixed, 0);
    const long members = group->SaveObjectList(&out, fixed, page);
    EXPECT_EQ(members, 12);
    VoidPointerStack elsewhere;
    EXPECT_EQ(group->SaveObjectList(&out, fixed, &elsewhere), -1);
    out.CloseFile();
    std::ifstream in(PathOf("payloads"), std::ios::binary);
    const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes.substr(size_t(fixed), 12), Raw<int32_t>(1) + Raw<int32_t>(1) + Raw<int32_t>(0));
    VoidPointerStack* back = Page();
    ASSERT_EQ(ReadAll(bytes.substr(0, size_t(fixed)), 0, back), 1);
    EXPECT_EQ(At(back, 0)->GetTextOrientation(), 30);
    EXPECT_EQ(At(back, 0)->GetUniqueObjectIDUsedForIOOnly(), 5u);
}
