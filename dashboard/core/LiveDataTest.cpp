#include "dashboard/core/ImmutableLiveData.h"
#include "dashboard/core/LiveData.h"
#include "dashboard/core/LiveDataValueChangedEventHandler.h"
#include "dashboard/core/MutableLiveData.h"
#include "dashboard/core/Transformations.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "dashboard/core/DashboardTest.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace VazDashboard::Model::Data {
namespace {

class LiveDataTest : public DashboardTest {};

// Records what it is called with; subscribes through a member function.
template <class T>
struct Recorder {
  std::vector<T> seen;
  void OnChanged(const T& value) { seen.push_back(value); }
  LiveDataValueChangedEventHandler<T> Handler() { return {this, &Recorder::OnChanged}; }
};

template <class T>
int ChangesOf(T initial, T next) {
  auto data = std::make_shared<MutableLiveData<T>>(initial);
  Recorder<T> recorder;
  data->ValueChanged().Subscribe(recorder.Handler());
  data->SetValue(next);
  return static_cast<int>(recorder.seen.size());
}

TEST_F(LiveDataTest, OnlyAChangedValueNotifies) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(ChangesOf(3, 3), 0);
  EXPECT_EQ(ChangesOf(3, 4), 1);
  EXPECT_EQ(ChangesOf(nan, nan), 0);
  EXPECT_EQ(ChangesOf(0.0f, -0.0f), 0);
  EXPECT_EQ(ChangesOf(1.0f, nan), 1);
  using Text = std::optional<std::string>;
  EXPECT_EQ(ChangesOf<Text>(std::nullopt, std::string()), 1);  // the empty text differs from none
  EXPECT_EQ(ChangesOf<Text>(std::nullopt, std::nullopt), 0);
  EXPECT_EQ(ChangesOf<Text>(std::string("a"), std::string("A")), 1);
  struct Model {
    int days = 0;
  };
  auto model = std::make_shared<Model>();
  EXPECT_EQ(ChangesOf(model, model), 0);
  EXPECT_EQ(ChangesOf(model, std::make_shared<Model>(*model)), 1);  // same content, another object
}

TEST_F(LiveDataTest, SubscriptionsAreEntriesFoundByEquality) {
  auto data = std::make_shared<MutableLiveData<int>>(0);
  Recorder<int> twice, other;
  data->ValueChanged().Subscribe(twice.Handler());
  data->ValueChanged().Subscribe(twice.Handler());
  data->ValueChanged().Subscribe({});                 // an empty handler is skipped
  EXPECT_TRUE(twice.seen.empty());                    // subscribing delivers nothing
  data->ValueChanged().Unsubscribe(other.Handler());  // never subscribed: nothing happens
  data->SetValue(1);
  EXPECT_EQ(twice.seen, (std::vector<int>{1, 1}));
  data->ValueChanged().Unsubscribe(twice.Handler());  // a new handler for the same method and target
  data->SetValue(2);
  EXPECT_EQ(twice.seen, (std::vector<int>{1, 1, 2}));
  data->ValueChanged().Unsubscribe(twice.Handler());
  data->SetValue(3);
  EXPECT_EQ(twice.seen.size(), 3u);
}

TEST_F(LiveDataTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
  auto data = std::make_shared<MutableLiveData<int>>(0);
  Recorder<int> after;
  data->ValueChanged().Subscribe(
      {nullptr, "fails", [](const int&) { throw std::runtime_error("handler broke"); }});
  data->ValueChanged().Subscribe(after.Handler());
  Engine::LogCapture log;
  data->SetValue(5);
  EXPECT_EQ(after.seen, (std::vector<int>{5}));
  EXPECT_TRUE(log.Contains("handler broke"));
  EXPECT_EQ(data->Value(), 5);
}

TEST_F(LiveDataTest, ANestedSetReachesTheHandlersNotYetCalledWithTheNewerValue) {
  auto data = std::make_shared<MutableLiveData<int>>(0);
  std::vector<std::string> calls;
  data->ValueChanged().Subscribe({nullptr, "first", [&](const int& v) {
                                    calls.push_back("first " + std::to_string(v));
                                    if (v == 1) data->SetValue(2);
                                  }});
  data->ValueChanged().Subscribe(
      {nullptr, "second", [&](const int& v) { calls.push_back("second " + std::to_string(v)); }});
  data->SetValue(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "first 2", "second 2", "second 2"}));
}

TEST_F(LiveDataTest, AListChangedDuringTheWalkEndsItWithAnInvalidOperation) {
  auto data = std::make_shared<MutableLiveData<int>>(0);
  Recorder<int> late, added;
  data->ValueChanged().Subscribe(
      {nullptr, "subscribes", [&](const int&) { data->ValueChanged().Subscribe(added.Handler()); }});
  data->ValueChanged().Subscribe(late.Handler());
  EXPECT_THROW(data->SetValue(1), Engine::InvalidOperationException);
  EXPECT_EQ(data->Value(), 1);  // the value stays set
  EXPECT_TRUE(late.seen.empty());

  // A handler that removes itself: it is not freed while it runs, and the walk stops after it.
  auto self = std::make_shared<MutableLiveData<int>>(0);
  LiveDataValueChangedEventHandler<int> leaving;
  std::string captured = "kept alive";
  leaving = {nullptr, "leaves", [&, captured](const int&) {
               self->ValueChanged().Unsubscribe(leaving);
               EXPECT_EQ(captured, "kept alive");
             }};
  self->ValueChanged().Subscribe(leaving);
  EXPECT_THROW(self->SetValue(1), Engine::InvalidOperationException);

  // A queued post's error goes to the frame loop's log.
  Engine::LogCapture log;
  Engine::Task<>::Run([&] { data->PostValue(7); }).Wait();
  Step();
  EXPECT_EQ(data->Value(), 7);
  EXPECT_TRUE(log.Contains("Collection was modified"));
}

