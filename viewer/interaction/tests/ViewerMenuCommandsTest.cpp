// The viewer menu's commands through the application's dispatcher: each reaches its
// operation, and the commands offered but not carried out leave the viewer as it was.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "app/commands/Commands.h"
#include "dialogs/attributes/ColorPaletteBuild.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class ViewerMenuCommandsTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        SetChartTypeByID(viewer, 0);   // an X-Y scatter: two-dimensional axis clicks
        ASSERT_EQ(viewer->UsesBinaryAxisClicks(), 1);
        SelectWindow(viewer->GetWindowPtr());
        ASSERT_EQ(FrontNonFloatingWindow(), viewer->GetWindowPtr());
    }
    BXOtherPlotObjects* Add(int kind, bool selected = true)
    {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        longRect f{20, 60, 30, 90};
        o->SetFrame(&f);
        o->SetOrigo(30, 20);
        o->SetLineEnd(90, 60);
        o->SetSelected(selected ? 1 : 0);
        viewer->pages.objects->Push(o);
        return o;
    }
    BXOtherPlotObjects* AddPolygon()
    {
        BXOtherPlotObjects* o = Add(kPageObjectPolygon);
        auto* points = new SearchableBxNamedObjectList;
        int ok = 0;
        for (auto [h, v] : std::vector<std::pair<int, int>>{{30, 20}, {90, 25}, {70, 60}, {35, 50}}) {
            PageObjectPoint p{};
            p.h = static_cast<decltype(p.h)>(h);
            p.v = static_cast<decltype(p.v)>(v);
            points->Insert(" ", new PageObjectPoint(p), &ok);
        }
        o->SetPolygon(points);
        o->SetFrameFromPolygon();
        return o;
    }
    BXOtherPlotObjects* Anchor()
    {
        for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i) {
            auto* o = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
            if (o->GetState() == kPageObjectChartAnchor) return o;
        }
        return nullptr;
    }
    bool OnPage(BXOtherPlotObjects* o)
    {
        for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i)
            if (viewer->pages.objects->GetItem(i) == o) return true;
        return false;
    }
};

} // namespace

TEST_F(ViewerMenuCommandsTest, EachCommandReachesItsOperation)
{
    BXOtherPlotObjects* line = Add(kPageObjectLine);
    BXOtherPlotObjects* polygon = AddPolygon();
    BXOtherPlotObjects* equation = Add(kPageObjectTextLine, false);
    equation->SetInsertedAsEquation(1);
    struct Row {
        uint32_t command;
        std::function<int()> state;   // read before and after; the command must change it
    } rows[] = {
        {'SeRu', [&] { return viewer->rulersShown; }},
        {'SetG', [&] { return viewer->window.gridSettings.gridOn; }},
        {'GSlP', [&] { return static_cast<int>(viewer->activation.subLayerPaletteVisible); }},
        {'FlHo', [&] { return static_cast<int>(line->GetOrigo()->h); }},
        {'FlVe', [&] { return static_cast<int>(line->GetOrigo()->v); }},
        {'LoOb', [&] { return line->IsLocked(); }},
        {'UnLO', [&] { return line->IsLocked(); }},
        {'MCFs', [&] { return equation->IsItInsertedAsEquation(); }},
        {'SmoP', [&] { return polygon->GetNumberOfSmoothedPoints(); }},
        {'UnSm', [&] { return polygon->GetNumberOfSmoothedPoints(); }},
    };
    for (const Row& row : rows) {
        const int before = row.state();
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        EXPECT_NE(row.state(), before) << std::string(reinterpret_cast<const char*>(&row.command), 4);
    }
    EXPECT_EQ(equation->GetState(), kPageObjectTextLine) << "the equation stays as plain text";
}

