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
#include "activities/stem/log_bridge/AdditionHost.h"
#include "activities/stem/log_bridge/AdditionInstanceCreator.h"
#include "activities/stem/log_bridge/AdditionTutorial.h"
#include "masterdata/zentri/stem/StemTables.h"
#include "records/detail/LineDataCollection.h"

namespace Addition {

class AdditionGameManager : public Activities::ActivityManager<AdditionGameManager>, public AdditionHost {
 public:
  static constexpr const char* kSceneName = "Exercise_Addition";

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
  // The hint hand on "TutoPanel", found when the first round is set up unless set.
  Engine::Ref<AdditionTutorial> tuto;

  int allGameCount = 0;
  // The back control may still act.
  bool ableBackKey = true;

  static GameType TypeOf(const std::string& type);
  // The main camera's orthographic size for a sum and a screen aspect (width / height).
  static float CameraSize(int answer, float aspect);
  AdditionBridge* Bridge() const override { return bridge.Get(); }
  AdditionCountingPanel* CountPanel() const override { return countPanel.Get(); }
  AdditionInstanceCreator* LogCreator() const override { return logCreator.Get(); }
  bool TutorialCleared() const override { return IsClear(); }
  void ResetBundleWait() override {
    if (logCreator) logCreator->fTime = 0;
  }
  void StartLine() override {
    if (lineData) lineData->StartDataCollection();
  }
  int AddedNumber() const override { return addedNumber_; }
  void SetAddedNumber(int v) override;
  void SetAnswer();
  Engine::Routine InitializeGame();
  void LoadNextGame();
  Engine::Routine FinishCounting(int currentCount) override;
  Engine::Routine CheckAnswer(int currentLogsCount) override;
  Engine::Routine FinishAdding();
  void ResetAllState() override;
  void UseTutorial() override {
    if (tuto) tuto->useTuto = false;
  }
  // The back control's press: once, every sound stopped, the unit closed and the scene left.
  void OnClickBackButton();
  void AdditionDataCollection(int count, bool isCorrect) override;
  void Sfx(const std::string& sound, bool report = false) const override;
  const std::string& NumberSound(int n) const override;
  bool finished() const { return finished_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool CheckRow();
  // The row and its rounds; without the row the scene is left. False when there is nothing to play.
  bool LoadGameData();
  // Hands the game to the parts it is given (and Kivo once found).
  void HandHost();

  int addedNumber_ = 0;
  bool finished_ = false;
};

}  // namespace Addition
