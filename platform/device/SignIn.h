#pragma once
// Google and Apple sign-in as stand-ins: each provider answers a sign-in with the outcome set in
// its configuration (by default a failure: no account is configured). The identity token is a
// secret: nothing here writes it to a log.
#include <functional>
#include <optional>
#include <string>

namespace Engine {

enum class SignInProvider { Google = 0, Apple = 1 };
enum class SignInOutcome { Success, Canceled, Faulted };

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
  int statusCode = 0;  // the provider's error code when faulted
  std::string message;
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
