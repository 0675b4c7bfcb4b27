#pragma once
// The placeholder view.
#include "dashboard/core/BaseView.h"

namespace VazDashboard {

class PlaceholderView : public BaseView {};

}  // namespace VazDashboard
