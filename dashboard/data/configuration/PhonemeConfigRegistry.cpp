/*
 * Looks phonemes up through a map from IPA string to config, which the first Get or GetAll builds
 * from the entries and later calls reuse. The checked key getters of the phoneme, handwriting item
 * and handwriting activity configs are here too; they throw when the key is unset.
 */
#include "dashboard/data/configuration/PhonemeConfigRegistry.h"

#include "dashboard/core/NullReferenceException.h"
#include "dashboard/core/ViewResolver.h"
#include "dashboard/data/configuration/HandwritingActivityConfig.h"
#include "dashboard/data/configuration/HandwritingItemConfig.h"
#include "dashboard/data/configuration/PhonemeConfig.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Errors.h"

namespace VazDashboard::Configuration {

const std::string& PhonemeConfig::IPA() const {
  if (!f.ipa) throw NullReferenceException("IPA can't be null.");
  return *f.ipa;
}

void PhonemeConfigRegistry::BuildMap() const {
  if (byIPA) return;
  // Filled as a local and stored only after the whole loop has passed, so a throw for an unset or
  // duplicate IPA leaves byIPA empty and the next look-up tries the build again.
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

}  // namespace VazDashboard::Configuration
