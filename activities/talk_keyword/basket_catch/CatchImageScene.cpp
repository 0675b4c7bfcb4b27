#include "activities/talk_keyword/basket_catch/CatchImageScene.h"

#include <memory>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/basket_catch/CatchImageManager.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "masterdata/sound/SoundContentTables.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneManager.h"

namespace SoundBasketCatch {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Engine::GameObject;

namespace {
std::shared_ptr<Engine::Sprite> PlainSprite(Engine::Color32 fill) {
  auto texture = Engine::Texture2D::Create(4, 4);
  texture->SetPixels32(std::vector<Engine::Color32>(16, fill));
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

Engine::SpriteRenderer* Plain(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                              Engine::Vector2 size, Engine::Color32 fill, int order) {
  auto* object = GameObject::Create(name, parent);
  object->transform()->SetPosition(at);
  auto* render = object->AddComponent<Engine::SpriteRenderer>();
  render->sprite = PlainSprite(fill);
  render->drawMode = Engine::SpriteDrawMode::Sliced;
  render->size = size;
  render->sortingOrder = order;
  return render;
}

GameObject* Marker(const std::string& name, Engine::Transform* parent, float y) {
  auto* marker = GameObject::Create(name, parent);
  marker->transform()->SetPosition({0, y, 0});
  return marker;
}

Engine::ParticleSystem* WorldEffect(const std::string& name, Engine::Transform* parent) {
  auto* object = GameObject::Create(name, parent);
  auto* effect = object->AddComponent<Engine::ParticleSystem>();
  effect->Stop();
  return effect;
}
}  // namespace

void BuildScene(Engine::Scene) {
  auto* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  cameraObject->AddComponent<Engine::AudioListener>();
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 5;

  // A drawn day over a hedge of grass.
  Plain("Sky", nullptr, {0, 0, 5}, {22, 11}, {255, 255, 255, 255}, -10)->sprite =
      Theme::DaySceneSprite({0.78f, 0.9f, 0.98f, 1});
  Plain("Ground", nullptr, {0, -4.4f, 4}, {22, 2.2f}, {255, 255, 255, 255}, -9)->sprite =
      Theme::PropSprite(Theme::Prop::Hedge, {0.55f, 0.8f, 0.45f, 1});
  // The touch band, lightly marked.
  Plain("TouchBand", nullptr, {0, 1.0f, 4}, {22, 4.4f}, {255, 255, 255, 70}, -8);

  auto* managerObject = GameObject::Create("CatchImageManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<CatchImageManager>();

  auto* questionsObject = GameObject::Create("Questions");
  auto* questions = questionsObject->AddComponent<CatchImageQuestions>();
  auto* lines = GameObject::Create("Lines")->transform();
  Marker("touchstart", lines, 3.2f);
  Marker("touchend", lines, -1.2f);
  Marker("basket", lines, -3.1f);
  Marker("end", lines, -3.9f);
  Marker("stop", lines, -7.0f);
  auto* spawns = GameObject::Create("Spawns", lines)->transform();
  const float heights[3][5] = {{6, 6, 6, 6, 6}, {6, 7.2f, 6, 7.2f, 6}, {6, 6.8f, 7.6f, 8.4f, 9.2f}};
  for (int l = 0; l < 3; ++l) {
    auto* layout = GameObject::Create("Layout_" + std::to_string(l), spawns)->transform();
    for (int i = 0; i < 5; ++i) {
      auto* spot = GameObject::Create(std::to_string(i), layout);
      spot->transform()->SetPosition({-8.0f + 4.0f * i, heights[l][i], -1});
    }
  }
  questions->spawnParent = spawns;
  questions->standardPosTr = lines;

  auto* picture = GameObject::Create("CatchImage");
  picture->SetActive(false);
  auto* render = picture->AddComponent<Engine::SpriteRenderer>();
  render->sortingOrder = 2;
  picture->AddComponent<Engine::BoxCollider2D>()->size = {2.56f, 2.56f};
  Kit::TriggerAnimator(picture, "CatchImage", {{"hint", 0.6f, ""}});
  picture->AddComponent<CatchImageExample>();
  questions->catchImagePrefab = picture;
  m->questions = questions;

  auto* basketRender = Plain("Basket", nullptr, {0, -3.4f, 0}, {2.8f, 1.4f}, {255, 255, 255, 255}, 3);
  basketRender->sprite = Theme::PropSprite(Theme::Prop::Box, {0.67f, 0.43f, 0.24f, 1});
  auto* basket = basketRender->gameObject()->AddComponent<CatchImageBasket>();
  basket->moveSpeed = 4;
  basket->basketAnim =
      Kit::TriggerAnimator(basket->gameObject(), "Basket", {{"right", 0.5f, ""}, {"wrong", 0.5f, ""}});
  m->basket = basket;
  m->correctEffect = WorldEffect("CorrectEffect", basket->transform());
  m->wrongEffect = WorldEffect("WrongEffect", basket->transform());
  m->failEffect = WorldEffect("FailEffect", nullptr);

  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* counterRect = Kit::Image("NumberCount", root, {400, 200}, {140, 70});
  counterRect->raycastTarget = false;
  Theme::SetProp(counterRect, Theme::Prop::Plate, {1, 0.8f, 0.35f, 1});
  auto* counterText = Kit::Text("CountText", counterRect->transform(), {}, {130, 64});
  counterText->alignment = Engine::TextAnchor::MiddleCenter;
  counterText->SetFontSize(32);
  auto* counter = counterRect->gameObject()->AddComponent<Common::NumberCounter>();
  counter->text = counterText;
  m->numberCount = counter;

  auto* keyword = Kit::Text("KeywordText", root, {0, -90}, {300, 70});
  keyword->alignment = Engine::TextAnchor::MiddleCenter;
  keyword->raycastTarget = false;
  keyword->SetFontSize(40);
  m->textAnim = Kit::TriggerAnimator(keyword->gameObject(), "KeywordText", {{"show", 1.0f, ""}});

  auto* hand = Kit::HandImage("TutorialHand", root, {0, 40}, {80, 80});
  m->tutorialHand = Kit::TriggerAnimator(hand->gameObject(), "TutorialHand", {{"show", 2.0f, ""}});

  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Sound_catch_scene", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableSoundBasketCatchImage>("MasterTableSoundBasketCatchImage");
}

}  // namespace SoundBasketCatch
