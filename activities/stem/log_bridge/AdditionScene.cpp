#include "activities/stem/log_bridge/AdditionScene.h"
#include "activities/common/ActivityStage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/stem/log_bridge/AdditionBridge.h"
#include "activities/stem/log_bridge/AdditionGameManager.h"
#include "lessons/character/LessonCharacterLoader.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Compositor.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawActivity.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"

using Lessons::ContentRowLookup;
using Lessons::LessonCharacterLoader;

namespace Addition {

namespace Kit = Activities::SceneKit;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// A picture `w` × `h` pixels, `ppu` pixels a world unit, each pixel painted by `paint` at its
// centre (x, y from -1 to 1, bottom-left first).
std::shared_ptr<Engine::Sprite> Paint(int w, int h, float ppu,
                                      const std::function<Color(float, float)>& paint,
                                      Engine::Vector4 border = {}) {
  auto texture = Engine::Texture2D::Create(w, h);
  texture->wrapMode = Engine::TextureWrapMode::Clamp;
  std::vector<Engine::Color32> pixels(static_cast<size_t>(w * h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pixels[static_cast<size_t>(y * w + x)] = paint((x + 0.5f) / w * 2 - 1, (y + 0.5f) / h * 2 - 1);
  texture->SetPixels32(pixels);
  texture->Apply();
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)),
                                {0.5f, 0.5f}, ppu, border);
}

