#pragma once
// The jar sorting game: two categories drawn from the row, each with a random count of picture
// objects; sign panels name them, the objects slide in from the left and the child drags each
// into the container of its category. When all are sorted the outro shows the play time.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/DragPiece.h"
#include "activities/common/PartHost.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/nature/NatureGameTables.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "records/detail/LineDataCollection.h"

namespace Exercise_SortingJar {

inline constexpr const char* kSceneName = "Exercise_SortingJar";

enum class Side { LEFT = 0, RIGHT = 1 };

struct DataCollection_RandomInfo {
  std::vector<std::string> animal;
  std::vector<std::string> count;
  VESK_RECORD(DataCollection_RandomInfo, animal, count)
};

struct DataCollection_SortingJar {
  DataCollection_RandomInfo randomInfo;
  std::string interactedWord;
  std::vector<LineDataCollection::PosData> line;
  bool isCorrect = false;
  VESK_RECORD(DataCollection_SortingJar, randomInfo, interactedWord, line, isCorrect)
};

class SortingJarGameManager;
// The game, handed by the game to each part it builds or finds.
using JarGame = Activities::PartHost<SortingJarGameManager>;

// "butterfly" as "butterflies", any other title with "s", for a count above one.
std::string SignTitle(const std::string& category, int count);

class SortingJarField : public Engine::MonoBehaviour {
 public:
  enum class FieldType { FENCE = 0, BOTTLE02 = 1, BOTTLE03 = 2, BOTTLE04 = 3, KENNEL01 = 4, KENNEL02 = 5 };
  static const char* Name(FieldType type);

  Side side = Side::LEFT;
  FieldType fieldType = FieldType::FENCE;
  JarGame game;

  bool IsDestination() const { return isDestination_; }
  const std::string& TargetName() const { return targetName_; }
  void FieldInitialize(std::shared_ptr<const Orvane::MasterInfoZentri2Sort> row, int leftIndex,
                       int rightIndex);
  // The next free slot; the game counts one more object sorted.
  Engine::Transform* GetDestination();
  void TextAlphaAffordacneEffect(Engine::Image* image);

 protected:
  void OnDestroy() override;

 private:
  Engine::Routine IntroState(Side side, int animalSoundIndex, bool isFrontFence);
  void Announce(int count, int index, std::function<void()> done = {});

  std::shared_ptr<const Orvane::MasterInfoZentri2Sort> masterInfo_;
  int leftIndexSave_ = 0, rightIndexSave_ = 0;
  std::vector<Engine::Ref<Engine::Transform>> destinations_;
  bool isDestination_ = false;
  std::string targetName_;
};

class SortingJarDragableObject : public Engine::MonoBehaviour {
 public:
  bool isThisDone = false;
  JarGame game;
  const std::string& MyName() const { return myName_; }
  void SetName(std::string name) { myName_ = std::move(name); }

 protected:
  void Awake() override;

 private:
  void BeginDrag();
  void Drop(const std::vector<Engine::RaycastResult>& hits);
  std::string myName_;
};

class SortingJarSignPanel : public Engine::MonoBehaviour {
 public:
  Side side = Side::LEFT;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Text> countText;
  // Shows the category's object picture beside its name, when set.
  Engine::Ref<Engine::Image> picture;
  JarGame game;

  void SignTextInitialize(const std::string& left, int leftCount, const std::string& right, int rightCount);
  void PanelClicked();

 private:
  Engine::Ref<Engine::Image> signImage_;
  std::string titleTextOrigin_;
  int lrCcount_ = 0;
  bool bound_ = false;
};

class SortingJarGameManager : public Activities::ActivityManager<SortingJarGameManager> {
 public:
  using Row = Orvane::MasterInfoZentri2Sort;
  static constexpr const char* soundBundle = "Sounds_zentri2_sort";
  static constexpr int maxObjectCount = 11;

  SortingJarGameManager() : ActivityManager(soundBundle, "SortingJar") {}

  // Set in the scene.
  Engine::Ref<Engine::GameObject> dragableObject;
  std::vector<Engine::Ref<Engine::Transform>> dragObjectsParentList;
  Engine::Ref<Engine::Image> backGroundImage;
  Engine::Ref<Engine::Image> backGroundBottomImage;
  Engine::Ref<Engine::Image> tutorialHand;
  Engine::Ref<Engine::GameObject> blockTouchPanel;
  int maxTimeCount = 3599;
  bool ThisIsTestForAffordanceOfAlpha = true;

  std::shared_ptr<const Row> mastertable;
  Engine::Ref<Lessons::ExerciseTimer> timer;
  bool isFirstGame = false;
  bool isDoSomeThingNow = true;
  float affordnaceTimaer = 6;
  std::vector<Engine::Ref<SortingJarDragableObject>> instanceList;
  int leftObjectCount = 0, rightObjectCount = 0, currentGameMaxObjectCount = 0, progressCount = 0;
  bool isFieldIntroGo = false;
  DataCollection_RandomInfo randomInfo;
  std::string leftCategory, rightCategory;

  LineDataCollection* GetLineDataCollection() const { return lineDataCollection_.Get(); }
  void GameProgressState();
  static void DataCollectionSortingJar(const DataCollection_RandomInfo& info, const std::string& word,
                                       bool correct);
  bool ended() const { return ended_; }
  int affordances() const { return affordances_; }

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;
  void Update() override;

 private:
  bool CheckRow();
  void InitializeDragableObjects(const std::string& left, const std::string& right);
  void InitializeField(int leftIndex, int rightIndex);
  Engine::Routine IntroState();
  Engine::Routine Tutorial();
  Engine::Routine AffordanceState();
  Engine::Routine GameEndState();
  void StartPlay();

  Engine::Ref<LineDataCollection> lineDataCollection_;
  bool ended_ = false;
  int affordances_ = 0;
};

}  // namespace Exercise_SortingJar
