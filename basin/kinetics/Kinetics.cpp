/*
 * Computes how far a set of parallel first-order reactions has converted as a rock's temperature
 * changes through time. A set is filled with fractions, activation energies and frequency factors,
 * InitNewCalculations clears its progress, and one call per time step then carries it from the
 * older age to the younger. CalculateNewTr2 integrates in small sub-steps, while CalculateNewTr
 * uses a closed form for linear heating. Both save the state before they change it, so
 * ResetToPreviousTimestep can take back the last step, and both finish in SumAndWrite. Sets can
 * also be copied, mixed by weight and held by name in a database.
 */
#include "basin/kinetics/Kinetics.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/platform/StringTables.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Seconds per Ma of the closed-form step (a year of 365.25 days); the sub-stepped step
// uses SecondsFromMillionyears (365 days).
constexpr double kKineticsClosedFormSecondsPerMa = 3.15576e13;
// A step across more than 10^5 K (no geological history has one) is integrated in this
// many sub-steps, so that absurd input still ends in bounded time.
constexpr long kKineticsMaximumSubSteps = 1000000;
// Each sub-step takes the rate at its middle temperature. With T linear in time the rate
// k = A·exp(-E/(R·T)) grows by a factor exp(a) across a sub-step of dT kelvin, a close to
// E·dT/(R·T²), and the middle rule undercounts its integral by a²/24 relative: the
// converted share carries at most that relative error. Ten sub-steps per kelvin keep it
// small when the rock is hot; a cold rock with a steep rate needs finer ones, so a step
// takes as many as keep a²/24 below this bound for its coldest end and its steepest
// unfinished reaction...
constexpr double kKineticsSubStepErrorBound = 4e-6;
// ...but never more than this many per kelvin (near absolute zero the bound would ask for
// millions, where no reaction converts anything anyway).
constexpr double kKineticsMostSubStepsPerKelvin = 80;

double* NewZeroedKineticsArray(int32_t n)
{
    // At least one element is requested, so null means a failed allocation even for a set without
    // reactions.
    return new (std::nothrow) double[n > 0 ? n : 1]();
}

} // namespace

Kinetics::Kinetics(const char* name, int capacity)
{
    CopyTextWithinSize(name_, sizeof name_, name);
    capacity_ = capacity > 0 ? capacity : 0;
    for (int k = 0; k < kArrays; k++) {
        arrays_[k] = NewZeroedKineticsArray(capacity_);
        if (!arrays_[k]) {
            // Without memory the set starts empty; AddParameters grows it when it can.
            for (int j = 0; j < k; j++) {
                delete[] arrays_[j];
                arrays_[j] = nullptr;
            }
            // Capacity 0 makes SetKineticParameterNo refuse every index, while AddParameters sees
            // the null arrays_[0] and allocates.
            capacity_ = 0;
            break;
        }
    }
    InitNewCalculations();
}

Kinetics::~Kinetics()
{
    for (double*& a : arrays_) delete[] a;
}

// Takes the energy in kcal/mol and holds it in cal/mol, so 54 becomes 54000. SetKineticParameterNo
// and GetKineticParameterNo use the held unit without conversion.
int Kinetics::AddParameters(double fraction, double activationEnergyKcal, double frequencyFactor)
{
    const int32_t newCount = count_ + 1;
    if (newCount > capacity_ || !arrays_[0]) {
        // All new arrays exist before an old one is released, so a failure leaves the set as it
        // was.
        double* grown[kArrays] = {};
        for (int k = 0; k < kArrays; k++) {
            grown[k] = NewZeroedKineticsArray(newCount);
            if (!grown[k]) {
                for (int j = 0; j < k; j++) delete[] grown[j];
                return RETURNZERO(g_str(11), g_str(5), k);
            }
            if (arrays_[k] && count_ > 0) std::memcpy(grown[k], arrays_[k], sizeof(double) * count_);
        }
        for (int k = 0; k < kArrays; k++) {
            delete[] arrays_[k];
            arrays_[k] = grown[k];
        }
        capacity_ = newCount;
    }
    const int32_t i = newCount - 1;
    arrays_[kEnergies][i] = activationEnergyKcal * 1000;
    arrays_[kFactors][i] = frequencyFactor;
    arrays_[kFractions][i] = fraction;
    // Spare room can hold values from an earlier use, so the progress of the new reaction is
    // cleared explicitly.
    for (int k = kFirstState; k < kArrays; k++) arrays_[k][i] = 0;
    count_ = newCount;
    return 1;
}

