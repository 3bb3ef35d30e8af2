#pragma once
// The viewer's chart codes that code outside the viewer class reads: the number of chart
// types, how a chart fills its areas, and positions in the loaded chart record's integer
// chart settings.
#include <cstdint>

inline constexpr int kChartTypeCount = 146;

// How a chart fills its areas: with the fill colour, or with the pattern drawn in it.
enum FillSelection : int32_t { kFillWithColour = 0, kFillWithPattern = 1 };
// Positions in the record's integer chart settings.
inline constexpr int kThematicMasterSetting = 3;
// The chart mode: a copy of pop-up 0 for the layouts that keep one (stacked histograms).
inline constexpr int kChartModeSetting = 4;
inline constexpr int kUseTheObjectsColourSetting = 6;

// The three-dimensional charts' view, in the record's first six real chart settings: the
// angles in degrees (the palette's report stores whole degrees, a live slider drag the
// value as it is), the two scaling factors and the X-Y plane's position as a fraction of
// the value range.
enum ThreeDViewSetting : int {
    kThreeDElevation = 0,
    kThreeDAzimuth = 1,
    kThreeDRoll = 2,
    kThreeDXYScaling = 3,
    kThreeDZScaling = 4,
    kThreeDPlanePosition = 5,
    kThreeDViewSettingCount = 6
};
// The three-dimensional charts' switches copied from their palettes, in the integer
// chart settings.
inline constexpr int kDrawTheThreeDAxesSetting = 0;        // surfaces: "Draw Axes"
inline constexpr int kDrawTheXYPlaneSetting = 1;           // surfaces: "Draw X-Y Plane"
inline constexpr int kThreeDLabelsSetting = 2;             // bars: "Use Object & Variable Labels"
inline constexpr int kObjectNamesAsCategoriesSetting = 5;  // bars: "Use Object Names as Categories"
inline constexpr int kSpinningFlatMarkersSetting = 7;      // spinning scatter: "2D Markers"
inline constexpr int kWallsFlatMarkersSetting = 8;         // scatter with walls: "Use 2D Markers"
// Scatter with walls: whether the points connect to the X-Z, X-Y and Y-Z planes.
inline constexpr int kWallsPlaneConnectionSetting[3] = {13, 14, 15};
// The ternary contour chart's "Show Object Markers" and "Show Delaunay Triangulations",
// copied from its palette, in the per-family switches.
inline constexpr int kTernaryContourMarkersSwitch = 0;
inline constexpr int kTernaryContourTriangulationSwitch = 1;
// Chart-state slots of the structural and vector charts: the vector scale (sliders, "by
// vector charts"), the contoured stereogram's interval in percent and the number of levels
// its last drawing traced (sliders), the rose's counting interval (bin counts), and the
// contour-labels, single-colour and axial switches (per-family switches).
inline constexpr int kVectorScaleSlider = 8;
inline constexpr int kStereoContourIntervalSlider = 10;
inline constexpr int kStereoContourLevelsSlider = 11;
inline constexpr int kRoseCountingIntervalBin = 0;
inline constexpr int kStereoContourLabelsSwitch = 20;
inline constexpr int kStereoSingleColourSwitch = 21;
inline constexpr int kRoseAxialSwitch = 22;
