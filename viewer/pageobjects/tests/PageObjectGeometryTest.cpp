// Geometry, hit areas and drawing of page objects on an offscreen port whose world is the
// page: new frames by kind (zero spans included), flips, rotations, natural image sizes,
// polygon hits and smoothed outlines, area types, arrowheads, themes and opacities left as
// they were, groups, anchors and clones.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/PointerListTesting.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/core/Memory.h"
#include "tests/support/RecordedPicture.h"
#include "tests/support/ScratchFolderTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/tests/DescribePageObject.h"

#include "platform/testing/TestFixtures.h"
#include "viewer/pageobjects/tests/NamedPoints.h"
#include "tests/support/SourceFolder.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo-pdf.h>
#include <gtest/gtest.h>
#include <poppler.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The kind goes in before the frame because SetFrame treats the same rectangle differently by
// kind. longRect is written top, bottom, left, right, so the default spans 20 to 60 down and 10 to
// 90 across. The caller owns the object.
std::unique_ptr<BXOtherPlotObjects> NewObject(int kind, longRect frame = longRect{20, 60, 10, 90})
{
    auto o = std::make_unique<BXOtherPlotObjects>();
    o->SetState(kind);
    o->SetFrame(&frame);
    return o;
}

// Returns a copy, so changing the result leaves the polygon as it was. The index counts from 0,
// and the object must already have a polygon with that point: nothing is checked here.
Point PointAt(BXOtherPlotObjects& o, int i) { return *static_cast<Point*>(o.GetPolygon()->GetPointerToDataAbsolutePos(i)); }

// A page of 300 by 300 units drawn one to one, y downwards as on the viewer's page, in
// QuickDraw mode or through a Quartz context as the viewer's window draws.
struct Page : PortDrawing {
    explicit Page(bool quartz = false) : PortDrawing(300, 300, quartz)
    {
        // World, orientation and magnification together make one page unit one pixel with y
        // growing downwards, so the tests below can use page coordinates directly as pixel
        // positions.
        port->World(0, 0, 300, 300);
        port->AxisOrientation(0, 1);
        port->SetPortMagnification(1.0);
        // The port becomes the current one as soon as it is built, so a test that makes a second
        // Page must call MakeCurrent on the first before drawing there again.
        MakeCurrent();
    }
};

class PageObjectGeometry : public ScratchFolderTest {};

} // namespace

TEST_F(PageObjectGeometry, NewFramesByKind)
{
    auto rect = NewObject(2);
    longRect thin{0, 0, 10, 10};
    // A rectangle of no height and no width is widened by one unit on its far sides: right goes
    // from 10 to 11 and bottom from 0 to 1, while top and left stay.
    rect->SetFrame(&thin);
    EXPECT_EQ(rect->GetFrame()->right, 11);
    EXPECT_EQ(rect->GetFrame()->bottom, 1);

    auto line = NewObject(1);
    line->SetOrigo(100, 0);    // top right
    line->SetLineEnd(0, 50);   // bottom left
    longRect r{0, 50, 0, 100};
    // The new frame equals the box the line already fills. What matters is that each end keeps its
    // own corner: the origin stays top right at (100, 0) and does not jump to the top left.
    line->SetFrame(&r);
    EXPECT_EQ(line->GetOrigo()->v, 0);
    EXPECT_EQ(line->GetOrigo()->h, 100);
    EXPECT_EQ(line->GetLineEnd()->v, 50);
    EXPECT_EQ(line->GetLineEnd()->h, 0);

    auto text = NewObject(0);
    longRect t{5, 25, 30, 80};
    // A text line takes its origin from the left and bottom of the frame, here h 30 and v 25,
    // which is also the point it turns about when it is rotated.
    text->SetFrame(&t);
    EXPECT_EQ(text->GetOrigo()->h, 30);
    EXPECT_EQ(text->GetOrigo()->v, 25);

    // Zero old spans move the points without scaling, never dividing by zero.
    auto dot = NewObject(8);
    // Points are written v first and then h, so this one lies at h 30, v 40. A single point gives
    // a frame whose left and right are both 30.
    dot->SetPolygon(Points({{" ", {40, 30}}}));
    dot->SetFrameFromPolygon();
    EXPECT_EQ(dot->GetFrame()->left, 30);
    EXPECT_EQ(dot->GetFrame()->right, 30);
    longRect moved{100, 120, 200, 260};
    // The point sits at offset 0 from the old left and top, so it lands on the new left 200 and
    // top 100, whatever the new width and height are.
    dot->SetFrame(&moved);
    EXPECT_EQ(PointAt(*dot, 0).h, 200);
    EXPECT_EQ(PointAt(*dot, 0).v, 100);

    auto table = NewObject(15, longRect{0, 0, 0, 0});
    RGBColor black{0, 0, 0};
    int size = 9;
    // The test keeps no pointer to the new table, so its release is left to the object that
    // receives it.
    table->ProvideNewTable(new BXTableObjects(2, 2, &black, 0, &size));
    table->Set_allowreshapingoftable(1);
    longRect bigger{0, 100, 0, 100};
    table->SetFrame(&bigger);   // from a zero-size frame: no division by zero
    EXPECT_EQ(table->GetFrame()->right, 100);
}