// Never allocates: the index must lie within the capacity. The count becomes index + 1, so
// reactions are to be set in ascending order; setting index 1 in a set of five leaves two.
void Kinetics::SetKineticParameterNo(int index, double fraction, double activationEnergy, double frequencyFactor)
{
    if (index < 0 || index >= capacity_) return;
    arrays_[kFractions][index] = fraction;
    arrays_[kEnergies][index] = activationEnergy;
    arrays_[kFactors][index] = frequencyFactor;
    count_ = index + 1;
}

void Kinetics::GetKineticParameterNo(int index, double* fraction, double* activationEnergy, double* frequencyFactor)
{
    // For an index out of range the caller's variables keep their values.
    if (index < 0 || index >= count_) return;
    if (fraction) *fraction = arrays_[kFractions][index];
    if (activationEnergy) *activationEnergy = arrays_[kEnergies][index];
    if (frequencyFactor) *frequencyFactor = arrays_[kFactors][index];
}

void Kinetics::GetName(char* name) const
{
    if (name) CopyTextWithinSize(name, kKineticsNameSize, name_);
}

int Kinetics::ThisIsTheOne(const char* name) const
{
    return strcmpUpper(name_, name) == 0 ? 1 : 0;
}

// Call this before a new history, since both step methods continue from the stored progress. The
// backups are cleared as well, so a reset straight afterwards still gives zero.
void Kinetics::InitNewCalculations()
{
    for (int k = kFirstState; k < kArrays; k++)
        for (int32_t i = 0; i < count_; i++) arrays_[k][i] = 0;
    transformationRatio_ = generationRate_ = 0;
    previousTransformationRatio_ = previousGenerationRate_ = 0;
}

// Turns Celsius into kelvin and keeps both values above zero, because the rates divide by them.
// The two floors differ on purpose of the division by T2 - T1: -300 for both gives 0.15 and 0.3,
// not two equal values.
void Kinetics::ToKelvin(double* first, double* second)
{
    *first += 273.15;
    if (*first < 0.15) *first = 0.15;
    *second += 273.15;
    if (*second < 0.15) *second = 0.3;
}

void Kinetics::PolishTheTemperatures2(double* first, double* second) const
{
    if (first && second) ToKelvin(first, second);
}

// CalculateNewTr divides by the temperature difference, so nearly equal ends are moved apart by
// raising the second. 373.15 and 373.145 K become 373.15 and 373.165 after two additions.
void Kinetics::PolishTheTemperatures(double* first, double* second) const
{
    if (!first || !second) return;
    ToKelvin(first, second);
    // The raise stops where adding 0.01 no longer changes the value (far beyond any
    // temperature), so the loop always ends.
    while (std::fabs(*second - *first) < 0.01 && *second + 0.01 != *second) *second += 0.01;
}

void Kinetics::SumAndWrite(double* transformationRatio, double* generationRate)
{
    double tr = 0, rate = 0;
    for (int32_t i = 0; i < count_; i++) {
        tr += arrays_[kConverted][i];
        rate += arrays_[kRate][i];
    }
    // Rounding or fractions that add up to more than 1 can carry the sum past 1. The total is then
    // held at 1 with no generation left; the values of the single reactions stay as computed.
    if (tr >= 1) {
        tr = 1;
        rate = 0;
    }
    transformationRatio_ = tr;
    generationRate_ = rate;
    if (transformationRatio) *transformationRatio = tr;
    if (generationRate) *generationRate = rate;
}

