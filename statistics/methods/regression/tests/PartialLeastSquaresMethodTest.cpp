// Partial least squares: the selection messages in their order, the tolerance warning, the
// predictions and coefficients worksheets against R's plsr (fitted and leave-one-out), the
// component count 0, and training mode: a missing independent reported, variables mapped by
// name whatever their order in the training worksheet, and no observed columns when the
// active view has no dependent values.
#include "statistics/methods/regression/PartialLeastSquaresMethod.h"

#include "foundation/collections/NamedObjectList.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"
#include "statistics/methods/regression/tests/oracle/AnalyserModelsR.inc"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A palette that offers a training worksheet and its variable names.
class TrainingPalette : public RecordingStatisticsPalette {
public:
    using RecordingStatisticsPalette::RecordingStatisticsPalette;
    // Both pointers stay null until a test sets them. The tests that leave them so run on the
    // active view alone, so null stands for "no training worksheet".
    void FillInTheSeparateTrainingWindow(BaseWindow** window, SearchableBxNamedObjectList** list) override
    {
        *window = training;
        *list = names;
    }
    int DoOpenFileSelecter(int wantTraining, BXVirtualDataBase*) override
    {
        // Records the argument and opens nothing, so a test can count the requests and see what
        // each asked for.
        chooser.push_back(wantTraining);
        return 1;
    }
    // Borrowed, like the name list below: the worksheet must outlive each run that reads it.
    BaseWindow* training = nullptr;
    SearchableBxNamedObjectList* names = nullptr;
    std::vector<int> chooser;
};

class PartialLeastSquaresMethodTest : public AnalyserMethodTest {
public:
    // Columns in the given order of x1, x2, x3, y (-1: y left empty).
    BXVirtualDataBase* Sheet(const char* title, std::vector<int> order, bool emptyY = false)
    {
        // The position here is the variable number used in the order lists: 0 to 2 are the
        // independents and 3 is y.
        const char* names[4] = {"x1", "x2", "x3", "y"};
        std::vector<HeadlessColumn> columns;
        for (int v : order) {
            HeadlessColumn column{names[v], kBXSubNumbers, {}};
            for (int i = 0; i < 10; ++i)
                column.values.push_back(v == 3 ? (emptyY ? "" : AnalyserG(kPlsY[i])) : AnalyserG(kPlsX[10 * v + i]));
            columns.push_back(column);
        }
        return sheets.AddWorksheet(title, columns);
    }
    // Sets each control again on every call, so no setting leaks from one run into the next within
    // a test. The selections are row numbers in the view's own column order, not in that of the
    // training worksheet.
    std::string Run(BXVirtualDataBase* view, std::vector<long> x, std::vector<long> y, const char* components = "2",
                    int crossValidate = 0, const char* tolerance = "1e-06")
    {
        // Must come first, since the setters below write into controls that exist only after
        // installation. A failed assertion inside Install leaves that helper alone, and this
        // function would carry on.
        Install(method, view);
        palette.controls.SetEditText(0, tolerance);
        palette.controls.SetEditText(1, components);
        palette.controls.SetCheckBoxValue(1, crossValidate);
        palette.controls.SetSelectedRows(0, x);
        palette.controls.SetSelectedRows(1, y);
        return ComputedResultsText(method, palette, view);
    }
    void Install(StatisticsBaseClass& m, BXVirtualDataBase*)
    {
        // A test may call Install itself before the first Run; the flag keeps a second set of
        // controls from being added to the palette.
        if (installed) return;
        ASSERT_EQ(m.InstallYourControls(nullptr, nullptr), 1);
        installed = true;
    }
    // Gives the first sheet whose title starts with the prefix, or null. The pointer is borrowed
    // from the vector and dangles once that is cleared. The closing underscore in "PLS
    // Predictions_" matters: it keeps the prefix from matching "PLS Predictions RR_".
    static BXTableWindow* Named(std::vector<std::unique_ptr<BXTableWindow>>& made, const char* prefix)
    {
        for (auto& sheet : made)
            if (SheetTitle(sheet.get()).rfind(prefix, 0) == 0) return sheet.get();
        return nullptr;
    }
    static void ExpectColumn(BXTableWindow* sheet, long column, const double* expected, long n, double tolerance)
    {
        for (long i = 0; i < n; ++i)
            EXPECT_NEAR(sheet->GetVirtualDataBase()->GetValue(i, column), expected[i], tolerance * std::fabs(expected[i]))
                << column << " " << i;
    }

