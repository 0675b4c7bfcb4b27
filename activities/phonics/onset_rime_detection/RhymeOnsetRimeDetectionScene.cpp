/*
 * Builds the onset-rime detection scene in code and registers it under the game manager's scene
 * name. BuildScene lays out the belt, machine, box sets, answer panel, hands, back button and
 * gauge, and stores their objects, animators and effects in the manager's fields, through which
 * the game reaches them. Objects made later under the same parent are drawn over earlier ones, so
 * the order of creation is also the order of layers. The boxes and the hands start inactive and
 * wait for the game to show them.
 */
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionScene.h"

#include <string>
#include <tuple>
#include <utility>

#include "activities/common/SceneKit.h"
#include "activities/phonics/onset_rime_detection/RhymeOnsetRimeDetectionGameManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "lessons/widgets/LessonGaugeCountCountingUI.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace RhymeOnsetRimeDetection {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// The answer buttons' inks: dark enough for a light face, dimmed (kDisabledTint) or not.
constexpr Engine::Color kTickInk{0.106f, 0.369f, 0.125f, 1};   // #1B5E20
// Each channel is its hex byte divided by 255: A0 is 160, and 160 / 255 gives 0.627; 16 is 22,
// which gives 0.086.
constexpr Engine::Color kCrossInk{0.627f, 0.086f, 0.086f, 1};  // #A01616

// A word part on a light tile, large enough to read from the belt.
Engine::Text* TileText(std::string name, Engine::Transform* parent, Engine::Vector2 position = {}) {
  auto* text = Kit::Text(std::move(name), parent, position, {120, 90});
  text->SetFontSize(52);
  return text;
}

// The box's art, drawn first so that its tiles and texts lie on it.
void BoxArt(Engine::Transform* box, Engine::Vector2 size, Engine::Color tint) {
  auto* art = Kit::Image("Art", box, {}, size);
  // Decoration must not catch taps, or it could take those meant for the controls.
  art->raycastTarget = false;
  Theme::SetProp(art, Theme::Prop::Box, tint);
}

// Makes the three looks of one box (real word, not-real word, present) at the same place under one
// root, and returns references to the parts that the game fills and animates. n only names the
// root: 0 gives "Set0".
BoxsEachLesson BuildBoxSet(Engine::Transform* parent, int n) {
  BoxsEachLesson set;
  auto* root = Kit::Rect("Set" + std::to_string(n), parent, {}, {400, 200});
  auto* real = Kit::Rect("RealBox", root, {}, {400, 200});
  set.realBox = real->gameObject();
  BoxArt(real, {400, 220}, {0.8f, 0.6f, 0.38f, 1});
  // Tiles 130 wide, centred at -80 and 80, reach from -145 to -15 and from 15 to 145. That leaves
  // a gap of 30 and keeps both inside the 400 wide box.
  set.realBox_leftButton = Kit::Button("Left", real, {-80, -10}, {130, 110});
  set.realBox_rightButton = Kit::Button("Right", real, {80, -10}, {130, 110});
  // The cast is unchecked: it holds only while Kit::Button gives its button an Image as target
  // graphic.
  for (auto* tile : {set.realBox_leftButton.Get(), set.realBox_rightButton.Get()})
    Theme::SetProp(static_cast<Engine::Image*>(tile->targetGraphic.Get()), Theme::Prop::Tile,
                   {1, 0.95f, 0.8f, 1});
  set.realBox_leftText = TileText("Text", set.realBox_leftButton->transform());
  set.realBox_rightText = TileText("Text", set.realBox_rightButton->transform());
  set.realBox_leftTextAnim =
      Kit::TriggerAnimator(set.realBox_leftButton->gameObject(), "Tile", {{"scale", 0.5f, ""}});
  set.realBox_rightTextAnim =
      Kit::TriggerAnimator(set.realBox_rightButton->gameObject(), "Tile", {{"scale", 0.5f, ""}});
  // This look has plain texts where the real box has buttons, at the same offsets as the tiles, so
  // the animators go on the texts themselves.
  auto* notReal = Kit::Rect("NotRealBox", root, {}, {400, 200});
  set.notRealBox = notReal->gameObject();
  BoxArt(notReal, {400, 220}, {0.6f, 0.55f, 0.7f, 1});
  set.notRealBox_appearAnim =
      Kit::TriggerAnimator(notReal->gameObject(), "PseudoBox", {{"01", 1.0f, ""}, {"02", 1.0f, ""}});
  set.notRealBox_leftText = TileText("Left", notReal, {-80, -10});
  set.notRealBox_rightText = TileText("Right", notReal, {80, -10});
  set.notRealBox_leftTextAnim =
      Kit::TriggerAnimator(set.notRealBox_leftText->gameObject(), "Tile", {{"scale", 0.5f, ""}});
  set.notRealBox_rightTextAnim =
      Kit::TriggerAnimator(set.notRealBox_rightText->gameObject(), "Tile", {{"scale", 0.5f, ""}});
  auto* present = Kit::Rect("PresentBox", root, {}, {300, 200});
  set.presentBox = present->gameObject();
  BoxArt(present, {300, 220}, {0.95f, 0.45f, 0.5f, 1});
  set.presentBox_text = Kit::Text("Text", present, {0, -20}, {280, 100});
  set.presentBox_text->SetFontSize(60);
  set.presentBox_appearAnim =
      Kit::TriggerAnimator(present->gameObject(), "Present", {{"drop", 1.0f, ""}, {"scale", 0.5f, ""}});
  // The three looks overlap, so they are switched off together; one must be activated before
  // anything of the set is seen.
  for (auto* box : {set.realBox.Get(), set.notRealBox.Get(), set.presentBox.Get()}) box->SetActive(false);
  return set;
}

}  // namespace

