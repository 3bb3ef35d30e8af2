#pragma once
// The arithmetic of the logistic regression chart (chart 115): the fitted model's linear
// predictor along X with each added variable held at its smallest or largest value, the
// model range of the Y axis, the curve samples, the curve legend's labels and the summary
// table "Logistic Regression Statistics".
//
// With m added variables there are 2^m curves: curve j holds added variable l (0-based) at
// its largest value when bit l of j is set, else at its smallest.
#include <string>
#include <vector>

class BXTableObjects;
class LogisticRegressionClass;

namespace logistic_curves {

// At most this many added variables draw curves (256 curves, one per series slot).
inline constexpr long kMostAddedVariables = 8;

struct Model {
    double b0 = 0, bx = 0;          // intercept and X's coefficient
    std::vector<double> b;          // the added variables' coefficients, in list order
    std::vector<double> low, high;  // the added variables' smallest and largest values
};

// The linear predictor of curve j at x.
double Logit(const Model& model, double x, long j);
// 1 / (1 + exp(-logit)).
double Probability(double logit);
// The logit of an observed proportion where it is one (1e-30 < p < 1); p itself otherwise.
double ObservedLogit(double p);

// The model range of Y on the logit scale, term by term: the smallest and the largest
// linear predictor over every curve at xMin and xMax, ordered; with observed, every observed
// proportion widens it (as its logit where it has one). The probability scale's range is 0..1.
void ModelRange(const Model& model, double xMin, double xMax, bool logit, const double* proportions, long count,
                bool observed, double* low, double* high);

// The 51 samples of curve j from xMin to xMax (none when xMax <= xMin or a bound is not
// finite); y on the logit or the probability scale.
void CurveSamples(const Model& model, long j, double xMin, double xMax, bool logit, std::vector<double>* x,
                  std::vector<double>* y);

// The curve legend's labels: one per curve, a character per added variable ('0'/'1' for a
// variable whose values run from 0 to 1, 'S'/'L' otherwise) and the variables' letters in
// brackets; with no added variable the one label "Y = f(" X name ")".
std::vector<std::string> CurveLabels(const Model& model, const char* xName);

// The summary table of a fit with `predictors` predictors: names[0] the outcome's name,
// names[1 .. predictors] the predictors' in predictor order (X last). Null without memory.
BXTableObjects* BuildTheStatSummaryTableForLogisticRegression(LogisticRegressionClass* fit, char** names,
                                                              long predictors);

}  // namespace logistic_curves
