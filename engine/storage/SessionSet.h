#pragma once
// The legacy session of the session-based records and the embedded editions: a session id and an
// account id, one per world (`CommonGlobalStateData::sessionSet`). Saving it writes the SESSION and
// LOGIN_ACCID preferences and, in an embedded build, the shared files that the maker's other apps
// read: "Session_Serializable.data" and "AccountInfo_Serializable.data" in
// "<persistent>/../../../<data root>/Profile/Account/".
//
//   if (CommonGlobalStateData::sessionSet->IsNullOrEmpty()) ...
//   CommonGlobalStateData::sessionSet->SaveSession(session, accId);
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/state/CommonGlobalStateData.h"
#include "engine/storage/UtilFileReader.h"
#include "platform/runtime/Reflection.h"

// The session as the shared file holds it.
struct Session_Serializable {
  std::string session_data;
  std::string accId_data;
  VESK_RECORD(Session_Serializable, session_data, accId_data)
};

struct SessionSet {
  static constexpr const char* EMPTY_STRING = "";

  std::string session;
  std::string accId;

  // Both constructors take the build's embedded mark as it is when the set is made.
  SessionSet();
  // Keeps both values through SetSession.
  SessionSet(const std::string& session, const std::string& accId);

  const std::string& Session() const { return session; }
  const std::string& AccId() const { return accId; }
  // Whether a save also writes the shared files: whether the build was marked embedded when this
  // set was made.
  bool IsSaveAsEmbedded() const { return isSaveAsEmbedded_; }
  // Keeps both values as they are; an empty one is only noted.
  void SetSession(const std::string& session, const std::string& accId);
  // True when either id is empty.
  bool IsNullOrEmpty() const { return session.empty() || accId.empty(); }
  // Keeps and stores the session; two empty ids sign out and remove the shared files.
  void SaveSession(const std::string& session, const std::string& accId);

  // The writer of the current legacy account information, which the account layer keeps: it
  // writes the record to the shared folder given and under ACCOUNT_INFO. The account layer hands
  // it over as soon as it holds a record; without one there is no record ("obj is null").
  using AccountInfoWriter = std::function<void(const std::string& folder)>;
  static void SetAccountInfoWriter(AccountInfoWriter writer);

  // The shared account folder, ending with '/'.
  static std::string SharedAccountFolder();
  // A shared file as the embedded start reads it; none when missing, too large or not such a
  // record (the files come from other apps: untrusted).
  template <class T>
  static std::optional<T> ReadSharedFile(const char* name) {
    auto folder = SharedAccountFolder();
    if (!SharedFileFits(folder + name)) return std::nullopt;
    try {
      return UtilFileReader::SDCardLoadSerializableFile<T>(name, folder);
    } catch (const std::exception& e) {
      LogUnread(e.what());
      return std::nullopt;
    }
  }
  static std::optional<Session_Serializable> ReadSharedSession() {
    return ReadSharedFile<Session_Serializable>(kSessionFile);
  }

  static constexpr const char* kSessionFile = "Session_Serializable.data";
  static constexpr const char* kAccountInfoFile = "AccountInfo_Serializable.data";

  VESK_FIELDS(SessionSet, void, session, accId)

 private:
  static bool SharedFileFits(const std::string& path);
  static void LogUnread(const char* what);

  bool isSaveAsEmbedded_ = false;
};
