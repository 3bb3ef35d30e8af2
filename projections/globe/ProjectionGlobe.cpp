/*
 * Draws a wire-frame earth by projecting points of a sphere, scaled by 10000, through a
 * perspective with the eye at a finite distance. SetView turns a view and a rectangle into
 * constants that the projecting methods read, so it has to run before them; DrawTheEarth does this
 * itself and then layers the curves and points. Curves reach the port point by point through
 * uDRawLine, which shares two flags, the caller's continuation mark and whether the last point was
 * hidden, with MergeProjections. Data points are converted once beforehand and only projected per
 * drawing. The turning, zooming and swinging functions change just the view values, which take
 * effect at the next SetView.
 */
#include "projections/globe/ProjectionGlobe.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/NumericVectors.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "platform/resources/Resources.h"
#include "projections/transform/CartograficProjObject.h"

#include <cmath>
#include <vector>

namespace {

constexpr int64_t kScale = 10000;
constexpr double kDegreesToRadians = 0.017453293;
constexpr double kPi = 3.141592654;
const RGBColor kBlack = {0, 0, 0};
const RGBColor kGraticule = {20479, 20479, 20479};
const RGBColor kRed = {65535, 0, 0};
const RGBColor kBlue = {0, 0, 65535};
const RGBColor kDataPoint = {65535, 16383, 16383};

// The flag is kept apart from the values so that an empty result counts as loaded too.
struct CoastlineCache {
    std::vector<uint16_t> values;
    bool loaded = false;
};

CoastlineCache& Cache()
{
    static CoastlineCache cache;
    return cache;
}

int32_t Trunc(double v)
{
    return static_cast<int32_t>(std::trunc(v));
}

// Any angle below a million in size passes, even outside a full turn: 400 draws the same meridian
// as 40, since sine and cosine repeat. The limit also keeps a zone number small enough to convert
// to long.
bool Usable(double degrees)
{
    return IsValueDefined(degrees) && std::isfinite(degrees) && std::fabs(degrees) < 1e6;
}

} // namespace

std::vector<uint16_t> CoastlineValuesFromBytes(const unsigned char* bytes, size_t size)
{
    std::vector<uint16_t> values(size / 2);
    // The high byte comes first whatever the host's byte order: 0x4E, 0x16 gives 19990.
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<uint16_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]);
    return values;
}

const std::vector<uint16_t>& TheCoastline()
{
    CoastlineCache& c = Cache();
    if (!c.loaded) {
        // Set before the lookup, so a missing resource is not searched for again at each call.
        c.loaded = true;
        Handle h = GetResource(kCoastlineResourceType, kCoastlineResourceID);
        if (h && *h)
            c.values = CoastlineValuesFromBytes(reinterpret_cast<const unsigned char*>(*h),
                                                static_cast<size_t>(GetHandleSize(h)));
    }
    return c.values;
}

void ForgetTheCoastline()
{
    // Assigns into the same static object, so a reference obtained earlier from TheCoastline now
    // sees an empty vector until the next load.
    Cache() = CoastlineCache();
}

// ---- Projection --------------------------------------------------------------------------

void ProjectionGlobe::SetView(const GlobeView& view, const Rect& rect)
{
    double phi = view.latitude * kDegreesToRadians, lambda = view.longitude * kDegreesToRadians;
    cosPhi = std::cos(phi);
    sinPhi = std::sin(phi);
    cosLam = std::cos(lambda);
    sinLam = std::sin(lambda);
    cphi = Trunc(kScale * cosPhi);
    sphi = Trunc(kScale * sinPhi);
    clam = Trunc(kScale * cosLam);
    slam = Trunc(kScale * sinLam);
    // Factor 2.0 gives H = 167926 / 7926, about 21.187, so iH is 211867, iI 471 and iA 9988. The
    // factor must not be negative, or H falls below 1 and the root in A has no real value.
    H = (80000.0 * view.factor + 7926.0) / 7926.0;
    I = 1.0 / H;
    A = std::sqrt(1.0 - I * I);
    iI = Trunc(kScale * I);
    iH = Trunc(kScale * H);
    iA = Trunc(kScale * A);
    left = rect.left;
    top = rect.top;
    // The 2 taken off here and the 1 added in Project leave a pixel free on each side. A rectangle
    // from 3 to 203 gives halfW 99 and its centre at 3 + 99 + 1 = 103.
    halfW = Trunc((rect.right - rect.left - 2) * 0.5);
    halfH = Trunc((rect.bottom - rect.top - 2) * 0.5);
}

