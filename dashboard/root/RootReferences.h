#pragma once
// The composition root's settings and the references it is given; both reach every part it makes
// through that part's constructor.
#include <memory>

#include "dashboard/data/base/DataFwd.h"
#include "dashboard/root/CompositionRootFwd.h"

namespace VazDashboard {
class ViewResolver;
class INavigationService;
}  // namespace VazDashboard

namespace VazDashboard::Ioc {

// What the host hands the root.
struct RootReferences {
  // Without a view resolver no views are made (no busy indicator, no error popup).
  ViewResolver* viewResolver = nullptr;
  INavigationService* navigationService = nullptr;
  std::shared_ptr<Configuration::IProgramConfigRegistry> programConfigRegistry;
  std::shared_ptr<Configuration::IPhonemeConfigRegistry> phonemeConfigRegistry;
  std::shared_ptr<Configuration::INavigationBarItemConfigRegistry> navigationBarItemConfigRegistry;
  std::shared_ptr<Configuration::IMedalConfigRegistry> medalConfigRegistry;
  std::shared_ptr<Configuration::IHandwritingConfigRegistry> handwritingConfigRegistry;
  std::shared_ptr<Repository::Profile::IProfileDataProvider> profileDataProvider;
  std::shared_ptr<::VeskData::IVeskData> veskData;
  std::shared_ptr<VeskSpeechModule::IVeskSpeech> veskSpeech;
  std::shared_ptr<VeskHandwritingModule::IVeskHandwriting> veskHandwriting;
  bool useMockData = false;
};

}  // namespace VazDashboard::Ioc
