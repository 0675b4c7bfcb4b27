#include "core/threading/TaskExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "core/threading/ThreadingWorldTest.h"
#include "platform/runtime/Log.h"

namespace Utils::Engine {
namespace {

using ::Engine::Task;
using ::Engine::TaskCompletionSource;
using ::Engine::TaskStatus;

class TaskExtensionsTest : public ThreadingTestWorld {
 protected:
  void SetUp() override {
    ThreadingTestWorld::SetUp();
    Step();
  }
  // Steps frames until the task has completed (the hand-over from the pool takes real time).
  template <class T>
  static void StepUntilDone(const Task<T>& task) {
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      Step();
      if (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(task.IsCompleted());
  }
  template <class T>
  static std::string ErrorText(const Task<T>& task) {
    try {
      std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
};

TEST_F(TaskExtensionsTest, ACallbackOnAFinishedTaskWaitsForTheMainThreadPass) {
  bool ran = false, onMain = false;
  auto returned = TaskExtensions::ContinueWithEngine(
      Task<>::CompletedTask(),
      [&](Task<void>) {
        ran = true;
        onMain = MainThreadScheduler::IsRunningOnMainThread();
      },
      TaskContinuationOptions::ExecuteSynchronously);
  EXPECT_FALSE(ran);  // queued, not run inside the call
  EXPECT_EQ(MainThreadScheduler::JobCount(), 1);
  Step();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(onMain);
  EXPECT_EQ(returned.Status(), TaskStatus::RanToCompletion);
}

TEST_F(TaskExtensionsTest, AValueReturnedByTheCallbackIsTheResult) {
  std::thread::id completedOn;
  auto source = Task<>::Run([] { return std::string("six times seven"); });
  auto returned = TaskExtensions::ContinueWithEngine(
      source, [](Task<std::string> done) { return static_cast<int>(done.Result().size()) * 3; });
  auto after = returned.ContinueWith([&](Task<int>) { completedOn = std::this_thread::get_id(); });
  StepUntilDone(returned);
  EXPECT_EQ(returned.Result(), 45);
  after.Wait();
  EXPECT_EQ(completedOn, std::this_thread::get_id());  // completed on the main thread
}

TEST_F(TaskExtensionsTest, AFaultedOrCanceledSourceStillRunsTheCallback) {
  for (auto status : {TaskStatus::Faulted, TaskStatus::Canceled}) {
    TaskCompletionSource<int> source;
    TaskStatus seen = TaskStatus::Running;
    auto returned =
        TaskExtensions::ContinueWithEngine(source.Task(), [&](Task<int> done) { seen = done.Status(); });
    std::thread([&] {
      if (status == TaskStatus::Faulted)
        source.SetException(std::make_exception_ptr(::Engine::IOException("read failed")));
      else
        source.SetCanceled();
    }).join();
    StepUntilDone(returned);
    EXPECT_EQ(seen, status);
    EXPECT_EQ(returned.Status(), TaskStatus::RanToCompletion);
  }
}

TEST_F(TaskExtensionsTest, AThrowingCallbackFailsTheReturnedTaskWithoutALogEntry) {
  ::Engine::LogCapture capture;
  auto returned = TaskExtensions::ContinueWithEngine(Task<>::FromResult(1), [](Task<int>) -> std::string {
    throw ::Engine::InvalidDataException("bad reply");
  });
  StepUntilDone(returned);
  EXPECT_TRUE(returned.IsFaulted());
  EXPECT_EQ(ErrorText(returned), "bad reply");
  EXPECT_EQ(capture.Count(::Engine::LogType::Exception), 0);
}

TEST_F(TaskExtensionsTest, StateIsHandedToTheCallback) {
  auto plain = TaskExtensions::ContinueWithEngine(
      Task<>::CompletedTask(),
      [](Task<void>, const std::any& state) { EXPECT_EQ(std::any_cast<int>(state), 7); }, std::any(7));
  auto valued = TaskExtensions::ContinueWithEngine(
      Task<>::FromResult(2),
      [](Task<int> done, const std::any& state) {
        return std::any_cast<std::string>(state) + std::to_string(done.Result());
      },
      std::any(std::string("v")), TaskContinuationOptions::OnlyOnRanToCompletion);
  StepUntilDone(plain);
  StepUntilDone(valued);
  EXPECT_EQ(plain.Status(), TaskStatus::RanToCompletion);
  EXPECT_EQ(valued.Result(), "v2");
}

TEST_F(TaskExtensionsTest, OptionsThatRuleOutTheOutcomeCancelTheReturnedTask) {
  struct Case {
    TaskContinuationOptions options;
    bool fault;
    bool runs;
  };
  for (auto c : {Case{TaskContinuationOptions::OnlyOnRanToCompletion, true, false},
                 Case{TaskContinuationOptions::OnlyOnRanToCompletion, false, true},
                 Case{TaskContinuationOptions::OnlyOnFaulted, false, false},
                 Case{TaskContinuationOptions::OnlyOnFaulted | TaskContinuationOptions::ExecuteSynchronously,
                      true, true},
                 Case{TaskContinuationOptions::NotOnCanceled, true, true}}) {
    auto source = c.fault ? Task<>::FromException<int>(std::make_exception_ptr(std::runtime_error("x")))
                          : Task<>::FromResult(1);
    bool ran = false;
    auto returned = TaskExtensions::ContinueWithEngine(
        source, [&](Task<int>) { ran = true; }, c.options);
    StepUntilDone(returned);
    EXPECT_EQ(ran, c.runs) << static_cast<int>(c.options);
    EXPECT_EQ(returned.Status(), c.runs ? TaskStatus::RanToCompletion : TaskStatus::Canceled);
  }
}

TEST_F(TaskExtensionsTest, MissingSourceOrCallback) {
  EXPECT_THROW(TaskExtensions::ContinueWithEngine(Task<int>(), [](Task<int>) {}),
               ::Engine::InvalidOperationException);
  auto emptyFunction =
      TaskExtensions::ContinueWithEngine(Task<>::FromResult(1), std::function<int(Task<int>)>());
  auto nullPointer =
      TaskExtensions::ContinueWithEngine(Task<>::CompletedTask(), static_cast<void (*)(Task<void>)>(nullptr));
  StepUntilDone(emptyFunction);
  StepUntilDone(nullPointer);
  for (auto error : {emptyFunction.Exception(), nullPointer.Exception()})
    EXPECT_THROW(std::rethrow_exception(error), std::bad_function_call);
}

}  // namespace
}  // namespace Utils::Engine
