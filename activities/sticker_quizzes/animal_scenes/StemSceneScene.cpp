/*
 * Builds the animal-scene explorer in code and registers it under its scene name together with its
 * content table. Build sets up the hint animator, the camera and the manager, then adds one
 * habitat stage and one empty group for each scene type. Both lists follow the enum's order,
 * because the manager indexes them by type. The hand, its animator and the white cover picture are
 * made once and shared by all stages. The animals are not made here: StemSceneManager adds them
 * when it starts, under the empty "Animals" holder of the chosen stage.
 */
#include "activities/sticker_quizzes/animal_scenes/StemSceneScene.h"
#include "activities/common/ActivityStage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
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

// A 4 by 4 picture of a single colour, to be stretched by the object's scale; the 16 pixels must
// match the texture's size.
std::shared_ptr<Engine::Sprite> Plain(Engine::Color32 colour) {
  auto texture = Engine::Texture2D::Create(4, 4);
  texture->SetPixels32(std::vector<Engine::Color32>(16, colour));
  texture->Apply();
  return Engine::Sprite::FromTexture(texture);
}

// A stage's floor in its ground colour: turf with a lighter lip along a gently rolling top edge,
// tufts of grass standing on it, scattered pebbles, and a shade deepening towards the foot.
std::shared_ptr<Engine::Sprite> GroundSprite(Engine::Color32 ground) {
  // Painted once a colour: every stage of a colour, and every later visit, shares it.
  static std::map<uint32_t, std::shared_ptr<Engine::Sprite>> made;
  // The key packs red, green and blue, so {206, 174, 96} becomes 0xCEAE60; alpha plays no part.
  // The reference stays valid in a std::map, and assigning to it at the end fills the cache.
  auto& sprite = made[(uint32_t{ground.r} << 16) | (uint32_t{ground.g} << 8) | ground.b];
  if (sprite) return sprite;
  constexpr int kWidth = 1200, kHeight = 132;
  constexpr float kPi = 3.14159265f;
  // A factor below 1 darkens and one above 1 moves towards white: a channel of 200 becomes 164 at
  // 0.82 and 213 at 1.25. The result is opaque whatever the input's alpha.
  auto shade = [](Engine::Color32 c, float k) {
    auto channel = [k](uint8_t v) {
      return static_cast<uint8_t>(std::clamp(k >= 1 ? v + (255 - v) * (k - 1) : v * k, 0.0f, 255.0f));
    };
    return Engine::Color32(channel(c.r), channel(c.g), channel(c.b), 255);
  };
  // Blends all four channels, alpha included; t has to lie between 0 and 1 for the result to fit a
  // byte.
  auto mix = [](Engine::Color32 a, Engine::Color32 b, float t) {
    auto channel = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return Engine::Color32(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a));
  };
  // The top edge (row 0 is the foot), rolling in two slow waves.
  auto top = [&](float x) {
    // The edge stays between rows 102 and 118, which leaves at least 14 rows above it for the
    // grass. Both waves fit a whole number of times, 3 and 7, so the two ends meet at the same
    // height.
    return kHeight - 22 + 5 * std::sin(x / kWidth * 2 * kPi * 3) + 3 * std::sin(x / kWidth * 2 * kPi * 7 + 1);
  };
  std::vector<Engine::Color32> pixels(static_cast<size_t>(kWidth * kHeight), Engine::Color32(0, 0, 0, 0));
  const auto lip = shade(ground, 1.25f), tuft = shade(ground, 0.82f), pebble = shade(ground, 0.7f);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Distance below the top edge in pixels, negative above it.
      float edge = top(static_cast<float>(x)) - static_cast<float>(y);
      if (edge <= -1) continue;
      float depth = static_cast<float>(y) / static_cast<float>(kHeight);
      // Darkest at the foot, with a factor of 0.78, and about 0.96 at row 110.
      auto c = shade(ground, 0.78f + 0.22f * depth);
      // The lip has its full colour down to 5 pixels below the edge, half of it at 7 and none from
      // 9 on.
      if (edge < 9) c = mix(c, lip, std::clamp((9 - edge) / 4, 0.0f, 1.0f));
      // Smooths the outline: half a pixel above the edge the alpha is 127, and from the edge down
      // it is 255.
      c.a = static_cast<uint8_t>(255 * std::clamp(edge + 1, 0.0f, 1.0f));
      pixels[static_cast<size_t>(y * kWidth + x)] = c;
    }
  // Pebbles: soft ovals placed by a fixed hash, so every stage's floor is the same each time.
  uint32_t seed = 0x9e3779b9u;
  // A xorshift step, which never reaches 0 from a seed other than 0. The result runs from 0 to
  // 0.9999, and the picture depends on the order of the calls, so an added call shifts everything
  // drawn after it.
  auto next = [&seed] {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return static_cast<float>(seed % 10000) / 10000.0f;
  };
  auto blend = [&](int x, int y, Engine::Color32 c, float cover) {
    // Shapes may reach past the picture; what falls outside is dropped here, so the callers need
    // not clip.
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight || cover <= 0) return;
    auto& p = pixels[static_cast<size_t>(y * kWidth + x)];
    // Saved before mix, which blends alpha as well. The larger value wins: half cover leaves solid
    // turf at 255 and gives an empty pixel 127.
    auto alpha = p.a;
    p = mix(p, c, std::min(cover, 1.0f));
    p.a = std::max(alpha, static_cast<uint8_t>(255 * std::min(cover, 1.0f)));
  };
  for (int i = 0; i < 70; ++i) {
    // The centre stays below row 92 and the half height below 6, so a pebble ends under row 98,
    // clear of the lowest point of the edge at 102.
    float cx = next() * kWidth, cy = 10 + next() * (kHeight - 50), rx = 4 + next() * 6, ry = rx * 0.6f;
    for (int y = static_cast<int>(cy - ry - 2); y <= static_cast<int>(cy + ry + 2); ++y)
      for (int x = static_cast<int>(cx - rx - 2); x <= static_cast<int>(cx + rx + 2); ++x) {
        // 0 at the centre and 1 on the rim. With rx = 5 the cover is full up to d = 0.75 and then
        // thins out to nothing at 1.
        float d = std::hypot((static_cast<float>(x) - cx) / rx, (static_cast<float>(y) - cy) / ry);
        blend(x, y, pebble, (1 - d) * rx * 0.8f);
      }
  }
  // Tufts: three blades leaning apart, standing on the top edge.
  for (float cx = 24; cx < kWidth; cx += 60 + next() * 50) {
    // Rooted 4 pixels below the edge so that no gap shows. At most 18 pixels high, a blade ends 14
    // above the edge, which just fits under the picture's top at 132.
    float base = top(cx) - 4, height = 12 + next() * 6;
    for (float lean : {-0.5f, 0.0f, 0.5f})
      for (int y = static_cast<int>(base); y < static_cast<int>(base + height); ++y) {
        float t = (static_cast<float>(y) - base) / height;
        // The blade narrows from 2.2 pixels either side to a point, while its lean grows with
        // height: at 15 pixels high, an outer tip ends 4.5 pixels to the side.
        float bx = cx + lean * t * height * 0.6f, half = 2.2f * (1 - t);
        for (int x = static_cast<int>(bx - half - 1); x <= static_cast<int>(bx + half + 1); ++x)
          blend(x, y, tuft, half + 0.5f - std::abs(static_cast<float>(x) - bx));
      }
  }
  auto texture = Engine::Texture2D::Create(kWidth, kHeight);
  texture->SetPixels32(pixels);
  // Keeps the left and right borders from bleeding into each other when the picture is filtered.
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  texture->Apply();
  // At 50 pixels a unit the floor is 24 units wide, as wide as the day picture, and 2.64 high.
  // Centred at y = -3.75, it spans about -5.07 to -2.43.
  sprite = Engine::Sprite::Create(texture, {0, 0, kWidth, kHeight}, {0.5f, 0.5f}, 50);
  return sprite;
}

