/*
 * Runs the countdown as a routine: the text that Awake hid is shown, renumbered and scaled once
 * per number, then hidden again. The routine finishes only when both the numbers and the start
 * signal are done, so a caller that awaits it can go on straight after.
 */
#include "activities/counting/balloon/CountIndicator.h"

#include <memory>

#include "engine/extensions/EngineExtension.h"
#include "platform/anim/Tween.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"

namespace ZentriExerciseBalloonPop {

void CountIndicator::Awake() {
  if (startCount) startCount->gameObject()->SetActive(false);
}

void CountIndicator::OnDestroy() {
  if (startCount) Engine::Tweens::Kill(startCount->transform());
}

Engine::Routine CountIndicator::StartCount(std::string audioPath) {
  co_await StartCountAnimation(startSignalCount, std::move(audioPath));
}

Engine::Routine CountIndicator::StartCountAnimation(int count, std::string audioPath) {
  co_await Engine::WaitForSeconds(startCountDelayTime);
  // The callback holds its own share of the flag, so it can still write to it after the routine is
  // gone. An empty path sets the flag at once, so the last wait needs no callback then.
  auto ended = std::make_shared<bool>(false);
  EngineExtension::PlayOneShotSound(audioPath, soundFolder, 0, [ended] { *ended = true; });
  if (audioPath.empty()) *ended = true;
  for (int k = count; k >= 1; --k) {
    if (startCount) {
      startCount->gameObject()->SetActive(true);
      startCount->SetText(std::to_string(k));
    }
    CountScaleAnimation();
    co_await Engine::WaitForSeconds(1);
  }
  if (startCount) startCount->gameObject()->SetActive(false);
  Engine::WaitUntil signalEnded([ended] { return *ended; });
  co_await signalEnded;
}

void CountIndicator::CountScaleAnimation() {
  // Both steps read entries 0 and 1 of each list, so a shorter list skips the scaling. The default
  // steps take 0.2 + 0.3 seconds and end before the next number.
  if (!startCount || startCountScaleValues.size() < 2 || startCountScaleDelayTimes.size() < 2 ||
      startCountScaleEases.size() < 2)
    return;
  auto* t = startCount->transform();
  auto sequence = Engine::Tweens::CreateSequence();
  sequence.Append(Engine::TweenScale(t, startCountScaleValues[0], startCountScaleDelayTimes[0])
                      .SetEase(startCountScaleEases[0]));
  sequence.Append(Engine::TweenScale(t, startCountScaleValues[1], startCountScaleDelayTimes[1])
                      .SetEase(startCountScaleEases[1]));
  // OnDestroy kills by this transform, which is how it finds a sequence still running.
  sequence.SetTarget(t);
}

}  // namespace ZentriExerciseBalloonPop
