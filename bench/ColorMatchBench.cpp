// The colour-match road graph: reading a large map picture and finding the neighbours of its road
// nodes through the grid, beside a plain pass over the same pixels and the pairwise neighbour rule.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "activities/colour/colormatch/ColorMatchGraph.h"
#include "activities/colour/colormatch/ColorMatchRoadMap.h"
#include "platform/assets/Texture2D.h"

namespace {

constexpr int kWidth = 4096, kHeight = 2048;

// 50 roads of 100 road nodes, 40 px apart both ways, on a ground of no marker colour.
std::shared_ptr<Engine::Texture2D> BigMap() {
  std::vector<Engine::Color32> pixels(static_cast<size_t>(kWidth) * kHeight, Engine::Color32{96, 160, 96, 255});
  for (int road = 0; road < 50; ++road)
    for (int i = 0; i < 100; ++i) pixels[static_cast<size_t>(20 + road * 40) * kWidth + 20 + i * 40] = {255, 0, 0, 255};
  auto texture = Engine::Texture2D::Create(kWidth, kHeight);
  texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

const std::shared_ptr<Engine::Texture2D>& Map() {
  static auto map = BigMap();
  return map;
}

void BM_ColorMatchGraphBuild(benchmark::State& state) {
  auto colors = ColorMatch::RoadMapColors();
  for (auto _ : state) {
    auto graph = ColorMatch::LoadRoadGraph(std::nullopt, Map().get(), 8192, colors);
    benchmark::DoNotOptimize(graph->CarPath.size());
  }
}
BENCHMARK(BM_ColorMatchGraphBuild)->Unit(benchmark::kMillisecond);

void BM_PlainPassOverTheMapPixels(benchmark::State& state) {
  auto colors = ColorMatch::RoadMapColors();
  for (auto _ : state) {
    auto pixels = Map()->GetPixels();
    size_t marked = 0;
    for (const auto& c : pixels) marked += ColorMatch::SameColor(c, colors[1]);
    benchmark::DoNotOptimize(marked);
  }
}
BENCHMARK(BM_PlainPassOverTheMapPixels)->Unit(benchmark::kMillisecond);

void BM_ColorMatchPairwiseNeighbours(benchmark::State& state) {
  auto colors = ColorMatch::RoadMapColors();
  auto graph = ColorMatch::LoadRoadGraph(std::nullopt, Map().get(), 8192, colors);
  for (auto _ : state) {
    ColorMatch::FindNeighboursPairwise(graph->CarPath);
    benchmark::DoNotOptimize(graph->CarPath.front()->neighbours.size());
  }
}
BENCHMARK(BM_ColorMatchPairwiseNeighbours)->Unit(benchmark::kMillisecond);

void BM_ColorMatchGridNeighbours(benchmark::State& state) {
  auto colors = ColorMatch::RoadMapColors();
  auto graph = ColorMatch::LoadRoadGraph(std::nullopt, Map().get(), 8192, colors);
  for (auto _ : state) {
    ColorMatch::FindNeighbours(graph->CarPath);
    benchmark::DoNotOptimize(graph->CarPath.front()->neighbours.size());
  }
}
BENCHMARK(BM_ColorMatchGridNeighbours)->Unit(benchmark::kMillisecond);

}  // namespace
