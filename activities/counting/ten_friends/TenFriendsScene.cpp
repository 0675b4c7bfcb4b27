#include "activities/counting/ten_friends/TenFriendsScene.h"
#include "activities/common/ActivityStage.h"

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

// The slide's chute: the friends' sliding curve (the slide path below), in the world: steep in the
// middle, flattening to a run-out at its foot.
const Engine::Vector3 kChute[4] = {{1.4f, 1.6f, 0}, {0, 1.2f, 0}, {-2.6f, -2.3f, 0}, {-4.6f, -2.4f, 0}};
constexpr float kGround = -2.6f;
// The ladder's rails (x) beside the top of the chute, and its platform's height.
constexpr float kLadderLeft = 1.65f, kLadderRight = 2.45f, kPlatform = 1.55f;
// The picture's corners in the world, and the point of the chute that the object stands on.
constexpr float kLeft = -5.7f, kRight = 2.9f, kBottom = -2.85f, kTop = 2.7f;

// Height of the chute's sliding surface at x: the curve above, then a flat run-out to the left.
class ChuteHeight {
 public:
  ChuteHeight() {
    for (int i = 0; i <= 400; ++i) {
      auto p = VeskCurveEditor::Bezier::EvaluateCubic(kChute[0], kChute[1], kChute[2], kChute[3], i / 400.0f);
      samples_.push_back({p.x, p.y});
    }
    // Left to right.
    std::reverse(samples_.begin(), samples_.end());
  }
  float operator()(float x) const {
    if (x <= samples_.front().x) return samples_.front().y;
    if (x >= samples_.back().x) return samples_.back().y;
    auto it = std::lower_bound(samples_.begin(), samples_.end(), x,
                               [](const Engine::Vector2& s, float at) { return s.x < at; });
    auto a = *(it - 1), b = *it;
    return a.y + (b.y - a.y) * (x - a.x) / std::max(1e-5f, b.x - a.x);
  }

 private:
  std::vector<Engine::Vector2> samples_;
};