TEST_F(PageObjectGeometry, GroupsMapAndMirrorTheirMembers)
{
    auto group = NewObject(20, longRect{0, 100, 0, 100});
    auto a = NewObject(2, longRect{10, 30, 10, 40});
    auto b = NewObject(6, longRect{50, 100, 60, 100});
    ASSERT_EQ(group->InsertMember(a.get()), 1);
    ASSERT_EQ(group->InsertMember(b.get()), 1);
    longRect r{0, 100, 0, 100};
    // Fixes the rectangle the members are measured against at 0 to 100 both ways, whatever frame
    // the two inserts left behind. The next SetFrame then scales by exactly 2: a's left goes from
    // 10 to 20 and its right from 40 to 80.
    group->SetGroupFrame(&r);
    longRect twice{0, 200, 0, 200};
    group->SetFrame(&twice);
    EXPECT_EQ(a->GetFrame()->left, 20);
    EXPECT_EQ(a->GetFrame()->right, 80);
    EXPECT_EQ(a->GetFrame()->top, 20);
    EXPECT_EQ(b->GetFrame()->bottom, 200);
    // Members are mirrored about the middle of the group's frame, 0 to 200: a's left becomes 200 -
    // 80 = 120 and its right 200 - 20 = 180. Left and right change roles, so the frame stays in
    // order.
    group->FlipHorizontal();
    EXPECT_EQ(a->GetFrame()->left, 120);
    EXPECT_EQ(a->GetFrame()->right, 180);
    EXPECT_EQ(a->IsMemberOfAGroup(), 1);
    // The members belong to the unique_ptrs and the list to whoever takes it. The group is
    // declared first and so destroyed last, after its members; taking the list away now keeps it
    // from holding pointers to freed objects.
    delete group->GiveMeYourListAndGiveUpOwnerShip();

    auto rotated = NewObject(0);
    rotated->SetText("Rotated");
    // The text is turned before it joins the group, because the group's frame is read after the
    // insert and must already reflect the rotated box, not the plain frame.
    rotated->SetTextOrientation(45);
    longRect frame{80, 100, 50, 150};
    rotated->SetFrame(&frame);
    auto g = NewObject(20);
    g->InsertMember(rotated.get());
    longRect box{};
    rotated->FillInBoundingBox(&box);
    EXPECT_LT(box.top, 80) << "the rotated text rises above its unrotated frame";
    EXPECT_EQ(g->GetFrame()->top, box.top);
    delete g->GiveMeYourListAndGiveUpOwnerShip();
}

TEST_F(PageObjectGeometry, ALineIsBoundedByItsEndsWhicheverWayItWasDrawn)
{
    // Each line spans (100, 200) to (150, 260), h and v, drawn from one corner to the other.
    struct Case {
        const char* drawn;
        long originH, originV, endH, endV;
    } cases[] = {
        {"down and right", 100, 200, 150, 260},
        {"up and left", 150, 260, 100, 200},
        {"down and left", 150, 200, 100, 260},
        {"up and right", 100, 260, 150, 200},
    };
    for (const Case& c : cases) {
        auto line = NewObject(1);
        line->SetOrigo(c.originH, c.originV);
        line->SetLineEnd(c.endH, c.endV);
        longRect box{};
        // The box comes from the smaller and larger coordinate of the two ends. For "up and left"
        // the origin is v 260 and the end v 200, yet top must be 200 and bottom 260.
        line->FillInBoundingBox(&box);
        EXPECT_TRUE(box.top == 200 && box.bottom == 260 && box.left == 100 && box.right == 150)
            << c.drawn << ": " << box.top << " " << box.bottom << " " << box.left << " " << box.right;
        // Written top, bottom, left, right. The first rectangle equals the line's box exactly, so
        // touching edges count as enclosed; the second stops at v 250, short of 260, and the third
        // at h 140, short of 150.
        longRect wholeLine{200, 260, 100, 150}, upperPart{190, 250, 90, 160}, leftPart{190, 270, 90, 140};
        EXPECT_EQ(line->IsFrameEnclosedByRectangle(&wholeLine), 1) << c.drawn;
        EXPECT_EQ(line->IsFrameEnclosedByRectangle(&upperPart), 0) << c.drawn << ": the line reaches below it";
        EXPECT_EQ(line->IsFrameEnclosedByRectangle(&leftPart), 0) << c.drawn << ": the line reaches right of it";
        // A group's frame goes around the whole line, with the line first or after another.
        for (bool lineFirst : {true, false}) {
            auto group = NewObject(20);
            auto above = NewObject(2, longRect{10, 30, 10, 40});
            // Both orders are tried because the frame must come out the same whether the line
            // starts the group's box or extends it: 10 to 30 joined with 200 to 260 gives 10 to
            // 260 down, and 10 to 40 with 100 to 150 gives 10 to 150 across.
            if (lineFirst) ASSERT_EQ(group->InsertMember(line.get()), 1);
            ASSERT_EQ(group->InsertMember(above.get()), 1);
            if (!lineFirst) ASSERT_EQ(group->InsertMember(line.get()), 1);
            const longRect* g = group->GetFrame();
            EXPECT_TRUE(g->top == 10 && g->bottom == 260 && g->left == 10 && g->right == 150)
                << c.drawn << (lineFirst ? ", line first: " : ", line second: ") << g->top << " " << g->bottom << " "
                << g->left << " " << g->right;
            // The same line joins another group on the next pass, so this group lets go of its
            // members before its list is freed.
            group->ReleaseMembers();
            delete group->GiveMeYourListAndGiveUpOwnerShip();
        }
    }
}