// Coverage of the edge at signed distance `d` (negative inside), about a pixel wide.
float Inside(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

Color Over(Color below, Color above) {
  float a = above.a + below.a * (1 - above.a);
  if (a <= 0) return {0, 0, 0, 0};
  auto mix = [&](float t, float b) { return (t * above.a + b * below.a * (1 - above.a)) / a; };
  return {mix(above.r, below.r), mix(above.g, below.g), mix(above.b, below.b), a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

const Color kBark{0.42f, 0.25f, 0.12f, 1}, kWood{0.86f, 0.64f, 0.38f, 1}, kRing{0.68f, 0.46f, 0.24f, 1};

// A log seen end-on: bark, wood and growth rings; `alpha` for the uncounted look.
std::shared_ptr<Engine::Sprite> LogEnd(Color bark, Color wood, Color ring, float alpha) {
  return Paint(64, 64, 64, [=](float x, float y) {
    float r = std::hypot(x, y), px = 2.0f / 64;
    Color c = WithAlpha(bark, Inside(r - 0.94f, px));
    c = Over(c, WithAlpha(wood, Inside(r - 0.78f, px)));
    for (float rr : {0.55f, 0.32f}) c = Over(c, WithAlpha(ring, Inside(std::abs(r - rr) - 0.03f, px)));
    c = Over(c, WithAlpha(ring, Inside(r - 0.08f, px)));
    return WithAlpha(c, alpha);
  });
}

// The place of a log not filled yet: a faint disc in a dashed ring.
std::shared_ptr<Engine::Sprite> EmptySpot() {
  return Paint(64, 64, 64, [](float x, float y) {
    float r = std::hypot(x, y), px = 2.0f / 64;
    Color c = WithAlpha({1, 1, 1, 1}, 0.22f * Inside(r - 0.9f, px));
    float angle = std::atan2(y, x);
    bool dash = std::fmod(angle + 7 * 3.14159f, 3.14159f / 6) < 3.14159f / 10;
    if (dash) c = Over(c, WithAlpha({1, 1, 1, 0.9f}, Inside(std::abs(r - 0.88f) - 0.05f, px)));
    return c;
  });
}

// The rounded plate under the bundles (9-sliced).
std::shared_ptr<Engine::Sprite> Plate() {
  return Paint(48, 48, 48,
               [](float x, float y) {
                 // Rounded corners of a third of the picture.
                 float qx = std::max(std::abs(x) - 0.33f, 0.0f), qy = std::max(std::abs(y) - 0.33f, 0.0f);
                 float d = std::hypot(qx, qy) - 0.62f, px = 2.0f / 48;
                 Color c = WithAlpha({0.55f, 0.36f, 0.2f, 1}, Inside(d, px));
                 return Over(c, WithAlpha({0.98f, 0.92f, 0.78f, 0.95f}, Inside(d + 0.1f, px)));
               },
               {16, 16, 16, 16});
}

// Kivo: a round blue figure with a pale belly, eyes and small feet.
std::shared_ptr<Engine::Sprite> KivoPicture() {
  return Paint(96, 144, 80, [](float x, float y) {
    float px = 2.0f / 96;
    auto ellipse = [](float x, float y, float cx, float cy, float rx, float ry) {
      return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1) * std::min(rx, ry);
    };
    Color c{0, 0, 0, 0};
    for (float fx : {-0.38f, 0.38f})
      c = Over(c, WithAlpha({0.15f, 0.3f, 0.65f, 1}, Inside(ellipse(x, y, fx, -0.9f, 0.3f, 0.1f), px)));
    for (float ex : {-0.55f, 0.55f})
      c = Over(c, WithAlpha({0.2f, 0.4f, 0.85f, 1}, Inside(ellipse(x, y, ex, 0.78f, 0.2f, 0.22f), px)));
    c = Over(c, WithAlpha({0.25f, 0.5f, 0.95f, 1}, Inside(ellipse(x, y, 0, -0.05f, 0.9f, 0.85f), px)));
    c = Over(c, WithAlpha({0.85f, 0.93f, 1, 1}, Inside(ellipse(x, y, 0, -0.3f, 0.55f, 0.48f), px)));
    for (float ex : {-0.3f, 0.3f}) {
      c = Over(c, WithAlpha({1, 1, 1, 1}, Inside(ellipse(x, y, ex, 0.35f, 0.2f, 0.15f), px)));
      c = Over(c,
               WithAlpha({0.1f, 0.1f, 0.2f, 1}, Inside(ellipse(x, y, ex + 0.04f, 0.33f, 0.09f, 0.07f), px)));
    }
    c = Over(c, WithAlpha({0.95f, 0.55f, 0.3f, 1}, Inside(ellipse(x, y, 0, 0.16f, 0.12f, 0.05f), px)));
    return c;
  });
}

Engine::SpriteRenderer* Picture(const std::string& name, Engine::Transform* parent, Vector3 at,
                                std::shared_ptr<Engine::Sprite> sprite, int order) {
  auto* object = GameObject::Create(name, parent);
  object->transform()->SetLocalPosition(at);
  auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->sortingOrder = order;
  return renderer;
}

// A grassy cliff 12 × 6.3 world units: a rounded turf edge with tufts over earth in layers with
// pebbles, its face toward the gap (`outward` -1: the gap on the right) cut in a rough edge.
std::shared_ptr<Engine::Sprite> CliffPicture(float outward) {
  return Paint(384, 202, 32, [outward](float x, float y) {
    float px = 2.0f / 202;
    // The gap side: x toward the gap from -1 (far) to 1 (the edge).
    float g = -outward * x;
    float edge = 0.955f - 0.02f * std::sin(y * 7) - 0.01f * std::sin(y * 17 + 1);
    float inside = Inside(g - edge, px * 2);
    float top = 0.86f + 0.02f * std::sin(x * 40);
    Color earth{0.5f + 0.05f * std::sin(y * 9), 0.32f + 0.03f * std::sin(y * 9), 0.17f, 1};
    // Strata, darker with depth.
    float depth = (top - y) / 2;
    earth = {earth.r * (1 - 0.35f * depth), earth.g * (1 - 0.35f * depth), earth.b * (1 - 0.3f * depth), 1};
    Color c = WithAlpha(earth, inside * Inside(y - top, px));
    // Pebbles scattered in the earth.
    for (int i = 0; i < 14; ++i) {
      float cx = -0.95f + 0.14f * static_cast<float>(i) + 0.03f * std::sin(static_cast<float>(i) * 7.1f);
      float cy = -0.8f + 0.45f * std::fmod(static_cast<float>(i) * 0.37f, 1.0f) * 3;
      float d = std::hypot((x - cx) * 2, y - cy) - 0.05f;
      c = Over(c, WithAlpha({0.62f, 0.55f, 0.5f, 1}, inside * Inside(d, px) * Inside(y - top + 0.1f, px)));
    }
    // The turf: a band with a scalloped lower edge and tufts on top.
    float turfTop = top + 0.1f + 0.04f * std::abs(std::sin(x * 55));
    float turfBottom = top - 0.07f - 0.03f * std::abs(std::sin(x * 17));
    float turf = Inside(y - turfTop, px) * Inside(turfBottom - y, px) * inside;
    Color grass{0.36f + 0.1f * (y - turfBottom) * 4, 0.68f + 0.08f * (y - turfBottom) * 4, 0.26f, 1};
    c = Over(c, WithAlpha(grass, turf));
    return c;
  });
}

// The river under the bridge: deep blue at the foot, lighter toward its surface, with rows of
// pale ripples.
std::shared_ptr<Engine::Sprite> RiverPicture() {
  return Paint(640, 96, 16, [](float x, float y) {
    float t = (y + 1) / 2;
    Color c{0.12f + 0.2f * t, 0.38f + 0.25f * t, 0.66f + 0.2f * t, 1};
    for (float row : {-0.6f, -0.1f, 0.4f, 0.8f}) {
      float wave = y - row - 0.05f * std::sin(x * 40 + row * 9);
      float dash = std::sin(x * 13 + row * 5) > 0.2f ? 1.0f : 0.0f;
      c = Over(c, WithAlpha({0.85f, 0.94f, 1, 0.55f}, dash * Inside(std::abs(wave) - 0.02f, 2.0f / 96)));
    }
    return c;
  });
}

// A soft white cloud, 6 x 2.5 world units: four puffs on a rounded base.
std::shared_ptr<Engine::Sprite> CloudPicture() {
  return Paint(192, 80, 32, [](float x, float y) {
    float px = 2.0f / 80;
    // In the picture's height units: X runs from -2.4 to 2.4.
    float X = x * 2.4f;
    struct Puff {
      float cx, cy, r;
    };
    // The base: a bar with round ends along y -0.4.
    float t = std::clamp(X, -1.5f, 1.5f);
    float d = std::hypot(X - t, y + 0.4f) - 0.5f;
    for (Puff p : {Puff{-1.2f, -0.1f, 0.6f}, Puff{-0.35f, 0.2f, 0.78f}, Puff{0.55f, 0.05f, 0.68f},
                   Puff{1.35f, -0.2f, 0.5f}})
      d = std::min(d, std::hypot(X - p.cx, y - p.cy) - p.r);
    return WithAlpha({1, 1, 1, 0.92f}, Inside(d, px * 1.5f));
  });
}

// One side of the gap: a grassy cliff stretching away from the gap and two walking points.
// `outward` is -1 for the left side, 1 for the right one.
Engine::Transform* Side(const char* name, Engine::Transform* parent, float outward) {
  auto* side = GameObject::Create(name, parent)->transform();
  Picture("Ground", side, {outward * 6, -2.7f, 0}, CliffPicture(outward), kGroundOrder);
  bool left = outward < 0;
  auto* far = GameObject::Create(left ? "Pos_0" : "Pos_3", side)->transform();
  far->SetLocalPosition({outward * 4.5f, 1.35f, 0});
  auto* near = GameObject::Create(left ? "Pos_1" : "Pos_2", side)->transform();
  near->SetLocalPosition({outward * 0.8f, 1.35f, 0});
  return side;
}

std::shared_ptr<Engine::TemplateAsset> BridgeLogTemplate() {
  // Not counted yet: a pale log.
  auto front = LogEnd({0.72f, 0.58f, 0.42f, 1}, {0.97f, 0.9f, 0.78f, 1}, {0.88f, 0.78f, 0.64f, 1}, 0.85f);
  return std::make_shared<Engine::TemplateAsset>("BridgeLog", [front](Engine::Transform* parent) {
    auto* log = GameObject::Create("BridgeLog", parent);
    log->AddComponent<Engine::SpriteRenderer>()->sortingOrder = kBridgeOrder;
    Kit::TriggerAnimator(log, "BridgeLog", {{"tuto", 0.5f, ""}, {"hide", 0.3f, ""}, {"back", 0.3f, ""}});
    Picture("Front", log->transform(), {0, 0, -0.01f}, front, kBridgeOrder + 1);
    GameObject::Create("Txtpos", log->transform())->transform()->SetLocalPosition({0, 0.9f, 0});
    log->AddComponent<AdditionLogBridge>();
    return log;
  });
}

std::shared_ptr<Engine::TemplateAsset> SingleLogTemplate() {
  auto picture = LogEnd(kBark, kWood, kRing, 1);
  return std::make_shared<Engine::TemplateAsset>("log", [picture](Engine::Transform* parent) {
    return Picture("log", parent, {}, picture, kBundleOrder)->gameObject();
  });
}

std::shared_ptr<Engine::TemplateAsset> KivoTemplate() {
  auto picture = KivoPicture();
  return std::make_shared<Engine::TemplateAsset>("kivo", [picture](Engine::Transform* parent) {
    auto* model = Picture("kivo", parent, {}, picture, kKivoOrder)->gameObject();
    model->AddComponent<Engine::Animator>();
    return model;
  });
}

Engine::Camera* MainCamera() {
  auto* camera = Kit::OrthographicCamera({0, 0, -10});
  camera->gameObject()->AddComponent<Engine::PhysicsRaycaster>();
  camera->clearFlags = Engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = {0.62f, 0.84f, 0.96f, 1};
  return camera;
}

// While the bridge is counted, a golden glow behind the next log to tap, breathing gently: what
// to tap first is seen from the first second, before that log's wiggle comes.
class NextLogGlow : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::SpriteRenderer> glow;
  Engine::Ref<AdditionGameManager> game;

 protected:
  void LateUpdate() override {
    if (!glow) return Engine::DrawActivity::Quiet();
    auto* m = game.Get();
    AdditionLogBridge* next = nullptr;
    if (m && m->bridge && m->bridge->currentEducationType == Education::Count)
      for (auto& log : m->bridge->logs)
        if (log && log->countingNumber == m->currentCouting && log->currentState == LogState::BeforeCount)
          next = log.Get();
    bool shown = next != nullptr;
    if (glow->enabled() != shown) glow->SetEnabled(shown);
    if (!shown) return Engine::DrawActivity::Quiet();
    Vector3 at = next->transform()->position();
    glow->transform()->SetPosition({at.x, at.y, at.z + 0.02f});
    float breath = 1.25f + 0.12f * std::sin(Engine::Time::time() * 4);
    glow->transform()->SetLocalScale({breath, breath, 1});
  }
};

// A soft golden disc, brightest at its rim.
std::shared_ptr<Engine::Sprite> GlowPicture() {
  return Paint(96, 96, 96, [](float x, float y) {
    float r = std::hypot(x, y);
    if (r > 1) return Color{0, 0, 0, 0};
    return Color{1, 0.85f, 0.25f, 0.35f + 0.55f * Inside(std::abs(r - 0.82f) - 0.12f, 0.06f)};
  });
}

// The river under the bridge and two clouds over it.
void BuildRiver() {
  Picture("Water", nullptr, {0, -2.95f, 5}, RiverPicture(), kBackdropOrder);
  auto cloud = CloudPicture();
  Picture("Cloud", nullptr, {-4.5f, 3.1f, 6}, cloud, kBackdropOrder - 1);
  Picture("Cloud", nullptr, {4.8f, 3.5f, 6}, cloud, kBackdropOrder - 1)
      ->transform()
      ->SetLocalScale({0.8f, 0.8f, 1});
}

// The two banks and the bridge the logs are laid in, with the log ends' looks.
AdditionBridge* BuildBridge() {
  auto* bridgeObject = GameObject::Create("AdditionBridge");
  auto* bridge = bridgeObject->AddComponent<AdditionBridge>();
  bridge->left = Side("Left", bridgeObject->transform(), -1);
  bridge->right = Side("Right", bridgeObject->transform(), 1);
  bridge->bridge = GameObject::Create("Bridge", bridgeObject->transform())->transform();
  bridge->logPrefab = BridgeLogTemplate();
  bridge->none = EmptySpot();
  bridge->basic = LogEnd(kBark, kWood, kRing, 1);
  bridge->select = LogEnd({0.85f, 0.55f, 0.1f, 1}, {1, 0.88f, 0.35f, 1}, {0.95f, 0.7f, 0.2f, 1}, 1);

  return bridge;
}

NextLogGlow* BuildNextLogGlow() {
  auto* glow = Picture("NextLogGlow", nullptr, {}, GlowPicture(), kBridgeOrder - 1);
  glow->SetEnabled(false);
  auto* nextLog = glow->gameObject()->AddComponent<NextLogGlow>();
  nextLog->glow = glow;

  return nextLog;
}

AdditionInstanceCreator* BuildLogCreator() {
  auto* creator = GameObject::Create("LogCreator")->AddComponent<AdditionInstanceCreator>();
  creator->log = SingleLogTemplate();
  creator->logAniController =
      Kit::TriggerController("LogGroup", {{"scale", 0.4f, ""}, {"drag", 0.2f, ""}, {"reset", 0.2f, ""}});
  creator->backImage = Plate();

  return creator;
}

void BuildKivo() {
  auto* kivo = GameObject::Create("CharacterLoader");
  kivo->transform()->SetPosition({-6, 1.35f, 0});
  auto* loader = kivo->AddComponent<LessonCharacterLoader>();
  loader->characterPrefab = KivoTemplate();
  loader->animatorController = Kit::TriggerController(
      "Kivo", {{"idle", 1, ""}, {"walk", 0.8f, ""}, {"good", 2, ""}, {"good2", 2, ""}, {"wonder", 1.5f, ""}});
}

// The counting panel's labels and the equation at the top of the screen.
AdditionCountingPanel* BuildCountPanel(Engine::Transform* root) {
  auto* panelRect = Kit::Rect("CountPanel", root, {}, {1000, 500});
  auto* panel = panelRect->gameObject()->AddComponent<AdditionCountingPanel>();
  panel->labels = Kit::Rect("Labels", panelRect, {}, {1000, 500});
  auto* adding = Kit::Text("AddingText", root, {}, {700, 110});
  adding->rectTransform()->SetAnchorMin({0.5f, 1});
  adding->rectTransform()->SetAnchorMax({0.5f, 1});
  adding->rectTransform()->SetAnchoredPosition({0, -110});
  adding->SetFontSize(80);
  adding->alignment = Engine::TextAnchor::MiddleCenter;
  adding->SetColor({0.3f, 0.18f, 0.08f, 1});
  adding->transform()->SetParent(panelRect, true);
  panel->addingText = adding;

  return panel;
}

AdditionTutorial* BuildTutorial(Engine::Transform* root) {
  auto* tuto = Kit::Rect("TutoPanel", root, {}, {1000, 500});
  auto* hand = Kit::HandImage("Hand", tuto, {}, {90, 90});
  hand->gameObject()->SetActive(false);
  auto* tutorial = tuto->gameObject()->AddComponent<AdditionTutorial>();

  return tutorial;
}

}  // namespace

void BuildScene(Engine::Scene) {
  MainCamera();
  BuildRiver();
  auto* bridge = BuildBridge();
  auto* nextLog = BuildNextLogGlow();
  auto* creator = BuildLogCreator();
  BuildKivo();

  auto stage = Kit::BuildStage<AdditionGameManager, LineDataCollection>(
      {.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* panel = BuildCountPanel(stage.root);
  auto* tutorial = BuildTutorial(stage.root);

  auto* line = stage.managerObject->GetComponent<LineDataCollection>();
  line->SetCanvasRect(stage.canvas->GetComponent<Engine::RectTransform>()->rect());
  auto* m = stage.manager;
  m->logCreator = creator;
  m->bridge = bridge;
  m->countPanel = panel;
  m->lineData = line;
  m->tuto = tutorial;
  m->backButton = stage.backButton;
  nextLog->game = m;
  stage.Activate();
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(AdditionGameManager::kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2StemAddition>("MasterTableZentri2StemAddition");
}

}  // namespace Addition
