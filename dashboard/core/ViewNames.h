#pragma once
// The object names the report popups, the navigation bar and its page buttons give their views,
// by which the app's tests find and tap them.
#include <string>

#include "dashboard/core/PageId.h"

namespace VazDashboard {

struct ViewNames {
  static constexpr const char* NavigationBar = "NavigationBar";
  static constexpr const char* WeeklyReport = "WeeklyReport";
  static constexpr const char* DailyReport = "DailyReport";
  static constexpr const char* CloseButton = "CloseButton";
  static std::string NavBarButton(Presentation::Enums::PageId pageId) {
    return Engine::EnumName(pageId) + "NavBarButton";
  }
};

}  // namespace VazDashboard
