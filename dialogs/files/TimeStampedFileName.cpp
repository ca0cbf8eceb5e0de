/*
 * Builds 8.3 file names from one local time. StampNumber picks the number that ends a name and
 * NameWithNumber lays out the rest, so the free-name search can count only that number on while
 * the time, read once per call, stays fixed.
 */
#include "dialogs/files/TimeStampedFileName.h"

#include "platform/ui/seam/Ui.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char* KindPrefix(int kind)
{
    return kind == 0 ? "N" : "G";
}

const char* KindSuffix(int kind)
{
    switch (kind) {
    case 2: return "R";
    case 3: return "A";
    case 4: return "W";
    case 5: return "J";
    default: return "";
    }
}

std::string MonthPart(int month)
{
    // Months 10-12 become one letter: 11 gives 'A' + 1, that is 'B'.
    return month <= 9 ? std::to_string(month) : std::string(1, char('A' + month - 10));
}

// The number that ends the name: kind 1 the digits of day, hour and minute read as one decimal
// number, the others the minute.
long StampNumber(int kind, const std::tm& t)
{
    if (kind != 1)
        return t.tm_min;
    char digits[32];
    // The minute has no padding: day 5, hour 9, minute 7 print as "05097", read back as 5097.
    std::snprintf(digits, sizeof digits, "%02d%02d%d", t.tm_mday, t.tm_hour, t.tm_min);
    return std::strtol(digits, nullptr, 10);
}

std::string NameWithNumber(int kind, const std::tm& t, long number)
{
    // An unknown kind gives an empty name, which FreeTimeStampedFileName takes as no name at all.
    if (kind < 0 || kind > 5)
        return {};
    const std::string year = std::to_string(t.tm_year + 1900);
    const std::string month = MonthPart(t.tm_mon + 1);
    char text[64];
    if (kind == 1) {
        // Kind 1 writes the number in lowercase hexadecimal, so 5097 ends the name as "13e9.alb".
        std::snprintf(text, sizeof text, "%s%c%s%lx.alb", KindPrefix(kind), year[3], month.c_str(),
                      number);
    } else {
        // The number is not padded and may pass 59 when the search counts on: minute 59 plus 1
        // gives ".60".
        std::snprintf(text, sizeof text, "%s%c%c%s%02d%02d.%ld%s", KindPrefix(kind), year[2], year[3],
                      month.c_str(), t.tm_mday, t.tm_hour, number, KindSuffix(kind));
    }
    return text;
}

std::tm LocalNow()
{
    const std::time_t now = vd::ui::time();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace

std::string TimeStampedFileName(int kind, const std::tm& localTime)
{
    return NameWithNumber(kind, localTime, StampNumber(kind, localTime));
}

std::string CurrentTimeStampedFileName(int kind) { return TimeStampedFileName(kind, LocalNow()); }

vd::ReservedFileName FreeTimeStampedFileName(int kind, std::string_view winFolder)
{
    const std::tm local = LocalNow();
    std::string folder(winFolder);
    // An empty folder gets no backslash, leaving the bare name.
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    const long number = StampNumber(kind, local);
    if (NameWithNumber(kind, local, number).empty())
        return {};
    // A folder holds far fewer files than this; the bound only guarantees an end.
    constexpr int kNumbersTried = 100000;
    return vd::reserveFreeFileName(folder, kNumbersTried,
                                   [&](int i) { return NameWithNumber(kind, local, number + i); }, {});
}
