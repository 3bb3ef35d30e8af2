// The property evaluators of the active source rock and of the carrier beds above and
// below it, each in a position form (a depth) and a node form (a node number in the
// caller's numbering; the carriers' members take it unchanged). Every call is counted under
// the evaluator's name with "DFP" or "I". Values come from the stored step the time hits,
// or from the two steps around it, each input interpolated in time by itself and a derived
// property computed once from the interpolated inputs. A time no step belongs to answers
// the undefined value with its log entries.
#include "basin/section/Section.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/source/SourceCarriers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>
#include <string>

namespace {

// Tells the position form of EvaluatorInputs which pair of steps' depths to work out when the time
// falls between two steps. On a time that hits one step the value has no effect, because z is then
// used as it stands. kInSource is the fall-through case there, so a new place needs its own
// branch.
enum EvaluatorPlace : int { kInSource = 0, kInTopCarrier, kInBottomCarrier };

using PositionReader = double (*)(SourceCarriers*, double);
using NodeReader = double (*)(SourceCarriers*, int);

// The three entries of a time without a step.
double NoHitAt(double time)
{
    SendCharMessage("No hit with this time: ");
    SendValueMessage(time);
    SendCharMessage("  #");
    // The undefined value is the answer of the evaluator itself, so callers of NoHitAt can return
    // its result directly and the log is written before they leave.
    return UNDEFINED_VALUE;
}

// Unlike NoHitAt, this logs the evaluator's name and not the time. The joined string is a
// temporary that lives until SendCharMessage returns, so its c_str() is valid for the whole call.
double NamedMiss(const char* name)
{
    SendCharMessage((std::string("No hit with this time in ") + name + "#").c_str());
    return UNDEFINED_VALUE;
}

// The exponent is 0 at temperature 25 and pressure 1, so the density there is exactly 1; it rises
// with pressure and falls with temperature. For temperature 125 and pressure 101 the terms are
// 0.00043 × 10 = 0.0043 and 0.0005 × 100 = 0.05, giving exp(−0.0457), about 0.955.
double CarrierWaterDensity(double temperature, double pressure)
{
    return std::exp(0.00043 * (0.1 * pressure - 0.1) - 0.0005 * (temperature - 25));
}

// The power is 0 at temperature 20, so the result there is 1 and other temperatures scale from it.
// At 100 the numerator is −106.18 − 6.74 = −112.92, divided by 205 this is −0.551, and the
// viscosity is about 0.281. The formula needs a temperature above −105, where the divisor reaches
// 0. Pressure plays no part, so the water viscosity evaluators pass theirs only to the counter.
double CarrierWaterViscosity(double temperature)
{
    return std::pow(10, (1.32729 * (20 - temperature) - 0.001053 * (temperature - 20) * (temperature - 20)) /
                            (temperature + 105));
}

// Position readers.
double PTr(SourceCarriers* s, double z) { return s->GetTransformationRatio(z); }
// The readers are plain functions so that an evaluator can list its inputs in a table. The double
// argument selects the position overload of each accessor, which interpolates along the grid of
// the step; changing the parameter type to int would silently select the node overload instead.
double PRate(SourceCarriers* s, double z) { return s->GetGenerationRate(z); }
double PStress(SourceCarriers* s, double z) { return s->GetOverBurdenStress(z); }
double PMatrix(SourceCarriers* s, double z) { return s->GetRockMatrixDensity(z); }
double PVolume(SourceCarriers* s, double z) { return s->GetVolumeFractionKerogen(z); }
double PMass(SourceCarriers* s, double z) { return s->GetMassFractionKerogen(z); }
double PTemperature(SourceCarriers* s, double z) { return s->GetTemperature(z); }
double PApi(SourceCarriers* s, double z) { return s->GetAPI(z); }
double PGor(SourceCarriers* s, double z) { return s->GetGOR(z); }
double PGas(SourceCarriers* s, double z) { return s->GetSurfGasDensity(z); }
// From here the readers look in the carrier beds, whose grids are separate from the source grid.
// Each must be paired with the matching EvaluatorPlace, since that decides which depths the two
// steps are read at.
double PApiAbove(SourceCarriers* s, double z) { return s->GetAPIAbove(z); }
double PGorAbove(SourceCarriers* s, double z) { return s->GetGORAbove(z); }
double PGasAbove(SourceCarriers* s, double z) { return s->GetSurfGasDensityAbove(z); }
double PTAbove(SourceCarriers* s, double z) { return s->TopCarrierGetTemperature(z); }
double PApiBelow(SourceCarriers* s, double z) { return s->GetAPIBelow(z); }
double PGorBelow(SourceCarriers* s, double z) { return s->GetGORBelow(z); }
double PGasBelow(SourceCarriers* s, double z) { return s->GetSurfGasDensityBelow(z); }
double PTBelow(SourceCarriers* s, double z) { return s->BotCarrierGetTemperature(z); }
double PPAbove(SourceCarriers* s, double z) { return s->TopCarrierGetWaterPressure(z); }
double PPBelow(SourceCarriers* s, double z) { return s->BottomCarrierGetWaterPressure(z); }
// Node readers.
double NTr(SourceCarriers* s, int j) { return s->GetTransformationRatio(j); }
// The int argument selects the node overload, which reads the stored value without any search and
// moves no cursor. A node outside the grid yields 0, not the undefined value, so an evaluator
// reports a miss only for the time and never for the node.
double NRate(SourceCarriers* s, int j) { return s->GetGenerationRate(j); }
double NStress(SourceCarriers* s, int j) { return s->GetOverBurdenStress(j); }
double NMatrix(SourceCarriers* s, int j) { return s->GetRockMatrixDensity(j); }
double NVolume(SourceCarriers* s, int j) { return s->GetVolumeFractionKerogen(j); }
double NMass(SourceCarriers* s, int j) { return s->GetMassFractionKerogen(j); }
double NTemperature(SourceCarriers* s, int j) { return s->GetTemperature(j); }
double NApi(SourceCarriers* s, int j) { return s->GetAPI(j); }
double NGor(SourceCarriers* s, int j) { return s->GetGOR(j); }
double NGas(SourceCarriers* s, int j) { return s->GetSurfGasDensity(j); }
// Carrier nodes are checked against the node count of that carrier in that step, not against the
// source grid's n. A step that holds no such carrier has count 0 and therefore reads 0 for every
// node.
double NApiAbove(SourceCarriers* s, int j) { return s->GetAPIAbove(j); }
double NGorAbove(SourceCarriers* s, int j) { return s->GetGORAbove(j); }
double NGasAbove(SourceCarriers* s, int j) { return s->GetSurfGasDensityAbove(j); }
double NTAbove(SourceCarriers* s, int j) { return s->TopCarrierGetTemperature(j); }
double NApiBelow(SourceCarriers* s, int j) { return s->GetAPIBelow(j); }
double NGorBelow(SourceCarriers* s, int j) { return s->GetGORBelow(j); }
double NGasBelow(SourceCarriers* s, int j) { return s->GetSurfGasDensityBelow(j); }
double NTBelow(SourceCarriers* s, int j) { return s->BotCarrierGetTemperature(j); }
double NPAbove(SourceCarriers* s, int j) { return s->TopCarrierGetWaterPressure(j); }
double NPBelow(SourceCarriers* s, int j) { return s->BottomCarrierGetWaterPressure(j); }

} // namespace

