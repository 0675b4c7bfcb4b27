#pragma once
// The social sign-in provider between the sign-in page and the platform's plug-in: the page makes
// the provider of its device (`LoginManager::Init`), signs in, and hands the provider's identity
// token to the account manager's single sign-on. The token and the auth code are secrets and are
// never logged; the user's id, e-mail and name go only to the engine's own log (off unless
// switched on), through `IUserData::Log`.
#include <functional>
#include <memory>
#include <string>

#include "platform/device/SignIn.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"

namespace Common {

VESK_ENUM(LoginType, int, Google = 0, Apple = 1, FaceBook = 2)
VESK_ENUM(LoginResult, int, Succeed = 0, Faulted = 1, Canceled = 2)

class IUserData {
 public:
  virtual ~IUserData() = default;
  virtual const std::string& Token() const = 0;
  virtual const std::string& UserId() const = 0;
  virtual const std::string& Email() const = 0;
  virtual const std::string& Name() const = 0;
  virtual const std::string& AuthCode() const = 0;
  virtual void Log() const = 0;
};

class GoogleUserData : public IUserData {
 public:
  GoogleUserData() = default;
  explicit GoogleUserData(const Engine::SignInUser& user)
      : token(user.idToken),
        userId(user.userId),
        email(user.email),
        name(user.displayName),
        authCode(user.authCode) {}
  const std::string& Token() const override { return token; }
  const std::string& UserId() const override { return userId; }
  const std::string& Email() const override { return email; }
  const std::string& Name() const override { return name; }
  const std::string& AuthCode() const override { return authCode; }
  // The user id, e-mail and name to the engine's own log (never the token or the auth code).
  void Log() const override;

 private:
  std::string token, userId, email, name, authCode;
};

class ILoginInterface {
 public:
  using CompleteCallback = std::function<void(std::shared_ptr<IUserData>)>;
  using FailedCallback = std::function<void(LoginResult, const std::string&)>;
  virtual ~ILoginInterface() = default;
  virtual std::shared_ptr<IUserData> UserData() const = 0;
  virtual void OnCompleteSignIn(CompleteCallback callback) = 0;
  virtual void OnFailedSignIn(FailedCallback callback) = 0;
  virtual bool IsSignIn() const = 0;
  virtual void SignIn() = 0;
  virtual void SignOut() = 0;
  virtual void Destroy() = 0;
};

// The Google provider over the platform's Google sign-in: the platform answers on its own time
// and the result goes on on the main thread.
class GoogleLogin : public ILoginInterface {
 public:
  // The OAuth client id; empty means the one the build was configured with.
  static Engine::PerWorld<std::string> webClientId;

  GoogleLogin();
  std::shared_ptr<IUserData> UserData() const override { return userData; }
  void OnCompleteSignIn(CompleteCallback callback) override { onCompleteSignIn = std::move(callback); }
  void OnFailedSignIn(FailedCallback callback) override { onFailedSignIn = std::move(callback); }
  bool IsSignIn() const override { return userData != nullptr; }
  // Gives the plug-in its configuration on the first sign-in of the process.
  void SignIn() override;
  void SignOut() override;
  void Destroy() override { userData.reset(); }

 private:
  void Complete(const Engine::SignInResult& result);

  std::shared_ptr<IUserData> userData;
  CompleteCallback onCompleteSignIn;
  FailedCallback onFailedSignIn;
  Engine::GoogleSignInConfiguration configuration;
  // Lets a completion that arrives after the provider was dropped do nothing.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

class LoginManager {
 public:
  static ILoginInterface* Instance();
  // Google makes a new provider; Apple and FaceBook make nothing and leave the instance.
  static void Init(LoginType loginType);
  static void Destroy();
};

}  // namespace Common
