// The palette designs on a real palette: starting values with and without a record, the
// special defaults, browser counts, menu edits, failures, and, over every design of the
// table, installing twice, the bundle's menus and the design-default lookup.
#include "palettes/variables/tests/PaletteTestFixture.h"

#include "viewer/records/ChartTypeTable.h"

#include <cmath>
#include <cstring>
#include <set>

namespace {

// Drives the palette's designs from a browser count, a kind, a chart type and an optional record,
// then reads the results back from the installed controls, the record and the app. The record is
// both input and output: a design takes a usable remembered value from it and writes a default
// where the value is unset or cannot be shown. Tests that pass one record through two designs
// therefore see the first run's values in the second. Values read from the controls show what the
// user would see, while values read from the record show what the chart would receive.
class PaletteDesign : public FrontPaletteTest {
protected:
    std::string Title(ControlRef control)
    {
        std::string text;
        GetControlTitleUTF8(control, &text);
        return text;
    }
    // Takes the getter as a member pointer, so one loop serves check boxes, pop-ups and sliders.
    // It stops at the first empty slot or at five: with slots 0 to 2 filled it returns 3, but with
    // slot 0 empty it returns 0 even if slot 1 holds a control.
    int Count(ControlRef (NewVariableSelPallette::*get)(int))
    {
        int n = 0;
        while (n < 5 && (palette->*get)(n)) ++n;
        return n;
    }
};

} // namespace

// Runs the same design with a record and then with none. The second run must show the same values,
// which proves that they come from the design itself and need no record to hold them.
TEST_F(PaletteDesign, AFreshRecordTakesTheDefaultsAndNoRecordIsWrittenWithout)
{
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Design(2, 0, 15, &record), 1);
    EXPECT_EQ(record.popUpValues[0], 3);
    EXPECT_EQ(record.popUpValues[1], 19);
    EXPECT_EQ(record.checkBoxValues[0], 0);
    EXPECT_EQ(record.checkBoxValues[1], 0);
    EXPECT_EQ(record.checkBoxValues[2], 1);
    // Entries the design does not set keep their unset marks: -1 for a check box, 0 for a pop-up,
    // whose items count from 1, and -1.0 for a slider.
    EXPECT_EQ(record.checkBoxValues[3], -1);
    EXPECT_EQ(record.popUpValues[2], 0);
    EXPECT_EQ(record.sliderValues[0], -1.0);
    EXPECT_EQ(palette->GetPopUpMenuValue(1), 19);
    EXPECT_EQ(palette->GetCheckBoxValue(2), 1);

    ASSERT_EQ(Design(2, 0, 15, nullptr), 1);
    EXPECT_EQ(palette->GetPopUpMenuValue(0), 3);
    EXPECT_EQ(palette->GetCheckBoxValue(2), 1);
}

// One record mixes values the controls can take with values they cannot, so a single design run
// shows both paths.
TEST_F(PaletteDesign, RememberedValuesAreUsedAndThoseTheControlCannotShowAreReplaced)
{
    DiagramSlidersEtc record = FreshRecord();
    record.sliderValues[2] = 12.7;    // an integer slider takes 12
    record.sliderValues[0] = 500;     // outside 0 to 26: the default
    record.checkBoxValues[0] = 7;     // neither on nor off
    record.popUpValues[2] = 2;
    ASSERT_EQ(Design(2, 0, 44, &record), 1);
    EXPECT_EQ(palette->GetIntegerSliderValue(2), 12);
    // An accepted value is not written back: the control cuts 12.7 down to 12, where rounding
    // would give 13, and the record still holds 12.7.
    EXPECT_EQ(record.sliderValues[2], 12.7);
    EXPECT_EQ(palette->GetIntegerSliderValue(0), 0);
    // A refused value is overwritten in the record too, so 500 becomes 0 in both places and the
    // chart reads what the slider shows.
    EXPECT_EQ(record.sliderValues[0], 0);
    EXPECT_EQ(record.checkBoxValues[0], 0);
    EXPECT_EQ(record.sliderKinds[0], 0);
    EXPECT_EQ(palette->GetPopUpMenuValue(2), 2);
}

