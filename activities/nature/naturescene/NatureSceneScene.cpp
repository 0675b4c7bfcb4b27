#include "activities/nature/naturescene/NatureSceneScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "activities/common/ActivityStage.h"
#include "activities/common/SceneKit.h"
#include "activities/nature/naturescene/SceneGameManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/Format.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Graphic.h"

using Lessons::ContentRowLookup;

namespace NatureScene {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// The scenery along the walk, in the canvas's units: tiles a screen wide that stand on the bottom
// edge, one of two drawings each, their trees clear of where each turn's thing comes into view.
constexpr float kTileWidth = 1000, kTileHeight = 430;
// Within a tile, from its left edge: where the things photographed stand (they come into view
// 600 units into every ten-unit step of the walk).
constexpr float kClearFrom = 400, kClearTo = 800;

// A tile `height` units high: over kTileHeight, a taller screen's, far hills with a row of small
// trees rise behind the meadow's trees, so that the sky is a band over them.
std::shared_ptr<Engine::Sprite> MeadowTile(int variant, float height) {
  static std::map<std::pair<int, int>, std::shared_ptr<Engine::Sprite>> made;
  height = std::max(height, kTileHeight);
  auto& sprite = made[{variant % 2, static_cast<int>(height)}];
  if (sprite) return sprite;
  constexpr float k = 2;
  EngineCore::UI::PixelPainter p(static_cast<int>(kTileWidth * k), static_cast<int>(height * k));
  auto rgb = [](int r, int g, int b) { return Engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  auto at = [](float x, float y) { return Engine::Vector2{x * k, y * k}; };
  uint32_t seed = 777u + static_cast<uint32_t>(variant) * 1000u;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
  };
  if (height > kTileHeight) {
    const float ridge = height - 110;
    p.RoundedBox({0, 150 * k, kTileWidth * k, (ridge - 150) * k}, 0, rgb(178, 214, 164));
    for (float x = -40; x < kTileWidth + 100; x += 150) p.Circle(at(x, ridge), 100 * k, rgb(178, 214, 164));
    for (float x = 25 + 45 * static_cast<float>(variant); x < kTileWidth - 20; x += 95) {
      const float r = 16 + next() * 8, foot = ridge + 10 - 40 * next();
      p.RoundedBox({(x - 4) * k, (foot - 20) * k, 8 * k, 40 * k}, 3 * k, rgb(160, 140, 118));
      p.Circle(at(x, foot + 20 + r), r * k, rgb(150, 198, 136));
    }
  }
  // Trees and bushes behind the path, whole within the tile, none but a small bush in the
  // clearing.
  // Far off, small pale trees along the hills.
  for (float x = 40 + 60 * static_cast<float>(variant); x < kTileWidth - 30; x += 120) {
    const float r = 24 + next() * 10;
    p.RoundedBox({(x - 5) * k, 130 * k, 10 * k, 60 * k}, 4 * k, rgb(150, 128, 104));
    p.Circle(at(x, 190 + r), r * k, rgb(138, 190, 124));
    p.Circle(at(x - r * 0.3f, 200 + r), r * 0.45f * k, rgb(160, 206, 142));
  }
  const float trees[2][3] = {{130, 300, 880}, {190, 340, 860}};
  for (float x : trees[variant % 2]) {
    p.RoundedBox({(x - 16) * k, 110 * k, 32 * k, 190 * k}, 8 * k, rgb(120, 84, 56));
    p.Circle(at(x - 44, 300), 56 * k, rgb(56, 124, 64));
    p.Circle(at(x + 44, 306), 54 * k, rgb(62, 136, 68));
    p.Circle(at(x, 344), 60 * k, rgb(74, 152, 76));
    p.Circle(at(x - 20, 362), 26 * k, rgb(104, 178, 96));
  }
  for (float x : {70.0f, 230.0f, 930.0f, variant ? 520.0f : 700.0f}) {
    const bool clearing = x > kClearFrom && x < kClearTo;
    const float r = clearing ? 22 : 36;
    p.Circle(at(x - r * 0.7f, 138), r * k, rgb(64, 138, 70));
    p.Circle(at(x + r * 0.7f, 138), r * 0.9f * k, rgb(70, 146, 72));
    p.Circle(at(x, 150), r * k, rgb(88, 164, 82));
  }
  // The meadow, with its edge in soft bumps, and the sandy path along it.
  p.RoundedBox({0, 0, kTileWidth * k, 132 * k}, 0, rgb(118, 184, 92));
  for (float x = 0; x <= kTileWidth; x += 40) p.Circle(at(x, 128), 22 * k, rgb(118, 184, 92));
  p.RoundedBox({0, 22 * k, kTileWidth * k, 56 * k}, 0, rgb(206, 176, 122));
  p.RoundedBox({0, 28 * k, kTileWidth * k, 44 * k}, 0, rgb(232, 206, 150));
  for (int i = 0; i < 160; ++i) {
    const float x = next() * kTileWidth, y = 28 + next() * 44;
    p.Circle(at(x, y), (1 + next() * 1.5f) * k, rgb(200, 174, 124));
  }
  for (int i = 0; i < 260; ++i) {
    const float x = next() * kTileWidth, y = next() < 0.5f ? 4 + next() * 16 : 84 + next() * 50;
    p.Ellipse(at(x, y), Engine::Vector2{3.5f, 1.6f} * k,
              next() < 0.5f ? rgb(90, 156, 76) : rgb(146, 204, 110), next() * 50 - 25);
  }
  const Engine::Color petals[] = {rgb(244, 120, 150), rgb(250, 226, 96), rgb(246, 246, 250),
                                  rgb(170, 130, 230)};
  for (int i = 0; i < 38; ++i) {
    const float x = next() * kTileWidth, y = 88 + next() * 40;
    const auto petal = petals[static_cast<size_t>(next() * 3.99f)];
    for (int j = 0; j < 5; ++j) {
      const float a = static_cast<float>(j) * 1.2566f;
      p.Circle(at(x + 4 * std::cos(a), y + 4 * std::sin(a)), 3.4f * k, petal);
    }
    p.Circle(at(x, y), 2.4f * k, rgb(250, 190, 60));
  }
  sprite = Engine::Sprite::FromTexture(p.ToTexture());
  return sprite;
}

Engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

// The album strip of `count` photos, each place still to fill a dashed square; shown at twice its
// pixels.
std::shared_ptr<Engine::Sprite> EmptyAlbum(int count) {
  const float w = 60.0f * static_cast<float>(count) + 8, h = 60;
  auto sprite =
      Theme::DrawnSprite(Engine::Format("scene_img_main_photoempty_{0}", count), static_cast<int>(w),
                         static_cast<int>(h), [count, w, h](EngineCore::UI::PixelPainter& p) {
                           p.RoundedBox({0, 0, w, h}, 12, Rgb(115, 77, 46));
                           p.RoundedBox({3, 3, w - 6, h - 6}, 10, Rgb(255, 245, 219));
                           const Engine::Color dash = Rgb(140, 115, 90);
                           for (int i = 0; i < count; ++i) {
                             const float x0 = 9.0f + 60 * static_cast<float>(i), y0 = 5;
                             for (float d = 3; d < 48; d += 10) {
                               p.Line({x0 + d, y0 + 1}, {x0 + d + 5, y0 + 1}, 1.6f, dash);
                               p.Line({x0 + d, y0 + 49}, {x0 + d + 5, y0 + 49}, 1.6f, dash);
                               p.Line({x0 + 1, y0 + d}, {x0 + 1, y0 + d + 5}, 1.6f, dash);
                               p.Line({x0 + 49, y0 + d}, {x0 + 49, y0 + d + 5}, 1.6f, dash);
                             }
                           }
                         });
  sprite->SetName(Engine::Format("scene_img_main_photoempty_{0}", count));
  return sprite;
}

// Kivo's backpack: a rounded pack with a flap, a pocket and a strap.
std::shared_ptr<Engine::Sprite> BackpackSprite() {
  return Theme::DrawnSprite("nature_scene/backpack", 96, 112, [](EngineCore::UI::PixelPainter& p) {
    const auto ink = Rgb(120, 52, 30), body = Rgb(230, 98, 58), light = Rgb(246, 138, 92);
    p.Arc({48, 92}, 16, 6, 0, 180, ink);
    p.RoundedBox({6, 4, 84, 92}, 26, ink);
    p.RoundedBox({10, 8, 76, 84}, 22, body);
    p.RoundedBox({14, 54, 68, 34}, 16, light);
    p.RoundedBox({24, 14, 48, 30}, 10, Rgb(200, 76, 44));
    p.Line({24, 30}, {72, 30}, 3, ink);
    p.Circle({48, 56}, 5, Rgb(250, 210, 90));
  });
}

// A skateboard seen from the side: a green deck with turned-up ends on two wheels.
std::shared_ptr<Engine::Sprite> SkateboardSprite() {
  return Theme::DrawnSprite("nature_scene/skateboard", 220, 64, [](EngineCore::UI::PixelPainter& p) {
    const auto ink = Rgb(40, 60, 50);
    p.RoundedBox({8, 26, 204, 22}, 11, ink);
    p.RoundedBox({12, 30, 196, 14}, 7, Rgb(72, 186, 120));
    p.Line({20, 40}, {200, 40}, 3, Rgb(250, 220, 90));
    for (float x : {52.0f, 168.0f}) {
      p.RoundedBox({x - 10, 16, 20, 14}, 4, Rgb(150, 150, 160));
      p.Circle({x, 14}, 13, ink);
      p.Circle({x, 14}, 8, Rgb(240, 240, 235));
    }
  });
}

// A small camera: a grey body with a big lens, a flash and a red button.
std::shared_ptr<Engine::Sprite> CameraSprite() {
  return Theme::DrawnSprite("nature_scene/camera", 84, 64, [](EngineCore::UI::PixelPainter& p) {
    const auto ink = Rgb(36, 40, 48);
    p.RoundedBox({10, 48, 22, 12}, 4, ink);
    p.RoundedBox({2, 4, 80, 50}, 12, ink);
    p.RoundedBox({6, 8, 72, 42}, 9, Rgb(98, 110, 128));
    p.Circle({44, 29}, 19, ink);
    p.Circle({44, 29}, 14, Rgb(70, 130, 200));
    p.Circle({39, 34}, 5, Rgb(220, 240, 255));
    p.RoundedBox({60, 40, 14, 8}, 3, Rgb(255, 250, 220));
    p.Circle({22, 56}, 4, Rgb(230, 60, 60));
  });
}

// The car seen from the side, facing right: the back with its seat behind the driver, and the
// body with its door, lights and wheels in front of the driver's legs.
std::shared_ptr<Engine::Sprite> CarBackSprite() {
  return Theme::DrawnSprite("nature_scene/car_back", 460, 260, [](EngineCore::UI::PixelPainter& p) {
    const auto ink = Rgb(110, 24, 30);
    // The seat's back, the windscreen and its frame.
    p.RoundedBox({120, 96, 64, 120}, 20, ink);
    p.RoundedBox({126, 100, 52, 110}, 16, Rgb(70, 70, 86));
    const Engine::Vector2 glass[] = {{300, 110}, {352, 110}, {326, 196}, {314, 196}};
    p.Polygon(glass, ink);
    const Engine::Vector2 pane[] = {{308, 114}, {344, 114}, {322, 188}, {316, 188}};
    p.Polygon(pane, Rgb(200, 232, 250));
  });
}

std::shared_ptr<Engine::Sprite> CarBodySprite() {
  return Theme::DrawnSprite("nature_scene/car_body", 460, 260, [](EngineCore::UI::PixelPainter& p) {
    const auto ink = Rgb(110, 24, 30), red = Rgb(226, 60, 58), light = Rgb(244, 110, 96);
    p.RoundedBox({10, 40, 440, 96}, 36, ink);
    p.RoundedBox({16, 46, 428, 84}, 30, red);
    p.RoundedBox({30, 100, 400, 20}, 10, light);
    p.Line({200, 52}, {200, 126}, 3, ink);
    p.RoundedBox({150, 84, 32, 8}, 4, ink);
    p.Circle({432, 96}, 10, Rgb(255, 236, 140));
    p.RoundedBox({16, 82, 14, 20}, 5, Rgb(255, 150, 120));
    for (float x : {100.0f, 356.0f}) {
      p.Circle({x, 42}, 40, Rgb(40, 40, 48));
      p.Circle({x, 42}, 22, Rgb(200, 200, 210));
      p.Circle({x, 42}, 8, Rgb(120, 120, 130));
    }
  });
}

// The mascot's animation, the same triggers for walking, skating and driving, with its mouth on
// layer 1 (opening and closing while the layer's weight is 1).
class MouthBehaviour : public Engine::StateMachineBehaviour {
 public:
  void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& info, int layer) override {
    auto* mouth = animator.transform()->Find("Mouth");
    if (!mouth) return;
    const bool talking = animator.GetLayerWeight(layer) > 0;
    if (mouth->gameObject()->activeSelf() != talking) mouth->gameObject()->SetActive(talking);
    const float open = 0.35f + 0.65f * std::abs(std::sin(6.2831853f * info.normalizedTime));
    mouth->SetLocalScale({1, open, 1});
  }
};

