#include "dashboard/home/Percent.h"

#include <cmath>
#include <limits>

namespace VazDashboard {

namespace {
// Single-precision shares (0.57f x 100 = 56.99999...) are off by about 1e-5; whole steps are 1 apart.
constexpr double kTolerance = 1e-4;
}  // namespace

int Percent::Floored(double share) {
  if (!std::isfinite(share)) return 0;
  const double percent = std::floor(share * 100.0 + kTolerance);
  if (percent >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (percent <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(percent);
}

int Percent::Floored(std::int64_t part, std::int64_t whole) {
  if (whole <= 0) return 0;
  return Floored(static_cast<double>(part) / static_cast<double>(whole));
}

}  // namespace VazDashboard
