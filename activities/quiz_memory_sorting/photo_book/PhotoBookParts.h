#pragma once
// What the pieces of both photo books share: the open page's two slots (picture, text, mask, side
// flash and replay button each) and its backdrop tints, the book's last page with its picture and
// text, and the card on the rope (its moves' speeds and state, its keyword and answer). The replay
// buttons call the game's answer check through ClickButton.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PhotoBook {

class PhotoBookPage : public Engine::MonoBehaviour {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> pageBackground;
  // The page's backdrop tints: 0 a left-hand page, 1 a right-hand page.
  std::vector<Engine::Color> pageSprites;
  std::array<Engine::Ref<Engine::Image>, 2> pageImage;
  std::array<Engine::Ref<Engine::Text>, 2> pageText;
  std::array<Engine::Ref<Engine::GameObject>, 2> pageMask;
  std::array<Engine::Ref<Engine::Image>, 2> pageSide;
  // Replay-button offset: 2 on a right-hand page.
  int buttonTemp = 0;
  // The slots' replay buttons.
  std::array<Engine::Ref<Engine::Button>, 2> buttons;

  std::array<Engine::Color, 2> textColor{Engine::Color::black(), Engine::Color::red()};

  // Nothing for a slot out of range or a hidden picture.
  void SetQuizImgae(int slot, std::shared_ptr<Engine::Sprite> picture);
  void SetMask(bool shown, int slot);
  bool ObjectActive(int slot) const;
  std::string GetText(int slot) const;
  // The game plays the answer of replay button `button` of this page.
  virtual void ClickButton(int button) = 0;

 protected:
  void Awake() override;
};

class PhotoBookLastPage : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> text;
  std::array<Engine::Color, 2> textColor{Engine::Color::black(), Engine::Color::red()};

  void SetImageSprite(std::shared_ptr<Engine::Sprite> sprite);
  void SetTextText(const std::string& value);
  void SetImageActive(bool shown);
  Engine::Transform* GetImageTransform() const;
  // Index 0 also colours the text at once; other indices than 0 and 1 are ignored.
  void SetTextColor(int index, Engine::Color color);
  void ChangeTextColor();
};

// The choice card on the rope. A release judges the drop: near the answer spot a right card flies
// onto the page, a wrong one flies home with the wrong sound, and a drop away from the spot goes home
// unjudged; every release is recorded. Each book's card reaches its own game through the hooks.
class PhotoBookCard : public Engine::MonoBehaviour {
 public:
  // Approach factors per frame: home, and to the page.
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

  void SetGoalPos(Engine::Vector3 position) { goalPos = position; }
  // Where the card rests on the rope.
  Engine::Vector3 HomePosition() const;

 protected:
  // The tilt the card swings from while it flies, and the one it lands with.
  void PrepareRotation();
  void Release();

  // The card's game: whether there is one, its answer spot, the release's record, its effect
  // sounds, its state while the card flies and once it is home, and the next question.
  virtual bool HasGame() const = 0;
  virtual Engine::Transform* AnswerSpot() const = 0;
  virtual void RecordRelease() = 0;
  virtual void PlayEffectSound(int index) = 0;
  virtual void Flying() = 0;
  virtual void BackHome() = 0;
  virtual void StartNextQuiz() = 0;
  // One frame of the flight to the page, after the tilt's step.
  virtual void FlyStep() {}
  // The card has landed on the page.
  virtual Engine::Routine Arrive() = 0;

  std::string keyword_;
  bool answer_ = false;

 private:
  Engine::Routine Move();
};

}  // namespace PhotoBook
