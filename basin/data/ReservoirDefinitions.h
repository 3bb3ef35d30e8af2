#pragma once
// Reservoir definitions for the two-dimensional reservoir diffusion simulator: the four
// formations that bound and seal a reservoir, its grid and geometry, the fluid (API
// gravity, gas/oil ratio, gas gravity) at its top and at its bottom, and the diffusing
// components with their mass fractions at top and bottom. ReservoirDataBase holds up to 25
// definitions by name (compared as strcmpUpper does) and owns them.
//
// WriteOutTheReservoir writes a definition as a "Reservoir:" block of a well file, which a
// machine reads back: both fluid triples ("API_GOR_Gamma_At_Top: " and
// "API_GOR_Gamma_At_Bottom: "), and every real in the shortest form that reads back to the
// same double, always with "." as the decimal mark. A write that fails ends the block
// where it stands and answers 0.
#include "basin/data/OwnedSlots.h"

#include <cstdint>

class FileObject;

inline constexpr int kReservoirNameSize = 128;
inline constexpr int kReservoirSlots = 25;

class ReservoirDefinition {
public:
    ReservoirDefinition(const char* name, const char* uppermostLithology, const char* lowermostLithology,
                        const char* topSeal, const char* bottomSeal, double height, double width,
                        double distanceToXBoundary, double xWellDistanceToCrest, double zWellDistanceToCrest,
                        int numberOfReservoirs, double simulationStartTime, double dzOverDx, int xCells, int zCells,
                        double apiTop, double gorTop, double gammaTop, double apiBottom, double gorBottom,
                        double gammaBottom, int diffusers, char** diffuserNames, const double* fractionsTop,
                        const double* fractionsBottom);
    ~ReservoirDefinition();
    ReservoirDefinition(const ReservoirDefinition&) = delete;
    ReservoirDefinition& operator=(const ReservoirDefinition&) = delete;

    // Replaces everything; 1, or 0 when the diffusers could not be copied (the definition
    // then has none).
    int RedefineReservoir(const char* name, const char* uppermostLithology, const char* lowermostLithology,
                          const char* topSeal, const char* bottomSeal, double height, double width,
                          double distanceToXBoundary, double xWellDistanceToCrest, double zWellDistanceToCrest,
                          int numberOfReservoirs, double simulationStartTime, double dzOverDx, int xCells, int zCells,
                          double apiTop, double gorTop, double gammaTop, double apiBottom, double gorBottom,
                          double gammaBottom, int diffusers, char** diffuserNames, const double* fractionsTop,
                          const double* fractionsBottom);
    const char* GetName() const { return name_; }
    int GetNumberOfDiffusers() const { return diffusers_; }
    // The diffuser's name (into 128 bytes) and fractions; 0 outside the list.
    int GetDiffuserData(int index, char* name, double* top, double* bottom) const;
    void GetFluidData(double* apiTop, double* gorTop, double* gammaTop, double* apiBottom, double* gorBottom,
                      double* gammaBottom) const;
    void GetReferencedFormationNames(char* uppermost, char* lowermost, char* topSeal, char* bottomSeal) const;
    void GetNumericData(double* dzOverDx, double* xWellDistanceToCrest, double* zWellDistanceToCrest, double* width,
                        double* height, double* simulationStartTime, double* distanceToXBoundary,
                        int* numberOfReservoirs, int* xCells, int* zCells) const;
    [[nodiscard]] int WriteOutTheReservoir(FileObject* file) const;
    // 1 when the definition holds what it was given (its diffusers copied).
    int IsComplete() const { return complete_; }

private:
    int Store(const char* name, const char* uppermostLithology, const char* lowermostLithology, const char* topSeal,
              const char* bottomSeal, double height, double width, double distanceToXBoundary,
              double xWellDistanceToCrest, double zWellDistanceToCrest, int numberOfReservoirs,
              double simulationStartTime, double dzOverDx, int xCells, int zCells, double apiTop, double gorTop,
              double gammaTop, double apiBottom, double gorBottom, double gammaBottom, int diffusers,
              char** diffuserNames, const double* fractionsTop, const double* fractionsBottom);
    void ReleaseDiffusers();

    double dzOverDx_ = 0;
    double xWellDistanceToCrest_ = 0, zWellDistanceToCrest_ = 0;
    double width_ = 0, height_ = 0;
    double simulationStartTime_ = 0;
    double distanceToXBoundary_ = 0;
    int32_t numberOfReservoirs_ = 0;
    int32_t xCells_ = 0, zCells_ = 0;
    double apiTop_ = 0, gorTop_ = 0, gammaTop_ = 0, apiBottom_ = 0, gorBottom_ = 0, gammaBottom_ = 0;
    char name_[kReservoirNameSize] = {};
    char uppermost_[kReservoirNameSize] = {};
    char lowermost_[kReservoirNameSize] = {};
    char topSeal_[kReservoirNameSize] = {};
    char bottomSeal_[kReservoirNameSize] = {};
    char** diffuserNames_ = nullptr;
    double* fractionsTop_ = nullptr;
    double* fractionsBottom_ = nullptr;
    int32_t diffusers_ = 0;
    int complete_ = 1;
};

class ReservoirDataBase : public OwnedSlots<ReservoirDefinition, kReservoirSlots> {
public:
    // 1 when added; 0 (logged) for a name already held, a full database or no memory.
    int AddReservoir(const char* name, const char* uppermostLithology, const char* lowermostLithology,
                     const char* topSeal, const char* bottomSeal, double height, double width,
                     double distanceToXBoundary, double xWellDistanceToCrest, double zWellDistanceToCrest,
                     int numberOfReservoirs, double simulationStartTime, double dzOverDx, int xCells, int zCells,
                     double apiTop, double gorTop, double gammaTop, double apiBottom, double gorBottom,
                     double gammaBottom, int diffusers, char** diffuserNames, const double* fractionsTop,
                     const double* fractionsBottom);
    int GetHowManyReservoirs() const { return count_; }
    ReservoirDefinition* GetReservoirDef(int i);
    // 0 for a slot outside the database; else 1 with the values.
    int GetReservoirName(int i, char* name);
    int GetReferencedFormationNames(int i, char* uppermost, char* lowermost, char* topSeal, char* bottomSeal);
    int GetNumericData(int i, double* dzOverDx, double* xWellDistanceToCrest, double* zWellDistanceToCrest,
                       double* width, double* height, double* simulationStartTime, double* distanceToXBoundary,
                       int* numberOfReservoirs, int* xCells, int* zCells);
    int DoesThisReservoirExist(const char* name);
    // 0 when no definition has that name, else the definition's writer's answer.
    [[nodiscard]] int WriteOutTheReservoir(const char* name, FileObject* file);

private:
    int Find(const char* name) const;
};
