#pragma once
// The log-bridge addition game: each round a bridge of as many logs as the round's sum spans the
// gap; Kivo walks up, the child counts the logs from the left, then drags bundles of logs onto the
// bridge. Two bundles that make the sum complete it: the equation is shown and spoken, Kivo walks
// across and cheers, and the next round begins; an overshoot or a short pair plays the wrong sound
// and the adding starts over with the bundles in a new order. The outro follows the last round.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/stem/log_bridge/AdditionBridge.h"
#include "activities/stem/log_bridge/AdditionCharacter.h"
#include "activities/stem/log_bridge/AdditionCountingPanel.h"
#include "activities/stem/log_bridge/AdditionInstanceCreator.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "records/detail/LineDataCollection.h"

namespace Addition {

class AdditionGameManager : public Activities::ActivityManager<AdditionGameManager> {
 public:
  static constexpr const char* kSceneName = "Exercise_Addition";
  static constexpr const char* additionSoundPath = "Sounds_zentri2_stem_addition";

  VESK_ENUM_IN_CLASS(GameType, int, Addition = 0, Bridge = 1)

  // One drop of the addition variant.
  struct AdditionData {
    int objectIinteracted = 0;
    std::vector<LineDataCollection::PosData> line;
    VESK_RECORD(AdditionData, objectIinteracted, line)
  };
  // One drop of the bridge variant.
  struct BridgeData {
    std::vector<int> questionInfo;
    std::string answer;
    std::vector<LineDataCollection::PosData> line;
    bool isCorrect = false;
    VESK_RECORD(BridgeData, questionInfo, answer, line, isCorrect)
  };

  AdditionGameManager() : ActivityManager(additionSoundPath, "Addition") {}

  // Set in the scene.
  Engine::Ref<AdditionInstanceCreator> logCreator;
  // Kivo: found on the scene's character model when the first round is set up, unless set.
  Engine::Ref<AdditionCharacter> character;
  Engine::Ref<AdditionBridge> bridge;
  Engine::Ref<AdditionCountingPanel> countPanel;
  Engine::Ref<LineDataCollection> lineData;
  // The hint hand: the first child of "TutoPanel", found when the first round is set up unless set.
  Engine::Ref<Engine::Transform> hand;

  std::shared_ptr<const Orvane::MasterInfoZentri2StemAddition> gameInfo;
  GameType gameType = GameType::Bridge;
  int answer = 0;
  int allGameCount = 0;
  int currentGameCount = 0;
  bool canClick = false;
  int currentCouting = 1;
  bool correct = false;
  bool useTuto = false;
  bool isFirstTuto = true;

  static GameType TypeOf(const std::string& type);
  // The main camera's orthographic size for a sum and a screen aspect (width / height).
  static float CameraSize(int answer, float aspect);
  int AddedNumber() const { return addedNumber_; }
  void SetAddedNumber(int v);
  void SetAnswer();
  Engine::Routine InitializeGame();
  void LoadNextGame();
  Engine::Routine FinishCounting(int currentCount);
  Engine::Routine CheckAnswer(int currentLogsCount);
  Engine::Routine FinishAdding();
  void ResetAllState();
  void UseTutorial() { useTuto = false; }
  void AdditionDataCollection(int count, bool isCorrect);
  // A one-shot of the row's sound folder on channel 0; `report`: also reported as played.
  void Sfx(const std::string& sound, bool report = false) const;
  const std::string& NumberSound(int n) const;
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool CheckRow();
  // The row and its rounds; without the row the scene is left. False when there is nothing to play.
  bool LoadGameData();
  Engine::Routine MoveHand();

  int addedNumber_ = 0;
  float tutoTime_ = 0;
  bool finished_ = false;
};

}  // namespace Addition
