/*
 * Shows a sign-in and a sign-up form on one panel, in a scene loaded on top of the running one.
 * Show stores the caller's callback in a slot outside the popup, because the component comes into
 * being only when BuildScene runs. BuildScene makes the fields and ties each button to a member
 * function. Load and Save carry the remembered entries between the sign-in fields and the stored
 * preferences.
 */
#include "accounts/pages/SignInPopup.h"

#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/storage/ConfigPlayerPrefs.h"
#include "engine/widgets/InputLimits.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/scene/SceneManager.h"

namespace Common {

// One slot per world, not per popup: a later Show replaces the callback of an earlier one.
Engine::PerWorld<std::function<void(bool)>> SignInPopup::onSignIn;

namespace {
void Box(const char* key) { MessageBoxPopup::ShowMessageBox(CommonExtension::ToLocalizedText(key), nullptr); }
// A missing field reads as empty text, so the handlers need no null checks.
std::string TextOf(const Engine::InputField* field) { return field ? field->text() : std::string(); }
}  // namespace

void SignInPopup::Show(std::function<void(bool)> callback) {
  *onSignIn = std::move(callback);
  // Additive loading keeps the scene underneath loaded.
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

void SignInPopup::Hide() {
  // The check makes Hide harmless when the popup is not loaded.
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void SignInPopup::Load() {
  bool remember = ConfigPlayerPrefs::getInt(CONFIGIDX::SIGNIN_REMEMBER) != 0;
  // Set silently, so restoring the choice does not count as the user changing it.
  if (rememberLogin) rememberLogin->SetIsOnWithoutNotify(remember);
  // When nothing is to be remembered, the input fields are left as they are.
  if (!remember) return;
  if (signInEmailInput) signInEmailInput->SetText(ConfigPlayerPrefs::getString(CONFIGIDX::SIGNIN_EMAIL));
  // The password comes from the credential store only (see ConfigPlayerPrefs).
  if (signInPasswordInput)
    signInPasswordInput->SetText(ConfigPlayerPrefs::getString(CONFIGIDX::SIGNIN_PASSWORD));
}

void SignInPopup::Save() {
  ConfigPlayerPrefs::setString(CONFIGIDX::SIGNIN_EMAIL, TextOf(signInEmailInput));
  ConfigPlayerPrefs::setString(CONFIGIDX::SIGNIN_PASSWORD, TextOf(signInPasswordInput));
}

void SignInPopup::OnClickCloseButton() {
  Debug::Log("OnClickCloseButton");
  Hide();
  // Closing counts as not signed in, hence false. The unloading has been requested by then, and an
  // empty callback is skipped.
  if (auto& callback = *onSignIn) callback(false);
}

void SignInPopup::OnClickSignInButton() {
  Debug::Log("OnClickSignInButton");
  if (!CommonExtension::IsValidEmail(TextOf(signInEmailInput))) Box("EMAIL_INVALID");
}

void SignInPopup::OnClickForgotPasswordButton() { Debug::Log("OnClickForgotPasswordButton"); }

void SignInPopup::OnClickSignUpButton() {
  Debug::Log("OnClickSignUpButton");
  // A bad address returns at once, so one press shows one box at most, even if the passwords
  // differ as well.
  if (!CommonExtension::IsValidEmail(TextOf(signUpEmailInput))) return Box("EMAIL_INVALID");
  if (TextOf(signUpPasswordInput) != TextOf(signUpRePasswordInput)) Box("POPUP_NOT_MATCH_PASSWORD");
}

void SignInPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* popup = root->gameObject()->AddComponent<SignInPopup>();
  auto* panel = MakePanel("Panel", root, {0, 0}, {1000, 1000})->transform();
  // Below the close button.
  float y = 340;
  // Captures y by reference and lowers it by 110 per field, so the order of the calls is the order
  // on the panel. The sign-in fields land at 340 and 230, the remember row at 120, and the sign-up
  // fields at 10, -100 and -210, above the buttons at -420.
  auto input = [&](const char* name, const char* hint, bool password) {
    auto* image = MakeField(name, panel, {0, y}, {800, 90});
    y -= 110;
    auto* field = image->gameObject()->AddComponent<Engine::InputField>();
    field->textComponent = MakeText("Text", image->transform(), {0, 0}, {780, 80}, 32);
    auto* placeholder = MakeText("Placeholder", image->transform(), {0, 0}, {780, 80}, 32, hint);
    // A softer ink than typed text, still plain on the light field.
    placeholder->SetColor(Engine::Color(0.36f, 0.36f, 0.42f));
    field->placeholder = placeholder;
    if (password) field->contentType = Engine::InputField::ContentType::Password;
    // A field that is not a password gets the e-mail limit, so another kind of input would need
    // its own case.
    field->characterLimit = password ? InputLimits::kPassword : InputLimits::kEmail;
    return field;
  };
  popup->signInEmailInput = input("SignInEmail", "E-mail", false);
  popup->signInPasswordInput = input("SignInPassword", "Password", true);
  auto* remember = MakeImage("RememberLogin", panel, {-350, y}, {60, 60});
  MakeText("RememberLoginText", panel, {0, y}, {600, 60}, 32, "Remember me");
  // The remember row is placed by hand, so it has to make the step that `input` makes for the
  // fields.
  y -= 110;
  popup->rememberLogin = remember->gameObject()->AddComponent<Engine::Toggle>();
  auto* rememberMark = MakeImage("Checkmark", remember->transform(), {0, 0}, {40, 40});
  // Lets a press on the mark reach the box beneath it.
  rememberMark->raycastTarget = false;
  popup->rememberLogin->graphic = rememberMark;
  EngineCore::UI::Theme::SetCheckBox(remember, rememberMark, EngineCore::UI::Theme::kButton);
  popup->signUpEmailInput = input("SignUpEmail", "E-mail", false);
  popup->signUpPasswordInput = input("SignUpPassword", "Password", true);
  popup->signUpRePasswordInput = input("SignUpRePassword", "Password again", true);
  // The listeners hold this Ref and test it, so a press after the popup is gone does nothing.
  Engine::Ref<SignInPopup> self(popup);
  // The member function pointer is copied into the listener, because `action` itself ends with
  // this call.
  auto button = [&](const char* name, const char* caption, Engine::Vector2 at,
                    void (SignInPopup::*action)()) {
    MakeButton(name, panel, at, {220, 90}, caption)->onClick.AddListener([self, action] {
      if (self) (self.Get()->*action)();
    });
  };
  button("CloseButton", "Close", {420, 450}, &SignInPopup::OnClickCloseButton);
  button("SignInButton", "Sign in", {-250, -420}, &SignInPopup::OnClickSignInButton);
  button("ForgotPasswordButton", "Forgot?", {0, -420}, &SignInPopup::OnClickForgotPasswordButton);
  button("SignUpButton", "Sign up", {250, -420}, &SignInPopup::OnClickSignUpButton);
}

}  // namespace Common
