#pragma once
// One flash card: a back face and a front face with the keyword picture under its rub-off cover,
// and two labels (the hint shown while covered, the keyword). The card runs its own movements
// (glide onto the carousel, turn face up, pulse, bob, drop into the hats, flight to the review row
// and back) and reports to the game manager, whose stage decides what a tap does.
#include <array>
#include <memory>
#include <string>

#include "platform/anim/AnimationCurve.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace FlashCards {

class FlashCardsGameManager;
class FlashCardRemoveImage;

VESK_ENUM(CardState, int, Back = 0, CardMove = 1, Flipping = 2, FrontAble = 3, FrontNotAble = 4,
          MoveToHat = 5, NarrationAble = 6, NarrationNotAble = 7)

class FlashCardsCard : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
 public:
  // Set in the scene: the card's own face image and its two colours (back, front), the keyword
  // picture, the cover's raw image with its cover, the labels, the reveal's particles and curves.
  Engine::Ref<Engine::Image> face;
  std::array<Engine::Color, 2> cardImage{Engine::Color{0.25f, 0.45f, 0.85f, 1}, Engine::Color{1, 1, 1, 1}};
  // The pictures of the two faces (back, front); none keeps the face's own picture.
  std::array<std::shared_ptr<Engine::Sprite>, 2> faceSprite;
  Engine::Ref<Engine::Image> keywordImage;
  Engine::Ref<Engine::RawImage> grayImage;
  Engine::Ref<FlashCardRemoveImage> remove;
  std::array<Engine::Ref<Engine::Text>, 2> text;
  Engine::Ref<Engine::ParticleSystem> particleEff;
  Engine::AnimationCurve cardFlipAniCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  Engine::AnimationCurve idleAniCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
  Engine::AnimationCurve animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  float yv = 5;

  CardState State() const { return state_; }
  void SetState(CardState s) { state_ = s; }
  int PosIndex() const { return posIndex_; }
  void SetPosIndex(int p) { posIndex_ = p; }
  float Angle() const { return angle_; }
  void SetAngle(float a) { angle_ = a; }
  const std::shared_ptr<Engine::AudioClip>& SoundClip() const { return testClip_; }
  void SetSoundClip(std::shared_ptr<Engine::AudioClip> clip) { testClip_ = std::move(clip); }
  FlashCardsGameManager* Gamemanager() const { return gamemanager_.Get(); }
  // Out of line: a handle is made from the complete type.
  void SetGamemanager(FlashCardsGameManager* m);
  // The keyword as shown (line breaks kept) and with every line break as one space.
  std::string Word() const;
  std::string SpacedWord() const;

  void SetKeywordText(const std::string& word);
  void SetKeywordImage(const std::shared_ptr<Engine::Sprite>& sprite);
  void SetCardImage(bool front);
  void MakeCard();
  void OnClick();
  void StartFlip();
  void StartTutorialCardFlip(bool faceUp);
  void StartCardIntro(Engine::Vector3 position, Engine::Vector3 scale, Engine::Vector3 rotation);
  void StartCardAnimation();
  void StopCardAnimation();
  void StartCardIdle(bool toSelect);
  void StopCardIdle();
  bool Pulsing() const { return static_cast<bool>(idle_); }
  void FinishPaint();
  void StartReview(Engine::Vector3 position);
  void EndReview();
  void StartMoveCard(float moveX);
  void SetCardScale(float x);
  // The carousel's colour over the face (its alpha fades a card in and out at the path's ends).
  void SetTint(Engine::Color c);
  Engine::Color Tint() const { return tint_; }
  void SetCardFirst(float x) { SetCardScale(x); }

  void OnPointerClick(Engine::PointerEventData&) override { OnClick(); }

 private:
  void SetTurn(float angle);
  Engine::Routine GlideToCentre();
  Engine::Routine TurnFaceUp();
  Engine::Routine TutorialTurn(bool faceUp);
  Engine::Routine Glide(Engine::Vector3 position, Engine::Vector3 scale, Engine::Vector3 rotation);
  Engine::Routine Bob();
  Engine::Routine Pulse(bool toSelect);
  Engine::Routine SayWord();
  Engine::Routine Drop();
  Engine::Routine FlyToReview(Engine::Vector3 position);
  Engine::Routine BackToHats();
  Engine::Routine PlayInReview();
  Engine::Routine Slide(float moveX);

  CardState state_ = CardState::Back;
  int posIndex_ = 0;
  float angle_ = 0;
  bool frontShown_ = false;
  Engine::Color tint_{1, 1, 1, 1};
  std::shared_ptr<Engine::AudioClip> testClip_;
  Engine::Ref<FlashCardsGameManager> gamemanager_;
  Engine::RoutineHandle idle_, bob_;
};

}  // namespace FlashCards