TEST_F(PageObjectGeometry, FlipsRotationsAndNaturalSizes)
{
    auto poly = NewObject(9);
    poly->SetPolygon(Points({{" ", {0, 12}}, {" ", {10, 30}}, {" ", {20, 10}}}));
    poly->SetFrameFromPolygon();
    // The h values 12, 30 and 10 give a frame from 10 to 30, and mirroring inside it takes point 0
    // to 10 + 30 - 12 = 28.
    poly->FlipHorizontal();
    EXPECT_EQ(PointAt(*poly, 0).h, 28);
    auto bare = NewObject(8);
    // Reading the log also empties it, so the search after the call sees just what this flip
    // wrote. An object of this kind without a polygon must log and return, not follow a null
    // pointer.
    TakeLog();
    bare->FlipVertical();
    EXPECT_NE(TakeLog().find("@ pol nil 62y"), std::string::npos);

    auto text = NewObject(0);
    // The argument 1 turns clockwise and 0 anticlockwise, with anticlockwise angles positive: two
    // turns of 45 give -90, and the turn of 90 the other way brings it back to 0.
    text->DoVieweRotate45CWOr45CCWForSelectedOtherObjects(1);
    text->DoVieweRotate45CWOr45CCWForSelectedOtherObjects(1);
    EXPECT_EQ(text->GetTextOrientation(), -90);
    text->DoVieweRotate90CWOr90CCWForSelectedOtherObjects(0);
    EXPECT_EQ(text->GetTextOrientation(), 0);

    // The Rect here is QuickDraw's, written top, left, bottom, right, unlike longRect. The picture
    // is therefore 200 wide and 100 high.
    PicHandle picture = RecordPicture(200, 100, Rect{0, 0, 100, 200}, [](const Rect& frame) { PaintRect(&frame); });
    auto image = NewObject(2, longRect{20, 40, 10, 30});
    ASSERT_EQ(image->AssociatePictureWithObject(picture), 1);
    // The size is a percentage of the picture's natural size, not of the present frame. Top and
    // left stay: right is 10 + 200 * 50 / 100 = 110 and bottom is 20 + 100 * 50 / 100 = 70.
    image->SetPictureFrame(50);
    EXPECT_EQ(image->GetFrame()->right, 110);
    EXPECT_EQ(image->GetFrame()->bottom, 70);
}

