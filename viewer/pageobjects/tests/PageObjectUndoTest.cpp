// Setters of page objects with the undo record each hands the viewer, group propagation,
// stepped changes and refusals; the viewer's undo sets: replay and redo, deletions kept and
// freed, records of objects elsewhere skipped, chart frames restored.
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/Memory.h"
#include "viewer/core/tests/PageLayersFixture.h"
#include "viewer/core/ViewerPage.h"
#include "viewer/pageobjects/UndoStore.h"
#include "viewer/pageobjects/tests/DescribePageObject.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "tests/support/LongRects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class PageObjectUndo : public PageLayersFixture {
protected:
    // A reporting object of that kind on the active page.
    BXOtherPlotObjects* Add(int kind, longRect frame = longRect{20, 60, 10, 90})
    {
        return AddPageObject(viewer, kind, frame, true);
    }
    // One user action: its records form one set.
    void Act(const std::function<void()>& action)
    {
        viewer->SetNewUndoSetFlag(1);
        action();
        viewer->SetNewUndoSetFlag(0);
    }
    std::vector<int> CurrentKinds()
    {
        std::vector<int> kinds;
        if (VoidPointerStack* set = viewer->window.undo[0])
            for (int32_t i = 0; i < set->Howmany(); ++i)
                kinds.push_back(static_cast<BXOtherObjectUndoDataStore*>(set->GetItem(i))->kind);
        return kinds;
    }
    bool OnPage(BXOtherPlotObjects* o) { return viewer->pages.objects->GetPosOfItem(o) >= 0; }
};

SearchableBxNamedObjectList* Points(std::initializer_list<Point> points)
{
    auto* list = new SearchableBxNamedObjectList;
    int ok = 0;
    for (const Point& p : points) list->Insert(" ", new Point(p), &ok);
    return list;
}

} // namespace

