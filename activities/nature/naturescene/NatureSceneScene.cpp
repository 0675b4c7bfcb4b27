#include "activities/nature/naturescene/NatureSceneScene.h"

#include "activities/common/SceneKit.h"
#include "activities/nature/naturescene/SceneGameManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"

namespace NatureScene {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {
void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<SceneGameManager>();
  // The view covers the screen, in the canvas's units.
  auto [w, h] = Kit::ScreenInUnits();

  auto* view = Kit::Rect("BackView", root, {}, {w, h});
  auto* background = Kit::Image("Background", view, {30 * SceneGameManager::kUnit, 0},
                                {60 * SceneGameManager::kUnit + w, h});
  background->raycastTarget = false;
  Theme::SetDayScene(background, {0.7f, 0.88f, 0.65f, 1});
  m->backView = view;
  m->background = background;

  auto* kivo = Kit::Image("Kivo", root, {}, {165, 220});
  kivo->raycastTarget = false;
  kivo->SetSprite(Theme::CharacterSprite("kivo"));
  kivo->preserveAspect = true;
  Kit::TriggerAnimator(kivo->gameObject(), "Kivo",
                       {{"idle", 0.5f},
                        {"walk", 0.5f},
                        {"drive", 0.5f},
                        {"lookstart", 0.4f},
                        {"lookend", 0.4f},
                        {"take", 0.6f}});
  m->character = kivo->rectTransform();
  float y = -0.5f * h + 140;
  m->movePoints = {{-0.5f * w - 60, y}, {-0.25f * w, y}, {0.5f * w + 80, y}};

  auto* bubble = Kit::Image("Bubble", root, {-0.25f * w + 150, y + 180}, {420, 120});
  bubble->raycastTarget = false;
  Theme::SetProp(bubble, Theme::Prop::Card, {0.45f, 0.7f, 0.95f, 1});
  m->bubble = bubble->rectTransform();
  m->bubbleText = Kit::Text("Text", bubble->transform(), {}, {380, 100});
  m->bubbleText->SetFontSize(34);

  auto* photo = Kit::Image("Photo", root, {}, {200, 200});
  photo->raycastTarget = false;
  // The camera's flash over the thing photographed.
  Theme::SetProp(photo, Theme::Prop::Glow, Engine::Color::white());
  photo->SetColor({1, 1, 1, 0.8f});
  m->photo = photo->rectTransform();

  auto* frame = Kit::Image("Frame", root, {}, {300, 340});
  frame->raycastTarget = false;
  Theme::SetProp(frame, Theme::Prop::Frame, {0.75f, 0.5f, 0.3f, 1});
  m->frame = frame->rectTransform();
  m->framePicture = Kit::Image("picture", frame->transform(), {0, 30}, {240, 240});
  m->framePicture->raycastTarget = false;
  m->frameText = Kit::Text("keyword", frame->transform(), {0, -135}, {280, 50});

  // The album strip: its places to fill show from the start, each photo fills the next.
  auto* album = Kit::Image("Collector", root, {0, 0.5f * h - 45}, {300, 70});
  album->raycastTarget = false;
  m->collector = album->rectTransform();
  auto* hand = Kit::HandImage("TutoHand", root, {}, {70, 70});
  hand->preserveAspect = true;
  m->tutoHand = hand->rectTransform();
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}
}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Nature_scene", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureScene>("MasterTableZentri2NatureScene");
}

}  // namespace NatureScene
