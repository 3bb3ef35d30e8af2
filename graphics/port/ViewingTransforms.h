#pragma once
// Three-dimensional viewing transforms: a camera that projects world points and segments
// onto integer screen points, clipped against the front and back planes and the edges of
// the view; and the contour-interval pop-up menus' items and the intervals they stand for.
// Trans_Initialise sets the eye frame the other transforms read (one per process).
#include <cstdint>

struct VG_XYZ {
    double x, y, z;
};
struct VG_Point {
    int32_t h, v;
};
struct VG_SCREEN {
    VG_Point center;
    VG_Point size;   // width, height
};
struct VG_CAMERA {
    VG_XYZ from;      // eye position
    VG_XYZ to;        // target point
    VG_XYZ up;
    double angleh, anglev;   // whole field angles, degrees
    double zoom;
    double front, back;      // clip distances along the line of sight
    int16_t projection;      // 0 perspective, otherwise parallel
};

int Trans_Initialise(VG_CAMERA camera);
void Trans_World2Eye(VG_XYZ w, VG_XYZ* e, VG_CAMERA camera);
int Trans_ClipEye(VG_XYZ* e1, VG_XYZ* e2, VG_CAMERA camera);
void Trans_Eye2Norm(VG_XYZ e, VG_XYZ* n, VG_CAMERA camera);
int Trans_ClipNorm(VG_XYZ* n1, VG_XYZ* n2);
void Trans_Norm2Screen(VG_XYZ n, VG_Point* s, VG_SCREEN screen);
int Trans_Point(VG_XYZ w, VG_Point* s, VG_SCREEN screen, VG_CAMERA camera);
int Trans_Line(VG_XYZ w1, VG_XYZ w2, VG_Point* s1, VG_Point* s2, VG_SCREEN screen, VG_CAMERA camera);
// Scales to length 1; a zero vector stays zero.
void Normalise(VG_XYZ* v);
void CrossProduct(VG_XYZ a, VG_XYZ b, VG_XYZ* c);
int EqualVertex(VG_XYZ a, VG_XYZ b);

int GetContourIntervalFromMenuValue(int item);
int GetMenuValuefromContourInterval(int interval);