std::shared_ptr<Engine::AnimatorController> MascotController(const std::string& name) {
  auto controller = Kit::TriggerController(
      name, {{"idle", 0.5f}, {"walk", 0.5f}, {"lookstart", 0.4f}, {"lookend", 0.4f}, {"take", 0.6f}});
  auto& mouth = controller->AddLayer("Mouth", 0);
  auto& talk = mouth.AddState("talk", Engine::AnimationClip::Create(name + "_talk", 0.32f, true));
  talk.AddBehaviour(std::make_shared<MouthBehaviour>());
  return controller;
}

// The templates the controller makes the mascot from, kept hidden.
void BuildTemplates(SceneCharacterController* c, Engine::Transform* root) {
  auto* holder = Kit::Rect("Templates", root);
  holder->gameObject()->SetActive(false);
  auto* kivo = Kit::Rect("KivoTemplate", holder, {}, {165, 220});
  auto* body = Kit::Image("Body", kivo, {}, {165, 220});
  body->raycastTarget = false;
  body->SetSprite(Theme::CharacterSprite("kivo"));
  body->preserveAspect = true;
  auto* mouth = Kit::Image("Mouth", kivo, {0, 6}, {26, 18});
  mouth->raycastTarget = false;
  Theme::SetProp(mouth, Theme::Prop::Lamp, Rgb(120, 30, 40));
  mouth->gameObject()->SetActive(false);
  Kit::Rect("D_spine_00", kivo, {-58, -20}, {1, 1});
  kivo->gameObject()->AddComponent<Engine::Animator>();
  c->kivo = kivo->gameObject();
  for (const char* name : {"KivoWalk", "KivoSkate", "KivoCar"})
    c->charAniController.push_back(MascotController(name));

  auto* backpack = Kit::Image("Backpack", holder, {-58, -18}, {96, 112});
  backpack->SetSprite(BackpackSprite());
  backpack->raycastTarget = false;
  c->backpackSkinObj = backpack->gameObject();
  auto* carPack = Kit::Image("BackpackForCar", holder, {}, {96, 112});
  carPack->SetSprite(BackpackSprite());
  carPack->raycastTarget = false;
  c->backpackForCar = carPack->gameObject();
  auto* board = Kit::Image("Skateboard", holder, {0, -102}, {220, 64});
  board->SetSprite(SkateboardSprite());
  board->raycastTarget = false;
  c->skateObj = board->gameObject();
  auto* camera = Kit::Image("Camera", holder, {62, -30}, {84, 64});
  camera->SetSprite(CameraSprite());
  camera->raycastTarget = false;
  c->cameraPathObj = camera->gameObject();

  auto* car = Kit::Rect("CarTemplate", holder, {}, {460, 260});
  auto* back = Kit::Image("CarBack", car, {}, {460, 260});
  back->SetSprite(CarBackSprite());
  back->raycastTarget = false;
  Kit::Rect("backpack_seat", car, {-150, -4}, {1, 1});
  Kit::Rect("kivo_seat", car, {30, 40}, {1, 1});
  auto* front = Kit::Image("CarBody", car, {}, {460, 260});
  front->SetSprite(CarBodySprite());
  front->raycastTarget = false;
  car->gameObject()->AddComponent<Engine::Animator>();
  c->carAniController = Kit::TriggerController("Car", {{"idle", 0.5f}, {"drive", 0.5f}});
  c->carObj = car->gameObject();
}

