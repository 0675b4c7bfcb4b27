#pragma once
// Word blending: a hot-air balloon flies in with one small balloon per sound of a word; the
// balloons sound the parts, word cards come in, and the child drags the card whose word is the
// blend into the basket. One round per word of the row, in shuffled order. Both levels' scenes
// run this one manager; they differ in art and layout only (BlendingWordsLevel).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/common/RoundCounter.h"
#include "activities/phonics/blending_words/BlendingWordsHost.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Canvas.h"
#include "records/detail/LineDataCollection.h"

namespace BlendingWords {

class BlendingWordsHotAirBalloon;
class BlendingWordsChoiceFrame;

// Triggers of the character, the balloons and the card frame (the value's name is the trigger).
VESK_ENUM(AniType, int, In = 0, Out = 1, Affordance = 2, Idle = 3, Answer = 4, Wrong = 5)
// Positions in the row's guidance sentences.
VESK_ENUM(InstructionIndex, int, Guidance = 0, Tutorial = 1, Affordance = 2)

// The learning record of one drop of a card.
using BlendingWordsData = Activities::DropRecord;

class BlendingWordsManager : public Activities::ActivityManager<BlendingWordsManager>,
                             public BlendingWordsHost {
 public:
  static constexpr const char* SOUND_BUNDLE_NAME = "Sounds_rhyme_blending_words";
  using Row = BlendingWordsHost::Row;
  using PartsByWord = BlendingWordsHost::PartsByWord;
  using Action = BlendingWordsHost::Action;

  BlendingWordsManager() : ActivityManager(SOUND_BUNDLE_NAME, "BlendingWords") {}

  // Set in the scene.
  std::vector<std::shared_ptr<Engine::Texture>> hairTextures;
  Engine::Ref<Engine::GameObject> tutoHand;
  // Found at creation.
  Engine::Ref<Engine::Animator> tutoAnimator;
  Engine::Ref<Engine::Canvas> canvas;
  std::vector<Engine::Ref<BlendingWordsHotAirBalloon>> airBalloons;
  Engine::Ref<BlendingWordsChoiceFrame> choiceFrame;
  Engine::Ref<LineDataCollection> lineDataCollection;

  Activities::RoundCounter RoundIdx;

  const std::shared_ptr<const Row>& Info() const override { return info_; }
  const PartsByWord& KeywordPhonemes() const override { return keywordPhonemes_; }
  const PartsByWord& KeywordPhonemesSound() const override { return keywordPhonemesSound_; }
  const std::vector<int>& IdxList() const { return idxList_; }
  BlendingWordsHotAirBalloon* CurrentAirBalloon() const override { return currentAirBalloon_.Get(); }
  int CurrentWord() const override;

  void Initialize();
  Engine::Routine GameFlow();
  Engine::Routine TutorialFlow();
  Engine::Routine AffordanceFlow();
  Engine::Routine SetAirBalloon(int word);
  // The round's steps: up to the answer (the cards take it from the frame's entrance), after it, and
  // the balloon's exit.
  Engine::Routine PresentRound();
  Engine::Routine RoundFeedback();
  Engine::Routine LeaveRound();
  void FennixTrigger(AniType type) const;
  // For each item i of `list`: under key i, the item split at ",".
  static void SetKeywordPhonemesList(PartsByWord& target, const std::vector<std::string>& list);
  void SetIsAnimationEnd() override { isAnimationEnd_ = !isAnimationEnd_; }
  void StartLineDataCollection() override;
  void BlendingWordsDataCollection(const std::string& question, const std::vector<std::string>& randomInfo,
                                   const std::string& answer, bool isCorrect) override;

  void PlayOn(SoundIndex channel, const std::string& sound, Action onComplete = {}) const override;
  Engine::Routine PlayOnAndWait(SoundIndex channel, std::string sound) const;
  // Cards and small balloons take touches or not.
  void SetAbleTouch(bool enable);

  bool isAnimationEnd() const { return isAnimationEnd_; }
  int affordanceCount() const { return affordanceCount_; }
  int randomHair() const { return randomHair_; }
  bool introFinished() const { return introFinished_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FindSceneParts();
  bool CheckRow();

  std::shared_ptr<const Row> info_;
  PartsByWord keywordPhonemes_, keywordPhonemesSound_;
  std::vector<int> idxList_;
  Engine::Ref<BlendingWordsHotAirBalloon> currentAirBalloon_;
  bool isAnimationEnd_ = false;
  Activities::PromptCount affordanceCount_;
  int randomHair_ = 0;
  bool introFinished_ = false;
};

}  // namespace BlendingWords
