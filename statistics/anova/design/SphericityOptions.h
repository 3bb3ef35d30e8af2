#pragma once
// What the repeated-measures analyses share around the sphericity of their within-subjects
// factors: the three pop-ups (the sphericity test's α, the F tests' α and the error
// correction of the comparisons), the F tests' level an item stands for, and the
// evaluation table of the two-way analyses.
#include <string>

class BaseWindow;
class BXTableObjects;

// Installs the sphericity test's α pop-up (0.25, 0.15, 0.05) at index first with that label
// and initial item, the F tests' α pop-up at first + 1 (0.05 chosen) and the comparisons'
// correction pop-up (None, Greenhouse-Geisser, Huynh-Feldt) at first + 2; 0 when the palette
// refuses one.
int InstallSphericityPopUps(BaseWindow* parent, int first, const char* sphericityLabel, int sphericityInitial);

// The two-way repeated-measures analyses' outputs: the output pop-up at 0 (table, or table
// and interaction plots), the sphericity pop-ups from 1 (as InstallSphericityPopUps), the
// seven post-hoc comparisons' boxes and their group; 0 when the palette refuses one.
int InstallTwoWayRepeatedOutputs(BaseWindow* parent, const char* sphericityLabel, int sphericityInitial);

// What those pop-ups read: the output item, the sphericity test's item (each analysis reads
// its own α from it), the comparisons' correction item and the F tests' α with its text.
struct TwoWayRepeatedChoices {
    long output, sphericityItem, correction;
    double alphaF;
    const char* fText;
};
TwoWayRepeatedChoices ReadTwoWayRepeatedOutputs(BaseWindow* parent);

// The F tests' α of pop-up item 1 to 5 (0.25, 0.20, 0.15, 0.10, 0.05) and its text; any
// other item reads 0.05.
double FTestsAlpha(long item);
const char* FTestsAlphaText(long item);

// The number's text, empty for the undefined value.
std::string DefinedNumberText(double value);

// The evaluation table of a two-way analysis from its statistic, the statistic's critical
// value (undefined when it cannot be had), the Greenhouse-Geisser ε and the text of the
// Huynh-Feldt ε. statistic names the statistic in its cell ("V*", "Harris W"), symbol in the
// critical value's label and verdict; spacer is the height of the row over the epsilons.
struct SphericityEvaluation {
    const char* title;
    const char* statistic;
    const char* symbol;
    double value, critical, greenhouseGeisser;
    std::string huynhFeldt;
    long spacer;
};
BXTableObjects* NewSphericityEvaluationTable(const SphericityEvaluation& e, const char* level);
