// Curve fits defined per pair of variables: each plotted pair (independent, dependent)
// gets the fits the user defined for exactly that pair, in the order of the definitions,
// with the line look of its series and the equations of its straight lines and
// regressions on the page.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationUserData.h"
#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"
#include "viewer/services/CurveFitHolder.h"

#include <memory>
#include <new>
#include <vector>

namespace {
// The definitions of one variable: parallel arrays of one byte per definition.
struct PairDefinitions {
    // The number of usable entries in each array; index j means the same definition in all four.
    // It stays 0 for a variable without a name or definitions, and the arrays are then not read.
    long count = 0;
    std::unique_ptr<char[]> kinds, parameters;
    std::unique_ptr<unsigned char[]> flags, bytes;
};
} // namespace

// Expects count + 1 columns in arrays: one for each entry of variables, then the shared variable's
// column last. With count 3, columns 0 to 2 are the plotted variables and column 3 is the shared
// one. Orientation 0 makes the shared variable the dependent one (Y); any other value makes it the
// independent one (X).
void ViewerDrawingLoop::GenerateCurveFitIfRequiredVariableSpecific(double** arrays, long count, long sharedIndex,
                                                                        long n, int orientation, long firstEquation,
                                                                        long* variables, long sharedVariable)
{
    // Checked before the old fits are deleted, so a call with another layout leaves the chart's
    // present fits alone.
    if (sharedIndex != count) {
        Core_Sys_Beep(100);
        SendCharMessage("@ df ty 5");
        return;
    }
    // The old fits go before the remaining checks, so a chart that no longer has definitions ends
    // with none. The pointer is cleared at once because several returns follow.
    delete chart.curveFits;
    chart.curveFits = nullptr;
    ApplicationUserData* app = TheApplicationUserData();
    BXVirtualDataBase* view = chart.dataView;
    if (!arrays || !variables || count <= 0 || !app || !view) return;
    char* shared = view->GetPointerToVariableName(sharedVariable);
    if (!shared) return;

    std::vector<PairDefinitions> defs(static_cast<size_t>(count));
    bool any = false;
    for (long i = 0; i < count; ++i) {
        char* name = view->GetPointerToVariableName(variables[i]);
        if (!name) continue;
        char* a = nullptr;
        unsigned char *b = nullptr, *c = nullptr;
        PairDefinitions& d = defs[static_cast<size_t>(i)];
        // The independent variable's name is passed first, so the two names change places with the
        // orientation.
        char* kinds = orientation == 0 ? app->GetAllTypesOfCurveFitFforThisPair(name, shared, &d.count, &a, &b, &c)
                                       : app->GetAllTypesOfCurveFitFforThisPair(shared, name, &d.count, &a, &b, &c);
        // The returned arrays are owned from here on, which frees them on each of the later
        // returns.
        d.kinds.reset(kinds);
        d.parameters.reset(a);
        d.flags.reset(b);
        d.bytes.reset(c);
        // The loops below index the kinds up to the count, so a null array must come with a count
        // of 0.
        if (!kinds) d.count = 0;
        any = any || d.count > 0;
    }
    if (!any) return;

    auto* holder = new (std::nothrow) HolderForAssembliesOfDifferentCurveFits;
    if (!holder) return;
    // Handed to the chart before it is filled. If memory runs out later, the function simply
    // returns and the fits already made stay with the chart.
    chart.curveFits = holder;
    // This pass sizes the arrays that the second pass fills, so both must sort the kinds alike; a
    // kind added only below would write past the end. Kinds 1, 3, 9 and 7 give one linear trend,
    // two regressions and one spline.
    long linear = 0, regressions = 0, splines = 0;
    for (const PairDefinitions& d : defs)
        for (long j = 0; j < d.count; ++j) {
            const int kind = d.kinds[static_cast<size_t>(j)];
            linear += kind == 1;
            regressions += (kind >= 2 && kind <= 5) || kind == 9;
            splines += kind == 7;
        }
    bool made = true;
    // The trailing parentheses set every slot to null, so a slot that is never filled can be told
    // from a fit.
    if (linear) made = made && (holder->linearTrends = new (std::nothrow) LinearTrendObject*[linear]()) != nullptr;
    if (regressions)
        made = made && (holder->regressions = new (std::nothrow) GeneralizedRegressionObject*[regressions]()) != nullptr;
    if (splines) made = made && (holder->splines = new (std::nothrow) NaturalSpline*[splines]()) != nullptr;
    if (!made) {
        delete holder;
        chart.curveFits = nullptr;
        return;
    }
    holder->numberOfLinearTrends = linear;
    holder->numberOfRegressions = regressions;
    holder->numberOfSplines = splines;

    const int mode = chart.curveFit.equationLabel;
    long nextLinear = 0, nextRegression = 0, nextSpline = 0, equations = 0;
    char text[512];
    for (long i = 0; i < count; ++i) {
        const PairDefinitions& d = defs[static_cast<size_t>(i)];
        const double* x = orientation == 0 ? arrays[i] : arrays[count];
        const double* y = orientation == 0 ? arrays[count] : arrays[i];
        for (long j = 0; j < d.count; ++j) {
            const int kind = d.kinds[static_cast<size_t>(j)];
            const int parameter = d.parameters[static_cast<size_t>(j)];
            if (kind == 1) {
                auto* fit = new (std::nothrow) LinearTrendObject(x, y, n, parameter);
                if (!fit) {
                    SendCharMessage("@ mem 45 813p");
                    return;
                }
                holder->linearTrends[nextLinear++] = fit;
                SetLinePropertyForLinearTrendObject(fit, i);
                // 1 shows the first band, 2 the second, 3 both, and any other value neither.
                const int flags = d.flags[static_cast<size_t>(j)];
                fit->showBand = flags == 1 || flags == 3;
                fit->showSecondBand = flags == 2 || flags == 3;
                fit->confidenceLevelCode = d.bytes[static_cast<size_t>(j)];
                if (mode > 0) {
                    FillInTheLinearTrendEquation(fit, orientation, mode, text, sizeof text);
                    InstallTextAsEquation(text, firstEquation + equations, i);
                }
                // Counted even when no text is installed. With firstEquation 4, the third line or
                // regression gets number 6.
                ++equations;
            } else if (kind >= 2 && kind <= 5) {
                int ok = 0;
                // Kind 2 takes its parameter from the definition. Kinds 3 to 5 pass a fixed 2 and
                // differ in the next argument, which runs from 1 to 3.
                auto* fit = kind == 2 ? new (std::nothrow) GeneralizedRegressionObject(x, y, n, parameter, 0, &ok)
                                      : new (std::nothrow) GeneralizedRegressionObject(x, y, n, 2, kind - 2, &ok);
                if (!fit) {
                    SendCharMessage("@ mem 45 8aa13p");
                    return;
                }
                // Kept even when its computation failed: the drawing reports it.
                holder->regressions[nextRegression++] = fit;
                SetLinePropertyForGeneralizedRegressionObect(fit, i);
                if (mode > 0) {
                    // Emptied first, so that the previous fit's equation is not installed again if
                    // nothing is written.
                    text[0] = 0;
                    fit->FillInTheEquationString(text, sizeof text, orientation);
                    InstallTextAsEquation(text, firstEquation + equations, i);
                }
                ++equations;
            } else if (kind == 7) {
                int ok = 0;
                // The spline takes the whole table and two column indexes, not the x and y
                // columns, so the orientation is applied once more here.
                const long yIndex = orientation == 0 ? count : i, xIndex = orientation == 0 ? i : count;
                auto* fit = new (std::nothrow) NaturalSpline(arrays, yIndex, xIndex, static_cast<int>(n), &ok);
                if (fit && ok) {
                    SetLinePropertyForNaturalSplineObject(fit, i);
                    holder->splines[nextSpline] = fit;
                } else {
                    SendCharMessage("Spline fail", ok, reinterpret_cast<long>(fit));
                    delete fit;
                }
                // Advances after a failure too, which leaves that slot null; anything that walks
                // the splines by their count has to expect this.
                ++nextSpline;
            } else if (kind == 9) {
                char* xName = view->GetPointerToVariableName(orientation == 0 ? variables[i] : sharedVariable);
                char* yName = view->GetPointerToVariableName(orientation == 0 ? sharedVariable : variables[i]);
                // Built from the two names alone, without the data columns. A missing name is
                // handled like a failed allocation and ends the whole function.
                auto* fit = xName && yName ? new (std::nothrow) GeneralizedRegressionObject(xName, yName) : nullptr;
                if (!fit) {
                    SendCharMessage("@ mem 45 8aa13p");
                    return;
                }
                // Shares the array and the running index with kinds 2 to 5, but installs no
                // equation and does not advance the equation number.
                holder->regressions[nextRegression++] = fit;
                SetLinePropertyForGeneralizedRegressionObect(fit, i);
            }
        }
    }
}
