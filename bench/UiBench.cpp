// A graphic raycast over 2,000 UI elements and a layout pass of 500 children, each beside the
// floor: a plain loop over the same rectangles (containment of the point in each, placed by its
// panel's offset), and a plain loop stacking 500 heights with their spacing.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace {

using namespace Engine;

// Anchors and pivot are left as created, so the position passed in is an offset from the parent
// under the default anchoring.
RectTransform* Child(Transform* parent, Vector2 position, Vector2 size) {
  auto* rt = GameObject::Create("e", parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

void BM_GraphicRaycast2000(benchmark::State& state) {
  // The runtime is process-wide state shared by the benchmarks, so the scene is reset before
  // building and again after the loop.
  Runtime::Reset();
  Screen::SetResolution(1920, 1080);
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto* raycaster = canvasObject->AddComponent<GraphicRaycaster>();
  // 2,000 images in 40 panels of 50, overlapping at the screen's centre.
  for (int p = 0; p < 40; ++p) {
    // A panel gets no Image; it only shifts its 50 children, which leaves exactly 2,000 images.
    // Panel offsets run from -200 to 190 in steps of 10.
    auto* panel = Child(canvasObject->transform(), {static_cast<float>(p * 10 - 200), 0}, {400, 400});
    // Ten columns by five rows, 30 apart but 60 wide and high, so neighbours overlap inside a
    // panel too.
    for (int i = 0; i < 50; ++i)
      Child(panel, {static_cast<float>((i % 10) * 30 - 150), static_cast<float>((i / 10) * 30 - 60)},
            {60, 60})
          ->gameObject()
          ->AddComponent<Image>();
  }
  std::size_t hits = 0;
  for (auto _ : state) {
    auto results = raycaster->RaycastAt({960, 540});
    hits = results.size();
    benchmark::DoNotOptimize(results.data());
  }
  // Comparable with the plain loop's count, which is taken over the same rectangles.
  state.counters["hits"] = static_cast<double>(hits);
  // The rate is elements per second and kInvert turns it into seconds per element: 2,000 elements
  // in 100 microseconds give 50 ns.
  state.counters["ns_per_element"] =
      benchmark::Counter(2000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_GraphicRaycast2000)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopPointIn2000Rects(benchmark::State& state) {
  struct Box {
    float x, y, w, h;
  };
  std::vector<Box> panels, images;
  for (int p = 0; p < 40; ++p) panels.push_back({static_cast<float>(p * 10 - 200), 0, 400, 400});
  for (int p = 0; p < 40; ++p)
    for (int i = 0; i < 50; ++i)
      images.push_back(
          {static_cast<float>((i % 10) * 30 - 150), static_cast<float>((i / 10) * 30 - 60), 60, 60});
  std::size_t hits = 0;
  for (auto _ : state) {
    // Built anew in each iteration, so the growth of the result list is part of the floor's time.
    std::vector<int> results;
    // The point at the screen's centre in canvas space.
    float px = 0, py = 0;
    for (std::size_t k = 0; k < images.size(); ++k) {
      // Relies on the images being pushed panel by panel. Image 1025 is number 25 of panel 20:
      // both offsets are 0, so it sits right on the point.
      const Box& panel = panels[k / 50];
      const Box& b = images[k];
      float cx = panel.x + b.x, cy = panel.y + b.y;
      // Edges count as inside. Three of the five rows (y of -30, 0 and 30) contain the point, and
      // in each of the ten columns seven panels bring an image over it, giving 210 hits.
      if (px >= cx - b.w / 2 && px <= cx + b.w / 2 && py >= cy - b.h / 2 && py <= cy + b.h / 2)
        results.push_back(static_cast<int>(k));
    }
    hits = results.size();
    benchmark::DoNotOptimize(results.data());
  }
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["ns_per_element"] =
      benchmark::Counter(2000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoopPointIn2000Rects)->Unit(benchmark::kMicrosecond);

void BM_LayoutPass500(benchmark::State& state) {
  Runtime::Reset();
  Screen::SetResolution(1920, 1080);
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto* column = Child(canvasObject->transform(), {0, 0}, {600, 100});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 4;
  // Keeps spare height from being shared out among the rows, which the plain loop does not model.
  group->childForceExpandHeight = false;
  auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 500; ++i) {
    auto* row = Child(column, {0, 0}, {100, 30});
    auto* element = row->gameObject()->AddComponent<LayoutElement>();
    // Heights cycle through 20 to 24, the same series the plain loop stacks.
    element->preferredHeightValue = static_cast<float>(20 + i % 5);
  }
  for (auto _ : state) {
    // Called directly, so no frame step is timed. Nothing is altered between iterations: each one
    // lays out the same tree again.
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    benchmark::DoNotOptimize(column->rect());
  }
  state.counters["ns_per_child"] =
      benchmark::Counter(500.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_LayoutPass500)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopStack500Rows(benchmark::State& state) {
  std::vector<float> heights(500), tops(500);
  for (int i = 0; i < 500; ++i) heights[i] = static_cast<float>(20 + i % 5);
  for (auto _ : state) {
    float y = 0;
    for (int i = 0; i < 500; ++i) {
      // Tops go downwards from 0: the second row lies at -24 (20 plus 4 of spacing), the third at
      // -49.
      tops[i] = -y;
      // No spacing follows the last row, so y ends at 11,000 of heights plus 499 gaps of 4, or
      // 12,996.
      y += heights[i] + (i + 1 < 500 ? 4.0f : 0.0f);
    }
    // Both results are handed over so that the compiler cannot drop the loop as unused work.
    benchmark::DoNotOptimize(tops.data());
    benchmark::DoNotOptimize(y);
  }
  state.counters["ns_per_child"] =
      benchmark::Counter(500.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoopStack500Rows)->Unit(benchmark::kMicrosecond);

}  // namespace
