// The gallery's sample worksheet, the columns each chart type takes from it, and the drawing
// of a loaded chart into a picture by the chart's own print drawer.
#include "viewer/output/ChartGallerySamples.h"

#include "app/application/ApplicationUserData.h"
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "palettes/variables/PaletteDesignDefaults.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Builds one fixed worksheet of 24 rows, keeps a table saying which of its columns each chart type
// takes, loads a type with that sample into a viewer, and prints the loaded chart scaled into a
// given surface. Columns are written down by name and turned into positions at set-up, so the
// viewer must stand over a worksheet made from these same columns in this order. Set-up comes
// first, then the drawing, then the take-down, which frees what set-up made for the stratigraphic
// and geochemical types. The columns and the table are built on first use and shared from then on.
class BXGraphicsViewerWindow;

namespace {

// Every column must hold exactly this many values, because the text export reads this many rows
// from each one without checking its length. The clipping outline's top edge also depends on it.
constexpr int kSampleRows = 24;
// The names the drawing gives what it makes for a chart type for its time.
constexpr const char* kSampleSpider = "Chart Gallery Sample";

// Keeps four significant digits, so 23.4567 becomes "23.46". The viewer sees the rounded text, not
// the double behind it.
std::string Number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}

// The function gets the zero-based row and is not called for rows from the given count on, which
// stay empty. It is a plain function pointer, so only lambdas that capture nothing can be passed.
HeadlessColumn Computed(const char* name, double (*f)(int), int rows = kSampleRows)
{
    HeadlessColumn c{name, kBXSubNumbers, {}};
    for (int i = 0; i < kSampleRows; ++i) c.values.push_back(i < rows ? Number(f(i)) : "");
    return c;
}

// Short lists are padded with empty strings up to the common row count; a longer list would be cut
// off there.
HeadlessColumn Given(const char* name, std::vector<std::string> values, int32_t type = kBXSubNumbers)
{
    values.resize(kSampleRows);
    return HeadlessColumn{name, type, std::move(values)};
}

// Each name is held for the given number of rows before the next one comes: two names held for 3
// rows give H1 in rows 0 to 2, H2 in rows 3 to 5, then H1 again. The list must not be empty and
// the run length must not be 0, since both are divisors.
HeadlessColumn Cycled(const char* name, std::vector<std::string> names, int every = 1)
{
    HeadlessColumn c{name, kBXSubText, {}};
    for (int i = 0; i < kSampleRows; ++i) c.values.push_back(names[static_cast<size_t>(i / every) % names.size()]);
    return c;
}

// A square polygon of the base map: its corners in the first five rows (closed), the other
// rows empty.
void Square(std::vector<HeadlessColumn>* columns, const char* stem, double left, double bottom, double side)
{
    // The corners run counter-clockwise and the fifth repeats the first to close the ring. For
    // left 5, bottom 0, side 5 they are (5,0), (10,0), (10,5), (5,5), (5,0).
    const double xs[5] = {left, left + side, left + side, left, left};
    const double ys[5] = {bottom, bottom, bottom + side, bottom + side, bottom};
    HeadlessColumn x{std::string(stem) + "_X", kBXSubNumbers, {}}, y{std::string(stem) + "_Y", kBXSubNumbers, {}};
    for (int i = 0; i < 5; ++i) x.values.push_back(Number(xs[i])), y.values.push_back(Number(ys[i]));
    x.values.resize(kSampleRows);
    y.values.resize(kSampleRows);
    // The Y column directly follows its X column. The sample table names only the X column of each
    // polygon, so keep the two together.
    columns->push_back(std::move(x));
    columns->push_back(std::move(y));
}

