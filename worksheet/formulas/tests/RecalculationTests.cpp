// Recalculation of formula columns on a real window: the conditional form and its undefined
// operands, plain formulas and their reported failures, the order of several columns, the
// undo record of the given columns, and the formula editor's questions.
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/VariableDescription.h"

#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class RecalculationTest : public tablewindowtest::TableWindowTest {
protected:
    // Depth = 50, 150, undefined, 100; U all undefined; R1 to R3 for results (5, 6, 7 before).
    void OpenDepths()
    {
        Open({{"Depth", kMenuNumber}, {"U", kMenuNumber}, {"R1", kMenuNumber}, {"R2", kMenuNumber}, {"R3", kMenuNumber}},
             4);
        const double depths[] = {50, 150, UNDEFINED_VALUE, 100};
        for (long row = 0; row < 4; ++row) {
            View()->SetValue(row, 0, depths[row]);
            View()->SetValue(row, 1, UNDEFINED_VALUE);
            for (long v = 2; v < 5; ++v) View()->SetValue(row, v, static_cast<double>(v + 3));
        }
    }
    BXVirtualDataBase* View() { return window->GetVirtualDataBase(); }
    void Formula(long variable, const char* text)
    {
        std::string copy = text;
        ASSERT_EQ(window->SetVariableFormula(variable, copy.data()), 1);
    }
    std::vector<double> Column(long variable)
    {
        std::vector<double> values;
        for (long row = 0; row < 4; ++row) values.push_back(View()->GetValue(row, variable));
        return values;
    }
    void Recalculate(std::vector<long> variables)
    {
        window->RecalculateTheGivenColumns(variables.data(), static_cast<long>(variables.size()));
    }
    static std::vector<std::string> AlertTexts()
    {
        std::vector<std::string> texts;
        for (const ModalTranscriptEntry& e : ModalTranscript()) texts.push_back(e.title + " | " + e.message);
        return texts;
    }
};

TEST_F(RecalculationTest, TheConditionalFormChoosesByTheComparisonAndUndefinedStaysUndefined)
{
    OpenDepths();
    Formula(2, "IF (Depth) > (100) : (1) : (0)");
    EXPECT_EQ(window->GetVariableMenuIntTypeNum(2), kMenuFormula);
    EXPECT_EQ(View()->GetVariableDescriptionForTableWindow(2L)->GetVariableMainType(), kBXFormula);
    Recalculate({2});
    EXPECT_EQ(Column(2), (std::vector<double>{0, 1, UNDEFINED_VALUE, 0}));
    EXPECT_TRUE(AlertTexts().empty());
    EXPECT_STREQ(View()->GetVariableDescriptionForTableWindow(2L)->GetPointerToFormula(),
                 "IF (Depth) > (100) : (1) : (0)")
        << "the stored formula stays as written";

    // The other operators, with expressions on both sides.
    struct Case {
        const char* formula;
        std::vector<double> expected;
    } cases[] = {
        {"if(Depth*2)<=(200):(Depth):(-1)", {50, -1, UNDEFINED_VALUE, 100}},
        {"if(Depth)==(100):(1):(2)", {2, 2, UNDEFINED_VALUE, 1}},
        {"if(Depth)!=(100):(1):(2)", {1, 1, UNDEFINED_VALUE, 2}},
    };
    for (const Case& c : cases) {
        Formula(3, c.formula);
        Recalculate({3});
        EXPECT_EQ(Column(3), c.expected) << c.formula;
    }
}

