// Legend hits: which editor a control- or command-click opens with which title, the items
// the legend menu offers per chart, one editor of a kind at a time, and nothing at all for
// a hidden legend.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "dialogs/legends/BubbleLegendDialog.h"
#include "dialogs/legends/ColorLegendDialog.h"
#include "dialogs/legends/StandardLegendDialog.h"
#include "dialogs/viewer/LegendEditors.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const Point kNoMenu{-1000, -1000};

class LegendHitActionsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        viewer->chart.legendOn = 1;
        viewer->chart.legendShown[0] = viewer->chart.legendShown[1] = 1;
        viewer->chart.legendRect[0] = longRect{100, 200, 300, 400};
    }
    int Control(Point p, int legend)
    {
        return viewer->DoActionOnHitLegend_CONTROLCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(p, 0, 0, 0, legend);
    }
    int Command(int legend)
    {
        return viewer->DoActionOnHitLegend_COMMANDCLICKEDTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(kNoMenu, 0, 0,
                                                                                                    legend, 0);
    }
    static std::string TitleOf(BaseWindow* editor)
    {
        if (dynamic_cast<StandardLegendDialog*>(editor) || dynamic_cast<BubbleLegendDialog*>(editor) ||
            dynamic_cast<ColorLegendDialog*>(editor) || dynamic_cast<TransparencyDialog*>(editor)) {
            Str255 title;
            GetWTitle(editor->GetWindowPtr(), title);
            return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
        }
        return editor ? "?" : "";
    }
    static std::vector<int> enabled;
    static void Observe(OpaqueMenuRef* menu, void*)
    {
        enabled.clear();
        for (MenuItemIndex k = 1; k <= 4; ++k) enabled.push_back(IsMenuItemEnabled(menu, k) ? 1 : 0);
    }
};
std::vector<int> LegendHitActionsTest::enabled;

TEST_F(LegendHitActionsTest, AHiddenLegendOpensNothing)
{
    const struct {
        int on, shown, legend;
    } cases[] = {{0, 1, 1}, {1, 0, 1}, {1, 1, 0}};
    for (const auto& c : cases) {
        viewer->chart.legendOn = c.on;
        viewer->chart.legendShown[0] = c.shown;
        EXPECT_EQ(Control(kNoMenu, c.legend), 0);
        EXPECT_EQ(Command(c.legend), 0);
        EXPECT_EQ(viewer->legendEditors.standard, nullptr);
    }
}

TEST_F(LegendHitActionsTest, EditingTheLegendFallsThroughToTheStandardEditorOnceAtATime)
{
    viewer->chart.chartType = bxBinaryScatterID;
    ASSERT_EQ(Control(kNoMenu, 1), 1);
    auto* standard = dynamic_cast<StandardLegendDialog*>(viewer->legendEditors.standard);
    ASSERT_NE(standard, nullptr);
    EXPECT_EQ(TitleOf(standard), "Edit Legend");
    EXPECT_EQ(standard->GetChartType(), bxBinaryScatterID);
    EXPECT_EQ(standard->GetEditedRecord(), &viewer->chart.standardLegend);
    // While it is open no second one comes, from either click.
    EXPECT_EQ(Command(1), 1);
    EXPECT_EQ(viewer->legendEditors.standard, standard);
    viewer->CloseTheLegendEditors();
    EXPECT_EQ(Command(2), 1);
    EXPECT_EQ(TitleOf(viewer->legendEditors.standard), "Edit Legend");
}

