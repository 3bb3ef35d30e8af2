/*
 * Keeps colours and patterns in tables searched by name, and holds the standard properties of a
 * chemical component. Adding to either table follows one path: refuse a name already held, refuse
 * when full, build an entry that owns its colour or pattern, and append it only if that object was
 * made. Lookups by name find the slot and go through the lookup by index, which hands out a
 * pointer the entry still owns. The component record stands apart from the tables and copies its
 * name and values out to the caller.
 */
#include "basin/data/NamedTables.h"

#include "foundation/platform/PlatformUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/patterns/PatternMod.h"

#include <cmath>
#include <new>

namespace {

// The integer part of a percentage of full intensity; values no channel can hold (not a
// number, or beyond 32 bits) come out as 0 or the nearest 32-bit value.
long BasinColourChannel(double percent)
{
    const double v = std::trunc(percent / 100 * kBasinFullColour);
    // Tested before the limits because every comparison with a NaN is false, so it would otherwise
    // reach the cast, where its conversion is undefined.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647L;
    // Written as a subtraction because 2147483648 does not fit a 32-bit long as a literal.
    if (v <= -2147483648.0) return -2147483647L - 1;
    return static_cast<long>(v);
}


} // namespace

// ---- Entries --------------------------------------------------------------------------------

NamedColorEntry::NamedColorEntry(const char* name, long red, long green, long blue)
{
    CopyTextWithinSize(name_, sizeof name_, name);
    // A constructor cannot return a failure, so a failed allocation shows as a null colour, which
    // AddColor checks before it keeps the entry.
    colour_ = new (std::nothrow) RGBColMod(red, green, blue);
}

NamedColorEntry::~NamedColorEntry()
{
    delete colour_;
}

int NamedColorEntry::ThisIsTheOne(const char* name) const
{
    return strcmpUpper(name_, name) == 0 ? 1 : 0;
}

NamedPatternEntry::NamedPatternEntry(const char* name, PatternMod* source)
{
    CopyTextWithinSize(name_, sizeof name_, name);
    if (!source) return;
    int ok = 0;
    // The entry builds a PatternMod of its own, from the colour and bitmap when the source has a
    // bitmap and from its colour pattern otherwise. The source object stays with the caller.
    if (source->GetBitMap())
        pattern_ = new (std::nothrow) PatternMod(source->GetColor(), source->GetBitMap(), &ok);
    else
        pattern_ = new (std::nothrow) PatternMod(source->GetTheColorPattern());
}

NamedPatternEntry::~NamedPatternEntry()
{
    delete pattern_;
}

int NamedPatternEntry::ThisIsTheOne(const char* name) const
{
    return strcmpUpper(name_, name) == 0 ? 1 : 0;
}

// ---- Colours ----------------------------------------------------------------------------------

int ColorDataBase::AddColor(const char* name, double red, double green, double blue)
{
    // The name is looked up before the room is checked, so a repeated name in a full table is
    // reported as a duplicate. Messages count entries from 1: slot 0 is entry 1.
    const int held = SlotNamed(name);
    if (held >= 0)
        return RETURNZERO("Error in ColorDataBase::AddColor: Same Color Name already exist in entry no: ", held + 1);
    if (IsFull()) return RETURNZERO("ColorDataBase::AddColor", "Add more colors (Too Many)", count_ + 1);
    NamedColorEntry* entry = new (std::nothrow)
        NamedColorEntry(name, BasinColourChannel(red), BasinColourChannel(green), BasinColourChannel(blue));
    // Either of two allocations may have failed, the entry or the colour inside it. Deleting a
    // null entry does nothing; otherwise the incomplete entry is freed and the table stays
    // unchanged.
    if (!entry || !entry->Color()) {
        delete entry;
        return RETURNZERO("ColorDataBase::AddColor", "allocate memory", 0);
    }
    Append(entry);
    return 1;
}

int ColorDataBase::DoesColorExist(const char* name)
{
    return SlotNamed(name) >= 0 ? 1 : 0;
}

RGBColMod* ColorDataBase::GetColor(const char* name)
{
    // A name not held has a negative slot, which is passed on as it is; the result is null when
    // EntryAt gives no entry.
    return GetColor(SlotNamed(name));
}

RGBColMod* ColorDataBase::GetColor(int index)
{
    NamedColorEntry* entry = EntryAt(index);
    return entry ? entry->Color() : nullptr;
}

// ---- Patterns ---------------------------------------------------------------------------------

int PatternDataBase::AddPattern(const char* name, PatternMod* pattern)
{
    const int held = SlotNamed(name);
    if (held >= 0)
        return RETURNZERO("Error in PatternDataBase::AddPattern: Same Pattern Name already exist in entry no: ", held + 1);
    if (IsFull())
        return RETURNZERO("PatternDataBase::AddPattern", "Add more patterns (Too Many)", count_ + 1);
    NamedPatternEntry* entry = new (std::nothrow) NamedPatternEntry(name, pattern);
    // An entry without a pattern is not kept, so a table entry added here has one to give.
    if (!entry || !entry->Pattern()) {
        delete entry;
        return RETURNZERO("PatternDataBase::AddPattern", "allocate memory", 0);
    }
    Append(entry);
    return 1;
}

int PatternDataBase::DoesPatternExist(const char* name)
{
    return SlotNamed(name) >= 0 ? 1 : 0;
}

PatternMod* PatternDataBase::GetPattern(const char* name)
{
    return GetPattern(SlotNamed(name));
}

// The pattern belongs to its entry, whose destructor deletes it, so callers must not.
PatternMod* PatternDataBase::GetPattern(int index)
{
    NamedPatternEntry* entry = EntryAt(index);
    return entry ? entry->Pattern() : nullptr;
}

// ---- Chemical components ----------------------------------------------------------------------

ChemicalComponentProperties::ChemicalComponentProperties(const char* name, double dStdOil, double dStdGas,
                                                         double dStdWater, double dStdOilProneKerogenTr0,
                                                         double dStdOilProneKerogenTr1, double dStdCoalKerogenTr0,
                                                         double dStdCoalKerogenTr1, double molweight,
                                                         double pCritical, double tCritical, double acentricFactor)
    : values_{dStdOil,    dStdGas,   dStdWater, dStdOilProneKerogenTr0, dStdOilProneKerogenTr1, dStdCoalKerogenTr0,
              dStdCoalKerogenTr1, molweight, pCritical, tCritical, acentricFactor}
{
    CopyTextWithinSize(name_, sizeof name_, name);
}

void ChemicalComponentProperties::GetName(char* name) const
{
    // The caller's buffer must have room for kNamedTableNameSize bytes; a null pointer is skipped.
    if (name) CopyTextWithinSize(name, kNamedTableNameSize, name_);
}

void ChemicalComponentProperties::GetDs(double* dStdOil, double* dStdGas, double* dStdWater,
                                        double* dStdOilProneKerogenTr0, double* dStdOilProneKerogenTr1,
                                        double* dStdCoalKerogenTr0, double* dStdCoalKerogenTr1, double* molweight,
                                        double* pCritical, double* tCritical, double* acentricFactor) const
{
    // The order must match the constructor's list for values_, since the two are paired by
    // position. Null pointers are skipped, so a caller may ask for molweight alone and get
    // values_[7].
    double* out[11] = {dStdOil,    dStdGas,         dStdWater, dStdOilProneKerogenTr0, dStdOilProneKerogenTr1,
                       dStdCoalKerogenTr0, dStdCoalKerogenTr1, molweight, pCritical, tCritical, acentricFactor};
    for (int k = 0; k < 11; k++)
        if (out[k]) *out[k] = values_[k];
}
