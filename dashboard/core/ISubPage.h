#pragma once
// Marks a page, such as the handwriting gallery, that opens over the current page without becoming
// the page the navigation bar shows as active.
#include <stack>

namespace VazDashboard {

// Marks a page presenter whose push leaves the active page as it is.
class ISubPage {
 public:
  virtual ~ISubPage() = default;
};

}  // namespace VazDashboard
