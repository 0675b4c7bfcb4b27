/*
 * Builds and runs the learn-more popup: three variants with the same layout and different banner
 * colours, of which one stays visible. BuildScene assembles everything while the component's
 * object is inactive, then activates it so that Awake finds the close button. Start later picks
 * the variant from the current language. Both buttons lead to Hide, which unloads the scene that
 * Show loaded.
 */
#include "appbase/popups/LearnmorePopup.h"

#include "engine/extensions/CommonExtension.h"
#include "engine/localization/LocalizedTextManager.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

void LearnmorePopup::Show() {
  if (Engine::SceneManager::IsSceneLoaded(LearnMorePopupSceneName)) return;
  Engine::SceneManager::LoadSceneAsync(LearnMorePopupSceneName, Engine::LoadSceneMode::Additive);
}

void LearnmorePopup::Awake() {
  // Without a close button there is nothing to bind. The listener holds a checked reference
  // because the click can come after the popup is destroyed.
  if (!closeButton) return;
  Engine::Ref<LearnmorePopup> self(this);
  closeButton->onClick.AddListener([self] {
    if (self) self->OnClickCloseButton();
  });
}

void LearnmorePopup::Start() {
  using L = Engine::SystemLanguage;
  L language = LocalizedTextManager::Language();
  // These numbers are positions in bgObj, so they depend on the order in which BuildScene adds the
  // variants.
  ChangeType(language == L::Korean ? 1 : language == L::Vietnamese ? 2 : 0);
}

// An index outside the list hides every variant, since no position equals it. Empty references are
// skipped.
void LearnmorePopup::ChangeType(int index) {
  for (size_t i = 0; i < bgObj.size(); ++i)
    if (bgObj[i]) bgObj[i]->SetActive(static_cast<int>(i) == index);
}

void LearnmorePopup::Hide() {
  // Deactivates at once; the unload that follows is asynchronous.
  gameObject()->SetActive(false);
  if (Engine::SceneManager::IsSceneLoaded(LearnMorePopupSceneName))
    Engine::SceneManager::UnloadSceneAsync(LearnMorePopupSceneName);
}

namespace {

namespace Theme = EngineCore::UI::Theme;

// One variant of the popup: what the learning summary shows parents and how to turn it on, beside
// Kivo holding up its chart. The variants share their look; each is shown for its language group.
void BuildVariant(Engine::Transform* variant, Engine::Color banner) {
  using namespace PopupSceneKit;
  // Everything below hangs from this page, so hiding the variant's object hides its whole content.
  auto* page = MakeImage("Page", variant, {0, -20}, {1500, 860});
  Theme::StylePanel(page);
  auto* top = MakeImage("Banner", page->transform(), {0, 350}, {1400, 110});
  Theme::StylePanel(top, banner);
  MakeText("Title", top->transform(), {0, 0}, {1200, 90}, 52,
           CommonExtension::ToLocalizedText("LEARN_MORE_TITLE"))
      ->alignment = Engine::TextAnchor::MiddleCenter;
  auto* chart = MakeImage("Chart", page->transform(), {-470, 40}, {360, 300});
  Theme::StylePanel(chart, Theme::kLightPanel);
  auto* bars = MakeImage("Bars", chart->transform(), {0, 10}, {220, 220});
  // The icon is tinted with the button colour, while the character sprite further down keeps its
  // own colours.
  bars->SetSprite(Theme::IconSprite(Theme::Icon::LearningSummary));
  bars->SetColor(Theme::kButton);
  bars->preserveAspect = true;
  auto* kivo = MakeImage("Kivo", page->transform(), {-470, -230}, {240, 240});
  kivo->SetSprite(Theme::CharacterSprite("kivo"));
  kivo->preserveAspect = true;
  struct Line {
    const char* key;
    Theme::Icon icon;
  };
  // Each key serves twice: as the row object's name and as the localization key of its text.
  const Line lines[] = {{"LEARN_MORE_REPORTS", Theme::Icon::Book},
                        {"LEARN_MORE_SCORES", Theme::Icon::Star},
                        {"LEARN_MORE_SIGN_IN", Theme::Icon::Profile}};
  // The rows sit at y = 150, -25 and -200: each is 150 high and the step is 175, which leaves a
  // gap of 25.
  float y = 150;
  for (const auto& line : lines) {
    auto* row = MakeImage(line.key, page->transform(), {210, y}, {860, 150});
    Theme::StylePanel(row, Theme::kLightPanel);
    auto* mark = MakeImage("Icon", row->transform(), {-360, 0}, {96, 96});
    mark->SetSprite(Theme::IconSprite(line.icon));
    mark->SetColor(Theme::kButton);
    mark->preserveAspect = true;
    MakeText("Text", row->transform(), {60, 0}, {700, 140}, 36, CommonExtension::ToLocalizedText(line.key))
        ->alignment = Engine::TextAnchor::MiddleLeft;
    y -= 175;
  }
}

}  // namespace

void LearnmorePopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(LearnMorePopupSceneName);
  // The popup's fields are set before it wakes: its close button is bound then.
  auto* holder = Engine::GameObject::Create("LearnMore");
  // The variants and buttons become siblings of this object under root, so switching it off and on
  // does not touch their own active state.
  holder->transform()->SetParent(root, false);
  holder->SetActive(false);
  auto* popup = holder->AddComponent<LearnmorePopup>();
  const Engine::Color banners[] = {Theme::kAccent, {0.4f, 0.75f, 0.7f, 1}, {0.55f, 0.8f, 0.4f, 1}};
  // The loop index ties three things together: the object's name, its banner colour and its place
  // in bgObj. Reordering the colours changes which language group gets which one.
  for (int i = 0; i < 3; ++i) {
    auto* variant = MakeRect(Engine::Format("Background{0}", i), root, {0, 0}, {1600, 900});
    BuildVariant(variant, banners[i]);
    popup->bgObj.push_back(variant->gameObject());
  }
  // One pair of buttons under root serves all variants, so changing the variant leaves them in
  // place.
  popup->closeButton = MakeButton("CloseButton", root, {700, 380}, {100, 100});
  EngineCore::UI::Theme::SetIcon(popup->closeButton.Get(), EngineCore::UI::Theme::Icon::Close);
  popup->activateHoplarkButton = MakeButton("ActivateButton", root, {210, -375}, {400, 110},
                                            CommonExtension::ToLocalizedText("LEARN_MORE_OK"));
  Theme::StyleButton(popup->activateHoplarkButton.Get(), Theme::kAccent);
  // Offline or signed out there is nothing to turn on here: the button closes the popup.
  Engine::Ref<LearnmorePopup> self(popup);
  // Awake binds only the close button, so this listener is added here.
  popup->activateHoplarkButton->onClick.AddListener([self] {
    if (self) self->OnClickCloseButton();
  });
  // Waking happens here, after all fields are set; activating earlier would make Awake return
  // without binding the close button.
  holder->SetActive(true);
}
