#pragma once
// The pop-up menus of the projection dialogs and the library codes behind them. The
// projection pop-up lists 21 systems (geographic first, then the others alphabetically),
// the spheroid pop-up 14 spheroids alphabetically, the unit pop-up 8 units (positions 1 to
// 5 angular, 6 to 8 linear). Menu positions count from 1.
#include <cstdint>

inline constexpr int kProjectionMenuCount = 21;
inline constexpr int kDatumMenuCount = 14;
inline constexpr int kUnitMenuCount = 8;
// Unit menu positions 1 to 5 are angular, 6 to 8 linear.
inline constexpr int kLastAngularUnitPosition = 5;

// Position to code; -1 for a position outside the menu.
int32_t ProjectionSystemFromMenuPosition(int position);
int32_t ProjectionDatumFromMenuPosition(int position);
int32_t ProjectionUnitFromMenuPosition(int position);

// Code to position; a code the menu does not offer (or any code outside the tables,
// which a record read from a file may hold) gives position 1.
int GetProjectionSystemAsMenuPositionFromGCTPNum(int code);
int GetDatumAsMenuPositionFromGCTPNum(int code);
int GetUnitAsMenuPositionFromCode(int code);

// The name a present record's unit is shown with ("Degrees", "DDDMMMSSS.SS" ...); empty for
// a code outside 0 to 7.
const char* ProjectionUnitName(int code);
