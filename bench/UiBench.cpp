// A graphic raycast over 2,000 UI elements and a layout pass of 500 children.
#include <benchmark/benchmark.h>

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

RectTransform* Child(Transform* parent, Vector2 position, Vector2 size) {
  auto* rt = GameObject::Create("e", parent)->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

void BM_GraphicRaycast2000(benchmark::State& state) {
  Runtime::Reset();
  Screen::SetResolution(1920, 1080);
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto* raycaster = canvasObject->AddComponent<GraphicRaycaster>();
  // 2,000 images in 40 panels of 50, overlapping at the screen's centre.
  for (int p = 0; p < 40; ++p) {
    auto* panel = Child(canvasObject->transform(), {static_cast<float>(p * 10 - 200), 0}, {400, 400});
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
  state.counters["hits"] = static_cast<double>(hits);
  state.counters["ns_per_element"] =
      benchmark::Counter(2000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_GraphicRaycast2000)->Unit(benchmark::kMicrosecond);

void BM_LayoutPass500(benchmark::State& state) {
  Runtime::Reset();
  Screen::SetResolution(1920, 1080);
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto* column = Child(canvasObject->transform(), {0, 0}, {600, 100});
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->spacing = 4;
  group->childForceExpandHeight = false;
  auto* fitter = column->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < 500; ++i) {
    auto* row = Child(column, {0, 0}, {100, 30});
    auto* element = row->gameObject()->AddComponent<LayoutElement>();
    element->preferredHeightValue = static_cast<float>(20 + i % 5);
  }
  for (auto _ : state) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    benchmark::DoNotOptimize(column->rect());
  }
  state.counters["ns_per_child"] =
      benchmark::Counter(500.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  Runtime::Reset();
}
BENCHMARK(BM_LayoutPass500)->Unit(benchmark::kMicrosecond);

}  // namespace