TEST_F(PageObjectGeometry, HitAreasAndPolygonHits)
{
    Page page;
    auto rect = NewObject(2, longRect{50, 100, 50, 150});
    struct Hit {
        int x, y, area;
    };
    // The rectangle covers h 50 to 150 and v 50 to 100. A point 3 pixels right of its edge still
    // counts as area 1, as does the corner itself; the middle is area 4, and 50 pixels away is no
    // hit.
    for (const Hit& h : {Hit{153, 75, 1}, Hit{100, 75, 4}, Hit{200, 75, 0}, Hit{50, 50, 1}}) {
        longRect pixels{};
        EXPECT_EQ(rect->IsThisAHitReturnAreaTypeIfHit(h.x, h.y, page.port, nullptr, 0, 0, 0, &pixels, nullptr, nullptr,
                                                      nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
                  h.area)
            << h.x << "," << h.y;
    }
    auto text = NewObject(0, longRect{100, 120, 100, 200});
    text->SetText("tilted");
    text->SetTextOrientation(30);
    int x1, x2, x3, x4, y1, y2, y3, y4;
    // The box is turned 30 degrees about its left bottom corner (100, 120). The point is 30 right
    // of and 20 above that corner, which is about 36 along the tilted baseline and 2 above it, so
    // it falls inside. The first corner returned is the pivot itself.
    EXPECT_EQ(text->IsThisAHitReturnAreaTypeIfHit(130, 100, page.port, nullptr, 0, 0, 0, nullptr, &x1, &x2, &x3, &x4, &y1,
                                                  &y2, &y3, &y4, nullptr),
              2);
    EXPECT_EQ(x1, 100);
    EXPECT_EQ(y1, 120);
    auto anchor = NewObject(100);
    EXPECT_EQ(anchor->IsThisAHitReturnAreaTypeIfHit(75, 75, page.port, nullptr, 0, 0, 0, nullptr, nullptr, nullptr,
                                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
              0);

    auto poly = NewObject(8);
    // Since v comes first, the outline runs from (0, 0) to (100, 0), (100, 100) and (0, 100) in h
    // and v. Segment 1 is therefore the right side, from point 1 to point 2.
    poly->SetPolygon(Points({{" ", {0, 0}}, {" ", {0, 100}}, {" ", {100, 100}}, {" ", {100, 0}}}));
    poly->SetFrameFromPolygon();
    struct PolygonHit {
        long x, y, result, segment, vertex;
    };
    // With a tolerance of 2, (101, 2) is near enough to point 1 to report that vertex as well as
    // segment 1. (100, 50) is on the same side but far from its ends, so the vertex is -1. Inside
    // gives 17 with neither, and a miss gives 0.
    for (const PolygonHit& h : {PolygonHit{101, 2, 16, 1, 1}, PolygonHit{100, 50, 16, 1, -1},
                                PolygonHit{50, 50, 17, -1, -1}, PolygonHit{300, 300, 0, -1, -1}}) {
        // Both start at a value no case expects, which shows that the call writes -1 itself, even
        // on a miss.
        long segment = 5, vertex = 5;
        EXPECT_EQ(poly->AnyTypeOfPolygonHit(h.x, h.y, 2, &segment, &vertex), h.result) << h.x << "," << h.y;
        EXPECT_EQ(segment, h.segment);
        EXPECT_EQ(vertex, h.vertex);
    }
    // The caller owns the plain polygon. Two points cannot enclose an area, so the second call
    // further down returns null and there is nothing to free.
    std::unique_ptr<PlainPolygon> plain(poly->CreatePlainPolygonFromPolygon(page.port));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->HowManyPoints(), 4);
    auto two = NewObject(8);
    two->SetPolygon(Points({{" ", {0, 0}}, {" ", {5, 5}}}));
    EXPECT_EQ(two->CreatePlainPolygonFromPolygon(page.port), nullptr);
}

TEST_F(PageObjectGeometry, SmoothedOutlines)
{
    // Open: only the last point smoothed, the next-to-last with control points: the last
    // span is a quadratic curve of 20 pieces.
    auto open = NewObject(8);
    // The name "S" marks a smoothed point and " " a plain one. BuildOutline must look at the names
    // as well as the positions.
    open->SetPolygon(Points({{" ", {0, 0}}, {" ", {40, 50}}, {"S", {0, 100}}}));
    double *x = nullptr, *y = nullptr;
    // BuildOutline allocates both arrays with new[] and returns the length they share; the caller
    // frees them. The 22 entries are points 0 and 1 followed by the 20 curve pieces, the last of
    // which ends exactly on point 2, at h 100.
    int n = open->BuildOutline(nullptr, false, &x, &y);
    EXPECT_EQ(n, 2 + 20);
    EXPECT_DOUBLE_EQ(x[n - 1], 100);
    delete[] x, delete[] y;
    // Closed, none smoothed: three straight segments back to point 0.
    auto closed = NewObject(9);
    closed->SetPolygon(Points({{" ", {0, 0}}, {" ", {40, 50}}, {" ", {0, 100}}}));
    n = closed->BuildOutline(nullptr, true, &x, &y);
    // The closing segment repeats point 0 at the end, so three points give four entries and x[3]
    // equals the h of point 0.
    EXPECT_EQ(n, 4);
    EXPECT_DOUBLE_EQ(x[3], 0);
    delete[] x, delete[] y;
    // Smoothing renames the points through their list: its stamp moves, so nothing kept
    // from the old names is taken for the new, and a search finds the new names.
    SearchableBxNamedObjectList* points = closed->GetPolygon();
    // This search has to come before the renaming: whatever the list keeps from looking up the old
    // names is then in place, and the later searches would show it up if it outlived the change.
    EXPECT_EQ(points->DoesItExist("S"), -1);
    const uint64_t before = points->GetChangeStamp();
    EXPECT_EQ(closed->SmoothAllPoints(), 1);
    EXPECT_EQ(closed->GetNumberOfSmoothedPoints(), 3);
    EXPECT_NE(points->GetChangeStamp(), before);
    EXPECT_GE(points->DoesItExist("S"), 0);
    EXPECT_EQ(points->DoesItExist(" "), -1);
    EXPECT_EQ(closed->UnSmoothAllPoints(), 1);
    EXPECT_EQ(closed->GetNumberOfSmoothedPoints(), 0);
    EXPECT_EQ(points->DoesItExist("S"), -1);
}

TEST_F(PageObjectGeometry, DrawingLeavesColoursFramesAndArrowheads)
{
    Page page;
    auto line = NewObject(1);
    line->SetOrigo(50, 100);
    line->SetLineEnd(10, 20);
    // A head is ink 4 pixels beyond that end of the line, where its tip reaches.
    struct Termination {
        int code;
        bool atOrigin, atEnd;
    };
    for (const Termination& t : {Termination{3, true, true}, Termination{19, false, false}, Termination{11, false, true},
                                 Termination{10, true, false}, Termination{0, false, false}}) {
        // Each code gets an empty page, since a head left by the code before would pass for this
        // one's ink.
        Page fresh;
        line->SetLineTermination(t.code);
        line->Draw(fresh.port);
        // The port is flushed before pixels are read back, so that all of the drawing has reached
        // them.
        fresh.port->FlushPort();
        EXPECT_EQ(fresh.Inked(8, 16), t.atEnd) << "code " << t.code;
        EXPECT_EQ(fresh.Inked(52, 104), t.atOrigin) << "code " << t.code;
        EXPECT_TRUE(fresh.Inked(30, 60)) << "the line itself";
    }
    // NewObject gave the line a frame of 20 to 60 by 10 to 90. After drawing it must follow the
    // two ends instead, and the heads must not have enlarged it.
    EXPECT_EQ(line->GetFrame()->top, 20);
    EXPECT_EQ(line->GetFrame()->bottom, 100);
    EXPECT_EQ(line->GetFrame()->left, 10);
    EXPECT_EQ(line->GetFrame()->right, 50);

    // An open polygon's origin head sits on the segment from point 1 to point 0.
    auto open = NewObject(8);
    // In h and v the points are (150, 150), (250, 150) and (250, 250). The first segment is level,
    // so a head at point 0 points left and inks (146, 150); one at the last point would have inked
    // (250, 254).
    open->SetPolygon(Points({{" ", {150, 150}}, {" ", {150, 250}}, {" ", {250, 250}}}));
    open->SetLineTermination(1);
    // The pages made in the loop each became the current port, so this one has to be made current
    // again before drawing.
    page.MakeCurrent();
    open->Draw(page.port);
    page.port->FlushPort();
    EXPECT_TRUE(page.Inked(146, 150)) << "the head at point 0, pointing away from point 1";
    EXPECT_FALSE(page.Inked(250, 254)) << "none at the last point";

    auto group = NewObject(20);
    group->InstallMemberList(new VoidPointerStack);
    float l = 0.3f, f = 0.4f, a = 0.5f;
    // Three different values, so that a port which restored them in the wrong places would be
    // noticed, not just one that failed to restore them.
    page.port->SetPortOpaqueness(l, f, a);
    TakeLog();
    group->Draw(page.port);
    EXPECT_NE(TakeLog().find("BS22 88hh1122"), std::string::npos);
    float l2, f2, a2;
    page.port->GetPortOpaqueness(&l2, &f2, &a2);
    EXPECT_FLOAT_EQ(l2, 0.3f);
    EXPECT_FLOAT_EQ(f2, 0.4f);
    EXPECT_FLOAT_EQ(a2, 0.5f);
    delete group->GiveMeYourListAndGiveUpOwnerShip();
}

TEST_F(PageObjectGeometry, AnchorsAndClones)
{
    auto anchor = NewObject(100);
    auto a = NewObject(2), b = NewObject(4);
    // The first insert also sets up a placeholder record for the anchor's own place in the order.
    // Members inserted with 0 go after it and those with 1 before it, so the list reads b,
    // placeholder, a: three records for two members.
    ASSERT_EQ(anchor->InsertMemberAsChartElement(a.get(), 0, 24), 1);
    ASSERT_EQ(anchor->InsertMemberAsChartElement(b.get(), 1, 24), 1);
    VoidPointerStack* records = anchor->GetMemberList();
    ASSERT_EQ(records->Howmany(), 3);
    EXPECT_EQ(static_cast<AnchoredMemberRecord*>(records->GetItem(0))->object, b.get()) << "first goes before";
    auto* placeholder = static_cast<AnchoredMemberRecord*>(records->GetItem(1));
    EXPECT_EQ(placeholder->chartType, kNoChartTypeID);
    EXPECT_EQ(placeholder->object->GetState(), 100);
    EXPECT_EQ(a->IsMemberOfAGroup(), 1);
    EXPECT_EQ(anchor->DoYouContainChartElements(), 1);
    // Releasing clears the membership marks and drops the record list, but leaves the objects
    // themselves alive for their unique_ptrs.
    anchor->ReleaseAnchoredObjects();
    EXPECT_EQ(a->IsMemberOfAGroup(), 0);
    EXPECT_EQ(b->IsMemberOfAGroup(), 0);
    EXPECT_EQ(anchor->GetMemberList(), nullptr);

    TakeLog();
    EXPECT_EQ(anchor->CreateClone(0, 0), nullptr);
    EXPECT_NE(TakeLog().find("@ nvnvnvjjj4"), std::string::npos);
    char name[80] = "x";
    // The name is appended to what the buffer already holds, so the buffer must contain a
    // terminated string and have room for both parts.
    anchor->FillInName(name);
    EXPECT_STREQ(name, "xNoName");

    auto table = NewObject(15);
    RGBColor black{0, 0, 0};
    int size = 9;
    table->ProvideNewTable(new BXTableObjects(2, 2, &black, 0, &size));
    table->SetFillAndLineOpaqueness(0.2f, 0.2f);
    std::unique_ptr<BXOtherPlotObjects> tableClone(table->CreateClone(0, 0));
    ASSERT_NE(tableClone, nullptr);
    // A table's clone does not take over the fill opacity of its original: 0.2 was set above, and
    // the clone reads 0.7.
    EXPECT_EQ(tableClone->GetFillOpaqueness(), 0.7f);

    auto group = NewObject(20);
    auto m1 = NewObject(2), m2 = NewObject(6);
    group->InsertMember(m1.get());
    group->InsertMember(m2.get());
    // The clone copies the members too and owns the copies, unlike the original group, which
    // merely borrows m1 and m2. The offset of 12 reaches both the group's frame and its members'
    // frames.
    std::unique_ptr<BXOtherPlotObjects> clone(group->CreateClone(12, 12));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->OwnsMembers(), 1);
    ASSERT_EQ(clone->GetMemberList()->Howmany(), 2);
    auto* c1 = static_cast<BXOtherPlotObjects*>(clone->GetMemberList()->GetItem(0));
    EXPECT_EQ(c1->GetFrame()->left, m1->GetFrame()->left + 12);
    EXPECT_EQ(clone->GetFrame()->left, group->GetFrame()->left + 12);
    VoidPointerStack page;
    ASSERT_EQ(clone->InstallYourSelfInThisListAndGiveUpAnyOwnerships(&page), 1);
    // The group and its two members are listed separately on the page, which makes three entries.
    // Ownership of the members moves from the clone to the page.
    EXPECT_EQ(page.Howmany(), 3);
    EXPECT_EQ(clone->OwnsMembers(), 0);
    // The page now holds the group, so the unique_ptr must let go or it would be freed twice. The
    // group's list is a separate allocation and is freed here, before the loop deletes the three
    // objects in whatever order they are popped.
    BXOtherPlotObjects* installed = clone.release();
    delete installed->GiveMeYourListAndGiveUpOwnerShip();
    void* item = nullptr;
    while (page.Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);

    // A group that owns its members frees them; one that does not logs and frees its list.
    TakeLog();
    auto* owner = new BXOtherPlotObjects();
    owner->SetState(20);
    owner->InsertMember(new BXOtherPlotObjects());
    owner->SetMemberListObjectOwnership(1);
    delete owner;
    auto* borrower = new BXOtherPlotObjects();
    borrower->SetState(20);
    auto member = NewObject(2);
    borrower->InsertMember(member.get());
    delete borrower;
    EXPECT_EQ(TakeLog().find("P err: ownsh at del t") != std::string::npos, true);
    // This is the original group from the cloning part. It never owned m1 and m2, so its list
    // alone is freed.
    delete group->GiveMeYourListAndGiveUpOwnerShip();
}

