// The scripting runtime: a compiled expression evaluated in each mode beside the same formula in
// C++ (the aim: within 10x, no allocation per evaluation), and an integer array of as many items as
// the script limit takes read by the value codec beside from_chars (the aim: within 5x).
// The running core: 100 scripts of 20 linked adding actions updated beside a plain C++ loop of the
// same additions (aim: within 50x, no allocation per frame after the first), a linked input read
// beside a member read (within 5x), and a 5,000-node script parsed beside getline over its text
// (at least 0.05x) and copied (at most a quarter of the parse).
#include <benchmark/benchmark.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>
#include <cmath>
#include <string>
#include <vector>

#include "platform/runtime/TypeFactory.h"
#include "platform/runtime/Value.h"
#include "script/document/ScriptExpression.h"
#include "script/document/ScriptLimits.h"
#include "script/document/ScriptUtility.h"
#include "script/exec/Script.h"
#include "script/testing/ScriptTestNodes.h"

// Counts every allocation of the program, so a benchmark can report its allocations per frame.
namespace {
std::atomic<long> allocations{0};
}
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr const char* kFormula = "A*2+sin(B)/3-(C<<2)";

void BM_ExpressionDouble(benchmark::State& state) {
  VeskScript::ScriptExpression e;
  e.Parse(kFormula);
  double a = 1;
  for (auto _ : state) {
    e.SetVariableValue('A', a);
    e.SetVariableValue('B', 0.5);
    e.SetVariableValue('C', 3.0);
    benchmark::DoNotOptimize(e.ExecuteDouble());
    a += 1;
  }
}
BENCHMARK(BM_ExpressionDouble);

void BM_ExpressionLong(benchmark::State& state) {
  VeskScript::ScriptExpression e;
  e.Parse(kFormula);
  int64_t a = 1;
  for (auto _ : state) {
    e.SetVariableValue('A', a);
    e.SetVariableValue('B', int64_t{1});
    e.SetVariableValue('C', int64_t{3});
    benchmark::DoNotOptimize(e.ExecuteLong());
    ++a;
  }
}
BENCHMARK(BM_ExpressionLong);

void BM_FormulaInCpp(benchmark::State& state) {
  double a = 1, b = 0.5, c = 3;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    double r = a * 2 + std::sin(b) / 3 - static_cast<double>(static_cast<int64_t>(c) << 2);
    benchmark::DoNotOptimize(r);
    a += 1;
  }
}
BENCHMARK(BM_FormulaInCpp);

std::string ArrayText() {
  std::string text = "(";
  // As many items as the script limit takes.
  for (std::size_t i = 1; i <= VeskScript::ScriptLimits::MaxItems; ++i) {
    if (i > 1) text += ',';
    text += std::to_string(i);
  }
  return text + ")";
}

void BM_CodecIntArray(benchmark::State& state) {
  const std::string text = ArrayText();
  const auto& type = Engine::TypeFactory::ArrayOf(Engine::TypeOf<int32_t>());
  for (auto _ : state)
    benchmark::DoNotOptimize(
        VeskScript::ScriptUtility::ParseValue(nullptr, nullptr, "bench", text, &type, false, false));
}
BENCHMARK(BM_CodecIntArray)->Unit(benchmark::kMillisecond);

