#include "platform/runtime/Task.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <thread>

#include "platform/runtime/Log.h"

using Engine::CancellationTokenSource;
using Engine::Task;
using Engine::TaskCompletionSource;
using Engine::TaskStatus;
using namespace std::chrono_literals;

namespace {

// A queue drained by the test thread, like the main-thread scheduler.
class QueueExecutor : public Engine::Executor {
 public:
  void Post(std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    work_.push_back(std::move(work));
  }
  int RunAll() {
    int n = 0;
    while (true) {
      std::function<void()> next;
      {
        std::lock_guard lock(mutex_);
        if (work_.empty()) return n;
        next = std::move(work_.front());
        work_.pop_front();
      }
      next();
      ++n;
    }
  }

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> work_;
};

Task<int> AddLater(Task<int> a, Task<int> b) {
  int x = co_await a;
  int y = co_await b;
  co_return x + y;
}

Task<> ThrowsAfterAwait(Task<int> a) {
  co_await a;
  throw std::runtime_error("broken");
}

Task<> CanceledBody() {
  co_await Task<>::CompletedTask();
  throw Engine::OperationCanceledException("stop");
}

Task<std::string> ResumeVia(Task<int> a, Engine::Executor& ex, std::thread::id* resumedOn) {
  int v = co_await a.Via(ex);
  *resumedOn = std::this_thread::get_id();
  co_return std::to_string(v);
}

}  // namespace

TEST(TaskTest, ResultErrorAndCancel) {
  TaskCompletionSource<int> ok, bad, canceled;
  EXPECT_FALSE(ok.Task().IsCompleted());
  EXPECT_EQ(ok.Task().Status(), TaskStatus::Running);
  ok.SetResult(42);
  bad.SetException(std::make_exception_ptr(std::runtime_error("boom")));
  canceled.SetCanceled();

  EXPECT_TRUE(ok.Task().IsCompletedSuccessfully());
  EXPECT_EQ(ok.Task().Result(), 42);
  EXPECT_TRUE(bad.Task().IsFaulted());
  EXPECT_TRUE(bad.Task().IsCompleted());
  EXPECT_THROW(bad.Task().Result(), std::runtime_error);
  EXPECT_THROW(bad.Task().Wait(), std::runtime_error);
  EXPECT_NE(bad.Task().Exception(), nullptr);
  EXPECT_TRUE(canceled.Task().IsCanceled());
  EXPECT_THROW(canceled.Task().Wait(), Engine::OperationCanceledException);
  EXPECT_EQ(canceled.Task().Exception(), nullptr);

  EXPECT_FALSE(ok.TrySetResult(1));
  EXPECT_FALSE(ok.TrySetCanceled());
  EXPECT_THROW(ok.SetResult(1), Engine::InvalidOperationException);
  EXPECT_THROW(bad.SetCanceled(), Engine::InvalidOperationException);
  EXPECT_EQ(ok.Task().Result(), 42);

  TaskCompletionSource<> done;
  EXPECT_TRUE(done.TrySetResult());
  EXPECT_FALSE(done.TrySetResult());
  done.Task().Wait();
  EXPECT_FALSE(TaskCompletionSource<int>().Task().Wait(1ms));
}

