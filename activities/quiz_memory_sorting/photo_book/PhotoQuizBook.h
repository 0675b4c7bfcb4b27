#pragma once
// The pieces of the nature photo book: a page of two photo slots (and an extra picture for a page
// of one keyword), the photo card the child drags, the book's last page with the cover question,
// and the relay of the page-turn animation's events. Each reaches the game through
// PhotoQuizGameManager::Instance().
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

namespace PhotoQuiz {

class PhotoQuizPage : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> pageBackground;
  // The page's own backdrops: 0 a left-hand page, 1 a right-hand page.
  std::vector<Engine::Color> pageSprites;
  // The two slots and the extra picture of a page of one keyword.
  std::array<Engine::Ref<Engine::GameObject>, 3> pages;
  std::array<Engine::Ref<Engine::Image>, 2> pageImage;
  std::array<Engine::Ref<Engine::Text>, 2> pageText;
  std::array<Engine::Ref<Engine::GameObject>, 2> pageMask;
  std::array<Engine::Ref<Engine::Image>, 2> pageSide;
  // Replay-button offset: 2 on a right-hand page.
  int buttonTemp = 0;
  std::array<Engine::Ref<Engine::Button>, 2> buttons;

  std::array<Engine::Color, 2> textColor{Engine::Color::black(), Engine::Color::red()};

  void SetTextColor(int index, Engine::Color color);
  // `count` keywords on this page: 2 both slots, 1 slot 0 and the extra picture, 0 an empty page.
  void CreatePage(bool rightHand, int count);
  void SetBackgroundImgae(int index);
  void SetLayerImgae(std::shared_ptr<Engine::Sprite> picture);
  std::shared_ptr<Engine::Sprite> GetPageSprite(int index) const;
  void SetQuizImgae(int slot, std::shared_ptr<Engine::Sprite> picture);
  void SetQuizText(int slot, const std::string& text);
  // The slot's answer spot (its first child); none when the slot is hidden.
  Engine::Transform* GetAnswerPos(int slot) const;
  void SetMask(bool shown, int slot);
  bool ObjectActive(int slot) const;
  std::string GetText(int slot) const;
  void ChangeTextColor(int slot);
  void ClickButton(int button);

 protected:
  void Awake() override;

 private:
  Engine::Routine SideFlash(int slot);
};

// A photo on the rope: dragged onto the current question's answer spot.
class PhotoQuizPhoto : public Engine::MonoBehaviour {
 public:
  float PhotoSpeed1 = 0.12f;
  float PhotoSpeed2 = 0.3f;
  // Canvas units of one stage unit, in which the drop distance and the end of a move count.
  float stageUnit = 10;
  static constexpr float dropDistance = 5;
  static constexpr float arriveDistance = 0.02f;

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
  void SetGoalPos(Engine::Vector3 position) { goalPos = position; }
  Engine::Vector3 HomePosition() const;

 protected:
  void Awake() override;

 private:
  void PickUp(Activities::DragPiece& piece);
  void Release();
  Engine::Routine Move();

  std::string keyword_;
  bool answer_ = false;
};

class PhotoQuizLastPage : public Engine::MonoBehaviour {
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

class PhotoQuizeAnimation : public Engine::MonoBehaviour {
 protected:
  void Awake() override;
};

}  // namespace PhotoQuiz
