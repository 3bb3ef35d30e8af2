// Plot templates (matching, lookup by chart type and palette variant or by variables,
// deletion), the default axis objects by kind and the carrying of new defaults into every
// chart of the viewer.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <cstring>

namespace {

// Needs no viewer: a record compares the names and the chart id by itself.
TEST(PlotTemplateRecordTest, MatchingIgnoresCaseAndStyleCodesButNotAMissingName)
{
    int ok = 0;
    PlotTemplateRecord held("Height", "Weight", nullptr, nullptr, 24, &ok);
    ASSERT_EQ(ok, 1);
    // The constructor with names refuses a missing second one, so a record with only the first is
    // made empty and filled afterwards.
    PlotTemplateRecord onlyFirst(24);
    // The name is passed as a heap copy, and the test does not free it.
    onlyFirst.SetVariableNamesAndID(strdup("Height"), nullptr, nullptr, nullptr, 24);
    const struct {
        // Both sides must agree on which names exist, and the id must match too: 15 against 24
        // fails although both names are equal.
        PlotTemplateRecord* record;
        const char *first, *second;
        long id;
        int match;
    } cases[] = {
        {&held, "Height", "Weight", 24, 1},
        {&held, "HEIGHT", "weight", 24, 1},
        {&held, "He!Sig;ht", "Weight", 24, 1},   // a style run inside the name
        {&held, "Height", "Width", 24, 0},
        {&held, "Height", "Weight", 15, 0},
        {&held, "Height", nullptr, 24, 0},       // held second name, none given
        {&onlyFirst, "Height", "Weight", 24, 0}, // given second name, none held
        {&onlyFirst, "Height", nullptr, 24, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.record->IsThisAVariableMatch(c.first, c.second, nullptr, nullptr, c.id), c.match)
            << c.first << " " << (c.second ? c.second : "(null)") << " " << c.id;
    // A record made with id -1 and no names matches a request with no names whatever its id.
    PlotTemplateRecord any(-1);
    EXPECT_EQ(any.IsThisAVariableMatch(nullptr, nullptr, nullptr, nullptr, 99), 1);

    // The cast gives both elements of the list one type; a bare nullptr beside a string literal
    // would not compile here.
    for (const char* missing : {"", static_cast<const char*>(nullptr)}) {
        PlotTemplateRecord refused("Height", missing, nullptr, nullptr, 24, &ok);
        EXPECT_EQ(ok, 0);
        // A refused record holds nothing, not even the valid first name.
        EXPECT_EQ(refused.firstName, nullptr);
    }
}

// The templates are installed in the viewer's active chart, and the lookups then depend on the
// chart type, the palette pop-up or the picked variables, so a test sets these before it asks.
class PlotTemplatesTest : public HeadlessViewerLayersTest {
protected:
    // A sub id of -1 stands for all variants. The viewer keeps the installed record, and the
    // pointer returned is for comparing and changing it, not for deleting.
    PlotTemplateRecord* Add(int32_t id, int32_t sub, bool withAxes = true)
    {
        auto* t = new PlotTemplateRecord(id);
        t->SetSubID(sub);
        if (withAxes) {
            // The axes are a clone, so later changes to the viewer's defaults do not reach the
            // template by themselves.
            auto* axes = new AxisProperty;
            // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function
            // that returns a value.
            EXPECT_EQ(axes->CloneFromThis(viewer->factory.binary), 1);
            t->InstallAxisProperty(axes);
        }
        EXPECT_EQ(viewer->InstallNewPlotTemplateRecord(t), 1);
        return t;
    }
    void Popup(int value)
    {
        SetPaletteValues(viewer, {}, {}, {value});
        // Reads the value back, since a variant the palette does not offer would make the lookups
        // after it prove nothing. A failure here leaves only this helper, not the test.
        ASSERT_EQ(viewer->GetPallettesPopupMenuValue(0), value) << "outside the chart's palette design";
    }
};

TEST_F(PlotTemplatesTest, Chart41FindsItsVariantBeforeTheTemplateForAllVariants)
{
    SetChartTypeByID(viewer, bxBoxAndWhisker);
    // The order of installation matters: the list holds the variants -1, 5, 3, -1.
    PlotTemplateRecord* forAllEarly = Add(41, -1);
    PlotTemplateRecord* other = Add(41, 5);
    PlotTemplateRecord* three = Add(41, 3);
    PlotTemplateRecord* forAllLate = Add(41, -1);
    Popup(3);
    // The exact variant wins although a template for all variants stands before it.
    EXPECT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), three);
    Popup(4);
    // No template has variant 4, so one for all variants serves, and of the two it is the later.
    EXPECT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), forAllLate);
    viewer->chart.palettePopUps[0] = 0;   // no variant in use: the first of the chart
    // Checked only when the palette really reads as having no variant; then the position in the
    // list decides, not the variant.
    if (viewer->GetPallettesPopupMenuValue(0) <= 0)
        EXPECT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), forAllEarly);

    // Deletion takes the first template of the chart whatever its variant.
    Popup(5);
    EXPECT_EQ(viewer->DeleteExistingPlotTemplateRecordForTheCurrentVariableSelection(), 1);
    // The pop-up says 5, yet the record at position 0, forAllEarly, went. The one with variant 5
    // moves up from 1 to 0, and forAllEarly must not be used any more.
    EXPECT_EQ(viewer->chart.plotTemplates->GetPosOfItem(other), 0);
    EXPECT_EQ(viewer->chart.plotTemplates->Howmany(), 3);
}

