// Re-mapping the page's items when the page area changes: a new scale, the print settings
// and back, a page read from a file at another size, a page turned to landscape in the page
// setup, and an unplaced window chart that leaves the listed charts to be mapped all the same.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "graphics/port/PagePort.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/printing/Printing.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/LiveChartOrOtherProperty.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

class RemappingTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SizeWindow(viewer->GetWindowPtr(), 700, 600, false);
        Scale(13);   // 100 %
        longRect well{};
        viewer->GetImageWellRect(well);
        const longRect& live = viewer->well.livePrintableArea;
        Place(longRect{live.top + 100, live.top + 300, live.left + 60, live.left + 360});
    }
    void Scale(int item) { SetBevelButtonMenuValue(viewer->controls.magnification, static_cast<MenuItemIndex>(item)); }
    void Place(const longRect& area)
    {
        viewer->chart.frame = area;
        CopylongRectToDFPRect(&area, &viewer->mirrors.liveDiagramArea);
        viewer->chart.legendRect[0] = longRect{area.top, area.top + 100, area.right, area.right + 80};
    }
    // Where a page-area point goes when the area maps from `from` to `to`.
    static double Along(double x, double fromLow, double fromHigh, double toLow, double toHigh)
    {
        return toLow + (x - fromLow) * (toHigh - toLow) / (fromHigh - fromLow);
    }
};

TEST_F(RemappingTest, HalvingTheScaleMapsTheChartAndItsLegendAndRecordsTheChange)
{
    const longRect before = viewer->chart.frame;
    const longRect oldLive = viewer->well.livePrintableArea;
    Scale(7);   // 50 %
    viewer->PlatenScaleHasChanged();
    const longRect& live = viewer->well.livePrintableArea;
    const longRect& area = viewer->chart.frame;
    EXPECT_NEAR(area.left, Along(before.left, oldLive.left, oldLive.right, live.left, live.right), 1.0);
    EXPECT_NEAR(area.bottom, Along(before.bottom, oldLive.top, oldLive.bottom, live.top, live.bottom), 1.0);
    EXPECT_NEAR(area.right, Along(before.right, oldLive.left, oldLive.right, live.left, live.right), 1.0);
    EXPECT_NEAR(viewer->chart.legendRect[0].left, area.right, 1.0);
    EXPECT_EQ(viewer->well.lastPlatenChange[0].left, oldLive.left);
    EXPECT_EQ(viewer->well.lastPlatenChange[1].right, live.right);
    // The same page area again changes nothing.
    const longRect mapped = area;
    viewer->PlatenScaleHasChanged();
    EXPECT_EQ(viewer->chart.frame.left, mapped.left);
    EXPECT_EQ(viewer->chart.frame.bottom, mapped.bottom);
}

TEST_F(RemappingTest, ThePrintSettingsAndBackGiveTheChartAreaBackExactly)
{
    const longRect before = viewer->chart.frame;
    const DFPRect precise = viewer->mirrors.liveDiagramArea;
    viewer->GetPagePort()->SetPagePortState(0);   // printing: the printer's pixels
    viewer->PlatenScaleHasChangedToPrintSettings();
    EXPECT_NE(viewer->chart.frame.left, before.left);
    viewer->GetPagePort()->SetPagePortState(1);
    viewer->PlatenScaleHasChanged();
    EXPECT_EQ(viewer->chart.frame.left, before.left);
    EXPECT_EQ(viewer->chart.frame.right, before.right);
    EXPECT_EQ(viewer->chart.frame.top, before.top);
    EXPECT_EQ(viewer->chart.frame.bottom, before.bottom);
    EXPECT_NEAR(viewer->mirrors.liveDiagramArea.left, precise.left, 1e-6);
}

