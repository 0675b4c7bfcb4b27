// The account scene's pages driven by taps and typed text against the account-service peer.
#include <gtest/gtest.h>

#include "accounts/AccountsTest.h"
#include "accounts/pages/AccountChangeEmail.h"
#include "accounts/pages/AccountLogIn.h"
#include "accounts/pages/AccountLogOut.h"
#include "accounts/pages/AccountResetPassword.h"
#include "accounts/pages/AccountScene.h"
#include "accounts/pages/AccountSignUpWithLink.h"
#include "accounts/pages/AccountSignUpWithVerificationCode.h"
#include "accounts/service/AccountManager.h"
#include "accounts/service/LegacyAccount.h"
#include "accounts/terms/TermsPopup.h"
#include "appbase/navigation/FakeAppNavigatorTest.h"
#include "appbase/state/AppEdition.h"
#include "appbase/state/SessionState.h"
#include "engine/localization/MasterTableUICountrycode.h"
#include "engine/popups/CountryCodePopup.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/state/CommonGlobalStateData.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "web/messages/OsType.h"

using Common::AccountManager;
using Common::AccountPageManager;
using Fault = Peers::MessageServerPeer::Fault;
using FaultKind = Peers::MessageServerPeer::FaultKind;

class AccountPagesTest : public AccountsTest {
 protected:
  void SetUp() override {
    AccountsTest::SetUp();
    client->reTryCount = 1;
    *AccountManager::appProductId = "app.test";
    AccountManager::InstallWebHooks();
    auto* rootObject = Engine::GameObject::Create("FakeRoot");
    Engine::DontDestroyOnLoad(rootObject);
    root = rootObject->AddComponent<FakeAppNavigator>();
    AccountsHooks::Current().setRecordLogging = [this](bool on) { logging.push_back(on); };
    *AccountPageManager::OnLogIn = [this] { ++loggedIn; };
    MasterInfoUICountrycode korea;
    korea.UICountrycodeMid = 1;
    korea.Countrycode = 82;
    MasterTableUICountrycode::mstTableUICountrycode->emplace(1, korea);
    AccountScene::RegisterScene();
  }

  void OpenScene() {
    Engine::SceneManager::LoadSceneAsync(AccountScene::kSceneName, Engine::LoadSceneMode::Additive);
    Settle();
    manager = AccountScene::Manager();
    ASSERT_NE(manager, nullptr);
  }
  Peers::MessageServerPeer::Account AddUser(const std::string& id, const std::string& email,
                                            const std::string& phone = "", bool verified = true) {
    Peers::MessageServerPeer::Account account;
    account.accountId = id;
    account.email = email;
    account.phoneNr = phone;
    account.pw = "Secret123";
    account.emailVerified = account.phoneVerified = verified;
    account.devices = {Engine::Application::DeviceUniqueIdentifier()};
    peer.AddAccount(account);
    return peer.GetAccount(id);
  }

  static std::string At(const std::string& page, const std::string& element) {
    return std::string("Account/AccountPageManager/") + page + "/" + element;
  }
  // Taps the field and types the text into it.
  void Type(const std::string& path, const std::string& text) {
    auto* go = Object(path);
    ASSERT_NE(go, nullptr) << path;
    auto* field = go->GetComponent<Engine::InputField>();
    ASSERT_NE(field, nullptr) << path;
    field->SetText("");
    Tap(path);
    Engine::Input::TypeText(text);
    StepFrames(2);
    field->DeactivateInputField();
    ASSERT_EQ(field->text(), text) << path;
  }
  bool Interactable(const std::string& path) {
    auto* go = Object(path);
    auto* button = go ? go->GetComponent<Engine::Button>() : nullptr;
    return button && button->interactable();
  }
  bool Shown(const std::string& path) {
    auto* go = Object(path);
    return go && go->activeInHierarchy();
  }
  // Waits until no overlay or box is pending (an answer has been handled).
  bool WaitForAnswer() {
    return StepUntil([] { return MessageBoxPopup::IsShowing() || !Loaded(LoadingPopup::sceneName.c_str()); });
  }
  Common::AccountPage* Top() const { return manager->stack.empty() ? nullptr : manager->stack.back(); }
  template <class T>
  T* TopIs() const {
    return dynamic_cast<T*>(Top());
  }
  bool WaitForPage(const char* name) {
    return StepUntil([&] { return Top() && Top()->gameObject()->name() == name; });
  }
  void PressBoxOk() {
    ASSERT_TRUE(WaitForBox());
    PressOk();
  }