// The playground slide seen from the side, drawn in world units (100 pixels a unit) with its
// pivot on the middle of the chute: a red chute with raised sides from a platform at the top of
// a blue ladder with light rungs down to a run-out near the ground, on two legs, and a yellow
// guard rail round the platform.
std::shared_ptr<Engine::Sprite> PaintSlide(Engine::Vector2& pivotInWorld) {
  const int w = static_cast<int>((kRight - kLeft) * 100), h = static_cast<int>((kTop - kBottom) * 100);
  const ChuteHeight chute;
  const float px = 0.01f;
  const Engine::Color red{0.92f, 0.24f, 0.18f, 1}, rim{0.62f, 0.1f, 0.08f, 1}, shine{1, 0.62f, 0.5f, 1},
      blue{0.18f, 0.38f, 0.82f, 1}, blueDark{0.12f, 0.24f, 0.55f, 1}, metal{0.86f, 0.87f, 0.92f, 1},
      yellow{0.98f, 0.78f, 0.15f, 1};
  const float chuteEnd = kChute[3].x - 0.7f;
  std::vector<float> surface(static_cast<size_t>(w)), slope(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) {
    const float wx = kLeft + (x + 0.5f) * px;
    surface[static_cast<size_t>(x)] = chute(wx);
    slope[static_cast<size_t>(x)] = (chute(wx + 0.02f) - chute(wx - 0.02f)) / 0.04f;
  }
  auto texture = Engine::Texture2D::Create(w, h);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h));
  auto c32 = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float u = kLeft + (x + 0.5f) * px, v = kBottom + (y + 0.5f) * px;
      const float top = surface[static_cast<size_t>(x)];
      const float norm = std::sqrt(1 + slope[static_cast<size_t>(x)] * slope[static_cast<size_t>(x)]);
      Engine::Color c{0, 0, 0, 0};
      // The legs under the chute, and the ladder's rails, behind the rest.
      for (float leg : {-1.1f, -3.4f})
        c = Over(c, blue, Cover(Bar(u, v, {leg, chute(leg) - 0.2f}, {leg, kGround + 0.05f}, 0.07f), px));
      for (float leg : {-1.1f, -3.4f})
        c = Over(c, blueDark,
                 Cover(Bar(u, v, {leg - 0.18f, kGround + 0.04f}, {leg + 0.18f, kGround + 0.04f}, 0.05f), px));
      for (float rail : {kLadderLeft, kLadderRight})
        c = Over(c, blue, Cover(Bar(u, v, {rail, kGround + 0.05f}, {rail, kPlatform + 0.85f}, 0.07f), px));
      for (float rung = kGround + 0.35f; rung < kPlatform - 0.1f; rung += 0.42f) {
        c = Over(c, blueDark, Cover(Bar(u, v, {kLadderLeft, rung}, {kLadderRight, rung}, 0.065f), px));
        c = Over(c, metal, Cover(Bar(u, v, {kLadderLeft, rung}, {kLadderRight, rung}, 0.045f), px));
      }
      // The platform at the ladder's top and the guard rail over it.
      c = Over(c, blueDark,
               Cover(Bar(u, v, {kChute[0].x - 0.1f, kPlatform - 0.06f},
                         {kLadderRight + 0.15f, kPlatform - 0.06f}, 0.08f),
                     px));
      c = Over(
          c, yellow,
          Cover(Bar(u, v, {kLadderLeft, kPlatform + 0.8f}, {kLadderRight, kPlatform + 0.8f}, 0.06f), px));
      c = Over(c, yellow,
               Cover(Bar(u, v, {kLadderLeft - 0.05f, kPlatform + 0.8f},
                         {kChute[0].x - 0.05f, kPlatform + 0.25f}, 0.06f),
                     px));
      // The chute: its side wall from under the surface to a lip above it, a dark rim along its
      // underside and a shine along the lip; rounded at the run-out's end.
      const float along = std::max(u - (kChute[0].x + 0.05f), chuteEnd - u);
      const float wall = std::max(std::abs(v - (top - 0.1f)) / norm - 0.2f, along);
      c = Over(c, rim, Cover(wall, px));
      const float inner = std::max(std::abs(v - (top - 0.08f)) / norm - 0.15f, along + 0.04f);
      c = Over(c, red, Cover(inner, px));
      const float lip = std::max(std::abs(v - (top + 0.05f)) / norm - 0.022f, along + 0.06f);
      c = Over(c, shine, Cover(lip, px));
      pixels[static_cast<size_t>(y * w + x)] = Engine::Color32(c32(c.r), c32(c.g), c32(c.b), c32(c.a));
    }
  texture->SetPixels32(pixels);
  texture->Apply();
  // The object stands on the chute half way down, inside the red wall.
  const Engine::Vector3 middle =
      VeskCurveEditor::Bezier::EvaluateCubic(kChute[0], kChute[1], kChute[2], kChute[3], 0.5f);
  pivotInWorld = {middle.x, chute(middle.x) - 0.1f};
  return Engine::Sprite::Create(
      texture, Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
      {(pivotInWorld.x - kLeft) / (kRight - kLeft), (pivotInWorld.y - kBottom) / (kTop - kBottom)}, 100);
}