// A clone of a group holding a nested group is installed with its page list refusing each
// push in turn: every refused install leaves the page as it was and the clone owning all its
// members (freeing it frees each object once, as the sanitizer checks); the install that
// meets no refusal puts all six objects on the page, which then owns them.
TEST_F(PageObjectGeometry, AnInstallRefusedHalfWayLeavesThePageAndTheCloneAsTheyWere)
{
    auto inner = NewObject(20);
    auto a = NewObject(2), b = NewObject(6), c = NewObject(1), d = NewObject(2);
    inner->InsertMember(c.get());
    inner->InsertMember(d.get());
    auto outer = NewObject(20);
    outer->InsertMember(a.get());
    outer->InsertMember(inner.get());
    outer->InsertMember(b.get());
    auto before = NewObject(2);
    // The clone consists of six objects: outer, a, inner, c, d and b. Refusing pushes 1 to 6 stops
    // the install at each of them, while a refusal set for the seventh is never reached, so that
    // pass succeeds.
    for (int refused = 1; refused <= 7; ++refused) {
        SCOPED_TRACE(refused);
        std::unique_ptr<BXOtherPlotObjects> clone(outer->CreateClone(0, 0));
        ASSERT_NE(clone, nullptr);
        VoidPointerStack page;
        // An object already on the page shows whether undoing a failed install removes too much.
        // It is pushed before the refusal is set up, so it does not use up one of the counted
        // pushes.
        ASSERT_EQ(page.Push(before.get()), 1);
        SetVoidPointerStackPushFailureForTesting(refused);
        const int installed = clone->InstallYourSelfInThisListAndGiveUpAnyOwnerships(&page);
        // The refusal is switched off straight after the install, so that no later push is
        // affected by it.
        SetVoidPointerStackPushFailureForTesting(0);
        if (refused <= 6) {
            EXPECT_EQ(installed, 0);
            EXPECT_EQ(page.Howmany(), 1);
            EXPECT_EQ(page.GetItem(0), before.get());
            EXPECT_EQ(clone->OwnsMembers(), 1);
            // The nested group was inserted second and keeps index 1. It must get its ownership
            // back as well, or its two members would have no owner once the install has been
            // undone.
            auto* nested = static_cast<BXOtherPlotObjects*>(clone->GetMemberList()->GetItem(1));
            ASSERT_NE(nested, nullptr);
            EXPECT_EQ(nested->OwnsMembers(), 1);
            EXPECT_EQ(nested->GetMemberList()->Howmany(), 2);
            continue;
        }
        EXPECT_EQ(installed, 1);
        EXPECT_EQ(page.Howmany(), 7);
        EXPECT_EQ(clone->OwnsMembers(), 0);
        EXPECT_EQ(static_cast<BXOtherPlotObjects*>(clone->GetMemberList()->GetItem(1))->OwnsMembers(), 0);
        clone.release();
        // This object belongs to its unique_ptr, so it leaves the page before the loop below
        // deletes everything still listed there.
        page.DeleteItem(before.get());
        void* item = nullptr;
        while (page.Pop(&item)) {
            auto* object = static_cast<BXOtherPlotObjects*>(item);
            // A group's list still names members that may already have been popped and deleted. It
            // is freed on its own, and the group is then deleted without a list to look at.
            if (object->GetState() == 20) delete object->GiveMeYourListAndGiveUpOwnerShip();
            delete object;
        }
    }
}

