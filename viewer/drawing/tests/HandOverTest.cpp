// What the reader of older viewer files hands a viewer: stored geometry re-mapped onto the
// current page (free objects only), per-series values by series number, plot templates,
// the page format, and the file the viewer belongs to.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/services/PlotTemplateRecord.h"

#include "foundation/collections/PointerList.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"

#include <cstdint>
#include <string>

namespace {

// The tests place their rectangles relative to page, the viewer's live printable area, so the
// expected results do not depend on where the page lies in the window.
class HandOverTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SizeTheWindowAtFullScale(viewer, 700, 600);
        // The rectangle itself is not used. The call comes after the window has its size and
        // before the printable area is read.
        longRect well{};
        viewer->GetImageWellRect(well);
        page = viewer->well.livePrintableArea;
    }
    BXOtherPlotObjects* AddObject(int kind, longRect frame, bool grouped = false)
    {
        BXOtherPlotObjects* object = AddPageObject(viewer, kind, frame);
        object->SetMemberOfAGroup(grouped ? 1 : 0);
        return object;
    }
    // r at twice its distance from the page's top-left corner.
    longRect Doubled(const longRect& r)
    {
        // A longRect lists top, bottom, left, right. The page's top-left corner stays fixed: a
        // left side 20 from the page's edge ends up 40 from it.
        return longRect{page.top + 2 * (r.top - page.top), page.top + 2 * (r.bottom - page.top),
                        page.left + 2 * (r.left - page.left), page.left + 2 * (r.right - page.left)};
    }
    // Two units of slack cover integer rounding. Halving a page 701 high gives 350, a scale of
    // about 2.003 and not 2, so an edge at 120 lands near 240.3.
    static void ExpectNear(const longRect& a, const longRect& b)
    {
        EXPECT_NEAR(a.top, b.top, 2);
        EXPECT_NEAR(a.bottom, b.bottom, 2);
        EXPECT_NEAR(a.left, b.left, 2);
        EXPECT_NEAR(a.right, b.right, 2);
    }
    longRect page{};
};

TEST_F(HandOverTest, AHalfSizeFilePageDoublesChartLegendAndFreeObjectsOnly)
{
    // With a stored page half as wide and half as high as the current one, remapping should double
    // distances from the corner.
    const longRect half{page.top, page.top + (page.bottom - page.top) / 2, page.left,
                        page.left + (page.right - page.left) / 2};
    longRect area{page.top + 10, page.top + 60, page.left + 20, page.left + 120};
    longRect legend{page.top + 70, page.top + 90, page.left + 20, page.left + 60};
    const longRect free{page.top + 100, page.top + 120, page.left + 30, page.left + 80};
    // Three objects are made from the same rectangle, so differences afterwards come from being
    // free, grouped or an anchor (kind 100).
    BXOtherPlotObjects* loose = AddObject(1, free);
    BXOtherPlotObjects* member = AddObject(1, free, true);
    BXOtherPlotObjects* anchor = AddObject(100, free);
    const longRect anchorFrame = *anchor->GetFrame();   // anchors take no frame of their own
    longRect file = half;
    viewer->PassLiveDiagramAreaEtcAndRemapPlotObjects(&area, &legend, &file, 1, 1);
    ExpectNear(viewer->chart.frame, Doubled(area));
    ExpectNear(viewer->chart.legendRect[0], Doubled(legend));
    ExpectNear(*loose->GetFrame(), Doubled(free));
    // Had the group member been remapped, its right side would have gone from 80 to about 160 from
    // the page's left edge.
    EXPECT_EQ(member->GetFrame()->right, free.right);
    EXPECT_EQ(anchor->GetFrame()->right, anchorFrame.right);
    EXPECT_EQ(viewer->chart.legendSelected[0], 1);

    // An empty or inverted file page, or an unplaced chart, is stored as it came.
    const longRect badPages[] = {{page.top, page.top, page.left, page.left + 100},
                                 {page.top + 50, page.top, page.left, page.left + 100}};
    // The first bad page has no height, the second has its bottom above its top. The loose object
    // must stay where the first call put it and not be doubled again.
    for (longRect bad : badPages) {
        viewer->PassLiveDiagramAreaEtcAndRemapPlotObjects(&area, &legend, &bad, 0, 1);
        EXPECT_EQ(viewer->chart.frame.right, area.right);
        EXPECT_EQ(loose->GetFrame()->right, Doubled(free).right);
    }
    // The file page is the valid half-size one again, so the unplaced chart alone stops the
    // remapping: the legend's right side stays at 60 from the page edge, not 120.
    longRect unplaced{-1, -1, -1, -1};
    viewer->PassLiveDiagramAreaEtcAndRemapPlotObjects(&unplaced, &legend, &file, 0, 1);
    EXPECT_EQ(viewer->chart.frame.left, -1);
    EXPECT_EQ(viewer->chart.legendRect[0].right, legend.right);
}

