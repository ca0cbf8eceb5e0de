/*
 * Converts between D.MMSS texts, whole seconds of arc and 1/10000 degree. Text is read by
 * DmsToSeconds and written by SecondsToDms, and the degree forms are derived from seconds.
 */
#include "basemap/projection/CoordinateText.h"

#include "platform/text/Numbers.h"
#include "platform/text/Cp932Text.h"

#include <cmath>
#include <cstdint>

int DmsToSeconds(std::string_view text)
{
    const auto point = text.find('.');
    // With no point there are no degrees, and the whole text is read as minutes and seconds:
    // "4130" gives 41 minutes 30 seconds, which is 2490.
    const std::string_view degreesText = point == std::string_view::npos ? std::string_view{} : text.substr(0, point);
    const std::string rest = point == std::string_view::npos ? std::string(text) : std::string(text.substr(point + 1));
    const int degrees = vd::parseInt(degreesText);
    const int minutes = vd::parseInt(vd::cp932Mid(rest, 0, 2));
    const int seconds = vd::parseInt(vd::cp932Mid(rest, 2, 2));

    // The sign written before the degrees belongs to the whole value, also for "-0.3000".
    const auto first = degreesText.find_first_not_of(" \t\n\v\f\r");
    const bool negative = first != std::string_view::npos && degreesText[first] == '-';
    // The degrees are made positive, the minutes and seconds are added, and the sign is then put
    // on the sum. The 64-bit product keeps degrees * 3600 from overflowing int.
    const std::int64_t magnitude = (negative ? -std::int64_t{degrees} : degrees) * 3600 + minutes * 60 + seconds;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

double DmsToTenThousandthDegrees(std::string_view text) { return SecondsToTenThousandthDegrees(DmsToSeconds(text)); }

// 10000 / 3600.
double SecondsToTenThousandthDegrees(int seconds) { return seconds * 2.7777777777777777; }

double DegreesMinutesToTenThousandthDegrees(double value)
{
    const double degrees = std::trunc(value);
    // 35.41 -> (35 + 0.41 * 1.6666666) * 10000, about 356833.3.
    return (degrees + (value - degrees) * 1.6666666) * 10000.0;
}

namespace {

std::string TwoDigits(std::int64_t value)
{
    if (value == 0)
        return "00";
    if (value < 10)
        return "0" + std::to_string(value);
    return std::to_string(value);
}

} // namespace

std::string SecondsToDms(int seconds)
{
    const bool negative = seconds < 0;
    // In 64 bits, so negating the smallest int fits.
    const std::int64_t magnitude = negative ? -std::int64_t{seconds} : seconds;
    return (negative ? "-" : "") + std::to_string(magnitude / 3600) + "." + TwoDigits(magnitude % 3600 / 60) +
           TwoDigits(magnitude % 3600 % 60);
}