// Each stage's place, by scene type: its name and the colours of its sky and its ground.
struct Habitat {
  const char* name;
  Engine::Color32 sky, ground;
};
// Indexed by scene type, so the order must match SCENE_TYPE and kProps: "Sea" at index 3 belongs
// to WATERANIMALS. A new type needs an entry in both tables.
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
  // Above the sky and the day at -2 and below the cover at 1.
  renderer->sortingOrder = -1;
  // The label has to exist before SceneObject is added, because its Awake looks for the child
  // "Text" and hides it.
  Kit::Text("Text", object->transform(), {}, {200, 50})->SetText(label);
  return object->AddComponent<SceneObject>();
}

void RegisterAffordanceAnimator() {
  // A later visit finds the controller under its name, so it is registered once.
  if (!Engine::Resources::Load<Engine::AnimatorController>("AffordanceAnimator"))
    Engine::Resources::Register("AffordanceAnimator",
                                Kit::TriggerController("AffordanceAnimator", {{"Affordance", 0.6f, ""},
                                                                              {"AffordanceNone", 0.1f, ""}}));
}

// The hint hand, hidden until a stage shows it.
Engine::Image* BuildHand(Engine::Transform* root, Engine::Animator*& handAnimator) {
  auto* hand = Kit::HandImage("Hand", root, {}, {80, 80});
  auto handController = Kit::TriggerController("Hand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  // HandClickShow sets this number along with the "fadein" trigger, so the names here and there
  // must stay the same.
  handController->AddParameter("type", Engine::AnimatorControllerParameterType::Int);
  handAnimator = hand->gameObject()->AddComponent<Engine::Animator>();
  handAnimator->set_runtimeAnimatorController(handController);
  hand->gameObject()->SetActive(false);

  return hand;
}

// One habitat's stage: its sky, day and props, its ground, the animals' holder and the cover
// that fades over them.
SceneStageManager* BuildHabitatStage(int i, const std::shared_ptr<Engine::Sprite>& cover, Engine::Image* hand,
                                     Engine::Animator* handAnimator) {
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
  // Nearer than the plain sky at z = 5, which shares its sorting order of -2.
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
                                                        GroundSprite(habitat.ground), {0, -3.75f, 4},
                                                        {1, 1, 1}, habitat.name)};
  // Left empty, but its name matters: the stage hides and shows this holder, and BuildAnimals
  // fills it.
  GameObject::Create("Animals", stageObject->transform());
  auto* coverObject = GameObject::Create("Cover", stageObject->transform());
  // The stage fades the sprite renderers it finds under the cover object, so anything that should
  // vanish with the cover belongs beneath it.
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
  return stage;
}

