#include "activities/counting/owl_nest/OwlNestScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/common/ActivityStage.h"
#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/owl_nest/OwlNestCharacter.h"
#include "activities/counting/owl_nest/OwlNestGameManager.h"
#include "activities/counting/owl_nest/OwlNestHand.h"
#include "activities/counting/owl_nest/VessaLoopAni.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/anim/AnimationClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Compositor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace OwlNestCounting {

namespace Kit = Activities::SceneKit;
namespace Counting = ZentriExerciseNumbers::CountingSceneKit;

namespace {

using Counting::Drawn;
using Counting::Fill;
using Counting::Inside;

std::shared_ptr<Engine::Sprite> Solid(Engine::Color color) {
  return Drawn(
      8, 8, [](float, float) { return true; }, [color](float, float) { return color; });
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

bool InDisc(float u, float v) { return u * u + v * v <= 1; }

// The tree's crown: round clumps (centre x, y and radius on the picture's [-1, 1] square).
constexpr float kClumps[][3] = {{0, 0.1f, 0.62f},       {-0.5f, -0.2f, 0.48f}, {0.5f, -0.2f, 0.48f},
                                {-0.35f, 0.45f, 0.45f}, {0.35f, 0.45f, 0.45f}, {0, -0.45f, 0.45f}};

// A picture drawn three times finer than its size in `Drawn`'s pixels (the same size in the world),
// so that its edges do not show steps on a large screen.
std::shared_ptr<Engine::Sprite> Fine(int w, int h, const Counting::Inside& inside, const Counting::Fill& fill,
                                     float ppu = 1) {
  constexpr int kFiner = 3;
  return Drawn(w * kFiner, h * kFiner, inside, fill, ppu * kFiner);
}

// A picture drawn six times finer than its size, each pixel the mean of 3 x 3 samples, so that
// its outline and the edges inside it are smooth on a large screen.
std::shared_ptr<Engine::Sprite> Smooth(int w, int h, const Counting::Inside& inside,
                                       const Counting::Fill& fill, float ppu = 1) {
  constexpr int kFiner = 6, kSamples = 3;
  const int pw = w * kFiner, ph = h * kFiner;
  auto texture = Engine::Texture2D::Create(pw, ph, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(static_cast<size_t>(pw * ph), Engine::Color32(0, 0, 0, 0));
  auto byte = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float u = (x + (sx + 0.5f) / kSamples) / pw * 2 - 1,
                      v = (y + (sy + 0.5f) / kSamples) / ph * 2 - 1;
          if (!inside(u, v)) continue;
          const Engine::Color c = fill(u, v);
          r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, a += c.a;
        }
      if (a <= 0) continue;
      pixels[static_cast<size_t>(y * pw + x)] =
          Engine::Color32(byte(r / a), byte(g / a), byte(b / a), byte(a / (kSamples * kSamples)));
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(pw), static_cast<float>(ph)),
                                {0.5f, 0.5f}, ppu * kFiner);
}

// A round owl with big eyes, a beak and wings, in its own feathers (one unit across).
std::shared_ptr<Engine::Sprite> OwlPicture(Engine::Color feathers) {
  return Smooth(
      70, 70,
      [](float u, float v) {
        bool body = u * u / 0.6f + (v + 0.1f) * (v + 0.1f) / 0.8f <= 1;
        bool ears = v > 0.6f && std::abs(std::abs(u) - 0.4f) < (1 - v) * 0.6f;
        return body || ears;
      },
      [feathers](float u, float v) {
        float eye = (std::abs(u) - 0.28f) * (std::abs(u) - 0.28f) + (v - 0.3f) * (v - 0.3f);
        if (eye < 0.01f) return Engine::Color(0.1f, 0.1f, 0.1f, 1);
        if (eye < 0.05f) return Engine::Color(1, 1, 1, 1);
        if (std::abs(u) < 0.08f && v < 0.2f && v > 0.02f) return Engine::Color(0.95f, 0.7f, 0.1f, 1);
        bool belly = u * u / 0.2f + (v + 0.35f) * (v + 0.35f) / 0.3f <= 1;
        return belly ? Engine::Color(0.95f, 0.88f, 0.75f, 1) : feathers;
      },
      70);
}

