/*
 * Declares the manager that holds the state of the game, and the two records used to log a catch.
 * The row's columns are read through letterTableIdx, while letterList is searched by letter text
 * or pointer. The current round lives in letterAnswer, letterTableIdx and letterPosIdx;
 * playLetter, comboCount and gameClear carry over from round to round.
 */
#pragma once
// Letter catch: letters of the row fall from random heights in separate columns; a voice names
// the target; the child moves Rusk under it. Two catches in a row bring a grumbling obstacle
// until the next miss. The play lasts a set time on a count-up clock; the catches set the stars.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/talk_keyword/letter_catch/LetterCatchObjects.h"
#include "engine/widgets/TimerCountCountingUI.h"
#include "masterdata/zentri/letters/LetterGameTables.h"
#include "platform/runtime/Reflection.h"

namespace LetterCatch {

struct CoordinateXY {
  int x = 0;
  int y = 0;
  VESK_RECORD(CoordinateXY, x, y)
};

// The learning record of one catch.
struct LetterCatchAdditionalData {
  // Holds a CoordinateXY as JSON text, not as a nested record.
  std::string coordinate;
  // Empty for the obstacle, or when there is no letter.
  std::string answer;
  bool isCorrect = false;
  bool isDragged = false;
  bool isObstacle = false;
  std::string qestion;
  VESK_RECORD(LetterCatchAdditionalData, coordinate, answer, isCorrect, isDragged, isObstacle, qestion)
};

// Owns the rules and the order of play; the falling objects and the catcher report to it through
// callbacks.
class LetterCatchManager : public Activities::ActivityManager<LetterCatchManager> {
 public:
  static constexpr const char* SoundBundleName = "Sounds_zentri_phonics_letter_catch";
  // "LetterCatch{0}/LetterPrefabs/{1}": the exercise id and the letter.
  static std::string LetterTemplatePath(int exerciseId, const std::string& letter);

  LetterCatchManager() : ActivityManager(SoundBundleName, "LetterCatch") {}

  std::shared_ptr<const Orvane::MasterInfoZentriLettercatch> masterDataInfo;
  // Handed to the clock in Start.
  float gameTime = 60;
  Engine::Ref<TimerCountCountingUI> countUI;
  Engine::Ref<Engine::GameObject> howToPlay;
  Engine::Ref<Rusk_Controller> rusk;
  // Column anchors, of which x is used. At least four are needed, because columns are drawn from 0
  // to 3.
  std::vector<Engine::Ref<Engine::Transform>> letterPointX;
  // Entries 0 and 1 bound the random drop height.
  std::vector<Engine::Ref<Engine::Transform>> letterPointY;
  Engine::Ref<Engine::Transform> object3D;
  std::string letterAnswer;
  // Stays -1 until the first LetterOpen.
  int letterTableIdx = -1;
  std::vector<Engine::Ref<Letter_Controller>> letterList;
  // Columns in use, without duplicates; each entry corresponds to the posIdx of a placed object.
  std::vector<int> letterPosIdx;
  Engine::Ref<Letter_Controller> grumble;
  Engine::Ref<Engine::GameObject> success_object_Particle, fail_land_Particle;
  // Targets drawn so far, one per round.
  std::vector<std::string> playLetter;
  bool gameClear = false;
  // Goes false in OnLeaving, after which no prompt callback starts a drop.
  bool isBackButton = true;
  float letterPosZ = -3.5f;
  // Catches since the last miss; a wrong letter that lands leaves it unchanged.
  int comboCount = 0;

  void LoadLetter();
  void GameReady();
  void GamePlay();
  void GamePause();
  void GameResume();
  void LetterOpen(std::function<void()> onComplete);
  bool GetOpenLetterVaild(const std::string& letter) const;
  void SetLetterPos(Letter_Controller* object);
  void SetLetterReSetPosition(Letter_Controller* object);
  void LetterOnTrigger(Letter_Controller* object, LETTER_STATE state);
  void HideLetter(Letter_Controller* object);
  void ShowParticle(Engine::GameObject* prefab, float seconds, std::function<void(Letter_Controller*)> onComplete,
                    Letter_Controller* letter);
  void SuccessComplete(Letter_Controller* letter);
  void WrongComplete(Letter_Controller* letter);
  void DeadComplete(Letter_Controller* letter);
  void GameEnd();
  static int StarsOf(int count);
  static void LetterCatchDataCollection(int x, int y, const std::string& letter, bool correct, bool dragged,
                                        bool obstacle, const std::string& question);

  bool finished() const { return finished_; }
  // 0 until GameEnd, then 1 to 3.
  int stars() const { return stars_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnLeaving() override { isBackButton = false; }

 private:
  void InitializeGameData();
  bool CheckRow();
  void PlaceLetters();
  void Miss();
  void PlayEffect(int entry) const;
  void PlayOnChannel(const std::string& sound, int channel, std::function<void()> onComplete = {}) const;
  Engine::Routine HowToPlay();
  Engine::Routine AfterCount();
  void SwitchLetters(bool on);

  bool finished_ = false;
  int stars_ = 0;
};

}  // namespace LetterCatch
