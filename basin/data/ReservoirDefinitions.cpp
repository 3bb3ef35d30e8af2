#include "basin/data/ReservoirDefinitions.h"

#include "foundation/files/FileObject.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"

#include <charconv>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// The shortest text that reads back to the same double, always with ".".
std::string ReservoirReal(double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string ReservoirInteger(int value)
{
    char text[32];
    inttostr(text, sizeof text, value);
    return text;
}

} // namespace

ReservoirDefinition::ReservoirDefinition(const char* name, const char* uppermostLithology,
                                         const char* lowermostLithology, const char* topSeal, const char* bottomSeal,
                                         double height, double width, double distanceToXBoundary,
                                         double xWellDistanceToCrest, double zWellDistanceToCrest,
                                         int numberOfReservoirs, double simulationStartTime, double dzOverDx,
                                         int xCells, int zCells, double apiTop, double gorTop, double gammaTop,
                                         double apiBottom, double gorBottom, double gammaBottom, int diffusers,
                                         char** diffuserNames, const double* fractionsTop,
                                         const double* fractionsBottom)
{
    complete_ = Store(name, uppermostLithology, lowermostLithology, topSeal, bottomSeal, height, width,
                      distanceToXBoundary, xWellDistanceToCrest, zWellDistanceToCrest, numberOfReservoirs,
                      simulationStartTime, dzOverDx, xCells, zCells, apiTop, gorTop, gammaTop, apiBottom, gorBottom,
                      gammaBottom, diffusers, diffuserNames, fractionsTop, fractionsBottom);
}

ReservoirDefinition::~ReservoirDefinition()
{
    ReleaseDiffusers();
}

void ReservoirDefinition::ReleaseDiffusers()
{
    if (diffuserNames_)
        for (int32_t i = 0; i < diffusers_; i++) delete[] diffuserNames_[i];
    delete[] diffuserNames_;
    delete[] fractionsTop_;
    delete[] fractionsBottom_;
    diffuserNames_ = nullptr;
    fractionsTop_ = fractionsBottom_ = nullptr;
    diffusers_ = 0;
}

int ReservoirDefinition::RedefineReservoir(const char* name, const char* uppermostLithology,
                                           const char* lowermostLithology, const char* topSeal,
                                           const char* bottomSeal, double height, double width,
                                           double distanceToXBoundary, double xWellDistanceToCrest,
                                           double zWellDistanceToCrest, int numberOfReservoirs,
                                           double simulationStartTime, double dzOverDx, int xCells, int zCells,
                                           double apiTop, double gorTop, double gammaTop, double apiBottom,
                                           double gorBottom, double gammaBottom, int diffusers, char** diffuserNames,
                                           const double* fractionsTop, const double* fractionsBottom)
{
    ReleaseDiffusers();
    complete_ = Store(name, uppermostLithology, lowermostLithology, topSeal, bottomSeal, height, width,
                      distanceToXBoundary, xWellDistanceToCrest, zWellDistanceToCrest, numberOfReservoirs,
                      simulationStartTime, dzOverDx, xCells, zCells, apiTop, gorTop, gammaTop, apiBottom, gorBottom,
                      gammaBottom, diffusers, diffuserNames, fractionsTop, fractionsBottom);
    return complete_;
}

int ReservoirDefinition::Store(const char* name, const char* uppermostLithology, const char* lowermostLithology,
                               const char* topSeal, const char* bottomSeal, double height, double width,
                               double distanceToXBoundary, double xWellDistanceToCrest, double zWellDistanceToCrest,
                               int numberOfReservoirs, double simulationStartTime, double dzOverDx, int xCells,
                               int zCells, double apiTop, double gorTop, double gammaTop, double apiBottom,
                               double gorBottom, double gammaBottom, int diffusers, char** diffuserNames,
                               const double* fractionsTop, const double* fractionsBottom)
{
    CopyTextWithinSize(name_, sizeof name_, name);
    CopyTextWithinSize(uppermost_, sizeof uppermost_, uppermostLithology);
    CopyTextWithinSize(lowermost_, sizeof lowermost_, lowermostLithology);
    CopyTextWithinSize(topSeal_, sizeof topSeal_, topSeal);
    CopyTextWithinSize(bottomSeal_, sizeof bottomSeal_, bottomSeal);
    height_ = height;
    width_ = width;
    distanceToXBoundary_ = distanceToXBoundary;
    xWellDistanceToCrest_ = xWellDistanceToCrest;
    zWellDistanceToCrest_ = zWellDistanceToCrest;
    numberOfReservoirs_ = numberOfReservoirs;
    simulationStartTime_ = simulationStartTime;
    dzOverDx_ = dzOverDx;
    xCells_ = xCells;
    zCells_ = zCells;
    apiTop_ = apiTop;
    gorTop_ = gorTop;
    gammaTop_ = gammaTop;
    apiBottom_ = apiBottom;
    gorBottom_ = gorBottom;
    gammaBottom_ = gammaBottom;
    if (diffusers <= 0) return 1;
    if (!diffuserNames || !fractionsTop || !fractionsBottom) return 0;
    diffuserNames_ = new (std::nothrow) char*[diffusers]();
    fractionsTop_ = new (std::nothrow) double[diffusers];
    fractionsBottom_ = new (std::nothrow) double[diffusers];
    if (!diffuserNames_ || !fractionsTop_ || !fractionsBottom_) {
        ReleaseDiffusers();
        return 0;
    }
    for (int i = 0; i < diffusers; i++) {
        const char* source = diffuserNames[i] ? diffuserNames[i] : "";
        const size_t size = std::strlen(source) + 2;
        diffuserNames_[i] = new (std::nothrow) char[size];
        if (!diffuserNames_[i]) {
            diffusers_ = i;   // the names made so far are freed
            ReleaseDiffusers();
            return 0;
        }
        CopyTextWithinSize(diffuserNames_[i], size, source);
        fractionsTop_[i] = fractionsTop[i];
        fractionsBottom_[i] = fractionsBottom[i];
    }
    diffusers_ = diffusers;
    return 1;
}

