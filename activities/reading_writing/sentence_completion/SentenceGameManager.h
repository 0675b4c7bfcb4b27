#pragma once
// Sentence completion: two sentences of the exercise's lesson, each a pipeline with gaps that the
// child fills by dragging word pipes from a bar below. A filled sentence is spoken and the world
// scrolls on to the next; after both, water runs through the pipes, the outro scenery shows and the
// frame's outro ends the play. The manager owns the rows, the stages, the scrolling between four
// views, the first-play tutorial, the idle prompts, the sounds and the learning records.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "activities/common/PromptCount.h"
#include "activities/reading_writing/sentence_completion/SentenceHelper.h"
#include "activities/reading_writing/sentence_completion/SentenceStage.h"
#include "engine/widgets/NumberCounter.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"

namespace ReadSentence {

class SentenceGameManager : public Activities::ActivityManager<SentenceGameManager> {
 public:
  static constexpr const char* kSoundFolder = "Sounds_sentence_complete";
  // Effects a row names, by SoundEffectType up to FennixSmile.
  static constexpr size_t kEffectCount = 8;

  SentenceGameManager();

  // Set in the scene.
  float sidePipeSize = 40;
  float connectPipeSize = 18;
  float gapInTextSize = 14;
  Engine::Ref<Engine::Canvas> mainCanvas;
  Engine::Ref<Common::NumberCounter> numberCounter;
  Engine::Ref<Engine::Transform> standardTr;
  std::vector<Engine::Ref<SentenceQuestCreator>> stageObjects;
  Engine::Ref<Engine::Transform> introPos;
  std::vector<Engine::Ref<Engine::GameObject>> eventScenes;
  Engine::Ref<Engine::Animator> hintObject;
  Engine::Ref<Engine::Animator> handObject;
  Engine::Ref<Engine::Animator> introFennixAnim;
  float standardTime = 7;

  std::function<void()> onInitHint;
  SentenceDataCollection dataCollection;
  int allGameCount = 2;
  int currentGameCount = 0;
  int answerCountInStage = 0;
  // Choices are held one at a time.
  std::shared_ptr<Activities::DragGate> gate = std::make_shared<Activities::DragGate>();

  bool CanTouch() const { return canTouch_; }
  void SetCanTouch(bool can);
  bool IsTutorial() const { return isTutorial_; }
  QuestType Quest_Type() const { return questType_; }
  void SetQuestType(int number);
  Engine::Canvas* MainCavas() const { return mainCanvas.Get(); }
  void ResetAffordanceTimer() { affordanceTimer_ = 0; }
  float AffordanceTimer() const { return affordanceTimer_; }
  const std::vector<Row>& SentenceInfo() const { return sentenceInfo_; }
  const Row& LeadRow() const { return sentenceInfo_.front(); }
  // The row of the current stage; null past the rows.
  const Row* StageRow() const;
  Engine::Vector3 View(int k) const { return standardPos_[static_cast<size_t>(k)]; }

  void PlayEffectSound(SoundEffectType type);
  void PlayRubricSound(SoundRubricType type);
  void PlaySentenceSound(Action onEnd);
  void SendDataCollection(const std::string& word);
  void SentenceTextCollection();
  void StartNextGame();
  // The last gap of the stage is filled: the sentence is spoken, then the next stage.
  void OnStageComplete();
  void ShowHintObject(float x, float y);
  Engine::Routine DoSomethingAfterWait(float wait, Action start, Action end);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnLeaving() override;

 private:
  bool LoadRows();
  void SetUpFrame();
  void ComputeViews();
  void ShowScenery(int index);
  Engine::Routine Scroll(int view);
  Engine::Routine StageRoutine();
  Engine::Routine Tutorial();
  Engine::Routine Ending();
  Engine::Routine StageEnd();
  void StartBackground();

  std::vector<Row> sentenceInfo_;
  QuestType questType_ = QuestType::ShortWord;
  std::vector<Engine::Vector3> standardPos_;
  bool isInitialized_ = false;
  bool canTouch_ = false;
  bool isShowTutoOnce_ = false;
  bool isTutorial_ = false;
  float affordanceTimer_ = 0;
  Activities::PromptCount affordanceCounter_{Activities::PromptCount::Counts::Spoken};
};

}  // namespace ReadSentence
