/*
 * Holds the point tables from which marker drawers build their paths, and a helper that gives a
 * table's length. A drawer multiplies each point by its size factor and adds the marker's
 * position. The tables come in two forms that are not interchangeable: outlines are walked from
 * point to point, while segment lists are read two points at a time.
 */
#pragma once
// The outlines that several marker drawers share, in multiples of the size factor about the
// marker's point (x right, y down). Segment lists hold pairs of end points.
#include "graphics/markers/SymbolMod.h"

namespace marker_outlines {

// Closed outlines repeat their first point at the end, because the polyline code adds no closing
// line of its own.
inline constexpr MarkerPoint kDiamond[] = {{-4, 0}, {0, -4}, {4, 0}, {0, 4}, {-4, 0}};
inline constexpr MarkerPoint kUpwardTriangle[] = {{0, -7}, {7, 5}, {-7, 5}, {0, -7}};
inline constexpr MarkerPoint kDownwardTriangle[] = {{0, 7}, {-7, -5}, {7, -5}, {0, 7}};
inline constexpr MarkerPoint kSmallUpwardTriangle[] = {{0, -3}, {3, 2}, {-3, 2}, {0, -3}};
inline constexpr MarkerPoint kSmallDownwardTriangle[] = {{0, 3}, {-3, -2}, {3, -2}, {0, 3}};
// The path crosses itself at the centre: top edge, diagonal, bottom edge, diagonal. Filled, it
// gives two triangles that touch at the marker's point.
inline constexpr MarkerPoint kHourGlass[] = {{-3, -3}, {3, -3}, {-3, 3}, {3, 3}, {-3, -3}};
inline constexpr MarkerPoint kHourGlassLying[] = {{-3, -3}, {-3, 3}, {3, -3}, {3, 3}, {-3, -3}};
// Not symmetric: it reaches 6 up but 5 down, and its sides run from -2 to 1. The Quartz table
// below is symmetric and one unit wider on each side.
inline constexpr MarkerPoint kSmallHexagonQuickDraw[] = {{0, -6}, {4, -2}, {4, 1}, {0, 5}, {-4, 1}, {-4, -2}, {0, -6}};
inline constexpr MarkerPoint kSmallHexagonQuartz[] = {{0, -6}, {5, -2}, {5, 2}, {0, 6}, {-5, 2}, {-5, -2}, {0, -6}};
inline constexpr MarkerPoint kHexagon[] = {{0, -7}, {6, -3}, {6, 3}, {0, 7}, {-6, 3}, {-6, -3}, {0, -7}};
// The flat edge is at the top and the single corner points down.
inline constexpr MarkerPoint kPentagon[] = {{5, -7}, {8, 2}, {0, 8}, {-8, 2}, {-5, -7}, {5, -7}};
// An open line of three points shaped like a V; kYStem adds the lower stroke.
inline constexpr MarkerPoint kYArrows[] = {{-2, -2}, {0, 0}, {2, -2}};
inline constexpr MarkerPoint kInvertedYArrows[] = {{-2, 2}, {0, 0}, {2, 2}};

// Segments
inline constexpr MarkerPoint kSimplePluss[] = {{-3, 0}, {3, 0}, {0, -3}, {0, 3}};
inline constexpr MarkerPoint kSimpleX[] = {{-3, -3}, {3, 3}, {3, -3}, {-3, 3}};
inline constexpr MarkerPoint kPlussOf4[] = {{-4, 0}, {4, 0}, {0, -4}, {0, 4}};
inline constexpr MarkerPoint kXOf4[] = {{-4, -4}, {4, 4}, {4, -4}, {-4, 4}};
inline constexpr MarkerPoint kPlussOf5[] = {{-5, 0}, {5, 0}, {0, -5}, {0, 5}};
inline constexpr MarkerPoint kXOf5[] = {{-5, -5}, {5, 5}, {5, -5}, {-5, 5}};
// The same two diagonals as kXOf5, in the other order and starting from the lower left.
inline constexpr MarkerPoint kSquareDiagonalsOf5[] = {{-5, 5}, {5, -5}, {-5, -5}, {5, 5}};
inline constexpr MarkerPoint kHorizontalLine[] = {{-3, 0}, {3, 0}};
inline constexpr MarkerPoint kVerticalLine[] = {{0, -3}, {0, 3}};
inline constexpr MarkerPoint kShortHorizontalLine[] = {{-2, 0}, {2, 0}};
inline constexpr MarkerPoint kShortVerticalLine[] = {{0, -2}, {0, 2}};
inline constexpr MarkerPoint kSmallSimplePluss[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
inline constexpr MarkerPoint kSmallSimpleX[] = {{-2, -2}, {2, 2}, {2, -2}, {-2, 2}};
inline constexpr MarkerPoint kSmallSimpleStar[] = {{-2, -2}, {2, 2}, {2, -2}, {-2, 2}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}};
inline constexpr MarkerPoint kSimpleStar[] = {{-3, -3}, {3, 3}, {3, -3}, {-3, 3}, {-3, 0}, {3, 0}, {0, -3}, {0, 3}};
// Both diagonals, then the top and bottom edges; the lying form ends with the left and right edges
// instead.
inline constexpr MarkerPoint kSimpleHourGlass[] = {{-3, -3}, {3, 3}, {3, -3}, {-3, 3}, {-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
inline constexpr MarkerPoint kSimpleHourGlassLying[] = {{-3, -3}, {3, 3}, {3, -3}, {-3, 3}, {-3, -3}, {-3, 3}, {3, -3}, {3, 3}};
inline constexpr MarkerPoint kDiamondHorizontal[] = {{-4, 0}, {4, 0}};
inline constexpr MarkerPoint kDiamondVertical[] = {{0, -4}, {0, 4}};
inline constexpr MarkerPoint kYStem[] = {{0, 0}, {0, 2}};
inline constexpr MarkerPoint kInvertedYStem[] = {{0, 0}, {0, -2}};
// Two bars, then the caps in the order left, right, top, bottom: twelve points for six segments.
inline constexpr MarkerPoint kErrorBarsBoth[] = {{-3, 0}, {3, 0}, {0, -3}, {0, 3}, {-3, -2}, {-3, 2}, {3, -2}, {3, 2}, {-2, -3}, {2, -3}, {-2, 3}, {2, 3}};
inline constexpr MarkerPoint kErrorBarVertical[] = {{0, -3}, {0, 3}, {-2, -3}, {2, -3}, {-2, 3}, {2, 3}};
inline constexpr MarkerPoint kErrorBarHorizontal[] = {{-3, 0}, {3, 0}, {-3, -2}, {-3, 2}, {3, -2}, {3, 2}};
// A single segment from upper right to lower left.
inline constexpr MarkerPoint kCrossedErrorBars[] = {{4, -4}, {-4, 4}};

// The array length is deduced from the argument, so a pointer does not compile. It counts points,
// not segments: kPlussOf5 gives 4.
template <int N>
constexpr int Count(const MarkerPoint (&)[N]) {
    return N;
}

}  // namespace marker_outlines