  AccountPageManager* manager = nullptr;
  FakeAppNavigator* root = nullptr;
  int loggedIn = 0;
  std::vector<bool> logging;
};

TEST_F(AccountPagesTest, TheFirstPageFollowsTheAccount) {
  OpenScene();
  EXPECT_EQ(Top()->gameObject()->name(), "AccountLogIn");
  EXPECT_EQ(TextAt("Account/TitleText"), "COMMON_ACCOUNT_TITLE");
  Engine::SceneManager::UnloadSceneAsync(AccountScene::kSceneName);
  Settle();

  *AppEdition::showSignUp = true;
  OpenScene();
  EXPECT_EQ(Top()->gameObject()->name(), "AccountSignUp");
  EXPECT_FALSE(*AppEdition::showSignUp);
  Engine::SceneManager::UnloadSceneAsync(AccountScene::kSceneName);
  Settle();

  // Signed in by phone: the account page with the spaced number and the phone icon.
  AddUser("acc-2", "", "+821012345678");
  bool done = false;
  AccountManager::LogIn("+821012345678", "Secret123", false,
                        [&](ErrCode, const std::string&) { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  OpenScene();
  auto* page = TopIs<Common::AccountLogOutVaz>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->userText->text(), "+82 1012345678");
  // The back button on the only page leaves the scene.
  int before = root->backs;
  Tap("Account/BackButton");
  EXPECT_EQ(root->backs, before + 1);
  EXPECT_FALSE(*AccountPageManager::OnLogIn);
}

TEST_F(AccountPagesTest, SignInChecksItsInputsBeforeSending) {
  AddUser("acc-1", "mum@example.com");
  OpenScene();
  const auto logIn = At("AccountLogIn", "logInButton");
  EXPECT_FALSE(Interactable(logIn));
  struct Case {
    bool email;
    std::string user;
    std::string box;
  };
  for (const auto& [email, user, box] :
       {Case{true, "not-an-address", "COMMON_POPUP_INVALID_EMAIL_FORMAT"},
        Case{false, "1012345678901234", "COMMON_POPUP_INVALID_MOBILE_NUMBER_FORMAT"}}) {
    if (!email) Tap(At("AccountLogIn", "emailToggle"));
    Type(email ? At("AccountLogIn", "emailInputObject/emailInputField")
               : At("AccountLogIn", "mobileInputObject/mobileInputField"),
         user);
    EXPECT_FALSE(Interactable(logIn)) << user;
    Type(At("AccountLogIn", "passwordInputField"), "Secret123");
    EXPECT_TRUE(Interactable(logIn)) << user;
    Tap(logIn);
    ASSERT_TRUE(WaitForBox()) << user;
    EXPECT_EQ(BoxText(), box);
    PressOk();
    manager->SwitchTo<Common::AccountLogIn>(nullptr, "");
  }
  EXPECT_TRUE(peer.MessagesOf(3201).empty());

  // The tab switch clears the password and shows the chosen input.
  Tap(At("AccountLogIn", "emailToggle"));
  EXPECT_TRUE(Shown(At("AccountLogIn", "mobileInputObject")));
  EXPECT_FALSE(Shown(At("AccountLogIn", "emailInputObject")));
  Tap(At("AccountLogIn", "emailToggle"));
  Type(At("AccountLogIn", "emailInputObject/emailInputField"), "mum@example.com");
  Type(At("AccountLogIn", "passwordInputField"), "Secret123");
  Tap(logIn);
  ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; }));
  EXPECT_EQ(root->backs, 1);
  EXPECT_EQ(AccountManager::Email(), "mum@example.com");
  EXPECT_TRUE(StepUntil([] { return !Loaded(LoadingPopup::sceneName.c_str()); }));
}

