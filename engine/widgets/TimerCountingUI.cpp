#include "engine/widgets/TimerCountingUI.h"

#include <cmath>
#include <string>

#include "platform/runtime/Format.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace {

// "{0:00}" of `value`; the clock's usual two digits are written straight away (it shows them
// every frame).
std::string TwoDigits(int value) {
  if (value < 0 || value > 99) return Engine::Format("{0:00}", value);
  return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

void TimerCountingUI::ShowTime(float seconds, Engine::Text* minute, Engine::Text* second) {
  if (minute) minute->SetText(TwoDigits(static_cast<int>(seconds / 60.0f)));
  if (second) second->SetText(TwoDigits(static_cast<int>(std::fmod(seconds, 60.0f))));
}

void TimerCountingUI::TurnHand(Engine::Transform* hand, float speed) {
  if (!hand) return;
  float degrees = std::fmod(Engine::Time::deltaTime() * 360.0f * speed, 360.0f);
  hand->Rotate(Engine::Vector3(0, 0, -1) * degrees);
}

void TimerCountingUI::Awake() {
  CountingUI::Awake();
  ShowTime(0, Minute.Get(), Second.Get());
}

void TimerCountingUI::Update() {
  TimeUpdate();
  if (!isPlaying) return;
  ShowTime(time, Minute.Get(), Second.Get());
  TurnHand(SecondHands.Get(), Speed);
}

void TimerCountingUI::StopTimer() {
  StopCountingUI();
  time = 0;
  if (SecondHands) SecondHands->SetLocalRotation(Engine::Quaternion::identity());
  ShowTime(0, Minute.Get(), Second.Get());
}
