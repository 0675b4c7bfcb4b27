#pragma once
// Keeps the server's user data of the synchronised profiles on the device: their rhyme lesson
// results, unlocked quick clips, favourite songs and favourite books, fetched in batches of
// profiles ("data_sync_limit", 20 by default) and written as one JSON file per kind in
// "<persistent>/<data root>/UserData/<session id>/<kind>.data".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/json/Json.h"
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

  // Fetches and writes the user data of these profiles on the root object, then calls back. The
  // list is consumed batch by batch: it is empty when the routine ends.
  static void Save(std::shared_ptr<std::vector<Profile>> profiles, std::function<void()> onDone);
  static Engine::Routine SaveRoutine(std::shared_ptr<std::vector<Profile>> serverProfiles,
                                     std::function<void()> onDone);
  static void SaveJson(const std::string& json, const std::string& key);
  template <class T>
  static void SaveAsJson(const T& record, const std::string& key) {
    SaveJson(Utils::Json::Serialize(record, nullptr, true), key);
  }
  // The record kept under the app's identification in the session folder; none when there is no
  // such file or it holds no such record.
  template <class T>
  static std::optional<T> ReadDataOrNull() {
    auto text = ReadAppText();
    if (!text) return std::nullopt;
    T record{};
    if (!Utils::Json::TryDeserialize(*text, record)) return std::nullopt;
    return record;
  }
  // Deletes the file kept under the app's identification in the session folder.
  static void DeleteData();
  static void ShowDnsFailureMessagebox();

 private:
  // The file of the app's identification in the session folder (made when missing).
  static std::string AppDataFile();
  static std::optional<std::string> ReadAppText();
};

}  // namespace Common
