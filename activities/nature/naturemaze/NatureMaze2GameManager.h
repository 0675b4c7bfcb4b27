#pragma once
// The nature maze: a map with pictures at the nodes of a path network painted into the path
// bitmap, and Tamsin at the start. One route is drawn for the play; the child taps the next
// picture along it, Tamsin walks the painted path there leaving dots and footprints and says the
// word; the last leg to the goal is walked without a tap, then the outro follows. A picture off
// the route gets the wrong sound and Tamsin's wrong look. Every tap is a learning record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/nature/naturemaze/NatureMaze2MapData.h"
#include "masterdata/zentri/nature/NatureGameTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace NatureMaze {

inline constexpr const char* kSceneName = "Nature_Maze";

class NatureMaze2GameManager;

// A picture at a node; a press calls onTouch with its node.
class NatureMaze2Object : public Engine::MonoBehaviour, public Engine::IPointerDownHandler {
 public:
  int id = -1;
  std::string keyword;
  std::string clip;
  std::function<void(int, NatureMaze2Object*)> onTouch;

  void OnPointerDown(Engine::PointerEventData&) override {
    if (onTouch) onTouch(id, this);
  }
  // The bounce of the idle hint: one second of scale along a small curve, then `onEnd`.
  Engine::Routine ObjectAnimation(std::function<void()> onEnd);
  // Plays its clip once, when it has one.
  void PlayClip();
  // Whether a local position lies less than 20 units from it.
  bool CollisionCheck(Engine::Vector3 localPosition) const;
};

// Tamsin's animator by the game's codes: 0 stand, 1 walk, 2 to 4 an end animation, 100 wrong.
class NatureMaze2Character : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> ani;
  void SetAnimator(int code);
  // The model as the loader made it: its animator, without the ponytail.
  void TakeModel(Engine::GameObject* model);
};

// The speech bubble that follows Tamsin for the 2.5 s of a speech.
class NatureMazeSpeechBubbleManager : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> charTransform;
  Engine::Ref<Engine::Image> bubble;
  Engine::Ref<Engine::Text> text;

  void Show(const std::string& line);

 protected:
  void Update() override;

 private:
  void KeepOnTheMap();
  Engine::Routine ShowFor();
};

// The learning record of a tap.
struct ObjectPos {
  std::string x, y;
  VESK_RECORD(ObjectPos, x, y)
};
struct MazeData {
  std::vector<std::string> randomInfo;
  ObjectPos coordinate;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(MazeData, randomInfo, coordinate, answer, isCorrect)
};

class NatureMaze2GameManager : public Activities::ActivityManager<NatureMaze2GameManager> {
 public:
  using Row = Orvane::MasterInfoZentri2NatureMaze;
  enum class GameStage { none = 0, tutorial = 1, wait = 2, walk = 3, speech = 4, goal = 5 };
  static constexpr const char* kSoundFolder = "Sounds_zentri2_nature_maze";
  static constexpr int kMusicChannel = 99;

  NatureMaze2GameManager() : ActivityManager(kSoundFolder, "NatureMaze") {}

  // Set in the scene.
  std::shared_ptr<Engine::Texture2D> mapBmp;
  Engine::Ref<Engine::Image> map1Parent;
  Engine::Ref<Engine::RectTransform> stepsParent, objectParent, characterParent;
  Engine::Ref<Engine::RectTransform> tamsin;
  Engine::Ref<NatureMaze2Character> character;
  Engine::Ref<NatureMazeSpeechBubbleManager> speechBubbleManager;
  Engine::Ref<Engine::ParticleSystem> particleEffect;
  Engine::Ref<Engine::GameObject> bgEffect;
  // The route overlay's picture and size per route variant; a variant without a picture draws none.
  std::vector<std::shared_ptr<Engine::Sprite>> mapRoot = std::vector<std::shared_ptr<Engine::Sprite>>(3);
  std::vector<Engine::Vector2> mapSize{{560, 320}, {560, 320}, {560, 320}};

  NatureMaze2MapData mapDataManager;
  int answerCount = 0;
  GameStage stage = GameStage::none;
  int answerIndex = 0;
  int randRoot = 0;
  std::vector<std::string> effSound;
  Engine::Color dotColor = Engine::Color::white(), stepColor = Engine::Color::white();
  std::string tamsinText, tamsinSound;
  std::vector<std::string> answerString;
  std::vector<std::string> correctSprites, correctString, correctClip, wrongSprites, wrongString, wrongClip;
  bool tutorial = true;
  Engine::Ref<Engine::RectTransform> pathObj;
  std::vector<Engine::Ref<Engine::Image>> pointList;
  std::vector<Engine::Ref<Engine::RectTransform>> steps;
  bool stepValue = true;
  float stepTempValue = 10;
  std::vector<int> neighborIds;
  float timer = 5;
  std::vector<Engine::Ref<NatureMaze2Object>> objectList;
  std::vector<Engine::Ref<Engine::GameObject>> tutorialMarkers;
  bool isAchieved = false;
  int version = 0;

  NatureMaze2Object* ObjectOf(int id) const;
  // Loaders of the activity's folder that the walk does not use: a texture and an object template
  // ("{0} is null !" and none when missing).
  std::shared_ptr<Engine::Texture2D> LoadTexture(const std::string& file) const;
  std::shared_ptr<Engine::TemplateAsset> LoadTemplate(const std::string& file) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool CheckRow(const Row& r);
  void LoadData(const Row& r);
  void SetObject(NatureMaze2Object* object, bool right);
  void OnClickObject(int id, NatureMaze2Object* object);
  void MazeDataCollection(NatureMaze2Object* object, bool isCorrect);
  void PlayOnce(const std::string& sound) const;
  std::shared_ptr<Engine::Sprite> Picture(const std::string& file) const;
  template <class T>
  std::shared_ptr<T> LoadFromFolder(const std::string& file) const;
  void CreateRouteOverlay();
  Engine::Routine Tutorial();
  void GameStart();
  void StartTamsinSpeech(const std::string& text, const std::string& sound);
  Engine::Routine TamsinSpeech(std::string text, std::string sound);
  void CheckFinish();
  Engine::Routine Goal();
  Engine::Routine StartWalk(int from, int to, Engine::Ref<NatureMaze2Object> object);
  Engine::Image* Dot(Engine::Vector2 at, float scale);

  std::shared_ptr<const Row> row_;
};

}  // namespace NatureMaze
