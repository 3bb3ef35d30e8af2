// The drawn object block of viewer files: golden bytes of one block per kind built from the
// item table, each read back into an equal object, groups and anchors resolved from their
// page positions, the older block name, and damaged or crafted blocks refused or skipped.
#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/core/Memory.h"
#include "platform/draw/Fonts.h"
#include "platform/pict/Pict.h"
#include "tests/support/RecordedPicture.h"
#include "tests/support/ScratchFolderTest.h"
#include "viewer/files/testing/ChartRecordGenerator.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/tests/DescribePageObject.h"
#include "viewer/pageobjects/tests/NamedPoints.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

Bytes Whole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteWhole(const std::string& path, const Bytes& bytes) { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }

Bytes Le(uint64_t v, int n)
{
    Bytes b;
    for (int i = 0; i < n; ++i) b += char(v >> (8 * i));
    return b;
}
Bytes Leaf(const char* type, const Bytes& items, uint64_t count)
{
    return std::string("<") + type + ">" + Le(count, 8) + items + "<\\" + type + ">";
}
Bytes I32(int32_t v) { return Leaf("i_32", Le(uint32_t(v), 4), 1); }
Bytes I16(int16_t v) { return Leaf("i_16", Le(uint16_t(v), 2), 1); }
Bytes I8(int8_t v) { return Leaf("i_8", Bytes(1, char(v)), 1); }
Bytes Text(const Bytes& t) { return Leaf("i_8", t, t.size()); }
Bytes F64(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, 8);
    return Leaf("f_64", Le(bits, 8), 1);
}
Bytes Rgb(RGBColor c) { return Leaf("rgb_48", Le(c.red, 2) + Le(c.green, 2) + Le(c.blue, 2), 1); }
Bytes HandleLeaf(const Bytes& content)
{
    return "<Endian_Neutral_Mac_Handle_Content>" + Le(content.size(), 8) + content + "<\\Endian_Neutral_Mac_Handle_Content>";
}

short Helvetica()
{
    Str255 name{};
    name[0] = 9;
    std::memcpy(name + 1, "Helvetica", 9);
    return short(FMGetFontFamilyFromName(name));
}

// The fixed part as the item table lays it out, from the object's own fields.
Bytes FixedPart(BXOtherPlotObjects& o, int8_t equationMark = 0)
{
    longRect* f = o.GetFrame();
    DFPRect s{};
    o.FillInDFPScalingRect(&s);
    double fill = 0, line = 0;
    o.GetFillAndLineOpaqueness(&fill, &line);
    const int thickness = o.GetState() == 0 || o.GetState() == 10 || o.GetState() == 15 || o.GetState() >= 20
                              ? 1
                              : o.GetLineThickness();
    const int type = o.GetState() == 0 || o.GetState() == 10 || o.GetState() == 15 || o.GetState() >= 20
                         ? 1
                         : o.GetLineType();
    const int termination = (o.GetState() == 1 || o.GetState() == 8) ? o.GetLineTermination() : 0;
    return I32(o.GetState()) + I32(o.GetFontStyle()) + I32(o.GetFont()) + Text("Helvetica") +
           I32(o.GetTextOrientation()) + I32(o.GetFontSize()) + I16(int16_t(o.GetPatternNum())) + I32(f->left) +
           I32(f->right) + I32(f->top) + I32(f->bottom) + I32(o.GetOrigo()->h) + I32(o.GetOrigo()->v) +
           I32(o.GetLineEnd()->h) + I32(o.GetLineEnd()->v) + F64(fill) + F64(line) + F64(s.left) + F64(s.right) +
           F64(s.top) + F64(s.bottom) + I8(int8_t(thickness)) + I8(int8_t(termination)) + I8(int8_t(o.IsInvisible())) +
           I8(int8_t(o.IsSelected())) + I8(int8_t(o.HasALine())) + I8(int8_t(o.GetHandleState())) + I8(equationMark) +
           I8(int8_t(o.IsMemberOfAGroup())) + I8(int8_t(type)) + Rgb(*o.GetPointerToLineColor()) + Rgb(o.GetFillColor());
}

