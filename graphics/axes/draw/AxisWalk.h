#pragma once
// The guard of every walk along an axis (grid lines, ticks, labels, scales). Ranges, starts
// and steps come from files and charts; a walk that adds its step to a start of -infinity,
// runs from -1e300 to 1e300, or over a range so narrow that v + step == v would never end.
// Before a walk AxisWalkCanStart refuses one that cannot end within kMaxAxisWalkPositions
// positions (the element is then not drawn, with one log line); inside a walk a position
// that does not advance ends it (AxisWalkAdvances).

// The most positions one walk may visit.
inline constexpr double kMaxAxisWalkPositions = 100000;

// 1 when a walk from start towards stop by step is finite, short enough and moves at its
// first step; else 0 and the refusal is logged with what names the element.
int AxisWalkCanStart(double start, double stop, double step, const char* what);

// 1 when next moves on from position in the direction of step (a step of 0 never does).
inline int AxisWalkAdvances(double position, double next, double step)
{
    return step > 0 ? next > position : (step < 0 ? next < position : 0);
}
