#include "activities/nature/naturescene/NatureSceneScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "activities/common/SceneKit.h"
#include "activities/nature/naturescene/SceneGameManager.h"
#include "engine/widgets/PixelPainter.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeCharacters.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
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

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* managerObject = Engine::GameObject::Create("GameManager");
  managerObject->SetActive(false);
  auto* m = managerObject->AddComponent<SceneGameManager>();
  // The view covers the screen, in the canvas's units.
  auto [w, h] = Kit::ScreenInUnits();

  // The scenery scrolls past behind the screen's window, which clips it to the screen.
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

  auto* kivo = Kit::Image("Kivo", root, {}, {165, 220});
  kivo->raycastTarget = false;
  kivo->SetSprite(Theme::CharacterSprite("kivo"));
  kivo->preserveAspect = true;
  Kit::TriggerAnimator(kivo->gameObject(), "Kivo",
                       {{"idle", 0.5f},
                        {"walk", 0.5f},
                        {"drive", 0.5f},
                        {"lookstart", 0.4f},
                        {"lookend", 0.4f},
                        {"take", 0.6f}});
  m->character = kivo->rectTransform();
  float y = -0.5f * h + 140;
  // Kivo waits wholly in sight at the left edge from the first second, walks in to speak, and at
  // the end walks off the right edge.
  constexpr float kKivoHalfWidth = 165 * 0.5f, kEdgeGap = 20;
  const float stop = -0.25f * w + 60;
  m->movePoints = {{-0.5f * w + kKivoHalfWidth + kEdgeGap, y}, {stop, y}, {0.5f * w + 80, y}};

  auto* bubble = Kit::Image("Bubble", root, {stop + 150, y + 180}, {420, 120});
  bubble->raycastTarget = false;
  Theme::SetProp(bubble, Theme::Prop::Card, {0.45f, 0.7f, 0.95f, 1});
  m->bubble = bubble->rectTransform();
  m->bubbleText = Kit::Text("Text", bubble->transform(), {}, {380, 100});
  m->bubbleText->SetFontSize(34);

  auto* photo = Kit::Image("Photo", root, {}, {200, 200});
  photo->raycastTarget = false;
  // The camera's flash over the thing photographed.
  Theme::SetProp(photo, Theme::Prop::Glow, Engine::Color::white());
  photo->SetColor({1, 1, 1, 0.8f});
  m->photo = photo->rectTransform();

  auto* frame = Kit::Image("Frame", root, {}, {300, 340});
  frame->raycastTarget = false;
  Theme::SetProp(frame, Theme::Prop::Frame, {0.75f, 0.5f, 0.3f, 1});
  m->frame = frame->rectTransform();
  m->framePicture = Kit::Image("picture", frame->transform(), {0, 30}, {240, 240});
  m->framePicture->raycastTarget = false;
  m->frameText = Kit::Text("keyword", frame->transform(), {0, -135}, {280, 50});

  // The album strip: its places to fill show from the start, each photo fills the next.
  auto* album = Kit::Image("Collector", root, {0, 0.5f * h - 45}, {300, 70});
  album->raycastTarget = false;
  m->collector = album->rectTransform();
  auto* hand = Kit::HandImage("TutoHand", root, {}, {70, 70});
  hand->preserveAspect = true;
  m->tutoHand = hand->rectTransform();
  m->backButton = Kit::BackButton(root);
  managerObject->SetActive(true);
}
}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Nature_scene", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2NatureScene>("MasterTableZentri2NatureScene");
}

}  // namespace NatureScene