TEST_F(RemappingTest, APageStoredAtHalfSizeDoublesTheAreas)
{
    const longRect live = viewer->well.livePrintableArea;
    longRect stored{live.top, live.top + (live.bottom - live.top) / 2, live.left, live.left + (live.right - live.left) / 2};
    const longRect before = viewer->chart.frame;
    viewer->PlatenScaleHasChangedRestoredFromFile(&stored);
    const longRect& area = viewer->chart.frame;
    EXPECT_NEAR(area.right - area.left, 2.0 * (before.right - before.left), 2.0);
    EXPECT_NEAR(area.bottom - area.top, 2.0 * (before.bottom - before.top), 2.0);
}

TEST_F(RemappingTest, APageTurnedToLandscapeTakesTheChartAlongOntoThePaper)
{
    // A chart low on the portrait page, below where the landscape page ends.
    const longRect oldLive = viewer->well.livePrintableArea;
    Place(longRect{oldLive.bottom - 250, oldLive.bottom - 50, oldLive.left + 60, oldLive.left + 360});
    const longRect before = viewer->chart.frame;
    PMPrintSession session = nullptr;
    PMPageFormat format = nullptr;
    PMCreateSession(&session);
    PMCreatePageFormat(&format);
    PMSessionDefaultPageFormat(session, format);
    PMSetOrientation(format, kPMLandscape, false);
    Handle flat = nullptr;
    PMFlattenPageFormat(format, &flat);
    ASSERT_NE(flat, nullptr);
    ScriptPageSetup(std::string(*flat, static_cast<size_t>(GetHandleSize(flat))));
    DisposeHandle(flat);
    PMRelease(format);
    PMRelease(session);
    ASSERT_EQ(viewer->DoThePageSetupDialog(), 1);
    longRect well{};
    viewer->GetImageWellRect(well);   // the page area the next drawing shows
    const longRect& live = viewer->well.livePrintableArea;
    ASSERT_GT(live.right - live.left, live.bottom - live.top) << "a landscape page";
    const longRect& area = viewer->chart.frame;
    EXPECT_LE(area.bottom, live.bottom) << "the chart stays on the paper";
    EXPECT_NEAR(area.top, Along(before.top, oldLive.top, oldLive.bottom, live.top, live.bottom), 1.0);
    EXPECT_NEAR(area.right, Along(before.right, oldLive.left, oldLive.right, live.left, live.right), 1.0);
    EXPECT_NEAR(viewer->chart.legendRect[0].left, area.right, 1.0);
}

TEST_F(RemappingTest, AnUnplacedWindowChartStillLetsThePagesObjectsMove)
{
    auto* text = new BXOtherPlotObjects(viewer);
    text->SetState(1);
    const longRect& live = viewer->well.livePrintableArea;
    longRect placed{live.top + 50, live.top + 150, live.left + 40, live.left + 240};
    text->SetFrame(&placed);
    ASSERT_TRUE(viewer->pages.objects->Push(text));
    viewer->chart.frame = longRect{-1, -1, -1, -1};
    const longRect oldLive = live;
    Scale(7);
    viewer->PlatenScaleHasChanged();
    const longRect& now = viewer->well.livePrintableArea;
    EXPECT_NEAR(text->GetFrame()->left, Along(oldLive.left + 40, oldLive.left, oldLive.right, now.left, now.right), 1.0);
    EXPECT_NEAR(text->GetFrame()->bottom, Along(oldLive.top + 150, oldLive.top, oldLive.bottom, now.top, now.bottom), 1.0);
    // The window's chart got its default place in the new page area instead.
    EXPECT_NE(viewer->chart.frame.left, -1);
}

