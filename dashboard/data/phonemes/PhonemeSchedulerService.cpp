/*
 * Keeps each profile's scheduled phonemes in memory on top of a storage. A question or a change
 * first goes through ListOf, which loads the profile's list on first use; a change then edits that
 * list in place and calls Save. After the first load the list in memory is the one that counts, so
 * later edits made directly in the storage are not seen.
 */
#include "dashboard/data/phonemes/PhonemeSchedulerService.h"

#include <algorithm>

#include "core/storage/IStorage.h"
#include "dashboard/data/phonemes/ScheduledPhonemesData.h"

namespace VazDashboard::Services {

// The returned reference points into the map and stays valid when other profiles are added,
// because std::map does not move its entries.
std::vector<std::string>& PhonemeSchedulerService::ListOf(const std::string& profileID) {
  if (auto found = scheduledPhonemes.find(profileID); found != scheduledPhonemes.end()) return found->second;
  ScheduledPhonemesData data;
  bool read = false;
  try {
    read = storage->TryGetData(profileID, data);
  } catch (const std::exception&) {
    read = false;  // an entry that does not parse is no entry
  }
  // A missing or unreadable entry is kept as an empty list, so the next Save, even one for another
  // profile, writes that empty list to the storage.
  return scheduledPhonemes[profileID] = read ? std::move(data.phonemes) : std::vector<std::string>{};
}

void PhonemeSchedulerService::Save() {
  // Only profiles asked about so far are in the map; stored entries of others are not rewritten.
  for (const auto& [profile, phonemes] : scheduledPhonemes)
    if (!profile.empty()) storage->SetData(profile, false, ScheduledPhonemesData{profile, phonemes});
  storage->Save();
}

// No profile selected yet (the page is shown before the host posts the id): nothing is scheduled and
// nothing is stored.
bool PhonemeSchedulerService::IsPhonemeScheduled(const std::string& profileID, const std::string& phoneme) {
  if (profileID.empty()) return false;
  const auto& list = ListOf(profileID);
  return std::find(list.begin(), list.end(), phoneme) != list.end();
}

void PhonemeSchedulerService::AddPhoneme(const std::string& profileID, const std::string& phoneme) {
  if (profileID.empty()) return;
  auto& list = ListOf(profileID);
  if (std::find(list.begin(), list.end(), phoneme) == list.end()) list.push_back(phoneme);
  Save();
}

void PhonemeSchedulerService::RemovePhoneme(const std::string& profileID, const std::string& phoneme) {
  if (profileID.empty()) return;
  auto& list = ListOf(profileID);
  // Erasing one match is enough as long as the list holds no duplicates, which AddPhoneme sees to.
  if (auto at = std::find(list.begin(), list.end(), phoneme); at != list.end()) list.erase(at);
  Save();
}

}  // namespace VazDashboard::Services
