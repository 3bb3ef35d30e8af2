// Column values mapped onto marker colours and sizes, a text column recoded into 0/1
// columns, the target column offered for numeric recoding, and recalculation of one column.
#include "worksheet/commands/tests/CommandWindow.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "app/application/ApplicationCommands.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/dialogs/Dialogs.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

using namespace commandtest;


// Fixture for a window with number column 0, "n", filled from a list, and text column 1, "t".
// Views take these indices from 0, while selections count the name column as 0: selecting column 1
// means variable 0. OpenNumbers forgets the changes last, so what Changed() reports afterwards
// comes from the command under test.
class MappingTest : public CommandTest {
protected:
    BXVirtualDataBase* View() { return command->GetVirtualDataBase(); }
    void OpenNumbers(std::vector<double> values)
    {
        OpenCommandWindow({{"n", kMenuNumber}, {"t", kMenuText}}, static_cast<int>(values.size()));
        // One row per value, in the order of the list; U makes a row undefined.
        for (size_t o = 0; o < values.size(); ++o) View()->SetValue(static_cast<long>(o), 0L, values[o]);
        ListenToTheSheet();
        command->ForgetChanges();
    }
};

TEST_F(MappingTest, ColoursFollowTheScaledValueAndUndefinedTakesTheFirst)
{
    // Colour j of the palette has red component j, so the index reads back directly.
    RGBColor palette[256];
    for (int j = 0; j < 256; ++j) palette[j] = RGBColor{static_cast<uint16_t>(j), 0, 0};
    struct Case {
        long levels;
        std::vector<int> indices;   // of the rows 0, 5, 10, undefined, -3, 13
    };
    // With 3 levels the indices in reach are 0, 127 and 255, and 5, halfway from 0 to 10, lands on
    // the middle one. With 2 levels it lands on the upper one. The values -3 and 13 lie outside
    // the range and take the end colours 0 and 255.
    const Case cases[] = {
        {256, {0, 128, 255, 0, 0, 255}},
        {3, {0, 127, 255, 0, 0, 255}},
        // Fewer than two levels map as two (they would divide by zero).
        {1, {0, 255, 255, 0, 0, 255}},
        {0, {0, 255, 255, 0, 0, 255}},
    };
    for (const Case& c : cases) {
        OpenNumbers({0, 5, 10, U, -3, 13});
        // Red 999 is no index of the palette, so a row that the mapping skipped would show. This
        // matters for the undefined row, which must be given colour 0 and not keep its own.
        for (long o = 0; o < 6; ++o) SetObjectSymbolColor(View()->GetObject(o), RGBColor{999, 9, 9});
        EXPECT_EQ(command->MapDataToColors(0, palette, 0, 10, c.levels), 1);
        for (long o = 0; o < 6; ++o)
            EXPECT_EQ(GetObjectSymbolColor(View()->GetObject(o)).red, c.indices[static_cast<size_t>(o)])
                << "levels " << c.levels << " row " << o;
        CloseCommandWindow();
    }
    OpenNumbers({1, 2});
    // Lowest and highest value are both 5, which leaves no span to scale by. The result 0 tells
    // the caller that no mapping took place.
    EXPECT_EQ(command->MapDataToColors(0, palette, 5, 5, 256), 0) << "an empty range maps nothing";
}

