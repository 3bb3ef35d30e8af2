// Bartlett's, Brown and Forsythe's, Cochran's and Hartley's tests of equal variances.
#include "statistics/methods/variance/HomogeneityTests.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/tables/ResultTables.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <memory>
#include <string>

namespace {

// The table all four tests share: the title over row 0, a thin spacer, the headings and
// one row of values; column 1 is the degrees of freedom.
std::unique_ptr<BXTableObjects> NewHomogeneityTable(const char* title, long columns)
{
    // Four rows: title, spacer, headings and values. Callers ask for 4 columns, or 5 for Brown and
    // Forsythe's test, which has a p column as well as a critical value.
    auto table = NewStatisticsResultTable(110, 12, columns, 4);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    // The title sits in column 2 but is centred over the table. Clipping is off for that cell
    // because the text is wider than one column.
    t->SetCellContent(2, 0, title);
    t->SetCellFontStyle(2, 0, kBXBold);
    t->SetClippingStateForCell(2, 0, 0);
    t->SetCellTextJustification(2, 0, kTableJustifyTableCentre);
    t->SetRowHeight(1, 2);
    t->SetColumnWidth(1, 60);
    for (long c = 0; c < columns; ++c) {
        t->SetColumnDividerOnOff(c, 0, 0);
        // The title row loses all its dividers, while the spacer row keeps the one of column 1.
        if (c != 1) t->SetColumnDividerOnOff(c, 1, 0);
        t->SetCellTextJustification(c, 2, kTableJustifyCentre);
        t->SetCellTextJustification(c, 3, kTableJustifyCentre);
    }
    t->SetCellContent(1, 2, "df");
    t->SetCellFontStyle(1, 2, kBXItalic);
    return table;
}

void SetHomogeneityNumber(BXTableObjects* t, long column, double value)
{
    // An undefined value leaves the cell blank, so the sentinel number never shows up in the
    // table. Row 3 is the row of values.
    if (value != UNDEFINED_VALUE) t->SetCellContent(column, 3, value);
}

// Joins two degrees of freedom for the single df cell, for example 3 and 11 as "3 & 11".
std::string HomogeneityDegrees(long a, long b) { return std::to_string(a) + " & " + std::to_string(b); }

// "Critical Value α = " with the level in two decimals and the user's separator.
std::string HomogeneityCriticalHeading(double alpha)
{
    char number[kNumberTextMaximum];
    realtostr(number, sizeof number, alpha, 2);
    return std::string("Critical Value \xCE\xB1 = ") + number;
}

}  // namespace

// The two stored choices steer everything below: test selects the statistic and its table, byGroup
// selects the browsers and the way the groups are fetched.
HomogeneityTestMethod::HomogeneityTestMethod(BaseWindow* palette, long number, const char* className, Test which,
                                             bool grouped)
    : CataloguedStatisticsMethod(palette, number, className), test(which), byGroup(grouped)
{
}

// Defines a constructor for a class declared in the header. The #name text makes the class name
// itself the string given to the base class, so renaming a class changes that string too.
#define QUOREL_HOMOGENEITY_CLASS(name, which, grouped)                                                                \
    name::name(BaseWindow* palette, long number)                                                                     \
        : HomogeneityTestMethod(palette, number, #name, Test::which, grouped)                                        \
    {                                                                                                                \
    }
// One line for each of the four tests with a variable per group, then the same four split by a
// grouping variable.
QUOREL_HOMOGENEITY_CLASS(Bartletts_Homo, Bartlett, false)
QUOREL_HOMOGENEITY_CLASS(Brown_Forsythe_Homo, BrownForsythe, false)
QUOREL_HOMOGENEITY_CLASS(Cochrans_Homo, Cochran, false)
QUOREL_HOMOGENEITY_CLASS(Hartleys_Homo, Hartley, false)
QUOREL_HOMOGENEITY_CLASS(Bartletts_Homo_By_Group, Bartlett, true)
QUOREL_HOMOGENEITY_CLASS(Brown_Forsythe_Homo_By_Group, BrownForsythe, true)
QUOREL_HOMOGENEITY_CLASS(Cochrans_Homo_By_Group, Cochran, true)
QUOREL_HOMOGENEITY_CLASS(Hartleys_Homo_By_Group, Hartley, true)
#undef QUOREL_HOMOGENEITY_CLASS

int HomogeneityTestMethod::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    // By group, browser 0 holds the response and browser 1 the grouping variable. Otherwise
    // browser 0 alone takes all the variables, two or more.
    if (byGroup ? !InstallBrowsers({{"Required 1 Numeric", 2}, {"Split by, Categorical", 2}})
                : !InstallBrowser(0, "Required >= 2 Numeric", 9))
        return 0;
    if (!InstallComputeRow()) return 0;
    // Only Brown and Forsythe's test lets the user choose the level; the other tables name a fixed
    // 0.05. Execute must therefore read edit field 0 for this test alone.
    if (test == Test::BrownForsythe) {
        char label[] = "Significance Level \xCE\xB1:";
        char value[16];
        CopyTextWithinSize(value, sizeof value, LocalizedDecPointReplace("0.1"));
        if (!parent->InstallEditField(0, label, value)) return 0;
    }
    return FinishInstall();
}

