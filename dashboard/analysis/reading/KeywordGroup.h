#pragma once
// The keywords of one proficiency group of the schedule page, with its title and colour, sharing
// the word models with the scheduler popups.
#include <string>
#include <vector>

#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/configuration/ProgramConfig.h"
#include "dashboard/data/configuration/ProgramConfigRegistry.h"
#include "dashboard/data/programdetail/IKeywordProficiencyGrouper.h"
#include "dashboard/widgets/IndexedImage.h"
#include "dashboard/widgets/KeywordScheduler.h"
#include "dashboard/widgets/Label.h"
#include "dashboard/widgets/PlaceholderPage.h"
#include "dashboard/widgets/Toggle.h"
#include "dashboard/widgets/ToggleGroup.h"

namespace VazDashboard {

// A proficiency group over shared model objects.
struct KeywordGroup {
  Model::Proficiency proficiency = Model::Proficiency::All;
  std::string title;
  Engine::Color color{0, 0, 0, 0};
  WordModels keywords;
};

// The grouper's groups of the models, each keyword the very object of `words`.
std::vector<KeywordGroup> GroupModels(Services::IKeywordProficiencyGrouper& grouper, const WordModels& words);

}  // namespace VazDashboard
