#include "app/scenes/PlaceholderPage.h"

#include <array>
#include <cctype>

#include "appbase/navigation/AppNavigator.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/SceneBuilders.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/ui/Canvas.h"

namespace AppScenes {

namespace {

// Screens of the app listed among the activities' scenes.
constexpr std::array kAppScreens = {SceneLevel::CreateProfileVAZPopup,
                                    SceneLevel::OfflineMainScene,
                                    SceneLevel::DownloadWholeAssetBundleLoadingScene,
                                    SceneLevel::TownIntro,
                                    SceneLevel::TownCurriculum,
                                    SceneLevel::ModeSelectScene,
                                    SceneLevel::ProductIntroductionScene,
                                    SceneLevel::PlacementTest,
                                    SceneLevel::Settings_OfflineMode};

bool IsFillerWord(std::string_view word) {
  return word == "Exercise" || word == "Exercies" || word == "scene" || word == "Scene";
}

}  // namespace

bool IsActivityScene(std::string_view sceneName) {
  auto level = Engine::EnumParse<SceneLevel>(sceneName);
  if (!level || *level < SceneLevel::Exercise_Song) return false;
  for (auto screen : kAppScreens)
    if (*level == screen) return false;
  return true;
}

std::string ReadableActivityName(std::string_view sceneName) {
  // Words are split at underscores and where a capital follows a small letter.
  std::string name;
  std::string word;
  auto flush = [&] {
    if (!word.empty() && !IsFillerWord(word)) {
      if (!name.empty()) name += ' ';
      word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
      name += word;
    }
    word.clear();
  };
  for (size_t i = 0; i < sceneName.size(); ++i) {
    char c = sceneName[i];
    if (c == '_') {
      flush();
      continue;
    }
    if (std::isupper(static_cast<unsigned char>(c)) && i > 0 &&
        std::islower(static_cast<unsigned char>(sceneName[i - 1])))
      flush();
    word += c;
  }
  flush();
  return name.empty() ? std::string(sceneName) : name;
}

void BuildPlaceholderPage(const std::string& sceneName) {
  using namespace PopupSceneKit;
  namespace Theme = EngineCore::UI::Theme;
  // The page stands on the theme's sky: its dimmer only takes the touches.
  auto* root = MakeCanvas(sceneName, 0);
  auto* title = MakeText("ActivityName", root, {0, 60}, {1500, 240}, 96, ReadableActivityName(sceneName));
  title->alignment = Engine::TextAnchor::MiddleCenter;
  auto* back = MakeButton("BackButton", root, {-820, 420}, {180, 140});
  Theme::StyleButton(back, Theme::kAccent);
  Theme::SetIcon(back, Theme::Icon::Back);
  // One press leaves the page; the app goes back to where the activity was opened from.
  back->onClick.AddListener([back = Engine::Ref<Engine::Button>(back)] {
    if (!back || !back->interactable()) return;
    back->SetInteractable(false);
    if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
  });
}

void BuildBlankScreen(const std::string& sceneName) {
  auto* root = Engine::GameObject::Create(sceneName);
  root->AddComponent<Engine::RectTransform>();
  auto* canvas = root->AddComponent<Engine::Canvas>();
  canvas->sortingOrder = -100;
  canvas->overrideSorting = true;
  EngineCore::UI::SceneBuilders::ScaleWithScreen(canvas, PopupSceneKit::kLayoutSize);
  EngineCore::UI::Theme::AddBackdrop(canvas);
}

}  // namespace AppScenes
