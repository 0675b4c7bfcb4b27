#include "app/login/LoginTestPanel.h"

#include "appbase/services/AppHooks.h"
#include "appbase/services/AppServices.h"
#include "engine/debug/Debug.h"
#include "engine/popups/MessageBoxPopup.h"
#include "platform/device/Application.h"
#include "platform/runtime/Format.h"
#include "platform/scene/Screen.h"

void LoginTest::Awake() {
  bool android = Engine::Application::Platform() == Engine::RuntimePlatform::Android;
  currnetType = static_cast<int>(android ? LoginType::Google : LoginType::Apple);
  platformName = Engine::EnumName(static_cast<LoginType>(currnetType));
}

void LoginTest::SelectNext() {
  auto platform = Engine::Application::Platform();
  currnetType = (currnetType + 1) % 3;
  // Apple sign-in is not offered on Android, nor Google sign-in on the iPhone.
  if ((currnetType == static_cast<int>(LoginType::Apple) && platform == Engine::RuntimePlatform::Android) ||
      (currnetType == static_cast<int>(LoginType::Google) &&
       platform == Engine::RuntimePlatform::IPhonePlayer))
    currnetType = (currnetType + 1) % 3;
  platformName = Engine::EnumName(static_cast<LoginType>(currnetType));
  auto& hooks = AppHooks::Current();
  if (hooks.loginManagerExists && hooks.loginManagerExists() && hooks.loginManagerDestroy)
    hooks.loginManagerDestroy();
}

void LoginTest::OnGUI() {
  Engine::Rect safe = Engine::Screen::safeArea();
  float w = safe.width / 10;
  float h = safe.height * 0.04f;
  // GUI y runs down from the top of the screen; the safe area's y runs up from the bottom.
  float x = safe.x;
  float y = static_cast<float>(Engine::Screen::height()) - safe.y - h;
  auto& hooks = AppHooks::Current();

  if (Engine::DebugGui::Button(Engine::Rect(x, y, w, h), "Select")) SelectNext();

  bool exists = hooks.loginManagerExists && hooks.loginManagerExists();
  if (!exists) {
    if (Engine::DebugGui::Button(Engine::Rect(x + w, y, w, h), platformName + " Init") &&
        hooks.loginManagerInit)
      hooks.loginManagerInit(currnetType);
    return;
  }
  if (Engine::DebugGui::Button(Engine::Rect(x + w, y, w, h), platformName + " SignIn") &&
      hooks.loginManagerSignIn)
    hooks.loginManagerSignIn(
        [](const std::string& name) {
          MessageBoxPopup::ShowMessageBox(Engine::Format("Name : {0}", name), nullptr);
        },
        [](int result, const std::string& message) {
          Debug::LogWarningFormat("FailedSignIn Result : {0}, Message : {1}", result, message);
        });
  if (Engine::DebugGui::Button(Engine::Rect(x + 2 * w, y, w, h), platformName + " SignOut") &&
      hooks.loginManagerSignOut)
    hooks.loginManagerSignOut();
}
