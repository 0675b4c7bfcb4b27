#pragma once
// The maze hunter: the child steers the character along the maze by swipes to collect the four
// keyword items of one keyword set while two foes wander the maze. Each found keyword is shown
// large, spoken and flown into its icon on the keyword panel. The clock runs only while the child
// can play; the outro's stars come from its time against the row's two limits.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PromptCount.h"
#include "activities/nature/mazehunter/MazeHunterKeywordPanel.h"
#include "activities/nature/mazehunter/MazeHunterMapCreator.h"
#include "activities/nature/mazehunter/MazeHunterPlayers.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/runtime/Reflection.h"

namespace MazeHunter {

inline constexpr const char* kSceneName = "MazeHunterScene";

// The effect sounds, by their place in the row's `MazeSfx`.
enum class EffectSound { MAZE_START = 0, AFFORDANCE = 1, CORRECT = 2, STICKING = 3, COLLISION = 4 };

// The learning record: the swipes since the last record, and whether this contact was a keyword.
struct MazeHunterDataCollection {
  std::vector<std::string> directionSwiped;
  bool isCorrect = false;
  std::string answer;
  VESK_RECORD(MazeHunterDataCollection, directionSwiped, isCorrect, answer)
};

// The lists of one keyword set of the played row.
struct MazeKeywordSet {
  std::vector<std::string> MazeKeyword, KeywordImgGray, KeywordImg, KeywordImgPu, KeywordAudio;
  std::vector<std::string> MazeStartInst, MazeStartInstDc;
};

class MazeHunterGameManager : public Activities::ActivityManager<MazeHunterGameManager> {
 public:
  using Row = Orvane::MasterInfoZentriMazeHunter;
  static constexpr const char* mazeSoundPath = "Sounds_zentri_maze_hunter";
  static constexpr int kMusicChannel = 2;

  MazeHunterGameManager() : ActivityManager(mazeSoundPath, "MazeHunter") {}

  // Set in the scene.
  Engine::Ref<Engine::GameObject> tutorialPanel;
  Engine::Ref<MazeHunterKeywordPopup> keywordPopup;
  Engine::Ref<Lessons::ExerciseTimer> timer;
  Engine::Ref<MazeHunterMapCreator> map;

  float avoidDistanceEachEnemy = 1.3f;
  int fixedKeywordCount = 4;
  std::shared_ptr<const Row> MazeInfo;
  MazeKeywordSet mazeInfoKeyword;
  Engine::Ref<MazeHunterKeywordPanel> KeywordPanel;
  int SelectedSetNumber = 0;
  int SelectedCountInLesson = 0;
  int currentQuestCount = 0;
  std::string assetFolderPath;
  bool CanTouch = false;
  bool finishExercise = false;
  Engine::Ref<MazeHunterPlayer> player;
  std::vector<Engine::Ref<MazeHunterEnemy>> enemies;
  std::vector<Engine::Ref<MazeHunterKeyword>> keywords;
  // The idle timer speaks the first three prompts; the later ones play the effect sound.
  Activities::PromptCount affordanceCounter{Activities::PromptCount::Counts::Spoken};
  std::unique_ptr<MazeHunterDataCollection> dataCollection;
  // The outro's stars, once the game has ended.
  int stars = 0;

  bool IsTouchedFirst() const { return isTouchedFirst_; }
  void SetTouchedFirst();
  void SetRandomData();
  void AddEnemy(MazeHunterEnemy* enemy);
  void AddKeyword(MazeHunterKeyword* keyword);
  void SetPlayer(MazeHunterPlayer* p) { player = p; }
  bool IsNearBetweenEnemy() const;
  int GetImageIndexByName(const std::string& name) const;
  void ShowKeywordPopup(int index);
  void PlayEffectSound(EffectSound effect);
  void PlayKeywordSound(int index, bool withDataCollection);
  void PlayBgmSound();
  void StopEveryoneMoving();
  void GoEveryoneMoving();
  void SetTimerState(bool start);
  void AddDirection(Direction direction);
  void AddQuestionCount();
  void DataCollection(bool isCorrect, const std::string& answer);
  void ResetDataCollector() { dataCollection.reset(); }
  bool IsFinishAllQuestion() const { return currentQuestCount >= fixedKeywordCount; }
  // The play time, in whole seconds.
  int PlaySeconds() const { return timer ? timer->CurrentTime() : 0; }

 protected:
  void Awake() override;
  void Start() override;
  // Back: play may no longer start and every sound stops, before the unit close is reported.
  void OnLeaving() override;

 private:
  bool CheckRows();
  void Begin();
  void GameStart();
  void Affordance();
  Engine::Routine Tutorial();
  Engine::Routine StartEnemy(int enemy, float delay);
  Engine::Routine MoveToPanel(int index);
  Engine::Routine End();

  bool isTouchedFirst_ = false;
};

}  // namespace MazeHunter