// Common entry of both EvaluatorInputs forms. On true, older is set, and younger is set only if
// two steps surround the time. On false the step pointers are not assigned, so a caller must leave
// before using them.
bool Section::FindTheStepsAround(double time, StepsAroundTime* steps)
{
    int lower = 0, upper = 0;
    // The translation fills the two indices, the times of the two steps and the time in internal
    // form. Later interpolation uses internal together with olderTime and youngerTime, not the
    // caller's time.
    steps->found =
        TranslateTimeToGridIndices(time, &lower, &upper, &steps->olderTime, &steps->youngerTime, &steps->internal);
    // The test of Active() has to come before the next line, because a negative number would index
    // sourceGrids_ out of bounds. It also lets evaluators use Active() as an index without testing
    // it again once their inputs were read.
    if (!steps->found || Active() < 0) return false;
    steps->older = sourceGrids_[Active()][lower];
    // Steps are stored from the oldest to the youngest, so the lower index is the older one. With
    // found equal to 1 the time belongs to a single step and younger is null; code that reads
    // younger must check found first.
    steps->younger = steps->found == 1 ? nullptr : sourceGrids_[Active()][upper];
    return true;
}

// Fills values[0] to values[k − 1] in the order of the read table, so both arrays need at least k
// entries. step and zStep may be null when the caller doesn't need them. When the answer is false,
// none of the outputs has been written.
bool Section::EvaluatorInputs(double time, double z, int where, int k, const PositionReader* read, double* values,
                              SourceCarriers** step, double* zStep)
{
    StepsAroundTime around;
    if (!FindTheStepsAround(time, &around)) return false;
    SourceCarriers* older = around.older;
    // The step handed back is the older one in both cases. Callers use it for data that is not
    // blended in time, such as a lookup on its grid.
    if (step) *step = older;
    // On a single step there is nothing to blend: the inputs are read at z itself and the same z
    // is handed back as the depth in that step.
    if (around.found == 1) {
        for (int i = 0; i < k; i++) values[i] = read[i](older, z);
        if (zStep) *zStep = z;
        return true;
    }
    SourceCarriers* younger = around.younger;
    const double internal = around.internal;
    // Both depths start at z, so they hold a defined number even if a mapping below were to leave
    // one of them alone.
    double zOlder = z, zYounger = z;
    // The depth z belongs to the requested time, while each stored step has its own grid at its
    // own depths. The mapping gives one depth per step for this place, and the bed named by
    // `where` decides which mapping applies.
    if (where == kInTopCarrier)
        GetPositionsInTheTwoTopCarriers(z, internal, older, younger, &zOlder, &zYounger);
    else if (where == kInBottomCarrier)
        GetPositionsInTheTwoBotCarriers(z, internal, older, younger, &zOlder, &zYounger);
    else
        GetPositionsInTheTwoSources(z, internal, older, younger, &zOlder, &zYounger);
    // Each step is read at its own depth, then the two values are joined in time. Every time must
    // stay beside the value of its own step: with 0.4 at time 10 and 0.2 at time 20, time 15 gives
    // 0.3. Swapping only the values would reverse the trend without any message.
    for (int i = 0; i < k; i++)
        values[i] = YofX(around.youngerTime, read[i](younger, zYounger), around.olderTime, read[i](older, zOlder),
                         internal);
    // The depth handed back must fit the step handed back, so it is the one in the older step.
    // GetRateOfMassTransfer relies on this pair when it reads another array on that step's grid.
    if (zStep) *zStep = zOlder;
    return true;
}