TEST(TaskTest, ContinuationsInlineAndOnAnExecutor) {
  // Already complete: the continuation runs at once on this thread.
  auto ready = Task<>::FromResult(5);
  bool ran = false;
  auto next = ready.ContinueWith([&](Task<int> t) {
    ran = true;
    return t.Result() * 2;
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(next.Result(), 10);

  // Pending: runs on the completing thread, inline executor.
  TaskCompletionSource<int> source;
  std::thread::id ranOn;
  auto chained = source.Task().ContinueWith([&](Task<int> t) {
    ranOn = std::this_thread::get_id();
    return t.Result() + 1;
  });
  std::thread completer([&] { source.SetResult(1); });
  std::thread::id completerId = completer.get_id();
  completer.join();
  EXPECT_EQ(chained.Result(), 2);
  EXPECT_EQ(ranOn, completerId);

  // A custom executor: nothing runs until its queue is drained, then on the draining thread.
  QueueExecutor queue;
  TaskCompletionSource<std::string> text;
  std::string seen;
  auto onQueue = text.Task().ContinueWith([&](Task<std::string> t) { seen = t.Result(); }, queue);
  std::thread([&] { text.SetResult("hello"); }).join();
  EXPECT_EQ(seen, "");
  EXPECT_FALSE(onQueue.IsCompleted());
  EXPECT_EQ(queue.RunAll(), 1);
  EXPECT_EQ(seen, "hello");
  EXPECT_TRUE(onQueue.IsCompletedSuccessfully());

  // Already complete with a queue executor still goes through the queue.
  auto later = ready.ContinueWith([](Task<int>) { return 1; }, queue);
  EXPECT_FALSE(later.IsCompleted());
  queue.RunAll();
  EXPECT_EQ(later.Result(), 1);
}

TEST(TaskTest, ContinuationErrorsAndThen) {
  auto failed = Task<>::FromException<int>(std::make_exception_ptr(std::runtime_error("x")));
  // ContinueWith sees the failed task; its own throw faults the new task.
  auto observed = failed.ContinueWith([](Task<int> t) { return t.IsFaulted(); });
  EXPECT_TRUE(observed.Result());
  auto throws = Task<>::FromResult(1).ContinueWith([](Task<int>) -> int { throw std::logic_error("y"); });
  EXPECT_THROW(throws.Result(), std::logic_error);
  auto cancels = Task<>::CompletedTask().ContinueWith(
      [](Task<>) { throw Engine::OperationCanceledException("The operation was canceled."); });
  EXPECT_TRUE(cancels.IsCanceled());

  // Then passes errors and cancellations through without calling fn.
  int calls = 0;
  auto thenFailed = failed.Then([&](int v) {
    ++calls;
    return v;
  });
  EXPECT_THROW(thenFailed.Result(), std::runtime_error);
  auto thenCanceled = Task<>::FromCanceled<int>().Then([&](int v) {
    ++calls;
    return v;
  });
  EXPECT_TRUE(thenCanceled.IsCanceled());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(
      Task<>::FromResult(20).Then([](int v) { return v + 1; }).Then([](int v) { return v * 2; }).Result(),
      42);

  // A callable returning a task is unwrapped.
  TaskCompletionSource<int> inner;
  Task<int> unwrapped = Task<>::CompletedTask().Then([&] { return inner.Task(); });
  EXPECT_FALSE(unwrapped.IsCompleted());
  inner.SetResult(9);
  EXPECT_EQ(unwrapped.Result(), 9);
}

TEST(TaskTest, RunOnThePool) {
  auto t = Task<>::Run([] { return std::this_thread::get_id(); });
  EXPECT_NE(t.Result(), std::this_thread::get_id());
  auto err = Task<>::Run([]() -> int { throw std::runtime_error("pool"); });
  EXPECT_THROW(err.Wait(), std::runtime_error);
  CancellationTokenSource cts;
  cts.Cancel();
  bool ran = false;
  auto skipped = Task<>::Run([&] { ran = true; }, cts.Token());
  EXPECT_THROW(skipped.Wait(), Engine::OperationCanceledException);
  EXPECT_TRUE(skipped.IsCanceled());
  EXPECT_FALSE(ran);
  auto nested = Task<>::Run([] { return Task<>::Run([] { return 7; }); });
  EXPECT_EQ(nested.Result(), 7);

  Engine::ThreadPool stopped(1);
  stopped.Shutdown();
  auto refused = Task<>::Run([] { return 1; }, {}, stopped);
  EXPECT_THROW(refused.Wait(), Engine::InvalidOperationException);
}

TEST(TaskTest, WhenAllAndWhenAny) {
  std::vector<TaskCompletionSource<int>> sources(3);
  std::vector<Task<int>> tasks;
  for (auto& s : sources) tasks.push_back(s.Task());
  auto all = Task<>::WhenAll(tasks);
  auto any = Task<>::WhenAny(tasks);
  sources[2].SetResult(3);
  EXPECT_TRUE(any.IsCompleted());
  EXPECT_TRUE(any.Result() == tasks[2]);
  sources[0].SetResult(1);
  EXPECT_FALSE(all.IsCompleted());
  sources[1].SetResult(2);
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

  // First error in list order wins over a cancellation and a later error.
  TaskCompletionSource<> a, b, c;
  auto mixed = Task<>::WhenAll(std::vector<Task<>>{a.Task(), b.Task(), c.Task()});
  c.SetException(std::make_exception_ptr(std::logic_error("late")));
  a.SetCanceled();
  b.SetException(std::make_exception_ptr(std::runtime_error("first")));
  EXPECT_THROW(mixed.Wait(), std::runtime_error);
  TaskCompletionSource<> d;
  auto canceled = Task<>::WhenAll(std::vector<Task<>>{Task<>::CompletedTask(), d.Task()});
  d.SetCanceled();
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_TRUE(Task<>::WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
  EXPECT_THROW(Task<>::WhenAny(std::vector<Task<int>>{}), Engine::ArgumentException);

  // Many pool tasks at once.
  std::vector<Task<int>> work;
  for (int i = 0; i < 100; ++i) work.push_back(Task<>::Run([i] { return i * i; }));
  auto squares = Task<>::WhenAll(work).Result();
  for (int i = 0; i < 100; ++i) EXPECT_EQ(squares[i], i * i);
}

TEST(TaskTest, DelayAndCancellation) {
  auto delay = Task<>::Delay(5ms);
  delay.Wait();
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
  CancellationTokenSource cts;
  auto longDelay = Task<>::Delay(std::chrono::hours(1), cts.Token());
  EXPECT_FALSE(longDelay.IsCompleted());
  cts.Cancel();
  EXPECT_TRUE(longDelay.IsCanceled());
  EXPECT_TRUE(Task<>::Delay(1ms, cts.Token()).IsCanceled());
}

TEST(TaskTest, Coroutines) {
  TaskCompletionSource<int> a, b;
  auto sum = AddLater(a.Task(), b.Task());
  EXPECT_FALSE(sum.IsCompleted());
  a.SetResult(2);
  EXPECT_FALSE(sum.IsCompleted());
  std::thread([&] { b.SetResult(3); }).join();
  EXPECT_EQ(sum.Result(), 5);
  EXPECT_EQ(AddLater(Task<>::FromResult(1), Task<>::FromResult(1)).Result(), 2);

  auto failing = ThrowsAfterAwait(Task<>::FromResult(0));
  EXPECT_THROW(failing.Wait(), std::runtime_error);
  TaskCompletionSource<int> never;
  never.SetCanceled();
  auto awaitedCancel = ThrowsAfterAwait(never.Task());
  EXPECT_TRUE(awaitedCancel.IsCanceled());
  EXPECT_TRUE(CanceledBody().IsCanceled());

  QueueExecutor queue;
  TaskCompletionSource<int> value;
  std::thread::id resumedOn;
  auto text = ResumeVia(value.Task(), queue, &resumedOn);
  std::thread([&] { value.SetResult(8); }).join();
  EXPECT_FALSE(text.IsCompleted());
  queue.RunAll();
  EXPECT_EQ(text.Result(), "8");
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST(TaskTest, UnobservedErrorIsLogged) {
  Engine::LogCapture log;
  {
    TaskCompletionSource<int> s;
    s.SetException(std::make_exception_ptr(std::runtime_error("nobody looked")));
  }
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "nobody looked"), 1);
  {
    TaskCompletionSource<int> s;
    s.SetException(std::make_exception_ptr(std::runtime_error("seen")));
    EXPECT_THROW(s.Task().Wait(), std::runtime_error);
  }
  EXPECT_EQ(log.Count(Engine::LogType::Exception, "seen"), 0);
}

TEST(TaskTest, AbandonedTasksDoNotLeakOrCrash) {
  // A source dropped without a result: its waiters and continuations are simply never run
  // (the sanitizer build checks that nothing leaks through the continuation cycle).
  bool ran = false;
  {
    TaskCompletionSource<int> abandoned;
    auto next = abandoned.Task().ContinueWith([&](Task<int>) { ran = true; });
    auto all = Task<>::WhenAll(std::vector<Task<int>>{abandoned.Task(), Task<>::FromResult(1)});
    auto any = Task<>::WhenAny(std::vector<Task<int>>{abandoned.Task()});
    auto then = abandoned.Task().Then([](int v) { return v; });
    auto forwarded = Task<>::CompletedTask().Then([&] { return abandoned.Task(); });
  }
  EXPECT_FALSE(ran);
  Task<int> empty;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_THROW(empty.Wait(), Engine::InvalidOperationException);
  EXPECT_THROW(empty.ContinueWith([](Task<int>) {}), Engine::InvalidOperationException);
}