// The columns a user picks most come first, so that a palette browser shows them without
// scrolling (the acceptance walk picks them with the mouse).
std::vector<HeadlessColumn> MakeTheSampleColumns()
{
    // The order of the pushes is the order of the worksheet's columns. Samples refer to columns by
    // name, so inserting one here moves the positions but breaks no sample; renaming one does.
    std::vector<HeadlessColumn> c;
    c.push_back(Computed("X", [](int i) { return i + 1.0; }));
    c.push_back(Computed("Y", [](int i) { return 10 + 6 * std::sin(i / 3.0) + 0.4 * i; }));
    c.push_back(Computed("Z", [](int i) { return 6 + 4 * std::cos(i / 4.0) + (i % 5); }));
    // As 7 and 11 share no factor, the values pass through all of 3 to 13 before repeating: 3, 10,
    // 6, 13 and so on. They are never zero or negative.
    c.push_back(Computed("V", [](int i) { return 3.0 + (i * 7) % 11; }));
    c.push_back(Cycled("Category", {"Alpha", "Beta", "Gamma", "Delta"}));
    c.push_back(Cycled("Group", {"G1", "G2", "G3"}));
    c.push_back(Computed("SampleSize", [](int) { return 5.0; }));
    c.push_back(Computed("Speed", [](int i) { return 2.0 + (i * 13) % 15; }));
    // Gives three clusters, around 40, 160 and 280 degrees, each spread by at most 15. The largest
    // possible value is 295, so the remainder by 360 changes nothing with these constants.
    c.push_back(Computed("Direction", [](int i) { return std::fmod(40 + 15 * std::sin(i * 1.3) + (i % 3) * 120, 360); }));
    // These names must equal the stems given to the base map's squares below. Each one comes up
    // six times in the 24 rows.
    c.push_back(Cycled("PolygonID", {"P1", "P2", "P3", "P4"}));
    // Runs in step with PolygonID, which also repeats every four rows, so each polygon gets its
    // own level: P1 starts at 2, P2 at 5.1, P3 at 8.2 and P4 at 11.3.
    c.push_back(Computed("PolygonValue", [](int i) { return 2.0 + (i % 4) * 3 + i * 0.1; }));
    c.push_back(Computed("Dip", [](int i) { return 15.0 + (i * 23) % 65; }));
    // Follows Y's formula with an offset of 0.5 and a ripple of 0.8, so the two differ by between
    // -0.3 and 1.3, like two measurements of the same thing.
    c.push_back(Computed("Y2", [](int i) { return 10.5 + 6 * std::sin(i / 3.0) + 0.4 * i + 0.8 * std::cos(i * 1.7); }));
    c.push_back(Computed("W", [](int i) { return 18 - 0.5 * i + 3 * std::sin(i * 0.9); }));
    c.push_back(Cycled("Group2", {"H1", "H2"}, 3));
    // Rows 0 to 11 give 0 and later rows give 1, except that rows 6, 9, 14 and 19 are flipped. The
    // two outcomes therefore overlap along X; with a clean split a logistic regression has no
    // finite best slope.
    c.push_back(Computed("Binary", [](int i) { return (i > 11) != (i == 6 || i == 9 || i == 14 || i == 19) ? 1.0 : 0.0; }));
    c.push_back(Computed("Time", [](int i) { return 2 + 1.5 * i; }));
    c.push_back(Computed("Status", [](int i) { return i % 4 == 0 ? 0.0 : 1.0; }));
    c.push_back(Computed("Survival", [](int i) { return std::exp(-i / 10.0); }));
    c.push_back(Computed("Speed2", [](int i) { return 1.0 + (i * 7) % 9; }));
    // A life table of one series: times, numbers at risk, censored and events.
    c.push_back(Given("KM_Time", {"1", "2", "4", "6", "8", "11"}));
    // Each number at risk is the one before less its events and its censored cases: 20 - 2 - 0 =
    // 18, 18 - 2 - 1 = 15, 15 - 3 - 1 = 11. Change the four columns together to keep this true.
    c.push_back(Given("KM_Number", {"20", "18", "15", "11", "8", "4"}));
    c.push_back(Given("KM_Censor", {"0", "1", "1", "0", "1", "0"}));
    c.push_back(Given("KM_Event", {"2", "2", "3", "3", "3", "2"}));
    // High-low series: a value, its high and its low.
    c.push_back(Computed("Open", [](int i) { return 20 + 4 * std::sin(i / 2.5); }));
    // Uses the same wave as Open, lifted by 3 to 5, while Low lies 3 or 4 beneath it, so Low <
    // Open < High holds in every row. Row 0 gives 17, 20 and 23.
    c.push_back(Computed("High", [](int i) { return 23 + 4 * std::sin(i / 2.5) + (i % 3); }));
    c.push_back(Computed("Low", [](int i) { return 17 + 4 * std::sin(i / 2.5) - (i % 2); }));
    // Gridded values: six columns over the rows.
    for (int j = 1; j <= 6; ++j) {
        // Filled by hand because the formula needs the column number j, which a lambda passed to
        // Computed could not capture.
        HeadlessColumn m{"M" + std::to_string(j), kBXSubNumbers, {}};
        for (int i = 0; i < kSampleRows; ++i)
            m.values.push_back(Number(20 + 8 * std::sin(i / 4.0) * std::cos((j - 1) / 2.0) + j));
        c.push_back(std::move(m));
    }
    // Points scattered over the base map's world (0 to 10 both ways).
    c.push_back(Computed("PX", [](int i) { return 0.4 + std::fmod(i * 3.7, 9.2); }));
    // The remainder stays below 9.4, so PY lies between 0.3 and 9.7, and PX likewise between 0.4
    // and 9.6. No point falls outside the four squares.
    c.push_back(Computed("PY", [](int i) { return 0.3 + std::fmod(i * 6.1, 9.4); }));
    // Sequence ranges: a query and a target, each a start and an end.
    c.push_back(Given("QS", {"0", "20", "45", "70"}));
    // Ends pair with starts by row: the first row joins 0 to 15 in the query with 10 to 30 in the
    // target. The sample table names only the start columns.
    c.push_back(Given("QE", {"15", "40", "60", "100"}));
    c.push_back(Given("TS", {"10", "0", "50", "75"}));
    c.push_back(Given("TE", {"30", "20", "70", "95"}));
    // The base map: four squares, named by PolygonID.
    Square(&c, "P1", 0, 0, 5);
    // With sides of 5 the squares meet at (5,5) and together fill the world from 0 to 10 without
    // gaps or overlaps.
    Square(&c, "P2", 5, 0, 5);
    Square(&c, "P3", 0, 5, 5);
    Square(&c, "P4", 5, 5, 5);
    // A clipping outline around the whole gridded matrix (its columns across, its rows up),
    // its corners cut, so that the clipped matrix shows all of its values and its clipping.
    {
        // The limits are positions counted from 0: 5 for the last of the six matrix columns and 23
        // for the last of the 24 rows. The cuts run from (4,0) to (5,4) and from (1,23) to (0,19),
        // and the seventh point closes the ring. Change these numbers if the matrix changes size.
        const double xs[7] = {0, 4, 5, 5, 1, 0, 0}, ys[7] = {0, 0, 4, 23, 23, 19, 0};
        HeadlessColumn x{"Clip_X", kBXSubNumbers, {}}, y{"Clip_Y", kBXSubNumbers, {}};
        for (int i = 0; i < 7; ++i) x.values.push_back(Number(xs[i])), y.values.push_back(Number(ys[i]));
        x.values.resize(kSampleRows);
        y.values.resize(kSampleRows);
        c.push_back(std::move(x));
        c.push_back(std::move(y));
    }
    return c;
}

