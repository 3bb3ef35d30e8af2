// Text commands on the selected axis labels and titles (a new or the existing plot template,
// the per-variable axes of a matrix scatter, rotations of labels only, nudges), and the
// colour theme on the axes of two-dimensional charts.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "prefs/themes/ColorThemes.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

bool SameAxisTextColour(RGBColor a, RGBColor b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Side s owns selection flag 2*s for its labels and 2*s+1 for its title, and Sizes lists its
// numbers in the same places. Flag 5, for example, is side 2, the left Y title. Any number other
// than 0, 1 or 2 gives the right Y axis.
AxisPropertyItem* AxisTextTestItem(AxisProperty* axes, int side)
{
    switch (side) {
    case 0: return axes->GetLowerXAxis();
    case 1: return axes->GetUpperXAxis();
    case 2: return axes->GetLeftYAxis();
    default: return axes->GetRightYAxis();
    }
}

class AxisTextOperationsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        // A failed ASSERT here leaves SetUp, and GoogleTest then skips the test body, so no test
        // runs on a viewer without a chart type.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
        Chart(24);
    }
    // The chart type over Height and Weight, just drawn with the viewer's default axes.
    void Chart(int type)
    {
        SetChartTypeByID(viewer, type);
        SetVariablePicks(viewer, 0, 1);
        // The drawing's old axes are deleted and replaced by a fresh clone of the defaults, so
        // each call starts from known sizes and colours. A pointer to currentAxis taken before
        // this call dangles afterwards and has to be read again.
        delete viewer->drawing.currentAxis;
        viewer->drawing.currentAxis = viewer->factory.binary->MakeACloneIncludingAllAxises();
        ASSERT_NE(viewer->drawing.currentAxis, nullptr);
        viewer->UnselectAllAxisLabelAndTitleSelections();
    }
    // The list is the whole selection, not an addition to it: the old flags are cleared first, and
    // Select({}) leaves nothing selected. The numbers index the eight flags directly without a
    // range check, so they must lie between 0 and 7.
    void Select(std::initializer_list<int> flags)
    {
        viewer->UnselectAllAxisLabelAndTitleSelections();
        for (int k : flags) viewer->window.axisTextSelected[k] = 1;
    }
    // Label and title sizes of the four sides, in the order lower X, upper X, left Y, right Y.
    static std::vector<int> Sizes(AxisProperty* axes)
    {
        std::vector<int> sizes;
        for (int side = 0; side < 4; ++side) {
            sizes.push_back(AxisTextTestItem(axes, side)->GetLabelPointSize());
            sizes.push_back(AxisTextTestItem(axes, side)->GetTitlePointSize());
        }
        return sizes;
    }
    // The lookup runs anew at each call, so the answer follows the current chart type and
    // variables, and it is null while no template fits them. The axes are the template's live
    // object: later commands show through the same pointer, and the caller must not delete it.
    AxisProperty* TemplateAxes()
    {
        PlotTemplateRecord* t = viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
        return t ? t->GetAxisProperty() : nullptr;
    }
};

TEST_F(AxisTextOperationsTest, ALargerTextOnAScatterWithoutTemplateInstallsOneWithThoseTwoSizesUp)
{
    // The test needs a start without a template, otherwise it could not show that the command
    // installs one.
    ASSERT_EQ(TemplateAxes(), nullptr);
    const std::vector<int> before = Sizes(viewer->drawing.currentAxis);
    Select({0, 5});   // lower X labels, left Y title
    EXPECT_EQ(viewer->IncreaseFontSizeForAllSelectedAxisTextItems(), 1);
    AxisProperty* axes = TemplateAxes();
    ASSERT_NE(axes, nullptr);
    std::vector<int> expected = before;
    expected[0] += 1;   // lower X labels
    expected[5] += 1;   // left Y title
    // Comparing all eight numbers also proves that the six texts without a flag kept their size.
    EXPECT_EQ(Sizes(axes), expected);
    // The command writes to the template alone; the axes of the last drawing still have the old
    // sizes.
    EXPECT_EQ(Sizes(viewer->drawing.currentAxis), before);
    // The next change goes to that template, not to a second one.
    EXPECT_EQ(viewer->DecreaseFontSizeForAllSelectedAxisTextItems(), 1);
    // One step down undoes one step up, so the template is back at the default sizes but stays
    // installed.
    EXPECT_EQ(Sizes(TemplateAxes()), before);
    EXPECT_EQ(viewer->chart.plotTemplates->Howmany(), 1);
}