// The owls' idle: "idle01" (tag "loop01") and "idle02" (tag "loop02") in turn, "special" on the
// trigger "Idle" and "end" (sitting down in the nest) on "end"; the idle variation on both idles.
std::shared_ptr<Engine::AnimatorController> OwlController() {
  auto controller = Engine::AnimatorController::Create("Owl");
  controller->AddParameter("end", Engine::AnimatorControllerParameterType::Trigger);
  controller->AddParameter("Idle", Engine::AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  auto variation = std::make_shared<VessaLoopAni::VessaLoopAni>();
  auto& idle1 = layer.AddState("idle01", Engine::AnimationClip::Create("owl_idle01", 2));
  idle1.tag = "loop01";
  idle1.AddBehaviour(variation);
  idle1.AddTransition("idle02").AfterExitTime(1);
  auto& idle2 = layer.AddState("idle02", Engine::AnimationClip::Create("owl_idle02", 2));
  idle2.tag = "loop02";
  idle2.AddBehaviour(variation);
  idle2.AddTransition("idle01").AfterExitTime(1);
  layer.AddState("special", Engine::AnimationClip::Create("owl_special", 1.5f))
      .AddTransition("idle01")
      .AfterExitTime(1);
  layer.AddState("end", Engine::AnimationClip::Create("owl_end", 1)).AddTransition("idle01").AfterExitTime(1);
  layer.AddAnyStateTransition("special").When("Idle").canTransitionToSelf = false;
  layer.AddAnyStateTransition("end").When("end");
  return controller;
}

std::shared_ptr<Engine::TemplateAsset> OwlModel(std::string name, Engine::Color feathers) {
  return std::make_shared<Engine::TemplateAsset>(name, [name, feathers](Engine::Transform* parent) {
    auto* model = SpriteObject(name, parent, {}, OwlPicture(feathers), 10);
    model->AddComponent<Engine::Animator>();
    return model;
  });
}

// The foot of the view (the grass's lower edge) and the width of the play that every screen shows.
constexpr float kViewFoot = -336, kViewWidth = 500 * 16.0f / 9;

// The orthographic view: its foot on the grass and, on screens narrower than 16:9, tall enough
// that the play's whole width stays in sight (the sky shows more above it).
float ViewHalfHeight() {
  const float w = static_cast<float>(Engine::Screen::width()),
              h = static_cast<float>(Engine::Screen::height());
  if (w <= 0 || h <= 0) return 250;
  return std::max(250.0f, kViewWidth / 2 / (w / h));
}

// The hint hand's height in the world (the owls are 180 across).
constexpr float kHandSize = 90;

// The theme's pointing hand, one world unit high, placed by the point it shows: the point lies
// just left of its fingertip, the hand to the right of it, so that the hand lies beside the owl
// or the nest it points at rather than over it.
std::shared_ptr<Engine::Sprite> HandPicture() {
  auto hand = EngineCore::UI::Theme::PointingHandSprite();
  const auto rect = hand->rect();
  return Engine::Sprite::Create(hand->texture(), rect, {-0.45f, 0.75f}, rect.height);
}

// The world rectangle the camera shows: the play area, so that a finger's move moves the owl it
// holds as far on the screen and the owl stays under the finger.
Engine::Vector2 ViewSize() {
  const float w = static_cast<float>(Engine::Screen::width()),
              h = static_cast<float>(Engine::Screen::height());
  const float half = ViewHalfHeight();
  return {w > 0 && h > 0 ? 2 * half * w / h : kViewWidth, 2 * half};
}

Engine::Camera* OrthographicCamera() {
  auto* camera = Counting::MainCamera();
  const float half = ViewHalfHeight();
  // Low enough that the owl sitting on the ground is wholly in sight.
  camera->transform()->SetPosition({0, kViewFoot + half, -1000});
  camera->orthographic = true;
  camera->orthographicSize = half;
  camera->farClipPlane = 2000;
  camera->gameObject()->AddComponent<Engine::PhysicsRaycaster>();
  Kit::EnsureEventSystem();
  return camera;
}

void PlaceSky() {
  SpriteObject("Sky", nullptr, {0, 50, 0},
               Fine(
                   280, 200, [](float, float) { return true; },
                   [](float u, float v) {
                     // A fixed scatter of small stars over the upper sky.
                     const float k = std::sin(std::floor((u + 1) * 140) * 12.9898f +
                                              std::floor((v + 1) * 100) * 78.233f) *
                                     43758.5453f;
                     if (v > -0.35f && k - std::floor(k) > 0.992f) return Engine::Color(1, 0.97f, 0.8f, 1);
                     const float t = (v + 1) / 2;
                     return Engine::Color(0.2f - 0.08f * t, 0.27f - 0.1f * t, 0.52f - 0.12f * t, 1);
                   },
                   0.25f),
               -30);
}

void PlaceMoon() {
  SpriteObject("Moon", nullptr, {360, 120, -10},
               Smooth(80, 80, InDisc,
                      [](float u, float v) {
                        // A full moon with soft craters.
                        const float a = (u - 0.3f) * (u - 0.3f) + (v - 0.2f) * (v - 0.2f);
                        const float b = (u + 0.35f) * (u + 0.35f) + (v + 0.3f) * (v + 0.3f);
                        const float c = (u + 0.1f) * (u + 0.1f) + (v - 0.5f) * (v - 0.5f);
                        if (a < 0.04f || b < 0.06f || c < 0.02f) return Engine::Color(0.9f, 0.86f, 0.65f, 1);
                        return Engine::Color(0.98f, 0.95f, 0.75f, 1);
                      }),
               -25);
}

void PlaceGround() {
  SpriteObject(
      "Ground", nullptr, {0, -290, -20},
      Fine(
          280, 24,
          [](float u, float v) {
            // Grass tufts along the top edge.
            return v < 0.6f || std::abs(std::fmod((u + 1) * 30, 1.0f) - 0.5f) < (1 - v) * 1.2f;
          },
          [](float, float v) { return Engine::Color(0.2f + 0.06f * v, 0.42f + 0.06f * v, 0.2f, 1); }, 0.25f),
      -24);
}

void PlaceTrunk(float treeShift) {
  SpriteObject(
      "Trunk", nullptr, {-230 + treeShift, -150, -30},
      Fine(
          16, 80, [](float, float) { return true; },
          [](float u, float v) {
            // Bark: darker streaks down the trunk.
            const bool streak = std::abs(std::fmod(u * 3 + 10 + 0.1f * std::sin(v * 9), 1.0f) - 0.5f) < 0.12f;
            return streak ? Engine::Color(0.36f, 0.24f, 0.14f, 1) : Engine::Color(0.45f, 0.3f, 0.18f, 1);
          },
          0.25f),
      -22);
}

void PlaceLeaves(float treeShift) {
  SpriteObject("Leaves", nullptr, {-210 + treeShift, 30, -40},
               Fine(
                   360, 260,
                   [](float u, float v) {
                     for (const auto& c : kClumps)
                       if ((u - c[0]) * (u - c[0]) + (v - c[1]) * (v - c[1]) <= c[2] * c[2]) return true;
                     return false;
                   },
                   [](float u, float v) {
                     // Lighter to the moonlit upper right; each clump's lower rim in shade.
                     const float light = 0.5f + 0.25f * (u + v);
                     float shade = -0.08f;
                     for (const auto& c : kClumps) {
                       const float d = std::hypot(u - c[0], v - c[1]);
                       if (d <= c[2] && (d < c[2] * 0.85f || v > c[1])) shade = 0;
                     }
                     return Engine::Color(0.12f + 0.05f * light + shade, 0.42f + 0.14f * light + shade,
                                          0.22f + 0.05f * light, 1);
                   }),
               -21);
}

void PlaceBranch(float treeShift) {
  SpriteObject("Branch", nullptr, {-190 + treeShift, -150, -50}, Solid({0.45f, 0.3f, 0.18f, 1}), -20)
      ->transform()
      ->SetLocalScale({30, 2.5f, 1});
}

// The night wood: a starry sky deepening upwards, a moon, the grass, and the tree with its two
// nests, shifted right by `treeShift` with them.
void BuildNightWood(float treeShift) {
  PlaceSky();
  PlaceMoon();
  PlaceGround();
  PlaceTrunk(treeShift);
  PlaceLeaves(treeShift);
  PlaceBranch(treeShift);
}

// The two nests, placed from the play area's left edge.
void BuildNests(Engine::Vector2 view) {
  // An owl home sits with its middle on the nest's place, the nest drawn under its belly; the
  // drop area is the picture and the owl sitting in it, through both the plane the owls are
  // dragged in (z -600) and the one they land in (z -200).
  const float left = -view.x / 2;
  Engine::Vector3 nests[2] = {{left + 241, -162, -400}, {left + 356, -113, -400}};
  for (int i = 0; i < 2; ++i) {
    auto* nest = Engine::GameObject::Create("Nest" + std::to_string(i));
    nest->transform()->SetPosition(nests[i]);
    auto* area3d = nest->AddComponent<Engine::BoxCollider>();
    area3d->isTrigger = true;
    area3d->center = {0, -10, 0};
    area3d->size = {140, 120, 500};
    SpriteObject("NestPicture", nest->transform(), {0, -30, 0},
                 Smooth(
                     130, 50, [](float u, float v) { return u * u + v * v * 0.6f <= 1 && v < 0.5f; },
                     [](float u, float v) {
                       bool twig = std::fmod(std::abs(u * 7 + v * 3), 1.0f) < 0.25f;
                       return twig ? Engine::Color(0.5f, 0.35f, 0.15f, 1)
                                   : Engine::Color(0.65f, 0.48f, 0.25f, 1);
                     }),
                 12);
  }
}

void BuildOwls(OwlNestGameManager* m, Engine::RectTransform* area) {
  // The owls: the first sits on the ground, the second waits beyond the right edge.
  auto controller = OwlController();
  // The first owl stands on the grass, its feet clear of the screen's foot.
  Engine::Vector3 places[2] = {{104, -215, -600}, {650, 150, -600}};
  Engine::Color feathers[2] = {{0.6f, 0.4f, 0.25f, 1}, {0.55f, 0.55f, 0.6f, 1}};
  for (int i = 0; i < 2; ++i) {
    auto* loader = Counting::Character("Owl" + std::to_string(i), places[i], {0.8f, 0.9f, 0.5f},
                                       OwlModel("owl" + std::to_string(i), feathers[i]), controller);
    loader->transform()->SetLocalScale(Engine::Vector3::one() * 180);
    auto* body = loader->gameObject()->AddComponent<Engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* owl = loader->gameObject()->AddComponent<OwlNestCharacter>();
    owl->rect = area;
    owl->gameManager = m;
    m->owls[static_cast<size_t>(i)] = owl;
  }
}

void BuildHints(OwlNestGameManager* m) {
  // The hints: the touch hand, and the hand picture that shows the drag, each as large as a
  // child's hand beside the owl.
  auto handPicture = HandPicture();
  auto* touchHand = SpriteObject("TouchHand", nullptr, {}, handPicture, 30);
  touchHand->transform()->SetLocalScale(Engine::Vector3::one() * kHandSize);
  Kit::TriggerAnimator(touchHand, "TouchHand", {{"fadein", 0.3f, ""}, {"fadeout", 0.3f, ""}});
  touchHand->SetActive(false);
  auto* dragHint = SpriteObject("DragHint", nullptr, {0, 0, -600}, handPicture, 30);
  dragHint->transform()->SetLocalScale(Engine::Vector3::one() * kHandSize);
  dragHint->GetComponent<Engine::SpriteRenderer>()->color = Engine::Color(1, 1, 1, 0);
  auto* hand = dragHint->AddComponent<OwlNestHand>();
  hand->sprites = {handPicture};
  hand->hand = touchHand;
  hand->gameManager = m;
  m->hand = hand;
}

// The counts shown over the nests, one per owl.
void BuildCounts(OwlNestGameManager* m, Engine::Transform* canvas) {
  for (int i = 0; i < 2; ++i) {
    auto* count = Kit::Text("Count" + std::to_string(i + 1), canvas, {0, 150}, {200, 160});
    count->SetText(std::to_string(i + 1));
    count->SetFontSize(120);
    count->gameObject()->SetActive(false);
    m->counts[static_cast<size_t>(i)] = count->gameObject();
  }
}

void Build(Engine::Scene) {
  OrthographicCamera();
  auto stage = Kit::BuildStage<OwlNestGameManager, Engine::AudioSource, CountDataCollection>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  const Engine::Vector2 view = ViewSize();
  auto* area = Kit::Rect("PlayArea", stage.root, {}, view);
  auto* m = stage.manager;
  stage.managerObject->GetComponent<CountDataCollection>()->SetCanvasRect({0, 0, 1000, 500});
  m->rect = area;
  // The nests stand where the manager places them, 241 and 356 units right of the area's left
  // edge; the tree stands with them.
  BuildNightWood(500 - view.x / 2);
  BuildNests(view);
  BuildOwls(m, area);
  BuildHints(m);
  m->curve = Engine::AnimationCurve({{0, 1}, {0.25f, 1.15f}, {0.5f, 1}, {0.75f, 1.15f}, {1, 1}});
  BuildCounts(m, stage.root);
  m->backButton = stage.backButton;
  stage.Activate();
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  Counting::UseContentRows();
}

}  // namespace OwlNestCounting
