#pragma once
// Named data sets placed at a map position (x, y): a kerogen object carries the kinetic
// sets, kerogen property tables and petroleum composition tables valid there; a
// time-dependent object carries the water-depth, heat-flow and surface-temperature
// histories valid there. The reader of the global project data file creates them and the
// global object database owns them; each object owns what is attached to it.
#include "basin/data/BoundaryHistories.h"

inline constexpr int kPositionedNameSize = 128;

class KineticsDataBase;
class KerogenPropertyDataBase;
class PetroleumsCompositionDataBase;

// The name and map position both kinds of object carry.
struct PositionedPlace {
    PositionedPlace(const char* name, double x, double y);
    // Copies the name into a buffer of at least 128 bytes; any pointer may be null.
    void GetNameAndPosition(char* name, double* x, double* y) const;
    char name[kPositionedNameSize] = {};
    double x = 0, y = 0;
};

class TimeDependentObjects {
public:
    TimeDependentObjects(const char* name, double x, double y);
    ~TimeDependentObjects();
    TimeDependentObjects(const TimeDependentObjects&) = delete;
    TimeDependentObjects& operator=(const TimeDependentObjects&) = delete;

    // Takes the histories (any may be null), releasing those held before.
    void AttachTheData(WaterDepth* water, HeatFlux* heat, SurfaceTemperature* surface);
    WaterDepth* GetWaterDepth() const { return water_; }
    HeatFlux* GetHeatFlux() const { return heat_; }
    SurfaceTemperature* GetSurfaceTemperature() const { return surface_; }
    void GetNameAndPosition(char* name, double* x, double* y) const { place_.GetNameAndPosition(name, x, y); }
    double X() const { return place_.x; }
    double Y() const { return place_.y; }
    void FeetToMeters();

private:
    PositionedPlace place_;
    WaterDepth* water_ = nullptr;
    HeatFlux* heat_ = nullptr;
    SurfaceTemperature* surface_ = nullptr;
};

class KerogenObjects {
public:
    KerogenObjects(const char* name, double x, double y);
    ~KerogenObjects();
    KerogenObjects(const KerogenObjects&) = delete;
    KerogenObjects& operator=(const KerogenObjects&) = delete;

    // Takes the databases, releasing those held before.
    void AttachTheData(KineticsDataBase* kinetics, KerogenPropertyDataBase* kerogens,
                       PetroleumsCompositionDataBase* compositions);
    KineticsDataBase* GetKineticsDataBase() const { return kinetics_; }
    PetroleumsCompositionDataBase* GetPetroleumsCompositionDataBase() const { return compositions_; }
    KerogenPropertyDataBase* GetKerogenPropertyDataBase() const { return kerogens_; }
    void GetNameAndPosition(char* name, double* x, double* y) const { place_.GetNameAndPosition(name, x, y); }
    double X() const { return place_.x; }
    double Y() const { return place_.y; }

private:
    PositionedPlace place_;
    KineticsDataBase* kinetics_ = nullptr;
    PetroleumsCompositionDataBase* compositions_ = nullptr;
    KerogenPropertyDataBase* kerogens_ = nullptr;
};
