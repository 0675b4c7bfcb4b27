#pragma once
// The legacy session scheme of the embedded editions: the user is known by the session set's
// session id and account id and speaks the older account messages (12xx). The account manager
// hands its operations here while this scheme is installed. No password is stored anywhere.
#include <functional>
#include <optional>
#include <string>

#include "engine/storage/SessionSet.h"
#include "platform/runtime/Reflection.h"
#include "web/messages/AccountMessages.h"
#include "web/messages/ErrCode.h"

// The legacy account information: the account as the server returned it and when it signed in.
// A save of the session writes it to the shared folder and under ACCOUNT_INFO.
struct AccountInfoRecord {
  Account account;
  // Unix milliseconds (UTC).
  int64_t signInDate = 0;
  VESK_RECORD(AccountInfoRecord, account, signInDate)
};

namespace Common {

class LegacyAccount {
 public:
  using SignInCallback = std::function<void(ErrCode, const std::string& passing)>;
  using CodeCallback = std::function<void(ErrCode)>;
  using FlagCodeCallback = std::function<void(bool success, ErrCode)>;

  // The installed account information; none while the token scheme is in use.
  static std::optional<AccountInfoRecord> Info();
  static bool IsInstalled() { return Info().has_value(); }
  // Installs the account with the sign-in time now.
  static void SetAccountInfo(const Account& account);
  static void Clear();
  // True when the installed information holds no account.
  static bool IsAccountNullOrEmpty();
  // The shared file "AccountInfo_Serializable.data" as the embedded start reads it; none when
  // missing, too large or not such a record.
  static std::optional<AccountInfoRecord> ReadSharedAccountInfo();
  // Fifteen whole days since the sign-in.
  static bool IsExpired(const AccountInfoRecord& info, int64_t nowMs);

  // The embedded start: the session from the preferences, the account information stored under
  // ACCOUNT_INFO (installed when it holds an account).
  static void InitializeForEmbedded();

  static void RequestAccountInfo(const std::string& session, const std::string& accId,
                                 FlagCodeCallback response);
  static void LogIn(const std::string& user, const std::string& password, SignInCallback response);
  // Not offered by the legacy scheme: nothing is sent and the callback is never called.
  static void SSOLogIn(SignInCallback response);
  static void SignUp(const std::string& user, const std::string& password, SignInCallback response);
  static void SendVerificationCodeToSignUp(const std::string& email, const std::string& code,
                                           CodeCallback response);
  static void ResendVerificationToSignUp(const std::string& email, CodeCallback response);
  static void LogOut(FlagCodeCallback response);
  static void ResetPassword(const std::string& user, FlagCodeCallback response);
  // Sets the new password with the mailed code and signs the user in.
  static void SendVerificationCodeToResetPassword(const std::string& email, const std::string& password,
                                                  const std::string& code, FlagCodeCallback response);
  // The operations below need the session; without one they report (false, SYS_SESSION_REQUIRED)
  // without sending.
  static void ChangePassword(const std::string& current, const std::string& next, FlagCodeCallback response);
  // Sends a code to the new address.
  static void ChangeEmail(const std::string& newEmail, FlagCodeCallback response);
  // Completes the change with the code and reloads the account.
  static void SendVerificationCodeToChangeEmail(const std::string& newEmail, const std::string& code,
                                                FlagCodeCallback response);
};

}  // namespace Common
