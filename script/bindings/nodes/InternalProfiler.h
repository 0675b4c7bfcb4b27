#pragma once
// A small hierarchical profiler for instrumenting the script runtime during development. A pass is
// bracketed by BeginRoot/EndRoot, named pieces of work inside it by BeginSample/EndSample; samples
// nest, and one name under one parent sums into one entry across passes. Summarize writes the tree
// as a text table. Without the build switch VESKPROF_ENABLE every InternalProfiler call is empty and
// compiles to nothing; ProfilerTree is the profiler itself. One thread at a time.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/OrderedMap.h"

namespace VeskScript {

class ProfilerTree {
 public:
  static constexpr int PreAllocatedEntries = 100000;
  static constexpr char TabCharacter = ' ';
  static constexpr int TabCharsPerLevel = 1;
  static constexpr const char* MismatchError = "Mismatch between the amount of Begin and End samples for profiler.";

  class Entry {
   public:
    Entry* parent = nullptr;
    std::string name;
    Engine::OrderedMap<std::string, Entry*> children;
    int64_t totalTicks = 0;  // finished runs, in ticks of 100 ns
    int32_t runCount = 0;

    void Restart() { started_ = std::chrono::steady_clock::now(); }
    // Adds the run begun at the last restart.
    void Finish();

   private:
    std::chrono::steady_clock::time_point started_{};
  };

  // A new root named "root" and a pool of `pooled` entries made up front.
  explicit ProfilerTree(int pooled = PreAllocatedEntries);

  void BeginRoot();
  void EndRoot();
  void BeginSample(std::string_view name);
  void EndSample();
  // The report as text (UTF-8, lines ending in a line feed, no byte-order mark).
  std::string Report();
  // Writes the report to `filePath` with a byte-order mark, replacing the file; IOException when it
  // cannot be written.
  void Summarize(const std::string& filePath);

  const Entry& Root() const { return *root_; }
  Entry& Root() { return *root_; }
  int MaxNameLength() const { return maxNameLength_; }

 private:
  Entry* Take();

  std::deque<Entry> entries_;       // every entry, so that pointers to them stay valid
  std::vector<Entry*> available_;   // the pool, taken first in, first out
  std::size_t nextAvailable_ = 0;
  Entry* root_ = nullptr;
  Entry* current_ = nullptr;
  int maxNameLength_ = 0;
};

class InternalProfiler {
 public:
#ifdef VESKPROF_ENABLE
  static void Initialize() { tree_ = std::make_unique<ProfilerTree>(); }
  static void BeginRoot() { if (tree_) tree_->BeginRoot(); }
  static void EndRoot() { if (tree_) tree_->EndRoot(); }
  static void BeginSample(std::string_view name) { if (tree_) tree_->BeginSample(name); }
  static void EndSample() { if (tree_) tree_->EndSample(); }
  static void Summarize(const std::string& filePath) { if (tree_) tree_->Summarize(filePath); }

 private:
  static inline std::unique_ptr<ProfilerTree> tree_;
#else
  static void Initialize() {}
  static void BeginRoot() {}
  static void EndRoot() {}
  static void BeginSample(std::string_view) {}
  static void EndSample() {}
  static void Summarize(const std::string&) {}
#endif
};

}  // namespace VeskScript
