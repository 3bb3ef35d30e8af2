// What the repeated-measures analyses share around sphericity.
#include "statistics/anova/design/SphericityOptions.h"

#include "app/window/BaseWindow.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

namespace {

// The order matches the F tests' pop-up and FTestsAlpha, since an item's text is found here by
// position; the last entry also serves as the fallback.
const char* const kFTestsLevels[5] = {"0.25", "0.20", "0.15", "0.10", "0.05"};

} // namespace

// The && chain stops at the first refusal, so pop-ups installed before it stay in place when 0 is
// returned. A null label becomes an empty one.
int InstallSphericityPopUps(BaseWindow* parent, int first, const char* sphericityLabel, int sphericityInitial)
{
    if (!parent) return 0;
    std::string label = sphericityLabel ? sphericityLabel : "";
    // The texts are local writable arrays because string literals do not convert to the char* that
    // the install call is given.
    char fTests[] = "F Tests α:", correction[] = "Multiple Comparisons Error Variability Correction:";
    char s0[] = "0.25", s1[] = "0.15", s2[] = "0.05";
    char* sItems[3] = {s0, s1, s2};
    char f0[] = "0.25", f1[] = "0.20", f2[] = "0.15", f3[] = "0.10", f4[] = "0.05";
    char* fItems[5] = {f0, f1, f2, f3, f4};
    char c0[] = "None", c1[] = "Greenhouse-Geisser", c2[] = "Huynh-Feldt";
    char* cItems[3] = {c0, c1, c2};
    // Initial items count from 1, so 5 selects the fifth level, 0.05.
    return parent->InstallPopUpMenuInStatPalette(first, label.data(), sphericityInitial, sItems, 3) &&
           parent->InstallPopUpMenuInStatPalette(first + 1, fTests, 5, fItems, 5) &&
           parent->InstallPopUpMenuInStatPalette(first + 2, correction, -1, cItems, 3);
}

// The indices used here, 0 for the output and 1 to 3 for the sphericity pop-ups, are the ones
// ReadTwoWayRepeatedOutputs reads back; change both together.
int InstallTwoWayRepeatedOutputs(BaseWindow* parent, const char* sphericityLabel, int sphericityInitial)
{
    if (!parent) return 0;
    char output[] = "Output:";
    char o0[] = "Table", o1[] = "Table & Interaction Plots";
    char* oItems[2] = {o0, o1};
    if (!parent->InstallPopUpMenuInStatPalette(0, output, 1, oItems, 2) ||
        !InstallSphericityPopUps(parent, 1, sphericityLabel, sphericityInitial))
        return 0;
    static const char* const kChecks[7] = {"Fisher's LSD", "Newman-Keuls", "Scheffé",        "Tukey's HSD",
                                           "Tukey B",      "Tukey-Kramer", "Bonferroni-Dunn"};
    for (int i = 0; i < 7; ++i)
        if (!parent->InstallCheckBox(i, const_cast<char*>(kChecks[i]), 0)) return 0;
    char group[] = "Additional Output:";
    parent->CheckboxLayout(group, 0, 0, 6, 4);
    return 1;
}

// parent must not be null: unlike the installers, this dereferences it unchecked.
TwoWayRepeatedChoices ReadTwoWayRepeatedOutputs(BaseWindow* parent)
{
    const long output = parent->GetControlValueForControlType(1, 0);
    const long sphericityItem = parent->GetControlValueForControlType(1, 1);
    const long fItem = parent->GetControlValueForControlType(1, 2);
    const long correction = parent->GetControlValueForControlType(1, 3);
    // The values follow the struct's member order, not the reading order. Three of them are longs,
    // so a swap would still compile.
    return {output, sphericityItem, correction, FTestsAlpha(fItem), FTestsAlphaText(fItem)};
}

double FTestsAlpha(long item)
{
    return item == 1 ? 0.25 : item == 2 ? 0.20 : item == 3 ? 0.15 : item == 4 ? 0.10 : 0.05;
}

// Item 2 gives index 1, "0.20"; item 5, 0 or 9 gives index 4, "0.05", in step with FTestsAlpha.
// The text is static, so callers may keep the pointer.
const char* FTestsAlphaText(long item) { return kFTestsLevels[item >= 1 && item <= 4 ? item - 1 : 4]; }

std::string DefinedNumberText(double value)
{
    // The buffer starts empty, and that is what an undefined value returns.
    char text[kRealToStrMaximum] = "";
    if (value != UNDEFINED_VALUE) realtostr(text, sizeof text, value);
    return text;
}

// Returns null when no table can be made; otherwise the caller owns the result. level is read only
// when the critical value is defined.
BXTableObjects* NewSphericityEvaluationTable(const SphericityEvaluation& e, const char* level)
{
    auto table = NewStatisticsResultTable(110, 11, 2, 8);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    const std::string symbol = e.symbol;
    t->SetCellContent(0, 0, e.title);
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetRowHeight(0, 14);
    t->SetRowHeight(1, 2);
    t->SetCellContent(0, 2, e.statistic);
    t->SetCellContent(1, 2, ("Critical Value of " + symbol).c_str());
    t->SetCellFontStyle(0, 2, kBXItalic);
    t->SetCellFontStyle(1, 2, kBXItalic);
    t->SetCellContent(0, 3, e.value);
    const bool defined = e.critical != UNDEFINED_VALUE;
    t->SetCellContent(1, 3, defined ? (DefinedNumberText(e.critical) + " (α = " + level + ")").c_str() : "Undefined");
    // Undefined is tested first so that the marker value is never compared as a number. Equality
    // counts as plausible: critical 0.8 with value 0.8 passes, value 0.9 does not.
    t->SetCellContent(0, 4, !defined ? ("Critical Value of " + symbol + " is Undefined: !In; < !Ik;").c_str()
                            : e.critical >= e.value ? "Sphericity Condition is Plausible"
                                                    : "Sphericity Condition is Not Plausible");
    t->SetRowHeight(5, e.spacer);
    t->SetCellContent(0, 6, ("Greenhouse-Geisser Epsilon (GG ε) = " + DefinedNumberText(e.greenhouseGeisser)).c_str());
    t->SetCellContent(0, 7, ("Huynh-Feldt Epsilon (HF ε) = " + e.huynhFeldt).c_str());
    for (long row : {0L, 1L, 4L, 5L, 6L, 7L})
        for (long c = 0; c < 2; ++c) t->SetColumnDividerOnOff(c, row, 0);
    t->SelectAll();
    t->SetCellFontSize(0, 0, 8);
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->UnSelectAll();
    // Comes after the general centring so that these rows keep their own justification.
    for (long row : {0L, 4L, 6L, 7L}) t->SetCellTextJustification(0, row, kTableJustifyTableCentre);
    return table.release();
}