TEST_F(PlotTemplatesTest, EveryChartWhoseTemplateIsFoundCanLoseIt)
{
    // By chart type (104 among them) and by variables (46 among them).
    SetVariablePicks(viewer, 0, 1);
    // These types find their template by the chart id alone, so it needs no variable names.
    for (int32_t id : {104, 0}) {
        SetChartTypeByID(viewer, id);
        Add(id, -1);
        ASSERT_NE(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), nullptr) << id;
        EXPECT_EQ(viewer->DeleteExistingPlotTemplateRecordForTheCurrentVariableSelection(), 1) << id;
        EXPECT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), nullptr) << id;
    }
    for (int32_t id : {46, 24}) {
        SetChartTypeByID(viewer, id);
        SetVariablePicks(viewer, 0, 1);
        int ok = 0;
        // Lookup by variables ignores case, so the odd spelling still finds the template for the
        // picked pair.
        auto* t = new PlotTemplateRecord("height", "WEIGHT", nullptr, nullptr, id, &ok);
        ASSERT_EQ(viewer->InstallNewPlotTemplateRecord(t), 1);
        ASSERT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), t) << id;
        EXPECT_EQ(viewer->DeleteExistingPlotTemplateRecordForTheCurrentVariableSelection(), 1) << id;
    }
    SetChartTypeByID(viewer, bx3DScatterID);  // a chart without templates
    EXPECT_EQ(viewer->DeleteExistingPlotTemplateRecordForTheCurrentVariableSelection(), 0);
}

TEST_F(PlotTemplatesTest, TheDrawersQuestionsAboutTheTemplate)
{
    SetChartTypeByID(viewer, bxHorizontalLineID);
    // -1 says that there is no template to ask, which differs from 0, a template whose axis is not
    // logarithmic.
    EXPECT_EQ(viewer->DoesThereExistALogAxisDefinitionForThisAxis(kLeftYAxis), -1);
    PlotTemplateRecord* t = Add(0, -1);
    // The accessors return the installed axes themselves, so the settings count for the questions
    // below without another installation.
    t->GetAxisProperty()->GetLeftYAxis()->SetAxisScale(kLogAxisScale);
    t->GetAxisProperty()->GetUpperXAxis()->SetMinMaxStepDefinedByUser(1);
    EXPECT_EQ(viewer->DoesThereExistALogAxisDefinitionForThisAxis(kLeftYAxis), 1);
    EXPECT_EQ(viewer->DoesThereExistALogAxisDefinitionForThisAxis(kLowerXAxis), 0);
    // An axis number outside the named ones gives 0, not -1, because the template does exist.
    EXPECT_EQ(viewer->DoesThereExistALogAxisDefinitionForThisAxis(static_cast<WhichAxisAreWeGoingToDraw>(4)), 0);
    EXPECT_EQ(viewer->DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(kUpperXAxis), 1);
    EXPECT_EQ(viewer->DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(kRightYAxis), 0);
    EXPECT_EQ(viewer->GetPointerToExistingAxisPropertyForThisChart(), t->GetAxisProperty());
}

