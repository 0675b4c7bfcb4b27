#pragma once
// A view with no content of its own, the base of the navigation bar and of the clickable
// placeholders.
#include "dashboard/core/BaseView.h"

namespace VazDashboard {

class PlaceholderView : public BaseView {};

}  // namespace VazDashboard
