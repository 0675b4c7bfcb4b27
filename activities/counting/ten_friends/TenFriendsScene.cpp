#include "activities/counting/ten_friends/TenFriendsScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/counting_frame/FacingCamera.h"
#include "activities/counting/counting_frame/Path.h"
#include "activities/counting/ten_friends/NumbersFriendCharacterController.h"
#include "activities/counting/ten_friends/NumbersFriendGameManager.h"
#include "activities/counting/ten_friends/NumbersFriendTutorial.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/anim/AnimationClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace TenFriendsCounting {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;
using namespace ZentriExerciseNumbersFriend;

namespace {

using Counting::Fill;
using Counting::Inside;

// A picture of `w` x `h` pixels, 100 pixels a unit.
std::shared_ptr<Engine::Sprite> Drawn(int w, int h, const Inside& inside, const Fill& fill) {
  return Counting::Drawn(w, h, inside, fill, 100);
}

Engine::GameObject* SpriteObject(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                                 std::shared_ptr<Engine::Sprite> sprite, int order) {
  auto* object = Engine::GameObject::Create(name);
  if (parent) object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition(at);
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return object;
}

// A picture of `w` x `h` pixels, 100 pixels a unit, each pixel painted at its centre (u, v in
// [-1, 1]; `px` the width of a pixel in those units), edges smoothed by the painter.
std::shared_ptr<Engine::Sprite> Painted(int w, int h,
                                        const std::function<Engine::Color(float, float, float)>& paint) {
  auto texture = Engine::Texture2D::Create(w, h);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h));
  const float px = 2.0f / static_cast<float>(std::min(w, h));
  auto c32 = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto c = paint((x + 0.5f) / w * 2 - 1, (y + 0.5f) / h * 2 - 1, px);
      pixels[static_cast<size_t>(y * w + x)] = Engine::Color32(c32(c.r), c32(c.g), c32(c.b), c32(c.a));
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                {0.5f, 0.5f}, 100);
}

// `above` laid over `below` with the coverage `a`.
Engine::Color Over(Engine::Color below, Engine::Color above, float a) {
  a *= above.a;
  float out = a + below.a * (1 - a);
  if (out <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * a + b * below.a * (1 - a)) / out; };
  return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), out};
}

// Coverage of a shape at signed distance `d` (negative inside), over about a pixel.
float Cover(float d, float px) { return std::clamp(0.5f - d / px, 0.0f, 1.0f); }

