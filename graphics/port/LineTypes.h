#pragma once
// Line types: a mask of exactly 64 characters, a blank a gap and any other character ink.
// The 24 standard types (numbered 1 to 24 in the user interface) come from one run table
// (ink, gap, ink, ... in characters); each mask is its runs repeated from the first
// character and cut at 64, and the same runs are its Quartz dash lengths. Everything that
// needs a standard mask or dash array reads it from here.
//
// The free drawing functions below draw one dashed line with QuickDraw on the current
// QuickDraw port, exactly as the port draws its dashed polylines (the line-type picker
// draws its samples with them).
#include "foundation/records/RectangleRecords.h"

struct GlobalApplicationRuntimeFlags;

inline constexpr int kNumberOfStandardLineTypes = 24;
inline constexpr int kMaximumLineTypeDashes = 12;

// The 64-character mask of standard type n + 1 (n from 0 to 23), or null outside that range.
const char* GetStandardLineTypeMask(int n);
// The run lengths of standard type n + 1 (n from 0 to 23): up to 12 values; their number,
// or 0 outside the range.
int GetStandardLineTypeDashLengths(int n, float lengths[kMaximumLineTypeDashes]);
// The standard type (0 to 23) whose mask equals the given one, or -1.
int FindStandardLineType(const char* mask);
// Fills the line-type table of the runtime flags: mask pointers, phases 0, dash lengths and
// counts. Returns 1, or 0 for a null record.
int FillTheLineTypeTableOfRuntimeFlags(GlobalApplicationRuntimeFlags* flags);

void DrawLineUsingCharArrayCharVectHasBeenChecked(int startH, int startV, int endH, int endV, int scale, const char* mask);
void DrawTheSegment(int* position, int* end, const char* mask, int startH, int startV, int endH, int endV, double length);
// A segment-table entry comes in with the run's start and end distances from (startH,
// startV) in top and bottom, and leaves with the run's first point in (left, top) and its
// last point in (right, bottom). 0 when no point at a wanted distance lies on the segment.
int MapTheSegTableToActualCoordinates(longRect* entry, long startH, long startV, long endH, long endV, double slope, double intercept);
