/*
 * Stores rock types as a linked list that a database owns, and looks them up by name.
 * CreateNewLithology refuses a known name, builds the member behind the current tail and moves the
 * tail only when the member is complete. The other named queries go through the same linear
 * search, Find, and differ in how they report an unknown name. Members live until the database is
 * destroyed, so pointers handed out by Find must not outlive it.
 */
#include "basin/data/LithologyEndMembers.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/color/RGBColMod.h"

#include <new>

LithEndMember::LithEndMember(LithEndMember* previous, const char* name, double grainConductivity,
                             double conductivityTCorrection, double grainDensity, double surfacePorosity,
                             double compactionExponential, double compactionLinear, double heatCapacity,
                             double bulkViscosity, double shearViscosity, double grainCompressibility,
                             double grainThermalExpansion, double uranium, double thorium, double potassium,
                             double initialTotalOrganicCarbon, double initialHydrogenIndex, const RGBColMod* colour,
                             double verticalTortuosity10, double verticalTortuosity30, double horizontalTortuosity10,
                             double horizontalTortuosity30, double grainPWaveVelocity)
{
    // The parameters do not come in code order, so each value is stored under its named code; two
    // swapped arguments would compile without complaint.
    CopyTextWithinSize(name_, sizeof name_, name);
    values_[LithGrainConductivity] = grainConductivity;
    values_[LithConductivityTCorrection] = conductivityTCorrection;
    values_[LithGrainDensity] = grainDensity;
    values_[LithSurfacePorosity] = surfacePorosity;
    values_[LithCompactionExponential] = compactionExponential;
    values_[LithCompactionLinear] = compactionLinear;
    values_[LithHeatCapacity] = heatCapacity;
    values_[LithBulkViscosity] = bulkViscosity;
    values_[LithShearViscosity] = shearViscosity;
    values_[LithGrainCompressibility] = grainCompressibility;
    values_[LithGrainThermalExpansion] = grainThermalExpansion;
    values_[LithUranium] = uranium;
    values_[LithThorium] = thorium;
    values_[LithPotassium] = potassium;
    values_[LithInitialTotalOrganicCarbon] = initialTotalOrganicCarbon;
    values_[LithInitialHydrogenIndex] = initialHydrogenIndex;
    values_[LithVerticalTortuosity10] = verticalTortuosity10;
    values_[LithVerticalTortuosity30] = verticalTortuosity30;
    values_[LithHorizontalTortuosity10] = horizontalTortuosity10;
    values_[LithHorizontalTortuosity30] = horizontalTortuosity30;
    values_[LithGrainPWaveVelocity] = grainPWaveVelocity;
    // The member owns a copy of the colour, black when none is given. If the allocation fails
    // colour_ stays null, which IsComplete reports, since a constructor has no return value.
    colour_ = new (std::nothrow) RGBColMod(0, 0, 0);
    if (colour_ && colour) colour_->CopyColor(colour);
    // The list is already changed at this point, so a creator that discards the member must also
    // reset previous->next_.
    if (previous) previous->next_ = this;
}

// Releases only the member's own colour. It neither deletes the next member nor unlinks itself;
// the database takes care of the list.
LithEndMember::~LithEndMember()
{
    delete colour_;
}

// The caller's buffer must hold kLithologyNameSize characters, as the callee cannot check its
// size.
void LithEndMember::GetName(char* name) const
{
    if (name) CopyTextWithinSize(name, kLithologyNameSize, name_);
}

// The destination keeps its colour when this member has none.
void LithEndMember::GetColor(RGBColMod* destination) const
{
    if (destination && colour_) destination->CopyColor(colour_);
}

// The range check keeps foreign codes out of the array. The 0 returned for them can also be a
// genuine property value, so it does not prove a bad code.
double LithEndMember::GetEMParameter(int code) const
{
    return code >= 0 && code < kLithMnemonicsCount ? values_[code] : 0;
}

// ---- The positioned database ------------------------------------------------------------------