TEST_F(PlotTemplatesTest, TheDefaultAxisObjectsByKind)
{
    const struct {
        int kind;
        // The objects have different types, so only their addresses are compared.
        void* object;
    } cases[] = {
        {1, viewer->factory.binary},          {2, viewer->factory.matrixScatter}, {3, viewer->factory.structural},
        {4, viewer->factory.polar},           {5, viewer->factory.ternary},       {6, viewer->factory.spider},
        {7, viewer->factory.threeD},          {8, viewer->factory.barSeries},     {10, &viewer->mirrors.pieAxis},
        {55, &viewer->chart.ternaryAxis},     {9, viewer->factory.binary},        {-3, viewer->factory.binary},
    };
    // Most kinds lead to the factory defaults, but 10 and 55 lead to objects inside the viewer's
    // mirrors and current chart. A kind without an entry, here 9 and -3, falls back to the binary
    // axes.
    for (const auto& c : cases) {
        // Without this, a default that was never made would pass as null equal to null.
        EXPECT_NE(c.object, nullptr) << c.kind;
        EXPECT_EQ(static_cast<void*>(viewer->GetPointerToDefaultAxisObject(c.kind)), c.object) << c.kind;
    }
    // The same objects have to be reachable for a caller that holds only the base class.
    BaseWindow* asWindow = viewer;
    EXPECT_EQ(asWindow->GetPointerToViewersTheDefaultSpiderAxisProperty(), viewer->factory.spider);
    EXPECT_EQ(asWindow->GetPointerToViewersTheDefaultClusterDiagramProperties(), viewer->factory.cluster);
}

TEST_F(PlotTemplatesTest, NewDefaultsReachEveryChartAndKeepWhatIsTheChartsOwn)
{
    SetChartTypeByID(viewer, bxHorizontalLineID);
    // Belongs to chart 0, which is no longer active once the second chart is added.
    PlotTemplateRecord* first = Add(0, -1);
    ASSERT_EQ(AddChart(viewer, 0, "second"), 1);
    PlotTemplateRecord* second = Add(0, -1);
    // This text and the number after it belong to the chart and must outlast the new defaults.
    std::strcpy(viewer->chart.structuralAxis.textA, "mine");
    viewer->chart.structuralAxis.integerB = 7;
    ASSERT_EQ(viewer->pages.activeChart, 1);

    // The defaults change: a tick length and a structural colour.
    viewer->factory.binary->GetLowerXAxis()->SetMajorTickLength(17);
    viewer->factory.structural->smallCircleColour = RGBColor{1, 2, 3};
    std::strcpy(viewer->factory.structural->textA, "default");
    // The second argument 1 holds the change back from the charts; the same call with 0 passes it
    // on.
    viewer->UpdateFromNewDefaultAxisObject(1, 1);   // kept to the defaults only
    EXPECT_NE(second->GetAxisProperty()->GetLowerXAxis()->GetMajorTickLength(), 17);
    viewer->UpdateFromNewDefaultAxisObject(1, 0);
    viewer->UpdateFromNewDefaultAxisObject(3, 0);
    // Updating the other charts must end with the same chart active as before.
    EXPECT_EQ(viewer->pages.activeChart, 1);
    EXPECT_DOUBLE_EQ(second->GetAxisProperty()->GetLowerXAxis()->GetMajorTickLength(), 17);
    EXPECT_DOUBLE_EQ(first->GetAxisProperty()->GetLowerXAxis()->GetMajorTickLength(), 17);
    EXPECT_EQ(viewer->chart.structuralAxis.smallCircleColour.blue, 3);
    EXPECT_STREQ(viewer->chart.structuralAxis.textA, "mine");
    EXPECT_EQ(viewer->chart.structuralAxis.integerB, 7);
    // The inactive chart's data does not lie in viewer->chart, so its block is fetched to see that
    // the colour arrived there as well.
    TheViewersSwapSpace* other = viewer->GetPointerToLiveCharsDataBlocktNo(0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->structuralAxis.smallCircleColour.blue, 3);
}

