#pragma once
// The animal sorting game: a basket rises and presents one 3D animal at a time (or an adult beside
// its baby); the child drags it onto the canvas panel of its category and it flies to its place on
// that side of the stage. A wrong panel plays the wrong sound and the animal slides back. When
// every animal stands in its place the outro shows the play time.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PartHost.h"
#include "activities/quiz_memory_sorting/sorting/StemDragHandler.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/nature/NatureGameTables.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "records/detail/LineDataCollection.h"

class ShaderFloatAccessor;

namespace Engine {
class Animator;
class GraphicRaycaster;
}  // namespace Engine

namespace Exercise_SortingAnimal {

inline constexpr const char* kSceneName = "Exercise_SortingAnimal";
inline constexpr const char* kModelFolder = "Exercise_SortingAnimal_mainCharacters";

enum class FieldSide { LEFT = 0, RIGHT = 1 };

struct DataCollection_SortingAnimal {
  std::vector<std::string> questionInfo;
  std::string interactedWord;
  std::vector<LineDataCollection::PosData> line;
  bool isCorrect = false;
  VESK_RECORD(DataCollection_SortingAnimal, questionInfo, interactedWord, line, isCorrect)
};

class SortingAnimalGameManager;
// The game, handed by the game to each panel it finds and each animal it makes.
using AnimalGame = Activities::PartHost<SortingAnimalGameManager>;

// The panel title of a category: "water animals", "farm animals", else the category itself.
std::string FieldTitle(const std::string& category);
// The presentation order of the adult-and-baby mode: at each odd index the element found at
// index + leftCount - 1 is inserted, then the first `total` are kept.
template <class T>
std::vector<T> InterleaveAdultsAndBabies(std::vector<T> items, int leftCount) {
  int total = static_cast<int>(items.size());
  for (int i = 1; i < total; i += 2) {
    int from = i + leftCount - 1;
    if (from < 0 || from >= static_cast<int>(items.size())) continue;
    T item = items[static_cast<size_t>(from)];
    items.insert(items.begin() + i, item);
  }
  items.resize(static_cast<size_t>(total));
  return items;
}

class SortingAnimalField : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> titleText;
  FieldSide fieldSide = FieldSide::LEFT;
  AnimalGame game;

  const std::string& FieldType() const { return fieldType_; }
  Engine::Routine StartSequence(float delay);
  void TextAlphaAffordacneEffect();
  void SignPanelClicked();
  Engine::Button* SignPanelButton() const { return signPanelButton_.Get(); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  const std::string& PluralSound() const;
  Engine::Ref<Engine::Image> fieldImage_;
  std::shared_ptr<const Orvane::MasterInfoZentri2Sort> mastertable_;
  std::string fieldType_;
  Engine::Ref<Engine::Button> signPanelButton_;
};

class SortingAnimalMainTarget : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> bubble;
  AnimalGame game;

  const std::string& MyType() const { return myType_; }
  void SetMyType(std::string type);
  bool IsAffordanceAvailable() const { return isAffordanceAvailable_; }
  void SetAffordanceAvailable(bool value) { isAffordanceAvailable_ = value; }
  bool IsLeft() const { return isLeft_; }
  void SetLeft(bool value) { isLeft_ = value; }
  Engine::Transform* DestinationParent() const { return destinationParent_.Get(); }
  void SetDestinationParent(Engine::Transform* value) { destinationParent_ = value; }
  const std::shared_ptr<Engine::TemplateAsset>& DestinationTransform() const { return destinationTransform_; }
  void SetDestinationTransform(std::shared_ptr<Engine::TemplateAsset> value) {
    destinationTransform_ = std::move(value);
  }
  const std::string& MyNameSoundPath() const { return myNameSoundPath_; }
  void SetMyNameSoundPath(std::string value) { myNameSoundPath_ = std::move(value); }
  const std::string& AnimalName() const { return animalName_; }
  void SetAnimalName(std::string value) { animalName_ = std::move(value); }
  ZentriStemCommon::DragHandler* Handler() const { return dragHandler_.Get(); }
  Engine::Vector3 StartPosition() const { return startPosition_; }
  bool Landed() const { return isFieldHit_; }
  int affordances() const { return affordances_; }

  void ReadyToPaly();
  Engine::Routine AffordanceState();
  Engine::Routine ShadowAlphaMod(Engine::Ref<ShaderFloatAccessor> accessor);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Routine FindModelParts();
  void OnPress();
  void OnRelease();
  bool Guarded() const;

