#include "activities/nature/naturemaze/NatureMazeScene.h"

#include <algorithm>
#include <memory>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/nature/naturemaze/NatureMaze2GameManager.h"
#include "activities/nature/naturemaze/NatureMazePathBitmap.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/FontAsset.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;
using Lessons::LessonCharacterLoader;

namespace NatureMaze {

namespace Kit = Activities::SceneKit;

namespace {
Engine::GameObject* BuildTamsin(Engine::Transform* parent) {
  auto* model = Kit::Image("tamsin_model", parent, {0, 30}, {90, 120});
  model->SetSprite(EngineCore::UI::Theme::CharacterSprite("tamsin"));
  model->preserveAspect = true;
  model->raycastTarget = false;
  auto controller =
      Kit::TriggerController("Tamsin", {{"endani0", 1.0f}, {"endani1", 1.0f}, {"endani2", 1.0f}});
  controller->AddParameter("wrong", Engine::AnimatorControllerParameterType::Bool);
  controller->AddParameter("tamsinwalk", Engine::AnimatorControllerParameterType::Bool);
  model->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  Kit::Rect("c_ta_ponytail_hr", model->transform(), {0, 40}, {20, 20});
  return model->gameObject();
}
}  // namespace

// The map, and the route overlay over it (two units wider), in the canvas's units.
constexpr Engine::Vector2 kMapAt{0, -20};
constexpr float kMapScale = 1.25f;

// The meadow over the whole screen, whatever its shape, so no bare band shows beside the map; its
// bushes keep off the map and the map's grass continues its shade, so no seam shows. Sets the
// shades of grass at the map's foot and top.
void BuildMeadow(Engine::Transform* root, Engine::Vector2 mapHalf, Engine::Color& mapFoot,
                 Engine::Color& mapTop) {
  const auto screen = Kit::ScreenInUnits();
  const int w = static_cast<int>(screen.x) + 4, h = static_cast<int>(screen.y) + 4;
  const Engine::Vector2 middle{w / 2.0f, h / 2.0f};
  const Engine::Vector2 low = middle + kMapAt - mapHalf;
  auto* meadow = Kit::Image("Meadow", root, {}, {static_cast<float>(w), static_cast<float>(h)});
  meadow->SetSprite(Engine::Sprite::FromTexture(
      PaintMeadowPicture(w, h, Engine::Rect{low.x, low.y, mapHalf.x * 2, mapHalf.y * 2})));
  meadow->raycastTarget = false;
  auto shade = [&](float y) {
    return Engine::Color::Lerp(kGrassFoot, kGrassTop, std::clamp(y / h, 0.0f, 1.0f));
  };
  mapFoot = shade(low.y);
  mapTop = shade(low.y + mapHalf.y * 2);
}

// Tamsin on the map, its model loaded into it.
NatureMaze2Character* BuildTamsinOn(Engine::RectTransform* tamsinRect) {
  tamsinRect->gameObject()->SetActive(false);
  auto* loader = tamsinRect->gameObject()->AddComponent<LessonCharacterLoader>();
  loader->characterPrefab = std::make_shared<Engine::TemplateAsset>("tamsin", &BuildTamsin);
  auto* character = tamsinRect->gameObject()->AddComponent<NatureMaze2Character>();
  Engine::Ref<NatureMaze2Character> characterRef = character;
  Engine::Ref<LessonCharacterLoader> loaderRef = loader;
  loader->OnLoad.push_back([characterRef, loaderRef] {
    if (characterRef && loaderRef && loaderRef->transform()->childCount() > 0)
      characterRef->TakeModel(loaderRef->transform()->GetChild(0)->gameObject());
  });
  tamsinRect->gameObject()->SetActive(true);
  return character;
}

// Tamsin's speech bubble, hidden until it speaks.
NatureMazeSpeechBubbleManager* BuildBubble(Engine::Transform* characters, Engine::RectTransform* tamsin) {
  auto* bubbleRoot = Kit::Rect("Bubble", characters, {}, {10, 10});
  auto* bubbles = bubbleRoot->gameObject()->AddComponent<NatureMazeSpeechBubbleManager>();
  bubbles->charTransform = tamsin;
  bubbles->bubble = Kit::Image("SpeechBubble", bubbleRoot, {0, 120}, {270, 140});
  bubbles->bubble->raycastTarget = false;
  EngineCore::UI::Theme::SetProp(bubbles->bubble, EngineCore::UI::Theme::Prop::Card,
                                 {0.55f, 0.75f, 0.95f, 1});
  // Narrower than the bubble, which grows with the line.
  bubbles->text = Kit::Text("SpeechText", bubbles->bubble->transform(), {}, {260, 100});
  bubbles->bubble->gameObject()->SetActive(false);
  return bubbles;
}

// The manager's map: the path's bitmap and each route's overlay.
void SetMaps(NatureMaze2GameManager* manager, const PathNetwork& network, Engine::Vector2 size,
             Engine::Color mapFoot, Engine::Color mapTop) {
  manager->mapBmp = PaintPathBitmap(network);
  // Each route's overlay is the meadow and its paths, drawn from the network the walk follows: it
  // covers the row's picture, and the walk's dots lie on it. Its anchors lie up to a unit from the
  // map's middle, so it is two units wider than the map, leaving no edge of the map uncovered.
  auto meadow = Engine::Sprite::FromTexture(PaintMapPicture(network, 2, mapFoot, mapTop));
  Engine::Vector2 overlay{size.x + 2, size.y};
  manager->mapRoot = {meadow, meadow, meadow};
  manager->mapSize = {overlay, overlay, overlay};
}

void BuildScene(Engine::Scene) {
  auto stage = Kit::BuildStage<NatureMaze2GameManager>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* manager = stage.manager;
  auto* root = stage.root;
  auto network = SampleNetwork();
  Engine::Vector2 size{static_cast<float>(network.width), static_cast<float>(network.height)};
  const Engine::Vector2 mapHalf{(size.x + 2) * kMapScale / 2, size.y * kMapScale / 2};
  Engine::Color mapFoot = kGrassFoot, mapTop = kGrassTop;
  BuildMeadow(root, mapHalf, mapFoot, mapTop);
  auto* map = Kit::Image("Map", root, kMapAt, size);
  map->transform()->SetLocalScale({kMapScale, kMapScale, 1});
  map->raycastTarget = false;
  auto* steps = Kit::Rect("Steps", map->transform(), {}, size);
  auto* objects = Kit::Rect("Objects", map->transform(), {}, size);
  auto* characters = Kit::Rect("Characters", map->transform(), {}, size);
  auto* tamsinRect = Kit::Rect("Tamsin", characters, {}, {90, 120});
  auto* character = BuildTamsinOn(tamsinRect);
  auto* bubbles = BuildBubble(characters, tamsinRect);
  auto* effect = Kit::Effect("WalkEffect", characters);
  auto* bgEffect = Kit::Rect("BgEffect", root, {}, {10, 10});
  bgEffect->gameObject()->SetActive(false);

  SetMaps(manager, network, size, mapFoot, mapTop);
  manager->map1Parent = map;
  manager->stepsParent = steps;
  manager->objectParent = objects;
  manager->characterParent = characters;
  manager->tamsin = tamsinRect;
  manager->character = character;
  manager->speechBubbleManager = bubbles;
  manager->particleEffect = effect;
  manager->bgEffect = bgEffect->gameObject();
  manager->backButton = stage.backButton;
  stage.Activate();
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureMaze>("MasterTableZentri2NatureMaze");
}

}  // namespace NatureMaze
