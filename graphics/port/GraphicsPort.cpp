// Port construction, the world and its mapping onto device pixels, magnification, port
// dimensions, the offscreen world and the attachment of a Quartz context.
#include "graphics/port/GraphicsPort.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/QuartzStateHelpers.h"

#include <algorithm>
#include <cstdint>
#include <gd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// ln 10 to eleven decimals, as the inverse transforms have always used it.
constexpr double kLn10 = 2.30258509299;
}  // namespace

// The edges are kept both as doubles and as integers, and this keeps the two sets in step. The
// units per pixel are not touched here: the constructors and World set them. Width and height are
// subtracted as doubles, so extreme 32-bit edges cannot overflow.
void GraphicsPort::SetDeviceFromRect(const longRect& r) {
    portRect = r;
    axisClipRect = r;
    deviceLeft = r.left;
    deviceRight = r.right;
    deviceTop = r.top;
    deviceBottom = r.bottom;
    iDeviceLeft = r.left;
    iDeviceRight = r.right;
    iDeviceTop = r.top;
    iDeviceBottom = r.bottom;
    deviceWidth = (double)r.right - r.left;
    deviceHeight = (double)r.bottom - r.top;
}

void GraphicsPort::SetDefaults() {
    const unsigned char helvetica[] = "Helvetica";
    // The name is a Pascal string: a length byte, here 9, followed by the letters without a
    // closing zero.
    fontName[0] = (unsigned char)(sizeof helvetica - 1);
    std::memcpy(fontName + 1, helvetica, sizeof helvetica - 1);
    // A port can be made before the global flags exist. The script sizes and offsets then keep
    // their initial values and only the Greek font gets a fixed name.
    if (TheGlobalApplicationFlags) {
        subscriptSize = TheGlobalApplicationFlags->subscriptSize;
        superscriptSize = TheGlobalApplicationFlags->superscriptSize;
        subscriptOffset = TheGlobalApplicationFlags->subscriptOffset;
        superscriptOffset = TheGlobalApplicationFlags->superscriptOffset;
        std::snprintf(greekFontName, sizeof greekFontName, "%s", TheGlobalApplicationFlags->greekFontName);
    } else {
        std::snprintf(greekFontName, sizeof greekFontName, "%s", "Lucida Grande");
    }
}

GraphicsPort::GraphicsPort(longRect rect) {
    SetDefaults();
    SetDeviceFromRect(rect);
    screenReferenceRect = rect;
    // A port of no width or height gets a ratio of 1 instead of a division by zero.
    unitsPerPixelX = deviceWidth != 0 ? worldWidth / deviceWidth : 1;
    unitsPerPixelY = deviceHeight != 0 ? worldHeight / deviceHeight : 1;
}

GraphicsPort::GraphicsPort(longRect rect, DFPRect exact) : GraphicsPort(rect) {
    // The exact rectangle only follows the integer one; the port is the integer rectangle.
    MatchDFPRectIfDeviateFromNearest(&exact, &rect);
}

GraphicsPort::GraphicsPort(long left, long top, long right, long bottom) {
    longRect r;
    SetlongRect(&r, (int32_t)left, (int32_t)top, (int32_t)right, (int32_t)bottom);
    SetDefaults();
    SetDeviceFromRect(r);
    screenReferenceRect = r;
    unitsPerPixelX = deviceWidth != 0 ? worldWidth / deviceWidth : 1;
    unitsPerPixelY = deviceHeight != 0 ? worldHeight / deviceHeight : 1;
}

GraphicsPort::GraphicsPort(longRect rect, int depth, int* ok) {
    // The flag is cleared first, so each early return reports failure. The rectangle must start at
    // (0, 0), otherwise the device geometry is not even set.
    if (ok) *ok = 0;
    SetDefaults();
    if (rect.top != 0 || rect.left != 0) return;
    SetDeviceFromRect(rect);
    screenReferenceRect = rect;
    unitsPerPixelX = deviceWidth != 0 ? worldWidth / deviceWidth : 1;
    unitsPerPixelY = deviceHeight != 0 ? worldHeight / deviceHeight : 1;
    // A QuickDraw Rect lists top, left, bottom, right, hence height before width.
    offscreenRect = Rect{0, 0, rect.bottom, rect.right};
    GWorldPtr world = nullptr;
    // After a failure here the port keeps its geometry but has no offscreen world, and
    // BeginDrawing then does no more than remember the window.
    if (NewGWorld(&world, (int16_t)depth, &offscreenRect, nullptr, nullptr, kNativeEndianPixMap) != noErr || !world) return;
    offscreenGWorld = world;
    if (ok) *ok = 1;
}

