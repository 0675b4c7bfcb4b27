/*
 * Builds the bar's objects in code and hands them to the public fields of one QSKNavi component,
 * which fills in the profile and binds the presses when it wakes. The bar therefore stays inactive
 * from its creation until its last field is set, and only then is switched on. The menu panel
 * hangs under the bar, while the catcher behind it hangs directly under the canvas. Positions on
 * the bar are measured from its centre.
 */
#include "lessons/map/NavigationBar.h"

#include <algorithm>

#include "engine/popups/PopupSceneKit.h"
#include "engine/popups/PopupText.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/ui/Image.h"

namespace Lessons::NavigationBar {

namespace {
using PopupSceneKit::MakeButton;
using PopupSceneKit::MakeImage;
using PopupSceneKit::MakeRect;
using PopupSceneKit::MakeText;
using PopupText::Caption;
namespace Theme = EngineCore::UI::Theme;
// Distance between the centres of neighbouring slots; with buttons 100 wide it leaves a gap of 50.
constexpr float kStep = 150;
}  // namespace

QSKNavi* Build(Engine::Transform* canvas, const Place& place) {
  // The catcher first: it lies over the scene and under the bar and its menu.
  auto* background = MakeButton("MenuBackground", canvas, {0, 0}, {1920, 1080});
  background->GetComponent<Engine::Image>()->SetColor({0, 0, 0, 0.3f});
  Theme::MarkPlain(background->GetComponent<Engine::Image>());
  // Anchors in opposite corners and a size delta of zero stretch the catcher over the whole
  // canvas, whatever size that has.
  auto* backgroundRect = static_cast<Engine::RectTransform*>(background->transform());
  backgroundRect->SetAnchorMin({0, 0});
  backgroundRect->SetAnchorMax({1, 1});
  backgroundRect->SetSizeDelta({0, 0});
  background->gameObject()->SetActive(false);

  auto* bar = MakeRect("NavigationBar", canvas, place.centre, {1920, 120});
  // QSKNavi binds its buttons in Awake and skips empty fields, so a bar that woke on AddComponent
  // would have buttons that answer nothing.
  bar->gameObject()->SetActive(false);
  auto* navi = bar->gameObject()->AddComponent<QSKNavi>();
  navi->backgroundButton = background;
  navi->profileButton = MakeButton("ProfileButton", bar, {place.left, 0}, {100, 100});
  navi->mainCharacterImage = navi->profileButton->GetComponent<Engine::Image>();
  navi->profileNameText = MakeText("ProfileName", bar, {place.left + kStep, 0}, {200, 60}, 32);
  // From the right: menu (and close in its place), mode, rewards, music, settings.
  auto slot = [&place](int n) { return Engine::Vector2{place.right - kStep * static_cast<float>(n), 0}; };
  // With the default right of 800 the slots lie at x 800, 650, 500, 350 and 200.
  navi->menuButton = MakeButton("MenuButton", bar, slot(0), {100, 100});
  navi->closeButton = MakeButton("CloseButton", bar, slot(0), {100, 100});
  navi->closeButton->gameObject()->SetActive(false);
  navi->modeSelectButton = MakeButton("ModeSelectButton", bar, slot(1), {100, 100});
  navi->rewardButton = MakeButton("RewardButton", bar, slot(2), {100, 100});
  Theme::SetIcon(navi->profileButton.Get(), Theme::Icon::Profile);
  Theme::SetIcon(navi->rewardButton.Get(), Theme::Icon::Star);
  Theme::SetIcon(navi->modeSelectButton.Get(), Theme::Icon::Home);
  Theme::SetIcon(navi->menuButton.Get(), Theme::Icon::Menu);
  Theme::SetIcon(navi->closeButton.Get(), Theme::Icon::Close);
  // The music switch shows notes, so that the gear is the settings'.
  auto* sound = MakeButton("SoundButton", bar, slot(3), {100, 100});
  navi->settingsButton = MakeButton("SettingsButton", bar, slot(4), {100, 100});
  Theme::SetIcon(navi->settingsButton.Get(), Theme::Icon::Settings);
  Theme::SetIcon(sound, Theme::Icon::Music);
  // The music switch draws its cross when it wakes, so soundOffObj has to be set before that.
  sound->gameObject()->SetActive(false);
  auto* music = sound->gameObject()->AddComponent<NavigationBgm>();
  // Crossed out while the music is off.
  auto* off = MakeImage("SoundOff", sound->transform(), {0, 0}, {80, 80});
  off->SetSprite(Theme::IconSprite(Theme::Icon::Close));
  off->SetColor({0.9f, 0.2f, 0.2f, 1});
  // The cross is only a mark on top of the button, so it stays out of hit testing.
  off->raycastTarget = false;
  music->soundOffObj = off->gameObject();
  sound->gameObject()->SetActive(true);

  // The menu folds out under its button, its right edge inside the layout.
  auto* menu = PopupSceneKit::MakePanel("Menu", bar, {std::min(place.right - 100, 740.0f), -280}, {400, 500});
  // The field holds the whole panel, which the bar hides as it wakes. With right at 800 the
  // panel's centre is at x 700 and its edge at 900; the cap of 740 keeps the edge at 940 or less,
  // inside the 960 of a bar centred at x 0.
  navi->openMenuButton = menu->gameObject();
  navi->LearningSummaryButton = MakeButton("LearningSummaryButton", menu->transform(), {0, 150}, {360, 90},
                                           Caption("NAVI_MENU_LEARNING_SUMMARY", "Learning summary"));
  navi->OurCurriculumButton = MakeButton("OurCurriculumButton", menu->transform(), {0, 50}, {360, 90},
                                         Caption("NAVI_MENU_OUR_CURRICULUM", "Our curriculum"));
  navi->learningGuideButton = MakeButton("LearningGuideButton", menu->transform(), {0, -50}, {360, 90},
                                         Caption("NAVI_MENU_LEARNING_GUIDE", "Learning guide"));
  navi->moreAppsButton = MakeButton("MoreAppsButton", menu->transform(), {0, -150}, {360, 90},
                                    Caption("NAVI_MENU_MORE_APPS", "More apps"));
  // Everything above is in place now, so Awake finds each button it binds.
  bar->gameObject()->SetActive(true);
  return navi;
}

}  // namespace Lessons::NavigationBar
