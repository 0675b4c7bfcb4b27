/*
 * Builds the page in code: a row of app buttons, each with an AppContentsItem that is handed its
 * app, level, colour and two state icons, and a back button that unloads the scene. The panel
 * stays inactive meanwhile, so the items find their fields set when the last SetActive wakes them.
 * Titles missing from the UI text table fall back to plain text.
 */
#include "app/otherapps/MoreAppsPopup.h"

#include "app/otherapps/AppContentsItem.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/localization/MasterTableUIText.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/runtime/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

namespace MoreAppsPopup {

void BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  namespace Theme = EngineCore::UI::Theme;
  auto* panel = MakePanel("Panel", root, {0, 0}, {1600, 900})->rectTransform();
  // The list's items wake once the page is built.
  panel->gameObject()->SetActive(false);
  MakeText("Title", panel, {0, 360}, {900, 90}, 56,
           MasterTableUIText::GetInfo("NAVI_MENU_MORE_APPS")
               ? CommonExtension::ToLocalizedText("NAVI_MENU_MORE_APPS")
               : "More apps")
      ->alignment = Engine::TextAnchor::MiddleCenter;
  // Each app with the character that hosts it.
  struct App {
    IdentificationType type;
    const char* character;
  };
  const App apps[] = {{IdentificationType::Rhyme, "kivo"},
                      {IdentificationType::Zentri, "fennix"},
                      {IdentificationType::Books, "tamsin"},
                      {IdentificationType::Songs, "vessa"}};
  // Buttons 320 wide at a step of 360 leave gaps of 40. The centres fall at -540, -180, 180 and
  // 540, so the row is centred; another app needs a new start value.
  float x = -540;
  for (auto [type, character] : apps) {
    // The name, such as Rhyme, also becomes the button object's name, by which it can be found
    // under the panel. In upper case it gives the key RHYME_LAUNCHER_TITLE.
    std::string name(Engine::EnumName(type));
    // The app's title from the UI text table, else its name.
    std::string title = Engine::Strings::ToUpper(name) + "_LAUNCHER_TITLE";
    auto* button =
        MakeButton(name, panel, {x, 0}, {320, 420},
                   MasterTableUIText::GetInfo(title) ? CommonExtension::ToLocalizedText(title) : name);
    if (auto* label = dynamic_cast<Engine::RectTransform*>(button->transform()->Find("Text"))) {
      label->SetAnchoredPosition({0, -80});
      label->SetSizeDelta({300, 70});
    }
    auto* picture = MakeImage("Picture", button->transform(), {0, 80}, {200, 240});
    picture->SetSprite(Theme::CharacterSprite(character));
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    picture->transform()->SetAsFirstSibling();
    auto* item = button->gameObject()->AddComponent<AppContentsItem>();
    item->appType = type;
    item->level = 1;
    item->instolledColor = Engine::Color(0.36f, 0.72f, 0.29f, 1);
    // A downward arrow for an app still to get, a star by the installed one's text.
    auto* down = MakeImage("DownIcon", button->transform(), {0, -160}, {80, 80});
    down->SetSprite(Theme::IconSprite(Theme::Icon::Next));
    // A quarter turn clockwise makes the downward arrow out of the Next icon.
    down->transform()->SetLocalEulerAngles({0, 0, -90});
    down->raycastTarget = false;
    item->downIcon = down->gameObject();
    // Star and text share one parent, so the item can switch both through a single object.
    auto* installed = MakeRect("DownCompleteIcon", button->transform(), {0, -160}, {200, 80});
    auto* mark = MakeImage("Mark", installed, {-60, 0}, {60, 60});
    mark->SetSprite(Theme::IconSprite(Theme::Icon::Star));
    mark->raycastTarget = false;
    MakeText("Text", installed, {40, 0}, {140, 60}, 28);
    item->downCompleteIcon = installed->gameObject();
    x += 360;
  }
  auto* back = MakeButton("BackButton", panel, {-720, 380}, {120, 100});
  Theme::SetIcon(back, Theme::Icon::Back);
  back->onClick.AddListener([] {
    if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
  });
  panel->gameObject()->SetActive(true);
}

}  // namespace MoreAppsPopup
