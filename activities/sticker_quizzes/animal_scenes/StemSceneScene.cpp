#include "activities/sticker_quizzes/animal_scenes/StemSceneScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/animal_scenes/SceneObject.h"
#include "activities/sticker_quizzes/animal_scenes/SceneStageManager.h"
#include "activities/sticker_quizzes/animal_scenes/StemSceneManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace StemSceneScene {

using namespace StickerQuiz;

namespace Kit = Activities::SceneKit;
using Engine::GameObject;

namespace {

std::shared_ptr<Engine::Sprite> Plain(Engine::Color32 colour) {
  auto texture = Engine::Texture2D::Create(4, 4);
  texture->SetPixels32(std::vector<Engine::Color32>(16, colour));
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

// A disc of `colour` on a clear ground.
std::shared_ptr<Engine::Sprite> Disc(Engine::Color32 colour) {
  constexpr int size = 64;
  auto texture = Engine::Texture2D::Create(size, size);
  std::vector<Engine::Color32> pixels(size * size, {0, 0, 0, 0});
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = static_cast<float>(x) - size / 2.0f + 0.5f, dy = static_cast<float>(y) - size / 2.0f + 0.5f;
      if (dx * dx + dy * dy <= size * size / 4.0f) pixels[static_cast<size_t>(y * size + x)] = colour;
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

// Each stage's place, by scene type: its name and the colours of its sky and its ground.
struct Habitat {
  const char* name;
  Engine::Color32 sky, ground;
};
constexpr Habitat kHabitats[] = {
    {"Savanna", {250, 226, 170, 255}, {206, 174, 96, 255}},  {"Forest", {186, 222, 250, 255}, {120, 180, 100, 255}},
    {"Meadow", {214, 240, 200, 255}, {150, 200, 90, 255}},   {"Sea", {150, 206, 240, 255}, {60, 130, 200, 255}},
    {"Home", {246, 230, 212, 255}, {196, 154, 112, 255}},    {"Farm", {200, 232, 250, 255}, {146, 200, 104, 255}},
    {"Nursery", {250, 222, 232, 255}, {170, 216, 140, 255}},
};

// A piece of a stage's scenery: its picture on a sprite renderer behind the animals, and its
// label "Text", which the element hides.
SceneObject* Scenery(const std::string& name, Engine::Transform* stage, std::shared_ptr<Engine::Sprite> sprite,
                     Engine::Vector3 at, Engine::Vector3 scale, const std::string& label) {
  auto* object = GameObject::Create(name, stage);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale(scale);
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = -1;
  Kit::Text("Text", object->transform(), {}, {200, 50})->SetText(label);
  return object->AddComponent<SceneObject>();
}

void Build(Engine::Scene) {
  if (!Engine::Resources::Load<Engine::AnimatorController>("AffordanceAnimator"))
    Engine::Resources::Register("AffordanceAnimator",
                                Kit::TriggerController("AffordanceAnimator", {{"Affordance", 0.6f, ""},
                                                                              {"AffordanceNone", 0.1f, ""}}));
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Engine::AudioListener>();
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = GameObject::Create("StemSceneManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<StemSceneManager>();
  m->labelParent = Kit::Rect("Labels", root, {}, {1000, 500});
  auto* hand = Kit::Image("Hand", root, {}, {80, 80});
  hand->SetColor({1, 0.85f, 0.7f, 1});
  hand->raycastTarget = false;
  auto handController = Kit::TriggerController("Hand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);

  auto cover = Plain({255, 255, 255, 255});
  auto sun = Disc({255, 214, 80, 255});
  for (int i = 0; i < static_cast<int>(StemSceneManager::SCENE_TYPE::MAX_COUNT); ++i) {
    const Habitat& habitat = kHabitats[i];
    auto* stageObject = GameObject::Create("Stage_" + std::to_string(i));
    auto* background = GameObject::Create("Background", stageObject->transform());
    background->transform()->SetPosition({0, 0, 5});
    background->transform()->SetLocalScale({500, 250, 1});
    auto* sky = background->AddComponent<Engine::SpriteRenderer>();
    sky->sprite = Plain(habitat.sky);
    sky->sortingOrder = -2;
    std::vector<Engine::Ref<SceneObject>> scenery{
        Scenery("Ground", stageObject->transform(), Plain(habitat.ground), {0, -3.75f, 4}, {500, 60, 1}, habitat.name),
        Scenery("Sun", stageObject->transform(), sun, {6.8f, 3.4f, 4}, {2.2f, 2.2f, 1}, "Sun")};
    GameObject::Create("Animals", stageObject->transform());
    auto* coverObject = GameObject::Create("Cover", stageObject->transform());
    auto* sheet = GameObject::Create("Sheet", coverObject->transform());
    sheet->transform()->SetPosition({0, 0, -2});
    sheet->transform()->SetLocalScale({500, 250, 1});
    auto* sheetRenderer = sheet->AddComponent<Engine::SpriteRenderer>();
    sheetRenderer->sprite = cover;
    // Over the animals while it fades.
    sheetRenderer->sortingOrder = 1;
    auto* stage = stageObject->AddComponent<SceneStageManager>();
    stage->fadeObject = coverObject;
    stage->objects = std::move(scenery);
    stage->bgImage = sky;
    stage->fadebgImage = sheetRenderer;
    stage->hand = hand->transform();
    stage->handAnim = handAnimator;
    m->transArray.push_back(stage);
    m->trans3dArray.push_back(GameObject::Create("Group_" + std::to_string(i)));
  }
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kStemSceneScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemScene>("MasterTableZentri2StemScene");
}

}  // namespace StemSceneScene
