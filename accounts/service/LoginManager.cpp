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
  Engine::Log::Info(Engine::Format("GoogleUserData UserId : {0}", userId));
  Engine::Log::Info(Engine::Format("GoogleUserData Email : {0}", email));
  Engine::Log::Info(Engine::Format("GoogleUserData Name : {0}", name));
}

GoogleLogin::GoogleLogin() {
  configuration.webClientId = webClientId->empty() ? std::string(LUMENO_GOOGLE_WEB_CLIENT_ID) : *webClientId;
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
  std::weak_ptr<bool> weak = alive;
  Engine::SignIn::SignInWith(Engine::SignInProvider::Google,
                             [this, weak](const Engine::SignInResult& result) {
                               // The plug-in may answer on its own thread: the result goes on on the main
                               // thread.
                               Utils::Engine::MainThreadScheduler::Schedule([this, weak, result] {
                                 if (weak.lock()) Complete(result);
                               });
                             });
}

// The outcome goes to the engine's own log, kept only while that log is on.
void GoogleLogin::Complete(const Engine::SignInResult& result) {
  switch (result.outcome) {
    case Engine::SignInOutcome::Faulted:
      // A fault without the provider's sign-in error carries no status code.
      if (result.statusCode == Engine::SignInStatusCode::SUCCESS) {
        Engine::Log::Warning(Engine::Format("GoogleSign Unexpected Exception : {0}", result.message));
        if (onFailedSignIn) onFailedSignIn(LoginResult::Faulted, "");
        return;
      }
      Engine::Log::Warning(
          Engine::Format("GoogleSign Error : {0}, {1}", result.StatusCodeName(), result.message));
      if (onFailedSignIn) onFailedSignIn(LoginResult::Faulted, result.StatusCodeName());
      return;
    case Engine::SignInOutcome::Canceled:
      Engine::Log::Warning("GoogleSign Cancel");
      if (onFailedSignIn) onFailedSignIn(LoginResult::Canceled, "");
      return;
    case Engine::SignInOutcome::Success:
      Engine::Log::Warning("GoogleSign Success");
      userData = std::make_shared<GoogleUserData>(result.user);
      if (onCompleteSignIn) onCompleteSignIn(userData);
      return;
  }
}

void GoogleLogin::SignOut() {
  userData.reset();
  Engine::SignIn::SignOut(Engine::SignInProvider::Google);
}

ILoginInterface* LoginManager::Instance() { return instance->get(); }

void LoginManager::Init(LoginType loginType) {
  Debug::Log(Engine::Format("LoginManager::Init : {0}", Engine::EnumName(loginType)));
  if (loginType == LoginType::Google) *instance = std::make_unique<GoogleLogin>();
}

void LoginManager::Destroy() {
  if (!*instance) return;
  (*instance)->Destroy();
  instance->reset();
}

}  // namespace Common