    // Declared before the method, which is given its address: members are built in this order and
    // destroyed in reverse, so the palette outlives the method.
    TrainingPalette palette{&bench.viewer};
    StatisticsPartialLeastSquares method{&palette, 16};
    bool installed = false;
};

TEST_F(PartialLeastSquaresMethodTest, SelectionsAreCheckedInTheOrderOfTheirMessages)
{
    // With this order the row numbers in the cases equal the variable numbers: 3 is y.
    BXVirtualDataBase* view = Sheet("S", {0, 1, 2, 3});
    struct Case {
        std::vector<long> x, y;
        const char* components;
        std::string text;
    };
    // Some cases break more than one rule, which is what pins the order. One independent with two
    // components also asks for too many components, yet the linear regression message must win. In
    // the last case three dependents face two independents.
    const Case cases[] = {
        {{}, {3}, "2", "No Independent Variables Selected !\n"},
        {{0}, {3}, "2", "Use Linear Regression when there is only 1 Independent Variable !\n"},
        {{0, 1}, {3}, "3", "You cannot extract more components than the number of independent variables !\n"},
        {{0, 1}, {3}, "-1", "The number of components cannot be negative !\n"},
        {{0, 1}, {}, "2", "No Dependent Variables Selected !\n"},
        {{0, 1}, {1, 2, 3}, "2", "The number of dependent variables should not exceed the number of independent variables !\n"},
    };
    // Exact equality also shows that a refused run prints one message and stops, without a closing
    // "PLS OK".
    for (const Case& c : cases) EXPECT_EQ(Run(view, c.x, c.y, c.components), c.text);
    EXPECT_TRUE(TakeResultWorksheets().empty());
    // Too loose a tolerance is tightened with a warning, and the run goes on.
    EXPECT_EQ(Run(view, {0, 1, 2}, {3}, "2", 0, "0.5"), "*WARNING* PLS tolerance larger than 0.01, Set to 0.01\nPLS OK\n");
    // One sheet of predictions and one of coefficients.
    EXPECT_EQ(TakeResultWorksheets().size(), 2u);
    // The chooser button asks the palette for a training worksheet.
    method.ButtonClickedWithIndex(1, 0, view);
    // Of the two clicks only this one reaches the palette; the one with the arguments swapped must
    // leave the record untouched.
    method.ButtonClickedWithIndex(0, 1, view);
    EXPECT_EQ(palette.chooser, std::vector<int>{1});
}

