/*
 * Shows a popup for another app in a scene of its own, loaded on top of the current one. Show
 * leaves the request in static values, because the popup object does not exist yet; BuildScene
 * creates the panels hidden, and Start fills and reveals the one for the requested level. OK leads
 * through the kids lock to the app's link, while Close just hides the popup and unloads its scene.
 */
#include "app/otherapps/AppIconNewPopup.h"

#include "app/root/AppManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/KidLockPopup.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

Engine::PerWorld<IdentificationType> AppIconNewPopup::appType{IdentificationType::Launcher};
Engine::PerWorld<int> AppIconNewPopup::appLevel{1};
Engine::PerWorld<std::string> AppIconNewPopup::titleStr, AppIconNewPopup::detailStr;
Engine::PerWorld<std::shared_ptr<Engine::Sprite>> AppIconNewPopup::iconSprite;

// Keys and icon name are built from the enum name: Launcher gives Launcher_LAUNCHER_TITLE,
// Launcher_LAUNCHER_DETAIL and Launcher_launcher_icon. All values are stored before the load,
// since Start reads them. A later call overwrites them for a popup that is still open.
void AppIconNewPopup::Show(IdentificationType type, int level) {
  std::string name = Engine::EnumName(type);
  Debug::Log("############ AppIconNewPopup type : " + name);
  *appType = type;
  *appLevel = level;
  *titleStr = name + "_LAUNCHER_TITLE";
  *detailStr = name + "_LAUNCHER_DETAIL";
  *iconSprite = ::Resources::Load<Engine::Sprite>(name + "_launcher_icon");
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

// Levels count from 1. With two panels, level 1 gives index 0 and level 2 gives index 1, while
// levels 0 and 3 fall outside and return null.
Engine::GameObject* AppIconNewPopup::LevelPanel() const {
  int index = *appLevel - 1;
  if (index < 0 || index >= static_cast<int>(panel.size())) return nullptr;
  return panel[static_cast<size_t>(index)].Get();
}

void AppIconNewPopup::Start() {
  auto* chosen = LevelPanel();
  if (!chosen) {
    // A level without a panel variant: nothing to show.
    Debug::LogErrorFormat("AppIconNewPopup has no panel for level {0}", *appLevel);
    return;
  }
  Engine::Ref<AppIconNewPopup> self(this);
  // Opened without Show there are no keys: the panel keeps its own texts.
  auto localized = [](const std::string& key) {
    return key.empty() ? key : CommonExtension::ToLocalizedText(key);
  };
  if (auto* content = chosen->GetComponent<AppIconPanel>())
    content->SetAppIconPanel(
        localized(*titleStr), localized(*detailStr), *iconSprite,
        [self] {
          if (self) self->OnClickOkButton();
        },
        [self] {
          if (self) self->OnClickCloseButton();
        });
  // Activated last, so the panel appears with its texts and icon already in place.
  chosen->SetActive(true);
}

void AppIconNewPopup::OnClickOkButton() {
  Engine::Ref<AppIconNewPopup> self(this);
  KidLockPopup::ShowKidsLockPopup([self](bool unlocked) {
    if (!unlocked) return;
    // Reads the type before hiding and keeps a copy for the link. The link opens even if the popup
    // has gone while the lock was up; a lock that is not passed leaves the popup open.
    IdentificationType type = *appType;
    if (self) self->Hide();
    if (auto* app = AppManager::Instance()) app->GoToOpenUrl(type);
  });
}

void AppIconNewPopup::OnClickCloseButton() { Hide(); }

void AppIconNewPopup::Hide() {
  if (auto* chosen = LevelPanel()) chosen->SetActive(false);
  // The component sits on the canvas object, so this hides the whole popup at once, while the
  // unload finishes later. The loaded check skips the unload when the scene is not there.
  gameObject()->SetActive(false);
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

void AppIconNewPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* popup = root->gameObject()->AddComponent<AppIconNewPopup>();
  // Two variants: a large panel and a compact one.
  const Engine::Vector2 sizes[] = {{1200, 800}, {900, 600}};
  // Panels are added in level order, so Panel1 lands at index 0, where LevelPanel looks for level
  // 1. Start relies on this list being filled.
  for (int i = 0; i < 2; ++i) {
    auto* rect = MakePanel(Engine::Format("Panel{0}", i + 1), root, {0, 0}, sizes[i])->rectTransform();
    auto* content = rect->gameObject()->AddComponent<AppIconPanel>();
    // Offsets are from the panel's centre: the title is at 800 / 2 - 80 = 320 in the large panel
    // and 220 in the compact one, and the buttons are at -310 and -210.
    content->titleText = MakeText("TitleText", rect, {0, sizes[i].y / 2 - 80}, {sizes[i].x - 100, 80}, 44);
    content->detailText = MakeText("DetailText", rect, {0, 0}, {sizes[i].x - 100, 240}, 32);
    content->iconImg = MakeImage("Icon", rect, {0, 160}, {160, 160});
    // Shown until the app's own icon replaces it.
    content->iconImg->SetSprite(EngineCore::UI::Theme::IconSprite(EngineCore::UI::Theme::Icon::Star));
    content->iconImg->SetColor(EngineCore::UI::Theme::kAccent);
    auto* ok = MakeButton("OkButton", rect, {180, -sizes[i].y / 2 + 90}, {300, 100}, "OK");
    auto* close = MakeButton("CloseButton", rect, {-180, -sizes[i].y / 2 + 90}, {300, 100});
    EngineCore::UI::Theme::SetIcon(close, EngineCore::UI::Theme::Icon::Close);
    Engine::Ref<AppIconPanel> target(content);
    ok->onClick.AddListener([target] {
      if (target) target->OnClickOkButton();
    });
    close->onClick.AddListener([target] {
      if (target) target->OnClickCloseButton();
    });
    // Hidden until Start picks one, so the variant that is not chosen never shows.
    rect->gameObject()->SetActive(false);
    popup->panel.push_back(rect->gameObject());
  }
}