// Looks at the selections only. A level outside its range does not disable the method; Execute
// refuses it with a message.
int HomogeneityTestMethod::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    if (byGroup)
        return parent->GetDataBrowserFirstSelectedItemOf(0) != -1 && parent->GetDataBrowserFirstSelectedItemOf(1) != -1;
    return SelectedVariableCount(0) > 1;
}

void HomogeneityTestMethod::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    // Stays undefined for the other three tests, which are never given it.
    double alpha = UNDEFINED_VALUE;
    if (test == Test::BrownForsythe) {
        alpha = parent->GetDFPControlValueForControl(0);
        // Both bounds are legal: 0.01 and 0.25 pass, 0.009 and 0.26 do not.
        if (alpha == UNDEFINED_VALUE || !ValueTouchRange(alpha, 0.01, 0.25))
            return Say("Alpha outside legal range of 0.01 to 0.25");
    }
    std::unique_ptr<DefinedDataArrays> data;
    if (byGroup) {
        const long value = parent->GetDataBrowserFirstSelectedItemOf(0);
        const long grouping = parent->GetDataBrowserFirstSelectedItemOf(1);
        if (value == -1 || grouping == -1) return;
        // Both branches end with one array per group, so the tests below need not know which
        // layout the groups came from.
        data = FetchSplitArrays(view, value, grouping);
    } else {
        long k = 0;
        std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &k);
        // Fewer than two variables leave nothing to compare, and the method ends without a message
        // or a table.
        if (!list || k < 2) return;
        data = FetchArrays(view, list.get(), k, 0);
    }
    if (!data || !data->GetDefinedDFPArrays()) return;
    // These arrays belong to data, which has to stay alive until the chosen test has returned.
    double** groups = data->GetDefinedDFPArrays();
    const long length = data->GetNumberOfDefinedObjects(), k = data->GetNumberOfDefinedVariables();
    if (test == Test::BrownForsythe)
        BrownForsythe(groups, length, k, alpha);
    else
        BartlettCochranOrHartley(groups, length, k);
}

