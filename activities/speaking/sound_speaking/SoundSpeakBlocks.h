#pragma once
// The letter blocks of sound speaking's first step: the row of blanks of a keyword (one slot per
// letter of its spelled part and a block for a trailing part), and the row of coloured phoneme
// blocks the child drags onto them. A block is a drag piece; when it is let go, each of its letters
// looks at what lies under it, and the drop is right when every letter lies on a blank of its letter
// that belongs to the block's phoneme.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/DragPiece.h"
#include "activities/speaking/sound_speaking/SoundSpeakingHost.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SoundSpeaking {

// Step 1's sounds come from here.
inline constexpr const char* kStepOneSounds = "Sounds_sound_speak_activity";

// One blank slot, named "block_blank_" + its index.
class SoundSpeakBlockBlank : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> blockText;
  Engine::Ref<Engine::Animator> blankAnim;
  std::string ch;

  void SetCh(std::string letter);
  const std::string& text() const { return ch; }
  bool isCollectAnswer(const std::string& letters) const { return letters == ch; }

 protected:
  void OnEnable() override;
};

// The block after the blanks for a trailing part (silent: purple; coloured: blue).
class SoundSpeakBlockException : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> blockImage;
  Engine::Ref<Engine::Text> blockText;
  Engine::Ref<Engine::Animator> blankAnim;
  std::string blockCh;

  void Show(const std::string& sprite, const std::string& text);

 protected:
  void OnEnable() override;
};

class SoundSpeakBlockBlankMgr : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSilenceSprite = "s_speaking_activity_common/s_sa_d01_img_block_purple";
  static constexpr const char* kMagicSprite = "s_speaking_activity_common/s_sa_d01_img_block_blue";

  std::vector<Engine::Ref<SoundSpeakBlockBlank>> blockblanks;
  Engine::Ref<SoundSpeakBlockException> slienceBlock;
  Engine::Ref<SoundSpeakBlockException> magicBlock;

  std::string keyword;
  std::string keyword_Exception;
  std::string richTextColor;
  int lastOrder = 0;
  int exerciseMid = 0;
  std::function<void()> onComplete;

  // Lays the keyword's blanks out one after the other, then its trailing block; `done` after the last.
  void Open(int mid, std::string word, std::function<void()> done);
  void SetExceptionPhoneme(std::string text) { keyword_Exception = std::move(text); }
  // Off hides every slot and both trailing blocks.
  void SetBlockActive(bool on);
  Engine::Vector3 GetRandomBlankBlockPos() const;
  int BlankCount() const { return blanks_; }

 private:
  Engine::Routine InitAppear(int order);
  // Puts the keyword's blanks and trailing block in the middle of the row's parent.
  void CentreRow();
  int blanks_ = 0;
};

class SoundSpeakBlockElementController;

// One letter of a block (or the whole text of a coloured block).
class SoundSpeakBlockElement : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Image> blockImage;
  Engine::Ref<Engine::Text> blockText;
  std::string blockCh;
  bool IsCorrect = false;

  Engine::Image* BlockImage() const { return blockImage.Get(); }
  const std::string& BlockPhonme() const { return blockCh; }
  // The letter, shown as it is or through `format` ("{0}" for the letter).
  void InitBlock(const std::string& text, const std::string& format);
};

// Passes the pointer's events of its object on to the block: drags only while `enableDrag`, taps
// only when they do not end a drag.
class BlockUIDragHandler : public Engine::MonoBehaviour {
 public:
  Engine::Ref<SoundSpeakBlockElementController> currentBlock;
  bool enableDrag = true;
  bool isDraged = false;

  Activities::DragPiece* Piece();
  // The row switches every handler on or off.
  void SetHandlerEnabled(bool on);
  bool HandlerEnabled() const { return handlerOn_; }
  void SetEnableDrag(bool on);

 protected:
  void Awake() override;

 private:
  void Wire();
  Engine::Ref<Activities::DragPiece> piece_;
  bool handlerOn_ = true;
};

class SoundSpeakBlockElementController : public Engine::MonoBehaviour {
 public:
  using Flag = std::function<void(bool)>;