// With the page fitted to the window, every resize maps the page: resized to and fro, the
// window gives the legend back where it was, as it gives the chart, instead of moving it a
// pixel toward the page's top left at every step.
TEST_F(RemappingTest, ResizingTheWindowToAndFroLeavesTheLegendWhereItWas)
{
    Scale(1);   // fit to window
    SizeTheViewerWindow(viewer, 700, 600);
    const longRect frame = viewer->chart.frame;
    const longRect legend = viewer->chart.legendRect[0];
    ASSERT_NE(legend.left, -1);
    for (int round = 0; round < 4; ++round)
        for (int height : {653, 811, 577, 745, 600}) {
            SizeTheViewerWindow(viewer, 700, height);
            ASSERT_NE(viewer->well.livePrintableArea.right, 0);
        }
    EXPECT_EQ(viewer->chart.frame.left, frame.left);
    EXPECT_EQ(viewer->chart.frame.top, frame.top);
    EXPECT_NEAR(viewer->chart.legendRect[0].left, legend.left, 1);
    EXPECT_NEAR(viewer->chart.legendRect[0].top, legend.top, 1);
    EXPECT_NEAR(viewer->chart.legendRect[0].right, legend.right, 1);
}

TEST_F(RemappingTest, GroupMembersAndAnchorsStayAndTheUndoStoreEmpties)
{
    const longRect& live = viewer->well.livePrintableArea;
    auto add = [&](int kind, int dx) {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        longRect f{live.top + 50, live.top + 150, live.left + dx, live.left + dx + 100};
        o->SetFrame(&f);
        viewer->pages.objects->Push(o);
        o->StartToReportChanges();
        return o;
    };
    BXOtherPlotObjects* member = add(2, 40);
    BXOtherPlotObjects* alone = add(6, 300);
    auto* group = new BXOtherPlotObjects(viewer);
    group->SetState(kPageObjectGroup);
    group->InsertMember(member);
    viewer->pages.objects->Push(group);
    viewer->SetNewUndoSetFlag(1);
    RGBColor red{0xFFFF, 0, 0};
    alone->SetLineColor(&red);
    viewer->SetNewUndoSetFlag(0);
    ASSERT_NE(viewer->window.undo[0], nullptr);
    const longRect oldLive = live;
    const int memberLeftBefore = member->GetFrame()->left;
    Scale(7);
    viewer->PlatenScaleHasChanged();
    const longRect& now = viewer->well.livePrintableArea;
    EXPECT_NEAR(alone->GetFrame()->left, Along(oldLive.left + 300, oldLive.left, oldLive.right, now.left, now.right), 1.0);
    // The member follows its group's frame, mapped once, not twice.
    EXPECT_NEAR(member->GetFrame()->left, Along(memberLeftBefore, oldLive.left, oldLive.right, now.left, now.right), 1.0);
    EXPECT_EQ(viewer->window.undo[0], nullptr) << "a scale change empties the undo store";
    EXPECT_EQ(viewer->window.undo[1], nullptr);
    delete group->GiveMeYourListAndGiveUpOwnerShip();
}

} // namespace

namespace {

// Looking at the page larger or smaller and back leaves every item where it was: the chart
// and free objects at odd places come back to their pixels after many round trips of the
// scale, also from a small scale straight to the largest yet, and a legend, which has only
// its pixels, stays where the first trip left it instead of creeping on at every trip.
TEST_F(RemappingTest, RoundTripsOfTheScaleLeaveEveryItemWhereItWas)
{
    const longRect& live = viewer->well.livePrintableArea;
    std::vector<BXOtherPlotObjects*> boxes;
    for (int d : {0, 1, 2, 3, 5, 7, 41, 118, 233}) {
        auto* box = new BXOtherPlotObjects(viewer);
        box->SetState(kPageObjectRectangle);
        longRect placed{live.top + 13 + d, live.top + 61 + 2 * d, live.left + 9 + d, live.left + 47 + 3 * d};
        box->SetFrame(&placed);
        ASSERT_TRUE(viewer->pages.objects->Push(box));
        boxes.push_back(box);
    }
    auto text = [](const longRect& r) {
        char b[80];
        std::snprintf(b, sizeof b, "%d %d %d %d", int(r.left), int(r.top), int(r.right), int(r.bottom));
        return std::string(b);
    };
    const longRect chart = viewer->chart.frame;
    std::vector<std::string> frames;
    for (auto* box : boxes) frames.push_back(text(*box->GetFrame()));
    std::string legend;
    for (int away : {19 /* 150 % */, 4 /* 25 % */, 6 /* 40 % */, 17 /* 130 % */, 10 /* 75 % */})
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(testing::Message() << "scale item " << away << ", round " << round);
            Scale(away);
            viewer->PlatenScaleHasChanged();
            Scale(13);
            viewer->PlatenScaleHasChanged();
            ASSERT_EQ(text(viewer->chart.frame), text(chart));
            for (size_t i = 0; i < boxes.size(); ++i) ASSERT_EQ(text(*boxes[i]->GetFrame()), frames[i]) << "box " << i;
            if (round > 0) ASSERT_EQ(text(viewer->chart.legendRect[0]), legend);
            legend = text(viewer->chart.legendRect[0]);
        }
    // Straight from a small scale to the largest yet, and back.
    for (int item : {4 /* 25 % */, 25 /* 300 % */, 13}) {
        Scale(item);
        viewer->PlatenScaleHasChanged();
    }
    EXPECT_EQ(text(viewer->chart.frame), text(chart));
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(text(*boxes[i]->GetFrame()), frames[i]) << "box " << i;
}

} // namespace

