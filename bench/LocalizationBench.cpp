// Right-to-left wrapping of a paragraph on the UI thread, and reading translation tables; each
// beside the floor, a plain loop doing the same work without the library: greedy wrapping of the
// code points at a fixed advance with each line reversed, and splitting the tables' lines at the
// first '|' into a hash map (after reading the files, for the start-up).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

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
  // The size is taken in UTF-8 bytes, where an Arabic letter counts two, so the text is encoded
  // again for each word. That is slow, but it happens before any timed loop.
  while (Engine::Utf8::FromUtf32(text).size() < 2048) {
    if (!text.empty()) text += U' ';
    // Words 5, 16, 27 and so on are Latin and words 7, 20, 33 are digits; where both tests hold,
    // as at word 137, the Latin word wins.
    if (word % 11 == 5) {
      text += U"Lumeno";
    } else if (word % 13 == 7) {
      text += U"2024";
    } else {
      // The remainder keeps the code points within U+0628 to U+063A, a run of Arabic letters
      // without marks or punctuation. Word 1, for example, has four letters at offsets 7, 10, 13
      // and 16.
      for (int k = 0; k < 3 + word % 5; ++k) text += static_cast<char32_t>(0x0628 + (word * 7 + k * 3) % 19);
    }
    ++word;
  }
  return Engine::Utf8::FromUtf32(text);
}

void BM_RightToLeftWrap2KB(benchmark::State& state) {
  std::string paragraph = Paragraph();
  // Has to come before AutoWrapNodes, which is given only the nodes and the width and no font or
  // size.
  TextNodeAutoWrapper::SetMeasurementParameters(Engine::Font::FixedAdvance(0.5f), Engine::FontStyle::Normal,
                                                14, 1);
  std::size_t lines = 0;
  for (auto _ : state) {
    // Parsed anew in each iteration because the wrapping works on this list in place; a list kept
    // from the last pass would already be wrapped.
    auto nodes = TextTransformer2::ParseText(paragraph);
    // Wrapping comes before flipping: lines must fill from the logical start of the paragraph, and
    // flipping first would put its end on the top line.
    TextNodeAutoWrapper::AutoWrapNodes(nodes, 200);
    std::string shown = ArabicTextSupport::ContextualizeCharacters(
        TextTransformer2::ReconstructText(TextTransformer2::FlipNodes(nodes)));
    // Line breaks stand between lines, hence the one added. The plain loop reports the same
    // counter, so the two layouts can be compared.
    lines = static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '\n')) + 1;
    benchmark::DoNotOptimize(shown);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(paragraph.size()));
}
BENCHMARK(BM_RightToLeftWrap2KB)->Unit(benchmark::kMicrosecond);

void BM_PlainLoopReverseWrap2KB(benchmark::State& state) {
  std::string paragraph = Paragraph();
  // Integer division: 28 code points a line.
  constexpr std::size_t kPerLine = 200 / 7;  // a 0.5 em advance at 14 px in 200 px
  std::size_t lines = 0;
  for (auto _ : state) {
    std::u32string text = Engine::Utf8::ToUtf32(paragraph), shown, line;
    std::size_t start = 0;
    while (start < text.size()) {
      std::size_t end = std::min(text.size(), start + kPerLine);
      if (end < text.size()) {
        // The search starts at end itself, so a word that stops exactly at the limit stays on the
        // line. With no space after start, the line is cut at the limit within the word.
        std::size_t space = text.rfind(U' ', end);
        if (space != std::u32string::npos && space > start) end = space;
      }
      // Copies the range from start up to end backwards. With 10 code points, start 2 and end 5,
      // the iterators run from rbegin + 5 to rbegin + 8 and give the code points 4, 3, 2.
      line.assign(text.rbegin() + static_cast<std::ptrdiff_t>(text.size() - end),
                  text.rbegin() + static_cast<std::ptrdiff_t>(text.size() - start));
      if (!shown.empty()) shown += U'\n';
      shown += line;
      // Drops the space at which the line broke, so the next line does not begin with it; after a
      // cut within a word nothing is skipped.
      start = end < text.size() && text[end] == U' ' ? end + 1 : end;
    }
    std::string out = Engine::Utf8::FromUtf32(shown);
    lines = static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')) + 1;
    benchmark::DoNotOptimize(out);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(paragraph.size()));
}
BENCHMARK(BM_PlainLoopReverseWrap2KB)->Unit(benchmark::kMicrosecond);