TEST_F(PageObjectGeometry, StyledTextBlocksCopyTheirHandles)
{
    Handle text = NewHandle(5), fifth = NewHandle(3);
    std::memcpy(*text, "abcde", 5);
    TarnoStyledTextBlock block;
    ASSERT_EQ(block.TakeACopyOfThisTexthandle(text), 1);
    ASSERT_EQ(block.TakeACopyOfTheExtraHandles(nullptr, nullptr, nullptr, nullptr, fifth), 1);
    std::unique_ptr<TarnoStyledTextBlock> clone(block.CreateClone());
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone->ProvideTheTexthandle(), nullptr);
    EXPECT_NE(clone->ProvideTheTexthandle(), text);
    // The handle holds five bytes without a terminating zero, so the comparison goes by length and
    // not as a C string.
    EXPECT_EQ(std::memcmp(*clone->ProvideTheTexthandle(), "abcde", 5), 0);
    Handle h[5];
    clone->ProvidetheExtraHandles(&h[0], &h[1], &h[2], &h[3], &h[4]);
    // Null handles are accepted and stay null in the clone; the one handle that was given comes
    // out at its own position, the fifth.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h[i], nullptr);
    EXPECT_NE(h[4], nullptr);
    DisposeHandle(text);
    DisposeHandle(fifth);
    Handle none = nullptr;
    // Forgetting a handle that is already null must do nothing. For a real one it also resets the
    // caller's variable, so a second call would find null.
    TarnoForgetHandle(&none);
    Handle temp = nullptr;
    EXPECT_EQ(TarnoNewHandleTemp(16, &temp), noErr);
    TarnoForgetHandle(&temp);
    EXPECT_EQ(temp, nullptr);
    TarnoSublayers layers;
    EXPECT_EQ(layers.GetNumberOfObjectsForQueryType(3), 1);
    EXPECT_EQ(layers.GetPointerToObject(0, 0), nullptr);
}

namespace {
// Chart axes with a lower X axis and a left Y axis over the given ranges.
struct ChartAxes {
    AxisProperty axes;
    ChartAxes(double x0, double x1, double y0, double y1)
    {
        // Each axis gets an item of its own. The struct keeps no pointer to them, and the upper
        // and right axes repeat the ranges of the lower and left ones.
        auto item = [](double lo, double hi) {
            auto* a = new AxisPropertyItem;
            a->SetMin(lo);
            a->SetMax(hi);
            return a;
        };
        axes.InsertLowerXAxis(item(x0, x1));
        axes.InsertLeftYAxis(item(y0, y1));
        axes.InsertUpperXAxis(item(x0, x1));
        axes.InsertRightYAxis(item(y0, y1));
    }
};
} // namespace

