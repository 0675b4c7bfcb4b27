#pragma once
// The sign-in popup (additive scene "SignInPopup"): sign-in and sign-up fields with a remembered
// e-mail and password. The remembered password lives only in the protected credential store
// (a plain one left by an older version moves there on the first read).
#include <functional>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"

namespace Common {

class SignInPopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "SignInPopup";
  static Engine::PerWorld<std::function<void(bool)>> onSignIn;

  Engine::Ref<Engine::InputField> signInEmailInput;
  Engine::Ref<Engine::InputField> signInPasswordInput;
  Engine::Ref<Engine::InputField> signUpEmailInput;
  Engine::Ref<Engine::InputField> signUpPasswordInput;
  Engine::Ref<Engine::InputField> signUpRePasswordInput;
  Engine::Ref<Engine::Toggle> rememberLogin;

  static void Show(std::function<void(bool)> onSignIn);
  static void Hide();

  // The remember flag, and with it the remembered e-mail and password.
  void Load();
  void Save();
  void OnClickCloseButton();
  void OnClickSignInButton();
  void OnClickForgotPasswordButton();
  void OnClickSignUpButton();

  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override { Load(); }
};

}  // namespace Common