// Starts from ten sub-steps per kelvin and refines when the error bound asks for more. The bound
// allows a = sqrt(24 · 4e-6), about 0.0098 per sub-step. With E/(R·T²) = 0.2 per kelvin that is
// 20.4 per kelvin, so 5 K take 103 sub-steps instead of 50; with 0.05 it is 5.1, and the 50 stand.
long Kinetics::SubStepsBetweenKelvin(double T1, double T2) const
{
    const double change = std::fabs(T2 - T1);
    double steps = change > 0.1 ? std::trunc(change * 10) : 1;
    // Finished reactions do not count, so a set gets cheaper as its steep ones complete. With none
    // left this stays 0 and the basic count applies.
    double steepest = 0;
    for (int32_t i = 0; i < count_; i++)
        if (arrays_[kFractions][i] - arrays_[kConverted][i] > 0) steepest = std::max(steepest, arrays_[kEnergies][i]);
    // E/(R·T²) is largest at the lowest temperature, so the colder end decides for the whole step.
    const double coldest = std::min(T1, T2);
    const double perKelvin = std::min(kKineticsMostSubStepsPerKelvin, steepest / (gasConstant_ * coldest * coldest) /
                                                                          std::sqrt(24 * kKineticsSubStepErrorBound));
    if (perKelvin * change > steps) steps = std::ceil(perKelvin * change);
    // The limit is compared while the count is still a double, so a huge value is never converted
    // to long.
    return steps >= kKineticsMaximumSubSteps ? kKineticsMaximumSubSteps : static_cast<long>(steps);
}

// Tells the cost of a step without taking it. The answer depends on the progress so far, so it
// holds for the next step from the present state; 0 means a temperature that is not finite.
long Kinetics::SubStepsOfAStep(double olderTemperature, double youngerTemperature) const
{
    double T1 = olderTemperature, T2 = youngerTemperature;
    ToKelvin(&T1, &T2);
    if (!std::isfinite(T1) || !std::isfinite(T2)) return 0;
    return SubStepsBetweenKelvin(T1, T2);
}

void Kinetics::CalculateNewTr2(double olderAge, double youngerAge, double olderTemperature, double youngerTemperature,
                               double* transformationRatio, double* generationRate)
{
    double T1 = olderTemperature, T2 = youngerTemperature;
    ToKelvin(&T1, &T2);
    // Returning here or on the next line leaves the caller's results, the progress and the backup
    // untouched.
    if (olderAge - youngerAge == 0) return;
    if (!std::isfinite(T1) || !std::isfinite(T2)) return;
    const double s1 = SecondsFromMillionyears(olderAge), s2 = SecondsFromMillionyears(youngerAge);
    const double ds = SecondsFromMillionyears(olderAge - youngerAge);

    // Saved before the first sub-step changes anything. The integrals of CalculateNewTr are not
    // saved, because this method does not change them.
    for (int32_t i = 0; i < count_; i++) {
        arrays_[kConvertedBackup][i] = arrays_[kConverted][i];
        arrays_[kRateBackup][i] = arrays_[kRate][i];
    }
    previousTransformationRatio_ = transformationRatio_;
    previousGenerationRate_ = generationRate_;

    const long n = SubStepsBetweenKelvin(T1, T2);
    const double h = ds / n;
    double slope = 0, intercept = 0;
    // The line gives temperature as a function of age in seconds, so the loop below can evaluate
    // it at any moment of the step.
    if (!getlinfunc(s1, T1, s2, T2, &slope, &intercept)) return;

    double* energy = arrays_[kEnergies];
    double* factor = arrays_[kFactors];
    double* fraction = arrays_[kFractions];
    double* converted = arrays_[kConverted];
    double* rate = arrays_[kRate];
    // Runs from the older age to the younger, evaluating T at the middle of each sub-step. From 10
    // to 5 Ma in 50 sub-steps h is 0.1 Ma, and the first middle lies at 9.95 Ma.
    for (long j = 0; j < n; j++) {
        const double T = slope * (s1 - (j + 0.5) * h) + intercept;
        const bool last = j == n - 1;
        int32_t running = 0;
        for (int32_t i = 0; i < count_; i++) {
            const double f = fraction[i];
            if (f - converted[i] > 0) {
                // f − (f − X)·exp(−k h), written as X + (f − X)·(1 − exp(−k h)) with expm1: a cold
                // rock converts parts in 10^13 a sub-step, which the plain difference rounds away.
                converted[i] += (f - converted[i]) * -std::expm1(-factor[i] * std::exp(-energy[i] / (gasConstant_ * T)) * h);
                // The rate describes the end of the step, so it is written once and uses T2 rather
                // than the middle temperature of the last sub-step.
                if (last) {
                    const double left = f - converted[i];
                    rate[i] = (left > 0 ? left : 0) * factor[i] * std::exp(-energy[i] / (gasConstant_ * T2));
                }
            } else {
                // Pins a finished reaction to its exact fraction, which removes any overshoot and
                // keeps later tests on it at zero.
                converted[i] = f;
                rate[i] = 0;
            }
            // Adds 1 for each reaction with something left to convert after this sub-step.
            running += f - converted[i] > 0;
        }
        if (running == 0 && !last) {
            // Every reaction has finished: each later sub-step would only write what this
            // writes, so a hot step across thousands of kelvin ends here.
            for (int32_t i = 0; i < count_; i++) {
                converted[i] = fraction[i];
                rate[i] = 0;
            }
            break;
        }
    }
    SumAndWrite(transformationRatio, generationRate);
}