// The slide's picture, painted once per process, and the world point its pivot stands on.
std::shared_ptr<Engine::Sprite> SlidePicture(Engine::Vector2& pivotInWorld) {
  static Engine::Vector2 pivot;
  static const std::shared_ptr<Engine::Sprite> picture = PaintSlide(pivot);
  pivotInWorld = pivot;
  return picture;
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

void BuildPark() {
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
}

// Returns the drop place's glow ring.
Engine::GameObject* BuildSlide(float ladder) {
  // The slide: a red chute curving from a platform at the ladder's top down to the left, on two
  // legs, beside a ladder of two rails and rungs. It stands in the friends' plane, under the
  // curve they slide along.
  Engine::Vector2 slideAt;
  auto slidePicture = SlidePicture(slideAt);
  SpriteObject("Slide", nullptr, {slideAt.x, slideAt.y, 0}, slidePicture, -5);
  // The ladder from its foot (the ring on the grass) to the platform.
  Counting::Target("DropPlace", {ladder, -0.7f, 1}, {2.6f, 5.0f, 1});
  auto* ring = SpriteObject("DropPlaceGlow", nullptr, {ladder, kGround + 0.05f, 0},
                            Drawn(
                                240, 120,
                                [](float u, float v) {
                                  float r = std::hypot(u, v);
                                  return r > 0.78f && r < 1;
                                },
                                [](float, float) { return Engine::Color(1, 0.82f, 0.2f, 0.85f); }),
                            -4);

  return ring;
}

Engine::Transform* BuildPathPoints(float ladder) {
  // The path points: walk in (curved), the waiting place, the top of the slide (the slide curve),
  // its bottom, and the way out.
  auto* points = Engine::GameObject::Create("Points")->transform();
  auto* p0 = Point("point_0", points, {11, -2.6f, 0});
  CurveOn(p0, {{11, -2.6f, 0}, {9, -2.2f, 0}, {7, -2.2f, 0}, {5, -2.6f, 0}}, 1);
  // From the waiting place along the grass to the ladder and up it to the platform.
  auto* p1 = Point("point_1", points, {5, -2.6f, 0});
  CurveOn(p1,
          {{5, -2.6f, 0},
           {4, -2.6f, 0},
           {3, -2.6f, 0},
           {ladder, -2.5f, 0},
           {ladder, -1.2f, 0},
           {ladder, 0.4f, 0},
           {ladder, kPlatform + 0.05f, 0}},
          0.6f);
  auto* p2 = Point("point_2", points, kChute[0]);
  CurveOn(p2, {kChute[0], kChute[1], kChute[2], kChute[3]}, 0.6f);
  Point("point_3", points, {-5.2f, -2.6f, 0});
  Point("point_4", points, {-12, -2.6f, 0});

  return points;
}

NumbersFriendCharacterController* BuildFriendStage(Engine::Camera* camera, Engine::Transform* points) {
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

  return controller;
}

void BuildFriendModels(NumbersFriendCharacterController* controller) {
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
}

void BuildLineUp() {
  // The line-up: two rows of five.
  auto* ending = Engine::GameObject::Create("EndingPoint");
  for (int i = 0; i < 10; ++i)
    Point("point_" + std::to_string(i), ending->transform(),
          {-6.0f + 3.0f * static_cast<float>(i % 5), i < 5 ? 0.6f : -2.8f, 0});
}

NumbersFriendTutorial* BuildTutorial(Engine::Canvas* canvas, Engine::Camera* camera, float ladder) {
  // The tutorial: the hand shown on the waiting friend, dragged from there to the ladder.
  auto* tutorialObject = Kit::Rect("Tutorial", canvas->transform(), {}, {1000, 500});
  auto handPicture = EngineCore::UI::Theme::PointingHandSprite();
  auto* hand = Kit::Image("hand", tutorialObject, {}, {80, 80});
  hand->SetSprite(handPicture);
  hand->raycastTarget = false;
  Counting::Beside(hand);
  Kit::TriggerAnimator(hand->gameObject(), "TutorialHand", Kit::FadeClips(0.3f));
  auto* from = Kit::Rect("point_0", tutorialObject, {}, {10, 10});
  auto* to = Kit::Rect("point_1", tutorialObject, {}, {10, 10});
  // Over the waiting friend and the ladder, as the camera shows them.
  auto* places = tutorialObject->gameObject()->AddComponent<OverWorldPoints>();
  places->canvas = canvas;
  places->camera = camera;
  places->places = {
      {hand->transform(), {5.5f, -2.4f, 0}}, {from, {5.5f, -2.4f, 0}}, {to, {ladder, -0.6f, 0}}};
  auto* tutorial = tutorialObject->gameObject()->AddComponent<NumbersFriendTutorial>();
  tutorial->dragSprite = handPicture;

  return tutorial;
}

void Build(Engine::Scene) {
  auto* camera = Counting::MainCamera();
  auto stage = Kit::BuildStage<NumbersFriendGameManager, CountDataCollection>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* canvas = stage.canvas;
  stage.managerObject->GetComponent<CountDataCollection>()->SetCanvasRect({0, 0, 1000, 500});
  auto* m = stage.manager;
  BuildPark();
  const float ladder = (kLadderLeft + kLadderRight) / 2;
  auto* ring = BuildSlide(ladder);
  auto* points = BuildPathPoints(ladder);
  auto* controller = BuildFriendStage(camera, points);
  BuildFriendModels(controller);
  BuildLineUp();
  // The cover over the whole screen, clear until the ending.
  auto* cover = Kit::Image("Cover", canvas->transform(), {}, {1000, 500});
  cover->raycastTarget = false;
  cover->SetColor(Engine::Color(1, 1, 1, 0));

  auto* tutorial = BuildTutorial(canvas, camera, ladder);
  auto* glow = ring->AddComponent<DropPlaceGlow>();
  glow->controller = controller;
  glow->glow = ring->GetComponent<Engine::SpriteRenderer>();
  glow->glow->SetEnabled(false);
  m->character = controller;
  m->tutorial = tutorial;
  m->backButton = stage.backButton;
  stage.Activate();
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace TenFriendsCounting