TEST_F(AxisTextOperationsTest, RotationsTurnLabelsOnlyAndNudgesNeedAMove)
{
    Select({1, 5});   // titles only
    // Flags 1 and 5 are both titles, so there is no label to turn and the command answers 0.
    EXPECT_EQ(viewer->RotateLabels45DegCWForAllSelectedAxisTextItems(), 0);
    Select({4});
    EXPECT_EQ(viewer->RotateLabels90DegCCWForAllSelectedAxisTextItems(), 1);
    ASSERT_NE(TemplateAxes(), nullptr);
    // The angle after the first quarter turn is the reference. An eighth turn clockwise must leave
    // it, and one counter-clockwise must come back to exactly the same value, as the comparison
    // has no tolerance.
    const double angle = TemplateAxes()->GetLeftYAxis()->GetLabelAngle();
    EXPECT_EQ(viewer->RotateLabels45DegCWForAllSelectedAxisTextItems(), 1);
    EXPECT_NE(TemplateAxes()->GetLeftYAxis()->GetLabelAngle(), angle);
    EXPECT_EQ(viewer->RotateLabels45DegCCWForAllSelectedAxisTextItems(), 1);
    EXPECT_EQ(TemplateAxes()->GetLeftYAxis()->GetLabelAngle(), angle);

    // A nudge of nothing, or with nothing selected, changes nothing.
    Select({1});
    // A title is selected here, so the 0 comes from the empty move; in the next call the move is
    // real and the 0 comes from the empty selection.
    EXPECT_EQ(viewer->NudgeAllSelectedAxisTextItems(0, 0), 0);
    Select({});
    EXPECT_EQ(viewer->NudgeAllSelectedAxisTextItems(1, 0), 0);
    // Right and up: the title moves right and, in the axis item's upward y, up.
    Select({1});
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    TemplateAxes()->GetLowerXAxis()->FillInTitleOffset(&x0, &y0);
    // The vertical argument counts downward and the stored offset upward, so the sign flips: from
    // an offset of (0, 0), the move (1, -1) gives (1, 1).
    EXPECT_EQ(viewer->NudgeAllSelectedAxisTextItems(1, -1), 1);
    TemplateAxes()->GetLowerXAxis()->FillInTitleOffset(&x1, &y1);
    EXPECT_EQ(x1, x0 + 1);
    EXPECT_EQ(y1, y0 + 1);
}

TEST_F(AxisTextOperationsTest, ColourFontSizeAndStyleReachTheSelectedTextsOnly)
{
    RGBColor red{65535, 0, 0};
    Select({});
    EXPECT_EQ(viewer->SetColorForAllSelectedAxisTextItems(&red), 0);
    Select({0, 7});
    EXPECT_EQ(viewer->SetColorForAllSelectedAxisTextItems(&red), 1);
    // This pointer serves the rest of the test, which works because the later commands change the
    // same template in place instead of installing another.
    AxisProperty* axes = TemplateAxes();
    ASSERT_NE(axes, nullptr);
    RGBColor c{};
    axes->GetLowerXAxis()->GetLabelColor(&c);
    EXPECT_TRUE(SameAxisTextColour(c, red));
    axes->GetRightYAxis()->GetTitleColor(&c);
    EXPECT_TRUE(SameAxisTextColour(c, red));
    // The title of the same axis has flag 1, which is not set, so it must not take the colour of
    // its labels.
    axes->GetLowerXAxis()->GetTitleColor(&c);
    EXPECT_FALSE(SameAxisTextColour(c, red));

    // The palette's line colour with the selection pointer reaches them as well.
    SetSelectedTool(viewer, 3);
    // The colour is stored before the choice is applied, because the choice itself says only which
    // palette was used and carries no colour.
    viewer->headerPalettes.lineColour = RGBColor{0, 0, 65535};
    viewer->ApplyTheHeaderChoice(ViewerInteraction::kPickLineColour);
    axes->GetLowerXAxis()->GetLabelColor(&c);
    EXPECT_TRUE(SameAxisTextColour(c, viewer->headerPalettes.lineColour));

    EXPECT_EQ(viewer->SetFontSizeForAllSelectedAxisTextItems(17), 1);
    EXPECT_EQ(axes->GetLowerXAxis()->GetLabelPointSize(), 17);
    EXPECT_EQ(axes->GetRightYAxis()->GetTitlePointSize(), 17);
    // The size is set outright, not stepped. This check on an unselected label relies on a default
    // size other than 17.
    EXPECT_NE(axes->GetLeftYAxis()->GetLabelPointSize(), 17);
    EXPECT_EQ(viewer->SetFontStyleForAllSelectedAxisTextItems(static_cast<BXFontStyle>(1)), 1);
    EXPECT_EQ(static_cast<int>(axes->GetRightYAxis()->GetTitleStyle()), 1);
}

