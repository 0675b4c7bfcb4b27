/*
 * Builds the nine stars scene from code, painting its pictures pixel by pixel instead of loading
 * them. A star outline is turned into signed distances, which become smooth coverage and then a
 * sprite; the night sky is layered in the same way. The builder then assembles sky, star bar,
 * tutorial and manager under one stage. Objects whose wake-up code looks up children or fields are
 * kept inactive until those exist, so the order of the steps in the builder matters. Many object
 * names are also lookup keys for the manager, the stars and the tutorial.
 */
#include "activities/counting/nine_stars/NineStarsScene.h"
#include "activities/common/ActivityStage.h"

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
#include "platform/ui/Layout.h"

namespace ZentriExerciseNumbersStar {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;

namespace {

// Ten corners clockwise from the top, 36 degrees apart, alternating between the tips (radius 0.97)
// and the notches (0.42). The shift of 0.05 brings the shape nearer the middle of the square from
// -1 to 1: the top tip lands at y 0.92 and the two lowest tips at about -0.83.
std::vector<Engine::Vector2> StarPoints() {
  std::vector<Engine::Vector2> star;
  for (int i = 0; i < 10; ++i) {
    float a = std::numbers::pi_v<float> / 2 - std::numbers::pi_v<float> * i / 5;
    float r = i % 2 ? 0.42f : 0.97f;
    star.push_back({r * std::cos(a), r * std::sin(a) - 0.05f});
  }
  return star;
}

// Signed distance from (x, y) to the star's outline: negative inside.
float StarDistance(const std::vector<Engine::Vector2>& star, float x, float y) {
  bool in = false;
  float nearest = 1e9f;
  for (size_t i = 0, j = star.size() - 1; i < star.size(); j = i++) {
    auto a = star[j], b = star[i];
    // Even-odd test: each edge crossed by the ray to the right of the point flips the state. The
    // first condition also keeps the division from meeting a level edge, where both ends have the
    // same y.
    if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) in = !in;
    float ex = b.x - a.x, ey = b.y - a.y;
    // The place along the edge nearest to the point, clamped so that beyond an end the corner
    // itself is measured.
    float t = std::clamp(((x - a.x) * ex + (y - a.y) * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
    nearest = std::min(nearest, std::hypot(x - a.x - t * ex, y - a.y - t * ey));
  }
  return in ? -nearest : nearest;
}

Engine::Color32 C32(Engine::Color c) {
  // Adding 0.5 rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping first keeps
  // values outside 0 to 1 from wrapping in the byte.
  auto v = [](float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
  return Engine::Color32(v(c.r), v(c.g), v(c.b), v(c.a));
}

// A star filled with `fill` in a rim of `edge`; `ring` leaves only the rim. Edges are smoothed
// over about a pixel, so the points and notches show no steps.
std::shared_ptr<Engine::Sprite> StarSprite(Engine::Color fill, Engine::Color edge, bool ring = false) {
  constexpr int n = 128;
  // The picture spans -1 to 1, so one pixel is 2 / 128 = 0.0156 and the rim of 0.07 is about 4.5
  // pixels wide.
  constexpr float pixel = 2.0f / n, rim = 0.07f;
  const auto star = StarPoints();
  auto texture = Engine::Texture2D::Create(n, n, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(n * n, Engine::Color32(0, 0, 0, 0));
  // Coverage is 1 from half a pixel inside the outline, 0.5 on it and 0 from half a pixel outside.
  auto cover = [](float d) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float u = (x + 0.5f) / n * 2 - 1, v = (y + 0.5f) / n * 2 - 1;
      float d = StarDistance(star, u, v);
      // Adding the rim width moves the zero line inwards, so `inner` is the coverage of the
      // smaller star that the rim encloses.
      float outer = cover(d), inner = cover(d + rim);
      if (outer <= 0) continue;
      Engine::Color c = edge;
      float alpha = edge.a * outer;
      if (ring) {
        // Cutting out the inner star leaves the rim alone; `fill` has no effect in this mode.
        alpha *= 1 - inner;
      } else {
        c = {edge.r + (fill.r - edge.r) * inner, edge.g + (fill.g - edge.g) * inner,
             edge.b + (fill.b - edge.b) * inner, 1};
        alpha = (edge.a + (fill.a - edge.a) * inner) * outer;
      }
      c.a = alpha;
      pixels[y * n + x] = C32(c);
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, n, n), {0.5f, 0.5f}, 100);
}

// A night sky deepening upwards, faint far stars, a crescent moon and dark hills along the bottom.
std::shared_ptr<Engine::Sprite> NightSky() {
  constexpr int w = 880, h = 496;
  auto texture = Engine::Texture2D::Create(w, h, Engine::TextureFormat::RGBA32, false);
  std::vector<Engine::Color32> pixels(w * h);
  // The moon's centre is at about (651, 367) and its radius is about 45 pixels; y grows upwards,
  // row 0 being the bottom.
  const float moonX = w * 0.74f, moonY = h * 0.74f, moonR = h * 0.09f;
  // `above` over `below` with coverage `a`; coverage of a signed distance in pixels (negative inside).
  auto over = [](Engine::Color below, Engine::Color above, float a) {
    return Engine::Color{below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a,
                         below.b + (above.b - below.b) * a, 1};
  };
  auto cover = [](float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); };
  // Far stars on a fixed scatter, clear of the hills: round, soft-edged dots.
  struct Dot {
    float x, y, r;
  };
  std::vector<Dot> dots;
  unsigned seed = 7;
  for (int i = 0; i < 70; ++i) {
    // Unsigned arithmetic wraps by definition, so the fixed seed gives the same scatter in each
    // run.
    seed = seed * 1103515245u + 12345u;
    const float x = static_cast<float>((seed >> 8) % w);
    seed = seed * 1103515245u + 12345u;
    // Heights run from 148.8 to 490.8. The far hills reach at most 0.25 * 496 = 124, so even the
    // largest dot stays above them.
    const float y = h * 0.3f + static_cast<float>((seed >> 8) % (h * 7 / 10 - 4));
    dots.push_back({x, y, i % 5 == 0 ? 3.2f : 1.8f});
  }
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float fx = x + 0.5f, fy = y + 0.5f;
      const float t = fy / h, u = fx / w;
      Engine::Color c{0.2f - 0.12f * t, 0.26f - 0.14f * t, 0.5f - 0.18f * t, 1};
      // The widest dot has no coverage beyond 3.2 + 0.5 = 3.7 pixels, so the box of 5 skips the
      // square root for distant dots without clipping any.
      for (const auto& d : dots)
        if (std::abs(fx - d.x) < 5 && std::abs(fy - d.y) < 5)
          c = over(c, {1, 0.97f, 0.8f, 1}, cover(std::hypot(fx - d.x, fy - d.y) - d.r));
      const float far = h * (0.2f + 0.05f * std::sin(u * 7.0f + 1.0f));
      const float near = h * (0.12f + 0.06f * std::sin(u * 4.0f + 2.5f));
      // Far hills first, then the near ones over them; the other order would let the far ridge
      // cover the near one where they overlap.
      c = over(c, {0.14f, 0.3f, 0.26f, 1}, cover(fy - far));
      c = over(c, {0.1f, 0.24f, 0.18f, 1}, cover(fy - near));
      const float mx = fx - moonX, my = fy - moonY;
      const float bite = std::hypot(mx - moonR * 0.45f, my + moonR * 0.25f) - moonR * 0.85f;
      const float disc = std::hypot(mx, my) - moonR;
      // The crescent is the disc minus a smaller circle set to its lower right: `max` with the
      // negated distance keeps points inside the first and outside the second.
      c = over(c, {1, 0.96f, 0.75f, 1}, cover(std::max(disc, -bite)));
      pixels[y * w + x] = C32(c);
    }
  texture->SetPixels32(pixels);
  texture->Apply(false);
  return Engine::Sprite::Create(texture, Engine::Rect(0, 0, w, h), {0.5f, 0.5f}, 100);
}

// The night sky, and over it the unseen place that takes the taps.
void BuildSky(Engine::Transform* root) {
  // Wider and taller than the canvas at every screen shape (4:3 is the tallest), in the picture's
  // own proportions, so no band shows.
  auto* bg = Kit::Image("bg", root, {}, {1350, 760});
  bg->SetSprite(NightSky());
  bg->raycastTarget = false;
  // The drop test and the drag demonstration find this object by its name. It spans y -50 to 230
  // while the bar below ends at -145, so a star at home never lies over it.
  auto* sky = Kit::Image("TouchPlace", bg->transform(), {0, 90}, {960, 280});
  // An unseen veil over the sky that takes the taps.
  Theme::MarkPlain(sky);
  sky->SetColor(Engine::Color(1, 1, 1, 0));
}

// The bar of nine stars the child fills.
void BuildStarBar(NumbersStarGameManager* m, Engine::Transform* root,
                  const std::shared_ptr<Engine::Sprite>& shine) {
  // The manager's Awake looks up "UnderBar" and "Star_0" to "Star_8" by name, and each star reads
  // its index from the number after the underscore.
  auto* bar = Kit::Rect("UnderBar", root, {0, -190}, {900, 90});
  auto dull = StarSprite({0.75f, 0.72f, 0.5f, 1}, {0.45f, 0.42f, 0.3f, 1});
  auto outline = StarSprite({}, {1, 1, 1, 1}, true);
  for (int i = 0; i < NumbersStarGameManager::answerNumber; ++i) {
    auto* star = Kit::Image("Star_" + std::to_string(i), bar, {-360.0f + 90 * i, 0}, {72, 72});
    star->SetSprite(dull);
    // The outline has to be the star's first child, because the star takes child 0 as the thing to
    // blink. It takes no raycasts, so it can't block a drag.
    auto* ring = Kit::Image("Outline", star->transform(), {}, {90, 90});
    ring->SetSprite(outline);
    ring->raycastTarget = false;
    ring->gameObject()->SetActive(false);
    auto* example = star->gameObject()->AddComponent<NumbersStarExample>();
    example->shineStar = shine;
    m->examples.emplace_back(example);
  }
  // The bar's row: nine stars 18 apart, centred; the game switches it on as the bar shows.
  auto* row = bar->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  // Stars 72 wide with 18 between them stand 90 apart, the same step as the positions given above:
  // -360 for the first, 0 for the fifth, 360 for the ninth.
  row->spacing = 18;
  row->childAlignment = Engine::TextAnchor::MiddleCenter;
  row->childControlWidth = row->childControlHeight = false;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  row->SetEnabled(false);
  m->underBar = bar;
}

NumbersStarTutorial* BuildTutorial(NumbersStarGameManager* m, Engine::Transform* root,
                                   const std::shared_ptr<Engine::Sprite>& shine) {
  auto* tutorialRoot = Kit::Rect("Tutorial", root, {}, {1000, 500});
  // Kept inactive while it is filled, since the tutorial's OnEnable looks up the children "Star"
  // and "hand" and takes their animators.
  tutorialRoot->gameObject()->SetActive(false);
  auto* keyword = Kit::Button("Star", tutorialRoot, {0, 40}, {220, 220});
  if (auto* image = keyword->GetComponent<Engine::Image>()) image->SetSprite(shine);
  // The trigger names are those the tutorial sets, and the 0.5 s of "hide" matches the delay after
  // which it switches the keyword star off.
  Kit::TriggerAnimator(keyword->gameObject(), "KeywordStar",
                       {{"show", 0.5f, ""}, {"click", 0.5f, ""}, {"hide", 0.5f, ""}});
  keyword->gameObject()->SetActive(false);
  auto* hand = Kit::HandImage("hand", tutorialRoot, {60, -20}, {70, 70});
  Kit::TriggerAnimator(hand->gameObject(), "TapHand", {{"fadein", 0.5f, ""}, {"fadeout", 0.5f, ""}});
  auto* dragHand = Kit::HandImage("dragHand", tutorialRoot, {}, {70, 70});
  dragHand->gameObject()->SetActive(false);
  auto* tutorial = tutorialRoot->gameObject()->AddComponent<NumbersStarTutorial>();
  // Needs the bar to be built first; the demonstration starts its hand at this star.
  tutorial->firstStar = m->examples[0];
  Engine::Ref<NumbersStarTutorial> tapped = tutorial;
  keyword->onClick.AddListener([tapped] {
    if (tapped) tapped->FinishFirstTutorial();
  });
  tutorialRoot->gameObject()->SetActive(true);
  return tutorial;
}

void Build(Engine::Scene) {
  auto stage = Kit::BuildStage({.gauge = false});
  auto* canvas = stage.canvas;
  BuildSky(stage.root);

  auto* managerObject = Engine::GameObject::Create("NumbersStarGameManager", canvas->transform());
  // Inactive until the end, so that the manager's Awake runs with the canvas, recorder, stars,
  // tutorial and back button already in place.
  managerObject->SetActive(false);
  auto* lines = managerObject->AddComponent<LineDataCollection>();
  lines->SetCanvasRect({0, 0, 1000, 500});
  auto* m = managerObject->AddComponent<NumbersStarGameManager>();
  m->canvas = canvas;
  m->lineData = lines;

  auto shine = StarSprite({1, 0.92f, 0.3f, 1}, {1, 1, 0.85f, 1});
  BuildStarBar(m, stage.root, shine);
  m->tuto = BuildTutorial(m, stage.root, shine);
  m->backButton = stage.backButton;
  stage.Activate();
  // Last of all: Awake hands the manager to the stars and the tutorial, and switches the finished
  // bar off again.
  managerObject->SetActive(true);
}

}  // namespace

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &Build);
  ZentriExerciseNumbers::CountingSceneKit::UseContentRows();
}

}  // namespace ZentriExerciseNumbersStar
