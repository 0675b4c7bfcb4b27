#pragma once
// The pieces of the photo book: a page with its image slot and text slot, the choice card the child
// drags (a photo or a word card), the last page, and the relay of the page-turn animation's events.
// Each reaches the game through QuizTimeGameManager::Instance().
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "platform/runtime/Math.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QuizTime {

// One open page: slot 0 asks for a photo, slot 1 for a word in its blank.
class QuizTimePage : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> pageBackground;
  // The page's backdrop tints: 0 a left-hand page, 1 a right-hand page.
  std::vector<Engine::Color> pageSprites;
  std::array<Engine::Ref<Engine::GameObject>, 2> pages;
  std::array<Engine::Ref<Engine::Image>, 2> pageImage;
  std::array<Engine::Ref<Engine::Text>, 2> pageText;
  std::array<Engine::Ref<Engine::GameObject>, 2> pageMask;
  std::array<Engine::Ref<Engine::Image>, 2> pageSide;
  // The text slot's blanks: 0 before its question, 1 during it.
  std::array<Engine::Ref<Engine::Image>, 2> blanks;
  // Blank tints by series.
  std::vector<Engine::Color> emptySprite;
  // Replay-button offset: 2 on a right-hand page.
  int buttonTemp = 0;
  // The slots' replay buttons.
  std::array<Engine::Ref<Engine::Button>, 2> buttons;

  std::array<Engine::Color, 2> textColor{Engine::Color::black(), Engine::Color::red()};

  void SetTextColor(int index, Engine::Color color);
  void CreatePage(bool rightHand, int count);
  void SetBackgroundImgae(int index);
  void SetEmpty(int series);
  void SetQuizImgae(int slot, std::shared_ptr<Engine::Sprite> picture);
  void SetQuizText(int slot, const std::string& text);
  // The slot's answer spot (slot 0: first child of the slot, slot 1: its sixth); none when hidden.
  Engine::Transform* GetAnswerPos(int slot) const;
  void SetMask(bool shown, int slot);
  bool ObjectActive(int slot) const;
  std::string GetText(int slot) const;
  void ChangeTextColor(int slot);
  void RemoveEmptyBlock();
  void ClickButton(int button);
  // The side flash of a slot runs.
  bool flashing() const { return flashing_; }

 protected:
  void Awake() override;
  void OnCloned(const Engine::CloneMap& map) override;

 private:
  Engine::Routine SideFlash(int slot);
  bool flashing_ = false;
};

// A choice card on the rope: dragged onto the current slot's answer spot.
class QuizTimePhoto : public Engine::MonoBehaviour {
 public:
  // Approach factors per frame: home, and to the page.
  float PhotoSpeed1 = 0.12f;
  float PhotoSpeed2 = 0.3f;
  // Canvas units of one stage unit, in which the drop distance and the end of a move count.
  float stageUnit = 10;
  static constexpr float dropDistance = 5;
  static constexpr float arriveDistance = 0.02f;

  bool typePhoto = true;
  Engine::Vector3 goalPos;
  Engine::Vector3 resultPos;
  Engine::Vector3 nowRotation;
  Engine::Vector3 goalRotation;
  bool canTouch = true;
  bool isTouch = true;
  bool goal = false;
  float goalSpeed = 0.12f;

  const std::string& Keyword() const { return keyword_; }
  bool Answer() const { return answer_; }
  bool idle() const { return canTouch && isTouch; }

  void SetPhoto(bool right, const std::string& keyword, std::shared_ptr<Engine::Sprite> picture);
  void SetText(bool right, const std::string& keyword, const std::string& shown);
  void SetGoalPos(Engine::Vector3 position) { goalPos = position; }
  // Where the card rests on the rope.
  Engine::Vector3 HomePosition() const;

 protected:
  void Awake() override;

 private:
  void PickUp(Activities::DragPiece& piece);
  void Release();
  void PrepareRotation();
  Engine::Routine Move();

  std::string keyword_;
  bool answer_ = false;
};

// The book's last page, with its own replay button.
class QuizTimeLastPage : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> text;
  std::array<Engine::Color, 2> textColor{Engine::Color::black(), Engine::Color::red()};

  void SetImageSprite(std::shared_ptr<Engine::Sprite> sprite);
  void SetTextText(const std::string& value);
  void SetImageActive(bool shown);
  Engine::Transform* GetImageTransform() const;
  void SetTextColor(int index, Engine::Color color);
  void ChangeTextColor();
  void ClickButton();
};

// On the turning sheet's animation: its events to the game.
class QuizTimeAnimation : public Engine::MonoBehaviour {
 protected:
  void Awake() override;
};

}  // namespace QuizTime