TEST_F(AccountPagesTest, AnUnfinishedSignUpSignsInAfterTheLink) {
  AddUser("acc-3", "new@example.com", "", /*verified=*/false);
  OpenScene();
  Type(At("AccountLogIn", "emailInputObject/emailInputField"), "new@example.com");
  Type(At("AccountLogIn", "passwordInputField"), "Secret123");
  Tap(At("AccountLogIn", "logInButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_EMAIL_NOT_VERIFIED");
  PressOk();
  ASSERT_TRUE(WaitForPage("AccountSignUpWithLink"));
  auto* link = TopIs<Common::AccountSignUpWithLink>();
  EXPECT_EQ(link->userText->text(), "new@example.com");
  EXPECT_EQ(link->accountId, "acc-3");
  EXPECT_EQ(TextAt("Account/TitleText"), "COMMON_VERIFY_LINK_TITLE");

  // Not yet verified: the failure box and nothing more.
  Tap(At("AccountSignUpWithLink", "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_FAIL_VERIFY_LINK");
  PressOk();
  EXPECT_EQ(loggedIn, 0);

  // The user opened the mailed link.
  auto account = peer.GetAccount("acc-3");
  account.emailVerified = true;
  peer.AddAccount(account);
  Tap(At("AccountSignUpWithLink", "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SIGN_UP_COMPLETE");
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; }));
  EXPECT_EQ(AccountManager::Current().accountId, "acc-3");
  // The sign-in's own go-back and the automatic sign-in's.
  EXPECT_GE(root->backs, 1);
  EXPECT_TRUE(AccountManager::userInfo().IsEmpty());
}

TEST_F(AccountPagesTest, SignUpByPhoneVerifiesTheCodeAndSignsIn) {
  OpenScene();
  Tap(At("AccountLogIn", "createAccountButton"));
  ASSERT_TRUE(WaitForPage("AccountSignUp"));
  Tap(At("AccountSignUp", "emailToggle"));
  Type(At("AccountSignUp", "mobileInputObject/mobileInputField"), "1098765432");
  const auto create = At("AccountSignUp", "createAccountButton");
  // The password rule is checked before anything is sent.
  struct Case {
    std::string pass, retyped, box;
  };
  for (const auto& [pass, retyped, box] : {Case{"Secret123", "Secret124", "POPUP_NOT_MATCH_PASSWORD"},
                                           Case{"secret123", "secret123", "POPUP_NOT_CAPITALLETTER_PASSWORD"},
                                           Case{"Secret1", "Secret1", "POPUP_TOOSHORT_PASSWORD"}}) {
    Type(At("AccountSignUp", "passwordInputField"), pass);
    Type(At("AccountSignUp", "retypePasswordInputField"), retyped);
    Tap(create);
    ASSERT_TRUE(WaitForBox()) << pass;
    EXPECT_EQ(BoxText(), box);
    PressOk();
  }
  EXPECT_TRUE(peer.MessagesOf(2803).empty());
  EXPECT_TRUE(peer.MessagesOf(3131).empty());

  Type(At("AccountSignUp", "passwordInputField"), "Secret123");
  Type(At("AccountSignUp", "retypePasswordInputField"), "Secret123");
  Tap(create);
  ASSERT_TRUE(WaitForPage("AccountSignUpWithVerificationCode"));
  // The consent: terms and privacy with the account; no data collection was ticked, so no upload.
  auto consent = peer.MessagesOf(2803).back();
  EXPECT_EQ(consent["termsOfService"], true);
  EXPECT_EQ(consent["privacyPolicy"], true);
  EXPECT_EQ(consent["dataPrivacy"], false);
  EXPECT_TRUE(logging.empty());
  auto* page = TopIs<Common::AccountSignUpWithVerificationCode>();
  EXPECT_EQ(page->userText->text(), "+82 1098765432");
  EXPECT_EQ(page->descriptionText->text(), "COMMON_SIGN_UP_WITH_CODE_INFO");
  // Answered 0: no resend.
  EXPECT_EQ(peer.MessagesOf(3131).size(), 1u);
  EXPECT_FALSE(*SessionState::block_button_click);
  EXPECT_EQ(AccountManager::userInfo().User(), "+821098765432");

  const auto ok = At("AccountSignUpWithVerificationCode", "okButton");
  EXPECT_FALSE(Interactable(ok));
  Type(At("AccountSignUpWithVerificationCode", "verificationCodeInputField"), "000000");
  Tap(ok);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_INVALID_VERIFICATION_CODE");
  PressOk();
  EXPECT_EQ(loggedIn, 0);
  Type(At("AccountSignUpWithVerificationCode", "verificationCodeInputField"), "123456");
  Tap(ok);
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SIGN_UP_COMPLETE");
  PressOk();
  ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; }));
  EXPECT_EQ(AccountManager::Email(), "+821098765432");
  EXPECT_EQ(peer.MessagesOf(3201).back()["phoneNr"], "+821098765432");
}

