#pragma once

#include <string>

namespace runtime {

struct Date {
  double days;  // since 1899-12-30; the fraction is the time of day

  // "YYYY-MM-DD hh:mm:ss"; the bare number of days where it lies outside the years 100 to 9999.
  std::string Text() const;
  bool operator==(const Date&) const = default;
};

}  // namespace runtime