using L = std::vector<std::vector<std::string>>;
// The sample table copies this list and the next when it is first asked for, so it must not be
// asked for while globals are still being initialised.
const std::vector<std::string> kMatrix = {"M1", "M2", "M3", "M4", "M5", "M6"};
const std::vector<std::string> kPolygons = {"P1_X", "P2_X", "P3_X", "P4_X"};

// Each row gives a chart type and its selection lists in browser order; the first name in a list
// is also that browser's pick. For bxHorizontalLineID, {{"Y", "Z"}, {"X"}} becomes the position
// lists {1, 2} and {0} with picks 1 and 0. An empty inner list, as for bxStratigraphic1ID, keeps
// its place so that the next list still belongs to the second browser.
const std::vector<ChartGallerySample>& Samples()
{
    static const std::vector<ChartGallerySample> samples = {
        {bxBinaryScatterID, L{{"X"}, {"Y"}}},
        {bxBinarySeriesHorisontal, L{{"Y", "Z"}, {"X"}}},
        {bxBinarySeriesVertical, L{{"Y", "Z"}, {"X"}}},
        {bxLineCat_Y_Val_X_Cat_ScatterSeries_ID, L{{"Y", "Z"}, {"Category"}}},
        {bxLineCat_X_Val_Y_Cat_ScatterSeries_ID, L{{"Y", "Z"}, {"Category"}}},
        {bxBinarySeriesHorizontalDoubleY, L{{"Y"}, {"W"}, {"X"}}},
        {bxBinarySeriesVerticalDoubleX, L{{"Y"}, {"W"}, {"X"}}},
        {bxBinarySeriesHorizontalDoubleYDoubleX, L{{"Y"}, {"W"}, {"X"}, {"Time"}}},
        {bxBinarySeriesVerticalDoubleXDoubleY, L{{"Y"}, {"W"}, {"X"}, {"Time"}}},
        {bxTernaryScatterID, L{{"Y"}, {"Z"}, {"V"}}},
        {bxBubbleScatterID, L{{"X"}, {"Y"}, {"V"}}},
        {bxTheMatrixScatterID, L{{"X", "Y", "Z"}, {"X", "Y", "Z"}}},
        {bxHorizontalLineID, L{{"Y", "Z"}, {"X"}}},
        {bxVerticalLineID, L{{"Y", "Z"}, {"X"}}},
        {bxLineCat_Y_Val_X_Cat_Line_ID, L{{"Y", "Z"}, {"Category"}}},
        {bxLineCat_X_Val_Y_Cat_Line_ID, L{{"Y", "Z"}, {"Category"}}},
        {bxHorizontalLineDiaDoubleY, L{{"Y"}, {"W"}, {"X"}}},
        {bxVerticalLineDiaDoubleX, L{{"Y"}, {"W"}, {"X"}}},
        {bxLineCat_2Y_Val_X_Cat_Line_ID, L{{"Y"}, {"W"}, {"Category"}}},
        {bxLineCat_2X_Val_Y_Cat_Line_ID, L{{"Y"}, {"W"}, {"Category"}}},
        {bxHorizontalLineDiaDoubleYDoubleX, L{{"Y"}, {"W"}, {"X"}, {"Time"}}},
        {bxVerticalLineDiaDoubleXDoubleY, L{{"Y"}, {"W"}, {"X"}, {"Time"}}},
        {bxHorizontalPairedLine, L{{"Y", "X", "Y2", "Z"}}},
        {bxVerticalPairedLine, L{{"Y", "X", "Y2", "Z"}}},
        {bxBarAreaLineCat_Y_Value_X_Cat_ID, L{{"Y", "Z"}, {"Category"}}},
        {bxBarAreaLineCat_X_Value_Y_Cat_ID, L{{"Y", "Z"}, {"Category"}}},
        {bxBarLineCombinationCat_Y_Value_X_Cat_ID, L{{"Y"}, {"W"}, {"Category"}}},
        {bxBarLineCombinationCat_X_Value_Y_Cat_ID, L{{"Y"}, {"W"}, {"Category"}}},
        {bxAreaLineCombinationCat_Y_Value_X_Cat_ID, L{{"Y"}, {"W"}, {"Category"}}},
        {bxAreaLineCombinationCat_X_Value_Y_Cat_ID, L{{"Y"}, {"W"}, {"Category"}}},
        {bxXValueHistID, L{{"Y"}, {"X"}}},
        {bxYValueHistID, L{{"Y"}, {"X"}}},
        {bxHorizontalHighLowCategoryChartID, L{{"Open"}, {"Category"}}},
        {bxVerticalHighLowCategoryChartID, L{{"Open"}, {"Category"}}},
        {bxHorizontalHighLowChartID, L{{"Open"}}},
        {bxVerticalHighLowChartID, L{{"Open"}}},
        {bxSimpleObjectPieID, L{{"V"}}},
        {bxSimpleObjectTrianglePieID, L{{"V"}}},
        {bxSimpleObjectSquarePieID, L{{"V"}}},
        {bxPieNew3D_BS_ID, L{{"V"}}},
        {bxPieScatterID, L{{"X"}, {"Y"}, {"V", "Speed", "Speed2"}}},
        {bxTrianglePieScatterID, L{{"X"}, {"Y"}, {"V", "Speed", "Speed2"}}},
        {bxSquarePieScatterID, L{{"X"}, {"Y"}, {"V", "Speed", "Speed2"}}},
        {bxBarScatterID, L{{"X"}, {"Y"}, {"V", "Speed", "Speed2"}}},
        {bxSpiderID, L{{"Y", "Z", "W", "V"}}},
        {bxGeochemicalSpider, L{{"M1", "M2", "M3", "M4"}}},
        {bxUnivariateHistHorisontalID, L{{"Y"}}},
        {bxUnivariateHistverticalID, L{{"Y"}}},
        {bxUnivariateCategoricalHistHorisontalID, L{{"Category"}}},
        {bxUnivariateCategoricalHistverticalID, L{{"Category"}}},
        {bxBoxAndWhisker, L{{"Y", "Z", "W"}}},
        {bxBoxAndWhiskerByGroup, L{{"Y"}, {"Group"}}},
        {bxProbabilityChartID, L{{"Y"}}},
        {bxDotPlotDiagram, L{{"Y"}}},
        {bxContourXYID, L{{"PX"}, {"PY"}, {"Z"}}},
        {bxContourMapID, L{kMatrix}},
        {bxContourTernaryID, L{{"Y"}, {"Z"}, {"V"}, {"W"}}},
        {bxContourMapID_Thematic, L{{"Clip_X"}, kMatrix}},
        {bxVoronoiDiagramID, L{{"PX"}, {"PY"}, {"Z"}}},
        {bxGridder, L{{"PX"}, {"PY"}, {"Z"}}},
        {bx3DScatterID, L{{"PX"}, {"PY"}, {"Z"}}},
        {bx3DSpinningScatterID, L{{"PX"}, {"PY"}, {"Z"}}},
        {bx3DHistogramID, L{{"Y", "Z"}, {"Category"}}},
        {bxContour3DID, L{kMatrix}},
        {bxContour3DIDXY, L{{"PX"}, {"PY"}, {"Z"}}},
        {bxStructuralContourID, L{{"Direction"}, {"Dip"}}},
        {bxStructuralScatterID, L{{"Direction"}, {"Dip"}}},
        {bxStructuralRoseID, L{{"Direction"}}},
        {bxStereoLineamentID, L{{"Direction"}}},
        {bxFryChartID, L{{"PX"}, {"PY"}}},
        {bxTheFirstVectorPlotID, L{kMatrix}},
        {bxTheSecondScatterVectorPlotID, L{{"X"}, {"Y"}, {"Direction"}, {"Speed"}}},
        {bxPolarDiagram, L{{"Speed"}, {"Direction"}}},
        {bxPolarScatterSeriesDiagram, L{{"Speed", "Speed2"}, {"Direction"}}},
        {bxWindRoseFrequencyDiagram, L{{"Speed"}, {"Direction"}}},
        {bxWindRoseStackedDiagram, L{{"Speed", "Speed2"}, {"Direction"}}},
        {bxPolarStackedAreaDiagram, L{{"Speed", "Speed2"}, {"Direction"}}},
        {bxQCChartFamilyChartID, L{{"Y"}, {"SampleSize"}, {"Group"}}},
        {bxThematicPolygonChart, L{kPolygons, {"PolygonID"}, {"PolygonValue"}}},
        {bxThematicPolylineChart, L{kPolygons}},
        {bxPointFrequencyInPolygonID, L{kPolygons, {"PX"}, {"PY"}}},
        {bxStratigraphic1ID, L{{}, {"Time"}}},
        {bxSequenceToSequenceID, L{{"QS"}, {"TS"}}},
        {bxKaplanMeyer, L{{"Survival"}, {"Time"}}},
        {bxFullKaplanMeyer, L{{"KM_Time"}}},
        {bxTheBlandAltmanScatterID, L{{"Y"}, {"Y2"}}},
        {bxLogisticRegressionChart, L{{"X"}, {"Binary"}}},
        {bxROCChart, L{{"Y"}, {"Binary"}}},
        {bxHierClusterID, L{{"Y", "Z", "W", "V"}}},
        {bxMosaicMatrixChart, L{{"Category"}, {"Group"}}},
        {bx_2Way_Split_BW_BarEtc_Diagram, L{{"Y"}, {"Group"}, {"Group2"}}},
        {bx_MultiComparisonFreescale_TimeSeries, L{{"Y", "Z", "W"}}},
        {bx_MultiComparisonIndependentFreescale_TimeSeries, L{{"Y"}, {"Group"}}},
        {bx_3_Way_MeanBarChart, L{{"Y", "Z"}, {"Group"}, {"Group2"}}},
        {bxHeatMapDiagram, L{{"Y", "Z", "W", "V"}}},
        {bxNormalizedBarSeries, L{{"Y", "Z"}, {"Category"}}},
        {bxNormalizedBarSeriesVerticalVersion, L{{"Y", "Z"}, {"Category"}}},
        {bxMultiLineMultiVarDiagram, L{{"Y", "Z", "W"}}},
        {bx_WaterFallLineSeriesDiagram, L{{"Y", "Z", "W"}, {"X"}}},
        {bx_WaterFallAreaSeriesDiagram, L{{"Y", "Z", "W"}, {"X"}}},
        {bx_WaterFallPseudoSurfaceDiagram, L{{"Y", "Z", "W"}, {"X"}}},
        {bxBubbleMatrixID, L{kMatrix}},
    };
    return samples;
}

