#pragma once
// The numbers card-flip play after the numbers colouring: two cards, the lesson's two numbers on
// their fronts; the back of number n carries n copies of the character just coloured. A tapped
// front says its number and turns over, a tapped back says its counting phrase and turns back.
// Once each card has been tapped twice the done button shows; done turns both cards to their
// backs, captures the screen (saved, not uploaded) and ends with the outro. Idle prompts pulse the
// card to tap next. A row whose numbers have no card back or too few character places is refused:
// no intro, only the back button works.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/colour/colouringplay/ColoringPlay.h"
#include "activities/common/ColoringScreenCapture.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Zentri {

// The learning record of one tap: the word of the tapped face and whether the done button showed.
struct ColoringNumbersData {
  std::string interactedWord;
  bool inReview = false;
  VESK_RECORD(ColoringNumbersData, interactedWord, inReview)
};

class NumbersColoringPlayManager : public Colouring::ColoringPlay {
 public:
  enum class GameState { none = 0, wait = 1, play = 2 };
  enum class Side { left = 0, right = 1 };

  static constexpr const char* SceneName = "Exercise_NumbersColoringPlay";
  static constexpr const char* Sound = "Sounds_coloring";
  static NumbersColoringPlayManager* Instance();

  // Settings.
  float AffordanceTime = 5;
  float AffordanceDuration = 0.2f;
  int SideCount = 2;
  int exerciseID = 0;
  std::string affordanceSound;

  // Scene references.
  Engine::Ref<Engine::Camera> mainCamera;
  Engine::Ref<Engine::GameObject> cardLeft, cardRight;
  std::vector<Engine::Ref<Engine::GameObject>> cardBack;  // element n - 1: the back of number n
  Engine::Ref<Engine::GameObject> outglowLeft, outglowRight;
  Engine::Ref<Engine::Canvas> mainCanvas;
  Engine::AnimationCurve cardFlipAniCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  Engine::Ref<Engine::Button> doneButton, backButton;
  Engine::Ref<ColoringScreenCapture> capture;

  // State.
  std::vector<Engine::Vector3> objPointList;
  GameState state = GameState::wait;
  float timer = 0;
  std::vector<int> afforCount;
  std::vector<bool> isColoringShow;
  bool isClear = false;
  bool isFirstAffor = false;
  std::vector<std::string> soundTextFront, soundTextBack;
  std::vector<std::shared_ptr<Engine::AudioClip>> numberCountSound, coloringCountSound;
  std::shared_ptr<Engine::AudioClip> cardFlipSound;
  // The coloured characters, left card's first.
  std::vector<Engine::Ref<Colouring::ColoringItem>> characters;

  Engine::Camera* MainCamera() const { return mainCamera.Get(); }
  Engine::GameObject* CardLeft() const { return cardLeft.Get(); }
  Engine::GameObject* CardRight() const { return cardRight.Get(); }
  const std::vector<Engine::Ref<Engine::GameObject>>& CardBack() const { return cardBack; }
  Engine::GameObject* OutglowLeft() const { return outglowLeft.Get(); }
  Engine::GameObject* OutglowRight() const { return outglowRight.Get(); }
  Engine::Canvas* MainCanvas() const { return mainCanvas.Get(); }
  const Engine::AnimationCurve& CardFlipAniCurve() const { return cardFlipAniCurve; }

  int LeftNumber() const { return numbers_[0]; }
  int RightNumber() const { return numbers_[1]; }
  // The back of number n; none outside the backs.
  Engine::GameObject* BackOf(int number) const;
  // A check of the row failed: nothing plays, only back works.
  bool refused() const { return !failedChecks_.empty(); }
  const std::vector<std::string>& failedChecks() const { return failedChecks_; }
  bool introEnded() const { return introEnded_; }

  void OnClickDoneButton();
  void OnClickBackButton();
  void ResetTimer() { timer = 0; }

  // The side length of the left and right card's characters for an exercise.
  static Engine::Vector2 CharacterSizes(int exercise);
  // The sprite of a card front.
  static std::string FrontSpritePath(int exercise, int number);
  // The angle of a turn at which the shown face gives way to the other one.
  static float SwapAngle(Engine::Vector3 face, Engine::Vector3 camera);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool Require(bool holds, std::string_view check);
  void ReadPoints();
  void ReadSounds();
  void ApplyFronts();
  void CreateCharacters();
  bool CheckRow();
  void TapFront(Side side);
  void TapBack(Side side);
  void Record(const std::string& word) const;
  void Prompt();
  void StopPrompt(Engine::GameObject* object);
  Engine::Routine Pulse(Engine::Ref<Engine::GameObject> object);
  Engine::Routine FrontToBack(Side side);
  Engine::Routine BackToFront(Side side);
  Engine::Routine Turn(Engine::Ref<Engine::GameObject> shown, Engine::Ref<Engine::GameObject> next,
                       Engine::Ref<Engine::GameObject> glow);
  Engine::Routine Done();
  Engine::GameObject* Front(Side side) const { return side == Side::left ? CardLeft() : CardRight(); }
  Engine::GameObject* Glow(Side side) const { return side == Side::left ? OutglowLeft() : OutglowRight(); }
  Engine::GameObject* Back(Side side) const { return BackOf(numbers_[static_cast<size_t>(side)]); }
  Engine::GameObject* TappedCard() const;

  int numbers_[2] = {0, 0};
  bool hasRow_ = false;
  std::string introSentence_, introSentenceAudio_, soundBG_;
  std::vector<std::string> outroSentence_, outroSentenceAudio_, numbersSound_;
  std::string soundSfx_;
  std::vector<std::string> failedChecks_;
  bool introEnded_ = false;
  bool backPressed_ = false;
};

}  // namespace Zentri