// Where Kivo stops to speak, on the path along the bottom of a screen of `units`.
Engine::Vector2 KivoStop(Engine::Vector2 units) { return {-0.25f * units.x + 60, -0.5f * units.y + 140}; }

// The scenery that scrolls past behind the screen's window.
void BuildView(SceneGameManager* m, Engine::Transform* root, float w, float h) {
  // The window clips the scenery to the screen.
  auto* window = Kit::Rect("ViewWindow", root, {}, {w, h});
  window->gameObject()->AddComponent<Engine::RectMask2D>();
  auto* view = Kit::Rect("BackView", window, {}, {w, h});
  auto* background = Kit::Image("Background", view, {30 * SceneGameManager::kUnit, 0},
                                {60 * SceneGameManager::kUnit + w, h});
  background->raycastTarget = false;
  Theme::SetDayScene(background, {0.7f, 0.88f, 0.65f, 1});
  // Trees, bushes, flowers and the path from the first screen to past the walk's end.
  const float first = -0.5f * w - kTileWidth, last = 60 * SceneGameManager::kUnit + 0.5f * w;
  // On the widest screens the trees keep below the back button; on the tallest the far hills fill
  // all but a band of sky.
  const float tall = std::max(std::min(kTileHeight, h - 140), h - 180);
  for (int i = 0; first + kTileWidth * static_cast<float>(i) < last; ++i) {
    const float left = std::floor(first / kTileWidth) * kTileWidth + kTileWidth * static_cast<float>(i);
    auto* tile = Kit::Image("Scenery" + std::to_string(i), view,
                            {left + 0.5f * kTileWidth, 0.5f * (tall - h)}, {kTileWidth, tall});
    tile->SetSprite(MeadowTile(i % 2, tall));
    tile->raycastTarget = false;
  }
  m->backView = view;
  m->background = background;
}

