#pragma once
// Coordinate texts of registered points, sheet corners and frame bounds (D.MMSS: whole degrees,
// a point, two digits of minutes and two of seconds, as 34.4130) and whole seconds of arc.
#include <string>
#include <string_view>

// 34.4130 -> 124890. Each part is read with the leading-digits rule (no digits read as 0); the
// minutes are the first two characters after the point, the seconds the next two. A minus sign
// before the degrees makes the whole value negative ("-35.3000" is -127800).
int DmsToSeconds(std::string_view text);

// The same in 1/10000 degree: 34.4130 -> 124890 x 10000 / 3600 (about 346916.7).
double DmsToTenThousandthDegrees(std::string_view text);
// Whole seconds of arc in 1/10000 degree, as a coordinate text of them is read.
double SecondsToTenThousandthDegrees(int seconds);

// Degrees and minutes written as one number (D.MM, 35.41 is 35 degrees 41 minutes), as the
// overview labels and the statistics chart points store them, in 1/10000 degree: the whole
// degrees plus the fraction times 1.6666666 (the minutes over 60, not rounded to whole minutes).
double DegreesMinutesToTenThousandthDegrees(double value);

// 124890 -> "34.4130"; a negative value gets a leading minus sign before the whole text.
std::string SecondsToDms(int seconds);