namespace {

// A width or height typed in the layer manager is a length on paper: it reads as typed at
// every scale, and the page prints it at that length. The page area is 11 pixels inside the
// page on screen and 1 printer pixel inside it on paper; reading lengths at the plain screen
// resolution showed a chart a few per cent smaller than it printed, by a different share at
// each scale, and a typed 2 came back as 1.99.
TEST_F(RemappingTest, ASizeTypedInTheLayerManagerIsItsSizeOnPaperAtEveryScale)
{
    const longRect& live = viewer->well.livePrintableArea;
    auto* box = new BXOtherPlotObjects(viewer);
    box->SetState(kPageObjectRectangle);
    longRect placed{live.top + 30, live.top + 90, live.left + 20, live.left + 120};
    box->SetFrame(&placed);
    ASSERT_TRUE(viewer->pages.objects->Push(box));
    long boxRow = -1;
    for (long i = 0; i < 8 && boxRow < 0; ++i)
        if (viewer->GetPlottableObjectNumber(i) == box) boxRow = i;
    ASSERT_GE(boxRow, 0);
    auto edit = [&](int message, int addressing, long index, const char* text) {
        LiveChartOrOtherProperty row;
        row.addressing = addressing;
        row.chartIndex = static_cast<int32_t>(index);
        std::snprintf(row.name, sizeof row.name, "%s", text);
        viewer->MessageToViewerWindowFromA_PalletteWindow(static_cast<NewLayerManagerMessagesConstants>(message), &row);
    };
    auto row = [&](int addressing, long index) {
        LiveChartOrOtherProperty r;
        viewer->FillInLiveChartOrOtherProperty(addressing, index, &r);
        return std::string(r.width) + " x " + r.height;
    };
    BxPagePort* page = viewer->GetPagePort();
    ASSERT_NE(page, nullptr);
    const double printerPixelsPerInch = page->GetPrinterResolution();
    auto printed = [&](const longRect& r) {
        char b[64];
        std::snprintf(b, sizeof b, "%.2f x %.2f", (r.right - r.left) / printerPixelsPerInch,
                      (r.bottom - r.top) / printerPixelsPerInch);
        return std::string(b);
    };
    const int typedAt[] = {13 /* 100 % */, 19 /* 150 % */, 4 /* 25 % */, 14 /* 110 % */};
    for (int typed : typedAt) {
        SCOPED_TRACE(testing::Message() << "typed at scale item " << typed);
        Scale(typed);
        viewer->PlatenScaleHasChanged();
        edit(kLayerWidth, kLayerRowChart, 0, "4.3");
        edit(kLayerHeight, kLayerRowChart, 0, "2.71");
        edit(kLayerWidth, kLayerRowPlottable, boxRow, "2");
        edit(kLayerHeight, kLayerRowPlottable, boxRow, "1.5");
        for (int seen : {13, 10 /* 75 % */, 19, 6 /* 40 % */, 21 /* 200 % */, typed}) {
            SCOPED_TRACE(testing::Message() << "seen at scale item " << seen);
            Scale(seen);
            viewer->PlatenScaleHasChanged();
            EXPECT_EQ(row(kLayerRowChart, 0), "4.30 x 2.71");
            EXPECT_EQ(row(kLayerRowPlottable, boxRow), "2.00 x 1.50");
        }
        // As the page prints: the page port in its printer state, the page mapped onto the paper.
        page->SetPagePortState(0);
        viewer->PlatenScaleHasChangedToPrintSettings();
        EXPECT_EQ(printed(viewer->chart.frame), "4.30 x 2.71");
        EXPECT_EQ(printed(*box->GetFrame()), "2.00 x 1.50");
        page->SetPagePortState(1);
        viewer->PlatenScaleHasChanged();
    }
}

// With the fixed chart size on, a new chart's pane takes that size on paper: the layer
// manager reads it and the page prints it.
TEST_F(RemappingTest, AFixedChartSizeIsTheSizeOnPaper)
{
    viewer->window.liveChartInUse = 1;
    viewer->window.liveChartFractions[0] = 2.0;   // height, inches
    viewer->window.liveChartFractions[1] = 2.5;   // width
    viewer->chart.frame = viewer->chart.legendRect[0] = viewer->chart.legendRect[1] = longRect{-1, -1, -1, -1};
    longRect well{};
    viewer->GetImageWellRect(well);
    ASSERT_NE(viewer->chart.frame.left, -1);
    CopylongRectToDFPRect(&viewer->chart.frame, &viewer->mirrors.liveDiagramArea);
    LiveChartOrOtherProperty row;
    viewer->FillInLiveChartOrOtherProperty(kLayerRowChart, 0, &row);
    EXPECT_STREQ(row.width, "2.50");
    EXPECT_STREQ(row.height, "2.00");
    BxPagePort* page = viewer->GetPagePort();
    ASSERT_NE(page, nullptr);
    page->SetPagePortState(0);
    viewer->PlatenScaleHasChangedToPrintSettings();
    const longRect& printed = viewer->chart.frame;
    EXPECT_NEAR((printed.right - printed.left) / page->GetPrinterResolution(), 2.5, 0.01);
    EXPECT_NEAR((printed.bottom - printed.top) / page->GetPrinterResolution(), 2.0, 0.01);
    page->SetPagePortState(1);
    viewer->PlatenScaleHasChanged();
}

// A group's members follow its frame through round trips of the scale and come back to
// their pixels, instead of shrinking by a pixel at every trip.
TEST_F(RemappingTest, AGroupsMembersComeBackAfterRoundTripsOfTheScale)
{
    const longRect& live = viewer->well.livePrintableArea;
    auto* group = new BXOtherPlotObjects(viewer);
    group->SetState(kPageObjectGroup);
    std::vector<BXOtherPlotObjects*> members;
    for (const longRect& f : {longRect{live.top + 57, live.top + 131, live.left + 43, live.left + 171},
                              longRect{live.top + 201, live.top + 263, live.left + 211, live.left + 333}}) {
        auto* m = new BXOtherPlotObjects(viewer);
        m->SetState(kPageObjectRectangle);
        longRect placed = f;
        m->SetFrame(&placed);
        viewer->pages.objects->Push(m);   // the page owns its group's members too
        group->InsertMember(m);
        members.push_back(m);
    }
    viewer->pages.objects->Push(group);
    auto text = [](const longRect& r) {
        char b[80];
        std::snprintf(b, sizeof b, "%d %d %d %d", int(r.left), int(r.top), int(r.right), int(r.bottom));
        return std::string(b);
    };
    const std::string first = text(*members[0]->GetFrame()), second = text(*members[1]->GetFrame());
    for (int away : {19 /* 150 % */, 4 /* 25 % */, 17 /* 130 % */})
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(testing::Message() << "scale item " << away << ", round " << round);
            Scale(away);
            viewer->PlatenScaleHasChanged();
            Scale(13);
            viewer->PlatenScaleHasChanged();
            ASSERT_EQ(text(*members[0]->GetFrame()), first);
            ASSERT_EQ(text(*members[1]->GetFrame()), second);
        }
    delete group->GiveMeYourListAndGiveUpOwnerShip();
}

} // namespace

