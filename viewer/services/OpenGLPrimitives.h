#pragma once
// Solid boxes for the three-dimensional charts, drawn in OpenGL immediate mode into the
// context current at the call, inside the caller's transforms, lighting and depth state.
// A box is its centre and half-extents in model coordinates and a colour of three
// components from 0 to 1. Each face is one quad whose normal points toward the box's
// centre, its vertices counter-clockwise seen from inside; the charts light their boxes
// from within that convention. Nothing is saved or restored: the current colour and normal
// stay as the box leaves them.

void DrawBoxOpenGL(double centreX, double centreY, double centreZ, double halfX, double halfY, double halfZ,
                   double red, double green, double blue);
// The box in its colour, then, in the mark colour (set once), a box of half its extents
// centred on each of its six faces: 42 quads.
void DrawBoxOpenGLSelected(double centreX, double centreY, double centreZ, double halfX, double halfY, double halfZ,
                           double red, double green, double blue, double markRed, double markGreen, double markBlue);

// The six faces of the box, in the order and with the normals every box drawer uses: the
// face's normal and its four vertices go to `face(normal, vertices)` as two arrays.
template <class FaceSink>
void ForEachBoxFace(double centreX, double centreY, double centreZ, double halfX, double halfY, double halfZ,
                    FaceSink&& face)
{
    const double x0 = centreX - halfX, x1 = centreX + halfX, y0 = centreY - halfY, y1 = centreY + halfY,
                 z0 = centreZ - halfZ, z1 = centreZ + halfZ;
    const double normals[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}};
    const double vertices[6][4][3] = {
        {{x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}},
        {{x0, y1, z0}, {x0, y1, z1}, {x0, y0, z1}, {x0, y0, z0}},
        {{x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}, {x0, y1, z0}},
        {{x0, y0, z0}, {x0, y0, z1}, {x1, y0, z1}, {x1, y0, z0}},
        {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}},
        {{x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}, {x0, y0, z1}},
    };
    for (int k = 0; k < 6; ++k) face(normals[k], vertices[k]);
}

