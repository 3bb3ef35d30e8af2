#include "basin/data/PositionedObjects.h"

#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "foundation/text/CoreText.h"

TimeDependentObjects::TimeDependentObjects(const char* name, double x, double y) : x_(x), y_(y)
{
    CopyTextWithinSize(name_, sizeof name_, name);
}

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

void TimeDependentObjects::GetNameAndPosition(char* name, double* x, double* y) const
{
    if (name) CopyTextWithinSize(name, kPositionedNameSize, name_);
    if (x) *x = x_;
    if (y) *y = y_;
}

void TimeDependentObjects::FeetToMeters()
{
    if (water_) water_->FeetToMeters();
}

KerogenObjects::KerogenObjects(const char* name, double x, double y) : x_(x), y_(y)
{
    CopyTextWithinSize(name_, sizeof name_, name);
}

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

void KerogenObjects::GetNameAndPosition(char* name, double* x, double* y) const
{
    if (name) CopyTextWithinSize(name, kPositionedNameSize, name_);
    if (x) *x = x_;
    if (y) *y = y_;
}
