#pragma once
// The one convention for a missing number everywhere in the system: vectors, cells,
// parameters and results hold this value, and code that skips missing entries compares
// against it with exact equality. It is positive; its negative is an ordinary number.
inline constexpr double UNDEFINED_VALUE = 1.7976931348623158e307;   // largest double / 10
// A running minimum starts at UNSET_MINIMUM and a running maximum at UNSET_MAXIMUM, so a
// result still holding one of them was never set.
inline constexpr double UNSET_MINIMUM = 1.7976931348623156e306;     // largest double / 100
inline constexpr double UNSET_MAXIMUM = -1.7976931348623156e306;
