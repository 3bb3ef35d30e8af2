#pragma once
// The basin project's named tables: colours and fill patterns referred to by name (a
// lithology's colour is a colour name), and the properties of the chemical components of
// its fluids. Names are compared as strcmpUpper does (letter case and style control
// characters do not count) and hold at most 127 bytes.
//
// Colour components use 65000 as full intensity (not 65535): AddColor takes percentages
// and stores the integer part of percentage / 100 × 65000. Each table has 256 slots filled
// from slot 0 in the order added; an entry's index is its slot. Duplicates, a full table and
// allocation failures are written to the error log and leave the table unchanged.
#include "basin/data/OwnedSlots.h"

#include <cstdint>

class PatternMod;
class RGBColMod;

inline constexpr int kNamedTableNameSize = 128;
inline constexpr int kNamedTableSlots = 256;
inline constexpr long kBasinFullColour = 65000;

class NamedColorEntry {
public:
    NamedColorEntry(const char* name, long red, long green, long blue);
    ~NamedColorEntry();
    NamedColorEntry(const NamedColorEntry&) = delete;
    NamedColorEntry& operator=(const NamedColorEntry&) = delete;
    const char* Name() const { return name_; }
    int ThisIsTheOne(const char* name) const;
    RGBColMod* Color() { return colour_; }

private:
    char name_[kNamedTableNameSize] = {};
    RGBColMod* colour_ = nullptr;
};

class NamedPatternEntry {
public:
    // Its own copy of the source's colour and bit map; the source stays the caller's.
    NamedPatternEntry(const char* name, PatternMod* source);
    ~NamedPatternEntry();
    NamedPatternEntry(const NamedPatternEntry&) = delete;
    NamedPatternEntry& operator=(const NamedPatternEntry&) = delete;
    const char* Name() const { return name_; }
    int ThisIsTheOne(const char* name) const;
    PatternMod* Pattern() { return pattern_; }

private:
    char name_[kNamedTableNameSize] = {};
    PatternMod* pattern_ = nullptr;
};

class ColorDataBase : public OwnedSlots<NamedColorEntry, kNamedTableSlots> {
public:
    // Components in percent. 1, or 0 for a name already held, a full table or no memory.
    int AddColor(const char* name, double red, double green, double blue);
    int DoesColorExist(const char* name);
    RGBColMod* GetColor(const char* name);
    RGBColMod* GetColor(int index);
    int GetMaxColorIndex() const { return count_ - 1; }
};

class PatternDataBase : public OwnedSlots<NamedPatternEntry, kNamedTableSlots> {
public:
    int AddPattern(const char* name, PatternMod* pattern);
    int DoesPatternExist(const char* name);
    PatternMod* GetPattern(const char* name);
    PatternMod* GetPattern(int index);
    int GetMaxPatternIndex() const { return count_ - 1; }
};

// A chemical component: its diffusion coefficients in oil, gas and water at standard
// conditions, in oil-prone kerogen at transformation ratios 0 and 1 and in coaly kerogen at
// 0 and 1, its molecular weight, critical pressure, critical temperature and acentric
// factor, in this order.
class ChemicalComponentProperties {
public:
    ChemicalComponentProperties(const char* name, double dStdOil, double dStdGas, double dStdWater,
                                double dStdOilProneKerogenTr0, double dStdOilProneKerogenTr1,
                                double dStdCoalKerogenTr0, double dStdCoalKerogenTr1, double molweight,
                                double pCritical, double tCritical, double acentricFactor);
    ~ChemicalComponentProperties() = default;
    // Copies the name into a buffer of at least 128 bytes.
    void GetName(char* name) const;
    const char* Name() const { return name_; }
    void GetDs(double* dStdOil, double* dStdGas, double* dStdWater, double* dStdOilProneKerogenTr0,
               double* dStdOilProneKerogenTr1, double* dStdCoalKerogenTr0, double* dStdCoalKerogenTr1,
               double* molweight, double* pCritical, double* tCritical, double* acentricFactor) const;

private:
    char name_[kNamedTableNameSize] = {};
    double values_[11];
};
