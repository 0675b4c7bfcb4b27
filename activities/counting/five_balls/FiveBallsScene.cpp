/*
 * Builds the five balls scene in code: it paints the pictures pixel by pixel, makes the animator
 * controllers and places the court, the goal, the character, the ball and the rack. Build runs
 * when the scene is loaded; it frames the camera, gets the stage with its manager, and lets each
 * builder store what it makes in the manager's fields. The character's ball, the playing ball and
 * the rack share the first ball material, so the colours are made before them. The stage is
 * activated last, once those fields are filled.
 */
#include "activities/counting/five_balls/FiveBallsScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/common/ActivityStage.h"
#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/counting_frame/FacingCamera.h"
#include "activities/counting/five_balls/FiveBalls_Controller.h"
#include "activities/counting/five_balls/FiveBalls_GameManager.h"
#include "engine/components/ShadowCreator.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Material.h"
#include "platform/assets/Texture2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

using Inside = std::function<bool(float x, float y)>;  // x, y in [-1, 1]

// A picture of `w` x `h` pixels: `fill` where `inside` holds, clear elsewhere (100 pixels a unit).
std::shared_ptr<Engine::Sprite> Drawn(int w, int h, const Inside& inside,
                                      const std::function<Engine::Color(float, float)>& fill) {
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  // Starts fully clear, so the pixels skipped below stay transparent.
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h), Engine::Color32(0, 0, 0, 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Samples the middle of each pixel, so the picture is symmetric: at a width of 80 the first
      // column has u = -0.9875 and the last 0.9875. Row 0 is the bottom, where v is near -1.
      float u = (x + 0.5f) / w * 2 - 1, v = (y + 0.5f) / h * 2 - 1;
      if (!inside(u, v)) continue;
      Engine::Color c = fill(u, v);
      // Clamped before the cast, because a float outside the range of uint8_t has no defined
      // result. The fraction is cut off: 0.5 gives 127.
      auto b = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255); };
      pixels[static_cast<size_t>(y * w + x)] = Engine::Color32(b(c.r), b(c.g), b(c.b), b(c.a));
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                {0.5f, 0.5f}, 100);
}

// The playing ball's size over its picture's (0.8 units across).
constexpr float kBallSize = 2.2f;

// A disc of radius about 0.97 in the picture's own coordinates, so in a picture that is not square
// it becomes an ellipse. The flat shadows rely on this.
bool InDisc(float u, float v) { return u * u + v * v <= 0.95f; }

// A white ball with dark seams; its material gives the colour.
std::shared_ptr<Engine::Sprite> BallSprite() {
  return Drawn(80, 80, InDisc, [](float u, float v) {
    // The seams are a cross through the middle and a ring where the squared radius is within 0.04
    // of 0.45, which is from about 0.64 to 0.70 of the half width.
    bool seam = std::abs(u) < 0.05f || std::abs(v) < 0.05f || std::abs(u * u + v * v - 0.45f) < 0.04f;
    return seam ? Engine::Color(0.25f, 0.15f, 0.1f, 1) : Engine::Color::white();
  });
}

Engine::GameObject* SpriteObject(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                                 std::shared_ptr<Engine::Sprite> sprite, int order = 0) {
  auto* object = Engine::GameObject::Create(name);
  // Without a parent the object stays at the root, and the local position is then its place in the
  // world.
  if (parent) object->transform()->SetParent(parent, false);
  object->transform()->SetLocalPosition(at);
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return object;
}

// Makes a new material on each call; balls meant to share a colour are given the same pointer
// instead.
std::shared_ptr<Engine::Material> Coloured(Engine::Color color) {
  auto material = Engine::Material::Create("Standard");
  material->SetColor("_Color", color);
  return material;
}