TEST_F(PageObjectGeometry, AttachedObjectsDrawInTheChartsCoordinates)
{
    Page page;
    longRect pane{40, 240, 20, 284};   // x from -0.5 to 10.5 over 264 pixels: 24 per unit
    DFPRect exact{40, 240, 20, 284};
    auto anchor = NewObject(100);
    auto rect = NewObject(3);
    RGBColor red{0xFFFF, 0, 0};
    rect->SetFillColor(&red);
    // These are chart coordinates, written in the same order as a frame. Because chart y grows
    // upwards, top holds the larger value, 40, and bottom the smaller, 20.
    DFPRect world{40, 20, 2, 4};   // top y 40, bottom y 20, left x 2, right x 4
    rect->SetDFPScalingRect(&world);
    ASSERT_EQ(anchor->InsertMemberAsChartElement(rect.get(), 0, 24), 1);
    struct Case {
        const char* name;
        long chartType;
        int mode;
        bool reversed, logarithmic;
        int left, right;   // expected pixel columns; -1: not drawn
    };
    // With the half unit of margin, x 2 lies 2.5 * 24 = 60 pixels from the pane's edge and x 4
    // lies 4.5 * 24 = 108. Reversing the axis measures the same distances from the right edge at
    // 284. The object was attached for one chart type and is skipped for another.
    const Case cases[] = {
        {"linear", bxBinaryScatterID, 2, false, false, 20 + 60, 20 + 108},
        {"another chart type", bxBubbleScatterID, 2, false, false, -1, -1},
        {"mode 3", bxBinaryScatterID, 3, false, false, -1, -1},
        {"reversed X", bxBinaryScatterID, 2, true, false, 284 - 108, 284 - 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartAxes chart(0, 10, 0, 100);
        chart.axes.GetLowerXAxis()->SetAxisReverseFlag(c.reversed ? 1 : 0);
        longRect before{-5, -5, -5, -5};
        // Drawing writes the converted position into the object's frame, so a frame still at -5
        // proves the object was skipped. It is assigned directly because SetFrame would adjust a
        // rectangle without width or height.
        rect->GetFrame()[0] = before;
        page.MakeCurrent();
        anchor->DrawYourMembersIntoThisCoordinateSystem(nullptr, nullptr, &chart.axes, nullptr, c.mode, 0.05, 0.05,
                                                        &pane, &exact, 1.0, c.chartType);
        if (c.left < 0) {
            EXPECT_EQ(rect->GetFrame()->left, -5) << "not drawn";
            continue;
        }
        EXPECT_NEAR(rect->GetFrame()->left, c.left, 1);
        EXPECT_NEAR(rect->GetFrame()->right, c.right, 1);
        EXPECT_LT(rect->GetFrame()->top, rect->GetFrame()->bottom);
        page.port->FlushPort();
        const int midH = (c.left + c.right) / 2, midV = (rect->GetFrame()->top + rect->GetFrame()->bottom) / 2;
        // Red is not black, so it may be too light to count as ink; a grey value well below white
        // is accepted as well.
        EXPECT_TRUE(page.Inked(midH, midV) || page.Grey(midH, midV) < 40000) << "the red fill";
    }
    // Logarithmic X from 1 to 100 without margin: x 10 sits in the pane's middle.
    ChartAxes logarithmic(1, 100, 0, 100);
    logarithmic.axes.GetLowerXAxis()->SetAxisScale(kLogAxisScale);
    DFPRect decade{40, 20, 10, 100};
    rect->SetDFPScalingRect(&decade);
    page.MakeCurrent();
    // The two decades share 264 pixels, 132 each: x 10 falls at 20 + 132 = 152 and x 100 at the
    // right edge, 284.
    anchor->DrawYourMembersIntoThisCoordinateSystem(nullptr, nullptr, &logarithmic.axes, nullptr, 2, 0, 0.05, &pane,
                                                    &exact, 1.0, 24);
    EXPECT_NEAR(rect->GetFrame()->left, 152, 1);
    EXPECT_NEAR(rect->GetFrame()->right, 284, 1);
    // The anchor is declared before the rectangle and so outlives it. Releasing here keeps it from
    // holding a pointer to a freed object.
    anchor->ReleaseAnchoredObjects();
}

namespace {
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length)
{
    // cairo hands over the PDF in pieces and may call this many times. The bytes are appended by
    // length because a PDF can contain zeros.
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// A few objects of different kinds on a 300 by 300 page.
std::vector<std::unique_ptr<BXOtherPlotObjects>> SamplePage()
{
    std::vector<std::unique_ptr<BXOtherPlotObjects>> page;
    RGBColor red{0xFFFF, 0, 0}, blue{0, 0, 0xFFFF}, green{0, 0x9999, 0};
    page.push_back(NewObject(3, longRect{20, 80, 20, 120}));
    page.back()->SetFillColor(&red);
    page.push_back(NewObject(7, longRect{20, 80, 150, 280}));
    page.back()->SetFillColor(&blue);
    page.back()->SetFillAndLineOpaqueness(0.5f, 1.0f);
    page.push_back(NewObject(5, longRect{120, 200, 20, 140}));
    page.back()->SetFillColor(&green);
    auto poly = NewObject(9);
    poly->SetPolygon(Points({{" ", {150, 170}}, {"S", {120, 230}}, {" ", {200, 280}}, {" ", {260, 200}}}));
    poly->SetFrameFromPolygon();
    poly->SetFillColor(&red);
    // The polygon is finished before it is moved into the page, since poly is empty afterwards.
    // The position in the vector is also the drawing order.
    page.push_back(std::move(poly));
    auto line = NewObject(1);
    line->SetOrigo(30, 280);
    line->SetLineEnd(270, 230);
    line->SetLineTermination(3);
    line->SetLineThickness(3);
    page.push_back(std::move(line));
    return page;
}
} // namespace

TEST_F(PageObjectGeometry, APageDrawsAlikeOnScreenAndInPDF)
{
    std::vector<std::unique_ptr<BXOtherPlotObjects>> page = SamplePage();
    cairo_surface_t* screen = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 300);
    {
        // The same objects are drawn here first and into the PDF afterwards, so the comparison
        // also depends on drawing leaving them unchanged. The port lives in this inner block, and
        // its pixels are copied to the screen surface before it goes.
        Page drawing(true);
        for (auto& o : page) o->Draw(drawing.port);
        drawing.port->FlushPort();
        // Both the port and the Quartz context are flushed before cairo reads the surface they
        // share.
        CGContextFlush(drawing.context);
        cairo_t* cr = cairo_create(screen);
        cairo_set_source_surface(cr, GetPortSurface(drawing.port->GetOffscreenGWorld()), 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    std::string pdf;
    {
        cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Append, &pdf, 300, 300);
        cairo_t* cr = cairo_create(surface);
        CGContextRef context = CGContextCreateForCairo(cr, 300, false);
        GraphicsPort port(longRect{0, 300, 0, 300});
        longRect r{0, 300, 0, 300};
        port.ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
        // The same world, orientation and magnification as in Page, so that an object lands on the
        // same spot on both 300 by 300 surfaces.
        port.World(0, 0, 300, 300);
        port.AxisOrientation(0, 1);
        port.SetPortMagnification(1.0);
        for (auto& o : page) o->Draw(&port);
        // The port is detached from the context before the context is released, since the port
        // itself lives on until the end of the block.
        port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &r);
        CGContextRelease(context);
        cairo_destroy(cr);
        // Finishing writes out the rest of the PDF through Append. Until then the string is not a
        // complete document, and it has to outlive the surface.
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
    }
    GBytes* bytes = g_bytes_new(pdf.data(), pdf.size());
    PopplerDocument* document = poppler_document_new_from_bytes(bytes, nullptr, nullptr);
    ASSERT_NE(document, nullptr);
    PopplerPage* first = poppler_document_get_page(document, 0);
    cairo_surface_t* printed = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 300, 300);
    cairo_t* cr = cairo_create(printed);
    // Rendering a PDF page paints its marks but no paper. Without the white ground the empty parts
    // would stay transparent and differ from the screen's page.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    poppler_page_render_for_printing(first, cr);
    cairo_destroy(cr);
    // Both pictures are written before the comparison, so they are there to look at when it fails.
    cairo_surface_write_to_png(printed, QuorelSourcePath("/build/page-objects-pdf.png").c_str());
    cairo_surface_write_to_png(screen, QuorelSourcePath("/build/page-objects-screen.png").c_str());
    // Edges differ by antialiasing; the shapes and colours agree.
    EXPECT_LT(CompareSurfaces(screen, printed, 96), 300 * 300 / 25);
    g_object_unref(first);
    g_object_unref(document);
    g_bytes_unref(bytes);
    cairo_surface_destroy(printed);
    cairo_surface_destroy(screen);
}