// The stratigraphic column's designer columns: three numeric columns over the depth.
void GiveTheStratigraphicColumns(BXGraphicsViewerWindow* viewer)
{
    ApplicationUserData* app = TheApplicationUserData();
    if (!app) return;
    // Frees the list of an earlier set-up before a new one replaces it. No return lies between
    // here and the assignment at the end, so the chart is not left holding the freed pointer.
    DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
    auto* list = new SearchableBxNamedObjectList;
    int32_t identifier = 0;
    for (const char* name : {"Y", "Z", "W"}) {
        StratigraphicDiagramColumnDescription* column = app->CreateStratigraphicDiagramColumnDescription(1, 1);
        if (!column) continue;
        // Counts only the columns that were really created, so identifiers run from 1 without a
        // gap even when one is skipped.
        column->identifier = ++identifier;
        column->columnWidth = 4;
        column->columnSpacing = 1;
        column->fixedMinimum = column->fixedMaximum = column->fixedStep = UNDEFINED_VALUE;
        int ok = 0;
        // Inserting at the current count appends, which keeps the order Y, Z, W.
        list->InsertAtAbsolutePos(list->Howmany(), name, column, &ok);
    }
    const double slots[4] = {20, 25, 30, 2};
    for (int k = 0; k < 4; ++k) list->SetDFPValueNo(k, slots[k]);
    viewer->chart.stratigraphicColumns = list;
}

