// The user regression's computing side: parameters, preview, fit and its messages.
#include "dialogs/curvefit/UserRegressionFit.h"

#include "dialogs/curvefit/RegressionLibrary.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "model/formula/Opcode.h"
#include "model/formula/OpcodeBlocks.h"
#include "model/formula/OpcodeEvaluator.h"
#include "numerics/nonlinear/UserRegression.h"
#include "platform/core/Time.h"
#include "platform/core/System.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// The evaluator's value callback: slot i of the slots being evaluated.
int RegressionSlotValue(int index, double* out, void* user)
{
    // A null user pointer or an index outside 0 to kRegressionSlots - 1 reads as 0.0, so the array
    // is not indexed out of range.
    const double* slots = static_cast<const double*>(user);
    *out = slots && index >= 0 && index < kRegressionSlots ? slots[index] : 0.0;
    // The slot is reported as found even when 0.0 stood in for it, so an unset slot does not stop
    // the evaluation.
    return 1;
}

// The block evaluator's source: slot 0 runs over the points, the other slots are the same
// at every point.
struct RegressionPoints {
    // Points to the first data point, counted from 0. The engine's arrays start at 1, so its
    // callback passes x + 1 down to here.
    const double* x;
    // The whole slot array, indexed by slot number. Entry 0 is not read through this pointer,
    // because slot 0 comes from x.
    const double* slots;
};

// Slot 0 lies side by side in the caller's x; the parameters are one number each.
const double* RegressionPointsStored(int variable, long first, int, void* user)
{
    const auto* points = static_cast<const RegressionPoints*>(user);
    // A parameter has no array with one entry per point, so there is no pointer to hand out for
    // it.
    return variable == 0 ? points->x + first : nullptr;
}

bool RegressionPointNumber(int variable, double* out, void* user)
{
    // Slot 0 changes from point to point, so it has no single number that could stand for a block.
    if (variable == 0) return false;
    const auto* points = static_cast<const RegressionPoints*>(user);
    *out = variable > 0 && variable < kRegressionSlots ? points->slots[variable] : 0.0;
    return true;
}

// Writes count values for the points first to first + count - 1. Slot 0 is copied from the data,
// and a parameter is repeated, so a slot holding 2.5 with count 3 gives 2.5, 2.5, 2.5.
void RegressionPointColumn(int variable, long first, int count, double* out, void* user)
{
    const auto* points = static_cast<const RegressionPoints*>(user);
    if (variable == 0) {
        std::memcpy(out, points->x + first, static_cast<size_t>(count) * sizeof(double));
        return;
    }
    const double v = variable > 0 && variable < kRegressionSlots ? points->slots[variable] : 0.0;
    for (int i = 0; i < count; ++i) out[i] = v;
}

// Removes the space character and nothing else, so "b = 2;  c = 5;  " becomes "b=2;c=5;". A tab
// stays in the text and ends up in a name or a number.
std::string WithoutSpaces(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p)
        if (*p != ' ') out += *p;
    return out;
}

}  // namespace

UserRegressionComputation::UserRegressionComputation() : names(NewRegressionNameList()) {}

UserRegressionComputation::~UserRegressionComputation() { delete names; }

// Takes one item off the front of the text per pass. "a=1;b=2;" sets two slots and returns 2.
// "a=1;b=2" stores a, then finds no semicolon after b and returns 0, with the 1 still in a's slot.
// A caller that needs the whole text to be valid must test the result rather than the values.
int UserRegressionComputation::PopulateTheParameters(double* values, SearchableBxNamedObjectList* list,
                                                     const char* text, unsigned char* named)
{
    if (!values || !list || !text || !text[0]) return 0;
    unsigned char seen[kRegressionSlots] = {};
    std::string rest = WithoutSpaces(text);
    int count = 0;
    // The loop ends when no '=' is left, so leftover text such as a second semicolon at the end is
    // dropped without a message.
    while (!rest.empty() && rest.find('=') != std::string::npos) {
        const size_t equals = rest.find('=');
        const size_t semicolon = rest.find(';');
        // An item needs a name, an '=' and then a semicolon. "=1;" fails for its missing name, and
        // "a;b=1;" because the first semicolon comes before the first '='.
        if (semicolon == std::string::npos || semicolon < equals || equals == 0) {
            InsertMessage("Warning: Parameter Format Error");
            return 0;
        }
        const std::string name = rest.substr(0, equals);
        const std::string number = rest.substr(equals + 1, semicolon - equals - 1);
        rest.erase(0, semicolon + 1);
        // The position found in the name list is also the slot number, so the list's order and the
        // slot layout must stay in step.
        const int32_t position = list->DoesItExistReturnAbsolutePosBinarySearch(name.c_str());
        // Position 0 is x, which the points supply, so a text that tries to set x is refused like
        // an unknown name.
        if (position < 1 || position >= kFunctionNamedValues) {
            InsertMessage("Illegal Parameter Name Ignored (Set to 0)");
            return 0;
        }
        double value = 0;
        if (!LegalFloatingPointValue(number.c_str(), &value)) {
            InsertMessage("Non-numeric Parameter Value Ignored (Set to 0)");
            return 0;
        }
        values[position] = value;
        // "a=1;a=2;" stores 2 and counts one name, which keeps the result equal to the number of
        // slots set.
        if (!seen[position]) {
            seen[position] = 1;
            ++count;
        }
        if (named) named[position] = 1;
    }
    return count;
}