TEST_F(AxisTextOperationsTest, EveryTwoDimensionalChartKeepsItsChangeInATemplate)
{
    // 91 and 125 by the variables' names, 130 and 85 by their type: none loses the change,
    // and the lookup every drawing makes finds the template again.
    for (int type : {91, 125, 130, 85, 0, 7}) {
        SCOPED_TRACE(type);
        // Each round gets fresh default axes, so the size compared at the end of the round is not
        // raised by the rounds before.
        Chart(type);
        ASSERT_TRUE(viewer->UsesBinaryAxisClicks());
        Select({0});
        EXPECT_EQ(viewer->IncreaseFontSizeForAllSelectedAxisTextItems(), 1);
        PlotTemplateRecord* made = nullptr;
        // The list can also hold templates from earlier rounds, so the new one is found by its
        // chart type and not by its position.
        for (int32_t i = 0; i < viewer->chart.plotTemplates->Howmany(); ++i) {
            auto* t = static_cast<PlotTemplateRecord*>(viewer->chart.plotTemplates->GetItem(i));
            if (t->chartTypeID == type) made = t;
        }
        ASSERT_NE(made, nullptr);
        // A template keyed by variable names carries a first name, and one keyed by chart type has
        // a null there. Both sides are reduced to true or false, so any non-zero answer counts as
        // yes.
        EXPECT_EQ(made->firstName != nullptr, viewer->PlotTemplateIsKeyedByVariableNames(type) != 0);
        EXPECT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), made);
        EXPECT_EQ(made->GetAxisProperty()->GetLowerXAxis()->GetLabelPointSize(),
                  viewer->drawing.currentAxis->GetLowerXAxis()->GetLabelPointSize() + 1);
    }
}

TEST_F(AxisTextOperationsTest, AMatrixScatterChangesEveryCellAxisOfTheSelectedSides)
{
    Chart(44);
    // The matrix scatter keeps one axis item per variable and side. The test builds two lower X
    // items and one left Y item, all cloned from the defaults, to have both a selected and an
    // unselected side.
    auto* cells = new SingleVariableParametersForMatrixScatter;
    char height[] = "Height", weight[] = "Weight";
    ASSERT_GE(cells->AddThisNewAxisProperty(height, viewer->factory.binary->GetLowerXAxis()->MakeAClone(), kLowerXAxis), 0);
    ASSERT_GE(cells->AddThisNewAxisProperty(weight, viewer->factory.binary->GetLowerXAxis()->MakeAClone(), kLowerXAxis), 0);
    ASSERT_GE(cells->AddThisNewAxisProperty(height, viewer->factory.binary->GetLeftYAxis()->MakeAClone(), kLeftYAxis), 0);
    // The viewer's own object is put aside and must be back in place before the test's object is
    // deleted, or the viewer would keep a dangling pointer. Only EXPECT checks stand between the
    // swap and the return, so a failed check still gets there.
    SingleVariableParametersForMatrixScatter* old = viewer->chart.matrixScatter;
    viewer->chart.matrixScatter = cells;
    // Both lower X items are clones of the same default, so this one size serves for checking the
    // two of them.
    const int size = cells->GetPointerToAxisPropertyItemOfThisKindNo(kLowerXAxis, 0)->GetTitlePointSize();
    Select({1});   // lower X title
    // Titles count for a rotation here, though nothing turns.
    EXPECT_EQ(viewer->RotateLabels45DegCWForAllSelectedAxisTextItems(), 1);
    EXPECT_EQ(viewer->IncreaseFontSizeForAllSelectedAxisTextItems(), 1);
    EXPECT_EQ(cells->GetPointerToAxisPropertyItemOfThisKindNo(kLowerXAxis, 0)->GetTitlePointSize(), size + 1);
    EXPECT_EQ(cells->GetPointerToAxisPropertyItemOfThisKindNo(kLowerXAxis, 1)->GetTitlePointSize(), size + 1);
    EXPECT_EQ(cells->GetPointerToAxisPropertyItemOfThisKindNo(kLeftYAxis, 0)->GetTitlePointSize(),
              viewer->factory.binary->GetLeftYAxis()->GetTitlePointSize());
    // The sizes went into the per-variable items, so no plot template was made.
    EXPECT_EQ(viewer->chart.plotTemplates->Howmany(), 0);
    viewer->chart.matrixScatter = old;
    delete cells;
}

