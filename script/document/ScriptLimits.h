#pragma once
// Bounds on what a script text may make the runtime build. Past one, the reader gives the null its
// format gives for bad text and logs an error that names the limit.
#include <cstddef>

namespace VeskScript {

struct ScriptLimits {
  static constexpr std::size_t MaxValueTextLength = std::size_t{1} << 20;  // bytes of one value text
  static constexpr std::size_t MaxItems = 65536;                           // items of one array or list
  static constexpr int MaxNesting = 16;  // bracketed forms and type arguments within each other

  // Documents: past one of these a whole script or library text is refused.
  static constexpr std::size_t MaxDocumentLength = std::size_t{16} << 20;  // bytes of one text
  static constexpr std::size_t MaxLineLength = std::size_t{1} << 20;       // bytes of one line
  static constexpr std::size_t MaxStages = 1024;                           // stages of one script
  static constexpr std::size_t MaxNodesPerStage = 65536;                   // node blocks of one stage
  // Node blocks: past one of these the block is skipped.
  static constexpr std::size_t MaxBlockLines = 4096;     // property lines of one block
  static constexpr std::size_t MaxPortTargets = 1024;    // target ids of one trigger port
  // Ports one queue run processes; the rest wait, in order, for the next update.
  static constexpr std::size_t MaxPortsPerRun = 100000;
};

}  // namespace VeskScript