void BuildMascot(SceneGameManager* m, Engine::Transform* root, float w, float h) {
  // The mascot, made when the row says how it travels, stands on the path along the bottom.
  auto* mascot = Kit::Rect("CharController", root, {}, {w, h});
  auto* controller = mascot->gameObject()->AddComponent<SceneCharacterController>();
  BuildTemplates(controller, root);
  const float y = -0.5f * h + 140;
  // Kivo waits wholly in sight at the left edge from the first second, walks in to speak, and at
  // the end walks off the right edge.
  constexpr float kKivoHalfWidth = 165 * 0.5f, kEdgeGap = 20;
  controller->movePoints = {
      {-0.5f * w + kKivoHalfWidth + kEdgeGap, y}, {KivoStop({w, h}).x, y}, {0.5f * w + 180, y}};
  m->charController = controller;
}

// Kivo's speech bubble, above where it stops.
void BuildBubble(SceneGameManager* m, Engine::Transform* root, Engine::Vector2 stop) {
  auto* bubble = Kit::Image("Bubble", root, {stop.x + 150, stop.y + 180}, {420, 120});
  bubble->raycastTarget = false;
  Theme::SetProp(bubble, Theme::Prop::Card, {0.45f, 0.7f, 0.95f, 1});
  auto* bubbleText = Kit::Text("Text", bubble->transform(), {}, {380, 100});
  bubbleText->SetFontSize(34);
  Kit::TriggerAnimator(bubble->gameObject(), "Bubble",
                       {{"show", 0.3f, "", Kit::ClipFade::In},
                        {"hide", 0.3f, "", Kit::ClipFade::Out},
                        {"hidden", 0.01f, "", Kit::ClipFade::Out}});
  m->bubbleBox = bubble->gameObject()->AddComponent<SceneBubbleBox>();
}

