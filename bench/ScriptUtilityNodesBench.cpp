// The CRC-32 and SHA-256 script nodes on 64 MiB beside the library calls they wrap, with the bytes
// given as the node's own value and as the output of another node linked to it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <vector>

#include "core/crypto/CRC.h"
#include "core/crypto/HashUtils.h"
#include "script/bindings/nodes/UtilityLibraryNodes.h"
#include "script/exec/Script.h"

namespace {

using Utils::ScriptingNodes::Bytes;

const Bytes& Data() {
  static const Bytes data = [] {
    Bytes bytes(64u << 20);
    std::mt19937_64 rng(7);
    for (size_t i = 0; i < bytes.size(); i += 8) {
      uint64_t v = rng();
      for (int k = 0; k < 8; ++k) bytes[i + k] = static_cast<uint8_t>(v >> (8 * k));
    }
    return bytes;
  }();
  return data;
}

// Hands its bytes on to what links to it.
class BytesSource : public VeskScript::ScriptAction {
 public:
  VESK_SCRIPT_NODE(BytesSource)
  VeskScript::OutPort<Bytes> bytes;
  VESK_FIELDS(BytesSource, VeskScript::ScriptAction, (bytes, VeskScript::ScriptPortAttribute("bytes", "")))
};

// A running script holding one node of class T whose byte input `Port` is fed as asked.
template <class T>
struct NodeRun {
  explicit NodeRun(bool linked) : script(false, false, Engine::Guid::NewGuid(), "Bench", "Bench") {
    VeskScript::ScriptNodeFactory::RegisterCoreNodes();
    Utils::ScriptingNodes::RegisterUtilityLibraryNodes();
    VeskScript::ScriptNodeFactory::Register<BytesSource>();
    script.CreateNewStage();
    node = script.GetStage(0)->CreateNode<T>();
    if (linked) {
      source = script.GetStage(0)->CreateNode<BytesSource>();
      source->bytes.SetValue(Data());
    }
    script.Activate(0);
  }
  VeskScript::Script script;
  T* node = nullptr;
  BytesSource* source = nullptr;
};

void CrcDirect(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Utils::CRC::ComputeCRC32(std::span<const uint8_t>(Data())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Data().size()));
}

void CrcNode(benchmark::State& state) {
  NodeRun<Utils::ScriptingNodes::CRCCallComputeCRC32_1> run(state.range(0) != 0);
  if (run.source)
    run.node->data.SetBoundPort(&run.source->bytes);
  else
    run.node->data.SetDefault(Data());
  for (auto _ : state) {
    run.node->ExecuteNow(run.script, nullptr);
    benchmark::DoNotOptimize(run.node->IsExecuting());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Data().size()));
}

void Sha256Direct(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(Utils::HashUtils::ComputeSHA256(std::span<const uint8_t>(Data())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Data().size()));
}

void Sha256Node(benchmark::State& state) {
  NodeRun<Utils::ScriptingNodes::HashUtilsCallComputeSHA256_1> run(state.range(0) != 0);
  if (run.source)
    run.node->buffer.SetBoundPort(&run.source->bytes);
  else
    run.node->buffer.SetDefault(Data());
  for (auto _ : state) {
    run.node->ExecuteNow(run.script, nullptr);
    benchmark::DoNotOptimize(run.node->IsExecuting());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(Data().size()));
}

BENCHMARK(CrcDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(CrcNode)->ArgName("linked")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Sha256Direct)->Unit(benchmark::kMillisecond);
BENCHMARK(Sha256Node)->ArgName("linked")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
