/*
 * Sorts words into proficiency levels and builds one titled, coloured group for each level that
 * has words. Group asks ProficiencySelector for the level of each word, collects the words by
 * level, then emits the levels in enum order. The shared empty group is defined here as well.
 */
#include "dashboard/data/programdetail/DefaultKeywordProficiencyGrouper.h"

#include <array>

#include "dashboard/data/base/Proficiency.h"
#include "dashboard/data/programdetail/KeywordGroupModel.h"
#include "dashboard/data/vocabulary/WordStatisticsModel.h"

namespace VazDashboard::Model {

const std::shared_ptr<const KeywordGroupModel>& KeywordGroupModel::Empty() {
  // Built on the first call and then kept; C++ makes this initialisation happen once even when
  // threads race for it.
  static const auto empty = std::make_shared<const KeywordGroupModel>(
      Model::Proficiency::All, std::string(), Engine::Color(0, 0, 0, 0), std::vector<WordStatisticsModel>{});
  return empty;
}

}  // namespace VazDashboard::Model

namespace VazDashboard::Services {

using Model::Proficiency;

// The first rule that fits wins, so the order runs from strictest to loosest. With 8 of 10 right,
// a streak of 4 gives Proficient, while a streak of 3 falls through to Practiced.
Proficiency DefaultKeywordProficiencyGrouper::ProficiencySelector(const Model::WordStatisticsModel& word) {
  if (word.CorrectRate() >= 0.8f && word.CorrectStreak > 3) return Proficiency::Proficient;
  if (word.QuizedTotalCount >= 1) return Proficiency::Practiced;
  if (word.ExposedTotalCount >= 1) return Proficiency::Exposed;
  return Proficiency::New;
}

std::string DefaultKeywordProficiencyGrouper::ProficiencyToTitle(Proficiency level) {
  switch (level) {
    case Proficiency::Proficient:
      return "PROFICIENCY_PROFICIENT";
    case Proficiency::Practiced:
      return "PROFICIENCY_PRACTICED";
    case Proficiency::Exposed:
      return "PROFICIENCY_EXPOSED";
    case Proficiency::New:
      return "PROFICIENCY_NEW";
    default:
      return {};
  }
}

Engine::Color DefaultKeywordProficiencyGrouper::ProficiencyToColor(Proficiency level) {
  if (level == Proficiency::All) return Engine::Color(0, 0, 0, 0);
  return Engine::Color(Engine::Color32(79, 196, 237, 255));
}

std::vector<Model::KeywordGroupModel> DefaultKeywordProficiencyGrouper::Group(
    const std::vector<Model::WordStatisticsModel>& words) {
  // Indexed by the enum's value, so the levels must lie within 0 to 4, and the loop below needs
  // Proficient to New to be consecutive.
  std::array<std::vector<Model::WordStatisticsModel>, 5> byLevel;
  for (const auto& word : words) byLevel[static_cast<int>(ProficiencySelector(word))].push_back(word);
  std::vector<Model::KeywordGroupModel> groups;
  for (int level = static_cast<int>(Proficiency::Proficient); level <= static_cast<int>(Proficiency::New);
       ++level) {
    if (byLevel[level].empty()) continue;
    const auto p = static_cast<Proficiency>(level);
    // The bucket is moved out, as it is not read again after its level has been handled.
    groups.emplace_back(p, ProficiencyToTitle(p), ProficiencyToColor(p), std::move(byLevel[level]));
  }
  return groups;
}

}  // namespace VazDashboard::Services
