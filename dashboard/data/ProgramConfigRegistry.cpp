/*
 * Derives lists and look-up maps from configuration entries that are set at construction. Most
 * results are built on the first call and kept, while the navigation bar items are filtered anew
 * each time. The plus-all lists share their objects with the plain lists and add one in front. A
 * first call fills a member even though the methods are const, so it must not overlap with another
 * call on the same object.
 */
#include "dashboard/data/ProgramConfigRegistry.h"

#include <algorithm>

#include "dashboard/core/StringExtensions.h"
#include "engine/debug/Debug.h"
#include "engine/localization/Localization.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {

std::string LessonConfig::Name() const {
  if (LessonNumber == 0) return Localization::Localization::LT("ALL");
  std::string name;
  StringExtensions::TryFormat(Localization::Localization::LT("LESSON_X"), name, LessonNumber);
  return name;
}

const std::vector<std::shared_ptr<LessonConfig>>& LessonList::Lessons() const {
  if (!lessons) {
    // Engaged before the loop, so a count of 0 gives an empty list that is kept, not rebuilt on
    // each call.
    lessons.emplace();
    for (int i = 1; i <= lessonCount; ++i) lessons->push_back(std::make_shared<LessonConfig>(i));
  }
  return *lessons;
}

const std::vector<std::shared_ptr<LessonConfig>>& LessonList::LessonsPlusAll() const {
  if (!lessonsPlusAll) {
    lessonsPlusAll.emplace();
    lessonsPlusAll->push_back(std::make_shared<LessonConfig>(0));
    // A count of 3 gives the numbers 0, 1, 2, 3, the last three being the very objects in
    // Lessons().
    for (const auto& lesson : Lessons()) lessonsPlusAll->push_back(lesson);
  }
  return *lessonsPlusAll;
}

std::string SubprogramConfig::Name() const { return Localization::Localization::LT(nameID.value_or("ALL")); }

std::string ProgramConfig::LevelName() const { return Localization::Localization::LT(f.levelName); }

const std::vector<std::shared_ptr<SubprogramConfig>>& ProgramConfig::SubprogramsPlusAll() const {
  if (!subprogramsPlusAll) {
    subprogramsPlusAll.emplace();
    // With a lesson count of 0, its own LessonsPlusAll holds just the "all" lesson.
    subprogramsPlusAll->push_back(std::make_shared<SubprogramConfig>(std::nullopt, "ALL", 0));
    for (const auto& sub : f.subprograms) subprogramsPlusAll->push_back(sub);
  }
  return *subprogramsPlusAll;
}

const std::vector<std::shared_ptr<ProgramConfig>>& ProgramConfigRegistry::Entries() const {
  if (!sorted) {
    sorted = entries;
    std::stable_sort(sorted->begin(), sorted->end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
  }
  return *sorted;
}

const std::vector<std::shared_ptr<ProgramConfig>>& ProgramConfigRegistry::EntriesPlusAll() const {
  if (!plusAll) {
    ProgramConfig::Fields all;
    all.levelName = "ALL";
    plusAll.emplace();
    plusAll->push_back(ProgramConfig::Construct(std::move(all)));
    for (const auto& entry : Entries()) plusAll->push_back(entry);
  }
  return *plusAll;
}

std::shared_ptr<ProgramConfig> ProgramConfigRegistry::Get(const std::string& programID) const {
  if (!byID) {
    std::map<std::string, std::shared_ptr<ProgramConfig>> map;
    // Walks Entries() and not EntriesPlusAll(): the pseudo-program has no id and would end in the
    // exception below.
    for (const auto& entry : Entries()) {
      if (!entry->ID()) throw Engine::ArgumentNullException("key");
      if (!map.emplace(*entry->ID(), entry).second) throw Engine::DuplicateKeyException(*entry->ID());
    }
    // Stored only after the whole loop, so a missing or duplicate id leaves byID unset and the
    // next call fails the same way instead of searching half a map.
    byID = std::move(map);
  }
  if (auto found = byID->find(programID); found != byID->end()) return found->second;
  Debug::LogWarning("Couldn't find config entry for program ID [" + programID + "]. Returning null.");
  return nullptr;
}

const MedalConfig* MedalConfigRegistry::Get(Model::Medal medal) const {
  if (!byMedal) {
    std::map<Model::Medal, const MedalConfig*> map;
    // The map points into entries, so that vector must not change once the map exists. A returned
    // pointer is valid no longer than the registry.
    for (const auto& entry : entries)
      if (!map.emplace(entry.medal, &entry).second)
        throw Engine::DuplicateKeyException(Engine::EnumName(entry.medal));
    byMedal = std::move(map);
  }
  if (auto found = byMedal->find(medal); found != byMedal->end()) return found->second;
  Debug::LogWarning(
      Engine::Format("Couldn't find an entry for medal [{0}]. Returning null.", Engine::EnumName(medal)));
  return nullptr;
}

const std::vector<MilestoneConfig>& ProgramConfig::Milestones() const {
  static const std::vector<MilestoneConfig> none;
  // A list set in code wins even when it is empty.
  if (f.milestones) return *f.milestones;
  if (f.milestoneConfigRegistry) return f.milestoneConfigRegistry->Entries();
  return none;
}

const EndpointConfig* EndpointConfigRegistry::Get(EndpointStage stage) const {
  if (!byStage) {
    std::map<EndpointStage, const EndpointConfig*> map;
    // A stage entered twice makes look-ups of other stages fail too, because the whole map is
    // built before the search.
    for (const auto& entry : entries)
      if (!map.emplace(entry.Stage, &entry).second)
        throw Engine::DuplicateKeyException(Engine::EnumName(entry.Stage));
    byStage = std::move(map);
  }
  if (auto found = byStage->find(stage); found != byStage->end()) return found->second;
  Debug::LogWarning(
      Engine::Format("Couldn't find endpoint for stage [{0}]. Returning null.", Engine::EnumName(stage)));
  return nullptr;
}

std::vector<NavigationBarItemConfig> NavigationBarItemConfigRegistry::Entries() const {
  std::vector<NavigationBarItemConfig> included;
  for (const auto& entry : entries)
    if (entry.Include) included.push_back(entry);
  return included;
}

}  // namespace VazDashboard::Configuration