bool ProjectionGlobe::Project(int32_t x, int32_t y, int32_t z, int32_t* h, int32_t* v) const
{
    // c is the part of the point toward the view longitude within the equator's plane, d its depth
    // along the axis to the eye. Each product is divided by the scale at once, so both stay in
    // units of 10000.
    int64_t c = (x * int64_t(clam) + y * int64_t(slam)) / kScale;
    int64_t d = (c * cphi + z * int64_t(sphi)) / kScale;
    // Behind the horizon, or (a point of outside data off the sphere) at or beyond the eye,
    // where the perspective has no picture of it.
    if (d < iI || d >= iH) return false;
    // The magnification grows as a point nears the eye, and the test above keeps the divisor
    // positive. On the horizon d is I, where H × A / (H - I) equals 1 / A; such a point lies A
    // from the axis, so it lands one full radius from the centre.
    int64_t e = int64_t(iH) * iA / (iH - d);
    int64_t sx = ((e * ((y * int64_t(clam) - x * int64_t(slam)) / kScale)) / kScale + kScale) * halfW / kScale + 1;
    // Negated because v grows downward while z grows northward.
    int64_t sy = ((e * -((z * int64_t(cphi) - c * sphi) / kScale)) / kScale + kScale) * halfH / kScale + 1;
    *h = static_cast<int16_t>(left + sx);
    *v = static_cast<int16_t>(top + sy);
    return true;
}

void ProjectionGlobe::uDRawLine(long x, long y, long z)
{
    int32_t h, v;
    if (!Project(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z), &h, &v)) {
        // The continuation mark stays as it was; this flag alone makes the next visible point
        // start with MoveTo. A line is therefore cut at its last visible point, with no end
        // computed on the horizon.
        previousHidden = true;
        return;
    }
    if (continues && !previousHidden) LineTo(h, v);
    else MoveTo(h, v);
    previousHidden = false;
}

// Leaves both pen flags alone, so it can be called between the points of a line.
void ProjectionGlobe::TengnKnott(long x, long y, long z, const RGBColor* rgb)
{
    int32_t h, v;
    if (Project(static_cast<int32_t>(x), static_cast<int32_t>(y), static_cast<int32_t>(z), &h, &v)) SetCPixel(h, v, rgb);
}

// Takes coordinates of about 1, not 10000, and uses the same pen flags as uDRawLine.
void ProjectionGlobe::MergeProjections(double x, double y, double z)
{
    double c = x * cosLam + y * sinLam;
    double d = c * cosPhi + z * sinPhi;
    if (d < I || d >= H) {
        previousHidden = true;
        return;
    }
    double e = H * A / (H - d);
    int32_t h = static_cast<int16_t>(left + Trunc((e * (y * cosLam - x * sinLam) + 1.0) * halfW + 1));
    int32_t v = static_cast<int16_t>(top + Trunc((e * -(z * cosPhi - c * sinPhi) + 1.0) * halfH + 1));
    if (continues && !previousHidden) LineTo(h, v);
    else MoveTo(h, v);
    previousHidden = false;
}

// ---- Drawing -----------------------------------------------------------------------------

void ProjectionGlobe::Meridian(double longitudeDegrees)
{
    double lon = longitudeDegrees * kDegreesToRadians;
    double c = std::cos(lon), s = std::sin(lon);
    // Steps of 3.6 degrees from the south pole; l = 100 is the north pole, and the last step runs
    // 3.6 degrees past it.
    for (int l = 0; l <= 102; l += 2) {
        double lat = (l / 100.0 - 0.5) * kPi;
        SetContinuation(l != 0);
        uDRawLine(Trunc(std::cos(lat) * kScale * c), Trunc(std::cos(lat) * kScale * s), Trunc(kScale * std::sin(lat)));
    }
}

void ProjectionGlobe::Parallel(double latitudeDegrees)
{
    double lat = latitudeDegrees * kDegreesToRadians;
    double c = std::cos(lat), z = kScale * std::sin(lat);
    // Each step is 3.6 degrees; the circle closes at l = 200, and 202 repeats the first segment.
    for (int l = 0; l <= 202; l += 2) {
        double lon = l * 0.03141592654;
        SetContinuation(l != 0);
        uDRawLine(Trunc(std::cos(lon) * kScale * c), Trunc(std::sin(lon) * kScale * c), Trunc(z));
    }
}

