#pragma once
// The legacy session of the session-based records and the embedded editions: a session id and an
// account id, one per world (`SessionState::sessionSet`). Saving it writes the SESSION and LOGIN_ACCID
// preferences and, in an embedded build, the shared files that the maker's other apps read:
// "Session_Serializable.data" and "AccountInfo_Serializable.data" in "<persistent>/../../../<data
// root>/Profile/Account/".
#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/Reflection.h"
#include "web/messages/AccountMessages.h"

// The session as the shared file holds it.
struct Session_Serializable {
  std::string session_data;
  std::string accId_data;
  VESK_RECORD(Session_Serializable, session_data, accId_data)
};

// The legacy account information: the account as the server returned it and when it signed in.
struct AccountInfoRecord {
  Account account;
  // Unix milliseconds (UTC).
  int64_t signInDate = 0;
  VESK_RECORD(AccountInfoRecord, account, signInDate)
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

  // The legacy scheme's installed account information of this world (none while the token
  // scheme is in use); kept beside the session it goes with, read and set through LegacyAccount.
  static std::optional<AccountInfoRecord>& LegacyAccountInfo();
  // The shared account folder, ending with '/'.
  static std::string SharedAccountFolder();
  // The shared files as the embedded start reads them; none when missing, too large or not such
  // a record (they come from other apps: untrusted).
  static std::optional<Session_Serializable> ReadSharedSession();
  static std::optional<AccountInfoRecord> ReadSharedAccountInfo();

  static constexpr const char* kSessionFile = "Session_Serializable.data";
  static constexpr const char* kAccountInfoFile = "AccountInfo_Serializable.data";

  VESK_FIELDS(SessionSet, void, session, accId)

 private:
  bool isSaveAsEmbedded_ = false;
};