TEST_F(ViewerMenuCommandsTest, TheColourPaletteEditorsOpenWithTheirCodesAndTitles)
{
    struct Row {
        uint32_t command;
        int code;
        const char* title;
    } rows[] = {
        {'ETLp', 2, "Graphic Viewer Color Palette Editor (Text/Lines)"},
        {'EFcp', 3, "Graphic Viewer Color Palette Editor (Fill)"},
        {'ECcp', 4, "Graphic Viewer Color Palette Editor (Z-Level)"},
        {'EMcp', 1, "Graphic Viewer Color Palette Editor (Marker Color)"},
        {'EOcp', 10, "Graphic Viewer Color Palette Editor (Bar/Pie Color)"},
    };
    for (const Row& row : rows) {
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        auto* editor = dynamic_cast<ColorPaletteBuild*>(viewer->legendEditors.palette);
        ASSERT_NE(editor, nullptr) << row.title;
        EXPECT_EQ(editor->title, row.title);
        EXPECT_EQ(viewer->legendEditors.paletteMode, row.code);
        EXPECT_NE(editor->palette, nullptr);
        // A second request while one is open makes no second editor.
        EXPECT_TRUE(DoHandleKBCommandNew(row.command));
        EXPECT_EQ(viewer->legendEditors.palette, editor);
        delete editor;
        viewer->legendEditors.palette = nullptr;
    }
}

TEST_F(ViewerMenuCommandsTest, AnchoringTakesOnlyTheKindsAChartCanHoldAndReleasingGivesThemBack)
{
    BXOtherPlotObjects* anchor = Anchor();
    ASSERT_NE(anchor, nullptr);
    // The axes of the last drawing map the objects into chart units.
    auto* axes = new AxisProperty;
    for (auto insert : {&AxisProperty::InsertLowerXAxis, &AxisProperty::InsertLeftYAxis,
                        &AxisProperty::InsertUpperXAxis, &AxisProperty::InsertRightYAxis}) {
        auto* item = new AxisPropertyItem;
        item->SetMin(0);
        item->SetMax(10);
        (axes->*insert)(item);
    }
    delete viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = axes;
    viewer->chart.frame = longRect{10, 300, 10, 400};
    BXOtherPlotObjects* rectangle = Add(kPageObjectRectangle);
    EXPECT_EQ(viewer->CanAllOtherSelectionsBecomeAnchored(), 1);
    BXOtherPlotObjects* filled = Add(kPageObjectRectangle + 1);
    EXPECT_EQ(viewer->CanAllOtherSelectionsBecomeAnchored(), 0) << "a filled rectangle keeps the command disabled";
    EXPECT_EQ(viewer->AreThereAnySelectedChartWithAnchoredObjects(), 0);

    EXPECT_TRUE(DoHandleKBCommandNew('AsCM'));
    EXPECT_TRUE(anchor->DoYouContainChartElements());
    EXPECT_TRUE(rectangle->IsMemberOfAGroup()) << "the rectangle went into the chart";
    EXPECT_FALSE(filled->IsMemberOfAGroup()) << "the filled rectangle stays free";
    EXPECT_EQ(viewer->AreThereAnySelectedChartWithAnchoredObjects(), 1) << "with one chart its anchor counts";

    viewer->chart.frameSelected = 0;
    EXPECT_TRUE(DoHandleKBCommandNew('ReAO'));
    EXPECT_FALSE(anchor->DoYouContainChartElements());
    EXPECT_FALSE(rectangle->IsMemberOfAGroup());
    EXPECT_TRUE(OnPage(rectangle));
    EXPECT_EQ(viewer->AreThereAnySelectedChartWithAnchoredObjects(), 0);
}

TEST_F(ViewerMenuCommandsTest, CommandsWithoutWhatTheyNeedAndTheBeepingOnesChangeNothing)
{
    BXOtherPlotObjects* line = Add(kPageObjectLine);
    const std::vector<uint8_t> chart = LoadedChartImage(viewer);
    const int32_t objects = viewer->pages.objects->Howmany();
    const longRect frame = *line->GetFrame();
    SetSelectedTool(viewer, 0);
    for (uint32_t command : {'SePs', 'SxyT', 'Si01', 'Si02', 'Si03', 'Si04', 'Si05', 'Si06', 'Si07', 'SnTg', 'ReFi',
                             'ReOL', 'StPa', 'OsMp', 'RdAt', 'RdAr', 'RdAb', 'TeIs', 'TeDs', 'AsFR', 'AsPc'}) {
        EXPECT_TRUE(DoHandleKBCommandNew(command));
        EXPECT_EQ(LoadedChartImage(viewer), chart) << std::string(reinterpret_cast<const char*>(&command), 4);
    }
    EXPECT_EQ(viewer->pages.objects->Howmany(), objects);
    EXPECT_EQ(line->GetFrame()->left, frame.left);
    EXPECT_EQ(line->GetFrame()->bottom, frame.bottom);
}
