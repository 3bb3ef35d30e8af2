#pragma once
// The degree and radian factors of the structural charts, each where its drawings use it:
// the results depend on which one to the last digits, so they are kept apart.
namespace stereo {

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 6.283185307179586;
inline constexpr double kSqrt2 = 1.4142135623730951;
// Degrees to radians of the one-vector form, the meridional aspect and the arrows.
inline constexpr double kDegreesToRadiansShort = 0.01745329252;
// 1/360 of a turn: the two-vector conversions, the nets and the eigenvector markers.
inline constexpr double kTurnsPerDegree = 0.00277777778;

inline double NetRadians(double degrees) { return degrees * kTurnsPerDegree * 2.0 * kPi; }
// Radians to degrees as a share of the turn.
inline double DegreesOfTurn(double radians) { return radians / kTwoPi * 360; }

}  // namespace stereo