GraphicsPort::GraphicsPort(GraphicsPort* source) {
    SetDefaults();
    // A null source leaves a port with the defaults. The GIF image, the offscreen world and the
    // recorded polygon are not taken from a source either: the destructor frees them, and two
    // ports holding the same one would free it twice.
    if (!source) return;
    screenReferenceRect = source->screenReferenceRect;
    pixelShiftX = source->pixelShiftX;
    pixelShiftY = source->pixelShiftY;
    magnification = source->magnification;
    reversedX = source->reversedX;
    reversedY = source->reversedY;
    systemError = source->systemError;
    useRegionMaskForRotatedText = source->useRegionMaskForRotatedText;
    // The logarithmic ranges travel, the modes do not: the copy draws linearly until told.
    logX = source->logX;
    logY = source->logY;
    // The saved modes are cleared along with the live ones, otherwise SwitchOffTeporaryLinearMode
    // on the copy could bring back a logarithmic mode it never had.
    logX.on = logX.saved = 0;
    logY.on = logY.saved = 0;
    deviceOffsetX = source->deviceOffsetX;
    deviceOffsetY = source->deviceOffsetY;
    worldXmin = source->worldXmin;
    worldXmax = source->worldXmax;
    worldYmin = source->worldYmin;
    worldYmax = source->worldYmax;
    deviceLeft = source->deviceLeft;
    deviceRight = source->deviceRight;
    deviceTop = source->deviceTop;
    deviceBottom = source->deviceBottom;
    iDeviceLeft = source->iDeviceLeft;
    iDeviceRight = source->iDeviceRight;
    iDeviceTop = source->iDeviceTop;
    iDeviceBottom = source->iDeviceBottom;
    worldWidth = source->worldWidth;
    worldHeight = source->worldHeight;
    deviceWidth = source->deviceWidth;
    deviceHeight = source->deviceHeight;
    currentWorldX = source->currentWorldX;
    currentWorldY = source->currentWorldY;
    currentDeviceH = source->currentDeviceH;
    currentDeviceV = source->currentDeviceV;
    unitsPerPixelX = source->unitsPerPixelX;
    unitsPerPixelY = source->unitsPerPixelY;
    atsuiTextMode = source->atsuiTextMode;
    pseudoPixelSize = source->pseudoPixelSize;
    textSize = source->textSize;
    fontStyle = source->fontStyle;
    textRotationAngle = source->textRotationAngle;
    fontFamilyNumber = source->fontFamilyNumber;
    penWidth = source->penWidth;
    penHeight = source->penHeight;
    quartzLineWidth = source->quartzLineWidth;
    std::memcpy(axisClipWorld, source->axisClipWorld, sizeof axisClipWorld);
    window = source->window;
    portRect = source->portRect;
    axisClipRect = source->axisClipRect;
    // The source's context and colour space are shared, not owned.
    quartzContext = source->quartzContext;
    colourSpace = source->colourSpace;
    // With this at 0 the copy's destructor leaves the colour space alone. It stays valid for the
    // copy only as long as the source has not released it.
    ownsColourSpace = 0;
    lineOpacity = source->lineOpacity;
    fillOpacity = source->fillOpacity;
    axisOpacity = source->axisOpacity;
    axisDrawnMode = source->axisDrawnMode;
    fixedAlphaSet = source->fixedAlphaSet;
    fixedAlpha = source->fixedAlpha;
    printGraphicsPort = source->printGraphicsPort;
    printSession = source->printSession;
    patternBaseUnitsPerPixel = source->patternBaseUnitsPerPixel;
    subscriptSize = source->subscriptSize;
    superscriptSize = source->superscriptSize;
    subscriptOffset = source->subscriptOffset;
    superscriptOffset = source->superscriptOffset;
    std::memcpy(greekFontName, source->greekFontName, sizeof greekFontName);
}

GraphicsPort::~GraphicsPort() {
    // Pending drawing goes out first, while the offscreen world, the builder and the colour space
    // it may need still exist.
    FlushPort();
    if (gifImage) gdImageDestroy(gifImage);
    if (recordedPolygon) KillPoly(recordedPolygon);
    if (offscreenGWorld) {
        UnlockPixels(GetGWorldPixMap(offscreenGWorld));
        DisposeGWorld(offscreenGWorld);
    }
    // The retain mark is dropped before FreeBuilder, so that a builder held for another paint is
    // not kept past the port's life.
    retainBuilder = 0;
    FreeBuilder();
    if (ownsColourSpace && colourSpace) CGColorSpaceRelease(colourSpace);
}

// ---------------------------------------------------------------------------------------
// World and orientation

int GraphicsPort::World(double xmin, double ymin, double xmax, double ymax) {
    // What is pending was issued under the old limits, so it is flushed before they change. The
    // flush result is what the caller gets back.
    int result = FlushPort();
    worldXmin = xmin;
    worldYmin = ymin;
    worldXmax = xmax;
    worldYmax = ymax;
    // The mapping divides by these spans, so the two limits of an axis must differ. If xmax is
    // below xmin the width is negative and the axis runs the other way.
    worldWidth = xmax - xmin;
    worldHeight = ymax - ymin;
    // These ratios serve the way back from device to world. A world of 0 to 10 on 500 pixels gives
    // 0.02 units per pixel.
    unitsPerPixelX = worldWidth / deviceWidth;
    unitsPerPixelY = worldHeight / deviceHeight;
    return result;
}