// Progress is kept as one integral of the rate per reaction, and the converted shares are computed
// afresh from it. CalculateNewTr2 advances the shares but not the integrals, so one history must
// stay with one of the two methods.
void Kinetics::CalculateNewTr(double olderAge, double youngerAge, double olderTemperature, double youngerTemperature,
                              double* transformationRatio, double* generationRate)
{
    double T1 = olderTemperature, T2 = youngerTemperature;
    PolishTheTemperatures(&T1, &T2);
    const double dt = olderAge - youngerAge;
    if (dt == 0) return;

    // Relies on the order of the array indices: the backup of each of the four state arrays lies
    // four places after it. ResetToPreviousTimestep uses the same offset.
    for (int k = kIntegral; k < kIntegralBackup; k++)
        for (int32_t i = 0; i < count_; i++) arrays_[k + 4][i] = arrays_[k][i];
    previousTransformationRatio_ = transformationRatio_;
    previousGenerationRate_ = generationRate_;

    // Rational approximation of x·exp(x)·E1(x), with E1 the exponential integral. With it the
    // integral of exp(-E/(R·T)) over T becomes T·exp(-x)·(1 - p(x)), where x = E/(R·T).
    auto p = [this](double x) { return (x * x + a1_ * x + a2_) / (x * x + b1_ * x + b2_); };
    for (int32_t i = 0; i < count_; i++) {
        const double E = arrays_[kEnergies][i], A = arrays_[kFactors][i], f = arrays_[kFractions][i];
        const double x1 = E / (gasConstant_ * T1), x2 = E / (gasConstant_ * T2);
        // Time per kelvin, converted from Ma to seconds, turns the integral over temperature into
        // one over time. T2 - T1 is not zero after PolishTheTemperatures.
        const double g = A * (dt / (T2 - T1)) * kKineticsClosedFormSecondsPerMa;
        const double integral = g * T2 * std::exp(-x2) * (1 - p(x2)) + arrays_[kPreviousIntegral][i] -
                                g * T1 * std::exp(-x1) * (1 - p(x1));
        arrays_[kIntegral][i] = integral;
        // The rate constant at T2 times the share still unconverted, f·exp(-integral), with both
        // exponents joined in one call.
        arrays_[kRate][i] = f * A * std::exp(-x2 - integral);
        // An integral of 0.5 converts 1 - exp(-0.5) = 39.3 percent of the fraction, so f = 0.4
        // gives 0.157.
        arrays_[kConverted][i] = (1 - std::exp(-integral)) * f;
        arrays_[kPreviousIntegral][i] = integral;
    }
    SumAndWrite(transformationRatio, generationRate);
}

// Goes back one step; a second call in a row restores the same state again. A step between equal
// ages saves nothing, so a reset after it undoes the step before.
void Kinetics::ResetToPreviousTimestep()
{
    for (int k = kIntegral; k < kIntegralBackup; k++)
        for (int32_t i = 0; i < count_; i++) arrays_[k][i] = arrays_[k + 4][i];
    transformationRatio_ = previousTransformationRatio_;
    generationRate_ = previousGenerationRate_;
}

