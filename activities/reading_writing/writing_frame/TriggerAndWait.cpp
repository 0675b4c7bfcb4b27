/*
 * Turns the completion callback of a trigger into a wait, through one flag that the callback sets
 * and the routine polls.
 */
#include "activities/reading_writing/writing_frame/TriggerAndWait.h"

#include <memory>

#include "engine/extensions/EngineExtension.h"

namespace WritingFrame {

Engine::Routine TriggerAndWait(Engine::Animator* animator, Engine::MonoBehaviour* host, std::string trigger) {
  if (!animator || !host) co_return;
  // Shared with both lambdas, so a callback that comes after this routine is gone still has a flag
  // to write to.
  auto done = std::make_shared<bool>(false);
  EngineExtension::SetTrigger(animator, trigger, host, [done] { *done = true; });
  Engine::WaitUntil ended([done] { return *done; });
  co_await ended;
}

}  // namespace WritingFrame