// Distance from (u, v) to the segment a-b, less `half` (a rounded bar of width 2 × half).
float Bar(float u, float v, Engine::Vector2 a, Engine::Vector2 b, float half) {
  float ex = b.x - a.x, ey = b.y - a.y;
  float t = std::clamp(((u - a.x) * ex + (v - a.y) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
  return std::hypot(u - a.x - t * ex, v - a.y - t * ey) - half;
}

// The playground slide (560 x 460): its chute's top at the platform (u 0.55, v 0.8), steep at the
// top and flattening toward its foot at the left, through the picture's middle; the ladder at u
// 0.58 to 0.82.
std::shared_ptr<Engine::Sprite> SlidePicture() {
  return Painted(560, 460, [](float u, float v, float px) {
    const Engine::Color red{0.9f, 0.25f, 0.2f, 1}, rim{0.65f, 0.12f, 0.1f, 1}, metal{0.82f, 0.83f, 0.88f, 1},
        metalDark{0.55f, 0.56f, 0.62f, 1}, leg{0.35f, 0.4f, 0.5f, 1};
    Engine::Color c{0, 0, 0, 0};
    // The chute's surface: v = top(u), from (0.55, 0.8) to (-0.92, -0.82).
    auto top = [](float x) {
      float t = std::clamp((0.55f - x) / 1.47f, 0.0f, 1.0f);
      return -0.82f + 1.62f * std::pow(1 - t, 1.3f);
    };
    auto slope = [&](float x) { return (top(x + 0.01f) - top(x - 0.01f)) / 0.02f; };
    // Two legs under the chute, behind it.
    for (float x : {-0.45f, 0.2f})
      c = Over(c, leg, Cover(Bar(u, v, {x, top(x) - 0.1f}, {x, -0.98f}, 0.025f), px));
    float norm = std::sqrt(1 + slope(u) * slope(u));
    float along = std::max(u - 0.56f, -0.94f - u);
    // The board, 0.12 thick under its surface, with a darker rim along its top edge.
    float board = std::max(std::abs(v - (top(u) - 0.06f)) / norm - 0.06f, along);
    c = Over(c, red, Cover(board, px));
    float edge = std::max(std::abs(v - top(u) - 0.015f) / norm - 0.022f, along);
    c = Over(c, rim, Cover(edge, px));
    // The platform at the ladder's top.
    c = Over(c, metalDark, Cover(Bar(u, v, {0.5f, 0.8f}, {0.86f, 0.8f}, 0.03f), px));
    // The ladder: two rails and rungs, rounded.
    for (float x : {0.6f, 0.8f}) c = Over(c, metal, Cover(Bar(u, v, {x, -0.98f}, {x, 0.93f}, 0.025f), px));
    for (float y = -0.8f; y < 0.8f; y += 0.2f)
      c = Over(c, metal, Cover(Bar(u, v, {0.6f, y}, {0.8f, y}, 0.018f), px));
    return c;
  });
}

struct FriendLook {
  const char* name;
  // The theme's character drawn for the model, and a tint telling look-alikes apart.
  const char* character;
  Engine::Color tint;
};

// The friends' models, in index order.
const std::vector<FriendLook>& Friends() {
  static const std::vector<FriendLook> friends = {{"vessa", "vessa", Engine::Color::white()},
                                                  {"kivo01", "kivo", Engine::Color::white()},
                                                  {"rusk", "rusk", Engine::Color::white()},
                                                  {"fennix_sub_blue", "fennix", {0.7f, 0.8f, 1, 1}},
                                                  {"fennix_sub_green", "fennix", {0.75f, 1, 0.75f, 1}},
                                                  {"tamsin", "tamsin", Engine::Color::white()},
                                                  {"cat_kesh", "kesh", Engine::Color::white()},
                                                  {"orbel", "orbel", Engine::Color::white()},
                                                  {"pennow", "pennow", Engine::Color::white()},
                                                  {"zarn", "zarn", Engine::Color::white()}};
  return friends;
}

// Triggers "idle", "success" (its clip calls StartSlide at the top of the slide), "slidestart" (its
// clip calls Sliding as it begins) and "ending", and the integer "slide".
std::shared_ptr<Engine::AnimatorController> FriendController(const std::string& name) {
  auto controller = Engine::AnimatorController::Create(name);
  controller->AddParameter("slide", Engine::AnimatorControllerParameterType::Int);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Entry");
  for (auto [trigger, length] : std::vector<std::pair<std::string, float>>{
           {"idle", 1.0f}, {"success", 1.0f}, {"slidestart", 0.5f}, {"ending", 1.5f}}) {
    controller->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    auto clip = Engine::AnimationClip::Create(name + "_" + trigger, length);
    if (trigger == "success") clip->AddEvent(Engine::AnimationEvent(0.8f, "StartSlide"));
    if (trigger == "slidestart") clip->AddEvent(Engine::AnimationEvent(0.1f, "Sliding"));
    layer.AddState(trigger, clip).AddTransition("Entry").AfterExitTime(1);
    layer.AddAnyStateTransition(trigger).When(trigger);
  }
  return controller;
}

Engine::Transform* Point(const std::string& name, Engine::Transform* parent, Engine::Vector3 at) {
  auto* point = Engine::GameObject::Create(name);
  point->transform()->SetParent(parent, false);
  point->transform()->SetPosition(at);
  return point->transform();
}

void CurveOn(Engine::Transform* point, std::vector<Engine::Vector3> bezier, float spacing) {
  point->gameObject()->AddComponent<VeskCurveEditor::PathCreator>()->path.points = std::move(bezier);
  point->gameObject()->AddComponent<VeskCurveEditor::Example::PathPlacer>()->spacing = spacing;
}

// Places rectangles of the canvas over world points once the camera is in place (added before the
// tutorial, which reads them when it starts).
class OverWorldPoints : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Canvas> canvas;
  Engine::Ref<Engine::Camera> camera;
  std::vector<std::pair<Engine::Ref<Engine::Transform>, Engine::Vector3>> places;

 protected:
  void Start() override {
    for (auto& [rect, world] : places)
      if (auto* r = dynamic_cast<Engine::RectTransform*>(rect.Get()))
        r->SetAnchoredPosition(EngineExtension::WorldToCanvas(canvas.Get(), world, camera.Get()));
  }
};

// While a friend waits to be brought to the slide, a golden ring breathes round the ladder's foot:
// where to drag it is seen from the first moment, between the hand's hints.
class DropPlaceGlow : public Engine::MonoBehaviour {
 public:
  Engine::Ref<NumbersFriendCharacterController> controller;
  Engine::Ref<Engine::SpriteRenderer> glow;

 protected:
  void LateUpdate() override {
    if (!glow) return Engine::DrawActivity::Quiet();
    bool waiting = controller && controller->currentCharacter && controller->currentPositionIndex == 1 &&
                   controller->pointsToGo.empty();
    if (glow->enabled() != waiting) glow->SetEnabled(waiting);
    if (!waiting) return Engine::DrawActivity::Quiet();
    float breath = 1 + 0.06f * std::sin(Engine::Time::time() * 4);
    glow->transform()->SetLocalScale({breath, breath, 1});
  }
};

void Build(Engine::Scene) {
  auto* camera = Counting::MainCamera();
  auto* canvas = Kit::Canvas("Canvas");
  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  managerObject->AddComponent<CountDataCollection>()->SetCanvasRect({0, 0, 1000, 500});
  auto* m = managerObject->AddComponent<NumbersFriendGameManager>();

  // The park: a day over hills, a lawn in front.
  Counting::Show(SpriteObject("Sky", nullptr, {0, 0, 4}, nullptr, -20),
                 EngineCore::UI::Theme::DaySceneSprite({0.55f, 0.8f, 0.97f, 1}), {45, 23});
  SpriteObject("Grass", nullptr, {0, -5.5f, 3},
               Drawn(
                   128, 32, [](float, float) { return true; },
                   [](float u, float v) {
                     // Mown stripes on the lawn.
                     const bool stripe = static_cast<int>((u + 1) * 10 + v * 2) % 2 == 0;
                     return stripe ? Engine::Color(0.45f, 0.78f, 0.35f, 1)
                                   : Engine::Color(0.5f, 0.82f, 0.4f, 1);
                   }),
               -19)
      ->transform()
      ->SetLocalScale({35, 22.5f, 1});

  // The slide: a red chute curving from a platform at the ladder's top down to the left, on two
  // legs, beside a ladder of two rails and rungs.
  auto* slide = SpriteObject("Slide", nullptr, {-1.8f, -0.4f, 2}, SlidePicture(), -5);
  (void)slide;
  Counting::Target("DropPlace", {1.3f, -0.6f, 1}, {2.2f, 3.6f, 1});
  auto* ring = SpriteObject("DropPlaceGlow", nullptr, {0.8f, -2.2f, 1.5f},
                            Drawn(
                                240, 120,
                                [](float u, float v) {
                                  float r = std::hypot(u, v);
                                  return r > 0.78f && r < 1;
                                },
                                [](float, float) { return Engine::Color(1, 0.82f, 0.2f, 0.85f); }),
                            -4);

  // The path points: walk in (curved), the waiting place, the top of the slide (the slide curve),
  // its bottom, and the way out.
  auto* points = Engine::GameObject::Create("Points")->transform();
  auto* p0 = Point("point_0", points, {11, -2.6f, 0});
  CurveOn(p0, {{11, -2.6f, 0}, {9, -2.2f, 0}, {7, -2.2f, 0}, {5, -2.6f, 0}}, 1);
  Point("point_1", points, {5, -2.6f, 0});
  auto* p2 = Point("point_2", points, {1.4f, 1.6f, 0});
  CurveOn(p2, {{1.4f, 1.6f, 0}, {0, 1.2f, 0}, {-3, -1.4f, 0}, {-4.6f, -2.4f, 0}}, 0.6f);
  Point("point_3", points, {-5.2f, -2.6f, 0});
  Point("point_4", points, {-12, -2.6f, 0});

  // The friend stage: the friend is placed under it, its shadow is its child.
  auto* stage = Engine::GameObject::Create("FriendStage");
  stage->transform()->SetPosition({11, -2.6f, 0});
  auto* box = stage->AddComponent<Engine::BoxCollider>();
  box->size = {1.6f, 2.0f, 1};
  box->center = {0, 0.9f, 0};
  auto* shadow = Engine::GameObject::Create("ShadowPlane");
  shadow->transform()->SetParent(stage->transform(), false);
  shadow->AddComponent<Engine::MeshRenderer>();
  Kit::TriggerAnimator(stage, "FriendStage", {{"bounce_0", 0.4f, ""}, {"bounce_1", 0.6f, ""}});
  auto* controller = stage->AddComponent<NumbersFriendCharacterController>();
  controller->chracterCamera = camera;
  controller->pointParent = points;

  // The ten friends' models, kept hidden; copies come on stage and into the line-up.
  auto* models = Engine::GameObject::Create("FriendModels");
  models->SetActive(false);
  for (const auto& look : Friends()) {
    std::string name = look.name;
    const bool small = name.find("fennix") != std::string::npos;
    auto* model = SpriteObject(name, models->transform(), {0, 0.9f, 0}, nullptr, 5);
    const float size = small ? 2.0f : 2.3f;
    Counting::Show(model, EngineCore::UI::Theme::CharacterSprite(look.character), {size, size})->color =
        look.tint;
    model->AddComponent<ZentriExerciseNumbers::FacingCamera>();
    model->AddComponent<Engine::Animator>();
    if (name == "tamsin") {
      auto* hair = Engine::GameObject::Create("ponytail_hair");
      hair->transform()->SetParent(model->transform(), false);
    }
    controller->characters.emplace_back(model);
    controller->aniControllers.push_back(FriendController(name));
  }

  // The line-up: two rows of five.
  auto* ending = Engine::GameObject::Create("EndingPoint");
  for (int i = 0; i < 10; ++i)
    Point("point_" + std::to_string(i), ending->transform(),
          {-6.0f + 3.0f * static_cast<float>(i % 5), i < 5 ? 0.6f : -2.8f, 0});

  // The cover over the whole screen, clear until the ending.
  auto* cover = Kit::Image("Cover", canvas->transform(), {}, {1000, 500});
  cover->raycastTarget = false;
  cover->SetColor(Engine::Color(1, 1, 1, 0));

  // The tutorial: the hand shown on the waiting friend, dragged from there to the ladder.
  auto* tutorialObject = Kit::Rect("Tutorial", canvas->transform(), {}, {1000, 500});
  auto handPicture = EngineCore::UI::Theme::PointingHandSprite();
  auto* hand = Kit::Image("hand", tutorialObject, {}, {80, 80});
  hand->SetSprite(handPicture);
  hand->raycastTarget = false;
  Counting::Beside(hand);
  Kit::TriggerAnimator(hand->gameObject(), "TutorialHand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  auto* from = Kit::Rect("point_0", tutorialObject, {}, {10, 10});
  auto* to = Kit::Rect("point_1", tutorialObject, {}, {10, 10});
  // Over the waiting friend and the ladder, as the camera shows them.
  auto* places = tutorialObject->gameObject()->AddComponent<OverWorldPoints>();
  places->canvas = canvas;
  places->camera = camera;
  places->places = {{hand->transform(), {5.5f, -2.4f, 0}}, {from, {5.5f, -2.4f, 0}}, {to, {1.3f, -0.6f, 0}}};
  auto* tutorial = tutorialObject->gameObject()->AddComponent<NumbersFriendTutorial>();
  tutorial->dragSprite = handPicture;

  auto* glow = ring->AddComponent<DropPlaceGlow>();
  glow->controller = controller;
  glow->glow = ring->GetComponent<Engine::SpriteRenderer>();
  glow->glow->SetEnabled(false);
  m->character = controller;
  m->tutorial = tutorial;
  m->backButton = Kit::BackButton(canvas->transform());
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace TenFriendsCounting
