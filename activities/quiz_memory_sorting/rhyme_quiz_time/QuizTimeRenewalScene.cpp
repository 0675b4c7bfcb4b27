#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/counting/counting_frame/CharacterReferenceFinder.h"
#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/counting_frame/DragHandler.h"
#include "activities/counting/counting_frame/ScalingWhenDrag.h"
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalManager.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/SceneManager.h"

namespace QuizTimeRenewal {

namespace Kit = Activities::SceneKit;
namespace CountingKit = ZentriExerciseNumbers::CountingSceneKit;

namespace {

Engine::MeshRenderer* Quad(const std::string& name, Engine::Transform* parent, Engine::Vector3 at, float size) {
  auto* object = Engine::GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  object->transform()->SetLocalScale({size, size, 1});
  auto* renderer = object->AddComponent<Engine::MeshRenderer>();
  renderer->SetSharedMaterial(Engine::Material::Create("Unlit/Texture"));
  return renderer;
}

// A block: a picture plane on a box on "Touch", with its shadow, drag parts and piled animation.
Block* MakeBlock(const std::string& name, Engine::Vector3 at, bool draggable) {
  auto* object = Engine::GameObject::Create(name);
  object->transform()->SetPosition(at);
  object->SetLayer(Engine::LayerMask::NameToLayer("Touch"));
  auto* box = object->AddComponent<Engine::BoxCollider>();
  box->size = {1.6f, 1.6f, 0.6f};
  auto* block = object->AddComponent<Block>();
  block->planeRenderer = Quad("Plane", object->transform(), {0, 0, -0.31f}, 1.4f);
  auto* shadow = Quad("ShadowPlane", object->transform(), {0, -0.9f, 0.2f}, 1.2f);
  shadow->sharedMaterial()->SetColor({0, 0, 0, 0.3f});
  Kit::TriggerAnimator(object, name, {{"block_piled", 0.4f, ""}});
  object->AddComponent<ZentriExerciseNumbers::CharacterReferenceFinder>();
  auto* drag = object->AddComponent<ZentriExerciseNumbers::DragHandler>();
  drag->SetDraggable(draggable);
  object->AddComponent<ZentriExerciseNumbers::ScalingWhenDrag>();
  return block;
}

KeywordButton* MakeButton(const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
  auto* button = Kit::Button(name, parent, at, {220, 80});
  Kit::Text("Word", button->transform(), {}, {210, 70});
  auto* hint = Kit::Image("Hint", button->transform(), {0, 50}, {40, 40});
  hint->raycastTarget = false;
  hint->gameObject()->SetActive(false);
  Kit::TriggerAnimator(button->gameObject(), name, {{"button_scale_Ani", 0.4f, ""}});
  auto* keyword = button->gameObject()->AddComponent<KeywordButton>();
  keyword->affordanceImage = hint;
  return keyword;
}

}  // namespace

void BuildScene(Engine::Scene) {
  ZentriExerciseNumbers::DragHandler::EnsureLayers();
  CountingKit::MainCamera();

  auto* game = Engine::GameObject::Create("QuizTimeRenewalManager");
  game->AddComponent<CountDataCollection>();
  auto* manager = game->AddComponent<QuizTimeRenewalManager>();
  manager->upperBlock = MakeBlock("UpperBlock", {0, 3, 0}, false);
  auto* mark = Engine::GameObject::Create("QuestionMark");
  mark->transform()->SetPosition({0, 1.2f, 0});
  mark->AddComponent<Engine::BoxCollider>()->size = {1.6f, 1.6f, 0.6f};
  auto* markPlane = mark->AddComponent<Engine::MeshRenderer>();
  markPlane->SetSharedMaterial(Engine::Material::Create("Unlit/Texture"));
  manager->questionsMarkToPut = mark->AddComponent<QuestionMark>();
  auto* release = Engine::GameObject::Create("ReleasePoint", mark->transform());
  release->transform()->SetLocalPosition({0, 0, -0.2f});
  manager->transformToRelease = release->transform();
  for (int i = 0; i < 3; ++i)
    manager->bottomBlocks.emplace_back(MakeBlock("Block" + std::to_string(i), {-3.5f + 3.5f * i, -2.5f, 0}, true));
  auto* objectParent = Engine::GameObject::Create("ObjectParent");
  objectParent->transform()->SetPosition({0, 0.5f, -3});
  manager->objectParentTr = objectParent->transform();
  manager->objectStartAnimController = Kit::TriggerController("KeywordObject", {{"appearance_Animation", 1.0f, ""}});

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* dimmed = Kit::Image("Dimmed", root, {}, {1000, 500});
  dimmed->SetColor({0, 0, 0, 0.5f});
  dimmed->raycastTarget = false;
  manager->dimmedImage = dimmed;
  manager->keywordButtons.emplace_back(MakeButton("KeywordButton0", root, {-170, -170}));
  manager->keywordButtons.emplace_back(MakeButton("KeywordButton1", root, {170, -170}));
  auto* counterObject = Kit::Rect("RemainedCount", root, {420, 200}, {100, 50});
  auto* counter = counterObject->gameObject()->AddComponent<Common::NumberCounter>();
  counter->text = Kit::Text("Count", counterObject, {}, {100, 50});
  manager->remainedNumberCounter = counter;
  manager->startParcticles.emplace_back(Kit::Effect("StartSparkle", root));
  manager->endParticle = Kit::Effect("EndSparkle", root);
  manager->piledParticle = Kit::Effect("PiledSparkle", root, 0.5f);
  manager->tutorialHand = CountingKit::HintHand(root);
  manager->backButton = Kit::BackButton(root);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  // The launcher names the table of type 67 by its older name; the rows are the renewed table's.
  ContentRowLookup::Use<Orvane::MasterTableRhymeQuiztimeRenew>("MasterTableRhymeQuiztime");
}

}  // namespace QuizTimeRenewal