void GraphicsPort::AxisOrientation(int reverseX, int reverseY) {
    FlushPort();
    reversedX = reverseX;
    reversedY = reverseY;
}

void GraphicsPort::GetAxisOrientation(int* reverseX, int* reverseY) {
    if (reverseX) *reverseX = reversedX;
    if (reverseY) *reverseY = reversedY;
}

// ---------------------------------------------------------------------------------------
// Logarithmic axes

int GraphicsPort::SetLogMode(LogAxis& a, int on, double min, double max) {
    FlushPort();
    a.on = on;
    // Switching off keeps the old range in the structure and counts as success.
    if (!on) return 1;
    // Written as negated comparisons so that NaN is refused as well as zero and negative limits.
    // The axis is left linear and the previous range stays.
    if (!(min > 0) || !(max > 0)) {
        a.on = 0;
        return 0;
    }
    a.min = min;
    a.log10Min = std::log10(min);
    a.max = max;
    a.log10Max = std::log10(max);
    // Both spans and their inverses are worked out once, since the transforms run for every point.
    // For 1 to 1000 the range is 999 and the logarithmic range is 3.
    a.range = max - min;
    a.logRange = a.log10Max - a.log10Min;
    // Equal limits give an inverse of 0, so each finite value transforms to min instead of being
    // divided by zero.
    a.inverseRange = a.range != 0 ? 1.0 / a.range : 0;
    a.inverseLogRange = a.logRange != 0 ? 1.0 / a.logRange : 0;
    return 1;
}

int GraphicsPort::SetGraphicsPortInLogarithmicModeForX(int on, double min, double max) { return SetLogMode(logX, on, min, max); }
int GraphicsPort::SetGraphicsPortInLogarithmicModeForY(int on, double min, double max) { return SetLogMode(logY, on, min, max); }

int GraphicsPort::AreThereAnyLogarithmicAxisInvolved() { return logX.on || logY.on; }

int GraphicsPort::GetLogarithmicPropertiesForPort(int* lx, int* ly, double* xmin, double* xmax, double* ymin, double* ymax) {
    // With both axes linear the outputs are not written. Otherwise an axis that is linear reports
    // UNDEFINED_VALUE for its limits.
    if (!logX.on && !logY.on) return 0;
    *lx = logX.on ? 1 : 0;
    *xmin = logX.on ? logX.min : UNDEFINED_VALUE;
    *xmax = logX.on ? logX.max : UNDEFINED_VALUE;
    *ly = logY.on ? 1 : 0;
    *ymin = logY.on ? logY.min : UNDEFINED_VALUE;
    *ymax = logY.on ? logY.max : UNDEFINED_VALUE;
    return 1;
}

void GraphicsPort::SetPortTemporarilyIntoLinearMode() {
    FlushPort();
    // Only one level is remembered. A second call before SwitchOffTeporaryLinearMode would save
    // the zeros, and the logarithmic modes would be lost.
    logX.saved = logX.on;
    logY.saved = logY.on;
    logX.on = logY.on = 0;
}

void GraphicsPort::SwitchOffTeporaryLinearMode() {
    FlushPort();
    // The ranges were never cleared, so restoring the flags is enough.
    logX.on = logX.saved;
    logY.on = logY.saved;
}

int GraphicsPort::Log10Transform(const LogAxis& a, double* v) {
    // Values at or below min, including zero and negatives, are pinned to min so that log10 gets a
    // positive argument. Values above max are not pinned. The result lies on the linear scale of
    // the range, which lets the ordinary mapping place it: for 1 to 1000, a value of 10 becomes 1
    // + (1 / 3) * 999 = 334.
    if (*v <= a.min) *v = a.min;
    *v = a.min + (std::log10(*v) - a.log10Min) * a.inverseLogRange * a.range;
    return 1;
}

// Undoes Log10Transform: for 1 to 1000, 334 gives 333 / 999 * 3 = 1, and ten to that power is 10.
void GraphicsPort::Log10Inverse(const LogAxis& a, double* v) {
    *v = std::exp(((*v - a.min) * a.inverseRange * a.logRange + a.log10Min) * kLn10);
}

// These four use the stored range whether or not the axis is in logarithmic mode, so a valid range
// must have been set before.
int GraphicsPort::Log10TransformX(double* v) { return Log10Transform(logX, v); }
int GraphicsPort::Log10TransformY(double* v) { return Log10Transform(logY, v); }
void GraphicsPort::Log10InverseTransformX(double* v) { Log10Inverse(logX, v); }
void GraphicsPort::Log10InverseTransformY(double* v) { Log10Inverse(logY, v); }

