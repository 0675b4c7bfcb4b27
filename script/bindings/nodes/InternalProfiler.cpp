/*
 * Keeps a tree of timed samples and prints it as a text table. BeginRoot opens a pass and makes
 * the root current; BeginSample steps down to a child, and EndSample adds the elapsed time and
 * steps back up. EndRoot closes the pass, after which samples are ignored until the next one.
 * Report walks the tree twice, first to size the name column and then to write the rows, and
 * Summarize puts that text in a file.
 */
#include "script/bindings/nodes/InternalProfiler.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

namespace VeskScript {

namespace {
// Each run of dashes is its column's width in RowFormat plus the space on either side: 10 gives
// 12, 16 gives 18. A change in one needs the same change in the other.
constexpr const char* kColumnsBorder =
    "-+------------+------------+------------+------------------+------------------+------------------+";

std::string RowFormat(int nameWidth) {
  return "{0,-" + std::to_string(nameWidth) + "} | {1,10} | {2,10} | {3,10} | {4,16} | {5,16} | {6,16} |";
}

// Direct children suffice, since their totals already include the time of their own children.
int64_t ChildTicks(const ProfilerTree::Entry& entry) {
  int64_t sum = 0;
  for (const auto& [name, child] : entry.children) sum += child->totalTicks;
  return sum;
}
}  // namespace

void ProfilerTree::Entry::Finish() {
  const auto elapsed = std::chrono::steady_clock::now() - started_;
  // The ratio gives ticks of 100 ns, the unit Engine::TimeSpan is built from in the report; the
  // cast cuts off any remainder.
  totalTicks += std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(elapsed).count();
  ++runCount;
}

ProfilerTree::ProfilerTree(int pooled) {
  // A deque keeps its elements in place when it grows at the end, so root_, the pool and the
  // parent links stay valid.
  root_ = &entries_.emplace_back();
  root_->name = "root";
  available_.reserve(static_cast<std::size_t>(std::max(pooled, 0)));
  for (int i = 0; i < pooled; ++i) available_.push_back(&entries_.emplace_back());
}

ProfilerTree::Entry* ProfilerTree::Take() {
  if (nextAvailable_ < available_.size()) return available_[nextAvailable_++];
  return &entries_.emplace_back();
}

void ProfilerTree::BeginRoot() {
  current_ = root_;
  root_->Restart();
}

void ProfilerTree::EndRoot() {
  root_->Finish();
  // current_ differs from the root when a sample was left open, or when one EndSample too many has
  // made it null.
  if (current_ != root_) Engine::Log::Error(MismatchError);
  current_ = nullptr;
}

void ProfilerTree::BeginSample(std::string_view name) {
  if (!current_) return;
  Entry* entry = nullptr;
  if (auto* found = current_->children.TryGet(name)) {
    entry = *found;
  } else {
    entry = Take();
    entry->parent = current_;
    // The name is set before the entry is added, because it serves as the key.
    entry->name = std::string(name);
    current_->children.Add(entry->name, entry);
  }
  current_ = entry;
  // The clock starts last, so finding or making the entry is not counted in this sample, though it
  // is in its parent's.
  entry->Restart();
}

// Ends the innermost open sample; names are not compared. When that is the root itself, its run is
// counted, the error is logged and current_ becomes null.
void ProfilerTree::EndSample() {
  if (!current_) return;
  current_->Finish();
  current_ = current_->parent;
  if (!current_) Engine::Log::Error(MismatchError);
}

std::string ProfilerTree::Report() {
  // The name column: each name with its indentation; the root counts as "root" less one.
  int widest = 0;
  std::function<void(const Entry&, int)> measure = [&](const Entry& entry, int depth) {
    widest = std::max(widest, static_cast<int>(entry.name.size()) + (depth - 1) * TabCharsPerLevel);
    for (const auto& [name, child] : entry.children) measure(*child, depth + 1);
  };
  measure(*root_, 0);
  maxNameLength_ = widest;

  const std::string border = "+ " + std::string(static_cast<std::size_t>(widest), '-') + kColumnsBorder + "\n";
  std::string text = border;
  text += "| " + Engine::Format(RowFormat(widest), "Sample Name", "Percentage", "Self Perc", "Run Count", "Total Time",
                                "Avg Time", "Self Time") +
          "\n";
  text += border;
  // Shares of a root that has not finished a run are shown as zero.
  const double rootTicks = static_cast<double>(root_->totalTicks);
  auto share = [&](int64_t ticks) { return rootTicks > 0 ? static_cast<double>(ticks) * 100.0 / rootTicks : 0.0; };
  std::function<void(const Entry&, int)> rows = [&](const Entry& entry, int level) {
    // Self time is what the children do not account for: 12,500,000 ticks with a child of
    // 2,500,000 leaves 10,000,000.
    const int64_t self = entry.totalTicks - ChildTicks(entry);
    const int64_t average = entry.runCount > 0 ? entry.totalTicks / entry.runCount : 0;
    // The indentation is taken off the name's width, so the columns line up at any depth: with a
    // width of 3, level 1 gets one space and a field of 2.
    text += "| " + std::string(static_cast<std::size_t>(level * TabCharsPerLevel), TabCharacter) +
            Engine::Format(RowFormat(widest - level * TabCharsPerLevel), entry.name,
                           Engine::Format("{0:00.00000}", share(entry.totalTicks)),
                           Engine::Format("{0:00.00000}", share(self)), entry.runCount,
                           Engine::TimeSpan(entry.totalTicks).ToString(), Engine::TimeSpan(average).ToString(),
                           Engine::TimeSpan(self).ToString()) +
            "\n";
    for (const auto& [name, child] : entry.children) rows(*child, level + 1);
  };
  for (const auto& [name, child] : root_->children) rows(*child, 0);
  text += border;
  return text;
}

void ProfilerTree::Summarize(const std::string& filePath) {
  const std::string text = Report();
  std::ofstream out(filePath, std::ios::binary | std::ios::trunc);
  if (!out) throw Engine::IOException("Could not create the profiler summary: " + filePath);
  out << "\xEF\xBB\xBF" << text;
  // Buffered text may fail only when it reaches the disk, so the stream is flushed before it is
  // checked.
  out.flush();
  if (!out) throw Engine::IOException("Could not write the profiler summary: " + filePath);
}

}  // namespace VeskScript
