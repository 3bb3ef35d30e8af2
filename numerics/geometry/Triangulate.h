#pragma once
// The Delaunay triangulation that the contour and surface charts ask for through the
// triangulation record, answered by Qhull.
//
// What goes in: in->numberofpoints points as x, y pairs in in->pointlist, each with
// in->numberofpointattributes doubles in in->pointattributelist.
// What comes out, whatever the input: out (released first, then filled from malloc so that
// EmptyBX_Tri_Communication frees it) holds the input's points and attributes verbatim, in
// input order and count, a marker per point (1 on a corner of the sites' convex hull
// when there are triangles, else 0), and numberoftriangles triangles of three 1-based point numbers,
// counter-clockwise (y up) with positive area on the input coordinates. Everything else in
// out is zero; vorout is not touched.
//
// Sites: a point whose x or y is undefined or not finite takes no part, and of exactly equal
// points only the one of lowest input index does; such points are in the output but no
// triangle names them. Fewer than three sites, or sites all on one line, give no triangle
// and nothing in the log. Coordinates are moved to the centre of their box and scaled by
// its larger side before Qhull lifts them, so that eastings and northings near 10^6 keep
// their digits in x² + y². A Qhull failure gives no triangle and one log entry with its
// code; so does a lack of memory (for the points: out then holds no list at all).
//
// Cocircular sites (a regular grid) get one valid Delaunay diagonal per cell, not a chosen
// one; nearly coincident sites may be merged by Qhull, leaving a point unreferenced.
#include "foundation/platform/PlatformUtilities.h"

// The switches are those the charts pass ("Q": quiet, no refinement); any others are
// answered the same way.
void triangulate(char* switches, BX_Tri_Communication* in, BX_Tri_Communication* out, BX_Tri_Communication* vorout);