// One header line, then one line per entry with the key before the bar, such as "dashboard_text_0|
// Translated text number 0 for en". The keys are the same for every code.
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
      // A new database for each table, so the keys the five tables share never meet in one map;
      // making and freeing it is part of the time.
      LocalizationDatabase database;
      database.LoadLocalizationDefinition(table);
      benchmark::DoNotOptimize(database.localizedStrings.size());
    }
  }
}
BENCHMARK(BM_ParseFiveTablesOf5000)->Unit(benchmark::kMillisecond);

// Only the first bar of a line divides it, so later bars and the space after the first stay in the
// value. A repeated key keeps its first value, since emplace does not overwrite.
std::unordered_map<std::string, std::string> PlainSplit(const std::string& table) {
  std::unordered_map<std::string, std::string> map;
  std::size_t at = table.find('\n') + 1;  // past the header line
  while (at < table.size()) {
    std::size_t end = table.find('\n', at);
    // The last line may lack its line break.
    if (end == std::string::npos) end = table.size();
    std::size_t bar = table.find('|', at);
    // A bar found beyond end belongs to a later line, and npos is larger than any end, so a line
    // without a bar is passed over.
    if (bar < end) map.emplace(table.substr(at, bar - at), table.substr(bar + 1, end - bar - 1));
    at = end + 1;
  }
  return map;
}

void BM_PlainLoopSplitFiveTablesOf5000(benchmark::State& state) {
  std::vector<std::string> tables;
  for (const char* code : kCodes) tables.push_back(Table(code, 5000));
  for (auto _ : state)
    for (const auto& table : tables) benchmark::DoNotOptimize(PlainSplit(table).size());
}
BENCHMARK(BM_PlainLoopSplitFiveTablesOf5000)->Unit(benchmark::kMillisecond);

// The start-up as the app runs it: the files read through the resources, tables built.
void BM_StartUpFiveTablesOf5000(benchmark::State& state) {
  // The process id keeps two runs at the same time out of each other's folder.
  auto folder =
      std::filesystem::temp_directory_path() / ("lumeno-localization-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder / "Localization");
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the first read.
  for (const char* code : kCodes)
    std::ofstream(folder / "Localization" / (std::string("localization-") + code + ".txt"), std::ios::binary)
        << Table(code, 5000);
  {
    Engine::ScopedResourceRoot root(folder);
    // Setting the root again is inside the loop, so its cost is part of the figure.
    for (auto _ : state) {
      Localization::EngineLocalizationRuntimeInitializer::InitializeLocalization();
      // The next start-up reads the files again.
      Engine::Resources::SetRoot(folder);
    }
  }
  // Runs after the block above has ended the scoped root, so the folder is no longer in use as
  // one.
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StartUpFiveTablesOf5000)->Unit(benchmark::kMillisecond);

void BM_PlainLoopReadAndSplitFiveFiles(benchmark::State& state) {
  auto folder =
      std::filesystem::temp_directory_path() / ("lumeno-localization-plain-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  for (const char* code : kCodes)
    std::ofstream(folder / (std::string("localization-") + code + ".txt"), std::ios::binary)
        << Table(code, 5000);
  for (auto _ : state)
    for (const char* code : kCodes) {
      std::ifstream in(folder / (std::string("localization-") + code + ".txt"), std::ios::binary);
      // The extra parentheses around the first iterator keep this from being read as the
      // declaration of a function.
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      benchmark::DoNotOptimize(PlainSplit(text).size());
    }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PlainLoopReadAndSplitFiveFiles)->Unit(benchmark::kMillisecond);

}  // namespace
