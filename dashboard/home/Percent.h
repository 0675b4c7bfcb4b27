#pragma once
// Whole percents cut down (floored) from a share, tolerant of the float error a stored or divided
// share carries, so 0.29 shows 29 and 2 of 3 shows 66.
#include <cstdint>

namespace VazDashboard {

class Percent {
 public:
  // floor(share x 100), where a product just under a whole number by float error counts as that number.
  static int Floored(double share);
  // floor(100 x part / whole) in integers; 0 when whole is not positive.
  static int Floored(std::int64_t part, std::int64_t whole);
};

}  // namespace VazDashboard