// Copies the parameters but not the progress, so the copy starts at zero conversion. The caller
// owns the result, which is null when memory fails.
Kinetics* Kinetics::GetNewKineticsCopy() const
{
    Kinetics* copy = new (std::nothrow) Kinetics(name_, count_);
    if (!copy) return nullptr;
    // The constructor reports a failed allocation only through a capacity of 0, which this
    // comparison detects.
    if (copy->capacity_ < count_) {
        delete copy;
        return nullptr;
    }
    for (int32_t i = 0; i < count_; i++)
        copy->SetKineticParameterNo(i, arrays_[kFractions][i], arrays_[kEnergies][i], arrays_[kFactors][i]);
    return copy;
}

// Joins the reactions of all sources into this set, which needs room for all of them before equal
// ones are merged. The checks on sources and room come before the first write, so refusals there
// leave the set unchanged.
int Kinetics::PopulateNewFromMixingList(Kinetics** sources, const double* weights, int n)
{
    static const char* const place = "Kinetics::PopulateNewFromMixingList";
    long total = 0;
    for (int s = 0; s < n; s++) {
        if (!sources || !weights || !sources[s]) return RETURNZERO(place, "fill in", 0);
        total += sources[s]->count_;
    }
    if (total > capacity_) return RETURNZERO(place, "fill in", 0);

    double* energy = arrays_[kEnergies];
    double* factor = arrays_[kFactors];
    double* fraction = arrays_[kFractions];
    int32_t k = 0;
    double sum = 0;
    for (int s = 0; s < n; s++) {
        const Kinetics* source = sources[s];
        for (int32_t i = 0; i < source->count_; i++, k++) {
            energy[k] = source->arrays_[kEnergies][i];
            factor[k] = source->arrays_[kFactors][i];
            // Weighting scales the fractions alone: 0.4 of a source with weight 0.25 becomes 0.1
            // of the mixture, at the same energy and factor.
            fraction[k] = source->arrays_[kFractions][i] * weights[s];
            sum += fraction[k];
        }
    }
    count_ = k;
    // The weighted fractions must add up to 1 within 1e-5. Written with a negation so that a NaN
    // sum is refused too. At this point the rows have already been replaced.
    if (!(std::fabs(sum - 1) <= 1e-5)) return RETURNZERO(place, "use props", 0);

    // Sorts by ascending energy, moving the three parameters of a reaction together.
    for (int32_t l = 0; l < count_; l++)
        for (int32_t m = l + 1; m < count_; m++)
            if (energy[l] > energy[m]) {
                std::swap(energy[l], energy[m]);
                std::swap(factor[l], factor[m]);
                std::swap(fraction[l], fraction[m]);
            }
    // Merges reactions with exactly equal energy and factor. Factors are not sorted within one
    // energy, so all later rows are searched, not just the neighbour. Fractions 0.1, 0.2 and 0.7
    // at 50000, 50000 and 52000 with one factor become 0.3 and 0.7.
    for (int32_t l = 0; l < count_; l++) {
        int32_t m = l + 1;
        while (m < count_) {
            if (energy[l] == energy[m] && factor[l] == factor[m]) {
                fraction[l] += fraction[m];
                for (int32_t j = m; j + 1 < count_; j++) {
                    energy[j] = energy[j + 1];
                    factor[j] = factor[j + 1];
                    fraction[j] = fraction[j + 1];
                }
                // m stays where it is, because the row after the removed one has moved into its
                // place and must be compared as well.
                count_--;
            } else {
                m++;
            }
        }
    }
    return 1;
}

// ---- The database -------------------------------------------------------------------

int KineticsDataBase::AddDataSet(Kinetics* set)
{
    // A null set or a name already held is refused silently, and a full database with a message.
    if (!set || SlotNamed(set->Name()) >= 0) return 0;
    if (IsFull()) return RETURNZERO("KineticsDataBase::AddDataSet", "insert (too many)", 0);
    Append(set);
    return 1;
}

Kinetics* KineticsDataBase::GetDataSet(const char* name)
{
    return EntryAt(SlotNamed(name));
}

Kinetics* KineticsDataBase::GetDataSetNumber(int index)
{
    return EntryAt(index);
}