Bytes Block(const Bytes& inside) { return "<BXOtherPlotObject2>" + inside + "<\\BXOtherPlotObject2>"; }

Handle HandleOf(const Bytes& b)
{
    Handle h = NewHandle(Size(b.size()));
    std::memcpy(*h, b.data(), b.size());
    return h;
}

PicHandle RedSquarePicture()
{
    return RecordFilledPicture(32, 32, Rect{0, 0, 20, 30}, RGBColor{0xFFFF, 0, 0});
}

class PageObjectBlocks : public ScratchFolderTest {
protected:
    std::unique_ptr<BxFile_Handler> Handler(const std::string& name)
    {
        int ok = 0;
        std::unique_ptr<BxFile_Handler> h = chart_record_generator::ViewerBlockFileHandler(PathOf(name), &ok);
        EXPECT_EQ(ok, 1);
        return h;
    }
    // Saves every object of the page, in order; the file's bytes.
    Bytes Save(VoidPointerStack* page, const std::string& name, std::vector<BXOtherPlotObjects*> objects = {})
    {
        auto w = Handler(name);
        EXPECT_EQ(w->Open(kBxFileWrite), 1);
        if (objects.empty())
            for (int32_t i = 0; i < page->Howmany(); ++i) objects.push_back(static_cast<BXOtherPlotObjects*>(page->GetItem(i)));
        for (BXOtherPlotObjects* o : objects) EXPECT_EQ(o->Save(w.get(), page), 1);
        EXPECT_EQ(w->Close(), 1);
        // The saved pages seed the fuzz corpus of the block reader.
        if (const char* corpus = std::getenv("QUOREL_PAGE_OBJECT_CORPUS"))
            WriteWhole(std::string(corpus) + "/" + name + std::to_string(++saved), Whole(PathOf(name)));
        return Whole(PathOf(name));
    }
    int saved = 0;
    // Reads n blocks into a fresh page (anchors, which Read leaves out, are appended too).
    int Read(const std::string& name, VoidPointerStack* page, int n)
    {
        auto r = Handler(name);
        if (!r->Open(kBxFileRead)) return -1;
        int good = 1;
        for (int i = 0; i < n && good; ++i) {
            auto* o = new BXOtherPlotObjects();
            good = o->Read(r.get(), page, nullptr);
            if (good && o->GetState() == kPageObjectChartAnchor)
                page->Push(o);
            else if (!good)
                delete o;
        }
        static_cast<void>(r->Close());  // a reader's close loses nothing
        return good;
    }
    void TearDown() override
    {
        for (VoidPointerStack* page : pages) {
            void* item = nullptr;
            // Anchors release their members before the members go.
            for (int32_t i = 0; i < page->Howmany(); ++i) {
                auto* o = static_cast<BXOtherPlotObjects*>(page->GetItem(i));
                if (o->GetState() == kPageObjectChartAnchor) o->ReleaseAnchoredObjects();
                if (o->GetState() == kPageObjectGroup) delete o->GiveMeYourListAndGiveUpOwnerShip();
            }
            while (page->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
            delete page;
        }
        ScratchFolderTest::TearDown();
    }
    VoidPointerStack* NewPage()
    {
        pages.push_back(new VoidPointerStack);
        return pages.back();
    }
    BXOtherPlotObjects* Add(VoidPointerStack* page, int kind)
    {
        auto* o = new BXOtherPlotObjects();
        o->SetState(kind);
        o->SetFont(Helvetica());
        longRect f{20, 60, 10, 90};
        o->SetFrame(&f);
        page->Push(o);
        return o;
    }
    std::vector<VoidPointerStack*> pages;
};

} // namespace

