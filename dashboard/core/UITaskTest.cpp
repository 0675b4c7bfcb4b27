/*
 * Runs the task wrappers over work that succeeds, fails or is cancelled, and checks what the user
 * would see and in which order. The indicator, the reactions and the error displays append to one
 * list of strings, so a single comparison covers both which calls were made and their order. A
 * task that is already finished when it is wrapped runs through within the starting call, so those
 * tests compare at once. A task finished later continues through the main thread's queue and needs
 * a step first. Defaults belong to the wrapper class, not to a wrapper object, so tests that
 * change them affect the wrappers made afterwards.
 */
#include "dashboard/core/TypedUITask.h"
#include "dashboard/core/UITask.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "dashboard/core/DashboardTest.h"
#include "engine/device/VeskMedia.h"
#include "platform/runtime/Log.h"

namespace VazDashboard {
namespace {

// A busy indicator that records its calls.
struct Indicator : IPresenter {
  // A reference rather than a copy, so that the indicator and the lambdas of a test write into the
  // same sequence. The list must outlive the indicator.
  std::vector<std::string>& calls;
  explicit Indicator(std::vector<std::string>& c) : calls(c) {}
  bool visible = false;
  bool IsVisible() const override { return visible; }
  IView* View() const override { return nullptr; }
  // Recorded even when already visible, which lets a test see repeated shows from overlapping
  // runs.
  void Show() override { calls.push_back("show"), visible = true; }
  void Hide() override { calls.push_back("hide"), visible = false; }
  void Destroy() override {}
  void OnViewDestroyed() override {}
};

class UITaskTest : public DashboardTest {
 protected:
  // The defaults must be in place before a test makes its wrappers, since a wrapper keeps the
  // display that was set when it was made. Only the plain wrapper is set up here; the typed one
  // has defaults of its own.
  void SetUp() override {
    DashboardTest::SetUp();
    indicator = std::make_shared<Indicator>(calls);
    UITask::SetActivityIndicator(indicator);
    UITask::SetErrorDialogDisplayer([this](const UserError& e) { calls.push_back("popup " + e.Title()); });
  }
  // The task has already failed when it is returned, so the whole failure path runs without
  // stepping the queue.
  static Engine::Task<> Failing(std::exception_ptr error) {
    return Engine::Task<>::FromException<void>(error);
  }

  // Declared before the indicator, which is built on a reference to it.
  std::vector<std::string> calls;
  std::shared_ptr<Indicator> indicator;
};

TEST_F(UITaskTest, ASucceedingTaskShowsAndHidesTheIndicatorOnly) {
  Engine::TaskCompletionSource<void> work;
  // The work is still pending here, so the starting call returns after the show and leaves the
  // hide for later.
  ToUITask(work.Task())
      .WithActivityIndicator()
      .OnError(Error::Unknown, [&] { calls.push_back("reaction"); })
      .FireAndForgetAsync();
  EXPECT_EQ(calls, (std::vector<std::string>{"show"}));
  // The lambda's copy of the source completes the same task. Waiting makes sure the work has ended
  // before the size is checked, so a missing "hide" can only mean that the continuation is still
  // queued.
  Engine::Task<>::Run([work] { work.SetResult(); }).Wait();
  EXPECT_EQ(calls.size(), 1u);  // comes back through the main thread's queue
  ASSERT_TRUE(StepUntilDone([&] { return calls.size() == 2; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
}

TEST_F(UITaskTest, AFailureRunsItsReactionThenShowsThePopup) {
  Engine::LogCapture log;
  auto cameraError = std::make_exception_ptr(
      VeskMedia::VeskMediaException("no camera", VeskMedia::VeskMediaError::CameraPermission));
  // An indicator passed in here is used directly; WithActivityIndicator is needed only to pick up
  // the default one.
  ToUITask(Failing(cameraError), indicator)
      .OnError(Error::CameraPermission, [&] { calls.push_back("camera reaction"); })
      .FireAndForgetAsync();
  // The hide comes last, so the indicator stays up while the reaction and the popup run.
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "camera reaction",
                                             "popup {ERROR_CAMERA_PERMISSION_TITLE}", "hide"}));
  EXPECT_TRUE(log.Contains("no camera"));

  // Both records are emptied so that the second run's checks can't be met by entries of the first.
  calls.clear();
  log.Clear();
  // Dropping the dialog removes only the popup; the reaction and the log entry stay.
  ToUITask(Failing(cameraError), indicator)
      .OnError(Error::CameraPermission, [&] { calls.push_back("camera reaction"); })
      .NoErrorDialog()
      .FireAndForgetAsync();
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "camera reaction", "hide"}));
  EXPECT_TRUE(log.Contains("no camera"));  // still logged
}