// Sorts the codes into three groups: trouble with the program itself, shown with its number, a
// power that has no value, and any other code as an argument an arithmetic function cannot take.
void UserRegressionComputation::ReportEvaluationError(int code)
{
    if (code == kOpcodeValueNotLoaded || code == kOpcodeUnknownInstruction || code == kOpcodeInternalError ||
        code == kOpcodeUndefined) {
        InsertMessage("Expression Error:");
        InsertMessage(std::to_string(code).c_str());
    } else if (code == kOpcodeNegativeBasePower) {
        InsertMessage("Exponentiation (^) error");
        InsertMessage("x < 0 AND y is not an Integer OR");
        InsertMessage("x = 0 AND y <= 0");
        InsertMessage("Check your equation and try again.");
    } else {
        InsertMessage("Illegal Value passed to");
        InsertMessage("a standard arithmetic function.");
        InsertMessage("Check your equation and try again.");
    }
}

int UserRegressionComputation::MaximumIterationsFromText(const char* text)
{
    double value = 0;
    if (!text || !LegalFloatingPointValue(text, &value) || !std::isfinite(value)) return 6;
    // The fraction is cut before the limits are tested: "5.9" becomes 5 and gives 6, "7.9" gives 7
    // and "1000" gives 500. The limits are tested on the double, so a huge number is not converted
    // to int.
    const double whole = std::trunc(value);
    if (whole <= 5) return 6;
    if (whole > 500) return 500;
    return static_cast<int>(whole);
}

// The caller owns the returned program and must hand it to DeleteTheOpcode. Work is done on a copy
// of the equation, because stripping changes the text and the compiler is given a writable buffer.
Opcode* UserRegressionComputation::CompileEquation(const std::string& equation, bool report)
{
    if (equation.empty() || !names) return nullptr;
    std::string text = equation;
    StripLeftHandSideAndSpaces(text);
    if (text.empty()) return nullptr;
    char message[kFormulaMessageSize] = {};
    Opcode* program = CreateOpCodeFromTextStringPlainFunction(text.data(), names, message, sizeof message);
    if (!program && report && message[0]) InsertMessage(message);
    return program;
}

// The value callback reads through the slots member, so a caller points it at its own array first
// and clears it afterwards. While it is null, the callback supplies 0.0 for any slot.
int UserRegressionComputation::Evaluate(Opcode* program, double* result)
{
    return ExecuteOpCodeForPlainFunctions(program, RegressionSlotValue, slots, StandardAritmeticFuction,
                                          kNumberOfStandardAritmeticFunctions, result);
}

int UserRegressionComputation::EvaluateTheFitAtPoints(const double* x, long n, double* y)
{
    // Without a block plan the points are evaluated one by one, with x written into slot 0 of the
    // fit's own array. A failing point ends the loop, so the entries of y after it are not
    // written.
    if (!fitPlan) {
        slots = fitSlots;
        for (long i = 0; i < n; ++i) {
            fitSlots[0] = x[i];
            const int code = Evaluate(fitProgram, &y[i]);
            if (code != kOpcodeDefined) {
                slots = nullptr;
                return code;
            }
        }
        slots = nullptr;
        return kOpcodeDefined;
    }
    // The block path leaves the slots member alone: its callbacks get the points and the
    // parameters through this local, which has to outlive the call below.
    RegressionPoints points{x, fitSlots};
    OpcodeBlockSource source;
    source.column = RegressionPointColumn;
    source.stored = RegressionPointsStored;
    source.number = RegressionPointNumber;
    source.standard = StandardAritmeticFuction;
    source.user = &points;
    return fitPlan->RunEveryRow(source, n, y, fitKept.get());
}

