#pragma once
// The word-search grid: 36 letter blocks laid out from the placement, and the swipe that selects a
// straight run of them (left to right, top to bottom or diagonally down to the right). A run that
// turns, skips a cell or goes backwards breaks the line; lifting the finger hands the letters of an
// unbroken run to the manager.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "activities/talk_keyword/word_search/WordSearchBoardPlacement.h"
#include "activities/talk_keyword/word_search/WordSearchHost.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace TalkWordSearch {

class WordSearchManager;
class WordSearchBoard;

// Indexes a block's colours; slot s shows line s + 1.
enum class ColorState { idle = 0, swipe = 1, line1 = 2, line2, line3, line4, line5, line6 };

// One letter block of the grid.
class WordSearchBlock : public Engine::MonoBehaviour {
 public:
  static constexpr const char* T1Alphabet = "t01_word_search_text/t01_ws_d01_img_text_";
  static constexpr const char* T2Alphabet = "t02_word_search_text/t02_ws_d01_img_text_";

  // Set in the scene: the colours by ColorState, the block's image and its animator.
  std::array<Engine::Color, 8> Colors;
  Engine::Ref<Engine::Image> blockColor;
  Engine::Ref<Engine::Animator> animator;

  int row = -1, column = -1;
  std::string letter;
  std::vector<int> Index;
  std::vector<bool> IsDone;
  Engine::Color prevBlockColor{0, 0, 0, 0};

  void Initialize(int row, int column, const std::string& letter, const std::vector<int>& slots,
                  int exerciseID);
  // (idle, -1): the found colour if any, else idle; (swipe, -1): swipe; a slot: its line, kept.
  void ChangeState(ColorState state, int keywordIndex = -1);
  bool hasKeywordColor() const { return hasKeywordColor_; }

 private:
  bool hasKeywordColor_ = false;
};

class WordSearchBoard : public Engine::MonoBehaviour,
                        public Engine::IBeginDragHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
 public:
  static constexpr int BoardSize = 6;
  static constexpr float ResetBlockSize = 1.0f;

  // Handed by the game.
  Host host;
  // Set in the scene.
  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster;
  Engine::Ref<Engine::ParticleSystem> swipeFX;
  std::vector<Engine::Ref<Engine::ParticleSystem>> correctFX;
  float swipeBlockSize = 1.2f;

  std::vector<Engine::Ref<WordSearchBlock>> blocks;
  std::vector<Engine::Ref<WordSearchBlock>> swipeBlocks;
  std::vector<Engine::Ref<WordSearchBlock>> firstLetterBlcoks;
  SwipeDirection swipeDirection = SwipeDirection::Idle;
  int blockRow = -1, blockCol = -1;
  bool isWrongDir = false;
  bool isSwipe = false;

  // The placement beside the board, found when the board wakes.
  Engine::Ref<WordSearchBoardPlacement> boardPlacement;

  // Hides `keywords` in the grid and lays it onto the blocks; the swipe sound from
  // `swipeAudioPath`. False, and nothing laid, when the keywords do not fit together.
  bool SettingBoard(const std::vector<std::string>& keywords, const std::string& swipeAudioPath);
  WordSearchBlock* BlockAt(int row, int column) const;
  void AfterCheck(bool isCorrect, int keywordIndex);
  void BoardAffordance(int index);

  void OnBeginDrag(Engine::PointerEventData& eventData) override;
  void OnDrag(Engine::PointerEventData& eventData) override;
  void OnEndDrag(Engine::PointerEventData& eventData) override;

 protected:
  void Awake() override;

 private:
  std::vector<WordSearchBlock*> BlocksUnder(Engine::Vector2 screenPoint);
  bool Selected(const WordSearchBlock* block) const;
  void Judge(WordSearchBlock* block);
  void BreakLine();
  void MoveSwipeFX(Engine::Vector2 screenPoint);
  bool Blocked() const;

  std::shared_ptr<Engine::AudioClip> swipeSFX;
};

}  // namespace TalkWordSearch
