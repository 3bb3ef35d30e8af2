#pragma once
// The stored steps of a source rock. One SourceCarriers is the source-rock layer at one
// time of the burial history: a grid of n nodes from the top of the layer down (node j at
// the centre of cell j, positions increasing with the index) with the state of every node,
// and optionally grids through the carrier beds above and below (their node 0 the
// deepest, positions decreasing with the index). A source rock's steps run from the
// oldest time to the youngest.
//
// Units: depths in metres, temperatures in °C, times in Ma before present, rates per
// second (the true mass-transfer rate per Ma of 365 days).
//
// Every per-node accessor checks its node: a node outside 0 to n − 1 reads 0 and a write
// to it changes nothing. Position lookups interpolate along the line through the two nodes
// of the segment around the depth (extrapolating from the end segments); a search that
// runs off its grid (positions not in order) logs "Index err in <lookup> ± #" and answers
// −1000, a number, as every caller expects. Searches resume from the segment where the
// last one ended (the cursors); that is the only state a read changes.
//
// SourceRockProperties holds per cell the kinetic set (a private copy it owns), the kerogen
// property set and the petroleum composition (both belong to their databases).
// ReferenceScreeningdata holds per node the four screening values at the node's present
// position and the initial mass fraction of reactive kerogen. Each owns its arrays.
#include <cstdint>

class Kinetics;
class KerogenProperty;
class PetroleumsComposition;
class ReferenceScreeningdata;
class SourceRockProperties;

// Kinds of GetMinMaxValuesSource and GetMinMaxValuesSourceNum2.
enum SourceRange : int {
    SourceRangeRelativeVelocity = 1,
    SourceRangeMassTransferRate,
    SourceRangeGenerationRate,
    SourceRangeRockMatrixDensity,
    SourceRangeTemperature,
    SourceRangeTOC,
    SourceRangeHydrogenIndex,
    SourceRangeKerogenVolumeFraction,   // min 0, max rounded up to the next tenth
    SourceRangeTemperatureGradient,
    SourceRangeMassFractionKerogenGradient,
    SourceRangeVolumeFractionKerogenGradient,
    SourceRangeRockMatrixDensityGradient,
    SourceRangeTransformationRatioGradient,
    SourceRangeGenerationRateGradient,
    SourceRangeOverBurdenStressGradient,
    SourceRangeOverBurdenStress,
    SourceRangeTrueMassTransferRate,   // GetMinMaxValuesSourceNum2 only
};

// The answer of a position search that ran off its grid.
inline constexpr double kSourceSearchFailed = -1000;

class SourceCarriers {
public:
    SourceCarriers(int n, int* ok);
    ~SourceCarriers();
    SourceCarriers(const SourceCarriers&) = delete;
    SourceCarriers& operator=(const SourceCarriers&) = delete;

    // ---- carriers ----
    // 0 when the carrier exists already (it stays as it was) or memory ran out; else 1.
    int BuildTopCarrier(const double* positions, int count, const double* temperatures, const double* waterPressures);
    int BuildBottomCarrier(const double* positions, int count, const double* temperatures,
                           const double* waterPressures);

    // ---- position, time and bulk setters ----
    void PositionSource(double time, double top, double bottom);
    void GetSourcePosition(double* time, double* top, double* bottom) const;
    void GetSourceTime(double* time) const;
    void SetCarrierThicknesses(double above, double below);
    void GetCarrierThicknesses(double* above, double* below) const;
    void LoadGridZ1(int node, double position, double hi, double toc, double retention);
    void LoadGridZ2(int node, double hi, double toc, double retention);
    void GetGridZ1(int node, double* position, double* hi, double* toc, double* retention) const;
    void SetKerogenProperties(int node, double massFraction, double density, double volumeFraction,
                              double rockMatrixDensity);
    void GetKerogenProperties(int node, double* massFraction, double* density, double* volumeFraction) const;
    void SetLastZtoZAndLastTopAndBottomToTopAndBottom();
    void SetZtoLastZAndTopAndBottomToLastTopAndBottom();
    void LoadTheTemperatureProfile(int count, const double* depths, const double* temperatures);