void UserRegressionComputation::FreePreview()
{
    previewX.clear();
    previewY.clear();
}

int UserRegressionComputation::GenerateCurrentFunction(const std::string& equation, const std::string& parameters,
                                                       double minimum, double maximum)
{
    Opcode* program = CompileEquation(equation, true);
    if (!program) return 0;
    FreePreview();
    double values[kRegressionSlots] = {};
    // The result is not tested, so after a bad item the preview is computed with the values read
    // before it and 0 for the rest.
    if (!parameters.empty()) PopulateTheParameters(values, names, parameters.c_str());
    std::vector<double> xs(kPreviewPoints), ys(kPreviewPoints);
    // Dividing by the number of points rather than the number of intervals keeps the maximum out:
    // 0 to 10 gives a step of 0.05 and a last x of 9.95.
    const double step = (maximum - minimum) / kPreviewPoints;
    slots = values;
    int code = kOpcodeDefined;
    // The points go into local vectors and are swapped into the members after the last one
    // succeeds, so a failure midway does not leave half a curve.
    for (int j = 0; j < kPreviewPoints && code == kOpcodeDefined; ++j) {
        xs[j] = values[0] = minimum + j * step;
        code = Evaluate(program, &ys[j]);
    }
    // Cleared before values goes out of scope, since the member would otherwise point at a dead
    // stack array.
    slots = nullptr;
    DeleteTheOpcode(program);
    if (code != kOpcodeDefined) {
        ReportEvaluationError(code);
        return 0;
    }
    previewX.swap(xs);
    previewY.swap(ys);
    return 1;
}

void UserRegressionComputation::Calculate(const std::string& equation, const std::string& parameters,
                                          const std::string& iterationText, const double* x, const double* y, long n)
{
    // The outcome is reset before the early return, so a call without points does not show the
    // previous fit's status.
    noResults = true;
    status = kRegressionStatusNone;
    parameterText = parameters;
    if (equation.empty() || !x || !y || n <= 0) return;
    InsertMessage("-");
    InsertMessage("Evaluating Function:");
    InsertMessage(equation.c_str());
    InsertMessage("Initial Parameters");
    InsertMessage(parameters.c_str());

    Opcode* program = CompileEquation(equation, true);
    long count = 0;
    if (program) {
        noResults = false;
        std::memset(fitSlots, 0, sizeof fitSlots);
        unsigned char named[kRegressionSlots] = {};
        if (!parameters.empty()) count = PopulateTheParameters(fitSlots, names, parameters.c_str(), named);
        fitParameterCount = 0;
        // Scanning by slot puts the parameters in name-list order, not text order: "c=5;b=2;"
        // makes b parameter 1 and c parameter 2. When parsing failed, count is 0 and the loop does
        // not run, although some flags may be set.
        for (int s = 1; s < kFunctionNamedValues && count > 0; ++s)
            if (named[s]) fitSlotOfParameter[++fitParameterCount] = s;
        count = fitParameterCount;
    }
    if (count > 0) {
        // The engine's callback evaluates through this member and stops the fit when it is null,
        // so it must be set before the engine is created.
        fitProgram = program;
        fitPlan = OpcodeBlockPlan::Make(program, -1, kNumberOfStandardAritmeticFunctions, kNumberOfStandardVariableFunctions);
        // A column of the Jacobian moves one parameter from the point: the parts of the
        // model that do not read it are kept from the point's evaluation and read again.
        fitKeptX = nullptr;
        // The mask selects the slots whose change matters to kept values: 30 low bits with bit 0
        // cleared, leaving slots 1 to 29. Slot 0 is left out because x varies along the points
        // rather than between calls.
        if (fitPlan && keepSubtrees)
            fitKept = OpcodeKeptValues::Make(*fitPlan, ((uint64_t{1} << kRegressionSlots) - 1) & ~uint64_t{1}, n,
                                             kKeptSubtreeBytes);
        // The engine takes writable arrays: it is handed copies, so the caller's data stays
        // as it is whatever the engine does with them.
        std::vector<double> xs(x, x + n), ys(y, y + n), packed(count + 2, 0.0);
        // Entry 0 is unused because the engine counts from 1, so count values need at least count
        // + 1 entries.
        for (long j = 1; j <= count; ++j) packed[j] = fitSlots[fitSlotOfParameter[j]];
        progressDrawn = false;
        lastProgressEnd = lastProgressCost = 0;
        const int maximum = MaximumIterationsFromText(iterationText.c_str());
        // The fit runs inside this expression, and the object is of no use afterwards. If the
        // allocation fails, delete gets a null pointer and status stays at kRegressionStatusNone,
        // which is reported below as no result.
        delete new (std::nothrow) BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(
            xs.data(), ys.data(), n, this, packed.data(), count, FillInPredictedValuesFromFexternalStatic, maximum);
        fitProgram = nullptr;
        // The kept values were made from the plan and the plan from the program, so they are
        // released in the reverse order, with the program last.
        fitKept.reset();
        fitPlan.reset();
    } else {
        InsertMessage("Check the function parameters: No valid parameters detected");
        noResults = true;
    }
    // Reached from both branches, because an equation can compile while its parameter text yields
    // nothing to fit.
    if (program) DeleteTheOpcode(program);
    slots = nullptr;

    // Tested first, because an evaluation error sets noResults whatever status says. Convergence
    // and the iteration limit are the two outcomes that leave a held preview in place.
    if (noResults || status == kRegressionStatusNone) {
        InsertMessage("No relevant results available.");
        FreePreview();
    } else if (status == kRegressionStatusConverged) {
        InsertMessage("Results converged to machine precision");
    } else if (status == kRegressionStatusLimit) {
        InsertMessage("Iteration stopped at Max Iteration.");
    } else if (status == kRegressionStatusSingular) {
        InsertMessage("Calculations terminated due to a singularity.");
        InsertMessage("This commonly occur when Data and Model Function has opposite response.");
        FreePreview();
    } else {
        InsertMessage("Poor or Invalid results available due most likely to");
        InsertMessage("a Data vs. Function/Parameters incompatibility");
        InsertMessage("If the fit is good, the Model Function probably contain(s)");
        InsertMessage("one or more superfluous (and wrong) terms which prevents consistent convergence.");
        FreePreview();
    }
}

