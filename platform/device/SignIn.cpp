#include "platform/device/SignIn.h"

#include <map>

#include "platform/runtime/PerWorld.h"

namespace Engine {

namespace {
struct ProviderState {
  SignInResult configured{SignInOutcome::Faulted,
                          {},
                          SignInStatusCode::SIGN_IN_FAILED,
                          "No account is configured for this sign-in."};
  bool signedIn = false;
  int count = 0;
};
struct SignInState {
  std::optional<GoogleSignInConfiguration> google;
  std::map<SignInProvider, ProviderState> providers;
};
PerWorld<SignInState> signIn;

SignInState& S() { return *signIn; }
}  // namespace

std::optional<GoogleSignInConfiguration>& SignIn::GoogleConfiguration() { return S().google; }

void SignIn::SignInWith(SignInProvider provider, std::function<void(const SignInResult&)> onComplete) {
  ProviderState& p = S().providers[provider];
  ++p.count;
  SignInResult result = p.configured;
  if (result.outcome == SignInOutcome::Success && provider == SignInProvider::Google) {
    const auto& config = S().google;
    if (!config || !config->requestIdToken) result.user.idToken.clear();
    if (!config || !config->requestAuthCode) result.user.authCode.clear();
    if (!config || !config->requestEmail) result.user.email.clear();
  }
  p.signedIn = result.outcome == SignInOutcome::Success;
  if (onComplete) onComplete(result);
}

void SignIn::SignOut(SignInProvider provider) { S().providers[provider].signedIn = false; }
bool SignIn::IsSignedIn(SignInProvider provider) { return S().providers[provider].signedIn; }
void SignIn::Configure(SignInProvider provider, SignInResult result) {
  S().providers[provider].configured = std::move(result);
}
int SignIn::SignInCount(SignInProvider provider) { return S().providers[provider].count; }

}  // namespace Engine
