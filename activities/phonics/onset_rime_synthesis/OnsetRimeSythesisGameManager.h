#pragma once
// Onset-rime synthesis: a cup shows a rime after a blank; the child drags the ice cream with the
// right onset onto it; the cup then says the whole word. Every question of a row drawn at random
// is played once, in random order.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/RoundFlow.h"
#include "activities/phonics/onset_rime_synthesis/OnsetRimeSythesisItems.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace OnsetRimeSythesis {

class OnsetRimeSythesisGameManager : public Activities::ActivityManager<OnsetRimeSythesisGameManager> {
 public:
  static constexpr const char* kSceneName = "Rhyme01_OnsetRimeSythesis_scene";
  using Row = Orvane::MasterInfoRhymeOnRimeSynthesis;

  struct WrongKeywordData {
    std::string keyword;
    std::string keywordSoundPath;
  };
  struct QuestionData {
    std::string question, answer, answerSoundPath, keyword, keywordSoundPath;
    std::vector<WrongKeywordData> wrongList;
  };
  // The learning record of one drop (the answer is always the right onset).
  struct DataCollectionData {
    int lineUp = 0;
    std::string question;
    std::vector<std::string> randomInfo;
    std::string line;
    std::string answer;
    bool isCorrect = false;
    VESK_RECORD(DataCollectionData, lineUp, question, randomInfo, line, answer, isCorrect)
  };

  OnsetRimeSythesisGameManager() : ActivityManager("Sounds_rhyme_on_rime_synthesis", "OnsetRimeSythesis") {}

  Engine::Ref<Engine::Animator> panelAnimator, refrigeratorAnimator, handAnimator;
  Engine::Ref<OnsetRimeSythesisCupItem> cupItem;
  std::vector<Engine::Ref<OnsetRimeSythesisIcecreamItem>> icecreamItems;
  Engine::Ref<Engine::ParticleSystem> successEffect;
  Engine::Ref<OnsetRimeSythesisKeshAniCtrl> keshAniCtrl;
  Engine::Ref<LineDataCollection> lineDataCollection;
  float affordanceDelayTime = 10;

  std::shared_ptr<const Row> dataInfo;
  std::vector<QuestionData> questionList;
  int gameCount = 0;
  bool isTutorial = true;
  bool isSuccess = false;
  DataCollectionData dataCollectionData;

  void SetLock(bool locked);
  void PlayEffect(int position) const;
  // The round's routine; the sound port's Play stays callable beside it.
  using ActivityBase::Play;
  Engine::Routine Play();
  void SetQuestion();
  void SetAnswerItems(const QuestionData& question);
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnLeaving() override;

 private:
  bool CheckRow();
  void InitializeQuestions();
  Engine::Routine Intro();
  Engine::Routine Tutorial();
  Engine::Routine Affordance(bool isPlayInstructionSentence);
  Engine::Routine Success();
  Engine::Routine Next();
  Engine::Routine Prompt();
  void Finish();
  Engine::Routine PlayInstructionSentence();
  void OpenRefrigerator();
  void CloseRefrigerator();
  void OnCompleteDrag(OnsetRimeSythesisIcecreamItem& item, Engine::GameObject* dropArea);
  void SendDataCollectionData();
  std::vector<WrongKeywordData> WrongOnsetsLike(const std::string& answer) const;

  bool finished_ = false;
  Activities::RoundCounter rounds_;
  bool waitingAnswer_ = false;
  bool prompting_ = false;
  int hintsWithInstruction_ = 3;
};

}  // namespace OnsetRimeSythesis