  Engine::Ref<Engine::GraphicRaycaster> graphicRaycaster_;
  bool isFieldHit_ = false;
  Engine::Vector3 startPosition_;
  Engine::Ref<Engine::Animator> animationController_;
  Engine::Ref<ZentriStemCommon::DragHandler> dragHandler_;
  float affordnaceTimaer_ = 6;
  Engine::Ref<Engine::GameObject> shadowPlane_, shadowStage_, shadowCreature_;
  std::string myType_;
  bool isAffordanceAvailable_ = false;
  bool isLeft_ = false;
  Engine::Ref<Engine::Transform> destinationParent_;
  std::shared_ptr<Engine::TemplateAsset> destinationTransform_;
  std::string myNameSoundPath_;
  std::string animalName_;
  float randomIdleCount_ = 10;
  int affordances_ = 0;
};

class SortingAnimalGameManager : public Activities::ActivityManager<SortingAnimalGameManager> {
 public:
  using Row = Orvane::MasterInfoZentri2Sort;
  static constexpr const char* soundBundle = "Sounds_zentri2_sort";

  SortingAnimalGameManager() : ActivityManager(soundBundle, "SortingAnimal") {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> basket;
  Engine::Vector3 basketScaleForAdults{1.3f, 1.3f, 1.3f};
  Engine::Ref<Engine::Transform> stage;
  Engine::Vector3 stageScaleForAdults{1.2f, 1.2f, 1.2f};
  Engine::Ref<Engine::GameObject> targetPrefab;
  Engine::Ref<Engine::Image> tutorialHand;
  std::vector<float> basketDetinationPos{-8, -2.5f};
  std::vector<Engine::Ref<Engine::Transform>> leftDestinations;
  std::vector<Engine::Ref<Engine::Transform>> rightDestinations;
  int maxTimeCount = 3599;

  std::shared_ptr<const Row> mastertable;
  Engine::Ref<Lessons::ExerciseTimer> timer;
  bool isFirstGame = false;
  bool isAdultBaby = false;
  bool isAppearSequenceNow = true;
  std::vector<Engine::Ref<SortingAnimalMainTarget>> targetAnimal;
  Engine::Ref<SortingAnimalMainTarget> mainTarget, mainBabyTarget;
  int correctCount = 0;
  int targetTatalCount = 0;
  std::vector<std::string> animalNameForDC;
  bool isFirstAppear = true;
  // Every animal made, in presentation order (the tests' view).
  std::vector<Engine::Ref<SortingAnimalMainTarget>> presentationOrder;

  bool IsAppearSequenceNow() const { return isAppearSequenceNow; }
  LineDataCollection* GetLineDataCollection() const { return lineDataCollection_.Get(); }
  bool ended() const { return ended_; }

  void CorrectAnswerState();
  static void DataCollectionSortingAnimal(const std::vector<std::string>& questionInfo,
                                          const std::string& word, bool correct);
  void WatchMeIfYouWant();
  // A sound of the game's bundle once on channel 0 after `delay`, through the root object's one
  // delayed action (a new request replaces a pending one); with `reported`, its text is recorded
  // as played.
  void PlayLater(float delay, std::string sound, std::string reported = {});
  // Whether this is the first play of the exercise (the tutorial then runs).
  void CheckTutorial();
  // The frame's intro has ended: the first presentation follows.
  void IntroSequcenceCallBack();

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;

 private:
  bool CheckRow();
  void TargetInitialize();
  void MakeTarget(const std::string& name, const std::string& category, Engine::Transform* place,
                  const std::string& sound, bool left);
  void MainTargetSetting();
  void Present(SortingAnimalMainTarget* animal);
  void AllowPlay(bool first);
  Engine::Routine AppearAnimal(float delay);
  Engine::Routine Tutorial();
  Engine::Routine EndGame();
  Engine::Routine Later(float delay, std::function<void()> action);

  Engine::Ref<LineDataCollection> lineDataCollection_;
  bool ended_ = false;
  // The one pending delayed action when no root object runs it.
  Engine::RoutineHandle later_;
};

}  // namespace Exercise_SortingAnimal

// On the back button: every sound stops, the unit is reported closed with the back button and the
// app goes back to the previous scene; once (the button stops taking taps).
class SortingAnimalBackButton : public Engine::MonoBehaviour {
 public:
  void OnBackButtonClicked();

 protected:
  void Awake() override;
};
