#pragma once
// Phonics letter matching: three ice creams with capital letters go onto the cones of their lower-
// case letters; then three keyword flags come down and go onto the ice creams of their initial
// letters; a review speaks each cone's letter and keyword, and a finish button ends the activity.
// No rounds, no score: a wrong drop only sends the object back.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/phonics/phonics_match/MatchPhonicsMatchObjects.h"
#include "engine/components/TutorialHands.h"
#include "masterdata/zentri/phonics/PhonicsTables.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/Signal.h"
#include "records/detail/LineDataCollection.h"

namespace ZentriExerciseMatch_Phonics {

inline constexpr const char* kSceneName = "Zentri_Exercise_PhonicsMatch";

// The offered letters and keywords, in the order of the objects' places on screen.
struct RandomInfo {
  std::vector<std::string> lowercase;
  std::vector<std::string> uppercase;
  std::vector<std::string> keywords;
  void Clear() {
    lowercase.clear();
    uppercase.clear();
    keywords.clear();
  }
  VESK_RECORD(RandomInfo, lowercase, uppercase, keywords)
};

// One released drag (the key is spelt "isCorrecnt").
struct DataCollection_PhonicsMatch {
  RandomInfo randomInfo;
  std::string interactedWord;
  std::string answer;
  bool isCorrecnt = false;
  std::vector<LineDataCollection::PosData> line;
  int lineUp = 0;
  VESK_RECORD(DataCollection_PhonicsMatch, randomInfo, interactedWord, answer, isCorrecnt, line, lineUp)
};

class MatchPhonicsGameManager : public Activities::ActivityManager<MatchPhonicsGameManager> {
 public:
  using Row = Orvane::MasterInfoZentriPhonicsMatching;
  static constexpr const char* soundFolderName = "Sounds_zentri_phonics_matching";
  static constexpr int firstPhaseCount = 3;
  static constexpr int secondPhaseCount = 3;
  static constexpr float affordanceTimeCount = 5.0f;

  MatchPhonicsGameManager() : ActivityManager(soundFolderName, "MatchPhonics") {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> flagParent, cornParent, iceCreamParent;
  Engine::Ref<Engine::Button> finishReviewButton;
  Engine::Ref<Engine::GameObject> blockAllPanel;

  bool isGameStart = false;
  bool isReview = false;
  Engine::Ref<TutorialHands> tutorialHands;
  std::vector<Engine::Ref<MatchPhonicsMatchObject_IceCream>> iceCreamChildList;
  std::vector<Engine::Ref<MatchPhonicsMatchObject_Flag>> flagChildList;
  std::vector<Engine::Ref<MatchPhonicsMatchObject_Corn>> cornChildList;
  std::shared_ptr<const Row> masterInfo;
  Engine::Signal<bool> IntroStart;
  Engine::Signal<> GameStart;
  // Not a round flow: all objects are out at once and matched in any order; the count only moves
  // the game from one phase to the next.
  int matchCount = 0;

  const Row* MasterInfo() const { return masterInfo.get(); }
  const RandomInfo& GetRandomInfo() const { return randomInfo; }
  LineDataCollection* GetLineDataCollection() const { return lineDataCollection.Get(); }
  static constexpr int LineUp_MatchLetters() { return lineUp_MatchLetters; }
  static constexpr int LineUp_MatchKeywords() { return lineUp_MatchKeywords; }
  bool finished() const { return finished_; }
  // The picture "ZentriPhonicsMatch{0}/{1}" of the row.
  std::shared_ptr<Engine::Sprite> Picture(const std::string& name) const;
  // A sound of the game's folder once on `channel`.
  void PlayOnce(const std::string& sound, int channel) const;

  void OnMatchTried();
  void PhonicMatchDataCollection(const RandomInfo& info, const std::string& interactedWord,
                                 const std::string& answer, bool isCorrect, int lineUp);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static constexpr int lineUp_MatchLetters = 1;
  static constexpr int lineUp_MatchKeywords = 2;

  bool CheckRow();
  void InitializeObjects(bool isAfterTutorial);
  void OnIntroStart(bool isFirstIntro) { IntroStart.Invoke(isFirstIntro); }
  void OnGameStart();
  void SequenceCallBack();
  void Affordance();
  void OnFinishReviewButtonClicked();
  Engine::Routine Tutorial();
  Engine::Routine TutorialCallBack();
  Engine::Routine SecoundFlagPhase();
  Engine::Routine ReviewModePhase();

  RandomInfo randomInfo;
  Engine::Ref<LineDataCollection> lineDataCollection;
  bool finished_ = false;
};

}  // namespace ZentriExerciseMatch_Phonics
