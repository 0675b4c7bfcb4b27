// Library functions called from code: 10^5 calls (InvokeFunction) of a 20-node function that ends
// at once, beside making and disposing its copy alone (the aim: within 1.5x; no invocation record
// is made after the first, reported as the "invocations_made" counter).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Value.h"
#include "script/exec/Script.h"
#include "script/exec/ScriptFunction.h"
#include "script/exec/ScriptInvocation.h"
#include "script/testing/ScriptTestNodes.h"

namespace {

std::string Block(int id, const std::string& type, const std::string& rest) {
  return "{\n\t\"id\":" + std::to_string(id) + ",\n\t\"type\":\"" + type + "\",\n" + rest + "\t\"position\":[X:0 Y:0]\n}\n";
}

// Entry, a parameter, 16 chained additions, a return of the last sum and an exit that does not wait.
std::unique_ptr<VeskScript::Script> MakeLibrary() {
  VeskScriptTest::RegisterScriptTestNodes();
  std::string body = Block(1, "VeskScript.FunctionEntryScriptEvent", "\t\"onEvent\":\"3\",\n") +
                     Block(2, "VeskScript.FuncFloatParamScriptNode", "\t\"name\":\"x\",\n");
  for (int i = 0; i < 16; ++i) {
    int id = 3 + i;
    std::string a = i == 0 ? "[OUT:2;output]" : "[OUT:" + std::to_string(id - 1) + ";sum]";
    body += Block(id, "VeskScriptTest.AddAction", "\t\"a\":" + a + ",\n\t\"b\":1,\n\t\"onFinished\":\"" + std::to_string(id + 1) + "\",\n");
  }
  body += Block(19, "VeskScript.FuncFloatReturnScriptAction", "\t\"name\":\"y\",\n\t\"input\":[OUT:18;sum],\n\t\"onFinished\":\"20\",\n");
  body += Block(20, "VeskScript.FunctionExitScriptAction", "\t\"waitOneFrame\":false,\n");
  std::string text = "<script guid=0f8fad5b-d9cb-469f-a165-70867728950e>\n<library>\n<function name=\"Add16\">\n" + body +
                     "</function>\n</library>\n</script>\n";
  auto script = std::make_unique<VeskScript::Script>(true, false, Engine::Guid::Empty(), "Bench", "Bench");
  script->Parse(text);
  return script;
}

void BM_InvokeFunction(benchmark::State& state) {
  auto library = MakeLibrary();
  VeskScript::ScriptFunction& function = *library->Library().functions[0];
  std::vector<Engine::Value> args{Engine::Value::From(1.0f)};
  // The first call makes the pool's record; every later one reuses it.
  function.Invoke(false, &args)->PreRelease();
  const std::size_t made = VeskScript::ScriptInvocation::MadeCount();
  int wrong = 0;
  for (auto _ : state) {
    VeskScript::ScriptInvocation* call = function.Invoke(false, &args);
    if (call->GetResult<float>(0).value_or(0) != 17.0f) ++wrong;
    call->PreRelease();
  }
  if (wrong > 0) state.SkipWithError("a call gave another result than 1 + 16");
  state.counters["invocations_made"] = static_cast<double>(VeskScript::ScriptInvocation::MadeCount() - made);
}
BENCHMARK(BM_InvokeFunction)->Iterations(100000)->Unit(benchmark::kMicrosecond);

void BM_CopyFunctionAlone(benchmark::State& state) {
  auto library = MakeLibrary();
  VeskScript::ScriptFunction& function = *library->Library().functions[0];
  for (auto _ : state) {
    std::shared_ptr<VeskScript::ScriptFunction> copy = function.CreateCopy(nullptr, nullptr);
    benchmark::DoNotOptimize(copy.get());
    copy->Dispose();
  }
}
BENCHMARK(BM_CopyFunctionAlone)->Iterations(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