// A holder with the ball picture on its child "five_basket_ball".
Engine::GameObject* BallObject(const std::string& name, Engine::Transform* parent, Engine::Vector3 at,
                               const std::shared_ptr<Engine::Material>& material, int order) {
  auto* holder = Engine::GameObject::Create(name);
  if (parent) holder->transform()->SetParent(parent, false);
  holder->transform()->SetLocalPosition(at);
  // The picture must remain child 0, since the builders reach it by that index to scale it. The
  // holder keeps its own scale, so other children and a collider are not resized along with the
  // picture.
  auto* ball = SpriteObject("five_basket_ball", holder->transform(), {}, BallSprite(), order);
  ball->GetComponent<Engine::SpriteRenderer>()->SetSharedMaterial(material);
  return holder;
}

// An empty object that marks a place in the world.
Engine::Transform* Point(const std::string& name, Engine::Vector3 at) {
  auto* point = Engine::GameObject::Create(name);
  point->transform()->SetPosition(at);
  return point->transform();
}

Engine::RectTransform* Hand(const char* name, Engine::Transform* canvas) {
  auto* hand = Kit::HandImage(name, canvas, {}, {80, 80});
  auto controller = Engine::AnimatorController::Create(name);
  controller->AddParameter("fadein", Engine::AnimatorControllerParameterType::Bool);
  controller->AddParameter("fadeout", Engine::AnimatorControllerParameterType::Bool);
  controller->AddLayer("Base Layer").AddState("Entry");
  hand->gameObject()->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(controller);
  hand->gameObject()->SetActive(false);
  // The cast is unchecked and relies on the hand being a canvas image, whose transform is a
  // RectTransform.
  return static_cast<Engine::RectTransform*>(hand->transform());
}

// One state per bool, entered from any state while its bool holds and the later ones do not; the win
// clip calls ShootEnd when the ball has dropped through the goal.
std::shared_ptr<Engine::AnimatorController> RuskController() {
  auto controller = Engine::AnimatorController::Create("Rusk");
  const std::vector<std::string> bools = {"run", "catch", "shoot", "win"};
  for (const auto& name : bools)
    controller->AddParameter(name, Engine::AnimatorControllerParameterType::Bool);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("idle", Engine::AnimationClip::Create("rusk_idle", 1.0f, true));
  for (size_t i = 0; i < bools.size(); ++i) {
    auto clip =
        Engine::AnimationClip::Create("rusk_" + bools[i], bools[i] == "win" ? 2.6f : 1.0f, bools[i] != "win");
    // The event at 2.2 s lies inside the clip's 2.6 s, so it is reached before the clip stops.
    if (bools[i] == "win") clip->AddEvent(Engine::AnimationEvent(2.2f, "ShootEnd"));
    layer.AddState(bools[i], clip);
  }
  // Counts down from the last flag to 0; the test comes before the decrement, so the unsigned
  // index does not wrap inside the loop.
  for (size_t i = bools.size(); i-- > 0;) {
    auto& to = layer.AddAnyStateTransition(bools[i]);
    // Without this the transition would enter its own state again while the flag holds, and the
    // clip would keep starting over.
    to.canTransitionToSelf = false;
    to.AddCondition(Engine::AnimatorConditionMode::If, 0, bools[i]);
    // Later flags win: with "run" and "shoot" both set, "run" is blocked by "shoot" and only
    // "shoot" can be entered. At most one of the flag states is therefore open at a time.
    for (size_t later = i + 1; later < bools.size(); ++later)
      to.AddCondition(Engine::AnimatorConditionMode::IfNot, 0, bools[later]);
  }
  auto& idle = layer.AddAnyStateTransition("idle");
  idle.canTransitionToSelf = false;
  // Idle needs the four flags to be false, so it does not compete with the states above.
  for (const auto& name : bools) idle.AddCondition(Engine::AnimatorConditionMode::IfNot, 0, name);
  return controller;
}

// A state "<flag>" while the bool holds, whose clip calls `event` near its end.
Engine::Animator* FlagAnimator(Engine::GameObject* object, const std::string& flag, float length,
                               const std::string& event) {
  auto controller = Engine::AnimatorController::Create(object->name());
  controller->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Entry");
  auto clip = Engine::AnimationClip::Create(object->name() + "_" + flag, length);
  // At nine tenths of the clip, 0.9 s for a length of 1, so that the event comes before the clip
  // ends.
  clip->AddEvent(Engine::AnimationEvent(length * 0.9f, event));
  layer.AddState(flag, clip)
      .AddTransition("Entry")
      .AddCondition(Engine::AnimatorConditionMode::IfNot, 0, flag);
  auto& in = layer.AddAnyStateTransition(flag);
  in.canTransitionToSelf = false;
  in.AddCondition(Engine::AnimatorConditionMode::If, 0, flag);
  auto* animator = object->AddComponent<Engine::Animator>();
  animator->set_runtimeAnimatorController(controller);
  return animator;
}