// "Map Data to Marker Colors": the palette editor opens in map-data mode over the column's
// range with every entry an anchor; its OK colours each row by its value.
TEST_F(MappingTest, MappingDataToMarkerColoursOpensTheEditorOverTheColumnsRange)
{
    OpenNumbers({0, 50, 100});
    const RGBColor* tables = TheApplicationColourPalettes()->GetPointerToTablesColorPalette();
    // A copy, while tables points into the application's live palette; comparing the two at the
    // end shows whether the editor wrote into it.
    const RGBColor before = tables[0];
    command->SetVariableRangeCellSelection(1, 1, 0);
    command->DoWorkSheetMapFromDataToMarkerColors();
    // The slot has the base window's type. The cast gives null both for an empty slot and for
    // another kind of dialog, and the assertion stops the test in either case.
    auto* builder = dynamic_cast<ColorPaletteBuild*>(command->colorPaletteBuilder);
    ASSERT_NE(builder, nullptr);
    EXPECT_STREQ(builder->GetPointerToWindowTitle(), "Map Numeric Data to Marker Color");
    EXPECT_EQ(builder->GetFlag(), kColorPaletteMapDataFlag);
    EXPECT_EQ(builder->GetVariableIndexInVirt(), 0);
    const double* mappings = builder->GetPaletteToDFPMappings();
    // Entry 0 stands for the column's lowest value and entry 255 for its highest, so 0, 50 and 100
    // spread over the whole palette.
    EXPECT_EQ(mappings[0], 0);
    EXPECT_DOUBLE_EQ(mappings[255], 100);
    for (int j = 0; j < 256; ++j) {
        // Asserting here ends the test at the first wrong entry, so a broken mapping does not
        // print up to 256 failures.
        ASSERT_EQ(builder->GetPaletteToDFPMappingsDefinedPoints()[j], 1) << j;
        ASSERT_EQ(builder->GetReferenceMappings()[j], mappings[j]) << j;
    }
    // A ramp of the slider colour over the whole range, then OK.
    UDialogUtils::SetItemValue(builder->GetfDialogPtr(), 20, 4);
    // Setting an item's value does not tell the dialog; the hit that follows makes it act on the
    // new value. Both items must be set and hit before OK, which is item 1.
    builder->HandleItemHit(20);
    UDialogUtils::SetItemValue(builder->GetfDialogPtr(), 21, 100);
    builder->HandleItemHit(21);
    builder->HandleItemHit(1);
    // This palette belongs to the builder, so it is read before the close-down below, which
    // empties the slot. Value 0 takes entry 0 and value 100 takes entry 255.
    const RGBColor* adjusted = builder->GetPointerToTheChangedPalette();
    EXPECT_EQ(GetObjectSymbolColor(View()->GetObject(0L)).red, adjusted[0].red);
    EXPECT_EQ(GetObjectSymbolColor(View()->GetObject(2L)).blue, adjusted[255].blue);
    EXPECT_EQ(tables[0].red, before.red) << "the tables palette is as it was opened";
    EXPECT_EQ(tables[0].green, before.green);
    TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(command->colorPaletteBuilder, nullptr);
}

// The marker mappings let the shared marker drawer forget this window's context while their
// dialog is open, but the window keeps one of its own: its next redraw still shows every
// name and value (before, the grid came back with no text until the window was resized).
TEST_F(MappingTest, TheWindowDrawsItsTextsAfterAMarkerMappingOpens)
{
    struct Case {
        const char* name;
        std::function<void()> open;
        BaseWindow* CommandWindow::*slot;
    };
    const Case cases[] = {
        {"colours", [&] { command->DoWorkSheetMapFromDataToMarkerColors(); }, &CommandWindow::colorPaletteBuilder},
        {"sizes", [&] { command->DoWorkSheetMapFromDataToMarkerSizes(); }, &CommandWindow::markerSizeDialog},
        {"categories", [&] { command->DoWorkSheetMapCategoryToMarker(); }, &CommandWindow::categoryToMarkerDialog},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenNumbers({1.5, 250, 3.25});
        command->SetVariableRangeCellSelection(1, 1, 0);
        // Draws the window and gives back a copy of its pixels. The flush is needed before cairo's
        // image bytes are read directly, and the copy because the next draw writes over the same
        // surface. The size is stride times height, so any padding at the row ends is included.
        auto shown = [&] {
            command->Draw();
            WindowRef platform = nullptr;
            CGrafPtr port = nullptr;
            command->GetWindowPtrAndPort(&platform, &port);
            cairo_surface_t* surface = GetPortSurface(port);
            cairo_surface_flush(surface);
            const unsigned char* bytes = cairo_image_surface_get_data(surface);
            return std::vector<unsigned char>(
                bytes, bytes + cairo_image_surface_get_stride(surface) * cairo_image_surface_get_height(surface));
        };
        const std::vector<unsigned char> before = shown();
        c.open();
        ASSERT_NE(command->*c.slot, nullptr);
        // The window's own context must exist while the dialog is open, since the next call draws
        // with the dialog still up.
        EXPECT_NE(command->GetTheTablesWindowsCGScreenContext(), nullptr);
        // Comparing inside EXPECT_TRUE keeps a failure from printing every byte of both images.
        EXPECT_TRUE(shown() == before) << "the window draws as it did before the dialog";
        command->MovableModalDialogWasHit(2);   // Cancel
        TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
        EXPECT_TRUE(shown() == before) << "and after it";
        CloseCommandWindow();
    }
}