TEST_F(UITaskTest, ACancellationIsLeftAloneByFireAndForgetButShownByExecute) {
  Engine::LogCapture log;
  // The indicator is still hidden, but nothing is logged and no popup appears, although the
  // default display is set.
  ToUITask(Engine::Task<>::FromCanceled<void>()).WithActivityIndicator().FireAndForgetAsync();
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
  EXPECT_EQ(log.Entries().size(), 0u);

  calls.clear();
  // The same cancelled task now counts as a failure of unknown kind. The returned task
  // nevertheless ends successfully, because the failure has been dealt with by the popup and the
  // log.
  auto done = ToUITask(Engine::Task<>::FromCanceled<void>()).WithActivityIndicator().ExecuteAsync();
  EXPECT_TRUE(done.IsCompletedSuccessfully());
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "popup {ERROR_UNKNOWN_TITLE}", "hide"}));
  EXPECT_TRUE(log.Contains("OperationCanceledException"));
}

TEST_F(UITaskTest, IndicatorsAndDisplaysComeFromTheWrapperOrTheDefaults) {
  std::vector<std::string> own;
  auto mine = std::make_shared<Indicator>(own);
  // The default indicator is set too, so this shows that WithActivityIndicator doesn't replace one
  // given explicitly.
  EXPECT_EQ(ToUITask(Engine::Task<>::CompletedTask(), mine).WithActivityIndicator().Indicator(), mine);
  auto bare = ToUITask(Engine::Task<>::CompletedTask());
  // Having a default isn't enough: without WithActivityIndicator the wrapper has no indicator, and
  // the run below records nothing.
  EXPECT_EQ(bare.Indicator(), nullptr);
  bare.FireAndForgetAsync();
  EXPECT_TRUE(calls.empty());

  // A wrapper made before the default display was set has none; the root can clear the defaults.
  UITask::SetErrorDialogDisplayer(nullptr);
  // Made while no display is set. The one set on the next line arrives too late for it, so the
  // failure below shows no popup.
  UITask early(Failing(std::make_exception_ptr(std::runtime_error("early"))));
  UITask::SetErrorDialogDisplayer([&](const UserError&) { calls.push_back("late popup"); });
  early.FireAndForgetAsync();
  EXPECT_TRUE(calls.empty());
  UITask::SetActivityIndicator(nullptr);
  EXPECT_EQ(ToUITask(Engine::Task<>::CompletedTask()).WithActivityIndicator().Indicator(), nullptr);
}