int ReservoirDefinition::GetDiffuserData(int index, char* name, double* top, double* bottom) const
{
    if (index < 0 || index >= diffusers_) return 0;
    if (name) CopyTextWithinSize(name, kReservoirNameSize, diffuserNames_[index]);
    if (top) *top = fractionsTop_[index];
    if (bottom) *bottom = fractionsBottom_[index];
    return 1;
}

void ReservoirDefinition::GetFluidData(double* apiTop, double* gorTop, double* gammaTop, double* apiBottom,
                                       double* gorBottom, double* gammaBottom) const
{
    if (apiTop) *apiTop = apiTop_;
    if (gorTop) *gorTop = gorTop_;
    if (gammaTop) *gammaTop = gammaTop_;
    if (apiBottom) *apiBottom = apiBottom_;
    if (gorBottom) *gorBottom = gorBottom_;
    if (gammaBottom) *gammaBottom = gammaBottom_;
}

void ReservoirDefinition::GetReferencedFormationNames(char* uppermost, char* lowermost, char* topSeal,
                                                      char* bottomSeal) const
{
    if (uppermost) CopyTextWithinSize(uppermost, kReservoirNameSize, uppermost_);
    if (lowermost) CopyTextWithinSize(lowermost, kReservoirNameSize, lowermost_);
    if (topSeal) CopyTextWithinSize(topSeal, kReservoirNameSize, topSeal_);
    if (bottomSeal) CopyTextWithinSize(bottomSeal, kReservoirNameSize, bottomSeal_);
}

void ReservoirDefinition::GetNumericData(double* dzOverDx, double* xWellDistanceToCrest, double* zWellDistanceToCrest,
                                         double* width, double* height, double* simulationStartTime,
                                         double* distanceToXBoundary, int* numberOfReservoirs, int* xCells,
                                         int* zCells) const
{
    if (dzOverDx) *dzOverDx = dzOverDx_;
    if (xWellDistanceToCrest) *xWellDistanceToCrest = xWellDistanceToCrest_;
    if (zWellDistanceToCrest) *zWellDistanceToCrest = zWellDistanceToCrest_;
    if (width) *width = width_;
    if (height) *height = height_;
    if (simulationStartTime) *simulationStartTime = simulationStartTime_;
    if (distanceToXBoundary) *distanceToXBoundary = distanceToXBoundary_;
    if (numberOfReservoirs) *numberOfReservoirs = numberOfReservoirs_;
    if (xCells) *xCells = xCells_;
    if (zCells) *zCells = zCells_;
}

int ReservoirDefinition::WriteOutTheReservoir(FileObject* file) const
{
    if (!file) return 0;
    // The pieces in order; each goes out on its own, so a failure ends the block there.
    std::vector<std::string> pieces;
    auto add = [&](std::string text) { pieces.push_back(std::move(text)); };
    add("\nReservoir: ");
    add(name_);
    add("\n{\n");
    add("    UppermostLithology: ");
    add(uppermost_);
    add("\n    LowermostLithology: ");
    add(lowermost_);
    add("\n    TopSeal: ");
    add(topSeal_);
    add("\n    BottomSeal: ");
    add(bottomSeal_);
    add("\n    NumberOfXGridCells: ");
    add(ReservoirInteger(xCells_));
    add("\n    NumberOfZGridCells: ");
    add(ReservoirInteger(zCells_));
    const std::pair<const char*, double> reals[] = {{"\n    ZWellDistanceToCrest: ", zWellDistanceToCrest_},
                                                   {"\n    XWellDistanceToCrest: ", xWellDistanceToCrest_},
                                                   {"\n    ReservoirWidth: ", width_},
                                                   {"\n    ReservoirHeight: ", height_},
                                                   {"\n    DistanceToXBoundary: ", distanceToXBoundary_}};
    for (const auto& [key, value] : reals) {
        add(key);
        add(ReservoirReal(value));
    }
    add("\n    NumberOfReservoirs: ");
    add(ReservoirInteger(numberOfReservoirs_));
    add("\n    Dz(m)/Dx(m): ");
    add(ReservoirReal(dzOverDx_));
    add("\n    SimulationStartTime: ");
    add(ReservoirReal(simulationStartTime_));
    add("\n    API_GOR_Gamma_At_Top: ");
    add(ReservoirReal(apiTop_) + " " + ReservoirReal(gorTop_) + " " + ReservoirReal(gammaTop_));
    add("\n    API_GOR_Gamma_At_Bottom: ");
    add(ReservoirReal(apiBottom_) + " " + ReservoirReal(gorBottom_) + " " + ReservoirReal(gammaBottom_));
    for (int32_t i = 0; i < diffusers_; i++) {
        add("\n    DiffuserNameAndMassFractionTopAndBottom: ");
        add(std::string(diffuserNames_[i]) + " " + ReservoirReal(fractionsTop_[i]) + " " +
            ReservoirReal(fractionsBottom_[i]));
    }
    add("\n}\n\n");
    for (const std::string& piece : pieces)
        if (!file->SendString(piece.c_str())) return 0;
    return 1;
}