TEST_F(LegendHitActionsTest, ABubbleChartsLegendOpensTheBubbleEditorOnlyWithItsSizeVariable)
{
    viewer->chart.chartType = bxBubbleScatterID;
    SetPaletteValues(viewer, {}, {}, {5});
    viewer->chart.picks[2] = -1;
    EXPECT_EQ(Control(kNoMenu, 1), 0);
    EXPECT_EQ(viewer->legendEditors.bubble, nullptr);
    viewer->chart.picks[2] = 1;
    ASSERT_EQ(Control(kNoMenu, 1), 1);
    EXPECT_EQ(TitleOf(viewer->legendEditors.bubble), "Edit Bubble Legend");
    auto* bubble = dynamic_cast<BubbleLegendDialog*>(viewer->legendEditors.bubble);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetEditedRecord(), &viewer->chart.bubbleLegend);
    // The viewer is its parent: OK reaches it and closes the editor.
    bubble->HandleItemHit(1);
    app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->legendEditors.bubble, nullptr);
    // The command-click reads pop-up 0 as last reported, and only 1 counts.
    viewer->legendEditors.reportedPopUp0 = 5;
    ASSERT_EQ(Command(1), 1);
    EXPECT_EQ(viewer->legendEditors.bubble, nullptr);
    EXPECT_NE(viewer->legendEditors.standard, nullptr);
    viewer->CloseTheLegendEditors();
    viewer->legendEditors.reportedPopUp0 = 1;
    ASSERT_EQ(Command(1), 1);
    EXPECT_EQ(TitleOf(viewer->legendEditors.bubble), "Edit Bubble Legend Properties");
}

// A colour bar titled by a text of the viewer's own opens the titled form on that text; the
// others the plain form. The viewer's answer on the ramp is passed on.
TEST_F(LegendHitActionsTest, AColourBarOpensTheColourEditorInTheFormOfItsTitle)
{
    std::strcpy(viewer->chart.colourScaleTitle, "Z-Value");
    const struct {
        int32_t type;
        bool titled;
        int ramp;
    } cases[] = {{139, true, 1}, {15, false, 1}, {129, true, 0}, {43, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        viewer->chart.chartType = c.type;
        ASSERT_EQ(Command(1), 1);
        auto* colour = dynamic_cast<ColorLegendDialog*>(viewer->legendEditors.colour);
        ASSERT_NE(colour, nullptr);
        EXPECT_EQ(TitleOf(colour), "Edit Color Legend Properties");
        EXPECT_EQ(colour->IsTitled(), c.titled);
        EXPECT_EQ(colour->IsColorRampPermitted(), c.ramp);
        EXPECT_EQ(colour->GetEditedRecord(), &viewer->chart.colorLegend);
        colour->HandleItemHit(2);
        app->RespondToCloseDownMovableModalWindow();
        EXPECT_EQ(viewer->legendEditors.colour, nullptr);
    }
}

TEST_F(LegendHitActionsTest, TheLegendMenuOffersWhatTheChartCanDo)
{
    ObserveScriptedPopUpMenus(Observe, nullptr);
    const struct {
        int32_t type;
        int choose;
        std::vector<int> enabled;   // items 1 to 4
        const char* opened;         // the transparency editor's title, or ""
    } cases[] = {
        {21, 0, {1, 1, 1, 0}, ""},
        {43, 4, {1, 1, 1, 1}, "Define Transparency for X-Y Plane"},   // its legend is a colour bar
        {24, 4, {1, 0, 0, 0}, ""},   // a disabled item cannot be chosen
        {94, 0, {1, 0, 0, 0}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        viewer->chart.chartType = c.type;
        viewer->CloseTheLegendEditors();
        ScriptPopUpMenu(3068, static_cast<short>(c.choose));
        Control(Point{150, 350}, 1);
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(TitleOf(viewer->legendEditors.transparency), c.opened);
        EXPECT_EQ(viewer->legendEditors.menuChoice[0], c.choose);
    }
    // The Z-level palette editor opens once over the Z-map palette; a second choice keeps it.
    viewer->chart.chartType = bxStructuralContourID;
    ScriptPopUpMenu(3068, 2);
    EXPECT_EQ(Control(Point{150, 350}, 1), 1);
    BaseWindow* editor = viewer->legendEditors.palette;
    EXPECT_NE(editor, nullptr);
    EXPECT_EQ(viewer->legendEditors.paletteMode, 4);
    ScriptPopUpMenu(3068, 2);
    EXPECT_EQ(Control(Point{150, 350}, 1), 0);
    EXPECT_EQ(viewer->legendEditors.palette, editor);
    viewer->CloseTheLegendEditors();
    ObserveScriptedPopUpMenus(nullptr, nullptr);
}

} // namespace