TEST_F(PartialLeastSquaresMethodTest, PredictionsAndLeaveOneOutAgainstPlsr)
{
    BXVirtualDataBase* view = Sheet("S", {0, 1, 2, 3});
    EXPECT_EQ(Run(view, {0, 1, 2}, {3}), "PLS OK\n");
    auto made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 2u);
    BXTableWindow* predictions = Named(made, "PLS Predictions_");
    BXTableWindow* coefficients = Named(made, "PLS Coeffefficients_");
    ASSERT_TRUE(predictions && coefficients);
    // The bytes CE 94 are the UTF-8 form of the Greek capital delta. After observed, full model
    // and difference, each component count adds three columns, so two components give 3 + 2 * 3 =
    // 9.
    EXPECT_EQ(SheetColumns(predictions), "Obs_y|P_FM_y|\xCE\x94_y|P_1PC_y|\xCE\x94P_1PC_y|P_1PC_y_SD(Err)|P_2PC_y|"
                                         "\xCE\x94P_2PC_y|P_2PC_y_SD(Err)");
    EXPECT_STREQ(predictions->GetVirtualDataBase()->GetPointerToObjectName(0), "Ob1");
    // Tolerance 0: the observed values must come through the worksheets unchanged.
    ExpectColumn(predictions, 0, kPlsY, 10, 0);
    ExpectColumn(predictions, 1, kPlsFitted2, 10, 1e-6);
    ExpectColumn(predictions, 3, kPlsFitted1, 10, 1e-6);
    // With two components asked for, the two-component prediction is the full model, hence the
    // same reference as for column 1.
    ExpectColumn(predictions, 6, kPlsFitted2, 10, 1e-6);
    // The difference is observed minus predicted. The tolerance is absolute here because a
    // residual can lie close to zero.
    EXPECT_NEAR(predictions->GetVirtualDataBase()->GetValue(4, 2L), kPlsY[4] - kPlsFitted2[4], 1e-6);
    EXPECT_EQ(SheetColumns(coefficients), "Indep. Var|w|p|Dep. Var|q|Component|b");
    EXPECT_STREQ(coefficients->GetVirtualDataBase()->GetPointerToTextValue(2L, 0L), "x3");
    EXPECT_STREQ(coefficients->GetVirtualDataBase()->GetPointerToTextValue(1L, 5L), "PC2");
    // Deletes the sheets before the next run. TakeResultWorksheets walks all the open windows, so
    // sheets still open would be collected again and have two owners.
    made.clear();

    // Leave-one-out: the "RR_" sheet alone, the comparison with the full model beside it.
    EXPECT_EQ(Run(view, {0, 1, 2}, {3}, "2", 1), "PLS OK\n");
    made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    BXTableWindow* validated = Named(made, "PLS Predictions RR_");
    ASSERT_NE(validated, nullptr);
    EXPECT_EQ(SheetColumns(validated), "Obs_y|P_CV_y|\xCE\x94_y|P_FM_y|Reg. FM vs CV [1]|P_1PC_y|\xCE\x94P_1PC_y|"
                                       "P_1PC_y_SD(Err)|P_2PC_y|\xCE\x94P_2PC_y|P_2PC_y_SD(Err)");
    // Cross-validated predictions replace the fitted ones in columns 1 and 5, while column 3 keeps
    // the full model for comparison.
    ExpectColumn(validated, 1, kPlsLeaveOneOut2, 10, 1e-6);
    ExpectColumn(validated, 3, kPlsFitted2, 10, 1e-6);
    ExpectColumn(validated, 5, kPlsLeaveOneOut1, 10, 1e-6);
    BXVirtualDataBase* out = validated->GetVirtualDataBase();
    // Column 4 holds text: the fit of the full model against the cross-validated predictions, one
    // item per row, starting with its heading.
    EXPECT_STREQ(out->GetPointerToTextValue(0L, 4L), "f(CV)=ax+b [1]");
    EXPECT_EQ(std::string(out->GetPointerToTextValue(1L, 4L)).rfind("a = ", 0), 0u);
    // A check on the start of the text: it fixes R^2 to at least 0.9 but leaves the further
    // decimals open.
    EXPECT_EQ(std::string(out->GetPointerToTextValue(3L, 4L)).rfind("R^2 = 0.9", 0), 0u);
    made.clear();

    // Components 0: as many as objects and independents allow (three here).
    EXPECT_EQ(Run(view, {0, 1, 2}, {3}, "0"), "PLS OK\n");
    made = TakeResultWorksheets();
    BXTableWindow* all = Named(made, "PLS Predictions_");
    ASSERT_NE(all, nullptr);
    // Ten objects and three independents allow three components, so a third prediction column must
    // appear.
    EXPECT_NE(SheetColumns(all).find("P_3PC_y"), std::string::npos);
}

