// The sphericity pop-ups, the F tests' level of each item and the two-way evaluation table
// that the repeated-measures analyses share.
#include "statistics/anova/design/SphericityOptions.h"

#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Pins the texts, item order and levels of the sphericity pop-ups, and the cell layout and
// verdicts of the evaluation table. The first test installs the pop-ups on a recording palette and
// reads back its queue, then checks the level lookups on valid and invalid items. The second
// builds a table for each case and reads it cell by cell through SoCell, which turns a missing
// table or cell into an empty string, so a gap shows as a failed comparison and not as a null
// pointer read.
std::string SoCell(BXTableObjects* t, long column, long row)
{
    const char* text = t ? t->GetPointerToCellContent(column, row) : nullptr;
    return text ? text : "";
}

TEST(SphericityOptionsTest, PopUpsCarryTheirLabelsItemsAndLevels)
{
    RecordingStatisticsPalette palette;
    ASSERT_EQ(InstallSphericityPopUps(&palette, 0, "Harris W α:", 1), 1);
    const auto& p = palette.controls.queuedPopUps;   // as queued before the palette builds
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].label, "Harris W α:");
    EXPECT_EQ(p[0].items, (std::vector<std::string>{"0.25", "0.15", "0.05"}));
    EXPECT_EQ(p[1].label, "F Tests α:");
    EXPECT_EQ(p[1].items, (std::vector<std::string>{"0.25", "0.20", "0.15", "0.10", "0.05"}));
    // Items count from 1, so value 5 is the fifth text, 0.05, the same level an item outside the
    // menu falls back to.
    EXPECT_EQ(p[1].value, 5);
    EXPECT_EQ(p[2].label, "Multiple Comparisons Error Variability Correction:");
    EXPECT_EQ(p[2].items, (std::vector<std::string>{"None", "Greenhouse-Geisser", "Huynh-Feldt"}));
    // Without a palette the installer reports failure with 0.
    EXPECT_EQ(InstallSphericityPopUps(nullptr, 0, "V*", 1), 0);

    // Each item's level matches its text; an item outside the menu reads 0.05.
    const struct {
        long item;
        double alpha;
        const char* text;
    } kLevels[] = {{1, 0.25, "0.25"}, {2, 0.20, "0.20"}, {3, 0.15, "0.15"}, {4, 0.10, "0.10"},
                   {5, 0.05, "0.05"}, {0, 0.05, "0.05"}, {9, 0.05, "0.05"}, {-1, 0.05, "0.05"}};
    for (const auto& l : kLevels) {
        SCOPED_TRACE(l.item);
        // The doubles are compared exactly, so the function has to return the written level and
        // not one computed with rounding, such as 1 - 0.95.
        EXPECT_EQ(FTestsAlpha(l.item), l.alpha);
        EXPECT_STREQ(FTestsAlphaText(l.item), l.text);
    }
    // An undefined number gives an empty text, so its stored value doesn't reach a label.
    EXPECT_EQ(DefinedNumberText(UNDEFINED_VALUE), "");
}

TEST(SphericityOptionsTest, EvaluationTableStatesTheVerdictFromTheCriticalValue)
{
    // The second case sits on the boundary: W equal to the critical value, 0.5 against 0.5, still
    // counts as plausible. The last shows that an undefined critical value replaces both the
    // number with its level and the verdict.
    const struct {
        double value, critical;
        const char* criticalText;
        const char* verdict;
    } kCases[] = {
        {0.5, 0.75, "0.75 (α = 0.05)", "Sphericity Condition is Plausible"},
        {0.5, 0.5, "0.5 (α = 0.05)", "Sphericity Condition is Plausible"},
        {0.9, 0.75, "0.75 (α = 0.05)", "Sphericity Condition is Not Plausible"},
        {0.9, UNDEFINED_VALUE, "Undefined", "Critical Value of W is Undefined: !In; < !Ik;"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.criticalText);
        std::unique_ptr<BXTableObjects> t(NewSphericityEvaluationTable(
            {"Multisample Sphericity Evaluation", "Harris W", "W", c.value, c.critical, 0.5, "NA", 5}, "0.05"));
        // The assertion ends the test on a null table before its cells are read.
        ASSERT_TRUE(t);
        EXPECT_EQ(SoCell(t.get(), 0, 0), "Multisample Sphericity Evaluation");
        EXPECT_EQ(SoCell(t.get(), 0, 2), "Harris W");
        EXPECT_EQ(SoCell(t.get(), 1, 2), "Critical Value of W");
        EXPECT_EQ(SoCell(t.get(), 1, 3), c.criticalText);
        EXPECT_EQ(SoCell(t.get(), 0, 4), c.verdict);
        EXPECT_EQ(SoCell(t.get(), 0, 6), "Greenhouse-Geisser Epsilon (GG ε) = 0.5");
        EXPECT_EQ(SoCell(t.get(), 0, 7), "Huynh-Feldt Epsilon (HF ε) = NA");
    }
}

} // namespace
