#pragma once
// The logarithmic axis record of the scatter chart with walls: one record for the whole
// process, zero at start, which only that chart writes and reads (charts are drawn one at a
// time). Per axis (X, Y, Z): a non-zero mode flag makes the viewer's distortion move a
// coordinate of the unit cube (-0.5 ... 0.5, linear between minimum and maximum) to its
// place on a logarithmic axis; the logarithms and reciprocal spans are kept from the
// setter so that each coordinate costs one log10.
#include <cstdint>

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
