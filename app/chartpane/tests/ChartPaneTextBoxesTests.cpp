// Titles, labels and axis regions reported by chart drawing: stamping, the covering
// rectangle, what the managed pane keeps (odd kinds made even), the hit tests of titles
// and labels and of the four region kinds, and a new pass forgetting the old boxes.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/TypedLists.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

namespace {

class ChartPaneTextBoxes : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        app = TheGlobalApplicationClass;
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        ScratchFolderTest::TearDown();
    }
    // An upright box from (left, top) to (right, bottom), corners clockwise from top left.
    static TextBoxStructure Box(int left, int top, int right, int bottom, int type)
    {
        TextBoxStructure b{};
        const int xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
        for (int i = 0; i < 4; ++i) {
            b.cornerX[i] = xs[i];
            b.cornerY[i] = ys[i];
        }
        b.type = type;
        return b;
    }
    // A region whose first two corners carry its geometry.
    static TextBoxStructure Region(int x1, int y1, int x2, int y2, int type)
    {
        TextBoxStructure b{};
        b.cornerX[0] = x1;
        b.cornerY[0] = y1;
        b.cornerX[1] = x2;
        b.cornerY[1] = y2;
        b.type = type;
        return b;
    }
    int Hit(int h, int v, long* pane = nullptr, typeoftextbox* type = nullptr)
    {
        Point p{static_cast<int16_t>(v), static_cast<int16_t>(h)};
        long paneID = -1;
        typeoftextbox kind = -1;
        int hit = app->HitInLabelOrTitle(&p, &paneID, &kind);
        if (pane) *pane = paneID;
        if (type) *type = kind;
        return hit;
    }
    int HitRegion(int h, int v, typeoftextbox type)
    {
        Point p{static_cast<int16_t>(v), static_cast<int16_t>(h)};
        return app->HitInProvidedType(&p, type);
    }
    GlobalApplicationClass* app = nullptr;
};

TEST_F(ChartPaneTextBoxes, OnlyTheManagedPaneKeepsBoxesButEveryPaneWidensTheCover)
{
    app->InitiateChartPaneLabelAndTitleManagement(2);
    EXPECT_EQ(Hit(5, 5), 0);   // nothing reported yet
    app->SetTheCurrentChartPaneID(1);
    app->SetTheCurrentChartXandYID(7, 8);
    TextBoxStructure other = Box(0, 0, 10, 10, 1);
    app->AxisDrawingMethodProvidesThisTitleOrLabel(&other);
    EXPECT_EQ(other.type, 1);   // not the managed pane: the kind stays
    EXPECT_EQ(other.paneID, 1);
    EXPECT_EQ(other.xAxisID, 7);
    EXPECT_EQ(other.yAxisID, 8);
    EXPECT_EQ(Hit(5, 5), 0);

    app->SetTheCurrentChartPaneID(2);
    TextBoxStructure title = Box(100, 50, 140, 60, 9);
    app->AxisDrawingMethodProvidesThisTitleOrLabel(&title);
    EXPECT_EQ(title.type, 8);   // the caller's record changes too
    ASSERT_NE(app->GetPointerToAxisLabelAndTitleSelectionTextBoxes(), nullptr);
    EXPECT_EQ(app->GetPointerToAxisLabelAndTitleSelectionTextBoxes()->Howmany(), 1);

    long pane = 0;
    typeoftextbox type = 0;
    EXPECT_EQ(Hit(120, 55, &pane, &type), 1);
    EXPECT_EQ(pane, 2);
    EXPECT_EQ(type, 8);
    EXPECT_EQ(Hit(141, 55), 0);
    Point p{55, 120};
    TextBoxStructure* kept = nullptr;
    EXPECT_EQ(app->HitInLabelOrTitle(&p, &pane, &type, &kept), 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->cornerX[1], 140);

    DFPRect* cover = app->GetPointerToTheRectCoveringTheOutlineOfTitlesAndLabels();
    EXPECT_EQ(cover->left, 0);
    EXPECT_EQ(cover->top, 0);
    EXPECT_EQ(cover->right, 140);
    EXPECT_EQ(cover->bottom, 60);

    // A new pass forgets the boxes and empties the cover.
    app->InitiateChartPaneLabelAndTitleManagement(2);
    EXPECT_EQ(Hit(120, 55), 0);
    EXPECT_EQ(app->GetPointerToAxisLabelAndTitleSelectionTextBoxes(), nullptr);
    EXPECT_GT(cover->left, cover->right);
}

TEST_F(ChartPaneTextBoxes, RegionsAreKeptUnchangedAndHitByTheirKind)
{
    app->InitiateChartPaneLabelAndTitleManagement(3);
    app->SetTheCurrentChartPaneID(3);
    TextBoxStructure quad = Box(0, 0, 20, 20, 17);
    TextBoxStructure ellipse = Region(100, 100, 200, 160, 18);
    TextBoxStructure half = Region(300, 100, 400, 160, 19);
    TextBoxStructure steep = Region(500, 100, 510, 200, 20);
    TextBoxStructure flat = Region(600, 100, 700, 110, 20);
    for (TextBoxStructure* b : {&quad, &ellipse, &half, &steep, &flat}) app->AxisDrawingMethodProvidesThisAxisRegion(b);
    DFPRect* cover = app->GetPointerToTheRectCoveringTheOutlineOfTitlesAndLabels();
    EXPECT_GT(cover->left, cover->right);   // regions do not widen the cover
    EXPECT_EQ(Hit(10, 10), 0);              // nor are they titles or labels

    EXPECT_EQ(HitRegion(10, 10, 17), 1);
    EXPECT_EQ(HitRegion(10, 10, 18), 0);
    // The ellipse: 3 pixels either side of the outline, not the centre.
    EXPECT_EQ(HitRegion(150, 103, 18), 1);
    EXPECT_EQ(HitRegion(150, 97, 18), 1);
    EXPECT_EQ(HitRegion(150, 130, 18), 0);
    EXPECT_EQ(HitRegion(103, 130, 18), 1);
    // The half-ellipse: its upper arc and its base line, not the lower arc.
    EXPECT_EQ(HitRegion(350, 102, 19), 1);
    EXPECT_EQ(HitRegion(350, 131, 19), 1);
    EXPECT_EQ(HitRegion(350, 158, 19), 0);
    // Lines: within 4 pixels across.
    EXPECT_EQ(HitRegion(508, 150, 20), 1);
    EXPECT_EQ(HitRegion(513, 150, 20), 0);
    EXPECT_EQ(HitRegion(650, 108, 20), 1);
    EXPECT_EQ(HitRegion(650, 115, 20), 0);
    // Kinds outside the regions answer 0.
    EXPECT_EQ(HitRegion(10, 10, 16), 0);
    EXPECT_EQ(HitRegion(10, 10, 21), 0);
}

}   // namespace