// The node form needs no depth mapping, since the same node number is read in both steps. It also
// does no renumbering: callers working on the source grid translate their node first, and carrier
// callers pass theirs as it is.
bool Section::EvaluatorInputs(double time, int node, int k, const NodeReader* read, double* values,
                              SourceCarriers** step)
{
    StepsAroundTime around;
    if (!FindTheStepsAround(time, &around)) return false;
    if (step) *step = around.older;
    // The conditional evaluates only the chosen side, which keeps the null younger pointer of a
    // single-step hit from being used.
    for (int i = 0; i < k; i++)
        values[i] = around.found == 1 ? read[i](around.older, node)
                                      : YofX(around.youngerTime, read[i](around.younger, node), around.olderTime,
                                             read[i](around.older, node), around.internal);
    return true;
}

// Reads the kerogen set of one cell at a given transformation ratio. v must have room for 8
// values. False means that no set is stored for the cell, or that the cell is outside the record,
// and v is then left as it was.
bool Section::KerogenValuesOfCell(int cell, double tr, double* v) const
{
    const int a = Active();
    // A source rock may have no property record, and the active number may be negative; both end
    // as a null kerogen. The order of the tests matters, as each one guards the indexing or the
    // call after it.
    KerogenProperty* kerogen = a >= 0 && sourceProperties_[a] ? sourceProperties_[a]->KerPropForGridCell(cell) : nullptr;
    if (!kerogen) return false;
    // KerogenQuantityOf picks from these slots by number: 1 and 2 for bulk viscosity, 3 and 4 for
    // shear viscosity, 6 and 7 for diffusion. A change of order here has to be made there too.
    kerogen->GetValuesAtTr(tr, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
    return true;
}

// ---- Simple reads -----------------------------------------------------------------------------------

double Section::OverburdenStressAnywhere(double time, double z)
{
    // This evaluator has no node form, so its name is counted without the "DFP" or "I" ending of
    // the others.
    Handshake_Counter("OverburdenStress", time, z);
    // The value comes from the formation grid and not from the stored source steps, so no step is
    // looked up here and a missing step adds no log entry at this point.
    return GetOverBurdenStressFromFormationGrid(time, z);
}

// Defines both forms of an evaluator that returns one stored value unchanged. POSITION_MISS and
// NODE_MISS are expressions placed in the return statements, so they run, and log, only on a miss,
// and they can use the function's own `time`. TRANSLATE tells whether the node number must be
// converted to internal numbering: true for the source grid, false for the carriers.
#define QUOREL_SOURCE_READ(NAME, PREADER, NREADER, WHERE, TRANSLATE, POSITION_MISS, NODE_MISS)                   \
    double Section::NAME(double time, double z)                                                                 \
    {                                                                                                           \
        Handshake_Counter(#NAME "DFP", time, z);                                                                \
        const PositionReader read[] = {PREADER};                                                                \
        double v = 0;                                                                                           \
        if (!EvaluatorInputs(time, z, WHERE, 1, read, &v, nullptr, nullptr)) return POSITION_MISS;            \
        return v;                                                                                               \
    }                                                                                                           \
    double Section::NAME(double time, int node)                                                                 \
    {                                                                                                           \
        Handshake_Counter(#NAME "I", time, node);                                                               \
        const NodeReader read[] = {NREADER};                                                                    \
        double v = 0;                                                                                           \
        if (!EvaluatorInputs(time, TRANSLATE ? TranslateGridNumberingToInternal(node) : node, 1, read, &v,      \
                             nullptr))                                                                          \
            return NODE_MISS;                                                                                   \
        return v;                                                                                               \
    }

// A miss written as (message, UNDEFINED_VALUE) uses the comma operator: the message is sent first
// and the last operand becomes the result. The outer parentheses are needed, or the preprocessor
// would split the expression into two macro arguments.
QUOREL_SOURCE_READ(OverburdenStress, PStress, NStress, kInSource, true, NoHitAt(time),
                   (SendCharMessage("Wrong index return in GetOverBurdenStress#"), UNDEFINED_VALUE))
QUOREL_SOURCE_READ(SourceTransformationRatio, PTr, NTr, kInSource, true, NoHitAt(time),
                   (SendCharMessage("Wrong index return in SourceTransformationRatio#"), UNDEFINED_VALUE))
QUOREL_SOURCE_READ(SourceRateOfGeneration, PRate, NRate, kInSource, true,
                   (SendCharMessage("No hit with this time: "), SendValueMessage(time), UNDEFINED_VALUE),
                   NamedMiss("SourceRateOfGeneration"))
QUOREL_SOURCE_READ(SourceRockmatrixDensity, PMatrix, NMatrix, kInSource, true, NoHitAt(time),
                   (SendCharMessage("Wrong index return in GetRockMatrixDensity#"), UNDEFINED_VALUE))
QUOREL_SOURCE_READ(TopCarrierWaterPressure, PPAbove, NPAbove, kInTopCarrier, false, NoHitAt(time),
                   NamedMiss("TopCarrierWaterPressure"))
QUOREL_SOURCE_READ(BotCarrierWaterPressure, PPBelow, NPBelow, kInBottomCarrier, false, NoHitAt(time),
                   NamedMiss("BotCarrierWaterPressure"))
#undef QUOREL_SOURCE_READ

#define QUOREL_SOURCE_CONSTANT(NAME)                                                                            \
    double Section::NAME(double time, double z)                                                                 \
    {                                                                                                           \
        Handshake_Counter(#NAME "DFP", time, z);                                                                \
        return 0.1;                                                                                             \
    }                                                                                                           \
    double Section::NAME(double time, int node)                                                                 \
    {                                                                                                           \
        Handshake_Counter(#NAME "I", time, node);                                                               \
        return 0.1;                                                                                             \
    }

QUOREL_SOURCE_CONSTANT(SourceSorbedPetroleumMassFraction)
QUOREL_SOURCE_CONSTANT(TopCarrierPorosity)
QUOREL_SOURCE_CONSTANT(BotCarrierPorosity)
QUOREL_SOURCE_CONSTANT(SourceSurfaceArea)
QUOREL_SOURCE_CONSTANT(TopCarrierSurfaceArea)
QUOREL_SOURCE_CONSTANT(BotCarrierSurfaceArea)
#undef QUOREL_SOURCE_CONSTANT

// ---- Derived properties -------------------------------------------------------------------------

namespace {

// The rate at which generated petroleum leaves the kerogen: none while the retained share holds it.
double MassTransferRate(double rate, double tr, double mass, double k0)
{
    // x is the converted part of the whole kerogen: the transformation ratio times the initial
    // reactive mass fraction k0. The remaining part, 1 − x, can hold f times its own amount.
    const double f = DefaultRetentionFraction(), x = tr * k0;
    // Nothing leaves until x exceeds f / (1 + f). With f = 0.1 and k0 = 0.5, a ratio of 0.1 gives
    // x = 0.05 against 0.095, so the rate is 0; a ratio of 0.4 gives 0.2 against 0.08 and
    // petroleum leaves. With k0 = 0 the rate is 0 for any f that is not negative.
    if (x <= f * (1 - x)) return 0;
    // The released part x − f(1 − x) grows by (1 + f) · k0 per unit of transformation ratio, which
    // is the bracket here: conversion both makes petroleum and shrinks what can hold it. 3.1536e13
    // is the number of seconds in a million years of 365 days. With f = 0.1, k0 = 0.5, rate 1e-15
    // and mass 0.1 the result is about 0.00173 per Ma.
    return (f * k0 + k0) * rate * mass * 3.1536e13;
}

} // namespace

double Section::GetRateOfMassTransfer(double time, double z)
{
    Handshake_Counter("GetRateOfMassTransferDFP", time, z);
    // The order fixes the meaning of v below: generation rate, transformation ratio, kerogen mass
    // fraction, just as MassTransferRate takes them.
    const PositionReader read[] = {PRate, PTr, PMass};
    double v[3];
    SourceCarriers* step = nullptr;
    double zStep = z;
    if (!EvaluatorInputs(time, z, kInSource, 3, read, v, &step, &zStep)) return NoHitAt(time);
    // Indexing by Active() is in order here only because EvaluatorInputs has succeeded, which
    // includes the test that it is not negative.
    ReferenceScreeningdata* screening = referenceScreening_[Active()];
    // The initial fraction is stored once per node and not per step, so it is not blended in time.
    // It is looked up along the older step's grid at the depth that belongs to that step. Without
    // a screening record it counts as 0, which makes the whole rate 0.
    const double k0 = screening ? step->GetInitialReactiveKerogen(zStep, screening->GetTheInitialMassFractionReactiveKerVector()) : 0;
    return MassTransferRate(v[0], v[1], v[2], k0);
}

double Section::GetRateOfMassTransfer(double time, int node)
{
    Handshake_Counter("GetRateOfMassTransferI", time, node);
    const NodeReader read[] = {NRate, NTr, NMass};
    double v[3];
    // The node is translated once and the same j serves the steps and the screening record, so all
    // inputs describe the same cell.
    const int j = TranslateGridNumberingToInternal(node);
    if (!EvaluatorInputs(time, j, 3, read, v, nullptr)) return NamedMiss("GetRateOfMassTransfer");
    ReferenceScreeningdata* screening = referenceScreening_[Active()];
    // The initial fraction is read straight from the node, with no search by depth. A node outside
    // the record reads 0 there, and the rate becomes 0.
    return MassTransferRate(v[0], v[1], v[2], screening ? screening->GetTheInitialMassFractionReactiveKerogen(j) : 0);
}

namespace {

// Selects the formula in KerogenQuantityOf. That function tests for the first two only and treats
// anything else as shear viscosity, so a further quantity needs a branch of its own.
enum KerogenQuantity { kDiffusion, kBulkViscosity, kShearViscosity };

} // namespace

// Tr, kerogen volume fraction and temperature at the place, and the values of the node's
// kerogen set at that Tr; the quantity from them.
static double KerogenQuantityOf(int quantity, const double* inputs, const double* kerogen, const Formation* rock)
{
    // The slots follow the read tables of the kerogen evaluators. The ratio has done its work
    // before this call, when the kerogen values were looked up at it, and is named here only to
    // document slot 0.
    const double tr = inputs[0], volume = inputs[1], t = inputs[2];
    (void)tr;
    // An Arrhenius law scaled by the kerogen volume fraction, so no kerogen means no diffusion.
    // 1.987 is the gas constant in cal/(mol·K), which makes slot 6 an activation energy in
    // cal/mol, and 273.15 turns °C into kelvin. At 100 °C and 10000 cal/mol the exponent is −10000
    // / 741.4 = −13.49, a factor of about 1.39e-6.
    if (quantity == kDiffusion) return volume * kerogen[7] * std::exp(-kerogen[6] / (1.987 * (t + 273.15)));
    const double eta1 = quantity == kBulkViscosity ? kerogen[1] : kerogen[3];
    const double eta150 = quantity == kBulkViscosity ? kerogen[2] : kerogen[4];
    double a = 0, b = 0;
    // The two viscosities are turned into the coefficients of a · t^b, with t in °C. The law needs
    // t above 0: std::pow has no real result for a negative base with a fractional power.
    GetCoefForPowerlawFitOfViscosityDataToTemp(eta1, eta150, &a, &b);
    // The matrix part comes from the formation and not from the kerogen set, so both viscosity
    // branches need a valid rock pointer; the diffusion branch above returns without touching it.
    const double matrix = quantity == kBulkViscosity ? rock->FormationBulkMatrixViscosity() : rock->FormationShearMatrixViscosity();
    return ViscosityMixture(a * std::pow(t, b), matrix, volume, 2);
}

// A kerogen set belongs to a whole cell and is therefore chosen, not interpolated: the position
// form takes the nearest cell of the step handed back, the node form the translated node. The set
// is then evaluated at the ratio already blended in time. A time without a step is logged, while a
// cell without a kerogen set returns the undefined value with no log entry.
#define QUOREL_KEROGEN_EVALUATOR(NAME, QUANTITY)                                                                \
    double Section::NAME(double time, double z)                                                                 \
    {                                                                                                           \
        Handshake_Counter(#NAME "DFP", time, z);                                                                \
        const PositionReader read[] = {PTr, PVolume, PTemperature};                                             \
        double v[3], kerogen[8];                                                                                \
        SourceCarriers* step = nullptr;                                                                         \
        if (!EvaluatorInputs(time, z, kInSource, 3, read, v, &step, nullptr)) return NoHitAt(time);             \
        if (!KerogenValuesOfCell(step->GetNearestSourceGridPropertyIndex(z), v[0], kerogen)) return UNDEFINED_VALUE; \
        return KerogenQuantityOf(QUANTITY, v, kerogen, sourceFormations_[Active()]);                            \
    }                                                                                                           \
    double Section::NAME(double time, int node)                                                                 \
    {                                                                                                           \
        Handshake_Counter(#NAME "I", time, node);                                                               \
        const NodeReader read[] = {NTr, NVolume, NTemperature};                                                 \
        double v[3], kerogen[8];                                                                                \
        const int j = TranslateGridNumberingToInternal(node);                                                   \
        if (!EvaluatorInputs(time, j, 3, read, v, nullptr)) return NoHitAt(time);                               \
        if (!KerogenValuesOfCell(j, v[0], kerogen)) return UNDEFINED_VALUE;                                     \
        return KerogenQuantityOf(QUANTITY, v, kerogen, sourceFormations_[Active()]);                            \
    }

// The three evaluators read the same inputs and differ only in the last step. Blending the inputs
// first matters here, because the exponential and the power law are not linear: averaging two
// finished results would give another number.
QUOREL_KEROGEN_EVALUATOR(SourceEffectiveDiffusionCoefficientKerogen, kDiffusion)
QUOREL_KEROGEN_EVALUATOR(SourceBulkMatrixViscosity, kBulkViscosity)
QUOREL_KEROGEN_EVALUATOR(SourceShearMatrixViscosity, kShearViscosity)
#undef QUOREL_KEROGEN_EVALUATOR

// Petroleum density or viscosity from API gravity, gas/oil ratio, gas density and temperature.
static double PetroleumQuantity(bool density, const double* v, double pressure)
{
    // Both correlations report through this flag as well as by their result. The evaluators return
    // only the number, so the flag is dropped.
    int saturated = 0;
    return density ? SubsurfaceOilDensity(v[0], v[1], v[2], v[3], pressure, &saturated)
                   : OilViscosity(v[0], v[1], v[2], v[3], pressure, &saturated);
}

// The pressure is the caller's and goes into the correlation unchanged; only the four stored
// inputs are blended in time. P1 to P4 and N1 to N4 must be given as API gravity, gas/oil ratio,
// gas density and temperature, because PetroleumQuantity takes them by position. The counter
// receives the place and the pressure here, not the time.
#define QUOREL_PETROLEUM_EVALUATOR(NAME, DENSITY, WHERE, TRANSLATE, P1, P2, P3, P4, N1, N2, N3, N4)             \
    double Section::NAME(double time, double z, double pressure)                                                \
    {                                                                                                           \
        Handshake_Counter(#NAME "DFP", z, pressure);                                                            \
        const PositionReader read[] = {P1, P2, P3, P4};                                                         \
        double v[4];                                                                                            \
        if (!EvaluatorInputs(time, z, WHERE, 4, read, v, nullptr, nullptr)) return NoHitAt(time);              \
        return PetroleumQuantity(DENSITY, v, pressure);                                                         \
    }                                                                                                           \
    double Section::NAME(double time, int node, double pressure)                                                \
    {                                                                                                           \
        Handshake_Counter(#NAME "I", node, pressure);                                                           \
        const NodeReader read[] = {N1, N2, N3, N4};                                                             \
        double v[4];                                                                                            \
        if (!EvaluatorInputs(time, TRANSLATE ? TranslateGridNumberingToInternal(node) : node, 4, read, v,       \
                             nullptr))                                                                          \
            return NamedMiss(#NAME);                                                                            \
        return PetroleumQuantity(DENSITY, v, pressure);                                                         \
    }

// In each use the place, the translate flag and the eight readers must agree on one bed. All
// readers of a kind have the same type, so the compiler accepts a source reader in a carrier
// evaluator and the mistake would show only in the values.
QUOREL_PETROLEUM_EVALUATOR(SourcePetroleumDensity, true, kInSource, true, PApi, PGor, PGas, PTemperature, NApi, NGor,
                           NGas, NTemperature)
QUOREL_PETROLEUM_EVALUATOR(SourcePetroleumViscosity, false, kInSource, true, PApi, PGor, PGas, PTemperature, NApi,
                           NGor, NGas, NTemperature)
QUOREL_PETROLEUM_EVALUATOR(TopCarrierPetroleumDensity, true, kInTopCarrier, false, PApiAbove, PGorAbove, PGasAbove,
                           PTAbove, NApiAbove, NGorAbove, NGasAbove, NTAbove)
QUOREL_PETROLEUM_EVALUATOR(TopCarrierPetroleumViscosity, false, kInTopCarrier, false, PApiAbove, PGorAbove,
                           PGasAbove, PTAbove, NApiAbove, NGorAbove, NGasAbove, NTAbove)
QUOREL_PETROLEUM_EVALUATOR(BotCarrierPetroleumDensity, true, kInBottomCarrier, false, PApiBelow, PGorBelow,
                           PGasBelow, PTBelow, NApiBelow, NGorBelow, NGasBelow, NTBelow)
QUOREL_PETROLEUM_EVALUATOR(BotCarrierPetroleumViscosity, false, kInBottomCarrier, false, PApiBelow, PGorBelow,
                           PGasBelow, PTBelow, NApiBelow, NGorBelow, NGasBelow, NTBelow)
#undef QUOREL_PETROLEUM_EVALUATOR

// Water in a carrier: by position the section's temperature field at the internal time, by
// node the carrier's own temperature.
#define QUOREL_WATER_EVALUATOR(NAME, DENSITY, NREADER)                                                          \
    double Section::NAME(double time, double z, double pressure)                                                \
    {                                                                                                           \
        Handshake_Counter(#NAME "DFP", z, pressure);                                                            \
        double internal = 0;                                                                                    \
        TranslateSourceTimeAndIndexToInternal(0, time, nullptr, &internal);                                     \
        const double t = GetTemperature(internal, z);                                                           \
        return DENSITY ? CarrierWaterDensity(t, pressure) : CarrierWaterViscosity(t);                           \
    }                                                                                                           \
    double Section::NAME(double time, int node, double pressure)                                                \
    {                                                                                                           \
        Handshake_Counter(#NAME "I", node, pressure);                                                           \
        const NodeReader read[] = {NREADER};                                                                    \
        double t = 0;                                                                                           \
        if (!EvaluatorInputs(time, node, 1, read, &t, nullptr)) return NamedMiss(#NAME);                        \
        return DENSITY ? CarrierWaterDensity(t, pressure) : CarrierWaterViscosity(t);                           \
    }

QUOREL_WATER_EVALUATOR(TopCarrierWaterDensity, true, NTAbove)
QUOREL_WATER_EVALUATOR(BotCarrierWaterDensity, true, NTBelow)
QUOREL_WATER_EVALUATOR(TopCarrierWaterViscosity, false, NTAbove)
QUOREL_WATER_EVALUATOR(BotCarrierWaterViscosity, false, NTBelow)
#undef QUOREL_WATER_EVALUATOR