// The geochemical spider's definition of the sample's gridded columns; its index, or -1.
int GiveTheSpiderDefinition()
{
    ApplicationUserData* app = TheApplicationUserData();
    if (!app) return -1;
    char name[64];
    std::snprintf(name, sizeof name, "%s", kSampleSpider);
    // A definition is created only if none has this name. The elements are then added to whichever
    // one is found, so the take-down has to run between two set-ups or they would be added twice.
    if (app->GetIndexOfGeochemicalSpiderPlotWithThisName(name) < 0 && app->CreateNewGeoChemicalSpiderDiagram(name) != 1)
        return -1;
    // Asked for again because the creating call reports only success, not where the new definition
    // was put.
    const int index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(name);
    GeoChemicalSpiderDiaClass* definition = index >= 0 ? app->GetPointerToChemicalSpiderDiagram(index) : nullptr;
    if (!definition) return -1;
    for (const char* element : {"M1", "M2", "M3", "M4"})
        definition->AddNewItem(element, element, 10, 1, 0, UNDEFINED_VALUE);
    return index;
}

// The option values the palette's design gives a chart type it has never shown, with the
// gallery entry's presets over them, reported to the viewer as the palette reports them.
void GiveTheDesignDefaults(BXGraphicsViewerWindow* viewer, long chartType)
{
    DiagramSlidersEtc values;
    // Starting values for a setting with no preset: -1 for sliders, check boxes and slider kinds,
    // 0 for pop-ups. They stand unless the settings text below is complete.
    for (int k = 0; k < 5; ++k) {
        values.sliderValues[k] = -1.0;
        values.checkBoxValues[k] = values.sliderKinds[k] = -1;
        values.popUpValues[k] = 0;
    }
    // The entry's presets: the fifteen values after the chart's name.
    char settings[128];
    FillInTheGallerySettingsText(chartType, settings, sizeof settings);
    std::vector<std::string> fields;
    for (const char* at = settings; *at;) {
        while (*at == ' ') ++at;
        const char* end = at;
        while (*end && *end != ' ') ++end;
        // An empty stretch, as after trailing blanks, adds no field, so repeated blanks do not
        // disturb the count checked below.
        if (end > at) fields.emplace_back(at, end);
        at = end;
    }
    // Three leading fields and fifteen presets make 18: pop-ups in fields 3 to 7, check boxes in 8
    // to 12, sliders in 13 to 17. With any other count no preset is taken, rather than values from
    // shifted places.
    if (fields.size() == 18)
        for (int k = 0; k < 5; ++k) {
            const long popUp = std::strtol(fields[3 + k].c_str(), nullptr, 10);
            // A pop-up value is stored as an unsigned byte, where -1 would turn into 255, so
            // negative numbers become 0.
            values.popUpValues[k] = static_cast<uint8_t>(popUp < 0 ? 0 : popUp);
            values.checkBoxValues[k] = static_cast<int8_t>(std::strtol(fields[8 + k].c_str(), nullptr, 10));
            values.sliderValues[k] = std::strtod(fields[13 + k].c_str(), nullptr);
        }
    int sliders = 0, checkBoxes = 0;
    // Reads the palette layout from the viewer, so the chart type must already be set there. It
    // also returns the slider and check box counts passed on below.
    FillInThePaletteDesignDefaults(viewer->chart.paletteLayout, static_cast<int>(chartType), &values, &sliders,
                                   &checkBoxes);
    int counts[4] = {0, viewer->chart.objectListMode, sliders, checkBoxes};
    double sliderValues[5];
    char floating[5];
    int checks[5], popUps[5];
    for (int k = 0; k < 5; ++k) {
        sliderValues[k] = values.sliderValues[k];
        floating[k] = static_cast<char>(values.sliderKinds[k] == 1);
        // Only 1 counts as on; a check box still at -1 is reported as off.
        checks[k] = values.checkBoxValues[k] == 1 ? 1 : 0;
        popUps[k] = values.popUpValues[k];
    }
    viewer->NewSettingsHasOccured(-1, counts, sliderValues, floating, checks, popUps, -1);
}

} // namespace

