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
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace NatureScene {

enum class GameState { None = 0, Start = 1, Doing = 2, Finish = 3 };
enum class CharacterType { Basic = 0, Skate = 1, Car = 2 };
enum class CharacterAni { Idle = 0, Walk = 1, LookStart = 2, LookEnd = 3, TakePicture = 4 };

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

// The mascot and how it travels: walking, on a skateboard or driving the car, with its backpack
// and its camera. Made from the scene's templates when the row says how.
class SceneCharacterController : public Engine::MonoBehaviour {
 public:
  static constexpr const char* carSeatName = "kivo_seat";
  static constexpr const char* carBackpackName = "backpack_seat";

  // Set in the scene: where the walk starts, where the mascot stops to speak and where it ends, in
  // the controller's own units.
  std::vector<Engine::Vector2> movePoints;
  // The mascot's controllers for walking, skating and driving, and the car's.
  std::vector<std::shared_ptr<Engine::AnimatorController>> charAniController;
  std::shared_ptr<Engine::AnimatorController> carAniController;
  Engine::Ref<Engine::GameObject> backpackForCar, cameraForCar;
  // The templates: the mascot, the camera, the backpack, the skateboard and the car.
  Engine::Ref<Engine::GameObject> kivo, cameraPathObj, backpackSkinObj, skateObj, carObj;

  Engine::Ref<Engine::RectTransform> character, car;
  Engine::Ref<Engine::Animator> charAnim, carAnim;
  CharacterType charType = CharacterType::Basic;
  // The mascot's triggers, in the order fired.
  std::vector<std::string> characterTriggers;

  // Builds the mascot for "walk", "skate" or "car"; false (logged "object is null") when a template
  // is missing.
  bool LoadCharacterByType(const std::string& kind);
  // What moves along the walk: the car when the mascot drives, the mascot otherwise.
  Engine::RectTransform* Mover() const;
  void PlayKivoAnimation(CharacterAni ani);
  // The mouth layer (layer 1) at weight 1 or 0.
  void MouthTalkOn(bool on);
  // Where the photo cards go: the car's backpack, or the mascot's "D_spine_00".
  Engine::Vector3 GetBackpackPosition() const;

 private:
  Engine::Routine ShowCameraForCar();
};

// The snapshot over the thing photographed: its child "photo_1" at the thing's photo position.
class ScenePhoto : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> photoAnim;
  Engine::Vector2 originPos;

  void HideShoot() { gameObject()->SetActive(false); }
  // "photo_1" at the world position `at`, or at the local origin when it is zero.
  void SetPhotoPos(Engine::Vector3 at);
  // Shows the snapshot and fires "take".
  void ShowShoot();

 protected:
  void Awake() override;
};

// The speech bubble of the start sentence, shown and hidden by its animator.
class SceneBubbleBox : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> ani;

  void ShowBubbleBox(bool show, const std::string& text);
  // Trigger "hidden".
  void HideImmediately();
  Engine::Animator* FindAniamtor();
};

// Its text in blue with a white outline.
class SceneTextOutline : public Engine::MonoBehaviour {
 protected:
  void Start() override;
};

class SceneGameManager : public Activities::ActivityManager<SceneGameManager>, public SceneActorHost {
 public:
  using Row = Orvane::MasterInfoZentri2NatureScene;
  static constexpr const char* sceneSoundPath = "Sounds_zentri2_nature_scene";
  // Scene units are this many canvas points.
  static constexpr float kUnit = 100;

  SceneGameManager() : ActivityManager(sceneSoundPath, "NatureScene") {}

  // Set in the scene.
  Engine::Ref<Engine::RectTransform> backView, frame, collector, tutoHand;
  Engine::Ref<SceneCharacterController> charController;
  Engine::Ref<ScenePhoto> photo;
  Engine::Ref<SceneBubbleBox> bubbleBox;
  Engine::Ref<Engine::Image> background, framePicture;
  Engine::Ref<Engine::Text> frameText;
  // The album strip's backgrounds, "scene_img_main_photoempty_{count}" for each count of photos.
  std::vector<std::shared_ptr<Engine::Sprite>> backgrounds;
  float characterSpeed = 1;
  float showFrameSpeed = 3;

  std::shared_ptr<const Row> sceneInfo;
  std::string assetPath;
  int allGameCount = 0;
  int currentGameCount = 0;
  bool isStartGame = false;
  bool isCompleted = false;
  Engine::Ref<SceneActor> currentActor;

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
  void SetNextActor(int turn);
  // The album strip: its background for the number of keywords at twice its pixels, one hidden
  // slot per keyword.
  void InitializeCollector();
  // The photo card, then the next album slot; without a card only logged.
  bool ShowFrame();
  Engine::RoutineHandle tutorial_;
};

}  // namespace NatureScene
