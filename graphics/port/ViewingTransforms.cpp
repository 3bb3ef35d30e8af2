// The camera model and the contour-interval menu table.
#include "graphics/port/ViewingTransforms.h"

#include <cmath>

namespace {

// Projects world points and segments to screen pixels in stages: into eye axes, then into a view
// whose edges lie at -1 and 1, then to integers. Trans_Initialise has to succeed first, because it
// stores the axes and half-angle tangents that later stages read from shared variables; the camera
// passed to those stages must be the one it was given. Segments are cut by depth before projection
// and by the view edges after it. A separate table pairs menu items with contour intervals.
const double kTolerance = 0.001;
const double kDegreesToRadians = 0.01745329252;

// basisb runs along the line of sight, basisc upwards and basisa to the viewer's left: looking
// along +Y with +Z up gives basisa (-1, 0, 0).
VG_XYZ basisa = {1, 0, 0}, basisb = {0, 1, 0}, basisc = {0, 0, 1};
double tanthetah = 1, tanthetav = 1;

bool IsZero(const VG_XYZ& v) { return std::fabs(v.x) <= kTolerance && std::fabs(v.y) <= kTolerance && std::fabs(v.z) <= kTolerance; }
double Dot(const VG_XYZ& a, const VG_XYZ& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Item n is entry n - 1, so item 11 is interval 12. The count 23 is repeated in both lookups and
// has to change with the table.
const int kIntervals[23] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 48, 64};

}  // namespace

void Normalise(VG_XYZ* v) {
    if (!v) return;
    double length = std::sqrt(v->x * v->x + v->y * v->y + v->z * v->z);
    // A length that is zero or not a number zeroes the vector; an infinite one, as when squaring
    // 1e200 overflows, leaves it unchanged.
    if (!(length > 0) || !std::isfinite(length)) {
        if (!(length > 0)) *v = VG_XYZ{0, 0, 0};
        return;
    }
    v->x /= length;
    v->y /= length;
    v->z /= length;
}

