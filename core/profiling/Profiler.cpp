#include "core/profiling/Profiler.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "core/logging/Logging.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/PerWorld.h"

namespace Utils::Profiling {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kSeparatorTail =
    "-+------------+------------+------------+------------------+------------------+------------------+";

int64_t SteadyTicks() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
             .count() /
         100;
}

::Engine::PerWorld<Profiler::TickSource> tickSource{&SteadyTicks};

int64_t Now() { return (*tickSource)(); }

// Elapsed time of the current run; stopping a stopped watch changes nothing.
class Stopwatch {
 public:
  void Restart() {
    elapsed_ = 0;
    start_ = Now();
    running_ = true;
  }
  void Stop() {
    if (!running_) return;
    elapsed_ += Now() - start_;
    running_ = false;
  }
  int64_t ElapsedTicks() const { return running_ ? elapsed_ + Now() - start_ : elapsed_; }

 private:
  int64_t start_ = 0;
  int64_t elapsed_ = 0;
  bool running_ = false;
};

struct Entry {
  Entry* parent = nullptr;
  std::string name;
  Stopwatch stopwatch;
  std::map<std::string, Entry*, std::less<>> children;
  std::vector<Entry*> childOrder;  // as first begun
  int64_t totalTicks = 0;
  int runCount = 0;

  void Finish() {
    stopwatch.Stop();
    ++runCount;
    totalTicks += stopwatch.ElapsedTicks();
  }
};

struct ProfilerState {
  // Owns every entry; the first `used` after the root are handed out, the rest wait in advance.
  std::deque<Entry> entries;
  size_t used = 0;
  Entry* root = nullptr;
  Entry* current = nullptr;

  Entry* TakeEntry() {
    if (used == entries.size()) entries.emplace_back();
    return &entries[used++];
  }
};

::Engine::PerWorld<ProfilerState> profilerState;

ProfilerState& State() { return *profilerState; }

void SetUp(ProfilerState& state) {
  state.entries.resize(1 + Profiler::PreAllocatedEntries);
  state.root = &state.entries[0];
  state.root->name = "root";
  state.used = 1;
}

constexpr std::string_view kMismatchRoot =
    "[Utils-Profiler] Mismatch between the amount of BeginRoot and EndRoot for profiler.";
constexpr std::string_view kMismatchSample =
    "[Utils-Profiler] Mismatch between the amount of BeginSample and EndSample for profiler.";

int TextLength(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string PadRight(std::string_view text, int width) {
  std::string out(text);
  out.append(static_cast<size_t>(std::max(0, width - TextLength(text))), ' ');
  return out;
}

void ForEachEntry(const Entry& entry, int level, auto&& visit) {
  for (const Entry* child : entry.childOrder) {
    visit(*child, level);
    ForEachEntry(*child, level + 1, visit);
  }
}

std::string Percentage(double value) { return ::Engine::Format("{0,10:00.00000}", value); }
std::string Span(int64_t ticks) { return ::Engine::Format("{0,16}", ::Engine::TimeSpan(ticks).ToString()); }

}  // namespace

void Profiler::BeginRoot() {
  auto& state = State();
  if (state.root == nullptr) SetUp(state);
  if (state.current != nullptr) {
    Logging::LogError(
        "[Utils-Profiler] You must call EndRoot before calling BeginRoot again.\nWrap your code around a "
        "try-finally to make sure that EndRoot is always called for each BeginRoot.");
    return;
  }
  state.current = state.root;
  state.root->stopwatch.Restart();
}

void Profiler::EndRoot() {
  auto& state = State();
  if (state.root == nullptr) {
    Logging::LogError(kMismatchRoot);
    return;
  }
  state.root->Finish();
  if (state.current != state.root) Logging::LogError(kMismatchRoot);
  state.current = nullptr;
}

void Profiler::BeginSample(std::string_view sampleName) {
  if (sampleName.empty()) throw ::Engine::ArgumentNullException("sampleName");
  auto& state = State();
  if (state.current == nullptr) {
    Logging::LogError("[Utils-Profiler] BeginRoot must be called before sampling using the profiler.");
    return;
  }
  Entry* parent = state.current;
  auto found = parent->children.find(sampleName);
  Entry* entry;
  if (found != parent->children.end()) {
    entry = found->second;
  } else {
    entry = state.TakeEntry();
    entry->parent = parent;
    entry->name = std::string(sampleName);
    parent->children.emplace(entry->name, entry);
    parent->childOrder.push_back(entry);
  }
  state.current = entry;
  entry->stopwatch.Restart();
}

void Profiler::EndSample() {
  auto& state = State();
  if (state.current == nullptr) {
    Logging::LogError(kMismatchSample);
    return;
  }
  state.current->Finish();
  state.current = state.current->parent;
  if (state.current == nullptr) Logging::LogError(kMismatchSample);
}

std::string Profiler::SummaryText() {
  auto& state = State();
  int width = 11;
  if (state.root != nullptr) {
    width = std::max(width, TextLength(state.root->name) - 1);
    ForEachEntry(*state.root, 0,
                 [&](const Entry& e, int level) { width = std::max(width, TextLength(e.name) + level); });
  }
  std::string separator =
      "+ " + std::string(static_cast<size_t>(width), '-') + std::string(kSeparatorTail) + "\n";
  std::string text = separator;
  text += ::Engine::Format("| {0} | {1,10} | {2,10} | {3,10} | {4,16} | {5,16} | {6,16} |\n",
                           PadRight("Sample Name", width), "Percentage", "Self Perc", "Run Count",
                           "Total Time", "Avg Time", "Self Time");
  text += separator;
  if (state.root != nullptr) {
    const double rootTicks = static_cast<double>(state.root->totalTicks);
    ForEachEntry(*state.root, 0, [&](const Entry& e, int level) {
      int64_t childTicks = 0;
      for (const Entry* child : e.childOrder) childTicks += child->totalTicks;
      int64_t selfTicks = e.totalTicks - childTicks;
      int64_t averageTicks = e.runCount == 0 ? 0 : e.totalTicks / e.runCount;
      std::string indent(static_cast<size_t>(level * TabCharsPerLevel), TabCharacter);
      text += "| " + indent + PadRight(e.name, width - level);
      text += " | " + Percentage(static_cast<double>(e.totalTicks) * 100 / rootTicks);
      text += " | " + Percentage(static_cast<double>(selfTicks) * 100 / rootTicks);
      text += " | " + ::Engine::Format("{0,10}", e.runCount);
      text += " | " + Span(e.totalTicks) + " | " + Span(averageTicks) + " | " + Span(selfTicks) + " |\n";
    });
  }
  text += separator;
  return text;
}

void Profiler::Summarize(const std::string& filePath) {
  if (filePath.empty()) throw ::Engine::ArgumentNullException("filePath");
  IO::FileStream file(filePath, IO::FileMode::Create, IO::FileAccess::Write);
  std::string text = std::string(kByteOrderMark) + SummaryText();
  file.Write({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  file.Close();
}

void Profiler::Summarize(IO::Stream& stream) {
  if (!stream.CanWrite()) throw ::Engine::ArgumentException("The stream cannot be written to.", "stream");
  std::string text;
  if (!stream.CanSeek() || stream.Position() == 0) text = kByteOrderMark;
  text += SummaryText();
  stream.Write({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
  stream.Flush();
  stream.Close();
}

void Profiler::SummarizeToLog() { Logging::LogInfo(std::string(kByteOrderMark) + SummaryText()); }

void Profiler::SetTickSourceForTesting(TickSource source) { *tickSource = source ? source : &SteadyTicks; }

}  // namespace Utils::Profiling
