#pragma once
// The interface of the sub page.
#include <stack>

namespace VazDashboard {

// Marks a page presenter whose push leaves the active page as it is.
class ISubPage {
 public:
  virtual ~ISubPage() = default;
};

}  // namespace VazDashboard