// The wrapper over a task of a value: defaults of its own, the value or the default value, and a
// cancellation handled as a failure by both runs.
TEST_F(UITaskTest, ATypedWrapperEndsWithTheValueOrTheDefault) {
  // SetUp has already given the plain wrapper an indicator, so a null here proves that the
  // defaults are separate.
  EXPECT_EQ(TypedUITask<int>(Engine::Task<>::FromResult(5)).WithActivityIndicator().Indicator(), nullptr)
      << "the plain wrapper's defaults are not the typed one's";
  TypedUITask<int>::SetActivityIndicator(indicator);
  TypedUITask<int>::SetErrorDialogDisplayer(
      [this](const UserError& e) { calls.push_back("typed " + e.Title()); });

  auto value = TypedUITask<int>(Engine::Task<>::FromResult(5)).WithActivityIndicator().ExecuteAsync();
  ASSERT_TRUE(value.IsCompletedSuccessfully());
  // The value passes through unchanged; the indicator calls are the only side effect.
  EXPECT_EQ(value.Result(), 5);
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));

  Engine::LogCapture log;
  calls.clear();
  auto failed = TypedUITask<int>(
                    Engine::Task<>::FromException<int>(std::make_exception_ptr(std::runtime_error("lost"))))
                    .WithActivityIndicator()
                    .OnError(Error::Unknown, [&] { calls.push_back("reaction"); })
                    .ExecuteAsync();
  ASSERT_TRUE(failed.IsCompletedSuccessfully());
  // The failed work has no value, so the run ends successfully with the default int, 0. A caller
  // can't tell this from a real 0 by the result alone.
  EXPECT_EQ(failed.Result(), 0);
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "reaction", "typed {ERROR_UNKNOWN_TITLE}", "hide"}));
  EXPECT_TRUE(log.Contains("lost"));

  calls.clear();
  // Unlike the plain wrapper, this one logs a cancellation even when fired and forgotten. No
  // indicator was asked for and the dialog is off, so the list stays empty.
  TypedUITask<int>(Engine::Task<>::FromCanceled<int>()).NoErrorDialog().FireAndForgetAsync();
  EXPECT_TRUE(log.Contains("OperationCanceledException"));
  EXPECT_TRUE(calls.empty());
  // These defaults outlive the test, while the indicator and the lambda refer to this fixture, so
  // they are cleared here.
  TypedUITask<int>::SetActivityIndicator(nullptr);
  TypedUITask<int>::SetErrorDialogDisplayer(nullptr);
}

// Runs don't count their users of a shared indicator: each one shows it at its start and hides it
// at its end.
TEST_F(UITaskTest, OverlappingRunsHideTheSharedIndicatorWhenTheFirstEnds) {
  Engine::TaskCompletionSource<void> first, second;
  ToUITask(first.Task()).WithActivityIndicator().FireAndForgetAsync();
  ToUITask(second.Task()).WithActivityIndicator().FireAndForgetAsync();
  first.SetResult();
  Step();
  EXPECT_FALSE(indicator->IsVisible());  // while the second still runs
  second.SetResult();
  Step();
  // The second hide is recorded although the indicator was already hidden by the first.
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "show", "hide", "hide"}));
}

TEST_F(UITaskTest, AnErrorOfTheDisplayStillHidesTheIndicatorAndFailsExecute) {
  // A different exception type from the work's, so that the checks can tell which of the two
  // errors comes out.
  UITask::SetErrorDialogDisplayer([](const UserError&) { throw std::logic_error("display broke"); });
  auto done = ToUITask(Failing(std::make_exception_ptr(std::runtime_error("work"))))
                  .WithActivityIndicator()
                  .ExecuteAsync();
  // The display's error replaces the work's: a logic_error is thrown, not the runtime_error.
  EXPECT_THROW(done.Wait(), std::logic_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));

  calls.clear();
  Engine::LogCapture log;
  ToUITask(Failing(std::make_exception_ptr(std::runtime_error("work"))))
      .WithActivityIndicator()
      .FireAndForgetAsync();
  // The caller sees no exception here, and the hide has already happened before the error is
  // reported through the queue.
  EXPECT_EQ(calls, (std::vector<std::string>{"show", "hide"}));
  Step();  // the routine's error goes to the main thread's queue, which logs it
  EXPECT_TRUE(log.Contains("display broke"));

  // A wrapper without a task takes the failure path.
  UITask::SetErrorDialogDisplayer([&](const UserError& e) { calls.push_back("popup " + e.Title()); });
  // The popup display was just put back because the throwing one would otherwise still be the
  // default for the next wrapper.
  calls.clear();
  UITask(Engine::Task<>()).FireAndForgetAsync();
  // No indicator was requested, so the popup stands alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"popup {ERROR_UNKNOWN_TITLE}"}));
}

}  // namespace
}  // namespace VazDashboard