void UserRegressionComputation::FillInPredictedValuesFromFexternalDynamicOrProvideResults(
    double* parameters, long count, double* x, long n, double* y, int type, int* stop)
{
    *stop = 0;
    if (type == kPurposeResultCode) {
        // The engine's last call: count carries its result code.
        SysBeep(1);
        status = static_cast<int>(count);
        return;
    }
    // The count must match the one set up by Calculate, because the loop below uses it to index
    // fitSlotOfParameter.
    if (!parameters || !x || count > kMaximumRegressionParameters || count != fitParameterCount) {
        SendCharMessage("@34 k");
        *stop = 1;
        return;
    }
    if (!fitProgram) {
        noResults = true;
        *stop = 1;
        return;
    }
    // Puts the engine's packed values back into the slots the equation reads, ahead of any
    // evaluation.
    for (long j = 1; j <= count; ++j) fitSlots[fitSlotOfParameter[j]] = parameters[j];
    if (type == kPurposeResiduals) {
        // On this call y holds the residuals. With 10 points, 2 parameters and a sum of squares of
        // 8, the estimate is sqrt(8 / 8) = 1. Without more points than parameters the divisor
        // would be zero or negative, so nothing is written.
        if (n > count) {
            double sum = 0;
            for (long i = 1; i <= n; ++i) sum += y[i] * y[i];
            char number[kRealToStrMaximum];
            realtostr(number, std::sqrt(sum / static_cast<double>(n - count)));
            InsertMessage((std::string("Std. Err. Est.: ") + number).c_str());
        }
        return;
    }
    // The point a Jacobian is taken at keeps its values; its columns only read them. So do
    // the trial steps of the step selection, each of which moves one parameter from the
    // start point.
    if (fitKept) {
        const bool movesOneParameter = type == kPurposeJacobianColumn || type == kPurposeStepTrial ||
                                       type == kPurposeStepSearch || type == kPurposeStepAdjustment;
        fitKept->SetKeeping(!movesOneParameter);
        // Kept values belong to one set of points, so another x array makes them useless.
        if (x + 1 != fitKeptX) fitKept->Forget();
        fitKeptX = x + 1;
    }
    if (const int code = EvaluateTheFitAtPoints(x + 1, n, y + 1); code != kOpcodeDefined) {
        ReportEvaluationError(code);
        noResults = true;
        *stop = 1;
        return;
    }
    if (type == kPurposeTrialPoint || type == kPurposeFinalPoint) DrawProgress(x + 1, y + 1, n, type == kPurposeFinalPoint);
    // The text uses the name, '=' and semicolon form that PopulateTheParameters reads, so it can
    // serve as the start of another fit.
    if (type == kPurposeFinalPoint) {
        std::string text;
        for (long j = 1; j <= count; ++j) {
            char number[kRealToStrMaximum];
            realtostr(number, parameters[j]);
            text += RegressionNameOfSlot(fitSlotOfParameter[j]);
            text += " = ";
            text += number;
            text += ";  ";
            parameterText = text;
            ShowParameterText(parameterText);
        }
    }
}