TEST_F(PartialLeastSquaresMethodTest, TrainingWorksheetsAreMappedByName)
{
    BXVirtualDataBase* active = Sheet("Active", {0, 1, 2, 3});
    // The training worksheet holds the same data in another column order: by name the model
    // is the active view's own.
    BXVirtualDataBase* trainingView = Sheet("Training", {3, 2, 0, 1});
    long members = 0;
    // The array belongs to the test, but the windows it points to do not. It is kept to the end
    // because the last part of the test selects this training window again.
    std::unique_ptr<void*[]> windows(trainingView->CreateListOfVoidBaseWindowPointersForMembers(&members));
    ASSERT_EQ(members, 1);
    palette.training = static_cast<BaseWindow*>(windows[0]);
    palette.names = trainingView->GetVariableList();
    // Installed ahead of Run, since the enabling check below needs the controls in place.
    Install(method, active);
    EXPECT_TRUE(method.CanYouExecuteAndEnableDisableYourNonExecuteControls());
    EXPECT_TRUE(palette.controls.checkBoxes[0].enabled);
    // This is the cross-validation box that Run sets: it is not offered while a training worksheet
    // is chosen.
    EXPECT_FALSE(palette.controls.checkBoxes[1].enabled);
    EXPECT_EQ(Run(active, {0, 1, 2}, {3}), "PLS OK\n");
    auto made = TakeResultWorksheets();
    BXTableWindow* predictions = Named(made, "PLS Predictions_");
    ASSERT_NE(predictions, nullptr);
    // Rows 0, 1, 2 mean x1, x2, x3 in the active view but y, x3, x1 in the training one. Mapping
    // by position would therefore train on the wrong columns and miss these values.
    ExpectColumn(predictions, 3, kPlsFitted1, 10, 1e-6);
    made.clear();

    // An independent the training worksheet lacks.
    BXVirtualDataBase* partial = Sheet("Partial", {0, 2, 3});
    std::unique_ptr<void*[]> partialWindows(partial->CreateListOfVoidBaseWindowPointersForMembers(&members));
    palette.training = static_cast<BaseWindow*>(partialWindows[0]);
    palette.names = partial->GetVariableList();
    EXPECT_EQ(Run(active, {0, 1, 2}, {3}),
              "The Independent variables does not match between the Training and Prediction Datasets !\n"
              "This variable was not found in the prediction data set: x2\n");
    EXPECT_TRUE(TakeResultWorksheets().empty());

    // An active view without dependent values: only the per-component predictions.
    palette.training = static_cast<BaseWindow*>(windows[0]);
    palette.names = trainingView->GetVariableList();
    BXVirtualDataBase* unobserved = Sheet("Unobserved", {0, 1, 2, 3}, true);
    EXPECT_EQ(Run(unobserved, {0, 1, 2}, {3}), "PLS OK\n");
    made = TakeResultWorksheets();
    predictions = Named(made, "PLS Predictions_");
    ASSERT_NE(predictions, nullptr);
    // Differences and error deviations need observed values, so they drop out too, and the
    // two-component prediction moves from column 6 to column 1.
    EXPECT_EQ(SheetColumns(predictions), "P_1PC_y|P_2PC_y");
    ExpectColumn(predictions, 1, kPlsFitted2, 10, 1e-6);
}

// The two forms of mapping a selection by name into a view.
TEST_F(PartialLeastSquaresMethodTest, SelectionsRemapByViewAndByNames)
{
    BXVirtualDataBase* a = Sheet("A", {0, 1, 2, 3});
    BXVirtualDataBase* b = Sheet("B", {3, 2, 0});
    long list[3] = {0, 2, 3};
    // Starts non-empty so that the check after the successful call proves the buffer is cleared.
    char missing[BXVirtualDataBase::kRemapMissingNameSize] = "old";
    EXPECT_TRUE(b->RemapSelectionListToYourOwnVariableList(list, 3, a, missing));
    // x1, x3 and y stand at 2, 1 and 0 in B. The list is rewritten in place.
    EXPECT_EQ(std::vector<long>(list, list + 3), (std::vector<long>{2, 1, 0}));
    EXPECT_STREQ(missing, "");
    long names[2] = {2, 1};
    EXPECT_FALSE(b->RemapSelectionListToYourOwnVariableList(names, 2, a->GetVariableList(), missing));
    EXPECT_STREQ(missing, "x2");
    // x3 was already changed from 2 to 1 when x2 failed, so after a false answer the list is a mix
    // of old and new numbers and must not be used.
    EXPECT_EQ(names[0], 1);   // mapped up to the missing name
    // A long name is copied bounded.
    const std::string longName(400, 'n');
    BXVirtualDataBase* c = sheets.AddWorksheet("C", {{longName, kBXSubNumbers, {"1"}}});
    long one[1] = {0};
    EXPECT_FALSE(a->RemapSelectionListToYourOwnVariableList(one, 1, c, missing));
    // The last byte of the buffer is kept for the terminating zero.
    EXPECT_EQ(std::string(missing).size(), BXVirtualDataBase::kRemapMissingNameSize - 1);
    // ... and cut before a character that would not fit whole.
    const std::string accented = std::string(254, 'n') + "\xC3\xA9" + std::string(10, 'n');
    BXVirtualDataBase* d = sheets.AddWorksheet("D", {{accented, kBXSubNumbers, {"1"}}});
    EXPECT_FALSE(a->RemapSelectionListToYourOwnVariableList(one, 1, d, missing));
    // The accented letter takes two bytes, at offsets 254 and 255. The copy ends before it, so no
    // half character is left as invalid UTF-8.
    EXPECT_EQ(std::string(missing), std::string(254, 'n'));
    // B has three variables, so 9 names none of them: the call fails and has no name to report.
    long outside[1] = {9};
    EXPECT_FALSE(a->RemapSelectionListToYourOwnVariableList(outside, 1, b, missing));
    EXPECT_STREQ(missing, "");
}

} // namespace
