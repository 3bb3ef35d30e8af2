#include "basin/data/PositionedObjects.h"

#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "foundation/text/CoreText.h"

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

void TimeDependentObjects::AttachTheData(WaterDepth* water, HeatFlux* heat, SurfaceTemperature* surface)
{
    if (water != water_) delete water_;
    if (heat != heat_) delete heat_;
    if (surface != surface_) delete surface_;
    water_ = water;
    heat_ = heat;
    surface_ = surface;
}

void TimeDependentObjects::FeetToMeters()
{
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
    if (kinetics != kinetics_) delete kinetics_;
    if (kerogens != kerogens_) delete kerogens_;
    if (compositions != compositions_) delete compositions_;
    kinetics_ = kinetics;
    kerogens_ = kerogens;
    compositions_ = compositions;
}