void HomogeneityTestMethod::BartlettCochranOrHartley(double** groups, long length, long k)
{
    FourColumnsFourRowsTable values;
    TwoColumnsThreeRowsLongs degrees;
    int bartlett = 0, fmax = 0, cochran = 0;
    // One call works out all three tests, and the member test then picks what is shown. A zero
    // result ends the method with no table.
    if (!GetBartlettHartleyAndCochran(groups, length, k, &values, &bartlett, &fmax, &cochran, &degrees)) return;
    std::unique_ptr<BXTableObjects> table;
    if (test == Test::Bartlett) {
        table = NewHomogeneityTable("Bartlett's Test for Homogeneity of Variance", 4);
        if (!table) return;
        BXTableObjects* t = table.get();
        // Cells of values are addressed by column, then row; the chi-square is in row 2.
        const double chiSquare = values.at(0, 2);
        // The analyser's one chi-square p rule: the library's upper tail above 1000.
        const double p = chiSquare == UNDEFINED_VALUE ? UNDEFINED_VALUE : StatisticsChiSquarePValue(chiSquare, k - 1);
        t->SetCellContent(0, 2, "Bartlett");
        t->SetCellContent(2, 2, "p");
        t->SetCellFontStyle(2, 2, kBXItalic);
        t->SetCellContent(3, 2, "Plausible \xCE\xB1 = 0.05");
        SetHomogeneityNumber(t, 0, chiSquare);
        // The cast selects the numeric form of SetCellContent for a whole number.
        t->SetCellContent(1, 3, (double)degrees.at(0, 0));
        if (p != UNDEFINED_VALUE) {
            t->SetCellContentP2(2, 3, p);
            // The variances count as plausibly equal only while p is above 0.05: 0.1753 gives
            // "Yes", exactly 0.05 gives "No". Without a p both cells stay empty.
            t->SetCellContent(3, 3, p > 0.05 ? "Yes" : "No");
        }
    } else {
        const bool hartley = test == Test::Hartley;
        table = NewHomogeneityTable(hartley ? "Hartley's Test for Homogeneity of Variance"
                                            : "Cochran's Test for Homogeneity of Variance",
                                    4);
        if (!table) return;
        BXTableObjects* t = table.get();
        // Values: Fmax in row 0, C in row 1; their degrees in rows 1 and 2.
        const int row = hartley ? 0 : 1, degreeRow = hartley ? 1 : 2;
        t->SetCellContent(0, 2, hartley ? "Fmax" : "C");
        t->SetCellContent(2, 2, HomogeneityCriticalHeading(0.05).c_str());
        t->SetCellContent(3, 2, "Plausible");
        SetHomogeneityNumber(t, 0, values.at(0, row));
        t->SetCellContent(1, 3, HomogeneityDegrees(degrees.at(0, degreeRow), degrees.at(1, degreeRow)).c_str());
        SetHomogeneityNumber(t, 2, values.at(1, row));
        const int verdict = hartley ? fmax : cochran;
        // Without a tabled critical value Hartley's test is not made: no decision.
        if (!(hartley && verdict == -1)) t->SetCellContent(3, 3, verdict ? "Yes" : "No");
    }
    FinishAndSendTable(std::move(table));
}

void HomogeneityTestMethod::BrownForsythe(double** groups, long length, long k, double alpha)
{
    long n = length;
    // Must run before the test, which reads the first n values of each group and would otherwise
    // meet the gaps. The result holds the number of defined values per group; if it is null, n
    // stays at the full length.
    std::unique_ptr<int32_t[]> counts(CompactColumnsVectorsCreateListOfNumDefined(groups, (int32_t)length, (int32_t)k));
    if (counts && k > 0) {
        bool unequal = false;
        // Finds the smallest group: counts of 10, 12 and 10 give n = 10, and the last two values
        // of the second group are left out.
        n = counts[0];
        for (long g = 1; g < k; ++g) {
            unequal = unequal || counts[g] != counts[0];
            if (counts[g] < n) n = counts[g];
        }
        if (unequal) {
            Core_Sys_Beep(100);
            // Only a warning; the test still goes ahead on the shortened groups.
            Say("Warning: Unequal group sizes arbitrarily compacted to smallest group !");
        }
    }
    double F = UNDEFINED_VALUE, critical = UNDEFINED_VALUE, p = UNDEFINED_VALUE;
    int32_t df1 = 0, df2 = 0;
    const int plausible = GetBrown_Forsythe(groups, k, n, alpha, &F, &critical, &p, &df1, &df2);
    auto table = NewHomogeneityTable("Brown-Forsythe's Test for Homogeneity of Variance", 5);
    if (!table) return;
    BXTableObjects* t = table.get();
    t->SetCellContent(0, 2, "F");
    t->SetCellContent(2, 2, HomogeneityCriticalHeading(alpha).c_str());
    t->SetCellContent(3, 2, "p");
    t->SetCellFontStyle(3, 2, kBXItalic);
    t->SetCellContent(4, 2, "Plausible");
    // Written even when no test is made. Three groups cut to 10 give "2 & 27", since 3 * (10 - 1)
    // = 27; two groups cut to a single value give "1 & 0".
    t->SetCellContent(1, 3, HomogeneityDegrees(k - 1, k * (n - 1)).c_str());
    // A group of one value leaves no degrees of freedom within the groups: no test.
    if (n > 1 && F != UNDEFINED_VALUE) {
        SetHomogeneityNumber(t, 0, F);
        SetHomogeneityNumber(t, 2, critical);
        if (p != UNDEFINED_VALUE) t->SetCellContentP2(3, 3, p);
        // The verdict is written only inside this branch, so a test that was not made does not
        // read as a "No".
        t->SetCellContent(4, 3, plausible ? "Yes" : "No");
    }
    FinishAndSendTable(std::move(table));
}
