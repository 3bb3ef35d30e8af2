#pragma once
// Well logs. A Wireline is one log: (depth, value) points with three texts, kept in memory
// or swapped out to a binary file of its own, with depth units, a sonic-to-velocity
// conversion, depth-window arithmetic, a moving average and log-by-log multiplication.
// WirelineManip holds up to ten logs read from ASCII files and up to ten logs resampled
// from them, forwards the per-log operations, draws a log as side-by-side depth panels and
// writes a column dump of several logs.
//
// The arrays grow by the block size or by the points they hold, whichever is more.
// Depths are held in metres; feet are converted by 0.3048 on input and 3.28083989501 on
// output.
//
// Binary log file, little-endian, no header: name (256 bytes) at 0, third text (256) at
// 256, second text (64) at 512, six int32 at 576 (depth type, input unit, output unit,
// count, capacity, block size), five doubles at 600 (minimum and maximum depth, minimum and
// maximum value, the construction value), then count values and count depths at 640. The
// reader accepts only a file of exactly 640 + 16 · count bytes with no negative count,
// capacity or block size; the texts are cut to end within their fields. Saving replaces
// the file through a temporary beside it, so a failed save leaves the old file whole.
#include <cstdint>

class FileObject;
class GraphicsPort;

using DepthType = uint32_t;
using LengthUnit = int;   // 1 metres, 0 feet

inline constexpr int kWirelineNameSize = 256;
inline constexpr int kWirelineThirdTextSize = 256;
inline constexpr int kWirelineSecondTextSize = 64;
inline constexpr int kWirelineMaxTextLength = 62;   // of the name and the second text
inline constexpr long kWirelineHeaderSize = 640;
inline constexpr int kWirelineSlots = 10;

class Wireline {
public:
    // ok = 1 on success; 0 when the name or the second text is longer than 62 bytes or the
    // arrays of blockSize points cannot be had.
    Wireline(long blockSize, const char* name, const char* secondText, const char* thirdText, double value,
             FileObject* file, int* ok);
    ~Wireline();
    Wireline(const Wireline&) = delete;
    Wireline& operator=(const Wireline&) = delete;

    Wireline* SetSuggestedAllocationBlockSize(long blockSize);
    // Microseconds per foot to metres per second; a transit time of 0 gives the undefined
    // value. 0 when the values are not in memory.
    int FromMicroSecondsPrFeetToMetersPrSecond();
    void ImposeValueFromTo(double from, double to, double number);
    void MultiplyValueWith(double from, double to, double number);
    void AddToValue(double from, double to, double number);
    // Blends each value with the mean of the 2n + 1 points around it: a·(1 − x) + x·v; the
    // first and last n values stay. 0 when n is negative, the values are not in memory or
    // memory is short.
    int MovingAverage(int n, double x);
    int GetNumberOfPoints() const { return count_; }
    double* GetPointerToValues() { return values_; }
    double* GetPointerToDepth() { return depths_; }
    int AddItem(double depth, double value);
    // Grows the arrays as adding n points one by one would (AddItem then takes them without
    // growing); 0 where AddItem would refuse one of them or memory is short.
    int MakeRoomFor(long n);
    int GetMinMax(double* minDepth, double* maxDepth, double* minValue, double* maxValue);
    Wireline* SetDepthType(DepthType type);
    DepthType GetDepthType() const { return depthType_; }
    Wireline* SetInputDepthUnit(LengthUnit unit);
    Wireline* SetOutputDepthUnit(LengthUnit unit);
    int Load();
    int Save();
    int UnLoad();
    int GetItem(double* depth, double* value, long index);
    // Shrinks the arrays to the points held, takes the extremes (the points in depth order)
    // and saves: Save's answer. 0 for a log without points.
    int SetupAsPermanent();
    int MultiplyLogWithLog(Wireline* other);

    const char* GetName() const { return name_; }
    const char* GetSecondText() const { return secondText_; }
    const char* GetThirdText() const { return thirdText_; }
    int GetStorageState() const { return state_; }
    int AreExtremesValid() const { return extremesValid_; }
    int GetCapacity() const { return capacity_; }
    long GetBlockSize() const { return blockSize_; }