void UserRegressionComputation::DrawProgress(double* x, double* y, long n, bool final)
{
    // Two clocks are used: ticks for the gap between starts, microseconds for the cost of drawing.
    // A drawing that took 5000 microseconds holds back the next for 20000 after it ended.
    const unsigned long now = TickCount();
    const uint64_t start = PlatformClockMicroseconds();
    // A redraw waits 2 ticks after the last one began and, however long drawing takes,
    // kProgressCostMultiple times the last one's cost after it ended: drawing stays a small
    // share of the fit at any number of points. The final state is always drawn.
    if (!final && progressDrawn &&
        (now - lastProgressTick < 2 || start - lastProgressEnd < kProgressCostMultiple * lastProgressCost))
        return;
    progressDrawn = true;
    lastProgressTick = now;
    Draw3(x, y, n);
    lastProgressEnd = PlatformClockMicroseconds();
    lastProgressCost = lastProgressEnd - start;
}

// The caller owns the definition, which holds the program and its own copy of the parameter
// values. A parameter text that fails still yields a definition, with 0 in the slots not reached.
FuctionDefinition* UserRegressionComputation::GenerateVoidPtrToNewCompiledFunction(const std::string& equation,
                                                                                   const std::string& parameters)
{
    Opcode* program = CompileEquation(equation, false);
    if (!program) return nullptr;
    auto* definition = new (std::nothrow) FuctionDefinition();
    if (!definition) {
        DeleteTheOpcode(program);
        return nullptr;
    }
    definition->program = program;
    if (!parameters.empty()) PopulateTheParameters(definition->values, names, parameters.c_str());
    return definition;
}

std::vector<UserRegressionComputation::CurveStep> UserRegressionComputation::CurveBreaks(const double* y, long n,
                                                                                         double yMinimum,
                                                                                         double yMaximum)
{
    // Points start out as skipped, so the loop below writes an entry just for those that are
    // drawn.
    std::vector<CurveStep> steps(n > 0 ? n : 0, kCurveSkip);
    if (n <= 0) return steps;
    steps[0] = kCurveMove;
    // A first point outside the range already counts as one: with a range of 0 to 10, the values
    // 12, 13, 14 give move, line, skip.
    int outside = y[0] >= yMinimum && y[0] <= yMaximum ? 0 : 1;
    bool broken = false;   // points were skipped since the last one drawn
    for (long i = 1; i < n; ++i) {
        // A NaN fails both comparisons and is handled as a point outside the range.
        const bool inside = y[i] >= yMinimum && y[i] <= yMaximum;
        if (inside) {
            // With a range of 0 to 10, the values 5, 12, 13, 14, 5 give move, line, line, skip,
            // move: the curve runs out of the range and starts afresh where it returns.
            steps[i] = broken ? kCurveMove : kCurveLine;
            outside = 0;
            broken = false;
        } else if (++outside <= 2) {
            steps[i] = broken ? kCurveMove : kCurveLine;
            broken = false;
        } else {
            broken = true;
        }
    }
    return steps;
}

// Bridges the engine's plain function pointer to the member function. Without a computation there
// is nothing to evaluate, so the engine is told to stop.
void FillInPredictedValuesFromFexternalStatic(double* parameters, long count, double* x, long n, double* y,
                                              void* userData, int type, int* stop)
{
    auto* computation = static_cast<UserRegressionComputation*>(userData);
    if (!computation) {
        *stop = 1;
        return;
    }
    computation->FillInPredictedValuesFromFexternalDynamicOrProvideResults(parameters, count, x, n, y, type, stop);
}
