/*
 * Builds the account scene in code. BuildScene makes the canvas, the title bar and the page
 * manager, then one object per page, whose elements a Column places from top to bottom while their
 * pointers go into the page's fields. The pages' OnCreate runs after that, because it attaches
 * listeners to those elements. RegisterScene hands the builders to the scene manager by name, and
 * Manager finds the page manager again by its object name.
 */
#include "accounts/pages/AccountScene.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "accounts/pages/AccountChangeEmail.h"
#include "accounts/pages/AccountChangeEmailWithVerificationCode.h"
#include "accounts/pages/AccountChangePassword.h"
#include "accounts/pages/AccountLogIn.h"
#include "accounts/pages/AccountLogOut.h"
#include "accounts/pages/AccountResetPassword.h"
#include "accounts/pages/AccountResetPasswordWithVerificationCode.h"
#include "accounts/pages/AccountSignUp.h"
#include "accounts/pages/AccountSignUpWithLink.h"
#include "accounts/pages/AccountSignUpWithVerificationCode.h"
#include "accounts/pages/SignInPopup.h"
#include "accounts/service/AccountManager.h"
#include "accounts/terms/TermsContent.h"
#include "appbase/navigation/AppNavigator.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/MessageBoxPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/state/CommonGlobalStateData.h"
#include "engine/widgets/InputLimits.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeProps.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/SceneManager.h"

namespace AccountScene {

namespace {

using namespace PopupSceneKit;
using Engine::Vector2;

// What the pages' buttons say and what their empty fields ask for, by object name.
const std::map<std::string_view, std::string_view> kWords = {
    {"googleLogInButton", "Sign in with Google"},
    {"appleLogInButton", "Sign in with Apple"},
    {"logOutButton", "Log out"},
    {"changePasswordButton", "Change password"},
    {"forgotPasswordButton", "Forgot password?"},
    {"logInButton", "Log in"},
    {"createAccountButton", "Create account"},
    {"resendButton", "Send again"},
    {"okButton", "OK"},
    {"sendVerificationCodeButton", "Send a code"},
    {"resendVerificationCodeButton", "Send the code again"},
    {"resendVerificationCodebutton", "Send the code again"},
    {"emailInputField", "E-mail"},
    {"mobileInputField", "Mobile number"},
    {"passwordInputField", "Password"},
    {"retypePasswordInputField", "Password again"},
    {"passwordRetypeInputField", "Password again"},
    {"verificationCodeInputField", "Code"},
    {"newEmailInputField", "New e-mail"},
    {"currentPasswordInputField", "Current password"},
    {"newPasswordInputField", "New password"},
};

// Looks a caption up by object name. A name without an entry comes back unchanged, so a button or
// hint missing from the table shows its raw object name.
std::string WordsOf(const std::string& name) {
  auto words = kWords.find(name);
  return words == kWords.end() ? name : std::string(words->second);
}

// Lays a page's elements out in one column from the top.
struct Column {
  // The object new rows are placed under: the page's own rectangle once MakePage has run.
  Engine::Transform* parent;
  // Height of the next free row; it falls as rows are taken.
  float y = 380;
  // Height of the row taken last, which Beside reads.
  float rowY = 380;

