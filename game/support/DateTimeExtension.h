#pragma once
#include <chrono>
#include <string>

namespace game {

// A date-time to the second, in UTC.
using DateTime = std::chrono::sys_seconds;

// Dates as the saved game stores them: "MM/dd/yyyy HH:mm:ss" (03/07/2024 14:05:09), empty for none.
struct DateTimeExtension {
    // 01/01/0001 00:00:00, the "no date" value.
    static DateTime MinValue();
    // Empty text: MinValue(). Text that does not parse (a damaged save): logs an error and answers
    // MinValue() instead of failing the caller. Also reads single-digit fields and a missing time.
    static DateTime ToDateTime(const std::string& dateString);
    static std::string ToDateString(DateTime dateTime);
};

}  // namespace game
