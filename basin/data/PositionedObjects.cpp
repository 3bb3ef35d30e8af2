/*
 * Holds the data sets attached to a named map position and frees them when they are replaced or
 * when their holder goes. Both kinds of holder pass every change through one helper, and their
 * destructors release everything by attaching nulls. The kinetics and kerogen headers are included
 * because deleting an object needs its full type.
 */
#include "basin/data/PositionedObjects.h"

#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "foundation/text/CoreText.h"

namespace {
// An owned object gives way to the one given; handing the same one again keeps it.
template <class T>
void TakeInPlaceOf(T** held, T* given)
{
    if (given != *held) delete *held;
    *held = given;
}
}  // namespace

PositionedPlace::PositionedPlace(const char* placeName, double placeX, double placeY) : x(placeX), y(placeY)
{
    CopyTextWithinSize(name, sizeof name, placeName);
}

void PositionedPlace::GetNameAndPosition(char* copy, double* copyX, double* copyY) const
{
    if (copy) CopyTextWithinSize(copy, kPositionedNameSize, name);
    if (copyX) *copyX = x;
    if (copyY) *copyY = y;
}

TimeDependentObjects::TimeDependentObjects(const char* name, double x, double y) : place_(name, x, y) {}

TimeDependentObjects::~TimeDependentObjects()
{
    AttachTheData(nullptr, nullptr, nullptr);
}

// All three are replaced together: a null frees the one held, so to change one history pass the
// other two again.
void TimeDependentObjects::AttachTheData(WaterDepth* water, HeatFlux* heat, SurfaceTemperature* surface)
{
    TakeInPlaceOf(&water_, water);
    TakeInPlaceOf(&heat_, heat);
    TakeInPlaceOf(&surface_, surface);
}

void TimeDependentObjects::FeetToMeters()
{
    // Only the water depths are converted; without them the call does nothing.
    if (water_) water_->FeetToMeters();
}

KerogenObjects::KerogenObjects(const char* name, double x, double y) : place_(name, x, y) {}

KerogenObjects::~KerogenObjects()
{
    AttachTheData(nullptr, nullptr, nullptr);
}

void KerogenObjects::AttachTheData(KineticsDataBase* kinetics, KerogenPropertyDataBase* kerogens,
                                   PetroleumsCompositionDataBase* compositions)
{
    TakeInPlaceOf(&kinetics_, kinetics);
    TakeInPlaceOf(&kerogens_, kerogens);
    TakeInPlaceOf(&compositions_, compositions);
}