void BM_FromCharsIntArray(benchmark::State& state) {
  const std::string text = ArrayText();
  for (auto _ : state) {
    std::vector<int32_t> out;
    const char* p = text.data() + 1;
    const char* end = text.data() + text.size() - 1;
    while (p < end) {
      int32_t v = 0;
      auto r = std::from_chars(p, end, v);
      out.push_back(v);
      p = r.ptr + 1;
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_FromCharsIntArray)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

constexpr int kScripts = 100;
constexpr int kActions = 20;

// One stage: an event fired every frame starts a chain of adding actions, each adding 1 to the
// sum of the one before through a linked port.
std::unique_ptr<VeskScript::Script> ChainScript() {
  VeskScriptTest::RegisterScriptTestNodes();
  auto script = std::make_unique<VeskScript::Script>(false, false, Engine::Guid::NewGuid(), "Chain", "Chain");
  VeskScript::ScriptStage& stage = *script->CreateNewStage();
  auto* event = stage.CreateNode<VeskScriptTest::TestEvent>();
  event->everyFrame = true;
  VeskScript::TriggerPort* from = &event->onEvent;
  VeskScriptTest::AddAction* previous = nullptr;
  for (int i = 0; i < kActions; ++i) {
    auto* add = stage.CreateNode<VeskScriptTest::AddAction>();
    if (previous) add->a.SetBoundPort(&previous->sum);
    from->AddAction(add);
    from = &add->onFinished;
    previous = add;
  }
  return script;
}

void BM_ScriptUpdate(benchmark::State& state) {
  std::vector<std::unique_ptr<VeskScript::Script>> scripts;
  for (int i = 0; i < kScripts; ++i) {
    scripts.push_back(ChainScript());
    scripts.back()->Activate(0);
  }
  for (auto& script : scripts) script->Update(0.016f);  // frame 1
  long before = allocations.load();
  long frames = 0;
  for (auto _ : state) {
    for (auto& script : scripts) script->Update(0.016f);
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations.load() - before) / static_cast<double>(frames);
  state.counters["ns_per_node"] = benchmark::Counter(static_cast<double>(frames) * kScripts * kActions,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScriptUpdate);

struct Adder {
  virtual ~Adder() = default;
  virtual float Add(float a) const = 0;
};
struct PlusOne final : Adder {
  float Add(float a) const override { return a + 1; }
};

void BM_CppUpdate(benchmark::State& state) {
  std::vector<std::unique_ptr<Adder>> adders;
  for (int i = 0; i < kScripts * kActions; ++i) adders.push_back(std::make_unique<PlusOne>());
  for (auto _ : state) {
    float sum = 0;
    for (int s = 0; s < kScripts; ++s) {
      sum = 0;
      for (int i = 0; i < kActions; ++i) sum = adders[static_cast<std::size_t>(s * kActions + i)]->Add(sum);
      benchmark::DoNotOptimize(sum);
    }
  }
  state.counters["ns_per_node"] = benchmark::Counter(static_cast<double>(state.iterations()) * kScripts * kActions,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CppUpdate);

void BM_LinkedInputRead(benchmark::State& state) {
  VeskScriptTest::AddAction source, reader;
  reader.a.SetBoundPort(&source.sum);
  source.sum = 2.5f;
  for (auto _ : state) {
    float v = reader.a.GetValue();
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_LinkedInputRead);

struct Plain {
  float value = 2.5f;
};

void BM_MemberRead(benchmark::State& state) {
  Plain plain;
  Plain* p = &plain;
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    float v = p->value;
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_MemberRead);

const std::string& BigScriptText() {
  static const std::string text = [] {
    std::string t = "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<library>\n</library>\n<stage index=0 name=\"Big\">\n";
    for (int i = 1; i <= 5000; ++i) {
      t += "{\n\t\"id\":" + std::to_string(i) + ",\n\t\"type\":\"VeskScriptTest.AddAction\",\n";
      if (i > 1) t += "\t\"a\":[OUT:" + std::to_string(i - 1) + ";sum],\n";
      t += "\t\"b\":1,\n\t\"onFinished\":\"" + (i < 5000 ? std::to_string(i + 1) : std::string()) + "\",\n";
      t += "\t\"position\":[X:" + std::to_string(i) + " Y:0]\n}\n";
    }
    return t + "</stage>\n</script>\n";
  }();
  return text;
}

void BM_ParseScript5000(benchmark::State& state) {
  VeskScriptTest::RegisterScriptTestNodes();
  for (auto _ : state) {
    VeskScript::Script script(false, false, Engine::Guid::NewGuid(), "Big", "Big");
    benchmark::DoNotOptimize(script.Parse(BigScriptText()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigScriptText().size()));
}
BENCHMARK(BM_ParseScript5000)->Unit(benchmark::kMillisecond);

void BM_GetlineScript5000(benchmark::State& state) {
  for (auto _ : state) {
    std::istringstream in(BigScriptText());
    std::string line;
    std::size_t n = 0;
    while (std::getline(in, line)) n += line.size();
    benchmark::DoNotOptimize(n);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BigScriptText().size()));
}
BENCHMARK(BM_GetlineScript5000)->Unit(benchmark::kMillisecond);

void BM_CopyScript5000(benchmark::State& state) {
  VeskScriptTest::RegisterScriptTestNodes();
  VeskScript::Script script(true, false, Engine::Guid::Empty(), "Big", "Big");
  script.Parse(BigScriptText());
  for (auto _ : state) {
    auto copy = script.MakeACopy();
    benchmark::DoNotOptimize(copy.get());
    state.PauseTiming();  // the copy's disposal is not part of copying
    copy.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyScript5000)->Unit(benchmark::kMillisecond);

}  // namespace