    // ---- per-node accessors (node form) ----
    void LoadPosition(int node, double v) { Set(kPosition, node, v); }
    double GetGridPos(int node) const { return Get(kPosition, node); }
    double* GetSourceZ(int* n);
    void LoadTemperature(int node, double v) { Set(kTemperature, node, v); }
    double GetTemperature(int node) const { return Get(kTemperature, node); }
    double GetTemperatureAtTopOfSource() const { return topTemperature_; }
    void SetTemperatureAtTopOfSource(double t) { topTemperature_ = t; }
    void GetTandTr(int node, double* temperature, double* tr) const;
    void GetTr(int node, double* tr) const;
    void SetTrAndRate(int node, double tr, double rate);
    double GetTransformationRatio(int node) const { return Get(kTr, node); }
    double GetGenerationRate(int node) const { return Get(kGenerationRate, node); }
    double GetMassTransferRate(int node) const { return Get(kMassTransfer, node); }
    void SetMassTransferRate(int node, double v) { Set(kMassTransfer, node, v); }
    double GetWaterPorosity(int node) const { return Get(kPorosity, node); }
    void SetWaterPorosity(int node, double v) { Set(kPorosity, node, v); }
    double GetOverBurdenStress(int node) const { return Get(kStress, node); }
    void SetOverBurdenStress(int node, double v) { Set(kStress, node, v); }
    double GetRelativeVelocity(int node) const { return Get(kRelativeVelocity, node); }
    void SetRelativeVelocity(int node, double v) { Set(kRelativeVelocity, node, v); }
    double GetRockMatrixDensity(int node) const { return Get(kMatrixDensity, node); }
    double GetVolumeFractionKerogen(int node) const { return Get(kKerogenVolume, node); }
    double GetMassFractionKerogen(int node) const { return Get(kKerogenMass, node); }
    double GetAPI(int node) const { return Get(kApi, node); }
    double GetGOR(int node) const { return Get(kGor, node); }
    double GetSurfGasDensity(int node) const { return Get(kGasDensity, node); }
    double GetPetroleumSaturation(int node) const { return Get(kSaturation, node); }
    void SetPetroleumSaturation(int node, double v) { Set(kSaturation, node, v); }

    // ---- per-node accessors (position form) ----
    double GetTemperature(double z) const { return GetSourceValueAtPos(z, nodes_[kTemperature]); }
    double GetTransformationRatio(double z) const { return GetSourceValueAtPos(z, nodes_[kTr]); }
    double GetGenerationRate(double z) const { return GetSourceValueAtPos(z, nodes_[kGenerationRate]); }
    double GetWaterPorosity(double z) const { return GetSourceValueAtPos(z, nodes_[kPorosity]); }
    double GetOverBurdenStress(double z) const { return GetSourceValueAtPos(z, nodes_[kStress]); }
    double GetRelativeVelocity(double z) const { return GetSourceValueAtPos(z, nodes_[kRelativeVelocity]); }
    double GetRockMatrixDensity(double z) const { return GetSourceValueAtPos(z, nodes_[kMatrixDensity]); }
    double GetVolumeFractionKerogen(double z) const { return GetSourceValueAtPos(z, nodes_[kKerogenVolume]); }
    double GetMassFractionKerogen(double z) const { return GetSourceValueAtPos(z, nodes_[kKerogenMass]); }
    double GetAPI(double z) const { return GetSourceValueAtPos(z, nodes_[kApi]); }
    double GetGOR(double z) const { return GetSourceValueAtPos(z, nodes_[kGor]); }
    double GetSurfGasDensity(double z) const { return GetSourceValueAtPos(z, nodes_[kGasDensity]); }
    double GetInitialReactiveKerogen(double z, const double* values) const { return GetSourceValueAtPos(z, values); }