// The yes and no buttons: a green tick and a red cross on light faces, read on the night sky,
// dimmed or not.
Engine::RectTransform* AnswerButtons(Engine::Transform* root, Engine::Button*& yes, Engine::Button*& no) {
  // yes and no are output parameters, and what they held before is overwritten. The panel is
  // returned so that the caller can animate it as a whole.
  auto* bottom = Kit::Rect("Bottom", root, {0, -180}, {600, 120});
  yes = Kit::Button("Yes", bottom, {-150, 0}, {130, 100});
  no = Kit::Button("No", bottom, {150, 0}, {130, 100});
  for (auto [button, icon, ink] :
       {std::tuple{yes, Theme::Icon::Check, kTickInk}, std::tuple{no, Theme::Icon::Close, kCrossInk}}) {
    Theme::StyleButton(button, Theme::kLightPanel);
    Theme::SetIcon(button, icon, 0.8f)->SetColor(ink);
  }
  for (auto* button : {yes, no})
    Kit::TriggerAnimator(button->gameObject(), "Answer", {{"yes", 0.5f, ""}, {"no", 0.5f, ""}});
  return bottom;
}

// A tutorial's hand, hidden until it shows: the first points at the word's tiles, the second at
// the answer buttons.
Engine::GameObject* TutorialHand(Engine::Transform* root, bool first) {
  // The second hand's -130, -200 falls on the Yes button, whose centre is the panel's 0, -180 plus
  // its own -150, 0, so -150, -180. Moving the panel or that button means moving this point too.
  auto* rect = Kit::Rect(first ? "Hand" : "HandSecond", root,
                         first ? Engine::Vector2{20, 20} : Engine::Vector2{-130, -200});
  Kit::HandImage("HandImage", rect, {}, {60, 60});
  Kit::TriggerAnimator(rect->gameObject(), "Hand", {{"fadeout", 0.5f, ""}});
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* belt = Kit::Rect("Belt", root, {0, -50}, {1000, 50});
  auto* beltArt = Kit::Image("Art", belt, {}, {1000, 50});
  beltArt->raycastTarget = false;
  Theme::SetProp(beltArt, Theme::Prop::Path, {0.55f, 0.55f, 0.6f, 1});
  auto* machine = Kit::Rect("Machine", root, {0, 150}, {200, 100});
  auto* machineArt = Kit::Image("Art", machine, {}, {200, 120});
  machineArt->raycastTarget = false;
  Theme::SetProp(machineArt, Theme::Prop::Machine, {0.45f, 0.6f, 0.85f, 1});
  auto* boxesRect = Kit::Rect("Boxes", root, {0, 50}, {400, 200});
  auto* boxes = boxesRect->gameObject()->AddComponent<RhymeOnsetRimeDetectionBoxObjects>();
  boxes->boxInOutAnim =
      Kit::TriggerAnimator(boxesRect->gameObject(), "Box", {{"boxIn", 1.0f, ""}, {"boxOut", 1.0f, ""}});
  // The lesson number is the index into this list, so "Set0" must be pushed before "Set1".
  for (int n = 0; n < 2; ++n) boxes->boxsEachLesson.push_back(BuildBoxSet(boxesRect, n));

  Engine::Button *yes = nullptr, *no = nullptr;
  auto* bottom = AnswerButtons(root, yes, no);

  auto* managerObject = Engine::GameObject::Create("GameManager");
  auto* manager = managerObject->AddComponent<RhymeOnsetRimeDetectionGameManager>();
  manager->boxObjects = boxes;
  manager->beltInOutAnim =
      Kit::TriggerAnimator(belt->gameObject(), "Belt", {{"beltIn", 1.0f, ""}, {"beltOut", 1.0f, ""}});
  manager->machineAnim =
      Kit::TriggerAnimator(machine->gameObject(), "Machine", {{"stop", 1.0f, ""}, {"down", 0.75f, ""}});
  manager->bottomPanelAnim = Kit::TriggerAnimator(bottom->gameObject(), "Bottom", {{"appear", 1.0f, ""}});
  // The hint's animator gets an empty child of its own, apart from the panel's "appear" animator.
  manager->buttonAffordAnim = Kit::TriggerAnimator(Kit::Rect("ButtonAfford", bottom)->gameObject(), "Afford",
                                                   {{"affordance", 1.0f, ""}});
  manager->yesButton = yes;
  manager->noButton = no;
  manager->yesButtonParticle = Kit::Effect("YesFX", yes->transform(), 0.5f);
  manager->noButtonParticle = Kit::Effect("NoFX", no->transform(), 0.5f);
  // Assigned by index, so the manager's member must already have four slots.
  for (int n = 0; n < 4; ++n)
    manager->machineAndBoxSFX[n] = Kit::Effect("MachineFX" + std::to_string(n), machine, 0.5f);
  // Made after the boxes and the answer panel, so that the hands are drawn over what they point
  // at.
  manager->tutorialHand = TutorialHand(root, true);
  manager->tutorialHandSecond = TutorialHand(root, false);
  manager->backButton = Kit::BackButton(root);
  manager->countingUI = Kit::Gauge(root, false);
}

void RegisterScene() {
  const char* name = RhymeOnsetRimeDetectionGameManager::kSceneName;
  Engine::SceneManager::RegisterScene(name, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableRhymeOnRimeDetection>("MasterTableRhymeOnRimeDetection");
}

}  // namespace RhymeOnsetRimeDetection
