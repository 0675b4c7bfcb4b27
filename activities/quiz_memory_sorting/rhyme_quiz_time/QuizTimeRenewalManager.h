#pragma once
// The rhyme quiz time: per keyword, the block with its picture is dragged from a row of blocks onto
// a question mark under the upper block, then the keyword's object shows and the right one of two
// keyword buttons is tapped. Every keyword is played once in a shuffled order; the outro follows.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/drag3d/Cursor.h"
#include "activities/quiz_memory_sorting/rhyme_quiz_time/QuizTimeRenewalParts.h"
#include "engine/widgets/NumberCounter.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Reflection.h"
#include "records/detail/CountDataCollection.h"

namespace ZentriExerciseNumbers {
class DragHandler;
}

namespace QuizTimeRenewal {

inline constexpr const char* kSceneName = "Exercise_QuizTime";

struct CollectingDataFirstPhase {
  int lineUp = 0;
  std::string topImage;
  std::vector<std::string> bottomImage;
  std::vector<CountDataCollection::PosData> line;
  std::string wordInteracted;
  bool isCorrect = false;
  VESK_RECORD(CollectingDataFirstPhase, lineUp, topImage, bottomImage, line, wordInteracted, isCorrect)
};

struct CollectingDataSecondPhase {
  int lineUp = 0;
  std::string question;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(CollectingDataSecondPhase, lineUp, question, answer, isCorrect)
};

using LimitMap = std::map<std::string, std::vector<std::string>>;

// "QuizTime{mid}/KeywordPrefabs/" and the word with spaces and backslash-n as "_" (row 10006: the
// number words one to six as digits).
std::string GetPrefabPath(const std::string& parentFolderPath, const std::string& keywordText, int mid);
std::string ToNumberText(const std::string& keywordText);
std::string Unescaped(const std::string& text);
std::vector<KeywordData> ParseKeywordsPaths(const Orvane::MasterInfoRhymeQuiztimeRenew& row, int mid);
// None for an empty column or a lone entry holding "null".
std::optional<LimitMap> MakeLimitKeywordDictionary(const std::vector<std::string>& limits);

class QuizTimeRenewalManager : public Activities::ActivityManager<QuizTimeRenewalManager> {
 public:
  using Row = Orvane::MasterInfoRhymeQuiztimeRenew;
  enum class Phase { TUTORIAL = 0, SHOW_BLOCK = 1, CORRECT_BLOCK = 2, CORRECT_KEYWORD = 3 };
  static constexpr const char* soundPath = "Sounds_rhyme_quiztime";
  static constexpr float tutorialWaitingTime = 10;
  // The row a scene started on its own plays.
  static constexpr int kOwnMid = 10006;

  QuizTimeRenewalManager() : ActivityManager(soundPath, "QuizTimeRenewal") {}

  static const Row* MasterInfo();

  // Set in the scene.
  Engine::Ref<Block> upperBlock;
  std::vector<Engine::Ref<Block>> bottomBlocks;
  std::vector<Engine::Ref<KeywordButton>> keywordButtons;
  Engine::Ref<Engine::Transform> transformToRelease;
  Engine::Ref<Engine::Transform> objectParentTr;
  Engine::Ref<QuestionMark> questionsMarkToPut;
  Engine::Ref<Engine::Image> dimmedImage;
  std::shared_ptr<Engine::AnimatorController> objectStartAnimController;
  Engine::Ref<ZentriExerciseCommon::Cursor> tutorialHand;
  std::vector<Engine::Ref<Engine::ParticleSystem>> startParcticles;
  Engine::Ref<Engine::ParticleSystem> endParticle;
  Engine::Ref<Engine::ParticleSystem> piledParticle;
  Engine::Ref<Common::NumberCounter> remainedNumberCounter;

  int mid = kOwnMid;
  Engine::Vector3 draggingBlockOriginPos;
  std::vector<KeywordData> keywordsPaths;
  std::optional<LimitMap> limitKeywordDictionary;
  int quizCount = 0;
  Phase phase = Phase::TUTORIAL;
  bool isTutorial = true;
  bool canClickBackButton = true;

  CountDataCollection* GetCountDataCollectionManager() const { return countData_.Get(); }
  void OnPressBlock(ZentriExerciseNumbers::DragHandler* obj);
  void OnReleaseBlock(ZentriExerciseNumbers::DragHandler* from, Engine::Transform* to);
  void OnClickKeywordButton(KeywordButton* button, const std::string& keyword);
  void SetBlocksData(const KeywordData& data);
  void SetKeywordButtonsData(const KeywordData& data);
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CheckRow();
  void SetCamerasSetting();
  void SwitchFirstPhaseItems(bool enabled, bool tutorial);
  void SwitchKeywordButtons(bool enabled);
  void SetBlocksTouchable(bool touchable);
  void SetKeywordButtonsTouchable(bool touchable);
  void StartTutorial();
  void StopTutorial();
  Engine::Routine Tutorial();
  Engine::GameObject* ShowObject(const KeywordData& data, Engine::Transform* parentTr, std::function<void()> onComplete);
  void DestroyShowingObject(Engine::GameObject* showingObj);
  Engine::Routine MainFlow();
  Engine::Routine AfterPiled(float wait);
  void OnLeaving() override;

  Engine::Ref<CountDataCollection> countData_;
  std::optional<Engine::RoutineHandle> tutorialRoutine_;
  int pressToken_ = 0, releaseToken_ = 0, clickToken_ = 0;
  bool introDone_ = false;
  bool ready_ = false;
  bool finished_ = false;
};

}  // namespace QuizTimeRenewal