    // ---- carriers' accessors ----
    int GetNumberOfGridNodes() const { return n_; }
    int GetNumberOfCarrierGridNodesAbove() const { return topCount_; }
    int GetNumberOfCarrierGridNodesBelow() const { return bottomCount_; }
    void CarrierGetNumberOfGridNodes(int* above, int* below) const;
    double* GetTopCarrierZ(int* count);
    double* GetBotCarrierZ(int* count);
    double TopCarrierGetTemperature(int node) const { return CarrierGet(top_, topCount_, kCarrierTemperature, node); }
    double BotCarrierGetTemperature(int node) const
    {
        return CarrierGet(bottom_, bottomCount_, kCarrierTemperature, node);
    }
    double TopCarrierGetWaterPressure(int node) const { return CarrierGet(top_, topCount_, kCarrierPressure, node); }
    double BottomCarrierGetWaterPressure(int node) const
    {
        return CarrierGet(bottom_, bottomCount_, kCarrierPressure, node);
    }
    double GetAPIAbove(int node) const { return CarrierGet(top_, topCount_, kCarrierApi, node); }
    double GetGORAbove(int node) const { return CarrierGet(top_, topCount_, kCarrierGor, node); }
    double GetSurfGasDensityAbove(int node) const { return CarrierGet(top_, topCount_, kCarrierGasDensity, node); }
    double GetAPIBelow(int node) const { return CarrierGet(bottom_, bottomCount_, kCarrierApi, node); }
    double GetGORBelow(int node) const { return CarrierGet(bottom_, bottomCount_, kCarrierGor, node); }
    double GetSurfGasDensityBelow(int node) const
    {
        return CarrierGet(bottom_, bottomCount_, kCarrierGasDensity, node);
    }
    double TopCarrierGetTemperature(double z) const { return GetTopCarrierValueAtPos(z, top_[kCarrierTemperature]); }
    double BotCarrierGetTemperature(double z) const { return GetBotCarrierValueAtPos(z, bottom_[kCarrierTemperature]); }
    double TopCarrierGetWaterPressure(double z) const { return GetTopCarrierValueAtPos(z, top_[kCarrierPressure]); }
    double BottomCarrierGetWaterPressure(double z) const { return GetBotCarrierValueAtPos(z, bottom_[kCarrierPressure]); }
    double GetAPIAbove(double z) const { return GetTopCarrierValueAtPos(z, top_[kCarrierApi]); }
    double GetGORAbove(double z) const { return GetTopCarrierValueAtPos(z, top_[kCarrierGor]); }
    double GetSurfGasDensityAbove(double z) const { return GetTopCarrierValueAtPos(z, top_[kCarrierGasDensity]); }
    double GetAPIBelow(double z) const { return GetBotCarrierValueAtPos(z, bottom_[kCarrierApi]); }
    double GetGORBelow(double z) const { return GetBotCarrierValueAtPos(z, bottom_[kCarrierGor]); }
    double GetSurfGasDensityBelow(double z) const { return GetBotCarrierValueAtPos(z, bottom_[kCarrierGasDensity]); }

    // ---- gradients (per metre, of the segment below the node; the last node that above) ----
    double GetGradient(int node, const double* values) const;
    double GetOverBurdenStressGradient(int node) const { return GetGradient(node, nodes_[kStress]); }
    double GetGenerationRateGradient(int node) const { return GetGradient(node, nodes_[kGenerationRate]); }
    double GetTransformationRatioGradient(int node) const { return GetGradient(node, nodes_[kTr]); }
    double GetRockMatrixDensityGradient(int node) const { return GetGradient(node, nodes_[kMatrixDensity]); }
    double GetVolumeFractionKerogenGradient(int node) const { return GetGradient(node, nodes_[kKerogenVolume]); }
    double GetMassFractionKerogenGradient(int node) const { return GetGradient(node, nodes_[kKerogenMass]); }
    double GetTemperatureGradient(int node) const { return GetGradient(node, nodes_[kTemperature]); }

    // ---- computations ----
    // A depth profile of `count` increasing depths at a depth (the profile cursor).
    double GetT(int count, double depth, const double* depths, const double* values);
    double GetSourceValueAtPos(double z, const double* values) const;
    double GetTopCarrierValueAtPos(double z, const double* values) const;
    double GetBotCarrierValueAtPos(double z, const double* values) const;
    int GetNearestSourceGridPropertyIndex(double z) const;
    double SourceConductivity(int node, double kWater, double kPetroleum, double kMatrix, double kKerogen) const;
    void CalculateTemperatureSteadyState(double heatFlow, double kMatrix, KerogenProperty** kerogens);
    double GetTrueMassTransferRate(int node, ReferenceScreeningdata* screening) const;
    void GetMinMaxValuesSource(int kind, double* minimum, double* maximum) const;
    void GetMinMaxValuesSourceNum2(int kind, double* minimum, double* maximum, ReferenceScreeningdata* screening) const;
    void RecalculateAccordingToNewGrid(const double* positions, const double* saturations, double newBottom,
                                       double kMatrix, double heatFlow, SourceRockProperties* properties,
                                       ReferenceScreeningdata* screening, SourceCarriers* previous);
    // The carriers' API gravity, gas density and gas/oil ratio of `other`, node by node
    // where both carriers have the node.
    void CopyCarrierFluidsFrom(const SourceCarriers& other);
    // A new step holding a copy of `step` (every per-node array, the carriers, the
    // position, thicknesses and time), owned by the caller; null without memory.
    SourceCarriers* BuildAndPopulateNewTimeStep(SourceCarriers* step);

