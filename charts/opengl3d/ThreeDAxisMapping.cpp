// The 3-D axis mapping of the scatter chart with walls: the logarithmic distortion of unit
// cube coordinates, the mirroring of reversed axes and the lookup of the vector forms'
// partner variables (the viewer's vertex and wall data range go through them).
//
// Scene order: x carries the data X, y (vertical) the data Z, z (depth) the data Y. The
// axis record lists X, Y, Z; its direction byte 2 (label settings byte 7) means reversed.
#include "charts/opengl3d/ThreeDAxisMapping.h"

#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "model/view/DataView.h"

#include <cmath>
#include <cstring>

ThreeDLogAxisRecord TheThreeDLogAxisStructure{};

int Set3DGraphicsPortInLogarithmicMode(int axis, int on, double minimum, double maximum)
{
    ThreeDLogAxisRecord& r = TheThreeDLogAxisStructure;
    r.logMode[axis] = on;
    if (on == 0) return 1;
    // A minimum at or above the maximum would make every coordinate undefined: refused as
    // a non-positive bound is, the axis then drawn linearly.
    if (!(minimum > 0) || !(maximum > 0) || !(minimum < maximum) || !std::isfinite(maximum)) {
        r.logMode[axis] = 0;
        return 0;
    }
    r.minimum[axis] = minimum;
    r.logMinimum[axis] = std::log10(minimum);
    r.maximum[axis] = maximum;
    r.logMaximum[axis] = std::log10(maximum);
    r.span[axis] = maximum - minimum;
    r.logSpan[axis] = r.logMaximum[axis] - r.logMinimum[axis];
    r.reciprocal[axis][0] = 1.0 / r.span[axis];
    r.reciprocal[axis][1] = 1.0 / r.logSpan[axis];
    return 1;
}

namespace {

// The direction bytes of X, Y and Z.
bool Reversed(const ThreeDAxisProperty& R, int axis)
{
    return R.axis[axis].labelFlags[6] == 2;
}

// A name and its suffix in a bounded buffer; false when the name leaves no room for it
// (names come from files and reach 255 bytes): such a name has no partner.
bool ComposeName(char (&buffer)[256], const char* name, size_t length, const char* suffix)
{
    const size_t extra = std::strlen(suffix);
    if (length + extra + 1 > sizeof buffer) return false;
    std::memcpy(buffer, name, length);
    std::memcpy(buffer + length, suffix, extra + 1);
    return true;
}

}  // namespace

int FindThePartnerVariables(BXVirtualDataBase* view, long* variables, long* count, const char* suffix,
                            const char* strip)
{
    if (!view || !variables || !count) return 0;
    SearchableBxNamedObjectList* list = view->GetVariableList();
    if (!list) return 0;
    for (int k = 0; k < 3; ++k) {
        const char* name = variables[k] >= 0 ? view->GetPointerToVariableName(variables[k]) : nullptr;
        if (!name) return 0;
        const size_t length = std::strlen(name);
        char composed[256];
        long found = -1;
        if (ComposeName(composed, name, length, suffix)) found = list->DoesItExistReturnAbsolutePosBinarySearch(composed);
        variables[k + 3] = found;
        if (found >= 0) continue;
        if (length < 3) return 0;
        size_t stem = length;
        if (name[length - 2] == strip[0] && name[length - 1] == strip[1]) stem -= 2;
        found = -1;
        if (ComposeName(composed, name, stem, suffix)) found = list->DoesItExistReturnAbsolutePosBinarySearch(composed);
        variables[k + 3] = found;
        if (found < 0) return 0;
    }
    *count = 6;
    return 1;
}

double ThreeDLogDistortion(int axis, double c)
{
    const ThreeDLogAxisRecord& r = TheThreeDLogAxisStructure;
    if (axis < 0 || axis > 2 || r.logMode[axis] == 0) return c;
    const double t = c >= -0.5 ? c + 0.5 : 0.0;
    const double v = r.minimum[axis] + t * r.span[axis];
    const double u = (std::log10(v) - r.logMinimum[axis]) * r.reciprocal[axis][1];
    return ((u * r.span[axis] + r.minimum[axis]) - r.minimum[axis]) * r.reciprocal[axis][0] - 0.5;
}

void ThreeDWallsScenePoint(const ThreeDAxisProperty& R, const int32_t inverseHonour[3], double* x, double* y,
                           double* z)
{
    *x = ThreeDLogDistortion(kThreeDLogX, *x);
    *y = ThreeDLogDistortion(kThreeDLogZ, *y);
    *z = ThreeDLogDistortion(kThreeDLogY, *z);
    // Reversal after distortion, only where the drawing section lets the axis follow it.
    if (inverseHonour[0] && Reversed(R, 0)) *x = -*x;
    if (inverseHonour[1] && Reversed(R, 2)) *y = -*y;
    if (inverseHonour[2] && Reversed(R, 1)) *z = -*z;
}