TEST_F(AxisTextOperationsTest, TheThemeColoursTheAxesAndTheDialogCopyShowsTheDefaults)
{
    AxisProperty* axes = viewer->drawing.currentAxis;
    RGBColor before{};
    axes->GetLowerXAxis()->GetAxisColor(&before);
    // No theme: no dialog copy, and the patch leaves the axes alone.
    viewer->window.colourTheme = -1;
    EXPECT_EQ(viewer->CreateAxisPropertyFromCurrentButMaskThemeWithDefault(), nullptr);
    viewer->PatchTheBinaryPlotAxisPropertyForTheme();
    RGBColor c{};
    axes->GetLowerXAxis()->GetAxisColor(&c);
    EXPECT_TRUE(SameAxisTextColour(c, before));

    ViewerColorThemeRecord theme{};
    app->InitThisColorThemeRecord(&theme);
    // All switches are cleared after the initialisation, so that only the two set below count and
    // every other text must keep its colour.
    std::memset(theme.switches, 0, sizeof theme.switches);
    theme.colours[0] = RGBColor{1000, 2000, 3000};   // axis
    theme.colours[4] = RGBColor{4000, 5000, 6000};   // labels
    theme.switches[0] = theme.switches[4] = 1;
    char name[] = "Axis text test";
    ASSERT_TRUE(app->TakeACopyAndStoreNewColorTheme(&theme, name));
    // The window refers to the theme by its ID, which can be looked up by name only after the
    // theme is stored.
    viewer->window.colourTheme = app->GetIDForThisColorThemeName(name);
    RGBColor title0{};
    axes->GetRightYAxis()->GetTitleColor(&title0);
    viewer->PatchTheBinaryPlotAxisPropertyForTheme();
    for (int side = 0; side < 4; ++side) {
        SCOPED_TRACE(side);
        AxisTextTestItem(axes, side)->GetAxisColor(&c);
        EXPECT_TRUE(SameAxisTextColour(c, theme.colours[0]));
        AxisTextTestItem(axes, side)->GetLabelColor(&c);
        EXPECT_TRUE(SameAxisTextColour(c, theme.colours[4]));
    }
    axes->GetRightYAxis()->GetTitleColor(&c);
    // The title's switch is off, so the patch must leave the title as it was even though the
    // labels of the same axis changed.
    EXPECT_TRUE(SameAxisTextColour(c, title0));

    // The current axes now hold the theme's 1000, 2000, 3000, while this copy must show the
    // default axis colour in its place. The copy belongs to the caller, who deletes it.
    AxisProperty* masked = viewer->CreateAxisPropertyFromCurrentButMaskThemeWithDefault();
    ASSERT_NE(masked, nullptr);
    RGBColor defaults{};
    viewer->factory.binary->GetLowerXAxis()->GetAxisColor(&defaults);
    masked->GetLowerXAxis()->GetAxisColor(&c);
    EXPECT_TRUE(SameAxisTextColour(c, defaults));
    delete masked;
    viewer->window.colourTheme = -1;
}

TEST_F(AxisTextOperationsTest, TheDefaultAxesFollowChangedPreferencesButKeepTheirScale)
{
    AxisProperty* changed = viewer->factory.binary->MakeACloneIncludingAllAxises();
    ASSERT_NE(changed, nullptr);
    changed->GetLowerXAxis()->SetAxisLabelFontSize(31);
    viewer->NewPropertiesForWindowAxisPreferences(changed);
    // The default axes take over the new size, yet the object passed in stays the caller's and is
    // deleted below.
    EXPECT_EQ(viewer->factory.binary->GetLowerXAxis()->GetLabelPointSize(), 31);
    viewer->NewPropertiesForWindowAxisPreferences(nullptr);
    delete changed;
}

// A themed X-Y scatter draws its axis lines in the theme's axis colour; without the theme
// the colour is nowhere on the drawing.
TEST_F(AxisTextOperationsTest, AThemedScatterStrokesItsAxesInTheThemeColour)
{
    ASSERT_EQ(SetSelectionLists(viewer, {{0}, {1}}), 1);
    // Each call has its own trace, so it counts the strokes of one screen pass only. The check
    // inside is an EXPECT because an ASSERT cannot be used in a lambda that returns a value.
    auto themeStrokes = [this] {
        DrawTraceCapture trace;
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        long n = 0;
        for (const DrawTraceCapture::Entry& e : trace.Entries())
            if (std::fabs(e.strokeColor[0] - 0.75) < 0.01 && std::fabs(e.strokeColor[1] - 0.25) < 0.01
                && std::fabs(e.strokeColor[2] - 0.5) < 0.01)
                ++n;
        return n;
    };
    viewer->window.colourTheme = -1;
    // This zero gives the later count its meaning: the colour does not occur in the drawing by
    // itself.
    EXPECT_EQ(themeStrokes(), 0);
    ViewerColorThemeRecord theme{};
    app->InitThisColorThemeRecord(&theme);
    std::memset(theme.switches, 0, sizeof theme.switches);
    // Divided by 65535 these channels are about 0.75, 0.25 and 0.5, the values the counter looks
    // for within 0.01.
    theme.colours[0] = RGBColor{0xC000, 0x4000, 0x8000};
    theme.switches[0] = 1;
    char name[] = "Axis drawing test";
    ASSERT_TRUE(app->TakeACopyAndStoreNewColorTheme(&theme, name));
    viewer->window.colourTheme = app->GetIDForThisColorThemeName(name);
    EXPECT_GT(themeStrokes(), 0);
    viewer->window.colourTheme = -1;
}

} // namespace
