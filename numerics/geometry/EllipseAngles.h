#pragma once
// The direction of a point of a tilted pie's ellipse. Compass angles: degrees clockwise
// from north (12 o'clock).
#include "foundation/records/RectangleRecords.h"

// The compass direction, seen from the ellipse's centre, of the point of the ellipse that
// lies at the given compass angle on a circle. In (0, 360]: 0 gives 360; on a circle the
// angle itself; on a flattened ellipse 90 and 180 stay and the quadrant is kept.
double GetAngleCorrectedForEllipseShape(double angle, DFPRect ellipse);