void ProjectionGlobe::DrawCoastline(const std::vector<uint16_t>& values)
{
    bool start = true;
    // Only whole triples: a short or odd-sized resource ends at its last whole triple.
    for (size_t i = 0; i + 3 <= values.size(); i += 3) {
        // As a point this would be (-10000, -10000, -10000), far off the sphere, so the marker
        // cannot be mistaken for a coast point.
        if (values[i] == 0 && values[i + 1] == 0 && values[i + 2] == 0) {
            start = true;
            continue;
        }
        SetContinuation(!start);
        // Values are stored with 10000 added to stay unsigned: 19990 stands for 9990.
        uDRawLine(long(values[i]) - kScale, long(values[i + 1]) - kScale, long(values[i + 2]) - kScale);
        // Cleared for a hidden point as well; previousHidden then takes care of the new start.
        start = false;
    }
}

void ProjectionGlobe::ProjectionLines(const GlobeProjectionLines& lines)
{
    if (!lines.set) return;
    const ProjectionParameterSet& p = *lines.set;
    int s = lines.system;
    auto meridian = [&](double degrees, const RGBColor& colour) {
        if (!Usable(degrees)) return;
        RGBForeColor(&colour);
        Meridian(degrees);
    };
    auto parallel = [&](double degrees, const RGBColor& colour) {
        if (!Usable(degrees)) return;
        RGBForeColor(&colour);
        Parallel(degrees);
    };
    auto in = [s](std::initializer_list<int> systems) {
        for (int x : systems)
            if (x == s) return true;
        return false;
    };
    if (s == kProjectionUTM && Usable(p.Zone)) {
        // The 0.1 away from zero lets 9.9999 count as 10 before truncation, and dropping the sign
        // gives zones 10 and -10 the same meridians.
        long zone = std::labs(static_cast<long>(p.Zone > 0 ? std::trunc(p.Zone + 0.1) : std::trunc(p.Zone - 0.1)));
        double west, east, centre;
        GetUTMZoneIn0To360Eastwards(zone, &west, &east, &centre);
        meridian(centre, kRed);
        meridian(west, kBlue);
        meridian(east, kBlue);
    }
    // A system may be on several lists: 3, 4 and 8 get a central meridian, an origin latitude and
    // two standard parallels. Parameters that are not usable are skipped one by one.
    if (in({3, 4, 5, 7, 8, 9, 18, 19, 21, 25, 27})) meridian(p.CentralMeridian, kRed);
    if (in({10, 11, 12, 13, 14})) meridian(p.CenterLongitude, kRed);
    if (s == kProjectionPolarStereographic) meridian(p.LongitudeOfPole, kRed);
    if (in({3, 4, 7, 8, 9, 19})) parallel(p.LatitudeOfOrigin, kRed);
    if (in({10, 11, 12, 13, 14})) parallel(p.CenterLatitude, kRed);
    if (in({5, 6})) parallel(p.LatitudeOfTrueScale, kRed);
    if (in({3, 4, 8})) {
        parallel(p.StandardParallel1, kBlue);
        parallel(p.StandardParallel2, kBlue);
    }
}

GlobeDataPoints PrepareGlobeDataPoints(const double* x, const double* y, long count, int unit)
{
    GlobeDataPoints prepared;
    if (!x || !y) return prepared;
    for (long row = 0; row < count; ++row) {
        double px = x[row], py = y[row];
        if (!IsValueDefined(px) || !IsValueDefined(py)) continue;
        switch (unit) {
            case kUnitPackedDDDMMMSSS:
            case kUnitPackedDDDMMSS: {
                bool two = unit == kUnitPackedDDDMMSS;
                long error = 0;
                double lon = two ? FromDDDMMSSTodegrees(px, &error) : FromDDDMMMSSSTodegrees(px, &error);
                // Leaves the switch, not the loop, so the row still goes through the range test
                // with its packed numbers.
                if (error) break;
                px = lon;
                double lat = two ? FromDDDMMSSTodegrees(py, &error) : FromDDDMMMSSSTodegrees(py, &error);
                if (!error) py = lat;
                break;
            }
            case kUnitSeconds:
                px /= 3600;
                py /= 3600;
                break;
            case kUnitRadians:
                px = FromRadiansToDegrees(px);
                py = FromRadiansToDegrees(py);
                break;
            default:
                break;
        }
        // Written as a negated test so that NaN, for which every comparison is false, is dropped
        // too.
        if (!(px >= -360 && px <= 360 && py >= -90 && py <= 90)) continue;
        double lon = px * kDegreesToRadians, lat = py / 180 * kPi;
        double c = std::cos(lat);
        // Dropped rows leave no gap, so an index in points is not a row number.
        prepared.points.push_back({Trunc(c * kScale * std::cos(lon)) + 100, Trunc(c * kScale * std::sin(lon)) + 100,
                                   Trunc(kScale * std::sin(lat))});
    }
    return prepared;
}

