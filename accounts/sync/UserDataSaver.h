#pragma once
// Keeps the server's user data of the synchronised profiles on the device: their rhyme lesson
// results, unlocked quick clips, favourite songs and favourite books, fetched in batches of
// profiles ("data_sync_limit", 20 by default) and written as one JSON file per kind in
// "<persistent>/<data root>/UserData/<session id>/<kind>.data".
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Routine.h"
#include "web/messages/ProfileMessages.h"

namespace Common {

class UserDataSaver {
 public:
  static constexpr const char* USER_DATA = "UserData";
  static constexpr const char* extension = "data";

  static std::string rootPath();
  // The folder of the current session; empty when the session id cannot name a folder.
  static std::string SessionFolder();
  // Profiles per request: "data_sync_limit", 20 when missing, not a number or below 1.
  static int ProfileNumberLimit();

  // Fetches and writes the user data of these profiles on the root object, then calls back.
  static void Save(std::vector<Profile> profiles, std::function<void()> onDone);
  static Engine::Routine SaveRoutine(std::vector<Profile> serverProfiles, std::function<void()> onDone);
  static void SaveJson(const std::string& json, const std::string& key);
  static void ShowDnsFailureMessagebox();
};

}  // namespace Common