    int32_t GetSourceCursor() const { return sourceCursor_; }

private:
    enum {
        kTr = 0, kTemperature, kMassTransfer, kStress, kPosition, kHydrogenIndex, kToc, kRetention, kSavedPosition,
        kSavedPorosity, kGenerationRate, kPorosity, kApi, kGasDensity, kGor, kKerogenMass, kKerogenDensity,
        kKerogenVolume, kMatrixDensity, kSaturation, kRelativeVelocity, kNodeArrays
    };
    enum { kCarrierPosition = 0, kCarrierPressure, kCarrierTemperature, kCarrierApi, kCarrierGasDensity, kCarrierGor,
           kCarrierArrays };

    double Get(int array, int node) const { return node >= 0 && node < n_ ? nodes_[array][node] : 0; }
    void Set(int array, int node, double v)
    {
        if (node >= 0 && node < n_) nodes_[array][node] = v;
    }
    static double CarrierGet(double* const* carrier, int count, int array, int node)
    {
        return node >= 0 && node < count ? carrier[array][node] : 0;
    }
    // 0 when the carrier exists or memory ran out.
    static int BuildCarrier(double** carrier, int32_t* count, const double* positions, int n,
                            const double* temperatures, const double* waterPressures);
    static void FreeCarrier(double** carrier);
    // The search of the position lookups over positions increasing (sign 1) or decreasing
    // (sign −1) with the index; `name` names the lookup in its messages.
    static double Search(double z, const double* positions, const double* values, int n, int32_t* cursor, double sign,
                         const char* name, bool nearest);

    int32_t n_ = 0;
    int32_t topCount_ = 0;
    int32_t bottomCount_ = 0;
    double time_ = 0;
    double topDepth_ = 0;
    double bottomDepth_ = 0;
    double thicknessAbove_ = 0;
    double thicknessBelow_ = 0;
    double savedTop_ = 0;
    double savedBottom_ = 0;
    double* nodes_[kNodeArrays] = {};
    double topTemperature_ = 0;
    double* top_[kCarrierArrays] = {};
    double* bottom_[kCarrierArrays] = {};
    // The searches' cursors change on reads.
    int32_t profileCursor_ = 0;
    mutable int32_t sourceCursor_ = 0;
    mutable int32_t topCursor_ = 0;
    mutable int32_t bottomCursor_ = 0;
};

class SourceRockProperties {
public:
    SourceRockProperties(int count, int* ok);
    ~SourceRockProperties();
    SourceRockProperties(const SourceRockProperties&) = delete;
    SourceRockProperties& operator=(const SourceRockProperties&) = delete;
    // Stores the three of a cell (the kinetic set becomes this record's); a cell outside
    // the record changes nothing.
    void LoadSourceRockProperties(int cell, Kinetics* kinetics, KerogenProperty* kerogen,
                                  PetroleumsComposition* composition);
    Kinetics* KinParForGridCell(int cell) const { return cell >= 0 && cell < count_ ? kinetics_[cell] : nullptr; }
    KerogenProperty* KerPropForGridCell(int cell) const
    {
        return cell >= 0 && cell < count_ ? kerogens_[cell] : nullptr;
    }
    PetroleumsComposition* PetrCompForGridCell(int cell) const
    {
        return cell >= 0 && cell < count_ ? compositions_[cell] : nullptr;
    }
    KerogenProperty** GetKerogenProperties() { return kerogens_; }
    int GetNumberOfCells() const { return count_; }

private:
    int32_t count_ = 0;
    Kinetics** kinetics_ = nullptr;
    KerogenProperty** kerogens_ = nullptr;
    PetroleumsComposition** compositions_ = nullptr;
};

class ReferenceScreeningdata {
public:
    ReferenceScreeningdata(int n, int* ok);
    ~ReferenceScreeningdata();
    ReferenceScreeningdata(const ReferenceScreeningdata&) = delete;
    ReferenceScreeningdata& operator=(const ReferenceScreeningdata&) = delete;
    // A node outside the record changes nothing and reads 0.
    void LoadReferenceScreeningdataAt(int node, double hi, double toc, double third, double trRef);
    void GetReferenceScreeningdataAt(int node, double* hi, double* toc, double* third, double* trRef) const;
    void LoadTheInitialMassFractionReactiveKerogen(int node, double v);
    double GetTheInitialMassFractionReactiveKerogen(int node) const;
    double* GetTheInitialMassFractionReactiveKerVector() { return values_[kInitialReactive]; }

private:
    enum { kHydrogenIndex = 0, kToc, kThird, kTrRef, kInitialReactive, kArrays };
    int32_t n_ = 0;
    double* values_[kArrays] = {};
};