TEST_F(MappingTest, SizesRunFromMinusTenToTenAndUndefinedRowsKeepTheirs)
{
    struct Case {
        long start, levels;
        std::vector<int> sizes;   // of the rows 0, 5, 10, undefined
    };
    // In the second case s is 0 or 21. The 0 is raised to 1, and 1 and 21 come out as the sizes
    // -10 and 10. In the third case there are no levels, and all three defined rows get 10.
    const Case cases[] = {
        {1, 11, {-9, 3, 10, 4}},
        {0, 2, {-10, 10, 10, 4}},   // s = k * 21: 0 becomes 1
        {1, 0, {10, 10, 10, 4}},    // below two levels: as two
    };
    for (const Case& c : cases) {
        OpenNumbers({0, 5, 10, U});
        // Size 4 is not expected for any defined row, so it shows that the undefined row was left
        // alone. The colour mapping differs here: it gives undefined rows the first colour.
        for (long o = 0; o < 4; ++o) SetEditableSymbolSize(View()->GetObject(o), 4);
        command->SetVariableRangeCellSelection(1, 1, 0);
        EXPECT_EQ(command->DoWorksheetMapFirstSelectedVariableToMarkerSizes(c.start, 0, c.levels), 1);
        for (long o = 0; o < 4; ++o)
            EXPECT_EQ(GetEditableSymbolSize(View()->GetObject(o)), c.sizes[static_cast<size_t>(o)])
                << "start " << c.start << " levels " << c.levels << " row " << o;
        CloseCommandWindow();
    }
    // Two equal values have no range between them, so the command gives 0, as the colour mapping
    // does for an empty range.
    OpenNumbers({3, 3});
    command->SetVariableRangeCellSelection(1, 1, 0);
    EXPECT_EQ(command->DoWorksheetMapFirstSelectedVariableToMarkerSizes(1, 0, 11), 0) << "no range";
    // A selection that starts at column 0 takes in the object names, which cannot be mapped, and
    // is refused although variable 0 is selected too.
    command->SetVariableRangeCellSelection(0, 1, 0);
    EXPECT_EQ(command->DoWorksheetMapFirstSelectedVariableToMarkerSizes(1, 0, 11), 0) << "the name column";
}

