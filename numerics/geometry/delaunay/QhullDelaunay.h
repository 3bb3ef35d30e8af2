#pragma once
// The lower Delaunay facets of a planar point set from Qhull's reentrant library, with no
// Qhull type in sight: the caller hands in normalised coordinates and gets the corner
// triples back as positions into its own point array.
//
// This sits in a folder of its own because Qhull's headers define C macros (True, False,
// qh, trace1, minimize_, ...) that would leak into every later file of a unity group; here
// the wrapper is the only file of its group.
#include <string>
#include <vector>

// Triangulates m points (x, y interleaved in xy) with "qhull d Qt Qbb Qc Qz Q12" on a Qhull
// state of its own. Every facet that is not upper Delaunay gives one triple of point
// positions (0 … m − 1; the point at infinity never appears); orientation is as Qhull
// leaves it. Answers Qhull's exit code (0 on success); on failure *message holds what
// Qhull reported, on success any short-memory leak it noticed.
int QhullLowerDelaunayTriangles(const double* xy, int m, std::vector<int>* triples, std::string* message);
