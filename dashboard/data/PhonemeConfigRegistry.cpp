/*
 * Turns the configured vectors into key look-ups and checks the keys on the way. A phoneme look-up
 * goes through BuildMap, which either leaves byIPA filled or throws; the handwriting look-up does
 * the same inline for byID. An absent key is only logged, while an unset or repeated key is an
 * exception.
 */
#include "dashboard/data/PhonemeConfigRegistry.h"

#include "dashboard/core/ViewResolver.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {

const std::string& PhonemeConfig::IPA() const {
  // Only an unset value throws; an empty string counts as a key.
  if (!f.ipa) throw NullReferenceException("IPA can't be null.");
  return *f.ipa;
}

void PhonemeConfigRegistry::BuildMap() const {
  if (byIPA) return;
  // Filled locally and moved in at the end, so a throw leaves byIPA unset and the next look-up
  // tries again.
  std::map<std::string, std::shared_ptr<PhonemeConfig>> map;
  for (const auto& entry : entries)
    if (!map.emplace(entry->IPA(), entry).second) throw Engine::DuplicateKeyException(entry->IPA());
  byIPA = std::move(map);
}

std::shared_ptr<PhonemeConfig> PhonemeConfigRegistry::Get(const std::string& ipa) const {
  BuildMap();
  if (auto found = byIPA->find(ipa); found != byIPA->end()) return found->second;
  Debug::LogWarning("Couldn't find config entry for phoneme ID [" + ipa + "]. Returning null.");
  return nullptr;
}

const std::vector<std::shared_ptr<PhonemeConfig>>& PhonemeConfigRegistry::GetAll() const {
  BuildMap();
  return entries;
}

const std::string& HandwritingItemConfig::ID() const {
  if (!id) throw NullReferenceException("ID can't be null.");
  return *id;
}

const std::string& HandwritingActivityConfig::ID() const {
  if (!f.id) throw NullReferenceException("ID can't be null.");
  return *f.id;
}

std::shared_ptr<HandwritingActivityConfig> HandwritingConfigRegistry::Get(const std::string& id) const {
  if (!byID) {
    std::map<std::string, std::shared_ptr<HandwritingActivityConfig>> map;
    for (const auto& activity : activities)
      if (!map.emplace(activity->ID(), activity).second) throw Engine::DuplicateKeyException(activity->ID());
    byID = std::move(map);
  }
  if (auto found = byID->find(id); found != byID->end()) return found->second;
  Debug::LogWarning("Couldn't find config entry for handwriting activity ID [" + id + "]. Returning null.");
  return nullptr;
}

const std::vector<std::shared_ptr<HandwritingActivityConfig>>& HandwritingConfigRegistry::EntriesPlusAll()
    const {
  if (!plusAll) {
    plusAll.emplace();
    // Lives only in plusAll: activities A and B give "all", A, B, yet Get("all") still finds
    // nothing unless a configured activity has that id.
    plusAll->push_back(HandwritingActivityConfig::Construct({"all", "ALL", nullptr, 0, {}}));
    for (const auto& activity : activities) plusAll->push_back(activity);
  }
  return *plusAll;
}

}  // namespace VazDashboard::Configuration