// Built at the first call and unchanged afterwards, so references and column positions stay valid
// for the rest of the run.
const std::vector<HeadlessColumn>& ChartGallerySampleColumns()
{
    static const std::vector<HeadlessColumn> columns = MakeTheSampleColumns();
    return columns;
}

// The match is exact, including case. The result is the zero-based position, or -1 for an unknown
// name.
long ChartGallerySampleColumn(const std::string& name)
{
    const std::vector<HeadlessColumn>& columns = ChartGallerySampleColumns();
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == name) return static_cast<long>(i);
    return -1;
}

// Writes a line of names and then one line per row; with a tab the first data row begins 1, 10,
// 10, 3, Alpha. Empty cells still get their separators, which keeps the columns aligned. Nothing
// is quoted, so the separator must be a character that occurs in no name or value.
std::string ChartGallerySampleText(char separator)
{
    const std::vector<HeadlessColumn>& columns = ChartGallerySampleColumns();
    std::string text;
    const std::string between(1, separator);
    for (size_t i = 0; i < columns.size(); ++i) text += (i ? between : "") + columns[i].name;
    text += "\n";
    for (int r = 0; r < kSampleRows; ++r) {
        for (size_t i = 0; i < columns.size(); ++i) text += (i ? between : "") + columns[i].values[static_cast<size_t>(r)];
        text += "\n";
    }
    return text;
}