namespace {

// Every kind of free object and the charts' legends come back to exactly their pixels after
// any number of trips of the scale, from the first trip on: a polygon's points (an open
// polygon is also the freehand and polyline tools' result) crept toward the frame's top left
// until they settled, and a legend or a text line, which their drawers size anew at every
// scale, moved by up to a pixel at every trip to a small scale.
TEST_F(RemappingTest, EveryKindOfObjectAndTheLegendsComeBackAfterTripsOfTheScale)
{
    const longRect& live = viewer->well.livePrintableArea;
    struct Kind {
        const char* name;
        int state;
    };
    const Kind kinds[] = {{"line", kPageObjectLine},
                          {"rectangle", kPageObjectRectangle},
                          {"filled rectangle", kPageObjectFilledRectangle},
                          {"rounded rectangle", kPageObjectRoundRect},
                          {"oval", kPageObjectOval},
                          {"filled oval", kPageObjectFilledOval},
                          {"polygon", kPageObjectPolygon},
                          {"filled polygon", kPageObjectFilledPolygon},
                          {"text line", kPageObjectTextLine},
                          {"text frame", kPageObjectTextFrame},
                          {"polygon in a group", kPageObjectPolygon},
                          {"oval in a group", kPageObjectOval},
                          {"text line in a group", kPageObjectTextLine}};
    std::vector<BXOtherPlotObjects*> objects;
    int k = 0;
    for (const Kind& kind : kinds) {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind.state);
        const int32_t left = live.left + 23 + 37 * k, top = live.top + 17 + 29 * k;
        if (kind.state == kPageObjectPolygon || kind.state == kPageObjectFilledPolygon) {
            // An uneven outline, as a hand draws it.
            auto* list = new SearchableBxNamedObjectList;
            int ok = 0;
            for (int i = 0; i < 11; ++i)
                list->Insert(" ", new Point{int32_t(top + (i * 29) % 23 + i), int32_t(left + 13 * i + (i * i) % 7)}, &ok);
            o->SetPolygon(list);
            o->SetFrameFromPolygon();
        } else {
            longRect placed{top, top + 37 + k, left, left + 53 + 2 * k};
            o->SetFrame(&placed);
        }
        ASSERT_TRUE(viewer->pages.objects->Push(o));
        objects.push_back(o);
        ++k;
    }
    // The last three make a group, which maps them by its own frame.
    auto* group = new BXOtherPlotObjects(viewer);
    group->SetState(kPageObjectGroup);
    for (size_t i = objects.size() - 3; i < objects.size(); ++i) group->InsertMember(objects[i]);
    ASSERT_TRUE(viewer->pages.objects->Push(group));
    ASSERT_EQ(objects.back()->IsMemberOfAGroup(), 1);
    viewer->chart.legendRect[0] = longRect{live.top + 37, live.top + 141, live.left + 363, live.left + 451};
    viewer->chart.legendRect[1] = longRect{live.top + 313, live.top + 347, live.left + 91, live.left + 277};
    // A second chart of the page, listed beside the loaded one, with legends of its own.
    ASSERT_TRUE(viewer->MakeTheChartListForTheLoadedChart());
    int result = kSwapSpaceBorrowedView;
    auto* owner = new TheViewersSwapSpaceClass(viewer, nullptr, &result, nullptr, nullptr);
    TheViewersSwapSpace* listed = owner->GetPointerToViewerSwapSpace();
    listed->frame = longRect{live.top + 211, live.top + 389, live.left + 157, live.left + 401};
    listed->legendRect[0] = longRect{live.top + 223, live.top + 301, live.left + 409, live.left + 487};
    listed->legendRect[1] = longRect{live.top + 397, live.top + 433, live.left + 161, live.left + 349};
    viewer->pages.chartList->Push(owner);
    // A chart's drawer sizes each legend to its entries at the scale it draws at, keeping the
    // legend's top left corner; a text line is sized to its text alike, keeping its bottom
    // left corner, where its text starts.
    const std::vector<BXOtherPlotObjects*> textLines{objects[8], objects.back()};
    for (auto* t : textLines) ASSERT_EQ(t->GetState(), kPageObjectTextLine);
    auto drawTheLegends = [&] {
        const double scale = viewer->GetImageWellScaling();
        for (TheViewersSwapSpace* c : {&viewer->chart, listed})
            for (longRect& r : c->legendRect) {
                r.right = r.left + int32_t(83 * scale);
                r.bottom = r.top + int32_t(29 * scale);
            }
        for (auto* t : textLines) {
            longRect& f = *t->GetFrame();
            f.right = f.left + int32_t(57 * scale);
            f.top = f.bottom - int32_t(13 * scale);
        }
    };
    drawTheLegends();
    auto text = [](const longRect& r) {
        char b[80];
        std::snprintf(b, sizeof b, "%d %d %d %d", int(r.left), int(r.top), int(r.right), int(r.bottom));
        return std::string(b);
    };
    auto describe = [&](BXOtherPlotObjects* o) {
        std::string s = text(*o->GetFrame());
        s += " origin " + std::to_string(o->GetOrigo()->h) + " " + std::to_string(o->GetOrigo()->v);
        s += " end " + std::to_string(o->GetLineEnd()->h) + " " + std::to_string(o->GetLineEnd()->v);
        if (SearchableBxNamedObjectList* points = o->GetPolygon())
            for (int32_t i = 0; i < points->Howmany(); ++i) {
                const auto* p = static_cast<const Point*>(points->GetPointerToDataAbsolutePos(i));
                s += " (" + std::to_string(p->h) + " " + std::to_string(p->v) + ")";
            }
        return s;
    };
    std::vector<std::string> before;
    for (auto* o : objects) before.push_back(describe(o));
    auto legendsOf = [&](const TheViewersSwapSpace& c) {
        return text(c.frame) + " legends " + text(c.legendRect[0]) + " / " + text(c.legendRect[1]);
    };
    const std::string loaded = legendsOf(viewer->chart), other = legendsOf(*listed);
    auto check = [&] {
        for (size_t i = 0; i < objects.size(); ++i) ASSERT_EQ(describe(objects[i]), before[i]) << kinds[i].name;
        ASSERT_EQ(legendsOf(viewer->chart), loaded);
        ASSERT_EQ(legendsOf(*listed), other);
    };
    for (int away : {19 /* 150 % */, 7 /* 50 % */, 4 /* 25 % */, 6 /* 40 % */, 17 /* 130 % */, 10 /* 75 % */})
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(testing::Message() << "scale item " << away << ", round " << round);
            Scale(away);
            viewer->PlatenScaleHasChanged();
            drawTheLegends();
            Scale(13);
            viewer->PlatenScaleHasChanged();
            drawTheLegends();
            check();
        }
    // Through several scales before coming back.
    for (int item : {4 /* 25 % */, 25 /* 300 % */, 7 /* 50 % */, 19 /* 150 % */, 13}) {
        Scale(item);
        viewer->PlatenScaleHasChanged();
        drawTheLegends();
    }
    check();
    delete group->GiveMeYourListAndGiveUpOwnerShip();
}

} // namespace

