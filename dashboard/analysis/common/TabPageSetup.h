#pragma once
// What sets one two-tab analysis page apart (reading, speech, handwriting): its page id, tab bar
// contract, tab ids, info button and what runs while it is shown.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"

namespace VazDashboard {

class TabPagePresenter;

struct TabPageSetup {
  static constexpr const char* ProgressID = "Progress";
  static constexpr const char* PortfolioID = "Portfolio";

  Presentation::Enums::PageId pageId = Presentation::Enums::PageId::None;
  // The tab bar's view contract ("reading"); the toggles' are "<contract>.<tab id in lower case>".
  std::string contract;
  std::array<std::string, 2> tabIDs{ProgressID, PortfolioID};
  // Run on each press of the info button; pages without one leave it empty.
  std::function<void()> navigateToInfo;
  // Each runs when the page is shown and returns what undoes it when the page is hidden.
  std::vector<std::function<std::function<void()>(TabPagePresenter&)>> whileShown;

  // The toggle view contract of tab 0 or 1.
  std::string ToggleContract(std::size_t index) const;
};

}  // namespace VazDashboard
