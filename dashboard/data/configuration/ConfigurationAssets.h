#pragma once
// The dashboard's configuration registries read from their data assets (JSON, below
// "Dashboard/" of the built-in resources). A missing asset or a malformed entry is an
// InvalidDataException naming the asset; nothing is half-read.
#include <memory>
#include <string_view>

#include "dashboard/data/configuration/HandwritingConfigRegistry.h"
#include "dashboard/data/configuration/MedalConfigRegistry.h"
#include "dashboard/data/configuration/NavigationBarItemConfigRegistry.h"
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"

namespace VazDashboard::Configuration {

class ConfigurationAssets {
 public:
  static std::shared_ptr<ProgramConfigRegistry> LoadPrograms(std::string_view path = "Dashboard/Programs");
  static std::shared_ptr<PhonemeConfigRegistry> LoadPhonemes(std::string_view path = "Dashboard/Phonemes");
  static std::shared_ptr<HandwritingConfigRegistry> LoadHandwriting(
      std::string_view path = "Dashboard/Handwriting");
  static std::shared_ptr<MedalConfigRegistry> LoadMedals(std::string_view path = "Dashboard/Medals");
  static std::shared_ptr<NavigationBarItemConfigRegistry> LoadNavigationBar(
      std::string_view path = "Dashboard/NavigationBar");
};

}  // namespace VazDashboard::Configuration
