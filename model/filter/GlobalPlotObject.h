#pragma once
// A plot object shared by every viewer: an interpreted feature (mixing line, barrier or
// seal) of the gas charts, tied to the names of its X, Y and Z variables, with its end
// points, the range of the Z variable it covers, its colour, its selection and the pixel
// rectangle it was last drawn in. The application's plot-object list holds them; the
// filter store frees the objects left on it when it goes.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <string>

class GraphicsPort;

enum GOBPlotType : int32_t { kGOBMixingLine = 0, kGOBBarrier = 1, kGOBSeal = 2, kGOBNone = 3 };

class GlobalPlotObject {
public:
    // ok = 0 when the X or Y name is empty (or missing).
    GlobalPlotObject(long owner, GOBPlotType type, const char* xName, const char* yName, const char* zName,
                     double xMin, double yMin, double xMax, double yMax, double rangeLow, double rangeHigh, int* ok);
    ~GlobalPlotObject() = default;
    GlobalPlotObject(const GlobalPlotObject&) = delete;
    GlobalPlotObject& operator=(const GlobalPlotObject&) = delete;

    long GetOwner() const { return owner_; }
    GOBPlotType GetTheObjectType() const { return type_; }
    const char* GetPointerToXName() const { return xName_.c_str(); }
    const char* GetPointerToYName() const { return yName_.c_str(); }
    const char* GetPointerToZName() const { return zName_.c_str(); }
    double Getxmin() const { return xMin_; }
    double Getymin() const { return yMin_; }
    double Getxmax() const { return xMax_; }
    double Getymax() const { return yMax_; }
    void GetRange(double* low, double* high) const
    {
        *low = rangeLow_;
        *high = rangeHigh_;
    }
    uint32_t GetCreationTime() const { return created_; }
    int IsSelected() const { return selected_; }
    const RGBColor* GetPointerToColor() const { return &colour_; }
    longRect GetLastFrame() const { return frame_; }

    void SetSelected(int selected) { selected_ = selected ? 1 : 0; }
    void SetColor(const RGBColor* colour);
    // Stores the rectangle with its corners ordered and each side at least 2 pixels long.
    void SetLastFrame(const longRect* frame);
    // Outlines the last frame: 2 pixels in (65535, 16383, 16383) when selected, else 1 in
    // (20479, 20479, 20479); the pen is 1 pixel and black afterwards.
    void DrawFrame(GraphicsPort* port) const;

private:
    long owner_;
    GOBPlotType type_;
    std::string xName_, yName_, zName_;
    double xMin_, yMin_, xMax_, yMax_, rangeLow_, rangeHigh_;
    uint32_t created_ = 0;
    longRect frame_{0, 0, 0, 0};
    int selected_ = 0;
    RGBColor colour_{0, 0, 0};
};
