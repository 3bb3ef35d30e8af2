/*
 * Evaluates a fitted logistic model for plotting and sets out its statistics in a table. The bits
 * of a curve number j pick the low or high value of the added variables; Logit and CurveLabels
 * read them alike, so label j belongs to curve j. CurveSamples takes its points from Logit and
 * passes them through Probability unless logits are wanted. The table builder is independent of
 * the curves and reads its numbers from the fit object.
 */
#include "charts/statcharts/LogisticCurves.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CharacterCodes.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/regression/LogisticRegression.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace logistic_curves {

double Logit(const Model& model, double x, long j)
{
    double l = model.b0 + model.bx * x;
    // Bit k of j chooses for added variable k: with two of them, j = 2 takes the low value of the
    // first and the high value of the second.
    for (size_t k = 0; k < model.b.size(); ++k)
        l += model.b[k] * ((j >> k) & 1 ? model.high[k] : model.low[k]);
    return l;
}

double Probability(double logit)
{
    // A logit of 0 gives 0.5. For a very negative logit the exponential overflows to infinity and
    // the quotient becomes 0, so the result stays within 0 to 1.
    return 1 / (1 + std::exp(-logit));
}

double ObservedLogit(double p)
{
    // 0.8 gives log(4), about 1.386. Proportions of 0 and 1 have no finite logit and come back
    // unchanged.
    return p > 1e-30 && p < 1 ? std::log(p / (1 - p)) : p;
}

void ModelRange(const Model& model, double xMin, double xMax, bool logit, const double* proportions, long count,
                bool observed, double* low, double* high)
{
    if (!logit) {
        *low = 0;
        *high = 1;
    } else {
        // Each added variable's term at whichever end makes it smallest (largest), so no curve
        // is enumerated.
        double lo = model.b0 + model.bx * xMin, hi = model.b0 + model.bx * xMax;
        for (size_t k = 0; k < model.b.size(); ++k) {
            const double a = model.b[k] * model.low[k], b = model.b[k] * model.high[k];
            lo += std::min(a, b);
            hi += std::max(a, b);
        }
        if (lo > hi) std::swap(lo, hi);
        *low = lo;
        *high = hi;
    }
    // Observed points can widen the range but never narrow it. Values that are not finite are
    // passed over, as one infinity would make the range unusable.
    if (observed && proportions)
        for (long i = 0; i < count; ++i) {
            const double p = logit ? ObservedLogit(proportions[i]) : proportions[i];
            if (!std::isfinite(p)) continue;
            *low = std::min(*low, p);
            *high = std::max(*high, p);
        }
}

void CurveSamples(const Model& model, long j, double xMin, double xMax, bool logit, std::vector<double>* x,
                  std::vector<double>* y)
{
    // Cleared before the range test, so a rejected range leaves both vectors empty and not holding
    // an earlier curve.
    x->clear();
    y->clear();
    if (!std::isfinite(xMin) || !std::isfinite(xMax) || !(xMax > xMin)) return;
    const double h = 0.02 * (xMax - xMin);
    // 51 points including both ends: for 0 to 10 the step is 0.2. Multiplying by i keeps rounding
    // errors from adding up along the curve.
    for (int i = 0; i <= 50; ++i) {
        const double at = xMin + i * h;
        const double l = Logit(model, at, j);
        x->push_back(at);
        y->push_back(logit ? l : Probability(l));
    }
}

std::vector<std::string> CurveLabels(const Model& model, const char* xName)
{
    const size_t m = model.b.size();
    if (m == 0) return {std::string("Y = f(") + (xName ? xName : "") + ")"};
    std::string letters;
    for (size_t k = 0; k < m; ++k) {
        char letter[8] = {0};
        FillInCharCodeForSequence(static_cast<long>(k), letter, sizeof letter);
        letters += letter;
    }
    std::vector<std::string> labels;
    // The number of labels doubles with each added variable: 3 variables give 8.
    const long curves = 1L << m;
    for (long j = 0; j < curves; ++j) {
        std::string label;
        for (size_t k = 0; k < m; ++k) {
            // A variable whose low and high are 0 and 1 within 1e-6 is shown by its digit, others
            // by S for low and L for high. If the first is binary and the second is not, j = 1
            // gives 1S and j = 2 gives 0L.
            const bool binary = std::fabs(model.low[k]) <= 1e-6 && std::fabs(model.high[k] - 1) <= 1e-6;
            const bool top = (j >> k) & 1;
            label += binary ? (top ? '1' : '0') : (top ? 'L' : 'S');
        }
        labels.push_back(label + " (" + letters + ")");
    }
    return labels;
}

