#pragma once
// An activity's rounds as one routine. Each round, in order: `present` shows it up to where it takes
// an answer, `open` lets the answer in, the flow waits until `answered` holds, `close` shuts the
// answer out, `feedback` plays, the gauge counts the round (with its effect), `leave` clears the
// scene; then the next
// round, until `total` have been played. Every step may be left out. The activity plays its outro
// after the routine.
//
//   co_await Activities::PlayRounds(RoundIdx, QUESTION_COUNT, {
//       .present = [this] { return PresentRound(); },
//       .open = [this] { choices.Unlock(); },
//       .answered = [this] { return IsDone; },
//       ...}, countingUI.Get());
//   FinishWithOutro();
//
// The steps are kept in the routine while it runs; a step that is a routine is best a member
// function called from the step (a lambda coroutine would keep its captures in the lambda).
//
// The other parts of an activity get their host the same way, when they are made: callbacks, or a
// small interface the part declares and its host fills in, instead of fetching the manager's
// instance to read and write its fields.
//
//   panel->OnRecord = [self](const Data& record) { if (self) self->LogRecord(record); };
//
//   class PhotoBookCard {           // the card declares what it asks of its game
//    protected:
//     virtual Engine::Transform* AnswerSpot() const = 0;
//     virtual void RecordRelease() = 0;
//   };
#include <functional>

#include "activities/common/RoundCounter.h"
#include "engine/widgets/CountingUI.h"
#include "platform/scene/Routine.h"

namespace Activities {

struct RoundSteps {
  std::function<Engine::Routine()> present{};
  std::function<void()> open{};
  std::function<bool()> answered{};
  std::function<void()> close{};
  std::function<Engine::Routine()> feedback{};
  std::function<Engine::Routine()> leave{};
  // The flow waits for the gauge's count effect before `leave`.
  bool waitForGauge = false;
};

// Plays rounds `round` .. `total` - 1 from the first (`round` is reset), counting each on `gauge`
// when there is one.
Engine::Routine PlayRounds(RoundCounter& round, int total, RoundSteps steps,
                           GaugeCountCountingUI* gauge = nullptr);

}  // namespace Activities
