#pragma once
// Step 1 of sound speaking: for each keyword in turn, the bridge, the row of blanks and the
// shuffled phoneme blocks; the keyword is heard, the child drops each block on its blanks, and
// when the word is complete the frame is told (IsNext) and later asks for the next keyword.
#include <functional>
#include <string>
#include <vector>

#include "activities/common/PromptCount.h"
#include "activities/speaking/sound_speaking/SoundSpeakBlocks.h"
#include "activities/speaking/sound_speaking/SoundSpeakingHost.h"
#include "engine/widgets/CountingUI.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace SoundSpeaking {

class SoundSpeakStep1 : public Engine::MonoBehaviour {
 public:
  using Action = std::function<void()>;
  using Lists = std::vector<std::vector<std::string>>;

  // Handed by the game.
  Host host;
  Engine::Ref<SoundSpeakBlockBlankMgr> blocksBlankMgr;
  Engine::Ref<SoundSpeakBlockMgr> blocksMgr;
  Engine::Ref<Engine::Animator> bridgeAni;
  Engine::Ref<Engine::GameObject> bridgeTrans;
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<GaugeCountCountingUI> countingUI;
  Engine::Ref<Engine::Animator> tutorialHand;

  std::vector<std::string> Keyword_texts, Keyword_AudioList, Keyword_Exception, Block_image, Connection_image;
  Lists Phoneme_text, Phoneme_audio;
  std::string step1_instruction_audio, step1_instruction_audio_dc;
  std::string AllBlockAppearSfx, BlankBlockAppearSfx, BlockAppearSfx, CorrectSfx1, CorrectSfx2, WrongSfx,
      Affordance_sfx;
  int currentKeywordIndex = 0;
  int exerciseMid = 0;
  Activities::PromptCount affordanceSfxCount{Activities::PromptCount::Counts::Spoken};
  bool isPlaying = true;
  bool isClear = false;
  bool isPlayBGM = false;
  bool isPlayOnce = false;
  Action OnPlayBGM;

  bool IsNext = false;
  bool IsClear() const { return isClear; }

  void SetExceptionPhoneme(const std::vector<std::string>& list) { Keyword_Exception = list; }
  void Open(int mid, std::vector<std::string> keywords, std::vector<std::string> keywordSounds,
            std::vector<std::string> blockImages, std::vector<std::string> connectionImages, Lists phonemes,
            Lists phonemeSounds, std::string instruction, std::string instructionText, std::string allBlocks,
            std::string blanks, std::string block, std::string right, std::string complete, std::string wrong,
            std::string prompt, Action music);
  void NextStageKeyword();
  void ActiveBridge(bool on);

  // Called by the bridge animation's end.
  void BridgeAniFinish();
  void BlankAniFinish();
  void BlockAppearFinish();
  void KeywordAudioPlay();
  void WordCollect();
  void SetPlayLock(bool open);
  void TutorialPlay();
  void AffordancePlay();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  Engine::MonoBehaviour* Routines() const;
  void SetIdleActions();
  void OpenBlanks();
  void BlockAppearCompleteAction();
  Engine::Routine Tutorial();
  const std::string& Keyword() const;
  const std::string& KeywordSound() const;
};

}  // namespace SoundSpeaking
