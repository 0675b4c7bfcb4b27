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
#include "activities/quiz_memory_sorting/photo_book/PhotoBookGameCard.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace PhotoQuiz {

class PhotoQuizPage : public PhotoBook::PhotoBookPage {
 public:
  // The two slots and the extra picture of a page of one keyword.
  std::array<Engine::Ref<Engine::GameObject>, 3> pages;

  void SetTextColor(int index, Engine::Color color);
  // `count` keywords on this page: 2 both slots, 1 slot 0 and the extra picture, 0 an empty page.
  void CreatePage(bool rightHand, int count);
  void SetBackgroundImgae(int index);
  void SetLayerImgae(std::shared_ptr<Engine::Sprite> picture);
  std::shared_ptr<Engine::Sprite> GetPageSprite(int index) const;
  void SetQuizText(int slot, const std::string& text);
  // The slot's answer spot (its first child); none when the slot is hidden.
  Engine::Transform* GetAnswerPos(int slot) const;
  void ChangeTextColor(int slot);
  void ClickButton(int button) override;

 private:
  Engine::Routine SideFlash(int slot);
};

class PhotoQuizGameManager;

// A photo on the rope: dragged onto the current question's answer spot.
class PhotoQuizPhoto : public PhotoBook::PhotoBookGameCard<PhotoQuizGameManager> {
 public:
  void SetPhoto(bool right, const std::string& keyword, std::shared_ptr<Engine::Sprite> picture);

 private:
  Engine::Transform* AnswerSpot() const override;
  void RecordRelease() override;
  Engine::Routine Arrive() override;
};

class PhotoQuizLastPage : public PhotoBook::PhotoBookLastPage {
 public:
  void ClickButton();
};

class PhotoQuizeAnimation : public Engine::MonoBehaviour {
 protected:
  void Awake() override;
};

}  // namespace PhotoQuiz