void BuildPhoto(SceneGameManager* m, Engine::Transform* root, float w, float h) {
  // The snapshot: a flash over the thing, fading out.
  auto* photo = Kit::Rect("Photo", root, {}, {w, h});
  auto* flash = Kit::Image("photo_1", photo, {}, {220, 220});
  flash->raycastTarget = false;
  Theme::SetProp(flash, Theme::Prop::Glow, Engine::Color::white());
  auto* shot = photo->gameObject()->AddComponent<ScenePhoto>();
  shot->photoAnim =
      Kit::TriggerAnimator(photo->gameObject(), "Photo", {{"take", 1.2f, "", Kit::ClipFade::Out}});
  m->photo = shot;
}

// The frame that shows the thing's picture and word.
void BuildFrame(SceneGameManager* m, Engine::Transform* root) {
  auto* frame = Kit::Image("Frame", root, {}, {300, 340});
  frame->raycastTarget = false;
  Theme::SetProp(frame, Theme::Prop::Frame, {0.75f, 0.5f, 0.3f, 1});
  m->frame = frame->rectTransform();
  m->framePicture = Kit::Image("picture", frame->transform(), {0, 30}, {240, 240});
  m->framePicture->raycastTarget = false;
  m->frameText = Kit::Text("keyword", frame->transform(), {0, -135}, {280, 50});
  m->frameText->SetFontSize(40);
  m->frameText->gameObject()->AddComponent<SceneTextOutline>();
}

