// A broadcast to 1,000 channel listeners of one message name beside calling 1,000 callbacks held in
// a vector with the same arguments; each receiver does the same small work.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "script/bindings/nodes/ChannelMessageNodes.h"

namespace {

using VeskScript::IChannelListener;
using VeskScript::MessageArgs;
using VeskScript::ScriptChannel;

constexpr int kListeners = 1000;

class CountingListener : public IChannelListener {
 public:
  explicit CountingListener(int64_t& total) : total_(total) {}
  void OnMessageReceived(ScriptChannel&, const std::string& messageName, const MessageArgs* args) override {
    total_ += static_cast<int64_t>(messageName.size() + (args ? args->size() : 0));
  }

 private:
  int64_t& total_;
};

void ChannelBroadcast(benchmark::State& state) {
  int64_t total = 0;
  ScriptChannel& channel = ScriptChannel::FindOrCreate("bench");
  std::vector<std::unique_ptr<CountingListener>> listeners;
  for (int i = 0; i < kListeners; ++i) {
    listeners.push_back(std::make_unique<CountingListener>(total));
    channel.AddListener(*listeners.back(), "Score");
  }
  const std::string name = "Score";
  const MessageArgs args{Engine::Value(int32_t{5}), Engine::Value(), Engine::Value()};
  for (auto _ : state) {
    channel.BroadcastMessage(name, &args);
    benchmark::DoNotOptimize(total);
  }
  for (auto& listener : listeners) channel.RemoveListenerFromAll(*listener);
  state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(ChannelBroadcast);

void CallbackVector(benchmark::State& state) {
  int64_t total = 0;
  using Callback = std::function<void(const std::string&, const MessageArgs*)>;
  std::vector<Callback> callbacks;
  for (int i = 0; i < kListeners; ++i)
    callbacks.push_back([&total](const std::string& messageName, const MessageArgs* args) {
      total += static_cast<int64_t>(messageName.size() + (args ? args->size() : 0));
    });
  const std::string name = "Score";
  const MessageArgs args{Engine::Value(int32_t{5}), Engine::Value(), Engine::Value()};
  for (auto _ : state) {
    for (const Callback& callback : callbacks) callback(name, &args);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(CallbackVector);

}  // namespace