  // Hands out the next row and moves on by its height plus a gap of 20. From a fresh column,
  // Next(60) gives y 380 and leaves 300; a following Next() gives 300 and leaves 190, while rowY
  // stays at 300 for anything put beside it.
  Vector2 Next(float height = 90) {
    rowY = y;
    Vector2 at{0, y};
    y -= height + 20;
    return at;
  }
  // `x` across on the row made last (things that share a row, or that show one at a time).
  Vector2 Beside(float x) const { return {x, rowY}; }
  Engine::Text* Text(const std::string& name) { return MakeText(name, parent, Next(60), {1000, 60}, 32); }
  // Takes no row of its own: the caller gives the position, as a rule through Beside.
  Engine::Text* TextAt(const std::string& name, Vector2 at, float width, std::string words = {}) {
    return MakeText(name, parent, at, {width, 60}, 32, std::move(words));
  }
  Engine::Button* Button(const std::string& name) {
    return MakeButton(name, parent, Next(), {600, 90}, WordsOf(name));
  }
  Engine::Button* ButtonAt(const std::string& name, Vector2 at, float width) {
    return MakeButton(name, parent, at, {width, 90}, WordsOf(name));
  }
  // Makes an input field with its text and its hint, and sets the length limit from the content
  // type. With `under` given no row is used up, since the tab object has already taken one;
  // otherwise the field takes the next row.
  Engine::InputField* Input(
      const std::string& name, Engine::Transform* under = nullptr,
      Engine::InputField::ContentType type = Engine::InputField::ContentType::Standard) {
    // A field inside its tab object sits on that object.
    auto* image =
        under ? MakeField(name, under, {0, 0}, {800, 90}) : MakeField(name, parent, Next(), {800, 90});
    auto* field = image->gameObject()->AddComponent<Engine::InputField>();
    field->textComponent = MakeText("Text", image->transform(), {0, 0}, {780, 80}, 32);
    auto* hint = MakeText("Placeholder", image->transform(), {0, 0}, {780, 80}, 32, WordsOf(name));
    // A softer ink than typed text, still plain on the light field.
    hint->SetColor(Engine::Color(0.36f, 0.36f, 0.42f));
    field->placeholder = hint;
    field->contentType = type;
    // The limit hangs on the content type alone: an integer field counts as a mobile number, and a
    // Standard one falls to the default and gets the limit of a verification code. A Standard
    // field for some other text would need a limit of its own.
    switch (type) {
      case Engine::InputField::ContentType::EmailAddress:
        field->characterLimit = InputLimits::kEmail;
        break;
      case Engine::InputField::ContentType::Password:
        field->characterLimit = InputLimits::kPassword;
        break;
      case Engine::InputField::ContentType::IntegerNumber:
        field->characterLimit = InputLimits::kMobileNumber;
        break;
      default:
        field->characterLimit = InputLimits::kVerificationCode;
    }
    return field;
  }
  Engine::InputField* Password(const std::string& name) {
    return Input(name, nullptr, Engine::InputField::ContentType::Password);
  }
  Engine::Toggle* Toggle(const std::string& name) { return ToggleAt(name, Next(60)); }
  // Places the box at a given spot without taking a row; the check mark inside it is the graphic
  // the toggle works with.
  Engine::Toggle* ToggleAt(const std::string& name, Vector2 at) {
    auto* image = MakeImage(name, parent, at, {60, 60});
    auto* toggle = image->gameObject()->AddComponent<Engine::Toggle>();
    auto* checkmark = MakeImage("Checkmark", image->transform(), {0, 0}, {40, 40});
    toggle->graphic = checkmark;
    EngineCore::UI::Theme::SetCheckBox(image, checkmark, EngineCore::UI::Theme::kButton);
    return toggle;
  }
  Engine::GameObject* Object(const std::string& name, float height = 60) {
    return MakeRect(name, parent, Next(height), {300, height})->gameObject();
  }
  // Leaves the column where it is, so several objects can lie on the same row and take turns
  // showing.
  Engine::GameObject* ObjectAt(const std::string& name, Vector2 at, float height = 60) {
    return MakeRect(name, parent, at, {300, height})->gameObject();
  }
};

// Makes the page object, registers it with the manager and starts the column afresh at 380 under
// the new page. It has to run before the page's elements are made, or they would land under the
// page before it.
template <class Page>
Page* MakePage(Common::AccountPageManager* manager, const char* name, Column& column) {
  auto* rect = MakeRect(name, manager->transform(), {0, -40}, {1200, 900});
  auto* page = rect->gameObject()->AddComponent<Page>();
  column = Column{rect};
  manager->AddPage(page);
  return page;
}

// Takes two rows, and the order of the calls matters, because Beside refers to the row taken last.
// In a fresh column the switch and both names lie at 380, and both input objects at 300. Taking
// another row in between would pull the parts of a pair apart.
void MakeTabs(Common::UserInputTabs& tabs, Column& c) {
  // One row for the tab switch and its two names, one for the field the tab shows.
  tabs.emailMobileTab = c.Object("emailMobileTab");
  tabs.emailToggle = c.ToggleAt("emailToggle", c.Beside(-420));
  // The e-mail tab is the chosen one at first, set without raising a change event.
  tabs.emailToggle->SetIsOnWithoutNotify(true);
  // The chosen tab's name shows beside the switch, the other one is faded out in its place.
  tabs.emailText = c.TextAt("emailText", c.Beside(-140), 440, "E-mail");
  tabs.mobileText = c.TextAt("mobileText", c.Beside(-140), 440, "Mobile number");
  tabs.emailInputObject = c.Object("emailInputObject", 90);
  // Passing the tab object as parent makes the field show and hide together with it.
  tabs.emailInputField = c.Input("emailInputField", tabs.emailInputObject->transform(),
                                 Engine::InputField::ContentType::EmailAddress);
  // Lies exactly over the e-mail object; Beside(0) repeats that row's place.
  tabs.mobileInputObject = c.ObjectAt("mobileInputObject", c.Beside(0), 90);
  tabs.countryCodeButton =
      MakeButton("countryCodeButton", tabs.mobileInputObject->transform(), {-500, 0}, {160, 90});
  // The field beside the picker.
  tabs.countryCodeText =
      MakeText("countryCodeText", tabs.countryCodeButton->transform(), {0, 0}, {150, 80}, 32, "+82");
  tabs.mobileInputField = c.Input("mobileInputField", tabs.mobileInputObject->transform(),
                                  Engine::InputField::ContentType::IntegerNumber);
}

// Uses three rows of 60 with their gaps, 240 in height altogether, so it is called last on the
// pages that have logos.
void MakeLogos(Common::AppLogos& logos, Column& c) {
  logos.vaz_logo = c.Object("vaz_logo");
  logos.steam_logo = c.Object("steam_logo");
  logos.hoplark_logo = c.Object("hoplark_logo");
}

// The Google and Apple buttons and the centre mark of the sign-in and sign-up pages.
template <class Page>
void MakeSignOn(Page* page, Column& c) {
  // Side by side on one row.
  c.Next();
  // The bare Next() above opens the row that both buttons share; without it they would cover the
  // element made before. Their positions are 580 apart and each is 560 wide, which leaves a gap of
  // 20.
  page->sso.googleLogInButton = c.ButtonAt("googleLogInButton", c.Beside(-290), 560);
  page->sso.appleLogInButton = c.ButtonAt("appleLogInButton", c.Beside(290), 560);
  page->center = MakeRect("center", page->transform(), {0, 0}, {0, 0});
}

// The head of a verification page: the description and the user the code or link went to.
template <class Page>
void MakeAddressee(Page* page, Column& c) {
  // Fits page types that have both members under these names; another type fails to compile.
  page->descriptionText = c.Text("descriptionText");
  page->userText = c.Text("userText");
}

// A log-out page: who is signed in (beside the account icon where the page has one), log-out
// and the password change.
template <class Page>
void MakeLogOutPage(Common::AccountPageManager* manager, const char* name, Column& c) {
  auto* page = MakePage<Page>(manager, name, c);
  page->userText = c.Text("userText");
  // Decided at compile time: for a page type without iconImage the branch is dropped and no row is
  // taken. With the icon the log-out button lies at 190, without it at 300.
  if constexpr (requires { page->iconImage; })
    page->iconImage = MakeImage("iconImage", page->transform(), c.Next(), {90, 90});
  page->logOutButton = c.Button("logOutButton");
  page->changePasswordButton = c.Button("changePasswordButton");
}

}  // namespace

// Builds the whole scene in one go. Every page follows the same pattern: MakePage first, then its
// elements in the order they appear from top to bottom. The one Column is passed along and started
// again by each MakePage.
void BuildScene(Engine::Scene) {
  using namespace Common;
  auto* root = MakeCanvas(kSceneName, 0);
  // Manager looks this object up by name, so the string has to match the one there.
  auto* managerRect = MakeRect("AccountPageManager", root, {0, 0}, {1920, 1080});
  auto* manager = managerRect->gameObject()->AddComponent<AccountPageManager>();
  manager->titleText = MakeText("TitleText", root, {0, 480}, {1200, 80}, 40);
  manager->backButton = MakeBackButton("BackButton", root, {-860, 480}, {120, 90});
  // The Korean embedded edition leaves to its launcher unless the account was opened from the
  // settings.
  manager->leavesToPreviousScene = [] {
    // For account types other than 3 the answer is yes at once. For type 3 it takes both a
    // navigator and Settings as the previous scene, so without a navigator the answer is no.
    auto* app = AppNavigator::Instance();
    return AccountManager::AccType() != 3 || (app && app->GetPrevScene() == SceneLevel::Settings);
  };
  manager->askToOpenLauncher = [] {
    MessageBoxPopup::ShowMessageBox(
        CommonExtension::ToLocalizedText("Quit"), true,
        [] {
          // The navigator is looked up when the box is answered, not when it opens, and a missing
          // one is passed over.
          if (auto* app = AppNavigator::Instance()) app->OpenLauncher();
        },
        nullptr);
  };

  // The parent given here is only a start value; the first MakePage replaces the column before
  // anything is placed.
  Column c{managerRect};
  // The longest of the columns shows how the rows add up: tabs at 380 and 300, password at 190,
  // the three buttons at 80, -30 and -140, the toggle at -250, and the sign-on buttons at -330.
  auto* logIn = MakePage<AccountLogIn>(manager, "AccountLogIn", c);
  MakeTabs(logIn->tabs, c);
  logIn->passwordInputField = c.Password("passwordInputField");
  logIn->forgotPasswordButton = c.Button("forgotPasswordButton");
  logIn->logInButton = c.Button("logInButton");
  logIn->createAccountButton = c.Button("createAccountButton");
  logIn->rememberMeToggle = c.Toggle("rememberMeToggle");
  MakeSignOn(logIn, c);

  auto* signUp = MakePage<AccountSignUp>(manager, "AccountSignUp", c);
  signUp->descriptionText = c.Text("descriptionText");
  MakeTabs(signUp->tabs, c);
  signUp->passwordInputField = c.Password("passwordInputField");
  signUp->retypePasswordInputField = c.Password("retypePasswordInputField");
  signUp->createAccountButton = c.Button("createAccountButton");
  // The region's footer: one of them shows.
  signUp->footerEng = c.Object("footerEng");
  // These three share the English footer's row and take none themselves, so the sign-on row
  // follows directly below, however many footers there are. AccountSignUp::OnShow picks the one
  // for the language.
  signUp->footerKor = c.ObjectAt("footerKor", c.Beside(0));
  signUp->footerViet = c.ObjectAt("footerViet", c.Beside(0));
  signUp->footerInd = c.ObjectAt("footerInd", c.Beside(0));
  MakeSignOn(signUp, c);

  auto* link = MakePage<AccountSignUpWithLink>(manager, "AccountSignUpWithLink", c);
  MakeAddressee(link, c);
  link->resendButton = c.Button("resendButton");
  link->okButton = c.Button("okButton");
  MakeLogos(link->logos, c);

  auto* code = MakePage<AccountSignUpWithVerificationCode>(manager, "AccountSignUpWithVerificationCode", c);
  MakeAddressee(code, c);
  // No content type is given, so the field is Standard and gets the verification code limit.
  code->verificationCodeInputField = c.Input("verificationCodeInputField");
  code->resendButton = c.Button("resendButton");
  code->okButton = c.Button("okButton");
  MakeLogos(code->logos, c);

  auto* reset = MakePage<AccountResetPassword>(manager, "AccountResetPassword", c);
  MakeTabs(reset->tabs, c);
  reset->descriptionText = c.Text("descriptionText");
  reset->sendVerificationCodeButton = c.Button("sendVerificationCodeButton");
  MakeLogos(reset->logos, c);

  auto* resetCode = MakePage<AccountResetPasswordWithVerificationCode>(
      manager, "AccountResetPasswordWithVerificationCode", c);
  MakeAddressee(resetCode, c);
  resetCode->verificationCodeInputField = c.Input("verificationCodeInputField");
  resetCode->passwordInputField = c.Password("passwordInputField");
  resetCode->passwordRetypeInputField = c.Password("passwordRetypeInputField");
  resetCode->okButton = c.Button("okButton");
  resetCode->resendVerificationCodeButton = c.Button("resendVerificationCodeButton");
  MakeLogos(resetCode->logos, c);

  auto* email = MakePage<AccountChangeEmail>(manager, "AccountChangeEmail", c);
  email->emailText = c.Text("emailText");
  email->descriptionText = c.Text("descriptionText");
  email->newEmailInputField =
      c.Input("newEmailInputField", nullptr, Engine::InputField::ContentType::EmailAddress);
  email->sendVerificationCodeButton = c.Button("sendVerificationCodeButton");

  auto* emailCode =
      MakePage<AccountChangeEmailWithVerificationCode>(manager, "AccountChangeEmailWithVerificationCode", c);
  emailCode->descriptionText = c.Text("descriptionText");
  emailCode->emailText = c.Text("emailText");
  emailCode->verificationCodeInputField = c.Input("verificationCodeInputField");
  emailCode->okButton = c.Button("okButton");
  // The small b in "button" is part of the kWords key too. Changing the string in only one of the
  // two places would put the raw object name on the button.
  emailCode->resendVerificationCodebutton = c.Button("resendVerificationCodebutton");

  auto* password = MakePage<AccountChangePassword>(manager, "AccountChangePassword", c);
  password->currentPasswordInputField = c.Password("currentPasswordInputField");
  password->newPasswordInputField = c.Password("newPasswordInputField");
  password->retypePasswordInputField = c.Password("retypePasswordInputField");
  password->okButton = c.Button("okButton");
  MakeLogos(password->logos, c);

  MakeLogOutPage<AccountLogOut>(manager, "AccountLogOut", c);
  MakeLogOutPage<AccountLogOutVaz>(manager, "AccountLogOutVaz", c);

  // Has to stay last. The pages check their elements for null before adding listeners, so an
  // OnCreate that ran before the fields were filled would raise no error and leave buttons that do
  // nothing.
  for (auto* page : manager->pages) page->OnCreate();
}

// Only passes the builders on and builds nothing itself. It has to run before one of these scenes
// is loaded by name, as SignInPopup::Show does.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  Engine::SceneManager::RegisterScene(Common::TermsContent::kSceneName, &Common::TermsContent::BuildScene);
  Engine::SceneManager::RegisterScene(Common::SignInPopup::kSceneName, &Common::SignInPopup::BuildScene);
}

Common::AccountPageManager* Manager() {
  // Searches on each call and keeps no pointer, so a caller never gets a manager remembered from a
  // scene that is gone. Callers have to allow for null.
  auto* go = Engine::GameObject::Find("AccountPageManager");
  return go ? go->GetComponent<Common::AccountPageManager>() : nullptr;
}

}  // namespace AccountScene