// Each row runs one design and compares one control, and with a record also the entry behind it.
// Pairs of rows with and without a record show where the default depends on having one.
TEST_F(PaletteDesign, SpecialDefaultsFollowTheirLines)
{
    struct Case {
        int kind, chartType;
        bool withRecord;
        int presetCheck2;        // -1 leaves the record fresh
        const char* what;        // c: check box, s: slider
        int slot;
        double shown;
        // The mark has to differ from -1, which a fresh record uses for unset, and from real
        // values such as 0 and 1. The rows that carry it are those run without a record.
        double written;          // -99: nothing written
    } cases[] = {
        {1, bxSimpleObjectPieID, true, 1, "c", 3, 0, 0},  // "Manual Label Placement" off when check box 2 held a value
        {1, bxSimpleObjectPieID, true, -1, "c", 3, 1, 1},  // and on when it was never set
        {1, bxSimpleObjectPieID, false, -1, "c", 3, 1, -99},
        {0, bxTheSecondScatterVectorPlotID, false, -1, "c", 1, 1, -99},  // on without a record
        {0, bxTheSecondScatterVectorPlotID, true, -1, "c", 1, 0, 0},
        {0, bxTheDensitycatterID, false, -1, "s", 3, 1, -99},  // "Ellipse Angle" 1 without a record
        {0, bxTheDensitycatterID, true, -1, "s", 3, 0, 0},
        {8, bx_MultiComparisonFreescale_TimeSeries, false, -1, "s", 2, 0.1, -99},
        {8, bx_MultiComparisonIndependentFreescale_TimeSeries, true, -1, "s", 2, 0, 0},
        {3, bxHorizontalHighLow, true, -1, "c", 0, 1, 1},  // kind 3 "Draw Axes"
        {3, bxHorizontalHighLow, false, -1, "c", 0, 0, -99},
        {9, bxBarLineCombinationCat_Y_Value_X_Cat_ID, false, -1, "s", 0, 1, -99},
        {53, bx_3_Way_MeanBarChart, true, -1, "s", 0, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chartType) + (c.withRecord ? " with a record" : " without"));
        // A new record for each row keeps one row's written values from being remembered by the
        // next.
        DiagramSlidersEtc record = FreshRecord();
        if (c.presetCheck2 >= 0) record.checkBoxValues[2] = static_cast<int8_t>(c.presetCheck2);
        ASSERT_EQ(Design(1, c.kind, c.chartType, c.withRecord ? &record : nullptr), 1);
        if (c.what[0] == 'c') {
            EXPECT_EQ(palette->GetCheckBoxValue(c.slot), c.shown);
            if (c.written != -99) EXPECT_EQ(record.checkBoxValues[c.slot], c.written);
        } else {
            // Integer and decimal sliders are read through different getters, so the slider is
            // asked its sort first. Both results become double, which lets 0.1 and 1 share one
            // comparison.
            const double shown = palette->IsDecimalSlider(c.slot) ? palette->GetDFPSliderValue(c.slot)
                                                                   : palette->GetIntegerSliderValue(c.slot);
            EXPECT_DOUBLE_EQ(shown, c.shown);
            if (c.written != -99) EXPECT_DOUBLE_EQ(record.sliderValues[c.slot], c.written);
        }
    }
}

TEST_F(PaletteDesign, ABrowserCountOfFiveOrMoreInstallsTheTabbedPicker)
{
    ASSERT_EQ(Design(5, 0, 5, nullptr), 1);
    // The tabbed picker is not counted as a list box, so the count is 0 although variables can be
    // picked.
    EXPECT_EQ(palette->HowManyListBoxes(), 0);
    EXPECT_EQ(palette->GetContentWidth(), 548);
    // Taking the log also empties it, so the search below sees only what the next design writes.
    TakeLog();
    ASSERT_EQ(Design(7, 0, 5, nullptr), 1);
    const std::string log = TakeLog();
    EXPECT_NE(log.find("Ynkj"), std::string::npos);
    // Searching from the front and from the back meets at the same place only if the text occurs
    // once. The check before it is needed, since both searches would also agree on finding
    // nothing.
    EXPECT_EQ(log.find("Ynkj"), log.rfind("Ynkj"));
    // Cleared so that the last settings can only come from the reveal call below.
    viewer.paletteSettings.clear();
    palette->RevealYourSettingsToViewer();
    EXPECT_EQ(LastSettings().header[1], 2);   // the sort-variable browser
}

