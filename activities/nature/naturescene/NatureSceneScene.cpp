#include "activities/nature/naturescene/NatureSceneScene.h"

#include "activities/common/SceneKit.h"
#include "activities/nature/naturescene/SceneGameManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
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

  auto* kivo = Kit::Image("Kivo", root, {}, {110, 140});
  kivo->raycastTarget = false;
  kivo->SetColor({1, 0.8f, 0.4f, 1});
  Kit::Text("Name", kivo->transform(), {}, {110, 40})->SetText("Kivo");
  Kit::TriggerAnimator(kivo->gameObject(), "Kivo",
                       {{"idle", 0.5f}, {"walk", 0.5f}, {"drive", 0.5f}, {"lookstart", 0.4f}, {"lookend", 0.4f},
                        {"take", 0.6f}});
  m->character = kivo->rectTransform();
  float y = -0.5f * h + 110;
  m->movePoints = {{-0.5f * w - 60, y}, {-0.25f * w, y}, {0.5f * w + 80, y}};

  auto* bubble = Kit::Image("Bubble", root, {-0.25f * w + 120, y + 130}, {300, 90});
  bubble->raycastTarget = false;
  m->bubble = bubble->rectTransform();
  m->bubbleText = Kit::Text("Text", bubble->transform(), {}, {280, 80});

  auto* photo = Kit::Image("Photo", root, {}, {200, 200});
  photo->raycastTarget = false;
  photo->SetColor({1, 1, 1, 0.6f});
  m->photo = photo->rectTransform();

  auto* frame = Kit::Image("Frame", root, {}, {300, 340});
  frame->raycastTarget = false;
  m->frame = frame->rectTransform();
  m->framePicture = Kit::Image("picture", frame->transform(), {0, 30}, {240, 240});
  m->framePicture->raycastTarget = false;
  m->frameText = Kit::Text("keyword", frame->transform(), {0, -135}, {280, 50});

  m->collector = Kit::Rect("Collector", root, {0, 0.5f * h - 45}, {300, 70});
  auto* hand = Kit::Image("TutoHand", root, {}, {70, 70});
  hand->raycastTarget = false;
  hand->SetColor({1, 0.85f, 0.7f, 1});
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
