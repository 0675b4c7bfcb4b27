#pragma once
// A clock face: elapsed minutes and seconds as two-digit texts and a second hand that turns
// `Speed` times per second while the clock runs.
#include "engine/widgets/CountingUI.h"
#include "platform/ui/Text.h"

class TimerCountingUI : public CountingUI {
 public:
  Engine::Ref<Engine::Text> Minute;
  Engine::Ref<Engine::Text> Second;
  Engine::Ref<Engine::Transform> SecondHands;
  float Speed = 0.1f;

  void PlayTimer() { PlayCountingUI(); }
  void PauseTimer() { StopCountingUI(); }
  // Stops, clears the time, resets the hand and shows "00" "00".
  void StopTimer();

  // "{0:00}" minutes and seconds of `seconds` into the two texts.
  static void ShowTime(float seconds, Engine::Text* minute, Engine::Text* second);
  // Turns `hand` by this frame's share of `speed` turns per second.
  static void TurnHand(Engine::Transform* hand, float speed);

 protected:
  void Awake() override;
  void Update() override;
};