namespace {

// A page read from a file is mapped from the page area it was saved in to the one the
// window opens with, and back when the window takes the saved scale: the legends, the
// chart and the objects are where they were saved, instead of the legends a pixel toward
// the page's top left.
TEST_F(RemappingTest, APageReadInAnotherAreaComesBackWhereItWasSaved)
{
    const longRect saved = viewer->well.livePrintableArea;
    auto* box = new BXOtherPlotObjects(viewer);
    box->SetState(kPageObjectRectangle);
    longRect placed{saved.top + 211, saved.top + 257, saved.left + 43, saved.left + 131};
    box->SetFrame(&placed);
    ASSERT_TRUE(viewer->pages.objects->Push(box));
    auto text = [](const longRect& r) {
        char b[80];
        std::snprintf(b, sizeof b, "%d %d %d %d", int(r.left), int(r.top), int(r.right), int(r.bottom));
        return std::string(b);
    };
    auto page = [&] {
        return text(viewer->chart.frame) + " legends " + text(viewer->chart.legendRect[0]) + " / " +
               text(viewer->chart.legendRect[1]) + " box " + text(*box->GetFrame());
    };
    for (int opened : {14 /* 110 % */, 12 /* 90 % */, 7 /* 50 % */, 19 /* 150 % */}) {
        SCOPED_TRACE(testing::Message() << "opened at scale item " << opened);
        // As read: the pixels of the saved page area.
        viewer->chart.legendRect[0] = longRect{saved.top + 65, saved.top + 89, saved.left + 409, saved.left + 482};
        viewer->chart.legendRect[1] = longRect{saved.top + 301, saved.top + 333, saved.left + 97, saved.left + 263};
        const std::string read = page();
        Scale(opened);
        longRect well{};
        viewer->GetImageWellRect(well);
        longRect from = saved;
        viewer->PlatenScaleHasChangedRestoredFromFile(&from);
        Scale(13);
        viewer->PlatenScaleHasChanged();
        EXPECT_EQ(page(), read);
    }
}

} // namespace