TEST_F(AccountPagesTest, SignUpAnswers) {
  AddUser("acc-1", "taken@example.com");
  // The data-collection agreement was ticked in the terms popup and confirmed.
  ConfigPlayerPrefs::setString(Common::TermsPopup::kDataCollectionConsentKey, "1");
  *AppEdition::showSignUp = true;
  OpenScene();
  auto signUp = [&](const std::string& email) {
    Type(At("AccountSignUp", "emailInputObject/emailInputField"), email);
    Type(At("AccountSignUp", "passwordInputField"), "Secret123");
    Type(At("AccountSignUp", "retypePasswordInputField"), "Secret123");
    Tap(At("AccountSignUp", "createAccountButton"));
  };
  // An address in use: its box; the page stays and takes the next press.
  signUp("taken@example.com");
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_EMAIL_ALREADY_USED");
  PressOk();
  EXPECT_EQ(Top()->gameObject()->name(), "AccountSignUp");
  EXPECT_FALSE(*SessionState::block_button_click);
  EXPECT_EQ(peer.MessagesOf(2803).back()["dataPrivacy"], true);
  EXPECT_EQ(logging, (std::vector<bool>{true}));

  // An unfinished sign-up: the link page, and the sign-up is sent again silently.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 2203, .msgType = 3131});
  signUp("kid@example.com");
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_EMAIL_NOT_VERIFIED");
  PressOk();
  ASSERT_TRUE(WaitForPage("AccountSignUpWithLink"));
  ASSERT_TRUE(StepUntil([&] { return peer.MessagesOf(3131).size() == 3; }));
  ASSERT_TRUE(WaitForAnswer());
  EXPECT_FALSE(MessageBoxPopup::IsShowing());

  // The resend button confirms with a box; the code check then uses the newest token.
  Tap(At("AccountSignUpWithLink", "resendButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SUCCESS_AGAIN_SENT_VERIFYCODE");
  PressOk();
  EXPECT_EQ(peer.MessagesOf(3131).size(), 4u);
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
}

TEST_F(AccountPagesTest, PasswordResetByPhone) {
  AddUser("acc-2", "", "+821012345678");
  OpenScene();
  Tap(At("AccountLogIn", "forgotPasswordButton"));
  ASSERT_TRUE(WaitForPage("AccountResetPassword"));
  EXPECT_EQ(TextAt(At("AccountResetPassword", "descriptionText")), "COMMON_RESET_PASSWORD_INFO_EMAIL");
  Tap(At("AccountResetPassword", "emailToggle"));
  EXPECT_EQ(TextAt(At("AccountResetPassword", "descriptionText")), "COMMON_RESET_PASSWORD_INFO_MOBILE");
  Type(At("AccountResetPassword", "mobileInputObject/mobileInputField"), "1012345678");
  Tap(At("AccountResetPassword", "sendVerificationCodeButton"));
  ASSERT_TRUE(WaitForPage("AccountResetPasswordWithVerificationCode"));
  EXPECT_EQ(peer.MessagesOf(3105).back()["phoneNr"], "+821012345678");
  const std::string page = "AccountResetPasswordWithVerificationCode";
  EXPECT_EQ(TextAt(At(page, "userText")), "+82 1012345678");
  EXPECT_EQ(TextAt(At(page, "descriptionText")), "COMMON_RESET_PASSWORD_INFO_MOBILE");

  Tap(At(page, "resendVerificationCodeButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_SUCCESS_SENT_VERIFY_CODE_MOBILE");
  PressOk();

  // A weak new password is refused on the page.
  Type(At(page, "verificationCodeInputField"), "123456");
  Type(At(page, "passwordInputField"), "Newpass1");
  Type(At(page, "passwordRetypeInputField"), "newpass1");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_NOT_MATCH_PASSWORD");
  PressOk();
  EXPECT_TRUE(peer.MessagesOf(3107).empty());

  Type(At(page, "passwordRetypeInputField"), "Newpass1");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(StepUntil([&] { return root->backs > 0; }));
  EXPECT_EQ(peer.GetAccount("acc-2").pw, "Newpass1");
  EXPECT_EQ(peer.MessagesOf(3107).back()["accountPhoneNr"], "+821012345678");
}

TEST_F(AccountPagesTest, PasswordResetOfAnUnfinishedSignUpOpensTheLinkPage) {
  AddUser("acc-3", "new@example.com", "", false);
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 2203, .msgType = 3105});
  OpenScene();
  manager->SwitchTo<Common::AccountResetPassword>(nullptr, "");
  Type(At("AccountResetPassword", "emailInputObject/emailInputField"), "new@example.com");
  Tap(At("AccountResetPassword", "sendVerificationCodeButton"));
  PressBoxOk();
  ASSERT_TRUE(WaitForPage("AccountSignUpWithLink"));
  auto* link = TopIs<Common::AccountSignUpWithLink>();
  EXPECT_EQ(link->userText->text(), "new@example.com");
  EXPECT_TRUE(link->accountId.empty());
}