  // Handed by its row as the row opens.
  Host host;
  std::vector<Engine::Ref<SoundSpeakBlockElement>> blocksElement;
  Engine::Ref<Engine::Animator> blockAnim;
  // Connector over a block of two letters (entry 0), three (entry 1).
  std::vector<Engine::Ref<Engine::Image>> blockTopElements;
  // Success effects of one letter (entry 0), two, three.
  std::vector<Engine::Ref<Engine::GameObject>> blockFxElements;

  std::string phoneme;
  std::string richTextColor;
  std::vector<std::string> Block_image;
  std::vector<std::vector<std::string>> Connection_image;
  std::string Phoneme_audio;
  std::string correctSfx1;
  std::string wrongSfx;
  std::vector<int> blockPhonemeIdxList;
  bool isDrag = false;
  bool isPlayClickBlockSound = false;
  int activeLength = 0;

  Flag onCompleteWord;
  Flag onInputEnable;
  Flag onCheckSoundPlay;

  void Open(int colour, const std::string& text, const std::vector<std::string>& blockImages,
            const std::vector<std::string>& connectionImages, std::string sound, Flag wordAction,
            std::string rightSound, std::string wrongSound, Flag inputAction, Flag soundFlagAction,
            std::vector<int> blankIndexes);
  void Affordance();
  BlockUIDragHandler* Handler();
  // Whether its drag is still on (it has not been placed).
  bool DragOn();

  void OnPointerClick();
  void OnBeginDrag();
  void OnEndDrag();
  // The check of the letters against what lies under them; `overBlank` when a blank was hit.
  bool OnCollectCheck(bool& overBlank);
  void onSuccessFx(int index);

 protected:
  void Awake() override;

 private:
  void NormalBlock(int colour);
  void RichTextBlock(int colour);
  void activeBlockConnection(int index);
  void LoadInto(Engine::Image* image, const std::string& name);

  std::vector<std::vector<std::string>> connections_;
  std::vector<Engine::Vector3> calcPosList_;
};

class SoundSpeakBlockMgr : public Engine::MonoBehaviour {
 public:
  using Action = std::function<void()>;

  // Handed by the game; handed on to each block as the row opens.
  Host host;
  std::vector<Engine::Ref<SoundSpeakBlockElementController>> blockElementControllerArray;
  std::vector<Engine::Ref<BlockUIDragHandler>> blocksUIDragHandlers;
  Engine::Ref<Engine::GameObject> wordCompleteFx;
  // Gap between blocks laid side by side.
  float spacing = 24;

  std::string Keyword;
  std::string KeywordAudio;
  std::vector<std::string> phonemeList;
  std::vector<std::string> Block_image;
  std::vector<std::string> Connection_image;
  std::vector<std::string> Phoneme_audio;
  std::string BlockAppearSfx, CorrectSfx1, CorrectSfx2, WrongSfx, Affordance_sfx;
  Action onCompleteWord;
  Action onFinishBlockAppear;

  std::map<std::string, std::vector<int>> PhonemeBlankIndexDic;
  std::vector<int> SufflePhonemeIndexList;
  std::vector<int> BlockColorRandomIdx;
  std::vector<int> BlockIndexList;
  int correctPhonemeCount = 0;

  void Open(std::string keyword, std::string keywordAudio, std::vector<std::string> phonemes,
            std::vector<std::string> blockImages, std::vector<std::string> connectionImages,
            std::vector<std::string> phonemeAudios, Action wordDone, std::string blockAppearSfx,
            std::string correctSfx1, std::string correctSfx2, std::string wrongSfx, std::string affordanceSfx,
            Action appeared);
  void OnCorrectPhoneme(bool right);
  void OnEnableDragHandlers(bool on);
  void CheckSoundPlayed(bool playing) { isSoundPlayed_ = playing; }
  bool IsSoundPlayed() const { return isSoundPlayed_; }
  std::string audioIndex(const std::string& phoneme) const;
  std::vector<int> PhonemeBlankIndex(const std::string& phoneme) const;
  void BlockAffordance();
  Engine::Vector3 GetRandomBlockPos();

 private:
  Engine::Routine AppearBlockArray();
  Engine::Routine ApeearBlock(int index, int phonemeIndex, float wait);
  static Engine::Routine deactiveBlock(Engine::Ref<SoundSpeakBlockMgr> self, float wait);
  bool isSoundPlayed_ = false;
};

}  // namespace SoundSpeaking
