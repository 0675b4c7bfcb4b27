#include "activities/stem/log_bridge/AdditionScene.h"

#include "activities/common/SceneKit.h"
#include "activities/stem/log_bridge/AdditionGameManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace Addition {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;

namespace {

constexpr float kUnit = 60;

Engine::Transform* Side(const char* name, Engine::Transform* parent, float ground, float near, float far) {
  auto* side = Kit::Rect(name, parent, {}, {0.1f, 0.1f});
  auto* land = Kit::Image("Ground", side, {ground, -0.8f}, {5, 1.2f});
  land->SetColor({0.45f, 0.7f, 0.35f, 1});
  land->raycastTarget = false;
  Kit::Rect(name[0] == 'L' ? "Pos_0" : "Pos_2", side, {name[0] == 'L' ? far : near, 1.2f}, {0.1f, 0.1f});
  Kit::Rect(name[0] == 'L' ? "Pos_1" : "Pos_3", side, {name[0] == 'L' ? near : far, 1.2f}, {0.1f, 0.1f});
  return side;
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* world = Kit::Rect("World", root, {0, 40}, {1, 1});
  world->SetLocalScale({kUnit, kUnit, 1});

  auto* zone = Kit::Image("AdditionBridge", world, {}, {1, 2});
  zone->SetColor({0.4f, 0.6f, 0.9f, 0.15f});
  zone->raycastTarget = false;
  auto* bridge = zone->gameObject()->AddComponent<AdditionBridge>();
  bridge->dropZone = zone;
  bridge->left = Side("Left", zone->transform(), -2.5f, -0.6f, -4);
  bridge->right = Side("Right", zone->transform(), 2.5f, 0.6f, 4);
  bridge->bridge = Kit::Rect("Bridge", zone->transform(), {}, {0.1f, 0.1f});

  auto* creator =
      Kit::Rect("LogCreator", world, {}, {0.1f, 0.1f})->gameObject()->AddComponent<AdditionInstanceCreator>();

  auto* kivo = Kit::Image("Kivo", world, {-6, 1.2f}, {1.2f, 1.8f});
  kivo->SetColor({0.3f, 0.55f, 0.95f, 1});
  kivo->raycastTarget = false;
  auto* face = Kit::Text("Face", root, {}, {60, 60});
  face->transform()->SetParent(kivo->transform(), false);
  face->transform()->SetLocalScale({1 / kUnit, 1 / kUnit, 1});
  face->SetText("Kivo");
  Kit::TriggerAnimator(
      kivo->gameObject(), "Kivo",
      {{"idle", 1, ""}, {"walk", 0.8f, ""}, {"good", 2, ""}, {"good2", 2, ""}, {"wonder", 1.5f, ""}});
  auto* character = kivo->gameObject()->AddComponent<AdditionCharacter>();

  auto* panelRect = Kit::Rect("CountPanel", root, {}, {1000, 500});
  auto* panel = panelRect->gameObject()->AddComponent<AdditionCountingPanel>();
  panel->labels = Kit::Rect("Labels", panelRect, {}, {1000, 500});
  panel->addingText = Kit::Text("AddingText", panelRect, {0, 200}, {400, 60});
  panel->addingText->SetFontSize(40);

  auto* tuto = Kit::Rect("TutoPanel", root, {}, {1000, 500});
  auto* hand = Kit::Image("Hand", tuto, {}, {60, 60});
  hand->raycastTarget = false;
  hand->gameObject()->SetActive(false);

  auto* back = Kit::BackButton(root);

  auto* managerObject = GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* line = managerObject->AddComponent<LineDataCollection>();
  line->SetCanvasRect(canvas->GetComponent<Engine::RectTransform>()->rect());
  auto* m = managerObject->AddComponent<AdditionGameManager>();
  m->logCreator = creator;
  m->character = character;
  m->bridge = bridge;
  m->countPanel = panel;
  m->lineData = line;
  m->hand = hand->transform();
  m->world = world;
  m->backButton = back;
  managerObject->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(AdditionGameManager::kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemAddition>("MasterTableZentri2StemAddition");
}

}  // namespace Addition
