#pragma once
// Pages and widgets that keep what they are given and show only their class name for now.
#include <memory>
#include <string>

#include "dashboard/core/BasePresenter.h"
#include "dashboard/core/IPagePresenter.h"
#include "dashboard/core/NavigationService.h"
#include "dashboard/core/PageId.h"
#include "dashboard/data/profile/ProfileInformationRepository.h"

namespace VazDashboard {

// A page over a view of type V, reporting its page id.
template <class V, Presentation::Enums::PageId Id>
class PlaceholderPage : public BasePresenter<V>, public IPagePresenter {
 public:
  using BasePresenter<V>::BasePresenter;
  Presentation::Enums::PageId PageId() const override { return Id; }
};

using ProfileIDValue = Repository::Profile::LiveValue<std::string>;

}  // namespace VazDashboard