// Returns null for a type without a sample; set-up then refuses that type. The pointer refers into
// the shared table and must not be freed.
const ChartGallerySample* ChartGallerySampleOf(long chartType)
{
    for (const ChartGallerySample& s : Samples())
        if (s.chartType == chartType) return &s;
    return nullptr;
}

// The order matters: the chart type fixes the browsers and the layout, the lists and picks then
// fill them, and the option values come last because they depend on the layout. Returns 0 if a
// step up to the selection lists fails; the chart type may have changed by then.
int SetUpTheChartGallerySample(BXGraphicsViewerWindow* viewer, long chartType)
{
    const ChartGallerySample* sample = ChartGallerySampleOf(chartType);
    const ChartTypeRow* row = ChartTypeRowOf(chartType);
    // Checked before anything is touched, so an unknown type leaves the viewer as it was.
    if (!viewer || !sample || !row) return 0;
    if (row->HasACell()) {
        if (!SetChartTypeThroughGridCell(viewer, row->cell.button, row->cell.item)) return 0;
    } else {
        // Beside the first cell, as the gallery puts it beside the button that is on.
        if (!SetChartTypeThroughGridCell(viewer, 0, 1)) return 0;
        SetChartTypeByID(viewer, static_cast<int32_t>(chartType), row->palette.browsers, row->palette.layout);
        // The call by ID is handed only the browsers and the layout, so the click mode has to be
        // copied from the row separately.
        viewer->chart.clickMode = row->palette.clickMode;
    }
    std::vector<std::vector<long>> lists;
    // A pick of -1 means that nothing is chosen in that browser. A bubble chart's X, Y and V give
    // 0, 1, 3, -1.
    int32_t picks[4] = {-1, -1, -1, -1};
    for (size_t k = 0; k < sample->lists.size(); ++k) {
        // A name that is not in the worksheet is dropped without a message and the names after it
        // move up, so a misspelt first name changes the pick.
        std::vector<long> list;
        for (const std::string& name : sample->lists[k])
            if (const long at = ChartGallerySampleColumn(name); at >= 0) list.push_back(at);
        if (k < 4 && !list.empty()) picks[k] = static_cast<int32_t>(list.front());
        // Pushed even when empty, so that later lists keep their browser.
        lists.push_back(std::move(list));
    }
    // Must come before the two special cases below: a failure here returns with no definition or
    // column list made, so the caller has nothing to take down.
    if (!SetSelectionLists(viewer, lists)) return 0;
    if (chartType == bxStratigraphic1ID) GiveTheStratigraphicColumns(viewer);
    // For this type the third pick is the index of a spider definition, not a column position. It
    // stays -1 if the definition could not be made.
    if (chartType == bxGeochemicalSpider) picks[2] = GiveTheSpiderDefinition();
    SetVariablePicks(viewer, picks[0], picks[1], picks[2], picks[3]);
    GiveTheDesignDefaults(viewer, chartType);
    viewer->window.curveFitRefresh = 1;
    return 1;
}

