#pragma once
// The word-tile rhyme play: a picture scene of objects with empty name tags over a scrollable
// strip of coloured word tiles. The child drags each word onto the tag of the object it names; a
// right drop fills the tag and plays the object's reaction, a wrong one sends the tile back and
// makes the object hint itself when that word is dragged again. When every word is placed the
// pictures glow and answer taps, and the check button leads to the outro.
//
// The manager owns the content, the intro, the idle prompts, the completion and the records; the
// parts talk through MatchSecGlobalEventManager.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/rhyme_matching/word_tiles/MatchSecHost.h"
#include "activities/rhyme_matching/word_tiles/MatchSecRecord.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/assets/FontAsset.h"
#include "platform/ui/Image.h"

namespace ExerciseMatchSec {

class MatchSecAnimationState;
class MatchSecCountUI;
class MatchSecDragParts;
class MatchSecDragPartsGenerator;

inline constexpr const char* kSceneName = "Exercise_Match";

class MatchSecGameManager : public Activities::ActivityManager<MatchSecGameManager>, public MatchSecHost {
 public:
  using Row = Orvane::MasterInfoRhymePlay;
  static constexpr float affordTime = 10;

  MatchSecGameManager() : ActivityManager(soundFolderName, "MatchSec") {}

  // Set in the scene.
  Engine::Ref<Engine::Image> backGroundImage, backGroundImageSecondLayer;
  Engine::Ref<Engine::Transform> mainParent;
  Engine::Ref<MatchSecDragPartsGenerator> dragPartsGenerator;
  Engine::Ref<Engine::Button> finalCheckButton;
  Engine::Ref<Engine::GameObject> tutorialHnad;
  Engine::Ref<Engine::GameObject> blockPanel;
  // The picture object a row's template name stands for when no template of that name is found:
  // made in code (the name is its tag's word, `index` picks its reaction).
  std::function<Engine::GameObject*(Engine::Transform* parent, const std::string& loadID,
                                    const std::string& name, int index)>
      defaultObject;

  std::string loadID;
  std::vector<std::string> loadPrefab, loadText, loadColor;
  std::map<std::string, Engine::Color> dicTextColor;
  Engine::Ref<MatchSecCountUI> matchCountUI;
  std::vector<Engine::Ref<MatchSecAnimationState>> objects;

  bool IsGameComplete() const override { return isGameComplete; }
  bool isGameComplete = false;
  bool isPlaying = false;
  float affordTimer = 0;
  int version = 0;
  const Row* MasterTable() const { return masterTable_.get(); }

  int DragCountOf(const std::string& word) const override;
  void FinishMatch() override;
  void ClickedFinalCheckButton();
  void KeywordPalyDataCollection(const std::string& word, int attemptCount, bool isCorrect,
                                 bool inReview) override;
  void IntroSequcenceCallBack();

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool CheckRow(const Row& r);
  bool CheckObjects();
  void LoadPrefabs();
  Engine::Routine Tutorial();
  Engine::Routine Affordance();

  std::shared_ptr<const Row> masterTable_;
  DataCollectionEffectivnessCheck_KeywrodPaly effectivnessCheck_;
};

}  // namespace ExerciseMatchSec
