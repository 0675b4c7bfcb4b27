#include "app/slides/ProductIntroduction.h"

#include "accounts/service/AccountManager.h"
#include "app/slides/SlideShowManager.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/ui/Text.h"

namespace ProductIntroduction {

namespace {

namespace Theme = EngineCore::UI::Theme;

// A text of the UI text table; a scene built before the table is loaded shows the English one.
std::string Caption(const char* key, const char* english) {
  return MasterTableUIText::GetInfo(key) ? CommonExtension::ToLocalizedText(key) : english;
}

Engine::Image* Character(const char* name, Engine::Transform* parent, Engine::Vector2 position,
                         Theme::CharacterPose pose) {
  auto* image = PopupSceneKit::MakeImage(name, parent, position, {390, 520});
  image->SetSprite(Theme::CharacterSprite(name, pose));
  image->preserveAspect = true;
  image->raycastTarget = false;
  return image;
}

}  // namespace

void BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  // A screen of its own, below the popups, on the theme's sky.
  auto* root = MakeCanvas("ProductIntroduction", 0);
  Character("kivo", root, {-700, -190}, Theme::CharacterPose::Greeting);
  Character("fennix", root, {700, -190}, Theme::CharacterPose::Cheering);
  auto* card = MakePanel("Card", root, {0, 60}, {1040, 620});
  auto* title = MakeText("Title", card->transform(), {0, 180}, {960, 180}, 120, "Lumeno");
  title->alignment = Engine::TextAnchor::MiddleCenter;
  auto* line =
      MakeText("Text", card->transform(), {0, 30}, {960, 120}, 44,
               Caption("PRODUCT_INTRODUCTION_TEXT", "English for children, with a parents' dashboard"));
  line->alignment = Engine::TextAnchor::MiddleCenter;
  // What just happened, once: a finished password reset.
  if (auto notice = Common::AccountManager::TakeNotice(); !notice.empty()) {
    auto* said = MakeText("Notice", card->transform(), {0, -170}, {960, 110}, 36,
                          CommonExtension::ToLocalizedText(notice));
    said->alignment = Engine::TextAnchor::MiddleCenter;
  }
  auto* signUp = MakeButton("SignUpButton", root, {-230, -110}, {400, 120}, Caption("SIGN_UP", "Sign up"));
  Theme::StyleButton(signUp, Theme::kAccent);
  auto* signIn = MakeButton("SignInButton", root, {230, -110}, {400, 120}, Caption("SIGN_IN", "Sign in"));
  signUp->onClick.AddListener([] { SlideShowManager::OpenAccount(/*signUp=*/true); });
  signIn->onClick.AddListener([] { SlideShowManager::OpenAccount(/*signUp=*/false); });
}

}  // namespace ProductIntroduction