TEST_F(PlotTemplatesTest, EachKindOfDefaultsKeepsTheChartsOwnFieldsOnASingleChartPage)
{
    // With a single chart there is no chart list, so the update has to work on the current chart
    // directly.
    ASSERT_EQ(viewer->pages.chartList, nullptr);
    TheViewersSwapSpace& c = viewer->chart;
    std::strcpy(c.polarAxis.textB, "own polar");
    viewer->factory.polar->greatCircleColour = RGBColor{9, 9, 9};
    std::strcpy(c.spiderAxis.rangeTitle, "own range");
    viewer->factory.spider->nameFontStyle = 3;
    // The chart's maximum of 77 must survive the default of 1, while the label angle of 45 is
    // taken over: one record holds both kinds of field.
    viewer->mirrors.barSeriesAxis.rangeMaximum = 77;
    viewer->factory.barSeries->rangeMaximum = 1;
    viewer->factory.barSeries->categoryLabelAngle = 45;
    std::strcpy(c.ternaryAxis.firstAxisTitle, "own A");
    // The title variables are made equal, so the own title is tested only for the case that both
    // agree.
    viewer->factory.ternary->firstTitleVariable = c.ternaryAxis.firstTitleVariable;
    // 55 and 5 both concern the ternary axes, and 99 is no known kind; none of them may disturb
    // the chart's own fields.
    for (int kind : {4, 6, 8, 55, 5, 99}) viewer->UpdateFromNewDefaultAxisObject(kind, 0);
    EXPECT_STREQ(c.polarAxis.textB, "own polar");
    EXPECT_EQ(c.polarAxis.greatCircleColour.red, 9);
    EXPECT_STREQ(c.spiderAxis.rangeTitle, "own range");
    EXPECT_EQ(c.spiderAxis.nameFontStyle, 3);
    EXPECT_DOUBLE_EQ(viewer->mirrors.barSeriesAxis.rangeMaximum, 77);
    EXPECT_DOUBLE_EQ(viewer->mirrors.barSeriesAxis.categoryLabelAngle, 45);
    EXPECT_STREQ(c.ternaryAxis.firstAxisTitle, "own A");
}

TEST_F(PlotTemplatesTest, DataIndependentSettingsReachEveryTemplateButNotTheRanges)
{
    SetChartTypeByID(viewer, bxHorizontalLineID);
    PlotTemplateRecord* t = Add(0, -1);
    // The template's range starts at 3 and the source's at -50, so the minimum read at the end
    // tells whose range was kept.
    t->GetAxisProperty()->GetLowerXAxis()->SetAxisExtremalValue(3, 4, 0.5);
    Add(0, 7, false);   // a template without axes is passed over
    // The source stays a local object; the templates take over its settings, not the object.
    AxisProperty source;
    ASSERT_EQ(source.CloneFromThis(viewer->factory.binary), 1);
    source.GetLowerXAxis()->SetAxisLabelFontSize(31);
    source.GetLowerXAxis()->SetAxisExtremalValue(-50, 50, 10);
    viewer->FillInTheDataIndependentPropertiesInAllAxisRecordsAndOtherTemplateRelatedForPage(&source);
    EXPECT_EQ(t->GetAxisProperty()->GetLowerXAxis()->GetLabelPointSize(), 31);
    EXPECT_DOUBLE_EQ(t->GetAxisProperty()->GetLowerXAxis()->GetMin(), 3);
    // A null source is accepted; the call only has to return.
    viewer->FillInTheDataIndependentPropertiesInAllAxisRecordsAndOtherTemplateRelatedForPage(nullptr);
}

} // namespace
