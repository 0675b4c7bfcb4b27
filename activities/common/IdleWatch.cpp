/*
 * Adds up frame time while the activity is watching and runs its callback when the rule says the
 * prompt is due. Update gathers the activity's answer, the mouse button and the frame time;
 * Advance decides from those values and the count, so it can also be driven by hand.
 */
#include "activities/common/IdleWatch.h"

#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace Activities {

IdleWatch* IdleWatch::Add(Engine::GameObject* owner, std::function<bool()> watching, Action onIdle,
                          IdleRule rule) {
  auto* watch = owner->AddComponent<IdleWatch>();
  watch->watching_ = std::move(watching);
  watch->onIdle_ = std::move(onIdle);
  watch->rule_ = rule;
  return watch;
}

bool IdleWatch::Advance(bool watching, bool pressed, bool held, float dt) {
  if (!watching) {
    if (!rule_.pauseKeepsCount) elapsed_ = 0;
    return false;
  }
  // Tested before time is added, so a restarting frame adds nothing and can't be due.
  if ((rule_.pressRestarts && pressed) || (rule_.holdRestarts && held)) {
    elapsed_ = 0;
    return false;
  }
  elapsed_ += dt;
  if (rule_.atLimit ? elapsed_ < rule_.seconds : elapsed_ <= rule_.seconds) return false;
  // The excess is dropped: with a limit of 10, a count of 11 goes back to 0, not 1.
  elapsed_ = 0;
  return true;
}

void IdleWatch::Update() {
  // An empty `watching_` counts as not watching.
  bool watching = watching_ && watching_();
  if (Advance(watching, Engine::Input::GetMouseButtonDown(0), Engine::Input::GetMouseButton(0),
              Engine::Time::deltaTime()) &&
      onIdle_)
    onIdle_();
}

}  // namespace Activities