TEST_F(PaletteDesign, TheScatterHidesLineMode10AndFillMode7)
{
    // The shipped menus are long enough: the scatter hides line mode 10 and fill mode 7.
    ASSERT_EQ(Design(2, 0, 24, nullptr), 1);
    MenuRef lines = GetControlPopupMenuHandle(palette->GetPopUp(0));
    MenuRef fill = GetControlPopupMenuHandle(palette->GetPopUp(1));
    // A hidden item is disabled and not taken out, so the items after it keep their numbers and
    // remembered values still point at the right ones.
    EXPECT_FALSE(IsMenuItemEnabled(lines, 10));
    EXPECT_TRUE(IsMenuItemEnabled(lines, 9));
    EXPECT_FALSE(IsMenuItemEnabled(fill, 7));
    // The neighbours are checked as well, so hiding one item too many or the wrong one would show.
    for (int item = 1; item <= 6; ++item) EXPECT_TRUE(IsMenuItemEnabled(fill, static_cast<MenuItemIndex>(item)));
    // A remembered item the menu hides stays, as the chart holding it reads it (a method asks
    // for the clustered box chart's mean diamonds, item 13, which its menu hides); an item
    // past the menu's end comes back as the default.
    DiagramSlidersEtc record = FreshRecord();
    record.popUpValues[0] = 10;
    record.popUpValues[1] = 8;
    ASSERT_EQ(Design(2, 0, 24, &record), 1);
    EXPECT_EQ(record.popUpValues[0], 10);
    EXPECT_EQ(palette->GetPopUpMenuValue(0), 10);
    EXPECT_EQ(record.popUpValues[1], 1);
    DiagramSlidersEtc box = FreshRecord();
    box.popUpValues[0] = 13;
    ASSERT_EQ(Design(2, 53, bxBoxAndWhiskerByGroup, &box), 1);
    EXPECT_EQ(palette->GetPopUpMenuValue(0), 13);
}

// Covers the order of the search: a row's kind and chart type together decide which controls
// appear, and a pair with no design still installs its browsers.
TEST_F(PaletteDesign, DesignsAreFoundByKindAndChartType)
{
    // Must stay outside the numbers of the chart-type table; if a chart type ever takes 200, this
    // row no longer tests an unknown type.
    constexpr int32_t kNoRowOfTheTable = 200;  // a number the chart-type table has no row for
    struct Case {
        int kind, chartType;
        int checks, popUps, sliders;
        const char* firstCheck;
    } cases[] = {
        {0, bx3DScatterID, 0, 0, 0, ""},  // kind 0 without a line: browsers only
        {9, bxBarAreaLineCat_Y_Value_X_Cat_ID, 5, 2, 1, "Use Object Names as Categories"},
        {9, bxBarAreaLineCat_X_Value_Y_Cat_ID, 5, 2, 1, "Use Object Names as Categories"},
        {9, bxLineCat_Y_Val_X_Cat_ScatterSeries_ID, 3, 0, 0, "Use Object Names as Categories"},
        {9, bxLineCat_Y_Val_X_Cat_Line_ID, 5, 0, 0, "Use Object Names as Categories"},
        {53, bxVerticalHighLowChartID, 3, 1, 0, "Mark Highs and Lows"},  // found by its chart type before the kind
        {104, bxMosaicMatrixChart, 2, 5, 4, "Show Variable Names in X=Y Cells"},
        {0, bxMosaicMatrixChart, 0, 0, 0, ""},  // kind 0 has no line for 94
        {53, bxLogisticRegressionChart, 2, 3, 0, "Show Observed Probability"},
        {77, bxROCChart, 4, 2, 0, "Show Diagonal Line"},
        {99, bxHorizontalAreaChart, 0, 0, 0, ""},
        {100, bxHorizontalHighLow, 0, 2, 0, ""},
        {100, bxStructuralContourID, 3, 3, 0, "Show Contour Labels"},
        {105, bxHistLineEtcCombinationVert, 2, 0, 0, "Show Name"},
        {53, kNoRowOfTheTable, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.chartType));
        ASSERT_EQ(Design(2, c.kind, c.chartType, nullptr), 1);
        // The app holds the requested kind even for rows where no design is found.
        EXPECT_EQ(app->GetTheViewerToolPaletteKind(), c.kind);
        EXPECT_EQ(Count(&NewVariableSelPallette::GetCheckBox), c.checks);
        EXPECT_EQ(Count(&NewVariableSelPallette::GetPopUp), c.popUps);
        EXPECT_EQ(Count(&NewVariableSelPallette::GetSlider), c.sliders);
        EXPECT_EQ(palette->HowManyListBoxes(), 2);
        // Rows without check boxes have no control in slot 0 whose title could be read.
        if (c.checks) EXPECT_EQ(Title(palette->GetCheckBox(0)), c.firstCheck);
    }
    // Chart type 8 says "Column", the others of its kind "Bar".
    ASSERT_EQ(Design(2, 9, 8, nullptr), 1);
    EXPECT_EQ(Title(palette->GetCheckBox(2)), "Enforce Equal Column Width");
    ASSERT_EQ(Design(2, 9, 9, nullptr), 1);
    EXPECT_EQ(Title(palette->GetCheckBox(2)), "Enforce Equal Bar Width");
}

