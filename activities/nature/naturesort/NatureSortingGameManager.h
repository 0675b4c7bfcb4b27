#pragma once
// Nature sorting: two islands, each a season or habitat, and a line of six boats, each carrying
// an object that belongs on one island. Three boats sail in at a time; the child drags each object
// onto its island. A right drop places it there, a wrong island or a miss sends it back; after
// three right drops the next three boats come, after six the outro follows. A tap plays the word.
// Every drop is a learning record with the drag's line.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "masterdata/zentri/nature/NatureSceneTables.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Reflection.h"
#include "platform/scene/Signal.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "records/detail/LineDataCollection.h"

namespace NatureSorting {

inline constexpr const char* kSceneName = "Nature_Sorting";

// What an object model carries: its special effect on the island, the parts the effect uses and
// its shadows for either island.
class NatureSortingDragObjectInfo : public Engine::MonoBehaviour {
 public:
  enum class SpecialEffects { NONE = 0, ICESKATE = 1, BIRD = 2, SNOW = 3 };
  SpecialEffects specialEffects = SpecialEffects::NONE;
  // The skating figure that takes the place of the object's own model part.
  Engine::Ref<Engine::GameObject> objForSomeEffect, ownModel;
  Engine::Ref<Engine::GameObject> shadowLeft, shadowRight;
  // The object's own animator (found when the info is made, when unset).
  Engine::Ref<Engine::Animator> animator;

 protected:
  void Awake() override;
};

class NatureSortingIsland : public Engine::MonoBehaviour {
 public:
  enum class Side { LEFT = 0, RIGHT = 1 };
  Side side = Side::LEFT;
  std::string islandType;
  int tutorialSide = 1;
  // Switched on by a snow object placed on the island; off at start.
  Engine::Ref<Engine::GameObject> particleEffectForWinter;
  Engine::Ref<Engine::Image> image;
  Engine::Ref<Engine::Text> label;
  // Where the sorted objects stand, one after another.
  std::vector<Engine::Ref<Engine::RectTransform>> spots;
  int placed = 0;

  void InitializeIsland(const std::string& keyword, int mid);
};

class NatureSortingDragObject : public Engine::MonoBehaviour {
 public:
  // The boat's bobbing on the water; restarted after a random 0 to 8 s when the boat is set up, so
  // that the boats do not bob in step.
  Engine::Ref<Engine::Animator> boatAnimator;
  Engine::Ref<Engine::Image> instance;
  Engine::Ref<Activities::DragPiece> piece;
  Engine::Ref<NatureSortingDragObjectInfo> dragObjectInfo;
  Engine::Ref<Engine::Animator> instanceAnimator;
  // The shadow for its island's side, shown once the object stands there.
  Engine::Ref<Engine::GameObject> shadowOBJ;
  NatureSortingDragObjectInfo::SpecialEffects noneTypeOfInfo =
      NatureSortingDragObjectInfo::SpecialEffects::NONE;
  std::string objectFile, objectName, soundPath, islandType, tutorialFile;
  Engine::Ref<NatureSortingIsland> islandScript;
  bool isTutorial = false;
  bool isDragOver = false;
  bool isDragNow = false;
  bool wordPlayedOnce = false;
  Engine::Vector3 defaultPostion;

  void Initialize(int mid, const std::string& file, const std::string& word, const std::string& keyword,
                  const std::string& sound, NatureSortingIsland* island);
  // The tutorial object, a file of the island keyword `keyword`.
  void TutorialInitialize(int mid, const std::string& keyword, const std::string& file);
  Engine::Routine EndTutorial(int mid);
  // The idle nudge: shrinks to 0.8 and back.
  void StartNudge();
  // Any running move of the object (return, nudge) jumps to its end.
  void FinishMoves();
  Engine::Routine RestartBob(float after);
  // The effect on a right drop, and on a tap once sorted.
  void SpecialEffectOnDrop();
  void SpecialEffectOnTap();

 private:
  Engine::Routine Nudge();
  Engine::RoutineHandle nudge_;
};

struct DataCollection_NatureSorting {
  std::vector<std::string> questionInfo;
  std::string interactedWord;
  std::vector<LineDataCollection::PosData> line;
  std::string imageMatched;
  int lineUp = 0;
  bool isCorrect = false;
  VESK_RECORD(DataCollection_NatureSorting, questionInfo, interactedWord, line, imageMatched, lineUp,
              isCorrect)
};

class NatureSortingGameManager : public Activities::ActivityManager<NatureSortingGameManager> {
 public:
  using Row = Orvane::MasterInfoZentri2NatureSort;
  static constexpr const char* kSoundFolder = "Sounds_zentri2_nature_sort";
  static constexpr float affordanceTime = 5.0f;
  static constexpr int maxSortingCount = 6;
  static constexpr int halfSortingCount = 3;
  static constexpr int fistMasterDataMID = 20001;
  static constexpr int kWordChannel = 1;

  NatureSortingGameManager() : ActivityManager(kSoundFolder, "NatureSorting") {}

  // Set in the scene.
  std::vector<Engine::Ref<NatureSortingIsland>> natureSortingIsland_List;
  std::vector<Engine::Ref<NatureSortingDragObject>> sortingDragObject_List;
  Engine::Ref<Engine::RectTransform> boatParent;
  Engine::Ref<Engine::Text> sortingCountPanel;
  Engine::Ref<Engine::Image> tutorialHands;
  Engine::Ref<Engine::RectTransform> tutorialHandsEndPos;
  Engine::Ref<Engine::GameObject> endParticle, allBlockPanel;
  Engine::Ref<Engine::Transform> dragLayer;
  // The boat line's places: off screen, the first three boats, the second three.
  float boatStartX = 1000, secondBoatBundlePosition = -900;

  int tutorialDestinationSide = 1;
  bool isFirstGame = true;
  int sortingCount = 0;
  int dragNDropCount = 0;
  float timer = 0;
  bool isAffordaceGo = false;
  std::vector<int> indexOfIslandType;
  std::shared_ptr<const Row> masterTable;
  std::vector<std::string> categoryListForDataCollection;
  bool isAchieved = false;
  Engine::Signal<> TutorialEnd;

  void OnTap(NatureSortingDragObject* object);
  void OnBeginDrag(NatureSortingDragObject* object);
  // A step of a drag.
  void OnDrag(NatureSortingDragObject* object);
  void OnDrop(NatureSortingDragObject* object, Engine::GameObject* target);
  void PlayWord(NatureSortingDragObject* object);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool CheckRow(const Row& r);
  void InitializeIslands(const Row& r);
  void InitializeDragObjects(const Row& r);
  Engine::Routine IntroStage();
  Engine::Routine BoatSounds();
  Engine::Routine Tutorial();
  void OnGameStart();
  // Effect `index` of the row, once on channel 0.
  void PlayEffect(size_t index, Action onComplete = {}) const;
  Engine::Routine PlayEffectAndWait(size_t index) const;
  void MoveBack(NatureSortingDragObject* object);
  void Place(NatureSortingDragObject* object, Engine::RectTransform* spot);
  void CountTheSorting();
  Engine::Routine SecondStep();
  Engine::Routine End();
  Engine::Routine RepeatWord(std::string sound);
  void Record(NatureSortingDragObject* object, const std::string& matched, bool isCorrect);

  Engine::Ref<LineDataCollection> lineDataCollection_;
  Engine::RoutineHandle repeatWord_;
};

}  // namespace NatureSorting
