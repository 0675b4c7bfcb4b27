/*
 * Runs an activity's rounds as one coroutine that waits for the routine steps, the answer and, if
 * asked, the gauge. The steps and the flow share the caller's counter by reference, so it must
 * outlive the routine; it ends at `total`.
 */
#include "activities/common/RoundFlow.h"

#include <memory>

namespace Activities {

Engine::Routine PlayRounds(RoundCounter& round, int total, RoundSteps steps, GaugeCountCountingUI* gauge) {
  // Held as a Ref across the waits, so a gauge destroyed meanwhile is skipped in later rounds.
  Engine::Ref<GaugeCountCountingUI> counter = gauge;
  for (round.Reset(); !round.Finished(total); ++round) {
    if (steps.present) co_await steps.present();
    if (steps.open) steps.open();
    if (steps.answered) {
      Engine::WaitUntil answered(steps.answered);
      co_await answered;
    }
    if (steps.close) steps.close();
    if (steps.feedback) co_await steps.feedback();
    if (counter && steps.waitForGauge) {
      // Shared by both lambdas, so the flag stays valid for as long as the gauge keeps its
      // callback.
      auto counted = std::make_shared<bool>(false);
      counter->Counting(true, [counted] { *counted = true; });
      Engine::WaitUntil stepped([counted] { return *counted; });
      co_await stepped;
    } else if (counter) {
      counter->Counting(true, {});
    }
    if (steps.leave) co_await steps.leave();
  }
}

}  // namespace Activities
