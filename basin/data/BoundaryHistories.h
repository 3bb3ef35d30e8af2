#pragma once
// Boundary-condition histories of a basin model: the water depth above the section, the
// heat flow into its base and the temperature at its surface through geological time.
// Each is a table of (time, value) pairs, times being ages before present given in
// ascending order, read at any time along straight lines between neighbouring entries
// and held constant beyond the ends.
//
// A lookup starts from the interval the last one found (the cursor). The water-depth and
// heat-flow lookups step down from there (restarting from the last entry when the time
// lies after the cursor's entry); the surface-temperature lookup steps down and wraps
// from the first interval to the last. A table without entries answers the undefined
// value; a surface-temperature search that finds no interval in one round (times that do
// not ascend) answers the undefined value too.
//
// Tables grow by one entry when full. Allocation failures and indexes outside the table
// are written to the error log through RETURNZERO; nothing changes then.
#include <cstdint>

class GraphicsPort;

// The storage, growth, lookups and indexed access the three histories share.
class BoundaryHistory {
public:
    BoundaryHistory(const BoundaryHistory&) = delete;
    BoundaryHistory& operator=(const BoundaryHistory&) = delete;

    // Appends an entry; 1, or 0 when memory ran out.
    int AddParameters(double time, double value);
    int GetNumParDefined() const { return count_; }
    // The time of entry i; 0 (logged) outside the table.
    double GetTimeNumber(int i);
    int32_t GetCapacity() const { return capacity_; }
    int32_t GetCursor() const { return cursor_; }

protected:
    // `className` names the places of the log lines; the two actions are the class's texts
    // for an allocation failure and for a bad index.
    BoundaryHistory(int capacity, int* ok, const char* className, const char* allocationAction,
                    const char* indexAction);
    ~BoundaryHistory();

    double SteppingLookup(double t);
    double WrappingLookup(double t);
    double ValueNumber(int i, const char* operation);
    // A polyline through the entries; with a finite end time it stops at the value there.
    void PlotEntries(GraphicsPort* port, double end, bool stopAtEnd);

    int32_t capacity_ = 0;
    int32_t count_ = 0;
    int32_t cursor_ = 0;
    bool ascending_ = true;   // every time added so far was at least the one before
    double* times_ = nullptr;
    double* values_ = nullptr;

private:
    // The constant values outside the table; true when `t` is outside or the table is too
    // small for an interval (the answer is in *value).
    bool OutsideOrTooSmall(double t, double* value) const;
    void LogIndex(const char* operation, int i);

    const char* className_;
    const char* allocationAction_;
    const char* indexAction_;
};

class WaterDepth : public BoundaryHistory {
public:
    WaterDepth(int capacity, int* ok);
    double GetWaterDepth(double time) { return SteppingLookup(time); }
    double GetDepthNumber(int i) { return ValueNumber(i, "GetDepthNumber"); }
    // From the first entry; at the first entry after `end` the curve goes to the depth at
    // `end` and stops. The second argument is not used.
    void Plot(GraphicsPort* port, double, double end) { PlotEntries(port, end, true); }
    // Every water depth (not the times) × 0.3048.
    void FeetToMeters();
};

class HeatFlux : public BoundaryHistory {
public:
    HeatFlux(int capacity, int* ok);
    double GetHeatFlux(double time) { return SteppingLookup(time); }
    double GetHFNumber(int i) { return ValueNumber(i, "GetHFNumber"); }
    void Plot(GraphicsPort* port) { PlotEntries(port, 0, false); }
};

class SurfaceTemperature : public BoundaryHistory {
public:
    SurfaceTemperature(int capacity, int* ok);
    double GetSurfaceTemperature(double time) { return WrappingLookup(time); }
    double GetSurfTempNumber(int i) { return ValueNumber(i, "GetSurfTempNumber"); }
    void Plot(GraphicsPort* port) { PlotEntries(port, 0, false); }
};
