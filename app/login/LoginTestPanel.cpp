/*
 * Draws a row of debug buttons that pick a sign-in type and then create, sign in and sign out
 * through the shared login manager. The chosen type and its label are set on waking and changed by
 * Select. Whether a manager exists decides which buttons appear, so Select, which destroys it,
 * leads back to Init.
 */
#include "app/login/LoginTestPanel.h"

#include "accounts/service/LoginManager.h"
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
  // Cycles through 0 to 2. At most one type is barred per platform, so a single extra step below
  // is enough.
  currnetType = (currnetType + 1) % 3;
  // Apple sign-in is not offered on Android, nor Google sign-in on the iPhone.
  if ((currnetType == static_cast<int>(LoginType::Apple) && platform == Engine::RuntimePlatform::Android) ||
      (currnetType == static_cast<int>(LoginType::Google) &&
       platform == Engine::RuntimePlatform::IPhonePlayer))
    currnetType = (currnetType + 1) % 3;
  platformName = Engine::EnumName(static_cast<LoginType>(currnetType));
  // The manager belongs to the type chosen before; without it the panel offers Init for the new
  // one.
  if (Common::LoginManager::Instance()) Common::LoginManager::Destroy();
}

void LoginTest::OnGUI() {
  Engine::Rect safe = Engine::Screen::safeArea();
  float w = safe.width / 10;
  float h = safe.height * 0.04f;
  // GUI y runs down from the top of the screen; the safe area's y runs up from the bottom.
  float x = safe.x;
  // Puts the row on the lower edge of the safe area: height 2000, safe.y 100 and h 72 give y 1828.
  float y = static_cast<float>(Engine::Screen::height()) - safe.y - h;

  if (Engine::DebugGui::Button(Engine::Rect(x, y, w, h), "Select")) SelectNext();

  // Fetched after Select has been handled, since that may just have destroyed the manager.
  auto* login = Common::LoginManager::Instance();
  if (!login) {
    if (Engine::DebugGui::Button(Engine::Rect(x + w, y, w, h), platformName + " Init"))
      Common::LoginManager::Init(static_cast<Common::LoginType>(currnetType));
    return;
  }
  if (Engine::DebugGui::Button(Engine::Rect(x + w, y, w, h), platformName + " SignIn")) {
    // Both handlers are set before SignIn, so a result that comes at once still finds them. A null
    // user shows an empty name.
    login->OnCompleteSignIn([](std::shared_ptr<Common::IUserData> user) {
      MessageBoxPopup::ShowMessageBox(Engine::Format("Name : {0}", user ? user->Name() : std::string()),
                                      nullptr);
    });
    login->OnFailedSignIn([](Common::LoginResult result, const std::string& message) {
      Debug::LogWarningFormat("FailedSignIn Result : {0}, Message : {1}", static_cast<int>(result), message);
    });
    login->SignIn();
  }
  if (Engine::DebugGui::Button(Engine::Rect(x + 2 * w, y, w, h), platformName + " SignOut")) login->SignOut();
}