namespace {

// The page reaches the paper at the same places from every scale it is looked at: a legend
// went to the printer's page from its pixels at the scale shown, so an export at a small
// scale printed it up to a pixel of that scale off where an export at 100 % did; and after
// the output the page is back on its pixels, the legend's precise place with it.
TEST_F(RemappingTest, ALegendReachesThePaperAtTheSamePlaceFromEveryScale)
{
    const longRect& live = viewer->well.livePrintableArea;
    const longRect placed{live.top + 65, live.top + 89, live.left + 409, live.left + 482};
    viewer->chart.legendRect[0] = placed;
    auto text = [](const longRect& r) {
        char b[80];
        std::snprintf(b, sizeof b, "%d %d %d %d", int(r.left), int(r.top), int(r.right), int(r.bottom));
        return std::string(b);
    };
    // The legend's top left corner on the printer's page; its drawer sizes it there.
    auto onPaper = [&] {
        auto* geometry = viewer->TakeANewPageGeometry();
        viewer->GetPagePort()->SetPagePortState(0);
        viewer->PlatenScaleHasChangedToPrintSettings();
        const longRect at = viewer->chart.legendRect[0];
        viewer->GetPagePort()->SetPagePortState(1);
        viewer->PutThePageGeometryBack(geometry);
        return std::to_string(at.left) + " " + std::to_string(at.top);
    };
    const std::string from100 = onPaper();
    EXPECT_EQ(text(viewer->chart.legendRect[0]), text(placed));
    for (int item : {7 /* 50 % */, 4 /* 25 % */, 6 /* 40 % */, 19 /* 150 % */}) {
        SCOPED_TRACE(testing::Message() << "scale item " << item);
        Scale(item);
        viewer->PlatenScaleHasChanged();
        EXPECT_EQ(onPaper(), from100);
        Scale(13);
        viewer->PlatenScaleHasChanged();
        EXPECT_EQ(text(viewer->chart.legendRect[0]), text(placed));
    }
}

} // namespace
