#pragma once
// Google and Apple sign-in as stand-ins: each provider answers a sign-in with the outcome set in
// its configuration (by default a failure: no account is configured). The identity token is a
// secret: nothing here writes it to a log.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/Enum.h"

namespace Engine {

enum class SignInProvider { Google = 0, Apple = 1 };
enum class SignInOutcome { Success, Canceled, Faulted };

// The status codes a sign-in error carries, by the names the phone's sign-in service gives them
// (`EnumName` gives the number of a code that has none).
VESK_ENUM(SignInStatusCode, int, SUCCESS_CACHE = -1, SUCCESS = 0, SIGN_IN_REQUIRED = 4, INVALID_ACCOUNT = 5,
          NETWORK_ERROR = 7, INTERNAL_ERROR = 8, DEVELOPER_ERROR = 10, ERROR = 13, INTERRUPTED = 14,
          TIMEOUT = 15, CANCELED = 16, API_NOT_CONNECTED = 17, SIGN_IN_FAILED = 12500,
          SIGN_IN_CANCELLED = 12501, SIGN_IN_CURRENTLY_IN_PROGRESS = 12502)

struct SignInUser {
  std::string idToken;
  std::string userId;
  std::string email;
  std::string displayName;
  std::string authCode;
};

struct SignInResult {
  SignInOutcome outcome = SignInOutcome::Faulted;
  SignInUser user;
  // The sign-in error's code when faulted; SUCCESS when the fault came without a sign-in error.
  SignInStatusCode statusCode = SignInStatusCode::SUCCESS;
  std::string message;
  // The status code by its name ("SIGN_IN_CANCELLED").
  std::string StatusCodeName() const { return EnumName(statusCode); }
};

// The Google plug-in's configuration, none until the app sets it.
struct GoogleSignInConfiguration {
  std::string webClientId;
  bool useGameSignIn = false;
  bool requestIdToken = false;
  bool requestAuthCode = false;
  bool requestEmail = false;
};

class SignIn {
 public:
  static std::optional<GoogleSignInConfiguration>& GoogleConfiguration();
  // Answers through `onComplete` with the configured result; the token comes only when the
  // configuration asked for it (Google) and the outcome is a success.
  static void SignInWith(SignInProvider provider, std::function<void(const SignInResult&)> onComplete);
  static void SignOut(SignInProvider provider);
  static bool IsSignedIn(SignInProvider provider);

  // Configuration of the stand-in (or a test's script).
  static void Configure(SignInProvider provider, SignInResult result);
  static int SignInCount(SignInProvider provider);
};

}  // namespace Engine