// Undoes the two set-ups that leave something behind; for other types it does nothing. The spider
// branch needs no viewer, since its definition belongs to the application's data.
void TakeDownTheChartGallerySample(BXGraphicsViewerWindow* viewer, long chartType)
{
    ApplicationUserData* app = TheApplicationUserData();
    if (chartType == bxGeochemicalSpider && app) {
        char name[64];
        std::snprintf(name, sizeof name, "%s", kSampleSpider);
        // Looked up by name again because set-up does not keep the index. A negative result means
        // there is nothing to delete.
        const int index = app->GetIndexOfGeochemicalSpiderPlotWithThisName(name);
        if (index >= 0) app->DeleteThisGeoSpiderPlot(index);
    }
    if (chartType == bxStratigraphic1ID && viewer) {
        DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
        // Cleared so that the freed list is not deleted a second time at the next set-up.
        viewer->chart.stratigraphicColumns = nullptr;
    }
}

// Prints the chart at the window's size onto a page of its own and then scales just the chart's
// pane into the given surface. An early return leaves that surface untouched; after a failed print
// it is plain white and the result is 0.
int DrawTheLoadedChartIntoAPicture(BXGraphicsViewerWindow* viewer, cairo_surface_t* out)
{
    if (!viewer || !out || cairo_image_surface_get_width(out) < 1) return 0;
    WindowRef window = viewer->GetWindowPtr();
    Rect bounds{};
    if (!window || !viewer->GetBaseWindowPort()) return 0;
    GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
    const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
    if (w < 1 || h < 1) return 0;
    // The page has the size of the viewer's port and starts out white, as a new cairo surface of
    // this format is black.
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    cairo_t* cr = cairo_create(page);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The screen pass first, as a user's chart has been shown before it is printed: a print
    // shows what the screen worked out (fits, layouts).
    RunTheScreenPass(viewer);
    const int drawn = RunThePrintPass(viewer, page, w, h);
    // The chart's pane on the page, widened for the labels and titles drawn beside it.
    const longRect f = viewer->chart.frame;
    const int margin = 12;
    // The offset moves the frame from the chart's coordinates to the page's. A frame from 100 to
    // 500 with an offset of 20 starts at 100 + 20 - 12 = 108 and is 400 + 24 = 424 wide.
    const double left = f.left + viewer->drawing.globalOffset[0] - margin;
    const double top = f.top + viewer->drawing.globalOffset[1] - margin;
    const double paneWidth = f.right - f.left + 2.0 * margin, paneHeight = f.bottom - f.top + 2.0 * margin;
    const int ow = cairo_image_surface_get_width(out), oh = cairo_image_surface_get_height(out);
    cr = cairo_create(out);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (drawn && paneWidth > 0 && paneHeight > 0) {
        // The smaller ratio fits the whole pane without distortion. A pane of 424 x 324 in 96 x 96
        // gets min(0.226, 0.296) = 0.226, so it is 96 wide and about 73 high.
        const double scale = std::min(ow / paneWidth, oh / paneHeight);
        // Centres the pane, here with about 11 pixels above and below. It has to precede the
        // scaling, because the shift is in pixels of the output.
        cairo_translate(cr, (ow - paneWidth * scale) / 2, (oh - paneHeight * scale) / 2);
        cairo_scale(cr, scale, scale);
        // Without this clip, parts of the page next to the pane would show in the bands that
        // centring leaves free.
        cairo_rectangle(cr, 0, 0, paneWidth, paneHeight);
        cairo_clip(cr);
        // Puts the pane's top left corner at the origin. Cairo fixes a source to the
        // transformation in force when it is set, so this must follow the translate and scale.
        cairo_set_source_surface(cr, page, -left, -top);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(page);
    // Cairo requires a flush before a surface's pixels are read directly, as a caller turning the
    // picture into bytes may do.
    cairo_surface_flush(out);
    return drawn && paneWidth > 0 && paneHeight > 0 ? 1 : 0;
}
