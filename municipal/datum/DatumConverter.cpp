/*
 * Turns a Tokyo-datum point typed as D.MMSS texts into JGD2000 D.MMSS texts. ConvertTexts scales
 * each text by 10000 and unpacks it with DmsToDegreesChecked, which shows a warning and returns
 * kOutside for a value outside Japan's range. ConvertTokyoToItrf then goes through geocentric
 * coordinates with a fixed shift, and DegreesToDmsText packs the answer again. The degrees,
 * height, geocentric values and texts stay in the object's fields after each call.
 */
#include "municipal/datum/DatumConverter.h"

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/ui/seam/Ui.h"

#include <algorithm>
#include <cmath>

// The value is packed as DDDMMSS.ss: for example, 1394530 gives v 139.4530, so 139 degrees, 45
// minutes and 30 seconds, which is 139 + 45.5/60 = 139.758333 degrees.
double CDatumConverter::DmsToDegreesChecked(double value, bool isLongitude) const
{
    const double sign = value < 0 ? -1.0 : 1.0;
    // The small addition keeps 35.3938 from reading as 35.39379999.
    // Capped so that an absurd typed value still reads as whole degrees (and lies outside).
    const double v = std::min(std::fabs(value * 0.0001) + 1e-13, 1e9);
    const int degrees = int(v);
    const int minutes = int((v - degrees) * 100);
    const double seconds = ((v - degrees) * 100 - minutes) * 100;
    const double result = sign * (degrees + (minutes + seconds / 60) / 60);

    // Accepted degrees are 20 to 46 for latitude and 120 to 154 for longitude. A negative value is
    // refused even when its degrees fall in range.
    const int low = isLongitude ? 120 : 20;
    const int high = isLongitude ? 154 : 46;
    if (value >= 0 && degrees >= low && degrees <= high)
        return result;
    const char* format = isLongitude ? "入力された(経度 %d度 %d分 %.4f秒)は日本の領土外です。"
                                     : "入力された(緯度 %d度 %d分 %.4f秒)は日本の領土外です。";
    vd::ui::AfxMessageBox(vd::format(format, int(sign) * degrees, minutes, seconds), vd::MB_OK | vd::MB_ICONEXCLAMATION);
    // The warning has already been shown here, so callers only compare against kOutside.
    return kOutside;
}

void CDatumConverter::ConvertTokyoToItrf(double latitude, double longitude)
{
    const double phi = latitude * kRadiansPerDegree;
    const double lambda = longitude * kRadiansPerDegree;

    // Geodetic to geocentric on Bessel, height 0.
    {
        const double a = kSemiMajorAxis[0];
        const double e2 = kEccentricitySquared[0];
        // With height 0, n is the radius of curvature in the prime vertical, and the point lies on
        // the Bessel ellipsoid itself.
        const double n = a / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
        m_dX = n * std::cos(phi) * std::cos(lambda);
        m_dY = n * std::cos(phi) * std::sin(lambda);
        m_dZ = n * (1 - e2) * std::sin(phi);
    }

    // The frame change is a plain translation of the geocentric point, with no rotation or scale.
    m_dX += kShiftX;
    m_dY += kShiftY;
    m_dZ += kShiftZ;

    // Geocentric to geodetic on GRS-80, in closed form.
    const double a = kSemiMajorAxis[1];
    const double e2 = kEccentricitySquared[1];
    const double f = 1 / kInverseFlattening[1];
    const double p = std::sqrt(m_dX * m_dX + m_dY * m_dY);
    // atan covers only half a turn. A negative X adds pi, and anything above pi loses 2pi, so the
    // longitude ends in (-pi, pi].
    double lon = m_dX == 0 ? kHalfPi : std::atan(m_dY / m_dX);
    if (m_dX < 0)
        lon += kPi;
    if (lon > kPi)
        lon -= kTwoPi;
    const double r = std::sqrt(p * p + m_dZ * m_dZ);
    const double u = std::atan((m_dZ / p) * ((1 - f) + e2 * a / r));
    const double sinU = std::sin(u);
    const double cosU = std::cos(u);
    const double lat = std::atan((m_dZ * (1 - f) + e2 * a * sinU * sinU * sinU) /
                                 ((1 - f) * (p - e2 * a * cosU * cosU * cosU)));
    // After the shift, the height over GRS-80 is generally not 0, though the Tokyo point was taken
    // at height 0.
    m_dHeight = p * std::cos(lat) + m_dZ * std::sin(lat) - a * std::sqrt(1 - e2 * std::sin(lat) * std::sin(lat));

    m_dLatitude = lat * kDegreesPerRadian;
    m_dLongitude = lon * kDegreesPerRadian;
}

std::string CDatumConverter::DegreesToDmsText(double degrees, int decimals)
{
    // The small addition keeps a value that sits just under a whole minute or second from losing
    // it to truncation.
    const double v = std::fabs(degrees) + 1e-11;
    int whole = int(v);
    int minutes = int((v - whole) * 60);
    double seconds = ((v - whole) * 60 - minutes) * 60;
    // The text shows the seconds with decimals - 4 places: round them to that first, so that a
    // carry happens whenever the printed seconds would read 60.
    const double scale = std::pow(10.0, decimals - 4);
    // With decimals 4, the value 35.999999 gives 59'59.9964", which rounds to 60. That carries to
    // 36 degrees, so the text reads "36.0000" instead of "35.5960".
    seconds = std::round(seconds * scale) / scale;
    if (seconds >= 60) {
        seconds -= 60;
        if (++minutes >= 60) {
            minutes = 0;
            ++whole;
        }
    }
    // The packing undoes the unpacking: 139 degrees 45'30" becomes 139 + 0.45 + 0.0030 = 139.4530.
    const double dms = (seconds + minutes * 100 + whole * 10000.0) * 0.0001;
    // Any decimals other than 6 print 4 places. The minus is put back here because the packing
    // used the absolute value.
    return (degrees < 0 ? "-" : "") + vd::format(decimals == 6 ? "%.6f" : "%.4f", dms);
}

std::optional<CDatumConverter::DmsPair> CDatumConverter::ConvertTexts(const std::string& latitude,
                                                                      const std::string& longitude, int decimals)
{
    // Both texts are checked before the test, so two warnings appear when both lie outside.
    const double lat = DmsToDegreesChecked(vd::parseDouble(latitude) * 10000, false);
    const double lon = DmsToDegreesChecked(vd::parseDouble(longitude) * 10000, true);
    if (lat == kOutside || lon == kOutside)
        return std::nullopt;
    ConvertTokyoToItrf(lat, lon);
    m_strLatitude = DegreesToDmsText(m_dLatitude, decimals);
    m_strLongitude = DegreesToDmsText(m_dLongitude, decimals);
    return DmsPair{m_strLatitude, m_strLongitude};
}
