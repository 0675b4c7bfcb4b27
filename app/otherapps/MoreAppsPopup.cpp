#include "app/otherapps/MoreAppsPopup.h"

#include "app/otherapps/AppContentsItem.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

namespace MoreAppsPopup {

void BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* panel = MakeRect("Panel", root, {0, 0}, {1600, 900});
  // The list's items wake once the page is built.
  panel->gameObject()->SetActive(false);
  const IdentificationType apps[] = {IdentificationType::Rhyme, IdentificationType::Zentri,
                                     IdentificationType::Books, IdentificationType::Songs};
  float x = -540;
  for (IdentificationType type : apps) {
    std::string name(Engine::EnumName(type));
    auto* button = MakeButton(name, panel, {x, 0}, {320, 420}, name);
    auto* item = button->gameObject()->AddComponent<AppContentsItem>();
    item->appType = type;
    item->level = 1;
    item->instolledColor = Engine::Color(0.36f, 0.72f, 0.29f, 1);
    item->downIcon = MakeImage("DownIcon", button->transform(), {0, -160}, {80, 80})->gameObject();
    auto* installed = MakeRect("DownCompleteIcon", button->transform(), {0, -160}, {200, 80});
    MakeImage("Mark", installed, {-60, 0}, {60, 60});
    MakeText("Text", installed, {40, 0}, {140, 60}, 28);
    item->downCompleteIcon = installed->gameObject();
    x += 360;
  }
  auto* back = MakeButton("BackButton", panel, {-720, 380}, {120, 100}, "<");
  back->onClick.AddListener([] {
    if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
  });
  panel->gameObject()->SetActive(true);
}

}  // namespace MoreAppsPopup