// The label list ends at its null pointer, so an entry counts as reached only if no null comes
// before it. With one label, entry 0 is replaced and entry 2 falls back to the design's text.
TEST_F(PaletteDesign, LabelsComeFromTheViewersListOnlyWhenItReachesTheEntry)
{
    char first[] = "Glatt";
    char* shortList[] = {nullptr};
    char* fullList[] = {first, nullptr};
    ASSERT_EQ(Design(2, 0, 24, nullptr, fullList), 1);
    EXPECT_EQ(Title(palette->GetCheckBox(0)), "Glatt");
    ASSERT_EQ(Design(2, 0, 24, nullptr, shortList), 1);
    EXPECT_EQ(Title(palette->GetCheckBox(0)), "Smooth Fill Outline");
    // Entry 2 of a list of one: the line's own text.
    ASSERT_EQ(Design(2, 0, 44, nullptr, fullList), 1);
    EXPECT_EQ(Title(palette->GetCheckBox(0)), "Smooth Fill Outline");
}

TEST_F(PaletteDesign, ChartTypesFiftyOneAndThirtyNineKeepTheirSpecialRules)
{
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Design(2, 53, 51, &record), 1);
    // The record receives item 1 although the palette has no pop-up in slot 0, so a chart reading
    // the record still finds a valid item.
    EXPECT_EQ(record.popUpValues[0], 1);
    EXPECT_EQ(palette->GetPopUp(0), nullptr);

    // Starts from 4 so that the two runs can be told apart: -1 leaves the active plot at 4, while
    // 3 replaces it.
    app->SetActiveGeochemSpiderPlot(4);
    ASSERT_EQ(Design(2, 53, 39, nullptr, nullptr, -1), 1);
    EXPECT_EQ(app->GetActiveGeochemSpiderPlot(), 4);
    ASSERT_EQ(Design(2, 53, 39, nullptr, nullptr, 3), 1);
    EXPECT_EQ(app->GetActiveGeochemSpiderPlot(), 3);
    EXPECT_EQ(Count(&NewVariableSelPallette::GetCheckBox), 4);
}

TEST_F(PaletteDesign, ChartEightyFourHidesItemThirteenAndAppendsFourItems)
{
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Design(2, 53, 84, &record), 1);
    MenuRef type = GetControlPopupMenuHandle(palette->GetPopUp(0));
    // Without 13 items the next check would say nothing about hiding, as it would ask about an
    // item that is not there.
    ASSERT_GE(CountMenuItems(type), 13);
    EXPECT_FALSE(IsMenuItemEnabled(type, 13));
    MenuRef add = GetControlPopupMenuHandle(palette->GetPopUp(2));
    // The four items are appended to the pop-up's own menu, so the resource's count can serve as
    // the base.
    EXPECT_EQ(CountMenuItems(add), GetResourceMenu(4047)->items.size() + 4);
}

