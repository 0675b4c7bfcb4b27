// The build's make of the sample pictures and voices: from nothing (every file), and again with
// nothing changed (every file kept).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <thread>

#include "sample/tools/ContentMaker.h"
#include "tests/peers/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The braces fill the struct by position, so the entries must stay in the order of its members.
// The last three are absolute system paths: the speech program and both fonts have to be installed
// there.
ContentMaker::Sources SampleSources() {
  fs::path content = fs::path(LUMENO_SOURCE_DIR) / "sample/content";
  return {LUMENO_SAMPLE_MASTER_DATA_FILE,
          content / "clips.csv",
          content / "pictures.csv",
          content / "emoji.csv",
          content / "graphemes.csv",
          fs::path(LUMENO_SOURCE_DIR) / "resources/keywordsIPA.csv",
          fs::path(LUMENO_SOURCE_DIR) / "resources",
          "/usr/bin/espeak-ng",
          "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
}

// hardware_concurrency may return 0 when the count is unknown; the max turns that into one thread.
int Threads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void BM_SampleContentFromNothing(benchmark::State& state) {
  auto sources = SampleSources();
  for (auto _ : state) {
    // A new folder in each pass leaves no earlier file to keep. Planning is timed along with the
    // making.
    Peers::TempFolder out;
    auto plan = ContentMaker::Plan(sources);
    auto made = ContentMaker::Make(sources, plan, out.Path(), Threads());
    state.counters["files"] = made.written;
  }
  state.counters["threads"] = Threads();
}
// Wall time, because CPU time of the calling thread would miss work done on other threads.
BENCHMARK(BM_SampleContentFromNothing)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SampleContentUnchanged(benchmark::State& state) {
  auto sources = SampleSources();
  Peers::TempFolder out;
  // This first make is untimed and fills the folder that the timed passes find complete.
  ContentMaker::Make(sources, ContentMaker::Plan(sources), out.Path(), Threads());
  for (auto _ : state) {
    auto made = ContentMaker::Make(sources, ContentMaker::Plan(sources), out.Path(), Threads());
    benchmark::DoNotOptimize(made.kept);
  }
}
BENCHMARK(BM_SampleContentUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