TEST_F(PageObjectUndo, EachSetterRecordsItsKindAndUndoThenRedoComeBack)
{
    RGBColor red{0xFFFF, 0x8000, 0};
    struct Case {
        const char* name;
        int kind;
        std::function<void(BXOtherPlotObjects*)> change;
        std::vector<int> records;
    };
    const std::vector<Case> cases = {
        {"remove line", 2, [](BXOtherPlotObjects* o) { o->RemoveLine(); }, {0}},
        {"line colour", 2, [&](BXOtherPlotObjects* o) { o->SetLineColor(&red); }, {12}},
        {"pattern", 3, [](BXOtherPlotObjects* o) { o->SetPatternNum(7); }, {13}},
        {"fill colour", 3, [&](BXOtherPlotObjects* o) { o->SetFillColor(&red); }, {14}},
        {"fill colour keeping the pattern", 3,
         [&](BXOtherPlotObjects* o) { o->SetFillColorWithoutTouchingPatternNum(&red); }, {14}},
        {"frame", 2,
         [](BXOtherPlotObjects* o) {
             longRect r{0, 10, 0, 10};
             o->SetFrame(&r);
         },
         {6}},
        {"flips", 1,
         [](BXOtherPlotObjects* o) {
             o->FlipHorizontal();
             o->FlipVertical();
         },
         {7, 8}},
        {"text line: text, orientation, style, size, font", 0,
         [](BXOtherPlotObjects* o) {
             o->SetText("after");
             o->SetTextOrientation(45);
             o->SetFontStyle(BXFontStyle(1));
             o->SetFontSize(20);
             o->SetFont(3);
         },
         {11, 15, 16, 17, 18}},
        {"line: origin, end, thickness, termination, type", 1,
         [](BXOtherPlotObjects* o) {
             o->SetOrigo(5, 6);
             o->SetLineEnd(70, 80);
             o->ChangeLineThickness(1);
             o->SetLineTermination(3);
             o->SetLineType(4);
         },
         {9, 10, 19, 20, 21}},
        {"remove fill", 5, [](BXOtherPlotObjects* o) { o->RemoveFill(); }, {34}},
        {"restore fill", 6, [](BXOtherPlotObjects* o) { o->RestoreFill(); }, {35}},
        {"smooth", 9, [](BXOtherPlotObjects* o) { o->SmoothAllPoints(); }, {22}},
        {"polygon replaced", 8,
         [](BXOtherPlotObjects* o) {
             SearchableBxNamedObjectList* other = Points({{1, 1}, {2, 2}});
             o->ReplacePolygonWithThis(other);
             BXOtherObjectUndoDataStore::FreePolygon(other);
         },
         {24}},
        {"PDF", 2, [](BXOtherPlotObjects* o) { o->AssociatePDFWithObject(NewHandle(12)); }, {4}},
        {"delete", 4, [](BXOtherPlotObjects* o) { o->SetObjectAsUndoableDeleted(); }, {32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BXOtherPlotObjects* o = Add(c.kind);
        if (c.kind == 0) o->SetText("before");
        if (c.kind == 1) o->SetOrigo(10, 60), o->SetLineEnd(90, 20);
        if (c.kind == 8 || c.kind == 9) o->SetPolygon(Points({{20, 10}, {60, 50}, {30, 90}}));
        o->SetPatternNum(2);
        viewer->PurgeGraphObjectUndoStack();
        const std::string before = Describe(*o);
        Act([&] { c.change(o); });
        EXPECT_EQ(CurrentKinds(), c.records);
        const std::string after = Describe(*o);
        EXPECT_NE(after, before);
        viewer->ExecuteTheOtherObjectsUndoStack();
        EXPECT_EQ(Describe(*o), before);
        viewer->ExecuteTheOtherObjectsUndoStack();
        EXPECT_EQ(Describe(*o), after) << "a second Undo redoes";
        viewer->ExecuteTheOtherObjectsUndoStack();
        viewer->PurgeGraphObjectUndoStack();
    }
}

TEST_F(PageObjectUndo, SteppedChangesTextRuleAndRefusals)
{
    BXOtherPlotObjects* line = Add(1);
    struct Step {
        int from, thicker, to;
    };
    for (const Step& s : {Step{1, 0, 255}, Step{255, 1, 1}, Step{255, 0, 255}, Step{200, 1, 200}, Step{7, 1, 8}}) {
        line->SetLineThickness(s.from);
        line->ChangeLineThickness(s.thicker);
        EXPECT_EQ(line->GetLineThickness(), s.to) << s.from << (s.thicker ? " thicker" : " thinner");
    }

    BXOtherPlotObjects* text = Add(0);
    text->SetFontSize(1);
    Act([&] { text->ChangeFontSizeForOtherObjects(0); });
    EXPECT_EQ(text->GetFontSize(), 1);
    EXPECT_TRUE(CurrentKinds().empty()) << "a smaller step at size 1 records nothing";

    const std::string t300(300, 'x'), t256(256, 'y');
    text->SetText(t300.c_str());
    EXPECT_EQ(std::string(text->GetPointerToText()), std::string(254, 'x'));
    text->SetText(t256.c_str());
    EXPECT_EQ(std::string(text->GetPointerToText()), t256);

    TakeLog();
    BXOtherPlotObjects* oval = Add(6);
    Handle h = NewHandle(4);
    EXPECT_EQ(oval->AssociatePDFWithObject(h), 0);
    EXPECT_EQ(oval->GetPDFHandleForObject(), nullptr);
    DisposeHandle(h);   // the caller still owns it
    auto* anchor = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(0));
    anchor->SetSelected(1);
    EXPECT_EQ(anchor->IsSelected(), 0);
    text->SetText(nullptr);
    const std::string log = TakeLog();
    for (const char* line : {"@ 82xx288lq34jytp", "@ bn6723", "@ AQW666 B H 95"})
        EXPECT_NE(log.find(line), std::string::npos) << line;

    oval->SetFillAndLineOpaqueness(1.5f, 0.5f);
    double fill = 0, lineOpacity = 0;
    oval->GetFillAndLineOpaqueness(&fill, &lineOpacity);
    EXPECT_EQ(fill, 1.0);
    EXPECT_EQ(lineOpacity, 0.5);
}

TEST_F(PageObjectUndo, AGroupPassesFillsOnAndMarksItsMembers)
{
    BXOtherPlotObjects* rect = Add(2);
    BXOtherPlotObjects* oval = Add(6);
    BXOtherPlotObjects* line = Add(1);
    rect->SetPatternNum(4);
    auto* group = new BXOtherPlotObjects(viewer);
    group->SetState(kPageObjectGroup);
    for (BXOtherPlotObjects* m : {rect, oval, line}) ASSERT_EQ(group->InsertMember(m), 1);
    viewer->pages.objects->Push(group);
    group->StartToReportChanges();
    RGBColor blue{0, 0, 0xFFFF};
    Act([&] { group->SetFillColor(&blue); });
    EXPECT_EQ(rect->GetState(), 3);
    EXPECT_EQ(oval->GetState(), 7);
    EXPECT_EQ(line->GetState(), 1);
    for (BXOtherPlotObjects* m : {rect, oval, line}) EXPECT_EQ(m->GetPatternNum(), -1);
    EXPECT_EQ(CurrentKinds(), (std::vector<int>{14, 14, 14, 14}));
    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_EQ(rect->GetState(), 2) << "colour, pattern and kind come back together";
    EXPECT_EQ(rect->GetPatternNum(), 4);

    Act([&] { group->SetObjectAsUndoableDeleted(); });
    for (BXOtherPlotObjects* m : {rect, oval, line, group}) EXPECT_GE(m->GetState(), kPageObjectUndoablyDeleted);
    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_EQ(group->GetState(), kPageObjectGroup);
    EXPECT_EQ(rect->GetState(), 2);
}

// A group moved or resized carries its members; its undo brings them back with it, and the
// redo moves them again.
TEST_F(PageObjectUndo, AGroupMovedAndUndoneTakesItsMembersBack)
{
    const longRect rectAt{20, 60, 10, 90}, ovalAt{80, 120, 10, 90};
    BXOtherPlotObjects* rect = Add(3, rectAt);
    BXOtherPlotObjects* oval = Add(7, ovalAt);
    auto* group = new BXOtherPlotObjects(viewer);
    group->SetState(kPageObjectGroup);
    for (BXOtherPlotObjects* m : {rect, oval}) ASSERT_EQ(group->InsertMember(m), 1);
    viewer->pages.objects->Push(group);
    group->StartToReportChanges();
    const longRect groupAt = *group->GetFrame();
    struct Case {
        const char* name;
        int dh, dv, grow;
    };
    for (const Case& c : {Case{"moved", 50, 20, 0}, Case{"resized", 0, 0, 40}}) {
        SCOPED_TRACE(c.name);
        longRect to = groupAt;
        to.left += c.dh, to.right += c.dh + c.grow, to.top += c.dv, to.bottom += c.dv + c.grow;
        Act([&] { group->SetFrame(&to); });
        const std::string rectMoved = Text(*rect->GetFrame()), ovalMoved = Text(*oval->GetFrame());
        ASSERT_NE(rectMoved, Text(rectAt));
        viewer->ExecuteTheOtherObjectsUndoStack();
        EXPECT_EQ(Text(*group->GetFrame()), Text(groupAt));
        EXPECT_EQ(Text(*rect->GetFrame()), Text(rectAt)) << "the members come back with their group";
        EXPECT_EQ(Text(*oval->GetFrame()), Text(ovalAt));
        EXPECT_TRUE(rect->IsMemberOfAGroup() && oval->IsMemberOfAGroup());
        viewer->ExecuteTheOtherObjectsUndoStack();
        EXPECT_EQ(Text(*rect->GetFrame()), rectMoved) << "the redo moves them again";
        EXPECT_EQ(Text(*oval->GetFrame()), ovalMoved);
        viewer->ExecuteTheOtherObjectsUndoStack();
    }
}

TEST_F(PageObjectUndo, DeletedObjectsStayUntilTheirRecordsRetire)
{
    BXOtherPlotObjects* a = Add(2);
    BXOtherPlotObjects* b = Add(4);
    BXOtherPlotObjects* c = Add(6);
    Act([&] {
        a->SetObjectAsUndoableDeleted();
        b->SetObjectAsUndoableDeleted();
    });
    EXPECT_TRUE(OnPage(a) && OnPage(b));
    viewer->ExecuteTheOtherObjectsUndoStack();   // both come back
    EXPECT_EQ(a->GetState(), 2);
    EXPECT_EQ(b->GetState(), 4);
    RGBColor red{0xFFFF, 0, 0};
    Act([&] { c->SetLineColor(&red); });
    Act([&] { c->SetLineColor(&red); });
    EXPECT_TRUE(OnPage(a) && OnPage(b)) << "undeleted objects stay when the records go";

    Act([&] {
        a->SetObjectAsUndoableDeleted();
        b->SetObjectAsUndoableDeleted();
    });
    Act([&] { c->SetLineColor(&red); });
    EXPECT_TRUE(OnPage(a) && OnPage(b)) << "marked, kept for the first following action";
    Act([&] { c->SetLineColor(&red); });
    EXPECT_FALSE(OnPage(a));
    EXPECT_FALSE(OnPage(b));

    BXOtherPlotObjects* d = Add(2);
    Act([&] { d->SetObjectAsUndoableDeleted(); });
    viewer->PurgeGraphObjectUndoStack();
    EXPECT_FALSE(OnPage(d)) << "a purge frees at once";
    c->SetLineColor(&red);
    EXPECT_TRUE(CurrentKinds().empty()) << "after a purge nothing records until the next action starts a set";
}

TEST_F(PageObjectUndo, DeletedObjectsOnAnInactivePageAreFreedToo)
{
    BXOtherPlotObjects* a = Add(2);
    Act([&] { a->SetObjectAsUndoableDeleted(); });
    VoidPointerStack* firstPage = viewer->pages.objects;
    ASSERT_EQ(viewer->CreateNewPage(0), 1);
    ASSERT_NE(viewer->pages.objects, firstPage);
    viewer->ExecuteTheOtherObjectsUndoStack();   // the record's object is not on this page
    EXPECT_GE(a->GetState(), kPageObjectUndoablyDeleted);
    viewer->PurgeGraphObjectUndoStack();
    EXPECT_LT(firstPage->GetPosOfItem(a), 0);
}

TEST_F(PageObjectUndo, AReplayResolvesRecordsByObjectNotAddress)
{
    BXOtherPlotObjects* a = Add(2);
    BXOtherPlotObjects* b = Add(2);
    RGBColor red{0xFFFF, 0, 0};
    Act([&] {
        a->SetLineColor(&red);
        b->SetLineColor(&red);
    });
    viewer->pages.objects->DeleteItem(a);
    delete a;
    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_EQ(b->GetPointerToLineColor()->red, 0) << "the record of the freed object is skipped, the other undone";
}

TEST_F(PageObjectUndo, ChartFramesComeBackWithAndWithoutAChartList)
{
    Add(2);   // an object, so that the page is not empty
    viewer->chart.frame = longRect{10, 110, 10, 210};
    Act([&] {
        longRect old = viewer->chart.frame;
        viewer->PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, kUndoChartPane, &old);
        viewer->chart.frame = longRect{50, 150, 50, 250};
    });
    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_EQ(viewer->chart.frame.top, 10);
    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_EQ(viewer->chart.frame.top, 50);

    AddChart(24, longRect{0, 100, 0, 100});
    AddChart(24, longRect{200, 300, 0, 100});
    TheViewersSwapSpace* stored = viewer->GetPointerToLiveCharsDataBlocktNo(0);
    ASSERT_NE(stored, nullptr);
    const longRect was = stored->frame;
    Act([&] {
        longRect old = stored->frame;
        viewer->PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, kUndoStoredChartPane, &old, 0L);
        stored->frame = longRect{1, 2, 3, 4};
    });
    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_EQ(stored->frame.top, was.top);
    EXPECT_EQ(stored->frame.right, was.right);
}

// Grouping is not undone, and what came before it is no longer undone under the group:
// the group's frame was fitted to its members as they stood, so moving a member back would
// leave it outside the frame that draws its handles and takes its clicks.
TEST_F(PageObjectUndo, UndoAfterGroupingLeavesTheMembersInTheirGroup)
{
    BXOtherPlotObjects* a = Add(2, longRect{20, 60, 10, 90});
    BXOtherPlotObjects* b = Add(2, longRect{300, 340, 10, 90});
    viewer->PurgeGraphObjectUndoStack();
    Act([&] { longRect to{200, 240, 10, 90}; b->SetFrame(&to); });
    a->SetSelected(1), b->SetSelected(1);
    viewer->DoViewerGroupObjects();
    auto* group = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetLast());
    ASSERT_EQ(group->GetState(), kPageObjectGroup);
    EXPECT_TRUE(CurrentKinds().empty()) << "Undo has nothing to offer";
    viewer->ExecuteTheOtherObjectsUndoStack();
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{200, 240, 10, 90})) << Text(*b->GetFrame());
    EXPECT_TRUE(Same(*group->GetFrame(), longRect{20, 240, 10, 90})) << Text(*group->GetFrame());
}