TEST_F(PageObjectGeometry, ARotatedSelectedTextLineShowsItsTurnedOutline)
{
    Page page;
    auto text = NewObject(0, longRect{100, 130, 100, 200});
    text->SetText("turned");
    text->SetTextOrientation(90);
    text->SetSelected(1);
    RectStack* stacks[6] = {};
    text->DrawFrame(page.port, stacks);
    page.port->FlushPort();
    // Turned a quarter anticlockwise about (left, bottom): the far corner lies above it.
    FourCorners c{};
    ASSERT_EQ(text->GetFourCornersSuroundinText(&c), 1);
    // The frame's right bottom corner (200, 130) lies 100 units from the pivot (100, 130). After a
    // quarter turn those units point straight up, which gives (100, 30). The box now covers h 70
    // to 100, so (150, 115) is outside it.
    EXPECT_EQ(c.corner[1].x, 100);
    EXPECT_EQ(c.corner[1].y, 30);
    EXPECT_TRUE(page.Inked(100, 80)) << "the outline's edge from (left, bottom) upwards";
    EXPECT_FALSE(page.Inked(150, 115)) << "nothing where the unrotated box was";
    for (RectStack* s : stacks) EXPECT_EQ(s, nullptr) << "text-line handles go into no list";
}

// On screen the objects draw through the window's Quartz context and the frames' pass then
// draws in QuickDraw over the same pixels: a selected group's light frame must lie one pixel
// outside its member's outline on every side, at every magnification.
TEST_F(PageObjectGeometry, ASelectedGroupsLightFrameLiesRoundItsMembersPixels)
{
    for (double zoom : {1.0, 1.5, 2.0, 0.75}) {
        SCOPED_TRACE(zoom);
        Page page(true);
        // A world of 300 / zoom units on 300 pixels makes one unit zoom pixels. Zooms of 1.5 and
        // 0.75 bring in rounding, where the two ways of drawing could end up a pixel apart.
        page.port->World(0, 0, 300 / zoom, 300 / zoom);
        auto group = NewObject(kPageObjectGroup, longRect{0, 0, 0, 0});
        auto member = NewObject(2, longRect{20, 60, 10, 90});
        RGBColor black{0, 0, 0};
        member->SetLineColor(&black);
        ASSERT_EQ(group->InsertMember(member.get()), 1);
        group->SetSelected(1);
        group->Draw(page.port);
        page.port->FlushPort();
        CGContextFlush(page.context);
        longRect whole{0, 300, 0, 300};
        // Taking the context away sends the frame's drawing through QuickDraw. The flush before it
        // matters, as the member's outline must already be in the pixels the frame is drawn over.
        page.port->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &whole);
        page.MakeCurrent();
        group->DrawFrame(page.port, nullptr);
        page.port->FlushPort();
        int l = 0, b = 0, r = 0, t = 0;
        // The port itself converts the member's corners, (10, 60) and (90, 20), so the expected
        // pixels are rounded as the port rounds them and not by a separate calculation here.
        page.port->GetIntegerCoordinates(10, 60, &l, &b);
        page.port->GetIntegerCoordinates(90, 20, &r, &t);
        // A row and a column a quarter in, clear of the handles at the corners and middles.
        const int y = t + (b - t) / 4, x = l + (r - l) / 4;
        // Light means a grey strictly between the outline's black and the page's white, so neither
        // a thickened outline nor an empty pixel can pass for the frame.
        auto light = [&](int h, int v) {
            const int g = page.Grey(h, v);
            return g > 50000 && g < 65000;
        };
        EXPECT_TRUE(page.Inked(l, y) && page.Inked(r, y) && page.Inked(x, t) && page.Inked(x, b))
            << "the member's outline is whole";
        EXPECT_TRUE(light(l - 1, y) && light(r + 1, y) && light(x, t - 1) && light(x, b + 1))
            << "the light frame lies just outside it";
    }
}