TEST_F(AccountPagesTest, ChangePasswordAndLogOut) {
  AddUser("acc-1", "mum@example.com");
  bool done = false;
  AccountManager::LogIn("mum@example.com", "Secret123", true,
                        [&](ErrCode, const std::string&) { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  root->backs = 0;
  OpenScene();
  ASSERT_TRUE(TopIs<Common::AccountLogOutVaz>());
  EXPECT_EQ(TextAt(At("AccountLogOutVaz", "userText")), "mum@example.com");
  Tap(At("AccountLogOutVaz", "changePasswordButton"));
  ASSERT_TRUE(WaitForPage("AccountChangePassword"));
  const std::string page = "AccountChangePassword";
  EXPECT_FALSE(Interactable(At(page, "okButton")));
  Type(At(page, "currentPasswordInputField"), "Secret123");
  Type(At(page, "newPasswordInputField"), "Secret123");
  Type(At(page, "retypePasswordInputField"), "Secret123");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_FAILED_PREVIOUS_PASSWORD");
  PressOk();
  EXPECT_TRUE(peer.MessagesOf(3111).empty());

  // A wrong current password: the service's box, the page stays.
  Type(At(page, "currentPasswordInputField"), "Wrong1234");
  Type(At(page, "newPasswordInputField"), "Better123");
  Type(At(page, "retypePasswordInputField"), "Better123");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_INVALID_PASSWORD");
  PressOk();
  EXPECT_EQ(root->backs, 0);
  Type(At(page, "currentPasswordInputField"), "Secret123");
  Tap(At(page, "okButton"));
  ASSERT_TRUE(StepUntil([&] { return root->backs == 1; }));
  EXPECT_EQ(peer.GetAccount("acc-1").pw, "Better123");

  // Back to the account page: the log-out asks first; a refusal keeps the user signed in.
  Tap("Account/BackButton");
  ASSERT_TRUE(WaitForPage("AccountLogOutVaz"));
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 1025, .msgType = 3205});
  Tap(At("AccountLogOutVaz", "logOutButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "POPUP_TRY_LOGOUT");
  PressOk();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SYS_INTERNAL_SERVER_ERROR");
  PressOk();
  EXPECT_FALSE(AccountManager::IsNullOrEmpty());
  Tap(At("AccountLogOutVaz", "logOutButton"));
  PressBoxOk();
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_SUCCESSED_SIGN_OUT");
  PressOk();
  EXPECT_TRUE(AccountManager::IsNullOrEmpty());
  ASSERT_TRUE(StepUntil([&] { return root->backs == 2; }));
}

TEST_F(AccountPagesTest, TheAccountPageOfTheVideoAppsShowsTheAccountKind) {
  OpenScene();
  auto* page = manager->Get<Common::AccountLogOut>();
  ASSERT_NE(page, nullptr);
  auto texture = Engine::Texture2D::Create(4, 4);
  page->iconSprites = {Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), {0.5f, 0.5f}),
                       Engine::Sprite::Create(texture, Engine::Rect(0, 0, 2, 2), {0.5f, 0.5f})};
  struct Case {
    std::string user, shown;
    int icon;
  };
  for (const auto& [user, shown, icon] :
       {Case{"+821012345678", "+82 1012345678", 0}, Case{"mum@example.com", "mum@example.com", 1}}) {
    manager->SwitchTo(page, nullptr, user);
    EXPECT_EQ(page->userText->text(), shown);
    EXPECT_EQ(page->iconImage->sprite(), page->iconSprites[icon]) << user;
  }
}