TEST_F(RecalculationTest, AFailedPlainFormulaReportsKeepsItsColumnAndStopsTheRest)
{
    OpenDepths();
    // A single equals sign is no conditional: compiled as a plain formula, it fails.
    Formula(2, "IF (Depth) = (100) : (1) : (0)");
    ScriptStandardAlert(1);
    Recalculate({2});
    ASSERT_EQ(AlertTexts().size(), 1u);
    EXPECT_EQ(AlertTexts()[0].rfind("Failed to translate formula to object code | ", 0), 0u) << AlertTexts()[0];
    EXPECT_EQ(Column(2), (std::vector<double>{5, 5, 5, 5}));

    // Every result undefined: the column keeps its values and the reason is told.
    ClearModalScripts();
    Formula(2, "U+1");
    ScriptStandardAlert(1);
    Recalculate({2});
    ASSERT_EQ(AlertTexts().size(), 1u);
    EXPECT_EQ(AlertTexts()[0],
              "An error occurred: | Error: No results stored, since all results where undefined");
    EXPECT_EQ(Column(2), (std::vector<double>{5, 5, 5, 5}));

    // Three columns, the second with a syntax error: the first is computed, the third not.
    ClearModalScripts();
    Formula(2, "Depth*2");
    Formula(3, "Depth*/");
    Formula(4, "Depth*3");
    ScriptStandardAlert(1);
    Recalculate({2, 3, 4});
    EXPECT_EQ(Column(2), (std::vector<double>{100, 300, UNDEFINED_VALUE, 200}));
    EXPECT_EQ(Column(3), (std::vector<double>{6, 6, 6, 6}));
    EXPECT_EQ(Column(4), (std::vector<double>{7, 7, 7, 7}));
    EXPECT_EQ(AlertTexts().size(), 1u);

    // A failed conditional formula does not stop the next column.
    ClearModalScripts();
    Formula(2, "if(Depth)>(1):(U+1):(0)");
    ScriptStandardAlert(1);
    Recalculate({2, 4});
    EXPECT_EQ(Column(2), (std::vector<double>{100, 300, UNDEFINED_VALUE, 200}));
    EXPECT_EQ(Column(4), (std::vector<double>{150, 450, UNDEFINED_VALUE, 300}));
}

// The undo record names the columns computed, not whatever columns are selected.
TEST_F(RecalculationTest, TheUndoRecordNamesTheGivenColumns)
{
    OpenDepths();
    Formula(4, "Depth+1");
    window->SetVariableRangeCellSelection(1, 2, 0);
    Recalculate({4});
    UndoObjectType kind = kUndoNothing;
    app->GetUndoClipboard()->IsThereAnUndoObject(&kind);
    EXPECT_EQ(kind, kUndoOverWrittenColumns);
    int32_t count = 0;
    int32_t* list = app->GetUndoClipboard()->GetPointerToIndexList(&count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(list[0], 4);
}

TEST_F(RecalculationTest, TheFormulaEditorMaySwitchOnlyToNumberAndFormulaColumns)
{
    Open({{"n", kMenuNumber}, {"t", kMenuText}, {"d", kMenuDate}}, 2);
    EXPECT_EQ(window->CanVariableFromulaDialogChangeToThisVariable(0, 0), 0);
    EXPECT_EQ(window->CanVariableFromulaDialogChangeToThisVariable(1, 0), -1);
    EXPECT_EQ(window->CanVariableFromulaDialogChangeToThisVariable(2, 0), -1);
    EXPECT_EQ(window->CanVariableFromulaDialogChangeToThisVariable(3, 0), -1);
    char formula[] = "n*2";
    ASSERT_EQ(window->SetVariableFormula(0, formula), 1);
    EXPECT_EQ(window->CanVariableFromulaDialogChangeToThisVariable(0, 0), 0);

    EXPECT_EQ(window->CalculateTheSequenceOfFormulas(nullptr, 0), 1);
    EXPECT_STREQ(window->GetFormulaStatusText(), "OK");
    EXPECT_EQ(window->GetVirtualDataBase()->GetValue(1L, 0L), 2.0);
    char broken[] = "n*/";
    ASSERT_EQ(window->SetVariableFormula(0, broken), 1);
    EXPECT_EQ(window->CalculateTheSequenceOfFormulas(nullptr, 0), 0);
    EXPECT_STRNE(window->GetFormulaStatusText(), "OK");
    EXPECT_STRNE(window->GetFormulaStatusText(), "");
}

} // namespace
