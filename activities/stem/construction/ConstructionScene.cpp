/*
 * Builds the game's scene in code and hands its objects to the manager. BuildScene makes the
 * camera, desks, paint and burst first, then the stage with its canvas and manager, then the
 * buttons and the hand. It sets the manager's references and activates the stage last.
 * RegisterScene ties the builder to the scene name and the content table to the launcher, so it
 * has to run before the scene can be loaded by name.
 */
#include "activities/stem/construction/ConstructionScene.h"
#include "activities/common/ActivityStage.h"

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

using Lessons::ContentRowLookup;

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
  // Children of the camera move along with it, so only their local values stay fixed and can serve
  // as targets. The number in the name selects the pose: "pos2" is (0, 2.5, -9.6), tilted by 10
  // degrees about x.
  for (int i = 0; i < 3; ++i) {
    auto* pose = GameObject::Create("pos" + std::to_string(i), object->transform())->transform();
    pose->SetLocalPosition(poses[i].position);
    pose->SetLocalEulerAngles(poses[i].angles);
  }
  return camera;
}

// Makes one of the two backgrounds; lifeCycle only chooses the picture. Sliced drawing stretches
// the middle of the sprite to 40 by 26 and keeps its borders unstretched.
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

// The picture on the desk, faded through its material's "_Alpha".
Engine::MeshRenderer* BuildPaint() {
  auto* paint = GameObject::Create("Paint");
  // Seen from the camera at z -10, z 0.02 lies in front of the desks at z 1.
  paint->transform()->SetPosition({0, 0.76f, 0.02f});
  paint->transform()->SetLocalScale({4.2f, 3.5f, 1});
  auto* paintRender = paint->AddComponent<Engine::MeshRenderer>();
  auto material = Engine::Material::Create("Paint");
  material->SetMainTexture(PaperTexture());
  // Starts fully visible; the fade at the end of the puzzle brings this value to 0.
  material->SetFloat("_Alpha", 1);
  paintRender->SetSharedMaterial(material);
  return paintRender;
}

// A button's place: `x` from the middle of the screen's foot, `y` above it.
void AtBottom(Engine::RectTransform* rect, float x, float y) {
  // With both anchors on the middle of the lower edge the offset does not depend on the screen's
  // shape: x = 520 stays 520 canvas units right of the middle.
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetAnchoredPosition({x, y});
}

// The keyword's button and its text.
Engine::Button* BuildKeywordButton(Engine::Transform* root, Engine::Text*& keywordText) {
  auto* keywordButton = Kit::Button("KeywordButton", root, {}, {360, 110});
  AtBottom(keywordButton->GetComponent<Engine::RectTransform>(), 0, 110);
  // Goes back through the reference parameter, because the manager needs the text as well as the
  // returned button.
  keywordText = Kit::Text("Text", keywordButton->transform(), {}, {340, 100});
  keywordText->SetFontSize(64);
  keywordText->alignment = Engine::TextAnchor::MiddleCenter;
  return keywordButton;
}

Engine::Button* BuildCompleteButton(Engine::Transform* root) {
  auto* complete = Kit::Button("CompleteButton", root, {}, {200, 110});
  AtBottom(complete->GetComponent<Engine::RectTransform>(), 520, 110);
  auto* tick = Kit::Text("Text", complete->transform(), {}, {190, 100});
  // The label is the check mark U+2714 drawn as text, so the font in use must contain that
  // character.
  tick->SetText("\u2714");
  tick->SetFontSize(72);
  tick->alignment = Engine::TextAnchor::MiddleCenter;
  return complete;
}

Engine::RectTransform* BuildHandParent(Engine::Transform* root) {
  auto* hand = Kit::Rect("HandParent", root, {}, {90, 90});
  // Keeps the hand's image from catching pointer events meant for the controls beneath it.
  Kit::Image("Hand", hand, {}, {90, 90})->raycastTarget = false;
  // Stays inactive until ConstructionTutorial::ShowHand activates it.
  hand->gameObject()->SetActive(false);
  return hand;
}

}  // namespace

void BuildScene(Engine::Scene) {
  RegisterConstructionContent();
  MainCamera();
  auto* commonBg = Desk("CommonBg", false);
  auto* cycleBg = Desk("CycleBg", true);
  auto* paintRender = BuildPaint();
  auto* boom = Kit::Effect("Boom", nullptr, 0.5f);
  boom->transform()->SetPosition({0, 0.75f, -1.5f});

  auto stage = Kit::BuildStage<ConstructionManager, LineDataCollection>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* root = stage.root;
  Engine::Text* keywordText = nullptr;
  auto* keywordButton = BuildKeywordButton(root, keywordText);
  auto* complete = BuildCompleteButton(root);
  auto* hand = BuildHandParent(root);

  auto* line = stage.managerObject->GetComponent<LineDataCollection>();
  // The drag trace works with the canvas's size, so this can only follow BuildStage, which makes
  // the canvas.
  line->SetCanvasRect(stage.canvas->GetComponent<Engine::RectTransform>()->rect());
  auto* m = stage.manager;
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
  m->backButton = stage.backButton;
  // Stays last, after every reference of the manager above has been set.
  stage.Activate();
}

// Only stores the builder's address and the table's name; the scene itself is made when it is
// loaded.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(ConstructionManager::kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableCommonConstruction>("MasterTableCommonConstruction");
}

}  // namespace Construction
