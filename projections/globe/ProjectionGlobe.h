#pragma once
// The globe preview of the projection dialogs: a wire-frame earth in a round pane with the
// coastlines, a 10-degree graticule, the lines that anchor the chosen projection (central
// meridian, standard parallels, UTM zone ...) and, on the change dialog's present globe,
// the data points of the variable pair. Drawing uses the QuickDraw-style calls on the
// current port.
//
// Stages of drawing one globe (DrawTheEarth):
//   1. the view's constants: the view latitude and longitude as sines and cosines times
//      10000, the eye distance H = (80000 × factor + 7926) / 7926 earth radii, I = 1 / H,
//      A = sqrt(1 - I²), each also times 10000; the oval is framed in black;
//   2. coastlines (black): triples of the coastline resource, a (0, 0, 0) triple breaking
//      the line; only whole triples of the data are read;
//   3. graticule (dark grey): parallels -80 to 80 and meridians 0 to 350 every 10 degrees;
//   4. projection lines (pen 2 × 2, red and blue) by the system;
//   5. data points (one pixel each, set in the port's pixels), prepared beforehand;
//   6. pen back to 1 × 1, colour back to black.
// Points are projected in 32-bit fixed point (values × 10000, products formed in 64 bits
// and truncated toward zero, as 32-bit division would): the view centre lands at the centre
// of the rectangle, east right, north up, the horizon circle fills it. A point continues
// the line only when the caller marked it a continuation and the previous point was not
// hidden behind the horizon; otherwise it starts a new line.
#include "platform/core/MacTypes.h"
#include "projections/editor/ProjectionParameters.h"

#include <array>
#include <cstdint>
#include <vector>

// The resource that holds the coastline.
inline constexpr ResType kCoastlineResourceType = 'Mond';
inline constexpr int16_t kCoastlineResourceID = 128;

struct GlobeView {
    double longitude = 0; // degrees, folded into -180..180 by the drag rules
    double latitude = 0;  // degrees, -90..90
    double factor = 2.0;  // eye distance factor: 2.0, or 0.025 to 1.0
};

// What the projection lines are drawn from: a parameter set and the system whose lines to
// draw; null set for none.
struct GlobeProjectionLines {
    const ProjectionParameterSet* set = nullptr;
    int system = kProjectionGeographic;
};

// The data points of a variable pair as points of the unit sphere × 10000, made once from
// the columns (the trigonometry of a million rows would dominate every frame of a drag).
struct GlobeDataPoints {
    std::vector<std::array<int32_t, 3>> points;
};
// Converts the rows by the present record's unit (6 DDDMMMSSS.SS and 7 DDDMMSS.SS unpacked:
// a longitude that cannot be unpacked leaves both as they are, a latitude only itself; 3
// seconds of arc; 0 radians; others as they are) and keeps the rows with both values
// defined, -360 <= x <= 360 and -90 <= y <= 90, each offset by 100 on x and y (below a
// pixel).
GlobeDataPoints PrepareGlobeDataPoints(const double* x, const double* y, long count, int unit);

// The coastline values (unsigned 16-bit, big-endian in the resource): read once from the
// resource 'Mond' 128; empty when the resource is missing, and then the globe shows its
// outline, graticule and projection lines.
const std::vector<uint16_t>& TheCoastline();
// The values of a resource's bytes (an odd last byte is ignored).
std::vector<uint16_t> CoastlineValuesFromBytes(const unsigned char* bytes, size_t size);
// Forgets the loaded coastline (tests that change the resources).
void ForgetTheCoastline();

class ProjectionGlobe {
public:
    // The fixed-point constants of a view drawn into a rectangle (the pane inset by 3).
    void SetView(const GlobeView& view, const Rect& rect);

    // Projects one point of the unit sphere × 10000 and continues or starts the current
    // line by the pen rule; a hidden point draws nothing.
    void uDRawLine(long x, long y, long z);
    // The same projection, setting one pixel in the colour when the point is visible.
    void TengnKnott(long x, long y, long z, const RGBColor* rgb);
    // The same projection in double precision for a point on the unit sphere.
    void MergeProjections(double x, double y, double z);
    // Projects without drawing; false when the point is hidden. Screen coordinates.
    bool Project(int32_t x, int32_t y, int32_t z, int32_t* h, int32_t* v) const;

    // Marks the next point as the start of a line (false) or a continuation (true).
    void SetContinuation(bool continuation) { continues = continuation; }

    // Walks the coastline values (stage 2) with the view set last.
    void DrawCoastline(const std::vector<uint16_t>& values);
    // Draws one globe into rect (stages above) with the coastline values given.
    void DrawTheEarth(const Rect& rect, const GlobeView& view, const GlobeProjectionLines& lines,
                      const GlobeDataPoints* points, const std::vector<uint16_t>& coastline);
    // The product that must fit 32 bits at the largest factor (tests).
    int64_t EyeProduct() const { return static_cast<int64_t>(iH) * iA; }

private:
    void Meridian(double longitudeDegrees);
    void Parallel(double latitudeDegrees);
    void ProjectionLines(const GlobeProjectionLines& lines);
    void DataPoints(const GlobeDataPoints& points);

    int32_t cphi = 0, sphi = 0, clam = 0, slam = 0;
    int32_t iI = 0, iH = 0, iA = 0;
    double H = 0, I = 0, A = 0, cosPhi = 0, sinPhi = 0, cosLam = 0, sinLam = 0;
    int32_t left = 0, top = 0, halfW = 0, halfH = 0;
    bool continues = false;
    bool previousHidden = false;
};

// ---- Turning and zooming ------------------------------------------------------------------

// Halved toward zero when its magnitude is above 1.
int HalvedMove(int pixels);
// One step of turning by pixel moves dh, dv (halved): the longitude decreases by dh, the
// latitude increases by dv and stops at ±90, a longitude beyond ±180 folds by 360.
void TurnGlobe(GlobeView* view, int dh, int dv);
// One step of the eye distance: amount > 0 moves the eye away, < 0 closer, 0 nothing; the
// step is chosen from the factor of the view drawn last.
double NextEyeFactor(double factor, double lastDrawnFactor, int amount);

// ---- The opening animation ----------------------------------------------------------------

// Per globe: whether its latitude is moving down.
struct GlobeSwing {
    bool down = false;
};
// The latitude's step after a drawing: up until it exceeds 60, then down until it falls
// below 0 (between -1 and 61).
void SwingLatitude(GlobeView* view, GlobeSwing* swing);
// Four steps of 1 degree down in longitude; a value below -359 becomes 0. With stopAtWrap
// the steps end there, otherwise they go on from 0. Answers 1 when the longitude wrapped
// (the caller may hand the turn to the other globe).
int TurnLongitudeForOneTick(GlobeView* view, bool stopAtWrap);
