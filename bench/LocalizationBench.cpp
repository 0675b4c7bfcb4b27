// Right-to-left wrapping of a paragraph on the UI thread, and reading translation tables.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/localization/ArabicTextSupport.h"
#include "engine/localization/EngineLocalizationRuntimeInitializer.h"
#include "engine/localization/LocalizationDatabase.h"
#include "engine/localization/TextNodeAutoWrapper.h"
#include "engine/localization/TextTransformer2.h"
#include "platform/assets/Resources.h"
#include "platform/runtime/Utf8.h"

namespace {

using namespace Localization::Internal;

// About 2 KB of UTF-8: Arabic words of three to seven letters with a few Latin words and digits.
std::string Paragraph() {
  std::u32string text;
  int word = 0;
  while (Engine::Utf8::FromUtf32(text).size() < 2048) {
    if (!text.empty()) text += U' ';
    if (word % 11 == 5) {
      text += U"Lumeno";
    } else if (word % 13 == 7) {
      text += U"2024";
    } else {
      for (int k = 0; k < 3 + word % 5; ++k) text += static_cast<char32_t>(0x0628 + (word * 7 + k * 3) % 19);
    }
    ++word;
  }
  return Engine::Utf8::FromUtf32(text);
}

void BM_RightToLeftWrap2KB(benchmark::State& state) {
  std::string paragraph = Paragraph();
  TextNodeAutoWrapper::SetMeasurementParameters(Engine::Font::FixedAdvance(0.5f), Engine::FontStyle::Normal,
                                                14, 1);
  std::size_t lines = 0;
  for (auto _ : state) {
    auto nodes = TextTransformer2::ParseText(paragraph);
    TextNodeAutoWrapper::AutoWrapNodes(nodes, 200);
    std::string shown = ArabicTextSupport::ContextualizeCharacters(
        TextTransformer2::ReconstructText(TextTransformer2::FlipNodes(nodes)));
    lines = static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')) + 1;
    benchmark::DoNotOptimize(shown);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(paragraph.size()));
}
BENCHMARK(BM_RightToLeftWrap2KB)->Unit(benchmark::kMicrosecond);

std::string Table(const std::string& code, int entries) {
  std::string text = code + "|Language " + code + "|false|false\n";
  for (int i = 0; i < entries; ++i)
    text += "dashboard_text_" + std::to_string(i) + "| Translated text number " + std::to_string(i) +
            " for " + code + "\n";
  return text;
}

const char* kCodes[] = {"en", "ko", "vi", "id", "es"};

void BM_ParseFiveTablesOf5000(benchmark::State& state) {
  std::vector<std::string> tables;
  for (const char* code : kCodes) tables.push_back(Table(code, 5000));
  for (auto _ : state) {
    for (const auto& table : tables) {
      LocalizationDatabase database;
      database.LoadLocalizationDefinition(table);
      benchmark::DoNotOptimize(database.localizedStrings.size());
    }
  }
}
BENCHMARK(BM_ParseFiveTablesOf5000)->Unit(benchmark::kMillisecond);

// The start-up as the app runs it: the files read through the resources, tables built.
void BM_StartUpFiveTablesOf5000(benchmark::State& state) {
  auto folder =
      std::filesystem::temp_directory_path() / ("lumeno-localization-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Localization");
  for (const char* code : kCodes)
    std::ofstream(folder / "Localization" / (std::string("localization-") + code + ".txt"), std::ios::binary)
        << Table(code, 5000);
  {
    Engine::ScopedResourceRoot root(folder);
    for (auto _ : state) {
      Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
      // The next start-up reads the files again.
      Engine::Resources::SetRoot(folder);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpFiveTablesOf5000)->Unit(benchmark::kMillisecond);

}  // namespace
