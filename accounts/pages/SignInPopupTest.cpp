/*
 * Drives the popup through its scene and checks what reaches the fields, the preferences and the
 * credential store. The fixture's helper shows the scene, lets pending work settle and then finds
 * the component by scene name. One test follows a remembered sign-in across a close and a
 * reopening; the other taps both submit buttons with a table of inputs and compares the message
 * box.
 */
#include "accounts/pages/SignInPopup.h"

#include "accounts/AccountsTest.h"
#include "accounts/profiles/PeerJsonTest.h"
#include "platform/device/CredentialStore.h"
#include "platform/device/Preferences.h"
#include "platform/scene/SceneManager.h"

using Common::SignInPopup;

class SignInPopupTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    Engine::SceneManager::RegisterScene(SignInPopup::kSceneName, &SignInPopup::BuildScene);
  }
  SignInPopup* Open(std::function<void(bool)> onSignIn = nullptr) {
    SignInPopup::Show(std::move(onSignIn));
    // The lookup comes after settling, so the scene has had its chance to load; null means that no
    // such object exists.
    Settle();
    auto* go = Object(SignInPopup::kSceneName);
    return go ? go->GetComponent<SignInPopup>() : nullptr;
  }
};

TEST_F(SignInPopupTest, TheRememberedSignInComesFromTheCredentialStore) {
  // Remember off: the fields stay as the scene has them.
  ConfigPlayerPrefs::setString(CONFIGIDX::SIGNIN_EMAIL, "mum@example.com");
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->rememberLogin->isOn());
  EXPECT_EQ(popup->signInEmailInput->text(), "");
  popup->OnClickCloseButton();
  Settle();

  // A password an older version left in the plain preferences moves to the credential store.
  ConfigPlayerPrefs::setInt(CONFIGIDX::SIGNIN_REMEMBER, 1);
  Engine::Preferences::SetString("SIGNIN_PASSWORD", "Old-plain-1");
  bool closed = true;
  popup = Open([&](bool signedIn) { closed = !signedIn; });
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->rememberLogin->isOn());
  EXPECT_EQ(popup->signInEmailInput->text(), "mum@example.com");
  // Opening alone has to move the password, as nothing has called Save yet.
  EXPECT_FALSE(Engine::Preferences::HasKey("SIGNIN_PASSWORD"));
  EXPECT_TRUE(Engine::CredentialStore::Has("SIGNIN_PASSWORD"));

  popup->signInPasswordInput->SetText("Secret123");
  popup->Save();
  EXPECT_EQ(Engine::CredentialStore::Get("SIGNIN_PASSWORD"), "Secret123");
  EXPECT_FALSE(Engine::Preferences::HasKey("SIGNIN_PASSWORD"));
  // Set to false so that the last check passes only if the close button runs the callback with
  // false.
  closed = false;
  popup->OnClickCloseButton();
  Settle();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Loaded(SignInPopup::kSceneName));
}

TEST_F(SignInPopupTest, TheButtonsCheckTheFields) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  struct Case {
    std::string email, pass, rePass;
    bool signUp;
    std::string box;
  };
  // Each password pair goes into the sign-up fields, also for sign-in rows, which leave it empty.
  // An empty `box` means no message: the fourth row has a valid address but Abcdefg1 against
  // Abcdefg2, so it expects the mismatch text.
  for (const auto& [email, pass, rePass, signUp, box] :
       {Case{"nope", "", "", false, "EMAIL_INVALID"}, Case{"a@example.com", "", "", false, ""},
        Case{"nope", "Abcdefg1", "Abcdefg1", true, "EMAIL_INVALID"},
        Case{"a@example.com", "Abcdefg1", "Abcdefg2", true, "POPUP_NOT_MATCH_PASSWORD"},
        Case{"a@example.com", "Abcdefg1", "Abcdefg1", true, ""}}) {
    (signUp ? popup->signUpEmailInput : popup->signInEmailInput)->SetText(email);
    popup->signUpPasswordInput->SetText(pass);
    popup->signUpRePasswordInput->SetText(rePass);
    Tap(signUp ? "SignInPopup/Panel/SignUpButton" : "SignInPopup/Panel/SignInButton");
    Settle();
    EXPECT_EQ(BoxText(), box) << email << " " << rePass;
    // The rows share one popup, so an open box is dismissed before the next tap.
    if (MessageBoxPopup::IsShowing()) PressOk();
  }
  EXPECT_TRUE(Sent(peer).empty());
}
