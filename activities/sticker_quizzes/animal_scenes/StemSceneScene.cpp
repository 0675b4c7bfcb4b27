#include "activities/sticker_quizzes/animal_scenes/StemSceneScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/sticker_quizzes/animal_scenes/SceneObject.h"
#include "activities/sticker_quizzes/animal_scenes/SceneStageManager.h"
#include "activities/sticker_quizzes/animal_scenes/StemSceneManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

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

// Each stage's place, by scene type: its name and the colours of its sky and its ground.
struct Habitat {
  const char* name;
  Engine::Color32 sky, ground;
};
constexpr Habitat kHabitats[] = {
    {"Savanna", {250, 226, 170, 255}, {206, 174, 96, 255}},
    {"Forest", {186, 222, 250, 255}, {120, 180, 100, 255}},
    {"Meadow", {214, 240, 200, 255}, {150, 200, 90, 255}},
    {"Sea", {150, 206, 240, 255}, {60, 130, 200, 255}},
    {"Home", {246, 230, 212, 255}, {196, 154, 112, 255}},
    {"Farm", {200, 232, 250, 255}, {146, 200, 104, 255}},
    {"Nursery", {250, 222, 232, 255}, {170, 216, 140, 255}},
};

namespace Theme = EngineCore::UI::Theme;

// What stands about each stage's animals, behind them in the gaps between them: a prop of the
// theme in its colour, at its place.
struct Prop {
  Theme::Prop prop;
  Engine::Color tint;
  Engine::Vector3 at;
  float size;
};
const std::vector<Prop> kProps[] = {
    {{Theme::Prop::Fruit, {0.45f, 0.65f, 0.25f, 1}, {-2.3f, 0.4f, 3}, 2.4f},
     {Theme::Prop::Hedge, {0.55f, 0.6f, 0.25f, 1}, {2.3f, -0.2f, 3}, 2}},
    {{Theme::Prop::Fruit, {0.2f, 0.55f, 0.25f, 1}, {-2.3f, 0.6f, 3}, 2.8f},
     {Theme::Prop::Fruit, {0.25f, 0.6f, 0.3f, 1}, {2.3f, 0.6f, 3}, 2.8f}},
    {{Theme::Prop::Hedge, {0.35f, 0.7f, 0.3f, 1}, {-2.3f, -0.3f, 3}, 2},
     {Theme::Prop::Fruit, {0.95f, 0.4f, 0.5f, 1}, {2.3f, 0.2f, 3}, 2}},
    {{Theme::Prop::Ship, {0.9f, 0.35f, 0.3f, 1}, {-2.3f, 0.3f, 3}, 2.6f},
     {Theme::Prop::Buoy, {0.95f, 0.3f, 0.3f, 1}, {2.3f, -0.4f, 3}, 1.4f}},
    {{Theme::Prop::House, {0.8f, 0.35f, 0.3f, 1}, {-2.3f, 0.1f, 3}, 2.6f},
     {Theme::Prop::Box, {0.4f, 0.6f, 0.9f, 1}, {2.3f, -0.4f, 3}, 1.6f}},
    {{Theme::Prop::House, {0.85f, 0.25f, 0.2f, 1}, {-2.3f, 0.4f, 3}, 3},
     {Theme::Prop::Hedge, {0.5f, 0.7f, 0.3f, 1}, {2.3f, -0.3f, 3}, 2}},
    {{Theme::Prop::House, {0.95f, 0.6f, 0.75f, 1}, {-2.3f, 0.2f, 3}, 2.6f},
     {Theme::Prop::Box, {0.95f, 0.8f, 0.35f, 1}, {2.3f, -0.4f, 3}, 1.6f}},
};

// A piece of a stage's scenery: its picture on a sprite renderer behind the animals, and its
// label "Text", which the element hides.
SceneObject* Scenery(const std::string& name, Engine::Transform* stage,
                     std::shared_ptr<Engine::Sprite> sprite, Engine::Vector3 at, Engine::Vector3 scale,
                     const std::string& label) {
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
  Kit::OrthographicCamera({0, 0, -10}, 5);

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = GameObject::Create("StemSceneManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<StemSceneManager>();
  m->labelParent = Kit::Rect("Labels", root, {}, {1000, 500});
  auto* hand = Kit::HandImage("Hand", root, {}, {80, 80});
  auto handController = Kit::TriggerController("Hand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  auto* handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);

  auto cover = Plain({255, 255, 255, 255});
  for (int i = 0; i < static_cast<int>(StemSceneManager::SCENE_TYPE::MAX_COUNT); ++i) {
    const Habitat& habitat = kHabitats[i];
    auto* stageObject = GameObject::Create("Stage_" + std::to_string(i));
    auto* background = GameObject::Create("Background", stageObject->transform());
    background->transform()->SetPosition({0, 0, 5});
    background->transform()->SetLocalScale({500, 250, 1});
    auto* sky = background->AddComponent<Engine::SpriteRenderer>();
    sky->sprite = Plain(habitat.sky);
    sky->sortingOrder = -2;
    // A day over hills in the stage's colour, wide and high enough for every screen's shape.
    auto* day = GameObject::Create("Day", stageObject->transform());
    day->transform()->SetPosition({0, 1, 4.5f});
    auto* dayRenderer = day->AddComponent<Engine::SpriteRenderer>();
    dayRenderer->sprite = Theme::DaySceneSprite(Engine::Color(habitat.sky));
    dayRenderer->drawMode = Engine::SpriteDrawMode::Sliced;
    dayRenderer->size = {24, 13.5f};
    dayRenderer->sortingOrder = -2;
    for (const auto& prop : kProps[i]) {
      auto* object = GameObject::Create("Prop", stageObject->transform());
      object->transform()->SetPosition(prop.at);
      auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
      renderer->sprite = Theme::PropSprite(prop.prop, prop.tint);
      renderer->drawMode = Engine::SpriteDrawMode::Sliced;
      renderer->size = {prop.size, prop.size};
      renderer->sortingOrder = -1;
    }
    std::vector<Engine::Ref<SceneObject>> scenery{Scenery("Ground", stageObject->transform(),
                                                          Plain(habitat.ground), {0, -3.75f, 4}, {600, 66, 1},
                                                          habitat.name)};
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
