#pragma once
// The nature-scene photo walk: the mascot walks in, says a start sentence, then the scenery scrolls
// and one keyword object after another comes into view. A tap on it takes a photo: a snapshot
// shows, a card with the picture and word grows while the word is spoken, flies into the
// backpack and a small copy fills the next album slot. After the last photo the mascot walks on
// and the outro runs. No wrong answer, no score.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PartHost.h"
#include "masterdata/zentri/nature/NatureSceneTables.h"
#include "platform/anim/Animator.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace NatureScene {

enum class GameState { None = 0, Start = 1, Doing = 2, Finish = 3 };
enum class CharacterType { Basic = 0, Skate = 1, Car = 2 };

struct SceneData {
  std::string interactedWord;
  VESK_RECORD(SceneData, interactedWord)
};

// What a keyword object asks of the walk: whether taps count now, the hint hand hidden, the photo
// taken. The walk hands itself to each object it places.
class SceneActorHost {
 public:
  virtual ~SceneActorHost() = default;
  bool canTouch = false;
  virtual void HideTutorialHand() = 0;
  virtual void TakePicture() = 0;
};

// One turn's keyword object, under the scrolling scenery.
class SceneActor : public Engine::MonoBehaviour {
 public:
  std::string keyword;
  Engine::Ref<Engine::GameObject> actor;
  bool isTouched = false;
  Activities::PartHost<SceneActorHost> host;

 protected:
  void Update() override;
};

class SceneGameManager : public Activities::ActivityManager<SceneGameManager>, public SceneActorHost {
 public:
  using Row = Orvane::MasterInfoZentri2NatureScene;
  static constexpr const char* sceneSoundPath = "Sounds_zentri2_nature_scene";
  // Scene units are this many canvas points.
  static constexpr float kUnit = 100;

  SceneGameManager() : ActivityManager(sceneSoundPath, "NatureScene") {}

  // Set in the scene.
  Engine::Ref<Engine::RectTransform> backView, character, frame, photo, collector, tutoHand, bubble;
  Engine::Ref<Engine::Image> background, framePicture;
  Engine::Ref<Engine::Text> frameText, bubbleText;
  std::vector<Engine::Vector2> movePoints;
  float characterSpeed = 1;
  float showFrameSpeed = 3;

  std::shared_ptr<const Row> sceneInfo;
  std::string assetPath;
  int allGameCount = 0;
  int currentGameCount = 0;
  bool isStartGame = false;
  bool isCompleted = false;
  CharacterType charType = CharacterType::Basic;
  Engine::Ref<SceneActor> currentActor;
  std::vector<std::string> characterTriggers;

  GameState GetGameState() const;
  std::string GetCurrentKeyword() const;
  void NextGame();
  void TakePicture() override;
  void HideTutorialHand() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnLeaving() override;
  void OnDestroy() override;

 private:
  Engine::Routine Opening();
  Engine::Routine Turn();
  Engine::Routine Ending();
  Engine::Routine Photo();
  Engine::Routine MoveCharacter(Engine::Vector2 to);
  Engine::Routine TutorialAfter(float seconds, int turn);
  void PlayKivoAnimation(const std::string& trigger);
  void SetNextActor(int turn);
  Engine::RoutineHandle tutorial_;
};

}  // namespace NatureScene