void BuildAlbumAndHand(SceneGameManager* m, Engine::Transform* root, float h) {
  // The album strip: its places to fill show from the start, each photo fills the next.
  auto* album = Kit::Image("Collector", root, {0, 0.5f * h - 80}, {376, 120});
  album->raycastTarget = false;
  m->collector = album->rectTransform();
  for (int count = 1; count <= 6; ++count) m->backgrounds.push_back(EmptyAlbum(count));
  auto* hand = Kit::HandImage("TutoHand", root, {}, {70, 70});
  hand->preserveAspect = true;
  m->tutoHand = hand->rectTransform();
}

void BuildScene(Engine::Scene) {
  auto stage =
      Kit::BuildStage<SceneGameManager>({.manager = "GameManager", .canvasFirst = true, .gauge = false});
  auto* m = stage.manager;
  auto* root = stage.root;
  // The view covers the screen, in the canvas's units.
  auto [w, h] = Kit::ScreenInUnits();
  BuildView(m, root, w, h);
  BuildMascot(m, root, w, h);
  BuildBubble(m, root, KivoStop({w, h}));
  BuildPhoto(m, root, w, h);
  BuildFrame(m, root);
  BuildAlbumAndHand(m, root, h);
  m->backButton = stage.backButton;
  stage.Activate();
}
}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Nature_scene", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureScene>("MasterTableZentri2NatureScene");
}

}  // namespace NatureScene
