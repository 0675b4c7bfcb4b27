#pragma once
#include "dashboard/core/BaseView.h"

namespace VazDashboard {

class PlaceholderView : public BaseView {};

}  // namespace VazDashboard