// The character: the theme's Rusk, kept facing the camera, with its left hand bone.
std::shared_ptr<Engine::TemplateAsset> RuskModel() {
  return std::make_shared<Engine::TemplateAsset>("rusk", [](Engine::Transform* parent) {
    // Created without a picture, because Show puts the theme's character on it in the next step.
    auto* model = SpriteObject("rusk_model", parent, {}, nullptr, 2);
    Counting::Show(model, EngineCore::UI::Theme::CharacterSprite("rusk"), {2.8f, 2.8f});
    model->AddComponent<ZentriExerciseNumbers::FacingCamera>();
    // An empty child that moves with the model and marks where the hand is.
    auto* hand = Engine::GameObject::Create("D_lhand_00");
    hand->transform()->SetParent(model->transform(), false);
    hand->transform()->SetLocalPosition({0.66f, 0.1f, -0.1f});
    return model;
  });
}

// A wooden court floor: planks in two shades with a white line across.
std::shared_ptr<Engine::Sprite> FloorSprite() {
  return Drawn(
      128, 32, [](float, float) { return true; },
      [](float u, float v) {
        if (std::abs(v - 0.6f) < 0.06f) return Engine::Color(0.98f, 0.96f, 0.9f, 1);
        // u + 1 runs from 0 to 2, so the planks are numbered 0 to 15, each 8 of the 128 pixels
        // wide. Odd planks are the lighter ones.
        const int plank = static_cast<int>((u + 1) * 8);
        const float shade = plank % 2 ? 0.0f : 0.05f;
        return Engine::Color(0.85f - shade, 0.6f - shade, 0.35f - shade * 0.5f, 1);
      });
}

// The camera comes as close as the court's players allow: the goal, the ball, the rack and the
// character's path (a box in the plane of the ball) fill the screen's width or its height, whichever
// it meets first.
void FrameTheCourt(Engine::Camera* camera) {
  constexpr float kLeft = -7.4f, kRight = 5.6f, kBottom = -3.1f, kTop = 3.9f;
  // A screen without height falls back to 16:9, which avoids a division by zero.
  const float aspect = Engine::Screen::height() > 0 ? static_cast<float>(Engine::Screen::width()) /
                                                          static_cast<float>(Engine::Screen::height())
                                                    : 16.0f / 9;
  // The box is 13 wide and 7 high. At 16:9 the width needs a half height of 6.5 / 1.78 = 3.66,
  // more than 3.5, so the width decides; at 2:1 it needs just 3.25 and the height decides.
  const float halfHeight = std::max((kTop - kBottom) / 2, (kRight - kLeft) / 2 / aspect);
  // The field of view is the full vertical angle in degrees: half of it, in radians, gives the
  // distance at which the half height fills the screen. At 60 degrees and 3.66 that is about 6.3
  // units.
  const float distance = halfHeight / std::tan(camera->fieldOfView / 2 * 3.14159265f / 180);
  // A taller screen shows more sky over the rack, never more floor under the ball.
  camera->transform()->SetPosition({(kLeft + kRight) / 2, kBottom + halfHeight, -distance});
}

// The court: an outdoor day over a wooden floor.
void BuildCourt() {
  // The backdrop lies farthest back in both depth and sorting order: court -10, floor -9, post -6
  // and goal -5, with the players above 0.
  auto* court = SpriteObject("Court", nullptr, {0, 0, 3}, nullptr, -10);
  Counting::Show(court, EngineCore::UI::Theme::DaySceneSprite({0.45f, 0.7f, 0.95f, 1}), {36, 20});
  auto* floor = SpriteObject("Floor", nullptr, {0, -5.3f, 2.5f}, FloorSprite(), -9);
  // The picture is 1.28 by 0.32 units, so the floor becomes about 35.8 by 8 and its upper edge
  // lies at -5.3 + 4 = -1.3.
  floor->transform()->SetLocalScale({28, 25, 1});
}

