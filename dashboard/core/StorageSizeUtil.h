#pragma once
// Storage sizes in words and units.
#include <cstdint>
#include <string>

#include "dashboard/core/SizeUnit.h"

namespace VazDashboard {

class StorageSizeUtil {
 public:
  // The byte count in the unit, with two decimals ("1.50").
  static std::string ToSize(std::int64_t bytes, SizeUnit unit);
};

}  // namespace VazDashboard