TEST_F(LiveDataTest, PostsFromAPoolThreadAreAppliedOnTheMainThreadInOrder) {
  auto data = std::make_shared<MutableLiveData<std::string>>("B");
  Recorder<std::string> recorder;
  data->ValueChanged().Subscribe(recorder.Handler());
  std::string seenOnPool;
  Engine::Task<>::Run([&] {
    data->PostValue("A");
    data->PostValue("B");  // differs from the waiting A, so it is queued after it
    data->PostValue("B");  // equals the waiting B: nothing more
    seenOnPool = data->Value();
  }).Wait();
  EXPECT_EQ(seenOnPool, "B");  // still the old value until the queue runs
  EXPECT_TRUE(recorder.seen.empty());
  Step();
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(data->Value(), "B");

  // A post of the value it holds anyway queues nothing; a post on the main thread runs at once.
  Engine::Task<>::Run([&] { data->PostValue("B"); }).Wait();
  data->PostValue("C");
  EXPECT_EQ(recorder.seen.back(), "C");
  Step();
  EXPECT_EQ(recorder.seen.size(), 3u);
}

TEST_F(LiveDataTest, APostThatArrivesAfterTheLiveValueIsGoneDoesNothing) {
  Recorder<int> recorder;
  auto data = std::make_shared<MutableLiveData<int>>(0);
  data->ValueChanged().Subscribe(recorder.Handler());
  // A raw pointer: the pool's copy of the job may outlive Wait, and must not hold the value.
  auto* raw = data.get();
  Engine::Task<>::Run([raw] { raw->PostValue(1); }).Wait();
  data.reset();
  Step();
  EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(LiveDataTest, APoolThreadPostToALiveValueNoSharedPtrHoldsIsRefused) {
  MutableLiveData<int> unshared(0);
  Recorder<int> recorder;
  unshared.ValueChanged().Subscribe(recorder.Handler());
  bool refused = false;
  Engine::Task<>::Run([&] {
    try {
      unshared.PostValue(1);
    } catch (const Engine::InvalidOperationException&) {
      refused = true;
    }
  }).Wait();
  Step();
  EXPECT_TRUE(refused);
  EXPECT_EQ(unshared.Value(), 0);
  EXPECT_TRUE(recorder.seen.empty());
  // The refused post left nothing waiting: the same value posted on the main thread is applied.
  unshared.PostValue(1);
  EXPECT_EQ(recorder.seen, std::vector<int>{1});
}

TEST_F(LiveDataTest, MapHoldsTheMappedValueAndSkipsUnchangedResults) {
  auto source = std::make_shared<MutableLiveData<int>>(4);
  auto parity =
      Transformations::Map(source, [](const int& v) { return v % 2 == 0 ? std::string("even") : "odd"; });
  EXPECT_EQ(parity->Value(), "even");
  Recorder<int> sourceSeen;
  Recorder<std::string> mappedSeen;
  source->ValueChanged().Subscribe(sourceSeen.Handler());
  parity->ValueChanged().Subscribe(mappedSeen.Handler());
  source->SetValue(6);
  source->SetValue(7);
  EXPECT_EQ(sourceSeen.seen, (std::vector<int>{6, 7}));
  EXPECT_EQ(mappedSeen.seen, (std::vector<std::string>{"odd"}));

  // A failing map: at once the error reaches the caller; later it is a logged handler error.
  EXPECT_THROW(Transformations::Map(source, [](const int&) -> int { throw std::runtime_error("map"); }),
               std::runtime_error);
  auto guarded = Transformations::Map(source, [](const int& v) {
    if (v > 10) throw std::runtime_error("too big");
    return v;
  });
  Engine::LogCapture log;
  source->SetValue(11);
  EXPECT_EQ(guarded->Value(), 7);
  EXPECT_TRUE(log.Contains("too big"));
}

TEST_F(LiveDataTest, SwitchMapFollowsTheChosenInnerValue) {
  auto left = std::make_shared<MutableLiveData<int>>(1);
  auto right = std::make_shared<MutableLiveData<int>>(100);
  auto useRight = std::make_shared<MutableLiveData<bool>>(false);
  auto chosen = Transformations::SwitchMap(useRight, [&](const bool& r) { return r ? right : left; });
  EXPECT_EQ(chosen->Value(), 1);
  left->SetValue(2);
  EXPECT_EQ(chosen->Value(), 2);
  useRight->SetValue(true);
  EXPECT_EQ(chosen->Value(), 100);
  left->SetValue(3);  // no longer followed
  EXPECT_EQ(chosen->Value(), 100);
  right->SetValue(101);
  EXPECT_EQ(chosen->Value(), 101);
  ImmutableLiveData<int> fixed(5);
  EXPECT_EQ(fixed.Value(), 5);
}

}  // namespace
}  // namespace VazDashboard::Model::Data