TEST_F(PaletteDesign, AFailingInstallEndsTheDesignWithTheKindRecorded)
{
    // A palette that already holds slider 0 refuses the design's slider 0.
    palette->DeleteAllListBoxes();
    // Occupies the slot the design needs first. The design is then called straight on this
    // palette, with the slider still in place.
    ASSERT_EQ(palette->InstallIntegerSlider(0, 0, 1, 0, 0, "taken"), 1);
    DiagramSlidersEtc record = FreshRecord();
    EXPECT_EQ(palette->DesignTheFloatingPalette(0, view.get(), 1, 13, nullptr, &record, -1, 1), 0);
    // The kind is recorded before the controls are installed, so a failure does not undo it.
    EXPECT_EQ(app->GetTheViewerToolPaletteKind(), 1);
    EXPECT_EQ(record.sliderValues[0], 0);   // written before the failing control
    EXPECT_EQ(record.sliderKinds[0], 1);
    // The design stops at the refused slider, so the entry of the next one is still unset.
    EXPECT_EQ(record.sliderValues[1], -1.0);
}

// Walks the whole design table. The first run starts from a fresh record and the second from what
// the first wrote, so a default that its own control would refuse or change shows up as a
// difference.
TEST_F(PaletteDesign, EveryDesignInstallsTwiceAlikeAndAgreesWithTheLookup)
{
    const int designs = CountPaletteDesigns();
    // Guards against a short or empty table, with which the loop would pass after checking little
    // or nothing.
    ASSERT_GE(designs, 100);
    for (int n = 0; n < designs; ++n) {
        int kind = 0;
        int types[8] = {};
        const int count = GetPaletteDesignKey(n, &kind, types, 8);
        // A design that names no chart type is run with a fixed one, since the call needs some
        // type.
        const int chartType = count > 0 ? types[0] : bxHorizontalHighLow;
        SCOPED_TRACE(std::to_string(kind) + "/" + std::to_string(chartType));
        DiagramSlidersEtc record = FreshRecord();
        // A negative kind is no kind to install with, so such a design is reached through its
        // chart type under kind 53.
        const int designKind = kind < 0 ? 53 : kind;
        ASSERT_EQ(Design(1, designKind, chartType, &record), 1);
        std::vector<int> first;
        for (int s = 0; s < 5; ++s) {
            first.push_back(palette->GetCheckBoxValue(s));
            first.push_back(palette->GetPopUpMenuValue(s));
            // Slider values are kept as whole thousandths, so 0.1 becomes 100 and 0.5 becomes 500.
            // An empty slot adds nothing, so a slider present in only one run makes the lists
            // differ in length.
            if (palette->GetSlider(s))
                first.push_back(static_cast<int>(std::lround(1000 * (palette->IsDecimalSlider(s) ? palette->GetDFPSliderValue(s)
                                                                                          : palette->GetIntegerSliderValue(s)))));
        }
        // Copied before the second run, which works on the same record and could change it.
        const DiagramSlidersEtc written = record;
        ASSERT_EQ(Design(1, designKind, chartType, &record), 1);
        std::vector<int> second;
        for (int s = 0; s < 5; ++s) {
            second.push_back(palette->GetCheckBoxValue(s));
            second.push_back(palette->GetPopUpMenuValue(s));
            if (palette->GetSlider(s))
                second.push_back(static_cast<int>(std::lround(1000 * (palette->IsDecimalSlider(s) ? palette->GetDFPSliderValue(s)
                                                                                           : palette->GetIntegerSliderValue(s)))));
        }
        EXPECT_EQ(first, second);
        // Compares bytes and not values, so the second run may not even store an equal value in
        // another form, such as -0.0 for 0.0.
        EXPECT_EQ(std::memcmp(&written, &record, sizeof record), 0);

        // The bundle holds every menu the design names, with its default item.
        int menus[5] = {}, items[5] = {};
        const int popUps = ListPaletteDesignMenus(designKind, chartType, menus, items, 5);
        for (int p = 0; p < popUps; ++p) {
            const ResourceMenu* menu = GetResourceMenu(menus[p]);
            // Ends the test on a menu that is not found, because the next line reads its items.
            ASSERT_NE(menu, nullptr) << "menu " << menus[p];
            EXPECT_GE(static_cast<int>(menu->items.size()), items[p]) << "menu " << menus[p];
        }

        // The lookup answers what the design wrote, for designs that name their chart type.
        if (count <= 0) continue;
        for (int s = 0; s < 5; ++s) {
            double value = 0, minimum = 0, maximum = 0;
            // The two pie types are left out. For the first, check box 3 has no single default: it
            // is 0 when check box 2 held a value and 1 when that was never set.
            if (palette->GetCheckBox(s) && chartType != bxSimpleObjectPieID && chartType != bxPieNew3D_BS_ID) {
                ASSERT_EQ(GetPaletteDesignDefault(chartType, kPaletteCheckBox, s, &value, &minimum, &maximum), 1);
                EXPECT_EQ(value, record.checkBoxValues[s]) << "check box " << s;
            }
            // A pop-up is compared only when the lookup has an answer, whereas check boxes and
            // sliders must get one.
            if (palette->GetPopUp(s) && GetPaletteDesignDefault(chartType, kPalettePopUp, s, &value, &minimum, &maximum))
                EXPECT_EQ(value, record.popUpValues[s]) << "pop-up " << s;
            if (palette->GetSlider(s)) {
                ASSERT_EQ(GetPaletteDesignDefault(chartType, kPaletteSlider, s, &value, &minimum, &maximum), 1);
                EXPECT_DOUBLE_EQ(value, record.sliderValues[s]) << "slider " << s;
                // The default has to lie within the range returned with it, ends included.
                EXPECT_LE(minimum, value);
                EXPECT_GE(maximum, value);
            }
        }
    }
    double value = 0, minimum = 0, maximum = 0;
    // With no default to give for this check box the lookup returns 0, which callers must test
    // before using the three values.
    EXPECT_EQ(GetPaletteDesignDefault(5, kPaletteCheckBox, 0, &value, &minimum, &maximum), 0);
}

