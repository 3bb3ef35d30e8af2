#pragma once
// Kinetic parameter sets: the thermal conversion of organic matter as parallel,
// independent first-order reactions, each with a fraction (its share of the convertible
// material), an activation energy and a frequency factor. Fed with a temperature history
// step by step, a set integrates every reaction and reports the transformation ratio (the
// converted share of the whole, 0 to 1) and the rate of conversion at the end of the step.
//
// Units: ages in Ma before present (larger is older); temperatures enter in degrees
// Celsius and are used in kelvin; activation energies are given in kcal/mol to
// AddParameters and held in cal/mol; frequency factors and rates are per second.
//
// A set integrates one history at a time: InitNewCalculations starts it, then one
// CalculateNewTr2 per pair of consecutive time slices from the oldest to the youngest,
// the older slice's age and temperature first. ResetToPreviousTimestep undoes the last
// step. KineticsDataBase holds at most ten sets by name (compared as strcmpUpper does)
// and owns the sets it accepted; a refused set stays with its caller.
#include "basin/data/OwnedSlots.h"

#include <cstdint>

inline constexpr int kKineticsNameSize = 128;
inline constexpr int kKineticsDataBaseSlots = 10;

class Kinetics {
public:
    // A set with room for `capacity` reactions (a negative capacity counts as 0); every
    // array starts zeroed.
    Kinetics(const char* name, int capacity);
    ~Kinetics();
    Kinetics(const Kinetics&) = delete;
    Kinetics& operator=(const Kinetics&) = delete;

    // Appends a reaction (energy in kcal/mol, stored × 1000), growing the arrays by one slot
    // when full. 1, or 0 with the set unchanged when memory ran out (logged with the
    // position of the array that failed as code).
    int AddParameters(double fraction, double activationEnergyKcal, double frequencyFactor);
    // Writes reaction `index` (energy in cal/mol, unchanged) and sets the count to index + 1;
    // an index outside the capacity changes nothing.
    void SetKineticParameterNo(int index, double fraction, double activationEnergy, double frequencyFactor);
    // Reads reaction `index`; an index outside the count leaves the outputs untouched.
    void GetKineticParameterNo(int index, double* fraction, double* activationEnergy, double* frequencyFactor);
    int GetNumParDefined() const { return count_; }
    int GetCapacity() const { return capacity_; }
    // Copies the name into a buffer of at least 128 bytes.
    void GetName(char* name) const;
    const char* Name() const { return name_; }
    int ThisIsTheOne(const char* name) const;

    void InitNewCalculations();
    // One step by sub-stepping (ten sub-steps per kelvin of change, truncated; more, up to
    // 80 per kelvin, where a cold rock and a steep reaction would make the sub-steps' own
    // error exceed 4e-6 relative): the stepping every caller uses. A zero-length step, one whose ages in seconds differ by less than 1e-30,
    // and one with a temperature that is not a number change nothing and leave the
    // outputs unwritten.
    void CalculateNewTr2(double olderAge, double youngerAge, double olderTemperature, double youngerTemperature,
                         double* transformationRatio, double* generationRate);
    // The sub-steps CalculateNewTr2 takes from the older to the younger temperature (°C)
    // in the set's present state; 0 for a temperature that is not a number.
    long SubStepsOfAStep(double olderTemperature, double youngerTemperature) const;
    // One step in closed form (a rational approximation of the temperature integral).
    void CalculateNewTr(double olderAge, double youngerAge, double olderTemperature, double youngerTemperature,
                        double* transformationRatio, double* generationRate);
    void ResetToPreviousTimestep();
    double GetDeltaTr() const { return transformationRatio_ - previousTransformationRatio_; }
    double GetTransformationRatio() const { return transformationRatio_; }
    double GetGenerationRate() const { return generationRate_; }
    // Both temperatures from °C to kelvin with the clamps of the closed-form step, the
    // second raised in steps of 0.01 K until the two differ by at least 0.01 K.
    void PolishTheTemperatures(double* first, double* second) const;
    // The same conversion and clamps without the separation.
    void PolishTheTemperatures2(double* first, double* second) const;

    // A new set with the same name and reactions, capacity equal to this set's count,
    // results and reaction state cleared; null without memory.
    Kinetics* GetNewKineticsCopy() const;
    // Fills this empty set with the reactions of the sources, each fraction times its
    // source's weight, sorted by energy with equal reactions merged. 0 when the capacity
    // is too small ("fill in") or the fractions do not sum to 1 within 1e-5 ("use props").
    int PopulateNewFromMixingList(Kinetics** sources, const double* weights, int n);

private:
    // The eleven per-reaction arrays in the data model's order: the three parameters, then
    // the reaction state (temperature integral, previous integral, converted fraction,
    // rate) and a backup of each of those four. Allocation failures report this position.
    enum {
        kEnergies = 0, kFactors, kFractions,
        kIntegral, kPreviousIntegral, kConverted, kRate,
        kIntegralBackup, kPreviousIntegralBackup, kConvertedBackup, kRateBackup,
        kArrays
    };
    static constexpr int kFirstState = kIntegral;
    static constexpr int kStateArrays = kArrays - kFirstState;
    static constexpr double kGasConstant = 1.987;

    long SubStepsBetweenKelvin(double T1, double T2) const;
    void SumAndWrite(double* transformationRatio, double* generationRate);
    // Kelvin with the clamps shared by both steps.
    static void ToKelvin(double* first, double* second);

    int32_t capacity_ = 0;
    int32_t count_ = 0;
    double* arrays_[kArrays] = {};
    char name_[kKineticsNameSize] = {};
    const double a1_ = 2.334733, a2_ = 0.250621, b1_ = 3.330657, b2_ = 1.681534;
    const double gasConstant_ = kGasConstant;
    double transformationRatio_ = 0;
    double generationRate_ = 0;
    double previousTransformationRatio_ = 0;
    double previousGenerationRate_ = 0;
};

class KineticsDataBase : public OwnedSlots<Kinetics, kKineticsDataBaseSlots> {
public:
    // 1 when taken (the database owns the set); 0 for a null set, a name already held
    // (silently) or a full database ("insert (too many)").
    int AddDataSet(Kinetics* set);
    Kinetics* GetDataSet(const char* name);
    Kinetics* GetDataSetNumber(int index);
    int GetNumberOfKinetics() const { return count_; }
};