namespace {

void Number(BXTableObjects* t, long column, long row, double value, int decimals)
{
    // A value that is undefined or not finite leaves its cell without content.
    if (std::isfinite(value) && value != UNDEFINED_VALUE) t->SetCellContent(column, row, value, static_cast<long>(decimals));
}

void PValue(BXTableObjects* t, long column, long row, double value)
{
    if (std::isfinite(value) && value != UNDEFINED_VALUE) t->SetCellContentP(column, row, value);
}

}  // namespace

// Returns null on missing input or failed allocation; otherwise the caller owns the table. names
// must hold predictors + 1 entries, the dependent variable first.
BXTableObjects* BuildTheStatSummaryTableForLogisticRegression(LogisticRegressionClass* fit, char** names,
                                                              long predictors)
{
    if (!fit || !names || predictors < 1) return nullptr;
    double** results = nullptr;
    double chi = 0, df = 0, pChi = 0, b0 = 0, minus2LL = 0, aic = 0, bic = 0;
    fit->FillInSummary(&results, &chi, &df, &pChi, &b0, &minus2LL, &aic, &bic);
    int ok = 0;
    // Holding the table here frees it on the early returns below; release hands it over at the
    // end.
    std::unique_ptr<BXTableObjects> t(new (std::nothrow) BXTableObjects(&ok));
    if (!t || !ok) return nullptr;
    t->SetDefaultWidthAndHeight(60, 12);
    // The title row, the fit's two rows, a blank, the predictors' heading, the predictors and
    // the intercept.
    const long rows = predictors + 6;
    if (!t->AddColumns(7) || !t->AddRows(rows - 1)) return nullptr;
    auto text = [&](long c, long r, const char* s) {
        if (s) t->SetCellContent(c, r, s);
    };
    text(0, 0, "Logistic Regression Statistics");
    const char* fitHeadings[7] = {"Dependent Var", "-2 Log Likelihood", "Chi-Square", "df", "p (Chi-Square)", "AIC",
                                  "BIC"};
    const char* predictorHeadings[7] = {predictors == 1 ? "Independent Var" : "Independent Vars",
                                        "Coefficient", "StdErr", "p", "Odds Ratio", "Lower 95% CI", "Upper 95% CI"};
    for (long c = 0; c < 7; ++c) {
        text(c, 1, fitHeadings[c]);
        text(c, 4, predictorHeadings[c]);
    }
    text(0, 2, names[0]);
    Number(t.get(), 1, 2, minus2LL, 6);
    Number(t.get(), 2, 2, chi, 6);
    Number(t.get(), 3, 2, df, 0);
    PValue(t.get(), 4, 2, pChi);
    Number(t.get(), 5, 2, aic, 6);
    Number(t.get(), 6, 2, bic, 6);
    for (long k = 0; k < predictors; ++k) {
        char letter[8] = {0};
        FillInCharCodeForSequence(k, letter, sizeof letter);
        const std::string label = std::string(letter) + ": " + (names[k + 1] ? names[k + 1] : "");
        // With 2 predictors the table has 8 rows: the predictors on rows 5 and 6 and the intercept
        // on row 7.
        const long r = 5 + k;
        text(0, r, label.c_str());
        // Without results the predictor rows still show their names, with the number cells left
        // empty.
        if (!results) continue;
        Number(t.get(), 1, r, results[0][k], 4);
        Number(t.get(), 2, r, results[1][k], 4);
        PValue(t.get(), 3, r, results[2][k]);
        // Column c reads results[c - 1]: the odds ratio and its two limits come from results[3] to
        // results[5].
        for (long c = 4; c <= 6; ++c) Number(t.get(), c, r, results[c - 1][k], 4);
    }
    text(0, 5 + predictors, "Intercept");
    Number(t.get(), 1, 5 + predictors, b0, 4);

    // Starts at row 1 because the title in row 0 gets its own justification below.
    for (long r = 1; r < rows; ++r)
        for (long c = 0; c < 7; ++c) {
            t->SetCellTextJustification(c, r, r >= 5 && c == 0 ? kTableJustifyLeft : kTableJustifyCentre);
            t->SetCellFontSize(c, r, 8);
        }
    const long widths[7] = {100, 80, 60, 60, 70, 80, 80};
    for (long c = 0; c < 7; ++c) t->SetColumnWidth(c, widths[c]);
    for (long c = 0; c < 7; ++c) {
        t->SetCellFontStyle(c, 1, kBXUnderline);
        t->SetCellFontStyle(c, 4, kBXUnderline);
        t->SetColumnDividerOnOff(c, 0, 0);
    }
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetClippingStateForCell(0, 0, 0);
    return t.release();
}

}  // namespace logistic_curves