// The record must hold values exactly as far as the design has controls, and the unset marks from
// there on.
TEST_F(PaletteDesign, AFreshRecordForChartTypeOneHundredFiveHoldsItsDefaultsOnly)
{
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Design(2, 9, 105, &record), 1);
    // Four check boxes are set, the last of them on; the fifth entry is still unset.
    const int checks[5] = {0, 0, 0, 1, -1};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(record.checkBoxValues[i], checks[i]) << i;
    EXPECT_EQ(record.popUpValues[0], 1);
    EXPECT_EQ(record.popUpValues[1], 1);
    EXPECT_EQ(record.popUpValues[2], 0);
    EXPECT_EQ(record.sliderValues[0], 0);
    EXPECT_EQ(record.sliderKinds[0], 1);
    EXPECT_EQ(record.sliderValues[1], -1.0);
    EXPECT_EQ(record.sliderKinds[1], -1);
    std::string title;
    // A slider's title is read from its group control, not from the slider.
    GetControlTitleUTF8(palette->GetSliderGroup(0), &title);
    EXPECT_EQ(title, "Column Spacing");
}

TEST_F(PaletteDesign, TheWindRosesTypeAndAngleMenusHoldTheirItems)
{
    // The angle menu: compass, geometric; the polar stacked chart's type: areas, petals.
    struct Menu {
        int id;
        size_t items;
    } menus[] = {{4026, 2}, {8887, 4}, {8899, 2}};
    for (const Menu& m : menus) {
        const ResourceMenu* menu = GetResourceMenu(m.id);
        ASSERT_NE(menu, nullptr) << m.id;
        EXPECT_EQ(menu->items.size(), m.items) << m.id;
    }
    // The wind roses' petals are stacked or widening: the type menu's lines and areas are
    // not theirs.
    for (int chart : {122, 123}) {
        SCOPED_TRACE(chart);
        DiagramSlidersEtc record = FreshRecord();
        ASSERT_EQ(Design(2, 53, chart, &record), 1);
        MenuRef type = GetControlPopupMenuHandle(palette->GetPopUp(1));
        // The count stays at 4 with two items hidden, and it must be checked first so that the
        // disabled items 3 and 4 are known to exist.
        ASSERT_EQ(CountMenuItems(type), 4);
        EXPECT_TRUE(IsMenuItemEnabled(type, 1));
        EXPECT_TRUE(IsMenuItemEnabled(type, 2));
        EXPECT_FALSE(IsMenuItemEnabled(type, 3));
        EXPECT_FALSE(IsMenuItemEnabled(type, 4));
    }
}