TEST_F(AccountPagesTest, SingleSignOnByDeviceType) {
  AddUser("acc-g", "kid.parent@example.com");
  struct Case {
    int deviceType;
    bool google, apple;
    Engine::SignInProvider provider;
    int msgType;
  };
  for (const auto& [deviceType, google, apple, provider, msgType] :
       {Case{0, false, false, Engine::SignInProvider::Google, 0},
        Case{2, true, false, Engine::SignInProvider::Google, 3207},
        Case{1, false, true, Engine::SignInProvider::Apple, 3213}}) {
    AccountManager::Reset();
    loggedIn = 0;
    *AppEdition::deviceType = static_cast<OsType>(deviceType);
    Engine::SignInResult result;
    result.outcome = Engine::SignInOutcome::Success;
    result.user = {"idtoken-acc-g", "uid-1", "kid.parent@example.com", "Parent", "auth-1"};
    Engine::SignIn::Configure(provider, result);
    OpenScene();
    EXPECT_EQ(Shown(At("AccountLogIn", "googleLogInButton")), google) << deviceType;
    EXPECT_EQ(Shown(At("AccountLogIn", "appleLogInButton")), apple) << deviceType;
    auto close = [&] {
      Engine::SceneManager::UnloadSceneAsync(AccountScene::kSceneName);
      Settle();
    };
    if (!google && !apple) {
      EXPECT_FALSE(Common::LoginManager::Instance());
      close();
      continue;
    }
    Engine::LogCapture logs;
    Tap(At("AccountLogIn", google ? "googleLogInButton" : "appleLogInButton"));
    ASSERT_TRUE(StepUntil([&] { return loggedIn > 0; })) << deviceType;
    EXPECT_EQ(peer.MessagesOf(msgType).back()["accessToken"], "idtoken-acc-g");
    EXPECT_EQ(AccountManager::Current().accountId, "acc-g");
    for (const auto& entry : logs.Entries())
      for (const char* secret : {"idtoken-acc-g", "kid.parent@example.com", "uid-1", "Parent"})
        EXPECT_EQ(entry.message.find(secret), std::string::npos) << entry.message;
    ASSERT_TRUE(StepUntil([] { return !Loaded(LoadingPopup::sceneName.c_str()); }));
    close();
  }
}