// Each visible point is the pixel TengnKnott sets; they go to the port in one batch.
void ProjectionGlobe::DataPoints(const GlobeDataPoints& points)
{
    std::vector<int32_t> hs, vs;
    hs.reserve(points.points.size());
    vs.reserve(points.points.size());
    for (const auto& p : points.points) {
        int32_t h, v;
        if (Project(static_cast<int32_t>(p[0]), static_cast<int32_t>(p[1]), static_cast<int32_t>(p[2]), &h, &v)) {
            hs.push_back(h);
            vs.push_back(v);
        }
    }
    SetCPixels(hs.data(), vs.data(), static_cast<long>(hs.size()), &kDataPoint);
}

void ProjectionGlobe::DrawTheEarth(const Rect& rect, const GlobeView& view, const GlobeProjectionLines& lines,
                                   const GlobeDataPoints* points, const std::vector<uint16_t>& coastline)
{
    SetView(view, rect);
    // Clears what an earlier drawing left behind.
    previousHidden = false;
    PenSize(1, 1);
    RGBForeColor(&kBlack);
    FrameOval(&rect);
    DrawCoastline(coastline);
    RGBForeColor(&kGraticule);
    // Parallels stop at 80 because at 90 the circle shrinks to a point.
    for (int lat = -80; lat <= 80; lat += 10) Parallel(lat);
    for (int lon = 0; lon <= 350; lon += 10) Meridian(lon);
    PenSize(2, 2);
    // Drawn after the graticule, so the coloured lines cover the grey ones they coincide with.
    ProjectionLines(lines);
    PenSize(1, 1);
    if (points) DataPoints(*points);
    RGBForeColor(&kBlack);
}

// ---- Turning and zooming ------------------------------------------------------------------

int HalvedMove(int pixels)
{
    // A move of 1 stays 1, as halving would make it 0 and a slow drag would not turn the globe.
    return pixels > 1 || pixels < -1 ? pixels / 2 : pixels;
}

void TurnGlobe(GlobeView* view, int dh, int dv)
{
    view->longitude -= HalvedMove(dh);
    view->latitude += HalvedMove(dv);
    if (view->latitude > 90) view->latitude = 90;
    if (view->latitude < -90) view->latitude = -90;
    // One fold is enough while the longitude starts within ±180 and the halved move is at most
    // 360: 178 + 5 = 183 becomes -177.
    if (view->longitude > 180) view->longitude -= 360;
    if (view->longitude < -180) view->longitude += 360;
}

double NextEyeFactor(double factor, double lastDrawnFactor, int amount)
{
    if (amount == 0) return factor;
    double step = lastDrawnFactor > 0.7 ? 0.25 : lastDrawnFactor > 0.3 ? 0.2 : lastDrawnFactor > 0.15 ? 0.1
                : lastDrawnFactor > 0.075 ? 0.05 : 0.025;
    double next;
    // Above 1 there is a single position, 2.0, so moving closer from there goes straight to 1.0.
    if (factor > 1.0001) next = amount > 0 ? 2.0 : 1.0;
    else next = amount > 0 ? factor + step : factor - step;
    // From 1.0 a step of 0.25 gives 1.25, which becomes 2.0; the 0.0001 keeps a sum that rounds
    // just above 1 from jumping.
    if (next > 1.0001) next = 2.0;
    if (next < 0.025) next = 0.025;
    return next;
}

// ---- The opening animation ----------------------------------------------------------------

void SwingLatitude(GlobeView* view, GlobeSwing* swing)
{
    // The direction has to be remembered, since a latitude of 30 occurs both on the way up and
    // down.
    if (!swing->down) {
        view->latitude += 1;
        if (view->latitude > 60) swing->down = true;
    } else {
        view->latitude -= 1;
        if (view->latitude < 0) swing->down = false;
    }
}

int TurnLongitudeForOneTick(GlobeView* view, bool stopAtWrap)
{
    int wrapped = 0;
    for (int step = 0; step < 4; ++step) {
        view->longitude -= 1;
        // -360 and 0 are the same view, so the picture does not jump. From -357 the third step
        // wraps, and without stopAtWrap the fourth ends at -1.
        if (view->longitude < -359) {
            view->longitude = 0;
            wrapped = 1;
            if (stopAtWrap) break;
        }
    }
    return wrapped;
}
