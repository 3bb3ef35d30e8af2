#pragma once
// The computing side of the user-defined regression sheet, with no window: the parameter
// parser and its messages, the preview curve of an equation over the range of the
// independent variable, the non-linear fit of the named parameters with its running
// messages, and the rule that breaks a drawn curve where it leaves the data's y range.
//
// Equations are compiled over the names x, a to w and z (RegressionLibrary.h); each value
// lives in the slot of its name's position (slot 0 is the current x), 30 slots in all. A
// parameter text is a run of name=value; items; spaces are ignored, letter case of names
// too, and naming a parameter twice keeps the later value (one parameter).
//
// The fit hands the engine exactly the parameters the text named, packed in name-list
// order (a text naming b and c fits b and c), and unpacks them into their slots at every
// callback; after the fit the parameter text reads "b = …;  c = …;  " with those names.
// The outcome is the engine's final notification: a fit that never reached it (stopped by
// an evaluation error, refused by the engine's input checks) reports no result.
//
// What the sheet shows is reached through three virtual members, which the dialog
// overrides: InsertMessage (the message list), ShowParameterText (its parameter field) and
// Draw3 (the progress curve). Data arrays are 0-based here; the engine's are 1-based.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class OpcodeBlockPlan;
class OpcodeKeptValues;
class SearchableBxNamedObjectList;
struct FuctionDefinition;
struct Opcode;

inline constexpr int kPreviewPoints = 200;
inline constexpr int kRegressionSlots = 30;
inline constexpr int kMaximumRegressionParameters = 24;

// The fit's status before its final notification, and the engine's statuses the messages
// tell apart.
enum UserRegressionStatus : int {
    kRegressionStatusNone = -1,
    kRegressionStatusConverged = 0,
    kRegressionStatusSingular = 3,
    kRegressionStatusLimit = 6,
};

class UserRegressionComputation {
public:
    UserRegressionComputation();
    virtual ~UserRegressionComputation();
    UserRegressionComputation(const UserRegressionComputation&) = delete;
    UserRegressionComputation& operator=(const UserRegressionComputation&) = delete;

    // ---- what the sheet shows (the dialog overrides these)
    virtual void InsertMessage(const char* text) = 0;
    // The parameter field, rewritten during and after a fit.
    virtual void ShowParameterText(const std::string& text) { (void)text; }
    // The progress curve over the data's x (0-based, n values), drawn at once.
    virtual void Draw3(double* x, double* y, long n) { (void)x, (void)y, (void)n; }

    // ---- parameters
    // Parses «name=value;» items into slots[position of name]: the number of distinct names
    // set, or 0 (with its message) at the first item that fails; values set before it stay.
    // named (optional, kRegressionSlots flags) marks each slot the text set.
    int PopulateTheParameters(double* slots, SearchableBxNamedObjectList* names, const char* text,
                              unsigned char* named = nullptr);
    // The messages of an evaluator code other than success.
    void ReportEvaluationError(int code);
    // The maximum number of iterations read from its field: 6 for 5 or less (an empty or
    // unreadable field included), at most 500.
    static int MaximumIterationsFromText(const char* text);

    // ---- preview
    // The curve of the equation at 200 points from minimum in steps of (maximum - minimum)
    // / 200, the last one step below the maximum. 1 when all points were computed (the
    // preview is then held); 0 otherwise, and no preview is held (a failed evaluation
    // reports its error, a compile error its text).
    int GenerateCurrentFunction(const std::string& equation, const std::string& parameters, double minimum,
                                double maximum);
    bool HasPreview() const { return !previewX.empty(); }
    const std::vector<double>& PreviewX() const { return previewX; }
    const std::vector<double>& PreviewY() const { return previewY; }
    void FreePreview();

    // ---- fit
    // Fits the parameters of the text to the n points (x, y) and writes its messages; the
    // parameter text is rewritten with the fitted values. Nothing is done (no message) for
    // an empty equation or without points.
    void Calculate(const std::string& equation, const std::string& parameters, const std::string& iterationText,
                   const double* x, const double* y, long n);
    // The text the parameter field holds after the last fit (or as handed to it).
    const std::string& ParameterText() const { return parameterText; }
    int Status() const { return status; }
    bool NoResults() const { return noResults; }
    // The engine's callback (arrays from 1).
    void FillInPredictedValuesFromFexternalDynamicOrProvideResults(double* parameters, long count, double* x, long n,
                                                                   double* y, int type, int* stop);

    // ---- compiled function for a pair definition: null for an empty equation or one that
    // does not compile (no message); the parameter text's messages may appear.
    FuctionDefinition* GenerateVoidPtrToNewCompiledFunction(const std::string& equation,
                                                             const std::string& parameters);

    // ---- drawing rule
    // Which points of a curve are drawn and how: kCurveMove starts a new segment, kCurveLine
    // draws to the point, kCurveSkip leaves it out. The first point is a move; a point
    // inside [yMinimum, yMaximum] is drawn to (a move when the points just before it were
    // skipped); the first two points outside in a row are drawn to, later ones skipped.
    enum CurveStep : unsigned char { kCurveMove, kCurveLine, kCurveSkip };
    static std::vector<CurveStep> CurveBreaks(const double* y, long n, double yMinimum, double yMaximum);

protected:
    // The equation prepared and compiled, or null (its error text added as a message when
    // report is set).
    Opcode* CompileEquation(const std::string& equation, bool report);
    // The equation's value with the slots as they stand; the evaluator's code.
    int Evaluate(Opcode* program, double* result);
    // The fit's model at n points x (slot 0), the other slots as they stand: kOpcodeDefined
    // with y filled, or the code of the first point that has no value. A block of points
    // at a time when the equation allows it (the values and codes are the evaluator's).
    int EvaluateTheFitAtPoints(const double* x, long n, double* y);
    // Progress redraws come at most once per 2 ticks, and no sooner after the last one ended
    // than kProgressCostMultiple times what it took; a final one always.
    void DrawProgress(double* x, double* y, long n, bool final);
    static constexpr uint64_t kProgressCostMultiple = 4;

    SearchableBxNamedObjectList* names = nullptr;   // owned, made once
    std::vector<double> previewX, previewY;
    double* slots = nullptr;                        // the slots being evaluated (not owned)

    // fit state
    Opcode* fitProgram = nullptr;                   // set only while the engine runs
    std::unique_ptr<OpcodeBlockPlan> fitPlan;       // its block evaluation, when it has one
    std::unique_ptr<OpcodeKeptValues> fitKept;      // the model's parts kept between calls
    const double* fitKeptX = nullptr;               // the points they were kept over
    bool keepSubtrees = true;                       // whether a fit keeps them (tests compare)
    static constexpr size_t kKeptSubtreeBytes = size_t{256} << 20;
    double fitSlots[kRegressionSlots] = {};
    int fitSlotOfParameter[kMaximumRegressionParameters + 1] = {};   // [1..count]
    long fitParameterCount = 0;
    bool noResults = true;
    int status = kRegressionStatusNone;
    std::string parameterText;
    unsigned long lastProgressTick = 0;
    uint64_t lastProgressEnd = 0, lastProgressCost = 0;   // microseconds of the platform clock
    bool progressDrawn = false;
};

// The engine's callback; userData is the computation.
void FillInPredictedValuesFromFexternalStatic(double* parameters, long count, double* x, long n, double* y,
                                              void* userData, int type, int* stop);