TEST_F(AccountPagesTest, ACancelledProviderSignInExplainsAndSendsNothing) {
  *AppEdition::deviceType = static_cast<OsType>(2);
  Engine::SignInResult cancelled;
  cancelled.outcome = Engine::SignInOutcome::Canceled;
  Engine::SignIn::Configure(Engine::SignInProvider::Google, cancelled);
  OpenScene();
  Tap(At("AccountLogIn", "googleLogInButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_SSO_LOGIN_CANCEL");
  EXPECT_FALSE(Loaded(LoadingPopup::sceneName.c_str()));
  EXPECT_TRUE(peer.MessagesOf(3207).empty());
}

TEST_F(AccountPagesTest, AnAlreadyVerifiedCodeSignsInAfterItsBox) {
  OpenScene();
  bool done = false;
  AccountManager::SignUp("kid@example.com", "Secret123", true,
                         [&](ErrCode, const std::string&) { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  auto* page = manager->SwitchTo<Common::AccountSignUpWithVerificationCode>(manager, "kid@example.com;acc-x");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->SendData(), "acc-x");
  EXPECT_EQ(TextAt("Account/TitleText"), "COMMON_VERIFY_LINK_TITLE");
  // The account was verified meanwhile: the service answers 2403 to the code.
  peer.Inject(Fault{.kind = FaultKind::Code, .value = 2403, .msgType = 3133});
  Type(At("AccountSignUpWithVerificationCode", "verificationCodeInputField"), "123456");
  Tap(At("AccountSignUpWithVerificationCode", "okButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "TVPS_ALREADY_VERIFIED");
  PressOk();
  // The automatic sign-in goes out with the pending user.
  ASSERT_TRUE(StepUntil([&] { return !peer.MessagesOf(3201).empty(); }));
  EXPECT_EQ(peer.MessagesOf(3201).back()["email"], "kid@example.com");
}

TEST_F(AccountPagesTest, NoAnswerOnAPageShowsTheFailureAndRestarts) {
  AddUser("acc-1", "mum@example.com");
  peer.Inject(Fault{.kind = FaultKind::Drop, .msgType = 3105, .times = -1});
  OpenScene();
  manager->SwitchTo<Common::AccountResetPassword>(nullptr, "");
  Type(At("AccountResetPassword", "emailInputObject/emailInputField"), "mum@example.com");
  Tap(At("AccountResetPassword", "sendVerificationCodeButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "DNS_FAILURE");
  EXPECT_TRUE(StepUntil([] { return !Loaded(LoadingPopup::sceneName.c_str()); }));
  PressOk();
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(Top()->gameObject()->name(), "AccountResetPassword");
}

TEST_F(AccountPagesTest, EmailChangeOfALegacyAccount) {
  Peers::MessageServerPeer::Account account;
  account.accountId = "acc-7";
  account.email = "dad@example.com";
  account.pw = "Secret123";
  peer.AddAccount(account);
  Common::SessionSet::Current() = Common::SessionSet{peer.OpenSession("acc-7"), "acc-7"};
  Common::LegacyAccount::SetAccountInfo(Account{"dad@example.com", 0, 10, 0, "", 5});
  OpenScene();
  auto* page = manager->SwitchTo<Common::AccountChangeEmail>(nullptr, "dad@example.com");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(TextAt(At("AccountChangeEmail", "emailText")), "dad@example.com");
  EXPECT_EQ(TextAt("Account/TitleText"), "BUTTON_CHANGE_EMAIL");
  Type(At("AccountChangeEmail", "newEmailInputField"), "not-an-address");
  Tap(At("AccountChangeEmail", "sendVerificationCodeButton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "COMMON_POPUP_INVALID_EMAIL_FORMAT");
  PressOk();
  EXPECT_TRUE(peer.MessagesOf(1223).empty());
  Type(At("AccountChangeEmail", "newEmailInputField"), "papa@example.com");
  Tap(At("AccountChangeEmail", "sendVerificationCodeButton"));
  ASSERT_TRUE(WaitForPage("AccountChangeEmailWithVerificationCode"));
  const std::string code = "AccountChangeEmailWithVerificationCode";
  EXPECT_EQ(TextAt(At(code, "emailText")), "papa@example.com");
  Tap(At(code, "resendVerificationCodebutton"));
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), "SUCCESS_AGAIN_SENT_VERIFYCODE");
  PressOk();
  EXPECT_EQ(peer.MessagesOf(1223).size(), 2u);
  Type(At(code, "verificationCodeInputField"), "123456");
  Tap(At(code, "okButton"));
  ASSERT_TRUE(StepUntil([&] { return root->backs == 1; }));
  EXPECT_EQ(AccountManager::Email(), "papa@example.com");
  EXPECT_EQ(peer.MessagesOf(1225).back()["newEmail"], "papa@example.com");
}

TEST_F(AccountPagesTest, TheTokenSchemeRefusesAnEmailChangeAndHidesTheOverlay) {
  AddUser("acc-1", "mum@example.com");
  OpenScene();
  manager->SwitchTo<Common::AccountChangeEmail>(nullptr, "mum@example.com");
  Type(At("AccountChangeEmail", "newEmailInputField"), "other@example.com");
  Tap(At("AccountChangeEmail", "sendVerificationCodeButton"));
  Settle();
  EXPECT_TRUE(StepUntil([] { return !Loaded(LoadingPopup::sceneName.c_str()); }));
  EXPECT_EQ(Top()->gameObject()->name(), "AccountChangeEmail");
  EXPECT_TRUE(peer.MessagesOf(1223).empty());
}

TEST_F(AccountPagesTest, BackAndTheCountryCodePicker) {
  OpenScene();
  Tap(At("AccountLogIn", "emailToggle"));
  Tap(At("AccountLogIn", "mobileInputObject/countryCodeButton"));
  Settle();
  ASSERT_TRUE(Loaded(CountryCodePopup::kSceneName));
  // The picker hands the chosen code over and closes.
  (*CountryCodePopup::onClick)("+65");
  Engine::SceneManager::UnloadSceneAsync(CountryCodePopup::kSceneName);
  Settle();
  EXPECT_EQ(manager->Get<Common::AccountLogIn>()->tabs.countryCodeText->text(), "+65");
  Type(At("AccountLogIn", "mobileInputObject/mobileInputField"), "91234567");
  EXPECT_EQ(manager->Get<Common::AccountLogIn>()->tabs.UserText(), "+6591234567");

  // Back from a later page shows the sign-in page again, cleared and on the e-mail tab.
  Tap(At("AccountLogIn", "createAccountButton"));
  ASSERT_TRUE(WaitForPage("AccountSignUp"));
  EXPECT_EQ(TextAt("Account/TitleText"), "COMMON_CREATE_ACCOUNT_TITLE");
  Tap("Account/BackButton");
  ASSERT_TRUE(WaitForPage("AccountLogIn"));
  EXPECT_TRUE(Shown(At("AccountLogIn", "emailInputObject")));
  EXPECT_EQ(manager->Get<Common::AccountLogIn>()->tabs.mobileInputField->text(), "");
  EXPECT_EQ(root->backs, 0);
}

TEST_F(AccountPagesTest, TheKoreanEmbeddedEditionAsksBeforeLeavingToItsLauncher) {
  CommonGlobalStateData::accountType() = 3;
  OpenScene();
  // The remember-me toggle shows in this edition only.
  EXPECT_TRUE(Shown(At("AccountLogIn", "rememberMeToggle")));
  Tap("Account/BackButton");
  ASSERT_TRUE(WaitForBox());
  EXPECT_EQ(BoxText(), CommonExtension::ToLocalizedText("Quit"));
  EXPECT_EQ(root->backs, 0);
  MessageBoxPopup::ClickNoButton();
  Settle();
  EXPECT_FALSE(*AccountPageManager::OnLogIn);
}
