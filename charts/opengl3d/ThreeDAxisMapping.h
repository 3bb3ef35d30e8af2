#pragma once
// The logarithmic axis record of the scatter chart with walls: one record for the whole
// process, zero at start, which only that chart writes and reads (charts are drawn one at a
// time). Per axis (X, Y, Z): a non-zero mode flag makes the viewer's distortion move a
// coordinate of the unit cube (-0.5 ... 0.5, linear between minimum and maximum) to its
// place on a logarithmic axis; the logarithms and reciprocal spans are kept from the
// setter so that each coordinate costs one log10.
#include <cstdint>

class BXVirtualDataBase;
struct ThreeDAxisProperty;

struct ThreeDLogAxisRecord {
    int32_t logMode[3];        // X, Y, Z
    double minimum[3];
    double logMinimum[3];
    double maximum[3];
    double logMaximum[3];
    double span[3];            // maximum - minimum
    double logSpan[3];         // log10 maximum - log10 minimum
    double reciprocal[3][2];   // per axis 1 / span, 1 / log span
};

extern ThreeDLogAxisRecord TheThreeDLogAxisStructure;

// Axis numbers of the record.
enum ThreeDLogAxis : int { kThreeDLogX = 0, kThreeDLogY = 1, kThreeDLogZ = 2 };

// One coordinate through the distortion of one axis of the record (unchanged when the
// axis's flag is clear): a coordinate below -0.5 is taken at the minimum, one above +0.5
// is extrapolated on the logarithmic scale.
double ThreeDLogDistortion(int axis, double c);

// The record's logarithmic mode of one axis set (on 0: linear); 0 when the bounds cannot
// carry a logarithmic axis (the axis then drawn linearly).
int Set3DGraphicsPortInLogarithmicMode(int axis, int on, double minimum, double maximum);
// A point of the chart's scene through the distortion of its axes and the mirroring of the
// reversed ones that the drawing section lets follow (inverseHonour: X, Y, Z).
void ThreeDWallsScenePoint(const ThreeDAxisProperty& axes, const int32_t inverseHonour[3], double* x, double* y,
                           double* z);
// The partner variables of X, Y and Z (the name with the suffix, else with the strip suffix
// replaced by it) in places 3 .. 5 of the list, its count then 6; 0 when one has none.
int FindThePartnerVariables(BXVirtualDataBase* view, long* variables, long* count, const char* suffix,
                            const char* strip);