TEST_F(HandOverTest, StoredRectanglesOfAnyNumbersAreHeldToAPageRange)
{
    // The width of this area does not fit in 32 bits, and the one-unit file page below asks for a
    // large enlargement on top.
    longRect area{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX};
    longRect legend{0, 10, 0, 10};
    longRect file{0, 1, 0, 1};
    viewer->PassLiveDiagramAreaEtcAndRemapPlotObjects(&area, &legend, &file, 0, 1);
    // Held to 16777216 either way, the frame is at most 33554432 wide, so differences of its sides
    // fit in 32 bits.
    EXPECT_EQ(viewer->chart.frame.left, -16777216);
    EXPECT_EQ(viewer->chart.frame.right, 16777216);
    // The page's own arithmetic on them stays in range.
    longRect well{};
    viewer->GetImageWellRect(well);
    // A name the file did not terminate is read no further than its field.
    std::string name(400, 'n');
    // Of the 400 letters 255 must arrive, followed by a terminator, since the check reads the
    // field as a C string.
    viewer->PassInsteadOfObjectNameStuff(name.data(), 2, BXNumericFormat{}, 0);
    EXPECT_EQ(std::string(viewer->handOver.insteadOfName), std::string(255, 'n'));
}

TEST_F(HandOverTest, PerSeriesValuesArriveBySeriesNumber)
{
    unsigned char bytes[9][256];
    // Each table is the previous one shifted by one, so a swapped table or series number gives a
    // wrong value. Table 7 holds (255 + 7) % 256 = 6 for series 255.
    for (int a = 0; a < 9; ++a)
        for (int i = 0; i < 256; ++i) bytes[a][i] = static_cast<unsigned char>((i + a) % 256);
    viewer->PassLineDiagramThicknessEtc(bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7],
                                        bytes[8], 40);
    const TheViewersSwapSpace& c = viewer->chart;
    for (int i : {0, 1, 128, 255}) {
        EXPECT_EQ(c.lineWidth[i], bytes[0][i]);
        EXPECT_EQ(c.lineType[i], bytes[1][i]);
        EXPECT_EQ(viewer->mirrors.markerTables[0][i], bytes[2][i]);
        EXPECT_EQ(c.orderMaps[0][i], bytes[7][i]);
        EXPECT_EQ(viewer->handOver.seriesTransparency[i], bytes[8][i]);
    }
    EXPECT_EQ(viewer->handOver.surfaceTransparency, 40);
    unsigned short pie[256], bars[256];
    // The pie patterns run from 1000 to 1255, beyond what a byte holds, so a narrowing on the way
    // would be noticed.
    for (int i = 0; i < 256; ++i) pie[i] = static_cast<unsigned short>(1000 + i), bars[i] = static_cast<unsigned short>(i);
    viewer->PassPieAndHistPatterns(pie, bars);
    EXPECT_EQ(c.pieFillPattern[255], 1255);
    EXPECT_EQ(c.barFillPattern[7], 7);
    viewer->PassFirstAttemptFlags(1, 0x0B, 0);
    EXPECT_EQ(c.firstAttempt[1], 0x0B);
}

TEST_F(HandOverTest, PlotTemplatesReplacedTwiceLogOnceAndANullPageFormatLeavesNone)
{
    // Each call builds a new stack with one record, so the second hand-over really replaces the
    // first.
    auto stack = [] {
        auto* s = new VoidPointerStack;
        s->Push(new PlotTemplateRecord);
        return s;
    };
    // Passing null first leaves no templates from the setup, and taking the log then discards
    // earlier messages, so that only the next two calls are counted.
    viewer->PassPlotTemplateRecordsToViewer(nullptr);
    TakeLog();
    viewer->PassPlotTemplateRecordsToViewer(stack());
    viewer->PassPlotTemplateRecordsToViewer(stack());
    const std::string log = TakeLog();
    const size_t first = log.find("@bby78f4");
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(log.find("@bby78f4", first + 1), std::string::npos);
    // One record shows that the second stack took the first one's place; appending would give 2.
    EXPECT_EQ(viewer->chart.plotTemplates->Howmany(), 1);

    viewer->PassThePageFormat(nullptr);
    EXPECT_EQ(viewer->GetFlattenedPageFormat(), nullptr);
}

TEST_F(HandOverTest, AViewerKnowsItsFileOnlyOnceItHasOne)
{
    FSSpec file{};
    ASSERT_EQ(FSPathMakeFSSpec(Make("results.qvw", "viewer").c_str(), &file), noErr);
    FSSpec out{};
    EXPECT_EQ(viewer->FillInYourAssociatedFile(&out), 0);
    EXPECT_EQ(viewer->IsThisFileInUseByYouSoetSnuppa(&file), 0);
    // A Pascal string: the length byte 7, then the seven letters. The hex escape ends at the r
    // because r is no hex digit; a name beginning with a to f would run into it.
    unsigned char name[] = "\x07results";
    // Name and file arrive together, and from here both questions that were answered 0 above are
    // answered 1.
    viewer->ChangeAllRootNames(name, &file);
    EXPECT_EQ(viewer->FillInYourAssociatedFile(&out), 1);
    EXPECT_EQ(viewer->IsThisFileInUseByYouSoetSnuppa(&file), 1);
}

} // namespace