LithEndMemberDataBase::LithEndMemberDataBase(const char* name, double x, double y) : x_(x), y_(y)
{
    CopyTextWithinSize(name_, sizeof name_, name);
}

// Deletes all members; this is the only place where completed ones are released.
LithEndMemberDataBase::~LithEndMemberDataBase()
{
    LithEndMember* member = first_;
    while (member) {
        // The link is read before the delete, since it is gone with the member.
        LithEndMember* next = member->GetNextLithology();
        delete member;
        member = next;
    }
}

// Each output is optional: a null pointer skips it. A name buffer must hold kLithologyNameSize
// characters.
void LithEndMemberDataBase::GetNameAndPosition(char* name, double* x, double* y) const
{
    if (name) CopyTextWithinSize(name, kLithologyNameSize, name_);
    if (x) *x = x_;
    if (y) *y = y_;
}

// Compares ignoring case, so "Shale" finds "SHALE". The returned member still belongs to the
// database.
LithEndMember* LithEndMemberDataBase::Find(const char* name) const
{
    for (LithEndMember* m = first_; m; m = m->GetNextLithology())
        if (strcmpUpper(m->Name(), name) == 0) return m;
    return nullptr;
}

int LithEndMemberDataBase::CreateNewLithology(const char* name, double grainConductivity,
                                              double conductivityTCorrection, double grainDensity,
                                              double surfacePorosity, double compactionExponential,
                                              double compactionLinear, double heatCapacity, double bulkViscosity,
                                              double shearViscosity, double grainCompressibility,
                                              double grainThermalExpansion, double uranium, double thorium,
                                              double potassium, double initialTotalOrganicCarbon,
                                              double initialHydrogenIndex, const RGBColMod* colour,
                                              double verticalTortuosity10, double verticalTortuosity30,
                                              double horizontalTortuosity10, double horizontalTortuosity30,
                                              double grainPWaveVelocity)
{
    // Checked before anything is allocated, so a duplicate leaves the list and the count as they
    // were.
    if (Find(name)) return 0;
    auto* member = new (std::nothrow) LithEndMember(
        last_, name, grainConductivity, conductivityTCorrection, grainDensity, surfacePorosity,
        compactionExponential, compactionLinear, heatCapacity, bulkViscosity, shearViscosity, grainCompressibility,
        grainThermalExpansion, uranium, thorium, potassium, initialTotalOrganicCarbon, initialHydrogenIndex, colour,
        verticalTortuosity10, verticalTortuosity30, horizontalTortuosity10, horizontalTortuosity30,
        grainPWaveVelocity);
    if (!member || !member->IsComplete()) {
        // last_ still points to the old tail here, which the constructor has linked to the new
        // member. Without the reset the list would end in a deleted object. In an empty database
        // last_ is null and there is no link to undo.
        if (member && last_) last_->next_ = nullptr;   // a member without its colour is taken back
        delete member;
        return RETURNZERO("LithEndMemberDataBase::CreateNewLithology", "get memory", 0);
    }
    // Moved only after success. first_ is set once, by the first member, and stays the head of the
    // list.
    last_ = member;
    if (!first_) first_ = member;
    count_++;
    return 1;
}

// The two failures differ: an unknown name gives UNDEFINED_VALUE, while a known name with a code
// out of range gives the 0 of GetEMParameter.
double LithEndMemberDataBase::GetDataBaseParameters(const char* name, int code) const
{
    const LithEndMember* m = Find(name);
    if (!m) return UNDEFINED_VALUE;
    return m->GetEMParameter(code);
}

int LithEndMemberDataBase::DoesDataBaseEntryExist(const char* name) const
{
    return Find(name) ? 1 : 0;
}

// The result tells whether the name was found, so a null destination still gives 1 for a known
// member.
int LithEndMemberDataBase::GetDataBaseColor(const char* name, RGBColMod* destination) const
{
    const LithEndMember* m = Find(name);
    if (!m) return 0;
    m->GetColor(destination);
    return 1;
}