// ---------------------------------------------------------------------------------------
// World to device

namespace {
// Integer() of the foundation (toward zero, NaN as 0, saturated at the 32-bit ends), inline
// because every mapped point takes it three times per axis; the 32-bit ends are exact in a
// double, so comparing doubles saturates exactly where Integer() does.
inline int32_t TruncateToPortInteger(double x)
{
    // NaN has to be caught by itself, because it fails both comparisons below and converting it to
    // an integer is undefined.
    if (x != x) return 0;
    if (x >= 2147483647.0) return INT32_MAX;
    if (x <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(x);
}
}  // namespace

// Expects a value that has already been through Log10Transform on a logarithmic axis. With a world
// of 0 to 10 on device 0 to 500, 2.5 lands on 125, or on 375 when the axis is reversed.
int32_t GraphicsPort::MapTransformedX(double x) const {
    double u = (x - worldXmin) / worldWidth * deviceWidth + deviceLeft;
    int32_t r = TruncateToPortInteger(u + 0.5);
    if (reversedX) r = TruncateToPortInteger(deviceRight - r + deviceLeft + 0.5);
    // The offset is added after the mirroring, so it moves the drawing the same way on the device
    // for either orientation.
    return TruncateToPortInteger((double)r + deviceOffsetX);
}

int32_t GraphicsPort::MapTransformedY(double y) const {
    // World y grows upward and device y downward, hence the subtraction from the bottom edge. With
    // a world of 0 to 10 on device 0 to 300, 2.5 lands on 225, or on 75 when reversed.
    double w = deviceBottom - (y - worldYmin) / worldHeight * deviceHeight;
    int32_t r = TruncateToPortInteger(w + 0.5);
    if (reversedY) r = TruncateToPortInteger(deviceBottom - r + deviceTop + 0.5);
    return TruncateToPortInteger((double)r + deviceOffsetY);
}

void GraphicsPort::GetIntegerCoorX(double x, int* h) {
    // The value is a local copy, so the caller's coordinate is not changed by the transform.
    if (logX.on) Log10Transform(logX, &x);
    *h = MapTransformedX(x);
}

void GraphicsPort::GetIntegerCoorY(double y, int* v) {
    if (logY.on) Log10Transform(logY, &y);
    *v = MapTransformedY(y);
}

int GraphicsPort::GetIntegerCoordinates(double x, double y, int* h, int* v) {
    GetIntegerCoorX(x, h);
    GetIntegerCoorY(y, v);
    return *v;
}

void GraphicsPort::GetIntegerCoordinatesOfPoints(const double* x, const double* y, long count, int* h, int* v) {
    // The mapping's terms stay where they are, so each point lands where
    // GetIntegerCoordinates puts it; only the calls per point are gone.
    // The members are read once into locals, so the loop keeps them in registers.
    const double xMin = worldXmin, xWidth = worldWidth, dWidth = deviceWidth, dLeft = deviceLeft, dRight = deviceRight;
    const double yMin = worldYmin, yHeight = worldHeight, dHeight = deviceHeight, dTop = deviceTop, dBottom = deviceBottom;
    const double offX = deviceOffsetX, offY = deviceOffsetY;
    // The flags pick one of two loops for the whole array. Both repeat the arithmetic of
    // MapTransformedX and MapTransformedY, so a change to the mapping has to be made in all of
    // these places.
    const bool revX = reversedX != 0, revY = reversedY != 0, lx = logX.on != 0, ly = logY.on != 0;
    if (!revX && !revY && !lx && !ly) {
        // The plain axes: no branch per point. The clamps are TruncateToPortInteger's ends
        // (NaN to 0 first), so every point lands alike.
        auto clamped = [](double d) {
            // The limits are applied before the cast because converting an out-of-range double to
            // int32_t is undefined.
            d = d != d ? 0.0 : d;
            return static_cast<int32_t>(std::min(std::max(d, -2147483648.0), 2147483647.0));
        };
        long i = 0;
#if defined(__SSE2__)
        // Two points a step on vector lanes: the same operations in the same order, each
        // lane rounded as the scalar one (the compiler leaves the scalar loop unvectorised
        // for its NaN tests), so the pixels are the scalar loop's bit for bit.
        {
            auto clampedPair = [](__m128d d) {
                // The comparison gives a mask of all ones for numbers and zeros for NaN, so the
                // AND turns NaN into 0. It must come first: the maximum below returns its second
                // operand for NaN, which would put the point at the negative end.
                d = _mm_and_pd(d, _mm_cmpord_pd(d, d));
                // The conversion gives the lowest integer for anything too large, so without the
                // upper limit a point far to the right would jump to the far left.
                d = _mm_min_pd(_mm_max_pd(d, _mm_set1_pd(-2147483648.0)), _mm_set1_pd(2147483647.0));
                return _mm_cvttpd_epi32(d);
            };
            const __m128d vxMin = _mm_set1_pd(xMin), vxWidth = _mm_set1_pd(xWidth), vdWidth = _mm_set1_pd(dWidth);
            const __m128d vdLeft = _mm_set1_pd(dLeft), vyMin = _mm_set1_pd(yMin), vyHeight = _mm_set1_pd(yHeight);
            const __m128d vdHeight = _mm_set1_pd(dHeight), vdBottom = _mm_set1_pd(dBottom);
            const __m128d vOffX = _mm_set1_pd(offX), vOffY = _mm_set1_pd(offY), half = _mm_set1_pd(0.5);
            // Stops while a full pair remains. With five points the lanes take 0 to 3 and the
            // scalar loop takes the last one. The loads need no alignment from the caller.
            for (; i + 2 <= count; i += 2) {
                const __m128d u = _mm_add_pd(
                    _mm_mul_pd(_mm_div_pd(_mm_sub_pd(_mm_loadu_pd(x + i), vxMin), vxWidth), vdWidth), vdLeft);
                // The conversion to integer and back in the middle is deliberate: the position is
                // rounded before the offset is added, as in the scalar loop. A fractional offset
                // added earlier could move the pixel.
                const __m128i ph = clampedPair(_mm_add_pd(_mm_cvtepi32_pd(clampedPair(_mm_add_pd(u, half))), vOffX));
                const __m128d w = _mm_sub_pd(
                    vdBottom, _mm_mul_pd(_mm_div_pd(_mm_sub_pd(_mm_loadu_pd(y + i), vyMin), vyHeight), vdHeight));
                const __m128i pv = clampedPair(_mm_add_pd(_mm_cvtepi32_pd(clampedPair(_mm_add_pd(w, half))), vOffY));
                // Stores the low 64 bits only, which are the two integers for h[i] and h[i + 1].
                _mm_storel_epi64(reinterpret_cast<__m128i*>(h + i), ph);
                _mm_storel_epi64(reinterpret_cast<__m128i*>(v + i), pv);
            }
        }
#endif
        // Takes up the odd point left by the pairs, or all points where SSE2 is not available.
        for (; i < count; i++) {
            const double u = (x[i] - xMin) / xWidth * dWidth + dLeft;
            h[i] = clamped(static_cast<double>(clamped(u + 0.5)) + offX);
            const double w = dBottom - (y[i] - yMin) / yHeight * dHeight;
            v[i] = clamped(static_cast<double>(clamped(w + 0.5)) + offY);
        }
        return;
    }
    for (long i = 0; i < count; i++) {
        double px = x[i], py = y[i];
        // The transform works on local copies, so the input arrays stay as they are.
        if (lx) Log10Transform(logX, &px);
        if (ly) Log10Transform(logY, &py);
        const double u = (px - xMin) / xWidth * dWidth + dLeft;
        int32_t rh = TruncateToPortInteger(u + 0.5);
        if (revX) rh = TruncateToPortInteger(dRight - rh + dLeft + 0.5);
        h[i] = TruncateToPortInteger((double)rh + offX);
        const double w = dBottom - (py - yMin) / yHeight * dHeight;
        int32_t rv = TruncateToPortInteger(w + 0.5);
        if (revY) rv = TruncateToPortInteger(dBottom - rv + dTop + 0.5);
        v[i] = TruncateToPortInteger((double)rv + offY);
    }
}

double GraphicsPort::GetDeviceCoorX(double x) {
    if (logX.on) Log10Transform(logX, &x);
    // The half that the integer mapping adds before cutting is kept in the result, so the position
    // 125 reads as 125.5 here. No cutting or saturation takes place, and NaN passes through.
    double h = (x - worldXmin) / worldWidth * deviceWidth + deviceLeft + 0.5;
    if (reversedX) h = deviceRight - h + deviceLeft + 0.5;
    return h + deviceOffsetX;
}

double GraphicsPort::GetDeviceCoorY(double y) {
    if (logY.on) Log10Transform(logY, &y);
    double v = deviceBottom - (y - worldYmin) / worldHeight * deviceHeight + 0.5;
    if (reversedY) v = deviceBottom - v + deviceTop + 0.5;
    return v + deviceOffsetY;
}

void GraphicsPort::GetExactFloatDeviceCoordinates(double x, double y, double* h, double* v) {
    *h = GetDeviceCoorX(x);
    *v = GetDeviceCoorY(y);
}

// ---------------------------------------------------------------------------------------
// Device to world

void GraphicsPort::GetWorldCoorX(int h, double* x) {
    // Adding 0.1 before the cut keeps an edge that lies a hair under a whole pixel from losing
    // one.
    double d = (double)h - Integer(deviceLeft + 0.1);
    // With 0.02 units per pixel, pixel 125 gives 2.5. On a reversed axis the distance is taken
    // from the upper limit, so 375 gives 10 - 7.5 = 2.5.
    double r = reversedX ? worldXmax - d * unitsPerPixelX : d * unitsPerPixelX + worldXmin;
    // At this point r is on the linear scale that Log10Transform produces, so the same steps as in
    // Log10Inverse lead back to the real value.
    if (logX.on) r = std::exp((logX.log10Min + logX.logRange * ((r - logX.min) * logX.inverseRange)) * kLn10);
    *x = r;
}

int GraphicsPort::GetWorldCoorY(int v, double* y) {
    double d = (double)v - Integer(deviceTop + 0.1);
    // Pixels are counted down from the top edge, so an ordinary axis starts at worldYmax: with a
    // world of 0 to 10 on 300 pixels, 225 gives 10 - 7.5 = 2.5.
    double r = reversedY ? d * unitsPerPixelY + worldYmin : worldYmax - d * unitsPerPixelY;
    if (logY.on) r = std::exp((logY.log10Min + logY.logRange * ((r - logY.min) * logY.inverseRange)) * kLn10);
    *y = r;
    return 0;
}

void GraphicsPort::GetWorldCoordinates(int h, int v, double* x, double* y) {
    GetWorldCoorX(h, x);
    GetWorldCoorY(v, y);
}

void GraphicsPort::GetCurrentDeviceCoordinatesAsRealWorldCoordinates(double* x, double* y) {
    GetWorldCoordinates(currentDeviceH, currentDeviceV, x, y);
}

void GraphicsPort::GetCurrentDeviceCoordinatesAsRealWorldCoordinates(long dh, long dv, double* x, double* y) {
    GetWorldCoordinates((int)(currentDeviceH + dh), (int)(currentDeviceV + dv), x, y);
}

// The two device positions a length is measured between: from the pen, or from as far
// along as still leaves room for the length when the pen is at the end of the range.
static void LengthEnds(int pen, int n, int* from, int* to) {
    // The absolute value of INT32_MIN does not fit an int, so it is replaced by INT32_MAX. With
    // that, a pen at 2147483640 and a length of 10 measures from 2147483637 to 2147483647 without
    // overflow.
    const int length = n == INT32_MIN ? INT32_MAX : std::abs(n);
    *from = pen > INT32_MAX - length ? INT32_MAX - length : pen;
    *to = *from + length;
}

// The world length of n device units along one axis from the pen's place there; toWorld
// converts a device coordinate of that axis.
template <class ToWorld>
static double WorldLengthFromThePen(int pen, int n, ToWorld toWorld) {
    double a, b;
    int from, to;
    LengthEnds(pen, n, &from, &to);
    toWorld(to, &a);
    toWorld(from, &b);
    // The absolute value makes the length independent of the axis direction. On a linear axis the
    // pen's place hardly matters, but on a logarithmic one the same number of pixels covers a
    // different world length at each place.
    return std::fabs(a - b);
}

double GraphicsPort::GetWorldLengthInXFromIntX(int n) {
    return WorldLengthFromThePen(currentDeviceH, n, [this](int h, double* x) { GetWorldCoorX(h, x); });
}

// Points are scaled to device units first: 12 points at a magnification of 1.5 are 18 units.
double GraphicsPort::GetWorldLengthInXFromPointsIntX(int n) { return GetWorldLengthInXFromIntX(std::abs(Integer(n * magnification))); }

double GraphicsPort::GetWorldLengthInYFromIntY(int n) {
    return WorldLengthFromThePen(currentDeviceV, n, [this](int v, double* y) { GetWorldCoorY(v, y); });
}

double GraphicsPort::GetWorldLengthInYFromPointsIntY(int n) { return GetWorldLengthInYFromIntY(std::abs(Integer(n * magnification))); }

void GraphicsPort::GetCurrentIntegerDeviceCoordinates(int* h, int* v) {
    *h = currentDeviceH;
    *v = currentDeviceV;
}

// ---------------------------------------------------------------------------------------
// Magnification and dimensions

void GraphicsPort::SetPortMagnification(double m) { magnification = m; }
double GraphicsPort::GetPortMagnification() { return magnification; }
// Zero, negative, infinite and NaN values all fall back to 1, so the pattern scale is never
// multiplied by them.
void GraphicsPort::SetPortBaseUnitsPerPixelForQuartzPatterns(double units) {
    patternBaseUnitsPerPixel = units > 0 && std::isfinite(units) ? units : 1.0;
}
double GraphicsPort::GetPortMagnificationForQuartzPatterns() {
    // A print session sets the pattern scale to 1, whatever magnification the port has.
    return printSession ? 1.0 : magnification * patternBaseUnitsPerPixel;
}

longRect* GraphicsPort::GetGraphicsPortlongRect() { return &portRect; }

void GraphicsPort::ChangeGraphicsPortDimensions(longRect r) {
    // Pending drawing is flushed under the old size. Offsets and pen then return to zero, as they
    // belonged to the former rectangle, while the world limits stay. World recomputes the units
    // per pixel for the new size.
    FlushPort();
    SetDeviceFromRect(r);
    deviceOffsetX = deviceOffsetY = 0;
    currentWorldX = currentWorldY = 0;
    currentDeviceH = currentDeviceV = 0;
}

void GraphicsPort::ChangeGraphicsPortDimensions(longRect r, DFPRect d) {
    FlushPort();
    MatchDFPRectIfDeviateFromNearest(&d, &r);
    ChangeGraphicsPortDimensions(r);
}

void GraphicsPort::ShrinkGraphicsPortDimensions(double left, double right, double top, double bottom) {
    longRect r = portRect;
    // The size is measured once, so every margin is a fraction of the original rectangle. From 0
    // to 500, margins of 0.1 left and right give 50 to 450. A margin of zero or less leaves its
    // edge in place.
    double width = (double)r.right - r.left, height = (double)r.bottom - r.top;
    if (left > 0) r.left = Integer(r.left + left * width);
    if (right > 0) r.right = Integer(r.right - right * width);
    if (top > 0) r.top = Integer(r.top + top * height);
    if (bottom > 0) r.bottom = Integer(r.bottom - bottom * height);
    ChangeGraphicsPortDimensions(r);
}

int GraphicsPort::ModifyPortDimensions(long left, long top, long right, long bottom) {
    FlushPort();
    longRect r;
    SetlongRect(&r, (int32_t)left, (int32_t)top, (int32_t)right, (int32_t)bottom);
    SetDeviceFromRect(r);
    deviceOffsetX = deviceOffsetY = 0;
    currentWorldX = currentWorldY = 0;
    currentDeviceH = currentDeviceV = 0;
    // The image has the port's size, so it is made anew and what was drawn in it is lost. The
    // return value then tells whether that worked; without an image it is 1.
    if (gifImage) {
        gdImageDestroy(gifImage);
        gifImage = nullptr;
        return CreateGifImageInMemory();
    }
    return 1;
}

// ---------------------------------------------------------------------------------------
// GIF image

int GraphicsPort::CreateGifImageInMemory() {
    if (gifImage) {
        gdImageDestroy(gifImage);
        gifImage = nullptr;
    }
    // libgd refuses sizes below 1 or beyond what it can allocate: the port stays usable.
    double w = std::trunc(deviceWidth), h = std::trunc(deviceHeight);
    // The condition is negated as a whole so that a NaN size is refused too.
    if (!(w >= 1 && h >= 1 && w <= INT32_MAX && h <= INT32_MAX)) return 0;
    gifImage = gdImageCreate((int)w, (int)h);
    if (!gifImage) return 0;
    // The order matters: in a palette image the first colour allocated becomes the background, so
    // white must come before black.
    if (gdImageColorAllocate(gifImage, 255, 255, 255) == -1 || gdImageColorAllocate(gifImage, 0, 0, 0) == -1) {
        gdImageDestroy(gifImage);
        gifImage = nullptr;
        return 0;
    }
    return 1;
}

int GraphicsPort::SaveGifImage(char* path) {
    // Success is 2, not 1. A missing image, a null path or a file that cannot be opened gives 0.
    // The image stays in memory and can be saved again.
    if (!gifImage || !path) return 0;
    FILE* file = std::fopen(path, "wb");
    if (!file) return 0;
    gdImageGif(gifImage, file);
    std::fclose(file);
    return 2;
}

// ---------------------------------------------------------------------------------------
// Offscreen world

void GraphicsPort::BeginDrawing(OpaqueWindowPtr* w, DeviceType) {
    window = w;
    if (!offscreenGWorld) return;
    PixMapHandle pixels = GetGWorldPixMap(offscreenGWorld);
    // The pixels must be locked while they are drawn on. If that fails the world is disposed of
    // and cleared, which turns EndDrawing's restore and the later copy into no-ops.
    if (!LockPixels(pixels)) {
        SendCharMessage("Offscreen Lock err");
        UnlockPixels(pixels);
        DisposeGWorld(offscreenGWorld);
        offscreenGWorld = nullptr;
        return;
    }
    // The current port is remembered before the switch, and EndDrawing puts it back, so the two
    // calls have to be paired.
    GetGWorld(&savedPort, &savedDevice);
    SetGWorld(offscreenGWorld, nullptr);
    // PaintRect paints in the foreground colour, so that is white for the clearing and black
    // afterwards. The leading colons choose the QuickDraw routines over the port's own methods of
    // the same name.
    RGBColor white{65535, 65535, 65535}, black{0, 0, 0};
    ::RGBBackColor(&white);
    ::RGBForeColor(&white);
    PaintRect(&offscreenRect);
    ::RGBForeColor(&black);
}

void GraphicsPort::EndDrawing() {
    // The flush must come while the offscreen world is still the current port, or the last lines
    // would go elsewhere.
    FlushPort();
    if (!offscreenGWorld) return;
    UnlockPixels(GetGWorldPixMap(offscreenGWorld));
    SetGWorld(savedPort, savedDevice);
}

OpaqueGrafPtr* GraphicsPort::GiveMeYourGWorldAndLetMeTakeOverOwnership() {
    // The caller has to dispose of the world from here on, since the destructor no longer sees it.
    // Call EndDrawing first: once the pointer is cleared it neither unlocks the pixels nor
    // restores the saved port.
    OpaqueGrafPtr* w = offscreenGWorld;
    offscreenGWorld = nullptr;
    return w;
}

void GraphicsPort::CopyYourOffScreenIntoPort(OpaqueWindowPtr* w, long left, long top, int unused) {
    longRect dest;
    // The destination gets the size of the offscreen rectangle, so this form copies without
    // scaling.
    SetlongRect(&dest, (int32_t)left, (int32_t)top, (int32_t)(left + offscreenRect.right - offscreenRect.left),
                (int32_t)(top + offscreenRect.bottom - offscreenRect.top));
    CopyYourOffScreenIntoPort(w, dest, unused);
}

void GraphicsPort::CopyYourOffScreenIntoPort(OpaqueWindowPtr*, longRect dest, int) {
    // The window module hands its port out as the current port while it draws; the copy
    // goes there (colour-table seeds are meaningless for direct-colour pixels).
    if (!offscreenGWorld) return;
    CGrafPtr target = GetQDCurrentPort();
    // Copying needs a current port other than the offscreen world itself, so this belongs after
    // EndDrawing.
    if (!target || target == offscreenGWorld) return;
    Rect d;
    CopylongRectToRect(&dest, &d);
    CopyBits(GetPortBitMapForCopyBits(offscreenGWorld), GetPortBitMapForCopyBits(target), &offscreenRect, &d, srcOr, nullptr);
}

// ---------------------------------------------------------------------------------------
// Quartz attachment

void GraphicsPort::ProvideCGContextForScreenDrawingOnlyForReference(CGContext* ctx, longRect* rect) {
    // A null context detaches the port, and it draws through QuickDraw again. The rectangle is
    // taken over even then, while the colour space is kept.
    quartzContext = ctx;
    if (rect) screenReferenceRect = *rect;
    if (!ctx) return;
    atsuiTextMode = 1;
    // Only a space this port owns is released before the new one replaces it.
    if (ownsColourSpace && colourSpace) {
        CGColorSpaceRelease(colourSpace);
    } else if (colourSpace) {
        // A copy shares its source's space; it makes its own so that the context it is
        // given is configured like any other (the shared one stays with the source).
        SendCharMessage("@ sd c 4567L");
    }
    colourSpace = CGColorSpaceCreateDeviceRGB();
    // If creation fails, nothing is marked as owned and the destructor has nothing to release.
    ownsColourSpace = colourSpace ? 1 : 0;
    CGContextSetFillColorSpace(ctx, colourSpace);
    CGContextSetStrokeColorSpace(ctx, colourSpace);
    CGContextSetLineJoin(ctx, kCGLineJoinRound);
    CGContextSetLineCap(ctx, kCGLineCapRound);
}

CGContext* GraphicsPort::GetCGContextForPort() { return quartzContext; }
int GraphicsPort::IsPortInQuickDrawState() { return quartzContext == nullptr; }
// The null test comes first, so a port without a context answers false and the context is not
// asked.
bool GraphicsPort::PaintsPixels() { return quartzContext && CGContextPaintsPixels(quartzContext); }

void GraphicsPort::SetCoreGraphicsFloatPixShift(float x, float y) {
    pixelShiftX = x;
    pixelShiftY = y;
}

void GraphicsPort::ProvideTheGraphicsPortWithGreekSubSuperscriptPropertiesAndPrintingStuff(double subSize, double superSize, double subOffset,
                                                                                           double superOffset, const char* greekFont,
                                                                                           OpaqueGrafPtr* printPort,
                                                                                           OpaquePMPrintSession* session) {
    subscriptSize = subSize;
    superscriptSize = superSize;
    subscriptOffset = subOffset;
    superscriptOffset = superOffset;
    // A null name keeps the Greek font already set.
    if (greekFont) std::snprintf(greekFontName, sizeof greekFontName, "%s", greekFont);
    // Port and session are only borrowed: the destructor does not release them. A session that is
    // set also fixes the scale of Quartz patterns at 1.
    printGraphicsPort = printPort;
    printSession = session;
}

OpaqueWindowPtr* GraphicsPort::GetWindowPointerForGraphicsPort() { return window; }
void GraphicsPort::SetUseRegionMaskWhenPlacingRotatedTextInPict(int on) { useRegionMaskForRotatedText = on; }
void GraphicsPort::SetSystemError() { systemError = 1; }
int GraphicsPort::GetPseudoPixelSize() { return pseudoPixelSize; }