void Build(Engine::Scene) {
  RegisterAffordanceAnimator();
  Kit::OrthographicCamera({0, 0, -10}, 5);
  auto stage =
      Kit::BuildStage<StemSceneManager>({.manager = "StemSceneManager", .canvasFirst = true, .gauge = false});
  auto* root = stage.root;
  auto* m = stage.manager;
  m->labelParent = Kit::Rect("Labels", root, {}, {1000, 500});
  Engine::Animator* handAnimator = nullptr;
  auto* hand = BuildHand(root, handAnimator);
  // One picture can serve all stages because the fade changes the colour of each renderer, not the
  // texture.
  auto cover = Plain({255, 255, 255, 255});
  for (int i = 0; i < static_cast<int>(StemSceneManager::SCENE_TYPE::MAX_COUNT); ++i) {
    m->transArray.push_back(BuildHabitatStage(i, cover, hand, handAnimator));
    // The group holds nothing, yet the manager needs it: without one at the stage's index, no
    // animals are built.
    m->trans3dArray.push_back(GameObject::Create("Group_" + std::to_string(i)));
  }
  m->backButton = stage.backButton;
  // Comes last, once the manager has its stages, groups, label parent and back button.
  stage.Activate();
}

}  // namespace

void BuildScene(Engine::Scene scene) { Build(scene); }

void RegisterScene() {
  // Loading by name depends on this entry, so registration has to run before the scene is first
  // opened.
  Engine::SceneManager::RegisterScene(kStemSceneScene, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemScene>("MasterTableZentri2StemScene");
}

}  // namespace StemSceneScene
