#pragma once
// The sticker game before a page: the child drags stickers, one at a time in a random order,
// from the sticker button onto the blank that fits; a right drop fades the sticker in, shows
// its keyword in a balloon and speaks it. The page is read once every blank is filled.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "books/games/BookGameManager.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Image.h"

namespace VeskBook2::Game {

// The root of the sticker layer: blanks, finished-sticker slots, the button, the templates of a
// dragged sticker, the tutorial hand and the balloons, and the drag and drop effects.
class BookGameStickerPrefab : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> blankParent, stickerParent, stickerButton, stickerObj, tutorialHandPrefab;
  std::array<Engine::Ref<Engine::GameObject>, 4> textBalloonPrefabs;
  Engine::Ref<Engine::GameObject> dragFX, dropFX;

  Engine::GameObject* BlankParent() const { return blankParent.Get(); }
  Engine::GameObject* StickerParent() const { return stickerParent.Get(); }
  Engine::GameObject* StickerButton() const { return stickerButton.Get(); }
  Engine::GameObject* StickerObj() const { return stickerObj.Get(); }
  Engine::GameObject* TutorialHandPrefab() const { return tutorialHandPrefab.Get(); }
  const std::array<Engine::Ref<Engine::GameObject>, 4>& TextBalloonPrefabs() const {
    return textBalloonPrefabs;
  }
  Engine::GameObject* DragFX() const { return dragFX.Get(); }
  Engine::GameObject* DropFX() const { return dropFX.Get(); }
};

class BookGameSticker : public BookGameManager,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
 public:
  enum class StickerState { Idle = 0, Play = 1 };
  enum class StickerBalloon { BigDown = 0, BigUp = 1, SmallDown = 2, SmallUp = 3 };
  // A drop closer than this to the blank is right; a wrong sticker's return ends this close.
  static constexpr float GoalDistance = 100, ReturnDistance = 10;

  // Set in the page template.
  Engine::Color HideColor{1, 1, 1, 0};
  int TextMax = 5;
  float TextBalloonPosGap = 80;
  float AffordanceTime = 7;
  int AffordanceCount = 3;
  Engine::Ref<Engine::GameObject> stickerGameObject;
  std::vector<std::shared_ptr<Engine::Sprite>> stickerSprite;
  std::vector<std::string> keywords;
  std::vector<std::shared_ptr<Engine::AudioClip>> keywordSounds;
  std::shared_ptr<Engine::AudioClip> answerSound, wrongSound, narrationSound, buttonSound;

  BookGameSticker() { type = GameType::Sticker; }

  void ResetGame() override;
  void OnBeginDrag(Engine::PointerEventData& data) override;
  void OnDrag(Engine::PointerEventData& data) override;
  void OnEndDrag(Engine::PointerEventData& data) override;

  void StartSticker();
  void CreateSticker();
  void MoveSticker();
  void LastCheck();
  void BalloonSetting(Engine::Image* slot);
  void DataCollection(bool correct);
  void StartLineDataCollection();

  // The balloon variant and its local y for a keyword on a slot (no placement marker): the
  // page's half height, the slot's half height and local y.
  static StickerBalloon BalloonFor(size_t keywordLength, int textMax, bool up);
  static float BalloonY(bool up, float pageHalf, float slotHalf, float gap);

  StickerState State() const { return state; }
  int PlacedCount() const { return placedCount; }
  int CurrentIndex() const { return currentIndex; }
  const std::vector<int>& Remaining() const { return remaining; }
  bool IsMoving() const { return moving; }
  bool IsTutorialRunning() const { return tutorial; }
  int AffordanceHints() const { return hintCount; }
  float IdleTime() const { return hintTime; }
  // The next idle hint may start its animation.
  bool HintReady() const { return hintAnimate; }
  Engine::GameObject* Sticker() const { return sticker.Get(); }
  Engine::GameObject* Balloon() const { return balloon.Get(); }
  BookGameStickerPrefab* Prefab() const { return prefab.Get(); }

 protected:
  void InitGame() override;
  void Update() override;

 private:
  Engine::GameObject* MakeSticker(int index);
  Engine::Routine TutorialFlow();
  Engine::Routine FadeIn(Engine::Ref<Engine::Image> slot, Engine::Ref<Engine::GameObject> blank);
  Engine::Routine Return();
  Engine::Routine Closing(float seconds);
  void StopFX(Engine::GameObject* fx);
  void PlayFX(Engine::GameObject* fx);

  std::vector<Engine::Ref<Engine::GameObject>> blanks;
  std::vector<Engine::Ref<Engine::Image>> slots;
  std::vector<int> remaining;
  int placedCount = 0, currentIndex = 0;
  StickerState state = StickerState::Play;
  float hintTime = 0;
  int hintCount = 0;
  bool hintAnimate = true, moving = false, tutorial = true;
  Engine::Ref<BookGameStickerPrefab> prefab;
  Engine::Ref<Engine::Animator> buttonAnimator, handAnimator;
  Engine::Ref<Engine::GameObject> sticker, hand, balloon;
};

}  // namespace VeskBook2::Game
