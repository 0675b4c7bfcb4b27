#include "activities/stem/construction/ConstructionScene.h"

#include "activities/common/SceneKit.h"
#include "activities/stem/construction/ConstructionContent.h"
#include "activities/stem/construction/ConstructionManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/Material.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

namespace Construction {

namespace Kit = Activities::SceneKit;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// The main camera looking at the desk (orthographic, so that turned faces keep their shape), with
// its poses: the puzzle, centred on the picture as it fades, and a little above the finished
// object, looking down on it.
Engine::Camera* MainCamera() {
  auto* camera = Kit::OrthographicCamera({}, 4.2f);
  auto* object = camera->gameObject();
  object->AddComponent<Engine::PhysicsRaycaster>();
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = {0.93f, 0.9f, 0.84f, 1};
  struct Pose {
    Vector3 position, angles;
  };
  const Pose poses[] = {
      {{0, 0.4f, -10}, {0, 0, 0}}, {{0, 0.75f, -10}, {0, 0, 0}}, {{0, 2.5f, -9.6f}, {10, 0, 0}}};
  for (int i = 0; i < 3; ++i) {
    auto* pose = GameObject::Create("pos" + std::to_string(i), object->transform())->transform();
    pose->SetLocalPosition(poses[i].position);
    pose->SetLocalEulerAngles(poses[i].angles);
  }
  return camera;
}

GameObject* Desk(const char* name, bool lifeCycle) {
  auto* desk = GameObject::Create(name);
  desk->transform()->SetPosition({0, 0, 1});
  auto* renderer = desk->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = DeskPicture(lifeCycle);
  renderer->drawMode = Engine::SpriteDrawMode::Sliced;
  renderer->size = {40, 26};
  renderer->sortingOrder = -10;
  return desk;
}

}  // namespace

void BuildScene(Engine::Scene) {
  RegisterConstructionContent();
  MainCamera();
  auto* commonBg = Desk("CommonBg", false);
  auto* cycleBg = Desk("CycleBg", true);
  auto* paint = GameObject::Create("Paint");
  paint->transform()->SetPosition({0, 0.76f, 0.02f});
  paint->transform()->SetLocalScale({4.2f, 3.5f, 1});
  auto* paintRender = paint->AddComponent<Engine::MeshRenderer>();
  auto material = Engine::Material::Create("Paint");
  material->SetMainTexture(PaperTexture());
  material->SetFloat("_Alpha", 1);
  paintRender->SetSharedMaterial(material);
  auto* boom = Kit::Effect("Boom", nullptr, 0.5f);
  boom->transform()->SetPosition({0, 0.75f, -1.5f});

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto atBottom = [](Engine::RectTransform* rect, float x, float y) {
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition({x, y});
  };
  auto* keywordButton = Kit::Button("KeywordButton", root, {}, {360, 110});
  atBottom(keywordButton->GetComponent<Engine::RectTransform>(), 0, 110);
  auto* keywordText = Kit::Text("Text", keywordButton->transform(), {}, {340, 100});
  keywordText->SetFontSize(64);
  keywordText->alignment = Engine::TextAnchor::MiddleCenter;
  auto* complete = Kit::Button("CompleteButton", root, {}, {200, 110});
  atBottom(complete->GetComponent<Engine::RectTransform>(), 520, 110);
  auto* tick = Kit::Text("Text", complete->transform(), {}, {190, 100});
  tick->SetText("\u2714");
  tick->SetFontSize(72);
  tick->alignment = Engine::TextAnchor::MiddleCenter;
  auto* hand = Kit::Rect("HandParent", root, {}, {90, 90});
  Kit::Image("Hand", hand, {}, {90, 90})->raycastTarget = false;
  hand->gameObject()->SetActive(false);
  auto* back = Kit::BackButton(root);

  auto* managerObject = GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* line = managerObject->AddComponent<LineDataCollection>();
  line->SetCanvasRect(canvas->GetComponent<Engine::RectTransform>()->rect());
  auto* m = managerObject->AddComponent<ConstructionManager>();
  m->keywordButton = keywordButton;
  m->keywordText = keywordText;
  m->completeButton = complete;
  m->handParent = hand;
  m->boomEffect = boom;
  m->paintRender = paintRender;
  m->commonBg = commonBg;
  m->cycleBg = cycleBg;
  m->cycleBackPanels = CycleBackPanels();
  m->lineDataCollection = line;
  m->backButton = back;
  managerObject->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(ConstructionManager::kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableCommonConstruction>("MasterTableCommonConstruction");
}

}  // namespace Construction