// The goal, with its flag animator.
Engine::GameObject* BuildGoal(FiveBalls_GameManager* m) {
  // The goal: a white board with a red frame and target square, an orange hoop and a net of
  // strings, on a grey post standing on the floor.
  auto* post = SpriteObject("GoalPost", nullptr, {-5.5f, -0.9f, 2.2f},
                            Drawn(
                                24, 400, [](float, float) { return true; },
                                [](float u, float) {
                                  return Engine::Color(0.55f - 0.1f * std::abs(u), 0.58f - 0.1f * std::abs(u),
                                                       0.62f, 1);
                                }),
                            -6);
  (void)post;
  auto* goal = SpriteObject("Goal", nullptr, {-5.5f, 2, 2},
                            Drawn(
                                160, 140,
                                [](float u, float v) {
                                  // Above this height the board is solid; below it just the net is
                                  // drawn.
                                  if (v > -0.6f) return true;
                                  // The net narrows downwards; only its strings are drawn.
                                  const float half = 0.5f - (-0.6f - v) * 0.35f;
                                  // The net's half width shrinks from 0.5 at the hoop to 0.36 at
                                  // the bottom, where v is -1.
                                  if (std::abs(u) > half) return false;
                                  // Two sets of diagonals, one for each direction. A string covers
                                  // the first 0.18 of each period, and the last test below adds
                                  // the net's two side edges.
                                  const float a = std::fmod(std::abs(u * 5 + v * 5) + 10, 1.0f),
                                              b = std::fmod(std::abs(u * 5 - v * 5) + 10, 1.0f);
                                  return a < 0.18f || b < 0.18f || std::abs(std::abs(u) - half) < 0.04f;
                                },
                                [](float u, float v) {
                                  if (v < -0.6f) return Engine::Color(0.95f, 0.95f, 0.95f, 1);
                                  // Tested before the edge, which also takes in v < -0.52: at u =
                                  // 0, v = -0.55 both would match, and the hoop must stay orange.
                                  const bool rim = std::abs(u) < 0.55f && v < -0.4f;
                                  if (rim) return Engine::Color(0.95f, 0.35f, 0.1f, 1);
                                  const bool edge = std::abs(u) > 0.9f || v > 0.86f || v < -0.52f;
                                  // Two upright bars at u = -0.3 and 0.3 and a bar across the top;
                                  // the hoop closes the square at the bottom.
                                  const bool target =
                                      (std::abs(std::abs(u) - 0.3f) < 0.04f && v > -0.4f && v < 0.35f) ||
                                      (std::abs(v - 0.35f) < 0.05f && std::abs(u) < 0.34f);
                                  if (edge || target) return Engine::Color(0.85f, 0.2f, 0.2f, 1);
                                  return Engine::Color(0.97f, 0.97f, 0.97f, 1);
                                }),
                            -5);
  goal->transform()->SetLocalScale(Engine::Vector3::one() * 1.6f);
  m->goal_controller = FlagAnimator(goal, "goal", 1.0f, "GoalExit");

  return goal;
}

