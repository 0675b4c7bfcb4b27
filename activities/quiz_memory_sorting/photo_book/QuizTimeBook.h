#pragma once
// The pieces of the photo book: a page with its image slot and text slot, the choice card the child
// drags (a photo or a word card), the last page, and the relay of the page-turn animation's events.
// Each reaches the game through QuizTimeGameManager::Instance().
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoBookGameCard.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QuizTime {

// One open page: slot 0 asks for a photo, slot 1 for a word in its blank.
class QuizTimePage : public PhotoBook::PhotoBookPage {
 public:
  std::array<Engine::Ref<Engine::GameObject>, 2> pages;
  // The text slot's blanks: 0 before its question, 1 during it.
  std::array<Engine::Ref<Engine::Image>, 2> blanks;
  // Blank tints by series.
  std::vector<Engine::Color> emptySprite;
  // The side flash over its second: 0 white, 1 the highlight colour.
  Engine::AnimationCurve aniClip{{{0, 0}, {0.5f, 1}, {1, 0}}};

  void SetTextColor(int index, Engine::Color color);
  void CreatePage(bool rightHand, int count);
  void SetBackgroundImgae(int index);
  void SetEmpty(int series);
  void SetQuizText(int slot, const std::string& text);
  // The slot's answer spot (slot 0: first child of the slot, slot 1: its sixth); none when hidden.
  Engine::Transform* GetAnswerPos(int slot) const;
  void ChangeTextColor(int slot);
  void RemoveEmptyBlock();
  void ClickButton(int button) override;
  // The side flash of a slot runs.
  bool flashing() const { return flashing_; }

 protected:
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  Engine::Routine SideFlash(int slot);
  bool flashing_ = false;
};

class QuizTimeGameManager;

// A choice card on the rope: dragged onto the current slot's answer spot.
class QuizTimePhoto : public PhotoBook::PhotoBookGameCard<QuizTimeGameManager> {
 public:
  bool typePhoto = true;

  void SetPhoto(bool right, const std::string& keyword, std::shared_ptr<Engine::Sprite> picture);
  void SetText(bool right, const std::string& keyword, const std::string& shown);

 private:
  Engine::Transform* AnswerSpot() const override;
  void RecordRelease() override;
  Engine::Routine Arrive() override;
  void FlyStep() override;
};

// The book's last page, with its own replay button.
class QuizTimeLastPage : public PhotoBook::PhotoBookLastPage {
 public:
  void ClickButton();
};

// On the turning sheet's animation: its events to the game.
class QuizTimeAnimation : public Engine::MonoBehaviour {
 protected:
  void Awake() override;
};

// On the back button: every sound stops, the unit is reported closed with the back button and the
// app goes back to the previous scene; once (the button stops taking taps).
class QuizTimeBackButton : public Engine::MonoBehaviour {
 public:
  void OnClick();

 protected:
  void Awake() override;
};

// Marks the stage the book lies on.
class QuizTimeStage : public Engine::MonoBehaviour {};

}  // namespace QuizTime
