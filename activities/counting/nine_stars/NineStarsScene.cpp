#include "activities/counting/nine_stars/NineStarsScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "activities/common/SceneKit.h"
#include "activities/counting/counting_frame/CountingSceneKit.h"
#include "activities/counting/nine_stars/NumbersStarGameManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace ZentriExerciseNumbersStar {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

bool InStar(float x, float y) {
  std::vector<Engine::Vector2> star;
  for (int i = 0; i < 10; ++i) {
    float a = std::numbers::pi_v<float> / 2 - std::numbers::pi_v<float> * i / 5;
    float r = i % 2 ? 0.42f : 0.97f;
    star.push_back({r * std::cos(a), r * std::sin(a) - 0.05f});
  }
  bool in = false;
  for (size_t i = 0, j = star.size() - 1; i < star.size(); j = i++)
    if ((star[i].y > y) != (star[j].y > y) &&
        x < (star[j].x - star[i].x) * (y - star[i].y) / (star[j].y - star[i].y) + star[i].x)
      in = !in;
  return in;
}

Engine::Color32 C32(Engine::Color c) {
  auto v = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255); };
  return Engine::Color32(v(c.r), v(c.g), v(c.b), v(c.a));
}

// A star filled with `fill` in a rim of `edge`; `ring` leaves only the rim.
std::shared_ptr<Engine::Sprite> StarSprite(Engine::Color fill, Engine::Color edge, bool ring = false) {
  constexpr int n = 128;
  auto texture = Engine::Texture2D::Create(n, n, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(n * n, Engine::Color32(0, 0, 0, 0));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
      if (!InStar(u, v)) continue;
      bool inner = InStar(u / 0.84f, v / 0.84f);
      if (inner && ring) continue;
      pixels[y * n + x] = C32(inner ? fill : edge);
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, n, n), {0.5f, 0.5f}, 100);
}

// A night sky deepening upwards, faint far stars, a crescent moon and dark hills along the bottom.
std::shared_ptr<Engine::Sprite> NightSky() {
  constexpr int w = 440, h = 248;
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(w * h);
  const float moonX = w * 0.84f, moonY = h * 0.78f, moonR = h * 0.09f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float t = static_cast<float>(y) / h, u = static_cast<float>(x) / w;
      Engine::Color c{0.2f - 0.12f * t, 0.26f - 0.14f * t, 0.5f - 0.18f * t, 1};
      const float far = h * (0.2f + 0.05f * std::sin(u * 7.0f + 1.0f));
      const float near = h * (0.12f + 0.06f * std::sin(u * 4.0f + 2.5f));
      if (y < near)
        c = {0.1f, 0.24f, 0.18f, 1};
      else if (y < far)
        c = {0.14f, 0.3f, 0.26f, 1};
      const float mx = x - moonX, my = y - moonY;
      const float bite = std::hypot(mx - moonR * 0.45f, my + moonR * 0.25f);
      if (std::hypot(mx, my) < moonR && bite > moonR * 0.85f) c = {1, 0.96f, 0.75f, 1};
      pixels[y * w + x] = C32(c);
    }
  // Far stars on a fixed scatter, clear of the hills.
  unsigned seed = 7;
  for (int i = 0; i < 70; ++i) {
    seed = seed * 1103515245u + 12345u;
    const int x = static_cast<int>((seed >> 8) % w);
    seed = seed * 1103515245u + 12345u;
    const int y = h * 3 / 10 + static_cast<int>((seed >> 8) % (h * 7 / 10 - 2));
    const bool big = i % 5 == 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if (!big && (dx || dy)) continue;
        if (big && dx && dy) continue;
        const int px = std::clamp(x + dx, 0, w - 1), py = std::clamp(y + dy, 0, h - 1);
        pixels[py * w + px] = C32({1, 0.97f, 0.8f, 1});
      }
  }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, w, h), {0.5f, 0.5f}, 100);
}

void Build(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  // Wider and taller than the canvas so no band shows on any screen.
  auto* bg = Kit::Image("bg", canvas->transform(), {}, {1100, 620});
  bg->SetSprite(NightSky());
  bg->raycastTarget = false;
  auto* sky = Kit::Image("TouchPlace", bg->transform(), {0, 90}, {960, 280});
  // An unseen veil over the sky that takes the taps.
  Theme::MarkPlain(sky);
  sky->SetColor(Engine::Color(1, 1, 1, 0));

  auto* managerObject = Engine::GameObject::Create("NumbersStarGameManager", canvas->transform());
  managerObject->SetActive(false);
  auto* lines = managerObject->AddComponent<LineDataCollection>();
  lines->SetCanvasRect({0, 0, 1000, 500});
  auto* m = managerObject->AddComponent<NumbersStarGameManager>();
  m->canvas = canvas;
  m->lineData = lines;

  auto* bar = Kit::Rect("UnderBar", canvas->transform(), {0, -190}, {900, 90});
  auto dull = StarSprite({0.75f, 0.72f, 0.5f, 1}, {0.45f, 0.42f, 0.3f, 1});
  auto shine = StarSprite({1, 0.92f, 0.3f, 1}, {1, 1, 0.85f, 1});
  auto outline = StarSprite({}, {1, 1, 1, 1}, true);
  for (int i = 0; i < NumbersStarGameManager::answerNumber; ++i) {
    auto* star = Kit::Image("Star_" + std::to_string(i), bar, {-360.0f + 90 * i, 0}, {72, 72});
    star->SetSprite(dull);
    auto* ring = Kit::Image("Outline", star->transform(), {}, {90, 90});
    ring->SetSprite(outline);
    ring->raycastTarget = false;
    ring->gameObject()->SetActive(false);
    auto* example = star->gameObject()->AddComponent<NumbersStarExample>();
    example->shineStar = shine;
    m->examples.emplace_back(example);
  }
  m->underBar = bar;

  auto* tutorialRoot = Kit::Rect("Tutorial", canvas->transform(), {}, {1000, 500});
  tutorialRoot->gameObject()->SetActive(false);
  auto* keyword = Kit::Button("Star", tutorialRoot, {0, 40}, {220, 220});
  if (auto* image = keyword->GetComponent<Engine::Image>()) image->SetSprite(shine);
  Kit::TriggerAnimator(keyword->gameObject(), "KeywordStar",
                       {{"show", 0.5f, ""}, {"click", 0.5f, ""}, {"hide", 0.5f, ""}});
  keyword->gameObject()->SetActive(false);
  auto* hand = Kit::HandImage("hand", tutorialRoot, {60, -20}, {70, 70});
  Kit::TriggerAnimator(hand->gameObject(), "TapHand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  auto* dragHand = Kit::HandImage("dragHand", tutorialRoot, {}, {70, 70});
  dragHand->gameObject()->SetActive(false);
  auto* tutorial = tutorialRoot->gameObject()->AddComponent<NumbersStarTutorial>();
  tutorial->firstStar = m->examples[0];
  Engine::Ref<NumbersStarTutorial> tapped = tutorial;
  keyword->onClick.AddListener([tapped] {
    if (tapped) tapped->FinishFirstTutorial();
  });
  tutorialRoot->gameObject()->SetActive(true);
  m->tuto = tutorial;
  m->backButton = Kit::BackButton(canvas->transform());
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  ZentriExerciseNumbers::CountingSceneKit::UseContentRows();
}

}  // namespace ZentriExerciseNumbersStar