void BuildRusk(FiveBalls_GameManager* m, std::shared_ptr<Engine::Material> first) {
  // The character's holder, off the court to the left until called.
  auto* ruskHolder = Engine::GameObject::Create("Rusk");
  // Left of kLeft, -7.4, the edge of the box the camera is set to frame.
  ruskHolder->transform()->SetPosition({-9, -1, 0});
  m->rusk = ruskHolder->transform();
  // A template, not an object: the model is made when the template is instantiated under a parent.
  m->Object_3d = RuskModel();
  m->rusk_animator = RuskController();
  auto* shadow =
      SpriteObject("RuskShadow", ruskHolder->transform(), {0, -1.3f, 0.5f},
                   Drawn(120, 40, InDisc, [](float, float) { return Engine::Color(0, 0, 0, 0.35f); }), 1);
  // A material of its own, so a change to its "_Alpha" does not touch the dribble shadow.
  shadow->GetComponent<Engine::SpriteRenderer>()->SetSharedMaterial(Coloured(Engine::Color::white()));
  shadow->AddComponent<ShaderFloatAccessor>()->propertyName = "_Alpha";
  shadow->SetActive(false);
  m->rusk_shadow = shadow;
  auto* dribble =
      SpriteObject("DribbleShadow", ruskHolder->transform(), {0.6f, -1.3f, 0.4f},
                   Drawn(60, 24, InDisc, [](float, float) { return Engine::Color(0, 0, 0, 0.3f); }), 1);
  m->rusk_ball_shadow = FlagAnimator(dribble, "dribble", 1.0f, "DribbleExit");
  m->ruskPoint = Point("RuskPoint", {-2.5f, -1, 0});
  // The material is captured by value, so the template keeps it alive after this function has
  // returned.
  m->ruskball = std::make_shared<Engine::TemplateAsset>("RuskBall", [first](Engine::Transform* parent) {
    auto* holder = BallObject("RuskBall", parent, {}, first, 4);
    // Half size makes this ball 0.4 units across, small enough to be carried.
    holder->transform()->GetChild(0)->SetLocalScale(Engine::Vector3::one() * 0.5f);
    return holder;
  });
}

void BuildBall(FiveBalls_GameManager* m, std::shared_ptr<Engine::Material> first, Engine::Vector3 start) {
  // The draggable ball on "Touch", waiting at its start; drawn large enough to read as a ball
  // across the court and to take a small finger.
  auto* ball = BallObject("Ball", nullptr, start, first, 5);
  // Scales the picture to 0.8 * 2.2 = 1.76 units across.
  ball->transform()->GetChild(0)->SetLocalScale(Engine::Vector3::one() * kBallSize);
  // The collider sits on the unscaled holder, so it takes the factor itself: 0.88, half of the
  // picture's width.
  ball->AddComponent<Engine::SphereCollider>()->radius = 0.4f * kBallSize;
  auto* ballShadow =
      SpriteObject("BallShadow", ball->transform(), {0, -0.45f * kBallSize, 0.3f},
                   Drawn(60, 20, InDisc, [](float, float) { return Engine::Color(0, 0, 0, 0.3f); }), 1);
  ballShadow->transform()->SetLocalScale(Engine::Vector3::one() * kBallSize);
  ball->SetLayer(Engine::LayerMask::NameToLayer("Touch"));
  // A layer is not passed on to children, so they are set one by one. This has to follow the last
  // child added, or that child would stay on its old layer.
  for (int i = 0; i < ball->transform()->childCount(); ++i)
    ball->transform()->GetChild(i)->gameObject()->SetLayer(Engine::LayerMask::NameToLayer("Touch"));
  auto* controller = ball->AddComponent<FiveBalls_Controller>();
  controller->startPoint = Point("StartPoint", start);
  controller->shadow = ballShadow;
  m->ballController = controller;
  m->ballPoint = Point("BallPoint", start);
}

