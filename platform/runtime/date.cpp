/*
 * Writes a day count as calendar date and time, rounded to the second.
 */
#include "platform/runtime/date.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/runtime/text.h"

namespace runtime {

std::string Date::Text() const {
  namespace chrono = std::chrono;
  // The year 100 begins on day -657434, whose times of day run down towards -657435, so the limit
  // itself is outside.
  constexpr double kBeforeYear100 = -657435;
  constexpr double kYear10000 = 2958466;
  // Written as a negation so that a NaN takes this exit too.
  if (!(days > kBeforeYear100 && days < kYear10000)) return ShortestDigits(days);

  // Before day 0 the days count backwards, but the time of day still counts forwards.
  double whole_days = 0;
  // -1.25 splits into day -1 and 0.25, which is 1899-12-29 06:00:00.
  const double time_of_day = std::fabs(std::modf(days, &whole_days));
  const chrono::sys_seconds moment = chrono::sys_days(chrono::year(1899) / 12 / 30) +
                                     chrono::days(static_cast<int>(whole_days)) +
                                     chrono::seconds(std::lround(time_of_day * 86400));
  // Rounding can reach 86400 seconds, so the date is taken from the finished moment.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day calendar(midnight);
  const auto second = static_cast<int>((moment - midnight).count());
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(calendar.year()),
                static_cast<unsigned>(calendar.month()), static_cast<unsigned>(calendar.day()), second / 3600,
                second / 60 % 60, second % 60);
  return buffer;
}

}  // namespace runtime