TEST_F(MappingTest, ATextColumnBecomesOneZeroOneColumnPerDistinctText)
{
    OpenNumbers({0, 0, 0, 0});
    // The new columns follow the first appearance of each text, "b" before "a", and not the
    // alphabet. The empty text is no category: it gets no column, and its row is undefined in both
    // new ones, not 0.
    const char* texts[] = {"b", "a", "", "b"};
    for (long o = 0; o < 4; ++o) View()->SetTextValue(o, 1, texts[o]);
    command->SetVariableRangeCellSelection(2, 2, 0);
    command->DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars();
    // The two columns of the sheet plus one for each of the two distinct texts; the new ones are
    // variables 2 and 3.
    ASSERT_EQ(View()->GetTheNumberOfVariables(), 4);
    EXPECT_STREQ(View()->GetPointerToVariableName(2), "b");
    EXPECT_STREQ(View()->GetPointerToVariableName(3), "a");
    const std::vector<std::vector<double>> rows = {{1, 0}, {0, 1}, {U, U}, {1, 0}};
    for (long o = 0; o < 4; ++o) {
        EXPECT_EQ(View()->GetValue(o, 2L), rows[static_cast<size_t>(o)][0]) << o;
        EXPECT_EQ(View()->GetValue(o, 3L), rows[static_cast<size_t>(o)][1]) << o;
    }
    EXPECT_EQ(View()->GetVariableDescriptionForTableWindow(2L)->GetNumericFormatDecimalPlaces(), 0u);
    // One message covers the whole command, however many columns it adds.
    EXPECT_EQ(user.messages, std::vector<int>{10});
    EXPECT_TRUE(command->Changed());
    CloseCommandWindow();

    // One distinct text adds nothing, but the command still counts as a change.
    OpenNumbers({0, 0});
    View()->SetTextValue(0, 1, "same");
    View()->SetTextValue(1, 1, "same");
    command->SetVariableRangeCellSelection(2, 2, 0);
    command->DoWorkSheetRecodeSelectedTextColumnAndAppendAsBinaryVars();
    EXPECT_EQ(View()->GetTheNumberOfVariables(), 2);
    EXPECT_TRUE(command->Changed());
    EXPECT_EQ(user.messages, std::vector<int>{10});
}

TEST_F(MappingTest, NumericRecodingOffersARecodedTextColumnBesideIt)
{
    struct Case {
        long column;
        short answer;
        std::vector<std::string> calls;
    };
    // Answer 1 accepts the offer and 2 declines it. The new column is named after the selected one
    // with "Recoded" added. It is inserted when another column follows and appended when the
    // selected one is the last.
    const Case cases[] = {
        {1, 1, {"insert n Recoded 15"}},
        {2, 1, {"append m Recoded 15"}},   // the last column
        {1, 2, {}},
    };
    for (const Case& c : cases) {
        OpenCommandWindow({{"n", kMenuNumber}, {"m", kMenuNumber}}, 2);
        command->SetVariableRangeCellSelection(c.column, c.column, 0);
        // The answer must be waiting before the command runs, because the question is asked inside
        // it. That none is pending afterwards proves that the question was asked.
        ScriptStandardAlert(c.answer);
        command->DoWorkSheetRecodeNumericRangeToCat();
        EXPECT_EQ(command->structureCalls, c.calls) << c.column;
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        CloseCommandWindow();
    }
    OpenCommandWindow({{"n", kMenuNumber}, {"t", kMenuText}}, 2);
    command->SetVariableRangeCellSelection(1, 2, 0);
    // -2 is no column index, so the values 0 and 1 below must have been written by the call.
    long numeric = -2, text = -2;
    EXPECT_EQ(command->TrueIfOneNumericAndOneTextVarSelected(&numeric, &text), 1);
    EXPECT_EQ(numeric, 0);
    EXPECT_EQ(text, 1);
    // With one number and one text column selected the target is already known. No answer is
    // scripted here, and the dialog opens directly.
    command->DoWorkSheetRecodeNumericRangeToCat();   // the pair: the dialog, no question
    EXPECT_NE(command->numericRangeToCategoryDialog, nullptr);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

TEST_F(MappingTest, OneColumnRecalculatesAtOnceAndSeveralAskForTheOrder)
{
    OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}}, 2);
    command->SetVariableRangeCellSelection(1, 1, 0);
    command->DoWorkSheetRecalculateWorksheet();
    // With one column there is no order to choose, so the slot stays empty; two selected columns
    // open the dialog.
    EXPECT_EQ(command->recalculateColumnsDialog, nullptr);
    command->SetVariableRangeCellSelection(1, 2, 0);
    command->DoWorkSheetRecalculateWorksheet();
    EXPECT_NE(command->recalculateColumnsDialog, nullptr);
}

} // namespace