// ---- The database -----------------------------------------------------------------------------

int ReservoirDataBase::Find(const char* name) const
{
    return FirstSlotWhere([name](const ReservoirDefinition& d) { return strcmpUpper(d.GetName(), name) == 0; });
}

int ReservoirDataBase::AddReservoir(const char* name, const char* uppermostLithology, const char* lowermostLithology,
                                    const char* topSeal, const char* bottomSeal, double height, double width,
                                    double distanceToXBoundary, double xWellDistanceToCrest,
                                    double zWellDistanceToCrest, int numberOfReservoirs, double simulationStartTime,
                                    double dzOverDx, int xCells, int zCells, double apiTop, double gorTop,
                                    double gammaTop, double apiBottom, double gorBottom, double gammaBottom,
                                    int diffusers, char** diffuserNames, const double* fractionsTop,
                                    const double* fractionsBottom)
{
    const int held = Find(name);
    if (held >= 0)
        return RETURNZERO("Error in ReservoirDataBase::AddReservoir: Same Reservoir Name already exist in entry no: ",
                          held + 1);
    if (IsFull())
        return RETURNZERO("ReservoirDataBase::AddReservoir", "Add more Reservoirs (Too Many)", count_ + 1);
    auto* definition = new (std::nothrow) ReservoirDefinition(
        name, uppermostLithology, lowermostLithology, topSeal, bottomSeal, height, width, distanceToXBoundary,
        xWellDistanceToCrest, zWellDistanceToCrest, numberOfReservoirs, simulationStartTime, dzOverDx, xCells, zCells,
        apiTop, gorTop, gammaTop, apiBottom, gorBottom, gammaBottom, diffusers, diffuserNames, fractionsTop,
        fractionsBottom);
    if (!definition || !definition->IsComplete()) {
        delete definition;
        return RETURNZERO("ReservoirDataBase::AddReservoir", "allocate memory", 0);
    }
    Append(definition);
    return 1;
}

ReservoirDefinition* ReservoirDataBase::GetReservoirDef(int i)
{
    return EntryAt(i);
}

int ReservoirDataBase::GetReservoirName(int i, char* name)
{
    ReservoirDefinition* d = GetReservoirDef(i);
    if (!d) return 0;
    if (name) CopyTextWithinSize(name, kReservoirNameSize, d->GetName());
    return 1;
}

int ReservoirDataBase::GetReferencedFormationNames(int i, char* uppermost, char* lowermost, char* topSeal,
                                                   char* bottomSeal)
{
    ReservoirDefinition* d = GetReservoirDef(i);
    if (!d) return 0;
    d->GetReferencedFormationNames(uppermost, lowermost, topSeal, bottomSeal);
    return 1;
}

int ReservoirDataBase::GetNumericData(int i, double* dzOverDx, double* xWellDistanceToCrest,
                                      double* zWellDistanceToCrest, double* width, double* height,
                                      double* simulationStartTime, double* distanceToXBoundary,
                                      int* numberOfReservoirs, int* xCells, int* zCells)
{
    ReservoirDefinition* d = GetReservoirDef(i);
    if (!d) return 0;
    d->GetNumericData(dzOverDx, xWellDistanceToCrest, zWellDistanceToCrest, width, height, simulationStartTime,
                      distanceToXBoundary, numberOfReservoirs, xCells, zCells);
    return 1;
}

int ReservoirDataBase::DoesThisReservoirExist(const char* name)
{
    return Find(name) >= 0 ? 1 : 0;
}

int ReservoirDataBase::WriteOutTheReservoir(const char* name, FileObject* file)
{
    ReservoirDefinition* definition = EntryAt(Find(name));
    return definition ? definition->WriteOutTheReservoir(file) : 0;
}