// The shot ball, the rack the shot balls go to and the balls shown on it.
void BuildRack(FiveBalls_GameManager* m, std::shared_ptr<Engine::Material> first) {
  // Stands in front of the goal's lower part, at depth 1 against the goal's 2.
  m->shootBall = BallObject("ShootBall", nullptr, {-5.5f, 1.2f, 1}, first, 3);
  m->shootBall->transform()->GetChild(0)->SetLocalScale(Engine::Vector3::one() * kBallSize);
  // The rack the shot balls go to: a shelf with a dashed place for each ball still to shoot.
  auto* shelf = SpriteObject("BallRack", nullptr, {3, 2.95f, 1.2f},
                             Drawn(
                                 480, 24, [](float, float) { return true; },
                                 [](float, float v) {
                                   return v > 0.3f ? Engine::Color(0.55f, 0.35f, 0.2f, 1)
                                                   : Engine::Color(0.7f, 0.48f, 0.28f, 1);
                                 }),
                             1);
  (void)shelf;
  for (int i = 0; i < 5; ++i) {
    // The places run from x = 1.2 to 4.8 in steps of 0.9, which centres them on the shelf at x =
    // 3.
    auto* place = SpriteObject("BallPlace" + std::to_string(i), nullptr, {1.2f + i * 0.9f, 3.4f, 1.1f},
                               Drawn(
                                   64, 64,
                                   [](float u, float v) {
                                     const float r = u * u + v * v;
                                     // The added 7 keeps the angle positive, since atan2 goes down
                                     // to -3.14 and fmod would give negative results. Of each 0.7
                                     // radians 0.4 are drawn and 0.3 left open.
                                     const bool dash = std::fmod(std::atan2(v, u) + 7, 0.7f) < 0.4f;
                                     // The dashes fill the ring between the squared radii 0.62 and
                                     // 0.9; the disc inside is drawn whole, in the paler white
                                     // chosen below.
                                     return (r <= 0.9f && r >= 0.62f && dash) || r < 0.62f;
                                   },
                                   [](float u, float v) {
                                     return u * u + v * v < 0.62f ? Engine::Color(1, 1, 1, 0.35f)
                                                                  : Engine::Color(1, 1, 1, 0.95f);
                                   }),
                               2);
    (void)place;
  }
  for (int i = 0; i < 5; ++i) {
    // The same x and y as place i, but nearer and sorted above it, so the ball covers its place
    // when shown.
    auto* done = BallObject("FinalBall" + std::to_string(i), nullptr, {1.2f + i * 0.9f, 3.4f, 1}, first, 3);
    // 0.8 of a 0.8 unit picture is 0.64, exactly the width of the 64 pixel place.
    done->transform()->SetLocalScale(Engine::Vector3::one() * 0.8f);
    done->SetActive(false);
    // Added from left to right, so the index in the list is also the position on the rack.
    m->final_balls.push_back(done);
  }
}

void Build(Engine::Scene) {
  FrameTheCourt(Counting::MainCamera());
  auto stage =
      Kit::BuildStage<FiveBalls_GameManager>({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* m = stage.manager;
  BuildCourt();
  auto* goal = BuildGoal(m);
  // The colours of the balls: the first shot's ball keeps the first.
  for (Engine::Color c : {Engine::Color(0.95f, 0.5f, 0.1f, 1), Engine::Color(0.9f, 0.2f, 0.2f, 1),
                          Engine::Color(0.2f, 0.45f, 0.95f, 1), Engine::Color(0.2f, 0.75f, 0.3f, 1),
                          Engine::Color(0.6f, 0.3f, 0.85f, 1)})
    m->ball_newMaterials.push_back(Coloured(c));
  // Taken after the loop has filled the list; front() of an empty vector is undefined.
  auto first = m->ball_newMaterials.front();
  BuildRusk(m, first);
  // The draggable ball on "Touch", waiting at its start.
  Engine::Vector3 start{3, -1.5f, 0};
  BuildBall(m, first, start);
  BuildRack(m, first);
  // The effect hangs under the goal, so the goal has to be built first.
  m->fx_explosion = Kit::Effect("FxExplosion", goal->transform(), 1)->gameObject();
  // The order matters to whoever reads the list by index: the tap, then the start and the end of
  // the drag. The drag ends at the x of "RuskPoint", half a unit higher.
  m->tutorialPoint = {Point("TapPoint", start), Point("DragFrom", start), Point("DragTo", {-2.5f, -0.5f, 0})};
  m->uiCanvas = stage.canvas;
  m->handTransform = Hand("TapHand", stage.root);
  m->dragHandTransform = Hand("DragHand", stage.root);
  m->backButton = stage.backButton;
  // Kept last, so that the manager finds its fields filled when the stage comes alive.
  stage.Activate();
}

}  // namespace

void RegisterFiveBallsScene() {
  // Stores the builder under the scene's name; nothing is built until the scene is loaded.
  Engine::SceneManager::RegisterScene(kFiveBallsSceneName, &Build);
  Counting::UseContentRows();
}