// a and b are copies, so c may point at either operand.
void CrossProduct(VG_XYZ a, VG_XYZ b, VG_XYZ* c) {
    if (!c) return;
    *c = VG_XYZ{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

int EqualVertex(VG_XYZ a, VG_XYZ b) {
    if (std::fabs(a.x - b.x) > kTolerance) return 0;
    if (std::fabs(a.y - b.y) > kTolerance) return 0;
    if (std::fabs(a.z - b.z) > kTolerance) return 0;
    return 1;
}

int Trans_Initialise(VG_CAMERA camera) {
    if (EqualVertex(camera.from, camera.to)) return 0;
    if (IsZero(camera.up)) return 0;
    basisb = VG_XYZ{camera.to.x - camera.from.x, camera.to.y - camera.from.y, camera.to.z - camera.from.z};
    Normalise(&basisb);
    // An up vector exactly along the line of sight gives a zero product, which Normalise keeps at
    // zero, and the camera is refused; by then basisb has already been replaced.
    CrossProduct(camera.up, basisb, &basisa);
    Normalise(&basisa);
    if (IsZero(basisa)) return 0;
    CrossProduct(basisb, basisa, &basisc);
    // The tangents are divisors in Trans_Eye2Norm, so angles near zero are refused. A field of 90
    // degrees gives a tangent of 1.
    if (camera.angleh < kTolerance || camera.anglev < kTolerance) return 0;
    tanthetah = std::tan(kDegreesToRadians * camera.angleh * 0.5);
    tanthetav = std::tan(kDegreesToRadians * camera.anglev * 0.5);
    return camera.zoom >= kTolerance && camera.front >= 0 && camera.back >= 0 && camera.front < camera.back;
}

void Trans_World2Eye(VG_XYZ w, VG_XYZ* e, VG_CAMERA camera) {
    if (!e) return;
    VG_XYZ d = {w.x - camera.from.x, w.y - camera.from.y, w.z - camera.from.z};
    *e = VG_XYZ{Dot(d, basisa), Dot(d, basisb), Dot(d, basisc)};
}

void Trans_Eye2Norm(VG_XYZ e, VG_XYZ* n, VG_CAMERA camera) {
    if (!n) return;
    double f = camera.zoom;
    // Perspective divides by depth: with zoom 1 and a 90 degree field, x 5 at depth 10 becomes
    // 0.5. A parallel view keeps 5.
    if (camera.projection == 0) f /= e.y;
    n->x = e.x * f / tanthetah;
    n->y = e.y;
    n->z = f * e.z / tanthetav;
}

// Screen coordinates stay within 32 bits: a point at infinity (seen from the eye itself)
// lands on the edge of the range, an undefined one on 0.
static int32_t ScreenCoordinate(double v) {
    // This test comes first because every ordered comparison with a NaN is false, so it would
    // otherwise reach the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return (int32_t)-2147483647 - 1;
    return (int32_t)std::trunc(v);
}

void Trans_Norm2Screen(VG_XYZ n, VG_Point* s, VG_SCREEN screen) {
    if (!s) return;
    // Eye X grows to the left and eye Z upwards, while h and v grow right and down, hence the
    // minus. Centre 200 and width 400 put n.x 1 at 0 and n.x -1 at 400.
    s->h = ScreenCoordinate(screen.center.h + screen.size.h * n.x * -0.5);
    s->v = ScreenCoordinate(screen.center.v + screen.size.v * n.z * -0.5);
}

int Trans_ClipEye(VG_XYZ* p1, VG_XYZ* p2, VG_CAMERA camera) {
    if (!p1 || !p2) return 0;
    const double F = camera.front, B = camera.back;
    if (F >= p1->y && F >= p2->y) return 0;
    if (p1->y >= B && p2->y >= B) return 0;
    if ((F > p1->y && p2->y > F) || (p1->y > F && F > p2->y)) {
        // The ends lie strictly on either side of F, so the divisor is not zero. Depths 0 and 10
        // with F at 2 give mu 0.2, and the end at 0 moves a fifth of the way.
        double mu = (F - p1->y) / (p2->y - p1->y);
        VG_XYZ* near = F > p1->y ? p1 : p2;
        VG_XYZ a = *p1, b = *p2;
        near->x = a.x + (b.x - a.x) * mu;
        near->z = a.z + mu * (b.z - a.z);
        near->y = F;
    }
    if ((B > p1->y && p2->y > B) || (p1->y > B && B > p2->y)) {
        double mu = (B - p1->y) / (p2->y - p1->y);
        VG_XYZ* far = B > p1->y ? p2 : p1;
        VG_XYZ a = *p1, b = *p2;
        far->x = a.x + (b.x - a.x) * mu;
        far->z = a.z + mu * (b.z - a.z);
        far->y = B;
    }
    return 1;
}

int Trans_ClipNorm(VG_XYZ* p1, VG_XYZ* p2) {
    if (!p1 || !p2) return 0;
    if ((p1->x >= 1 && p2->x >= 1) || (p1->x <= -1 && p2->x <= -1)) return 0;
    if ((p1->x > 1 && p2->x < 1) || (p1->x < 1 && p2->x > 1)) {
        double mu = (1 - p1->x) / (p2->x - p1->x);
        VG_XYZ* out = p1->x < 1 ? p2 : p1;
        double z = p1->z + mu * (p2->z - p1->z);
        // The cut end keeps its old y, which Trans_Norm2Screen does not read.
        out->z = z;
        out->x = 1;
    }
    if ((p1->x < -1 && p2->x > -1) || (p1->x > -1 && p2->x < -1)) {
        double mu = (-1 - p1->x) / (p2->x - p1->x);
        VG_XYZ* out = p1->x > -1 ? p2 : p1;
        double z = p1->z + mu * (p2->z - p1->z);
        out->z = z;
        out->x = -1;
    }
    // Tested after the X cuts because they change z: (0, 2) to (3, -1) is first cut to end at (1,
    // 1), and then both ends have z of at least 1.
    if ((p1->z >= 1 && p2->z >= 1) || (p1->z <= -1 && p2->z <= -1)) return 0;
    if ((p1->z > 1 && p2->z < 1) || (p1->z < 1 && p2->z > 1)) {
        double mu = (1 - p1->z) / (p2->z - p1->z);
        VG_XYZ* out = p1->z < 1 ? p2 : p1;
        double x = p1->x + mu * (p2->x - p1->x);
        out->x = x;
        out->z = 1;
    }
    if ((p1->z < -1 && p2->z > -1) || (p1->z > -1 && p2->z < -1)) {
        double mu = (-1 - p1->z) / (p2->z - p1->z);
        VG_XYZ* out = p1->z > -1 ? p2 : p1;
        double x = p1->x + mu * (p2->x - p1->x);
        out->x = x;
        out->z = -1;
    }
    return 1;
}

int Trans_Point(VG_XYZ w, VG_Point* s, VG_SCREEN screen, VG_CAMERA camera) {
    VG_XYZ e, n;
    Trans_World2Eye(w, &e, camera);
    // Writing the range tests negated also turns away a NaN. When 0 is returned, s has not been
    // written.
    if (!(camera.front <= e.y && e.y <= camera.back)) return 0;
    Trans_Eye2Norm(e, &n, camera);
    if (!(n.x >= -1 && n.x <= 1 && n.z >= -1 && n.z <= 1)) return 0;
    Trans_Norm2Screen(n, s, screen);
    return 1;
}

int Trans_Line(VG_XYZ w1, VG_XYZ w2, VG_Point* s1, VG_Point* s2, VG_SCREEN screen, VG_CAMERA camera) {
    VG_XYZ e1, e2, n1, n2;
    Trans_World2Eye(w1, &e1, camera);
    Trans_World2Eye(w2, &e2, camera);
    if (!Trans_ClipEye(&e1, &e2, camera)) return 0;
    Trans_Eye2Norm(e1, &n1, camera);
    Trans_Eye2Norm(e2, &n2, camera);
    if (!Trans_ClipNorm(&n1, &n2)) return 0;
    Trans_Norm2Screen(n1, s1, screen);
    Trans_Norm2Screen(n2, s2, screen);
    return 1;
}

int GetContourIntervalFromMenuValue(int item) {
    if (item < 1 || item > 23) return 16;
    return kIntervals[item - 1];
}

int GetMenuValuefromContourInterval(int interval) {
    for (int i = 0; i < 23; ++i)
        if (kIntervals[i] == interval) return i + 1;
    return 12;
}
