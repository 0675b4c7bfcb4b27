#include "app/scenes/PlaceholderPage.h"

#include <array>
#include <cctype>

#include "appbase/navigation/AppNavigator.h"
#include "appbase/scenes/SceneLevel.h"
#include "engine/popups/PopupSceneKit.h"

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
  auto* root = MakeCanvas(sceneName, 0);
  if (auto* dim = root->Find("Dim"))
    if (auto* backdrop = dim->GetComponent<Engine::Image>()) backdrop->SetColor({0.12f, 0.2f, 0.36f, 1.0f});
  auto* title = MakeText("ActivityName", root, {0, 60}, {1500, 240}, 96, ReadableActivityName(sceneName));
  title->alignment = Engine::TextAnchor::MiddleCenter;
  title->SetColor({1, 1, 1, 1});
  auto* backImage = MakeImage("BackButton", root, {-820, 420}, {180, 140});
  backImage->SetColor({1.0f, 0.85f, 0.3f, 1.0f});
  auto* back = backImage->gameObject()->AddComponent<Engine::Button>();
  back->targetGraphic = backImage;
  auto* arrow = MakeText("Text", backImage->transform(), {0, 0}, {180, 140}, 96, "\xE2\x86\x90");
  arrow->alignment = Engine::TextAnchor::MiddleCenter;
  arrow->SetColor({0.1f, 0.1f, 0.15f, 1.0f});
  // One press leaves the page; the app goes back to where the activity was opened from.
  back->onClick.AddListener([back = Engine::Ref<Engine::Button>(back)] {
    if (!back || !back->interactable()) return;
    back->SetInteractable(false);
    if (auto* app = AppNavigator::Instance()) app->BeforeSceneChange();
  });
}

}  // namespace AppScenes
