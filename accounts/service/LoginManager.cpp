#include "accounts/service/LoginManager.h"

#include "core/threading/MainThreadScheduler.h"
#include "engine/debug/Debug.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace Common {

namespace {
Engine::PerWorld<std::unique_ptr<ILoginInterface>> instance;
}

Engine::PerWorld<std::string> GoogleLogin::webClientId;

void GoogleUserData::Log() const {
  // The engine's own log (off unless switched on); the token and the auth code never go there.
  Engine::Log::Info(Engine::Format("{0} UserId : {1}", provider, userId));
  Engine::Log::Info(Engine::Format("{0} Email : {1}", provider, email));
  Engine::Log::Info(Engine::Format("{0} Name : {1}", provider, name));
}

GoogleLogin::GoogleLogin() : PlatformLogin(Engine::SignInProvider::Google, "Google") {
  configuration.webClientId = *webClientId;
  configuration.requestIdToken = true;
}

void GoogleLogin::SignIn() {
  auto& plugin = Engine::SignIn::GoogleConfiguration();
  if (!plugin) {
    plugin = configuration;
    plugin->useGameSignIn = false;
    plugin->requestIdToken = true;
    plugin->requestAuthCode = true;
    plugin->requestEmail = true;
  }
  PlatformLogin::SignIn();
}

void PlatformLogin::SignIn() {
  std::weak_ptr<bool> weak = alive;
  Engine::SignIn::SignInWith(provider, [this, weak](const Engine::SignInResult& result) {
    // The plug-in may answer on its own thread: the result goes on on the main thread.
    Utils::Engine::MainThreadScheduler::Schedule([this, weak, result] {
      if (weak.lock()) Complete(result);
    });
  });
}

// The outcome goes to the engine's own log, kept only while that log is on.
void PlatformLogin::Complete(const Engine::SignInResult& result) {
  std::string sign = std::string(logName) + "Sign";
  switch (result.outcome) {
    case Engine::SignInOutcome::Faulted:
      // A fault without the provider's sign-in error carries no status code.
      if (result.statusCode == Engine::SignInStatusCode::SUCCESS) {
        Engine::Log::Warning(Engine::Format("{0} Unexpected Exception : {1}", sign, result.message));
        if (onFailedSignIn) onFailedSignIn(LoginResult::Faulted, "");
        return;
      }
      Engine::Log::Warning(
          Engine::Format("{0} Error : {1}, {2}", sign, result.StatusCodeName(), result.message));
      if (onFailedSignIn) onFailedSignIn(LoginResult::Faulted, result.StatusCodeName());
      return;
    case Engine::SignInOutcome::Canceled:
      Engine::Log::Warning(sign + " Cancel");
      if (onFailedSignIn) onFailedSignIn(LoginResult::Canceled, "");
      return;
    case Engine::SignInOutcome::Success:
      Engine::Log::Warning(sign + " Success");
      userData = std::make_shared<GoogleUserData>(
          result.user, provider == Engine::SignInProvider::Google ? "GoogleUserData" : "AppleUserData");
      if (onCompleteSignIn) onCompleteSignIn(userData);
      return;
  }
}

void PlatformLogin::SignOut() {
  userData.reset();
  Engine::SignIn::SignOut(provider);
}

ILoginInterface* LoginManager::Instance() { return instance->get(); }

void LoginManager::Init(LoginType loginType) {
  Debug::Log(Engine::Format("LoginManager::Init : {0}", Engine::EnumName(loginType)));
  if (loginType == LoginType::Google) *instance = std::make_unique<GoogleLogin>();
  if (loginType == LoginType::Apple) *instance = std::make_unique<AppleLogin>();
}

void LoginManager::Destroy() {
  if (!*instance) return;
  (*instance)->Destroy();
  instance->reset();
}

}  // namespace Common
