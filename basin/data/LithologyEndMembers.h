#pragma once
// Lithology end members: named pure rock types with the physical properties the basin
// model mixes into formations, kept in positioned databases. A database has a name and a
// map position and holds its members as a singly linked list in the order of creation;
// member names are unique within one database as strcmpUpper compares them.
//
// Every numeric property is addressed by its code (LithMnemonics). The constructor and
// CreateNewLithology take sixteen values, the colour, then five values, in the order of
// codes 0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, colour, 16, 17, 18, 19, 20
// (density before surface porosity, initial TOC before initial hydrogen index).
#include <cstdint>

class RGBColMod;

inline constexpr int kLithologyNameSize = 128;

enum LithMnemonics : int {
    LithGrainConductivity = 0,           // W/(m·°C) at the reference temperature
    LithConductivityTCorrection = 1,     // per °C
    LithSurfacePorosity = 2,             // fraction
    LithGrainDensity = 3,                // g/cm³
    LithCompactionExponential = 4,       // per km
    LithCompactionLinear = 5,            // per km
    LithHeatCapacity = 6,                // kJ/(kg·K)
    LithBulkViscosity = 7,               // poise
    LithShearViscosity = 8,              // poise
    LithGrainCompressibility = 9,
    LithGrainThermalExpansion = 10,
    LithUranium = 11,                    // ppm
    LithThorium = 12,                    // ppm
    LithPotassium = 13,                  // %
    LithInitialHydrogenIndex = 14,       // mg HC/g TOC
    LithInitialTotalOrganicCarbon = 15,  // weight %
    LithVerticalTortuosity10 = 16,
    LithVerticalTortuosity30 = 17,
    LithHorizontalTortuosity10 = 18,
    LithHorizontalTortuosity30 = 19,
    LithGrainPWaveVelocity = 20,         // m/s
    kLithMnemonicsCount = 21
};

class LithEndMember {
public:
    // Links itself behind `previous` when one is given.
    LithEndMember(LithEndMember* previous, const char* name, double grainConductivity, double conductivityTCorrection,
                  double grainDensity, double surfacePorosity, double compactionExponential,
                  double compactionLinear, double heatCapacity, double bulkViscosity, double shearViscosity,
                  double grainCompressibility, double grainThermalExpansion, double uranium, double thorium,
                  double potassium, double initialTotalOrganicCarbon, double initialHydrogenIndex,
                  const RGBColMod* colour, double verticalTortuosity10, double verticalTortuosity30,
                  double horizontalTortuosity10, double horizontalTortuosity30, double grainPWaveVelocity);
    ~LithEndMember();
    LithEndMember(const LithEndMember&) = delete;
    LithEndMember& operator=(const LithEndMember&) = delete;

    LithEndMember* GetNextLithology() const { return next_; }
    void GetName(char* name) const;
    const char* Name() const { return name_; }
    void GetColor(RGBColMod* destination) const;
    const RGBColMod* Color() const { return colour_; }
    // 0 for a code outside 0 to 20.
    double GetEMParameter(int code) const;
    // A member without memory for its colour is not usable.
    bool IsComplete() const { return colour_ != nullptr; }

private:
    friend class LithEndMemberDataBase;
    LithEndMember* next_ = nullptr;
    double values_[kLithMnemonicsCount] = {};
    char name_[kLithologyNameSize] = {};
    RGBColMod* colour_ = nullptr;
};

class LithEndMemberDataBase {
public:
    LithEndMemberDataBase(const char* name, double x, double y);
    ~LithEndMemberDataBase();
    LithEndMemberDataBase(const LithEndMemberDataBase&) = delete;
    LithEndMemberDataBase& operator=(const LithEndMemberDataBase&) = delete;

    void GetNameAndPosition(char* name, double* x, double* y) const;
    LithEndMember* GetFirstLithology() const { return first_; }
    int GetNumberOfLithologies() const { return count_; }
    // 1 when appended; 0 for a name already held (no message) or no memory (logged).
    int CreateNewLithology(const char* name, double grainConductivity, double conductivityTCorrection,
                           double grainDensity, double surfacePorosity, double compactionExponential,
                           double compactionLinear, double heatCapacity, double bulkViscosity, double shearViscosity,
                           double grainCompressibility, double grainThermalExpansion, double uranium, double thorium,
                           double potassium, double initialTotalOrganicCarbon, double initialHydrogenIndex,
                           const RGBColMod* colour, double verticalTortuosity10, double verticalTortuosity30,
                           double horizontalTortuosity10, double horizontalTortuosity30, double grainPWaveVelocity);
    // The property of the named member; the undefined value for an unknown name, 0 for a
    // code outside 0 to 20.
    double GetDataBaseParameters(const char* name, int code) const;
    int DoesDataBaseEntryExist(const char* name) const;
    // 1 with the member's colour copied; 0 with the destination untouched.
    int GetDataBaseColor(const char* name, RGBColMod* destination) const;
    LithEndMember* Find(const char* name) const;

private:
    int32_t count_ = 0;
    char name_[kLithologyNameSize] = {};
    double x_ = 0, y_ = 0;
    LithEndMember* first_ = nullptr;
    LithEndMember* last_ = nullptr;
};