TEST_F(PageObjectBlocks, EachKindHasItsGoldenBytesAndReadsBackEqual)
{
    const Bytes pdfBytes = "%PDF-1.4 not really";
    PicHandle picture = RedSquarePicture();
    std::vector<uint8_t> pict;
    ASSERT_EQ(WritePICTFromPicture(picture, &pict), 1);
    const Bytes pictBytes(pict.begin(), pict.end());
    const char* rtf = "{\\rtf1\\ansi hi}";

    struct Case {
        const char* name;
        int kind;
        std::function<void(BXOtherPlotObjects*)> build;
        Bytes kindPart;
        int8_t mark = 0;
    };
    const std::vector<Case> cases = {
        {"text line", 0,
         [](BXOtherPlotObjects* o) {
             o->SetText("Hello");
             o->SetTextOrientation(30);
             o->SetFontSize(14);
             o->SetInsertedAsEquation(1, 77ull);   // tag 2: written as -1
         },
         Text("Hello"), -1},
        {"line", 1,
         [](BXOtherPlotObjects* o) {
             o->SetOrigo(50, 100);
             o->SetLineEnd(10, 20);
             o->SetLineTermination(3);
             o->SetLineType(5);
             o->SetLineThickness(3);
         },
         ""},
        {"rectangle with a PDF", 2,
         [&](BXOtherPlotObjects* o) {
             o->AssociatePictureWithObject(RedSquarePicture());
             o->AssociatePDFWithObject(HandleOf(pdfBytes));   // lets the picture go
             o->SetFillAndLineOpaqueness(0.5f, 0.25f);
         },
         I8(1) + HandleLeaf(pdfBytes)},
        {"picture image", 3, [&](BXOtherPlotObjects* o) { o->AssociatePictureWithObject(picture); },
         I8(2) + HandleLeaf(pictBytes)},
        {"polygon with world points and a smoothed second point", 9,
         [](BXOtherPlotObjects* o) {
             o->SetPolygon(Points({{" ", {20, 10}}, {"S", {60, 50}}, {" ", {30, 90}}}));
             o->SetFrameFromPolygon();
             o->SetMemberFlag(1);   // attached objects keep world points
             XYFloatStack* w = new XYFloatStack;
             w->Push(0.5, 1.5), w->Push(2.5, 3.5), w->Push(4.5, 5.5);
             o->SetWorldPoints(w);
             o->SetPatternNum(4);
         },
         I32(3) + I8(1) + I8(' ') + I32(20) + I32(10) + F64(0.5) + F64(1.5) + I8('S') + I32(60) + I32(50) +
             F64(2.5) + F64(3.5) + I8(' ') + I32(30) + I32(90) + F64(4.5) + F64(5.5)},
        {"text frame", 10,
         [&](BXOtherPlotObjects* o) {
             longRect one{0, 40, 0, 100};
             o->SetRTFTextForTextBox(rtf, long(std::strlen(rtf)), &one, 1.5);
         },
         I32(int32_t(std::strlen(rtf))) + Text(rtf) + I32(0) + I32(100) + I32(0) + I32(40) + F64(1.5) + I8(0)},
        {"polygon without points", 8, [](BXOtherPlotObjects*) {}, I32(0)},
        {"text line without text", 0, [](BXOtherPlotObjects*) {}, Text("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VoidPointerStack* page = NewPage();
        BXOtherPlotObjects* o = Add(page, c.kind);
        c.build(o);
        const std::string before = Describe(*o);
        const Bytes file = Save(page, "one");
        const Bytes expected = Block(FixedPart(*o, c.mark) + c.kindPart);
        EXPECT_NE(file.find(expected), Bytes::npos);
        EXPECT_EQ(Describe(*o), before) << "writing changes nothing";
        VoidPointerStack* back = NewPage();
        ASSERT_EQ(Read("one", back, 1), 1);
        ASSERT_EQ(back->Howmany(), 1);
        auto* r = static_cast<BXOtherPlotObjects*>(back->GetItem(0));
        std::string want = before;
        if (c.mark == -1) {
            // The mark comes back as the tag: a detached equation text.
            EXPECT_EQ(r->GetEquationTag(), -1);
            EXPECT_EQ(o->GetEquationTag(), 2);
            EXPECT_EQ(o->GetEquationPaneID(), 77ull);
            r->SetInsertedAsEquation(2, 0ull);
        }
        EXPECT_EQ(Describe(*r), want);
    }
}

TEST_F(PageObjectBlocks, ATableCarriesItsOwnBlock)
{
    VoidPointerStack* page = NewPage();
    BXOtherPlotObjects* o = Add(page, 15);
    RGBColor black{0, 0, 0};
    int size = 9;
    o->ProvideNewTable(new BXTableObjects(2, 2, &black, 0, &size));
    const Bytes file = Save(page, "table");
    EXPECT_NE(file.find("<BXOtherPlotObject2>" + FixedPart(*o) + I8(1) + "<Bx_Table>"), Bytes::npos);
    VoidPointerStack* back = NewPage();
    ASSERT_EQ(Read("table", back, 1), 1);
    auto* r = static_cast<BXOtherPlotObjects*>(back->GetItem(0));
    ASSERT_NE(r->GetPointerToTable(), nullptr);
    EXPECT_EQ(r->GetPointerToTable()->GetNumColumns(), 2);
}

TEST_F(PageObjectBlocks, GroupsAndAnchorsAreWrittenAsPositionsAndResolvedAfterThePage)
{
    VoidPointerStack* page = NewPage();
    for (int i = 0; i < 5; ++i) Add(page, 2);   // positions 0 to 4
    BXOtherPlotObjects* group = Add(page, 20);   // position 5
    auto* two = static_cast<BXOtherPlotObjects*>(page->GetItem(2));
    auto* three = static_cast<BXOtherPlotObjects*>(page->GetItem(3));
    two->SetSelected(1);
    ASSERT_EQ(group->InsertMember(two), 1);
    ASSERT_EQ(group->InsertMember(three), 1);
    auto* anchor = new BXOtherPlotObjects();
    anchor->SetState(kPageObjectChartAnchor);
    anchor->SetFont(Helvetica());
    page->Push(anchor);   // position 6
    ASSERT_EQ(anchor->InsertMemberAsChartElement(static_cast<BXOtherPlotObjects*>(page->GetItem(0)), 0, 24), 1);
    ASSERT_EQ(anchor->InsertMemberAsChartElement(static_cast<BXOtherPlotObjects*>(page->GetItem(1)), 0, 7), 1);

    const Bytes file = Save(page, "page");
    EXPECT_NE(file.find(Block(FixedPart(*group) + I32(2) + I32(2) + I32(3))), Bytes::npos);
    EXPECT_NE(file.find(Block(FixedPart(*anchor) + I32(3) + I32(-1) + I32(-1) + I32(0) + I32(24) + I32(1) + I32(7))),
              Bytes::npos);
    EXPECT_EQ(anchor->AreYouAChartInstanceWithMembersTheChartDraw(), 1);

    VoidPointerStack* back = NewPage();
    ASSERT_EQ(Read("page", back, 7), 1);
    ASSERT_EQ(back->Howmany(), 7);
    ASSERT_EQ(RebuildGroupsAndAnchoredObjectsInLiveCharts(back), 1);
    auto* g = static_cast<BXOtherPlotObjects*>(back->GetItem(5));
    ASSERT_NE(g->GetMemberList(), nullptr);
    ASSERT_EQ(g->GetMemberList()->Howmany(), 2);
    EXPECT_EQ(g->GetMemberList()->GetItem(0), back->GetItem(2));
    EXPECT_EQ(g->GetMemberList()->GetItem(1), back->GetItem(3));
    for (int i : {2, 3}) {
        auto* m = static_cast<BXOtherPlotObjects*>(back->GetItem(i));
        EXPECT_EQ(m->IsMemberOfAGroup(), 1);
        EXPECT_EQ(m->IsSelected(), 0);
    }
    auto* a = static_cast<BXOtherPlotObjects*>(back->GetItem(6));
    ASSERT_EQ(a->GetMemberList()->Howmany(), 3);
    auto* placeholder = static_cast<AnchoredMemberRecord*>(a->GetMemberList()->GetItem(0));
    EXPECT_EQ(placeholder->chartType, kNoChartTypeID);
    EXPECT_EQ(placeholder->object->GetState(), kPageObjectChartAnchor);
    auto* first = static_cast<AnchoredMemberRecord*>(a->GetMemberList()->GetItem(1));
    EXPECT_EQ(first->object, back->GetItem(0));
    EXPECT_EQ(first->chartType, bxBinaryScatterID);
    EXPECT_EQ(static_cast<AnchoredMemberRecord*>(a->GetMemberList()->GetItem(2))->chartType, 7);
    // A second rebuild leaves the resolved members as they are.
    ASSERT_EQ(RebuildGroupsAndAnchoredObjectsInLiveCharts(back), 1);
    EXPECT_EQ(static_cast<BXOtherPlotObjects*>(back->GetItem(2))->IsMemberOfAGroup(), 1);
    EXPECT_EQ(static_cast<BXOtherPlotObjects*>(back->GetItem(0))->IsMemberOfAGroup(), 1);

    anchor->ReleaseAnchoredObjects();
}

TEST_F(PageObjectBlocks, CraftedMemberPositionsAreSkipped)
{
    // Groups naming themselves, each other (a cycle), a duplicate, an anchor, a position
    // beyond the page and one already claimed by an earlier group.
    VoidPointerStack* page = NewPage();
    Add(page, 2);   // 0
    Add(page, 6);   // 1
    Add(page, 20);  // 2: members 2 (itself), 0, 0 (duplicate), 3 (the next group), 9
    Add(page, 20)->SetTextOrientation(5);   // 3: members 2 (holds this group), 0 (claimed), 1
    const Bytes file = Save(page, "plain");
    auto blockOf = [&](int i) {
        auto* o = static_cast<BXOtherPlotObjects*>(page->GetItem(i));
        return Block(FixedPart(*o) + I32(0));
    };
    Bytes crafted = file;
    auto replace = [&](const Bytes& from, const Bytes& to) {
        const size_t at = crafted.find(from);
        ASSERT_NE(at, Bytes::npos);
        crafted.replace(at, from.size(), to);
    };
    auto* g2 = static_cast<BXOtherPlotObjects*>(page->GetItem(2));
    auto* g3 = static_cast<BXOtherPlotObjects*>(page->GetItem(3));
    const Bytes b2 = blockOf(2), b3 = blockOf(3);
    replace(b3, Block(FixedPart(*g3) + I32(3) + I32(2) + I32(0) + I32(1)));
    replace(b2, Block(FixedPart(*g2) + I32(5) + I32(2) + I32(0) + I32(0) + I32(3) + I32(9)));
    WriteWhole(PathOf("crafted"), crafted);
    VoidPointerStack* back = NewPage();
    ASSERT_EQ(Read("crafted", back, 4), 1);
    ASSERT_EQ(RebuildGroupsAndAnchoredObjectsInLiveCharts(back), 1);
    auto* first = static_cast<BXOtherPlotObjects*>(back->GetItem(2));
    auto* second = static_cast<BXOtherPlotObjects*>(back->GetItem(3));
    ASSERT_NE(first->GetMemberList(), nullptr);
    // The first group keeps object 0 once and the second group; the second keeps object 1.
    ASSERT_EQ(first->GetMemberList()->Howmany(), 2);
    EXPECT_EQ(first->GetMemberList()->GetItem(0), back->GetItem(0));
    EXPECT_EQ(first->GetMemberList()->GetItem(1), back->GetItem(3));
    ASSERT_NE(second->GetMemberList(), nullptr);
    ASSERT_EQ(second->GetMemberList()->Howmany(), 1);
    EXPECT_EQ(second->GetMemberList()->GetItem(0), back->GetItem(1));
    // Drawing, deleting and undeleting reach an end.
    first->SetObjectAsUndoableDeleted();
    EXPECT_EQ(second->GetState(), kPageObjectGroup + kPageObjectUndoablyDeleted);
    first->UndoTheDeletionState();
    EXPECT_EQ(second->GetState(), kPageObjectGroup);
}

TEST_F(PageObjectBlocks, BadBlocksFailTheRead)
{
    VoidPointerStack* page = NewPage();
    BXOtherPlotObjects* image = Add(page, 3);
    BXOtherPlotObjects* frame = Add(page, 10);
    longRect one{0, 40, 0, 100};
    frame->SetRTFTextForTextBox("{\\rtf1 x}", 9, &one, 1.0);
    const Bytes file = Save(page, "good");
    struct Case {
        const char* name;
        Bytes from, to;
        int which;
    };
    const std::vector<Case> cases = {
        {"image mark 3", Block(FixedPart(*image) + I8(0)), Block(FixedPart(*image) + I8(3)), 0},
        {"RTF length longer than its leaf", I32(9) + Text("{\\rtf1 x}"), I32(10) + Text("{\\rtf1 x}"), 1},
        {"RTF length shorter than its leaf", I32(9) + Text("{\\rtf1 x}"), I32(3) + Text("{\\rtf1 x}"), 1},
        {"another block name", "<BXOtherPlotObject2>", "<BXOtherPlotObject3>", 0},
        {"kind of another leaf type", I32(3), I16(3), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bad = file;
        const size_t at = bad.find(c.from);
        ASSERT_NE(at, Bytes::npos);
        bad.replace(at, c.from.size(), c.to);
        WriteWhole(PathOf("bad"), bad);
        VoidPointerStack* back = NewPage();
        EXPECT_EQ(Read("bad", back, 2), 0);
        EXPECT_EQ(back->Howmany(), c.which);
    }
}

TEST_F(PageObjectBlocks, AnOlderGroupBlockIsReadWithoutMembers)
{
    VoidPointerStack* page = NewPage();
    BXOtherPlotObjects* member = Add(page, 2);
    BXOtherPlotObjects* group = Add(page, 20);
    const Bytes file = Save(page, "new", {group});
    const Bytes memberBody = FixedPart(*member) + I8(0);
    const Bytes older = "<BXOtherPlotObject>" + FixedPart(*group) + I32(1) + "<BXOtherPlotObject>" + memberBody +
                        "<\\BXOtherPlotObject>" + "<\\BXOtherPlotObject>";
    Bytes crafted = file;
    const Bytes mine = Block(FixedPart(*group) + I32(0));
    const size_t at = crafted.find(mine);
    ASSERT_NE(at, Bytes::npos);
    crafted.replace(at, mine.size(), older + Block(FixedPart(*member) + I8(0)));
    WriteWhole(PathOf("older"), crafted);
    VoidPointerStack* back = NewPage();
    ASSERT_EQ(Read("older", back, 2), 1);
    ASSERT_EQ(back->Howmany(), 2);
    auto* g = static_cast<BXOtherPlotObjects*>(back->GetItem(0));
    EXPECT_EQ(g->GetState(), kPageObjectGroup);
    EXPECT_EQ(g->GetMemberList(), nullptr);
    EXPECT_EQ(static_cast<BXOtherPlotObjects*>(back->GetItem(1))->GetState(), 2);
}

TEST_F(PageObjectBlocks, AStoredPictureThatCannotBeReadIsKeptAndWrittenBack)
{
    VoidPointerStack* page = NewPage();
    BXOtherPlotObjects* image = Add(page, 3);
    const Bytes file = Save(page, "plain");
    const Bytes junk = "not a picture at all";
    Bytes crafted = file;
    const Bytes from = Block(FixedPart(*image) + I8(0));
    const size_t at = crafted.find(from);
    ASSERT_NE(at, Bytes::npos);
    crafted.replace(at, from.size(), Block(FixedPart(*image) + I8(2) + HandleLeaf(junk)));
    WriteWhole(PathOf("unreadable"), crafted);
    VoidPointerStack* back = NewPage();
    ASSERT_EQ(Read("unreadable", back, 1), 1);
    auto* r = static_cast<BXOtherPlotObjects*>(back->GetItem(0));
    EXPECT_EQ(r->GetPicHandleForObject(), nullptr);
    ASSERT_NE(r->GetUnreadablePictureBytes(), nullptr);
    const Bytes again = Save(back, "again");
    EXPECT_NE(again.find(I8(2) + HandleLeaf(junk)), Bytes::npos) << "saving loses nothing";
}
