#include "game/support/DateTimeExtension.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"

namespace game {

namespace {
using namespace std::chrono;

// Reads 1..maxDigits digits at `pos`.
bool ReadNumber(const std::string& s, std::size_t& pos, int maxDigits, int& out) {
    int digits = 0;
    out = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])) && digits < maxDigits) {
        out = out * 10 + (s[pos] - '0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}
bool Expect(const std::string& s, std::size_t& pos, char c) {
    if (pos < s.size() && s[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}
}  // namespace

DateTime DateTimeExtension::MinValue() {
    return DateTime{sys_days{year{1} / January / 1}};
}

DateTime DateTimeExtension::ToDateTime(const std::string& dateString) {
    if (dateString.empty()) return MinValue();
    std::size_t pos = 0;
    int mo = 0, d = 0, y = 0, h = 0, mi = 0, sec = 0;
    bool ok = ReadNumber(dateString, pos, 2, mo) && Expect(dateString, pos, '/') &&
              ReadNumber(dateString, pos, 2, d) && Expect(dateString, pos, '/') &&
              ReadNumber(dateString, pos, 4, y);
    if (ok && pos < dateString.size()) {
        ok = Expect(dateString, pos, ' ') && ReadNumber(dateString, pos, 2, h) &&
             Expect(dateString, pos, ':') && ReadNumber(dateString, pos, 2, mi);
        if (ok && pos < dateString.size())
            ok = Expect(dateString, pos, ':') && ReadNumber(dateString, pos, 2, sec);
        ok = ok && pos == dateString.size();
    }
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    ok = ok && y >= 1 && ymd.ok() && h < 24 && mi < 60 && sec < 60;
    if (!ok) {
        engine::Log::Error("Can`t read the date \"" + dateString + "\", no date is used");
        return MinValue();
    }
    return DateTime{sys_days{ymd}} + hours{h} + minutes{mi} + seconds{sec};
}

std::string DateTimeExtension::ToDateString(DateTime dateTime) {
    sys_days days = floor<std::chrono::days>(dateTime);
    year_month_day ymd{days};
    hh_mm_ss<seconds> time{dateTime - days};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return buffer;
}

}  // namespace game
