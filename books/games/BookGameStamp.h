#pragma once
// The stamp game after a page: the child takes the stamp from its button and prints random
// stamps in random colours and sizes on the frame; the first print gives the book back.
#include <memory>
#include <vector>

#include "books/games/BookGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Game {

class BookGameStamp : public BookGameManager {
 public:
  // Idle seconds before a hint; seconds the reminder shows.
  static constexpr float AffordanceTime = 7, ReminderTime = 1.72f;

  // Set in the page template.
  std::vector<std::shared_ptr<Engine::Sprite>> stamps;
  std::vector<std::shared_ptr<Engine::AudioClip>> stampAudios;
  std::vector<Engine::Color> stampColors;
  float minScale = 0.5f, maxScale = 1.5f;
  float AffordanceMinScale = 1, AffordanceMaxScale = 1.3f;
  float durationTime = 2;
  int aniActionCount = 2;
  std::shared_ptr<Engine::AudioClip> narrAudio, appearAudio, effectTapAudio;

  BookGameStamp() { type = GameType::Stamp; }

  void StopPlayGame() override;
  void ResetGame() override;
  void OnSticth();
  void SetStamp();
  void StampCountUp(Engine::Vector3 position);
  void Initialize();

  bool Initialized() const { return initialized; }
  bool IsPlaying() const { return isPlaying; }
  bool IsSwitch() const { return isSwitch; }
  bool IsEnd() const { return isEnd; }
  int StampCount() const { return stampCount; }
  int AffordanceNarrCount() const { return affordanceNarrCount; }
  bool AbleTimeAdd() const { return ableTimeAdd; }
  float IdleTime() const { return time; }
  Engine::GameObject* Frame() const { return frame.Get(); }
  Engine::Button* StampButton() const { return button.Get(); }
  Engine::GameObject* Reminder() const { return reminder.Get(); }
  // The index of the colour a print draws among `count` colours; -1 (no draw) without colours.
  static int DrawColorIndex(int count);

 protected:
  void InitGame() override;
  void Update() override;

 private:
  void FindParts();
  void HideSlots();
  void SetFrameHits(bool on);
  Engine::Routine Opening();
  Engine::Routine Affordance();
  Engine::Routine Remind();
  Engine::Routine TapEffectOff(Engine::Ref<Engine::GameObject> effect);

  bool initialized = false, isPlaying = false, isSwitch = false, isEnd = true;
  int stampCount = 0;
  float time = 0;
  bool ableTimeAdd = true;
  int affordanceNarrCount = 0;
  int clickListener = -1;
  Engine::Ref<Engine::GameObject> frame, phase1, phase2, reminder;
  Engine::Ref<Engine::Animator> phase1Animator, phase2Animator, reminderAnimator;
  Engine::Ref<Engine::Button> button;
  Engine::RoutineHandle affordance, remind;
  std::unique_ptr<Engine::PointerEventData> pointer;
};

}  // namespace VeskBook2::Game