    // The blend of MovingAverage over count values into out (count doubles).
    static void MovingAverageOf(const double* values, int count, int n, double x, double* out);

private:
    void FreeArrays();
    // One step of the arrays' growth; 0 when memory is short or the step would pass INT_MAX.
    int Grow();
    // The arrays replaced by ones of capacity points holding the points; 0 (nothing changed)
    // when memory is short.
    int Reallocate(int capacity);

    FileObject* file_ = nullptr;
    char name_[kWirelineNameSize] = {};
    char thirdText_[kWirelineThirdTextSize] = {};
    char secondText_[kWirelineSecondTextSize] = {};
    DepthType depthType_ = 0;
    LengthUnit inputUnit_ = 1;
    LengthUnit outputUnit_ = 1;
    int count_ = 0;
    int capacity_ = 0;
    int blockSize_ = 0;
    double extremes_[5] = {};
    double* values_ = nullptr;
    double* depths_ = nullptr;
    int state_ = -1;
    int extremesValid_ = 0;
};

class WirelineManip {
public:
    WirelineManip() = default;
    ~WirelineManip();
    WirelineManip(const WirelineManip&) = delete;
    WirelineManip& operator=(const WirelineManip&) = delete;

    // Reads a log in the "CC:" or "T/D:" form into a new read log (kept whatever follows):
    // 1 when the file ended right after a complete record, else 0. An eleventh log is
    // refused (0, nothing added).
    int ReadASCIIWireline(FileObject* ascii, FileObject* binary);
    // The reader splits a line of plain numbers and separators itself, without a string a
    // piece, and leaves every other line to the file's token reader: the same points, result
    // and file status either way. Off, the token reader reads every line (to compare).
    void ReadPlainLinesDirectly(int on) { plainLinesDirectly_ = on; }
    int MakeLastReadPermanent();
    int MakePermanent(int selector, int index);
    int FromMicroSecondsPrFeetToMetersPrSecond(int selector, int index);
    int MultiplyValueWith(int selector, int index, double from, double to, double number);
    int AddToValue(int selector, int index, double from, double to, double number);
    double* GetPointerToValues(int selector, int index);
    double* GetPointerToDepth(int selector, int index);
    int GetNumberOfPoints(int selector, int index);
    int MovingAverage(int selector, int index, int n, double x);
    int MultiplyLogWithLog(int selector, int index, int otherIndex);
    // A derived log of count points from start at step, linearly interpolated from the
    // source log and made permanent in file; start = −1 spans the source log. 1 when added.
    int CreateInterpolatedFrom(int selector, int index, double start, double step, long count, FileObject* file);
    int PlotWireLine(GraphicsPort* port, int selector, int index, int panels);
    // The panels, then the smoothed values over them in red; the log itself is not changed.
    int PlotWireLineWithMovingAverage(GraphicsPort* port, int selector, int index, int panels, int n, double x);
    // "WirelineColumns.txt" in the private temporary folder: the depths of the first log
    // and the values of logs first .. last, which must have one number of points.
    int DumpLogColumns(int selector, int first, int last);

    Wireline* GetLog(int selector, int index);
    int GetNumberOfReadLogs() const { return readCount_; }
    int GetNumberOfDerivedLogs() const { return derivedCount_; }

private:
    int DrawPanels(GraphicsPort* port, Wireline* log, const double* values, int panels);

    FileObject* sourceFiles_[kWirelineSlots] = {};
    FileObject* readFiles_[kWirelineSlots] = {};
    FileObject* derivedFiles_[kWirelineSlots] = {};
    int sourceCount_ = 0;
    int readCount_ = 0;
    int derivedCount_ = 0;
    Wireline* readLogs_[kWirelineSlots] = {};
    Wireline* derivedLogs_[kWirelineSlots] = {};
    int plainLinesDirectly_ = 1;
};

// The path of the column dump.
const char* WirelineColumnsFileName();
