#pragma once
// One-colour paint bucket: a bucket of one paint colour stands in the 3D layer; a panel holds four
// plain pictures and the colour's palette. The child drags each picture into the bucket; it dips
// into the paint, comes back coloured and the mascot names it with its colour. After the fourth dip
// the mascot presents every picture once more and the outro follows. Also the second half of the
// mixed-colours game, on the mix row's last colour.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PartHost.h"
#include "masterdata/zentri/paint/PaintVendingTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/Effects.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ZentriExerciseOneColor {

inline constexpr const char* kSceneName = "Zentri_Exercise_OneColor";
inline constexpr const char* kSingleBundle = "Sounds_zentri_paint_bucket_single";
inline constexpr const char* kMixBundle = "Sounds_zentri_paint_bucket_mix";

class ZentriOneColorDragImage;

// The learning record of one finished drag.
struct DataCollection_OneColor {
  std::string interactedWord;
  std::vector<LineDataCollection::PosData> line;
  bool isCorrect = false;
  VESK_RECORD(DataCollection_OneColor, interactedWord, line, isCorrect)
};

// What the scene takes from either row (single or mix).
struct OneColorContent {
  std::string titleColor, colorCode;
  std::vector<std::string> objects, sounds, narrations, palette;
  std::string soundBG, soundAllert, sound4obj, soundShake;
  std::string introSentence, introAudio;
  std::vector<std::string> outroSentences, outroAudio;
  int version = 0;
};

// The drop event: raised once per dip with the picture and its coloured sprite. Handlers are kept
// per owner, and each owner removes its own when it goes.
class OneColorDropEvent {
 public:
  using Handler = std::function<void(ZentriOneColorDragImage*, std::shared_ptr<Engine::Sprite>)>;
  static void Add(const void* owner, Handler handler);
  static void Remove(const void* owner);
  static void Raise(ZentriOneColorDragImage* picture, const std::shared_ptr<Engine::Sprite>& colored);
  static size_t Count();

 private:
  static std::vector<std::pair<const void*, Handler>>& Handlers();
};

// The picture plane's scale by the screen's aspect ratio.
float PlaneScaleFor(float width, float height);
// The wave colour index of a title colour; -1 for a name outside the table.
int WaveColorIndex(const std::string& titleColor);
// The three sprite paths of a picture: coloured (…1), plain (…2), alert (…3).
std::vector<std::string> PicturePaths(const std::string& assetLoadPath, int exerciseId,
                                      const std::string& titleColor, const std::string& picture);

class ZentriOneColorMainKivoCharacter;
class ZentriOneColorDragImagesGenerator;

// What the pictures, the bucket and the mascot ask of the game: the row's colour and sounds,
// whether the game is over, the idle flag they hold while they work, the drag's line and record,
// and the end. The game hands itself to them when it wakes.
class OneColorHost {
 public:
  virtual ~OneColorHost() = default;
  virtual const OneColorContent& Content() const = 0;
  virtual const std::string& TitleColor() const = 0;
  virtual Engine::Color MainColor() const = 0;
  virtual bool IsGemeFinish() const = 0;
  // Cleared while the child drags or a dip runs: the idle prompts wait.
  virtual bool DoNothingNow() const = 0;
  virtual void SetDoNothingNow(bool idle) = 0;
  // The line of a drag is recorded from now.
  virtual void StartLine() = 0;
  virtual void LogDrag(const ZentriOneColorDragImage& picture, bool isCorrect) = 0;
  virtual void EndGame() = 0;
};

using OneColorPartHost = Activities::PartHost<OneColorHost>;

class ZentriOneColorGameManager : public Activities::ActivityManager<ZentriOneColorGameManager>,
                                  public OneColorHost {
 public:
  static constexpr int finalCount = 4;
  static constexpr int kFallbackExercise = 20005;

  ZentriOneColorGameManager() : ActivityManager(kSingleBundle, "ZentriOneColor") {}

  // Set in the scene.
  Engine::Ref<Engine::Transform> palette, colorSign;
  Engine::Ref<ZentriOneColorDragImagesGenerator> generator;
  Engine::Ref<ZentriOneColorMainKivoCharacter> kivo;
  Engine::Ref<LineDataCollection> lineData;

  int exerciseType = 0;
  OneColorContent content;
  Engine::Color mainColor = Engine::Color::white();
  int gameCount = 0;
  bool isGameFinish = false;
  bool doNothingNow = true;
  float timmer = 10;
  bool isFirstGame = false;
  bool isAchieved = false;
  int dragNDropCount = 0;
  std::vector<Engine::Ref<ZentriOneColorDragImage>> dragImagesList;

  static std::function<void()> OneColorFinish;

  const OneColorContent& Content() const override { return content; }
  const std::string& TitleColor() const override { return content.titleColor; }
  Engine::Color MainColor() const override { return mainColor; }
  bool IsGemeFinish() const override { return isGameFinish; }
  bool DoNothingNow() const override { return doNothingNow; }
  void SetDoNothingNow(bool idle) override { doNothingNow = idle; }
  void StartLine() override;
  int DragNDropCount() const { return dragNDropCount; }
  // The bundle of the activity's own sounds (background, pictures, narrations).
  const char* ActivityBundle() const { return exerciseType == 26 ? kMixBundle : kSingleBundle; }

  void CheckGameCount(ZentriOneColorDragImage*, std::shared_ptr<Engine::Sprite>);
  void SequenceCallBack();
  void LogDrag(const ZentriOneColorDragImage& picture, bool isCorrect) override;
  // Back button hidden, the outro in 1 s, achieved.
  void EndGame() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool ReadSingle();
  bool ReadMix();
  bool Check();
  Engine::Routine Blink(ZentriOneColorDragImage* picture);
  void HandHostToParts();
  bool ready_ = false;
};

class ZentriOneColorDragImage : public Engine::MonoBehaviour,
                                public Engine::IBeginDragHandler,
                                public Engine::IDragHandler,
                                public Engine::IEndDragHandler {
 public:
  // Set in the scene.
  Engine::Ref<Engine::Image> thisImage, alertimage, shadow;
  Engine::Ref<Engine::GameObject> alertIamgeObj;
  Engine::Ref<Engine::RectTransform> mainCanvas, popUpObj;
  Engine::Ref<Engine::Image> popUpObImage;
  Engine::Ref<Engine::Transform> popUpPlane;

  std::shared_ptr<Engine::Sprite> onOffImage[2];
  // The game: handed by it when it wakes.
  OneColorPartHost host;
  Engine::Vector3 defaultPos;
  float csRatioX = 1, csRatioY = 1;
  std::string assetLoadPath;
  bool dragAfterReturn = false;
  std::string thisImageName, thisSoundPath, soundSenteceForDataCollection;

  void Initialize(const std::string& picture, const std::string& sound, int exerciseId,
                  const std::string& sentence);
  bool DragPause() const { return dragPause_; }
  void SetDragPause(bool pause);
  // Dipped: shows its coloured sprite and takes no more drags.
  bool Colored() const;

  void OnBeginDrag(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnEndDrag(Engine::PointerEventData& e) override;

 protected:
  void Awake() override;

 private:
  void ComputeRatios();
  bool dragPause_ = true;
  // Shows its coloured sprite (dipped) for the rest of the scene.
  bool colored_ = false;
};

class ZentriOneColorDragImagesGenerator : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Transform> generateParent;
  std::vector<Engine::Ref<ZentriOneColorDragImage>> imageContainer;

  void GenerateDragimage(const std::vector<std::string>& pictures, const std::vector<std::string>& sounds,
                         int exerciseId, const std::vector<std::string>& sentences);

 protected:
  void Awake() override;
};

class ZentriOneColorBacketLiquid : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::GameObject> waterParticle;
  std::vector<Engine::Color> waveColor01, waveColor02;
  Engine::Ref<Engine::LiquidVolume> liquid;
  // The game: handed by it when it wakes.
  OneColorPartHost host;

  void WaveParticleColorUpdate(const std::string& colorName);
  Engine::Routine ShakeState();

 protected:
  void Start() override;

 private:
  Engine::ParticleSystem* Wave(int index) const;
};

class ZentriOneColorDropNPopupImage : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> bucketAnimator;
  Engine::Ref<Engine::Transform> popUpPlane;
  Engine::Ref<ZentriOneColorBacketLiquid> backetLiquid;
  Engine::Ref<Engine::RectTransform> dragItemCanvas;
  std::vector<Engine::Ref<ZentriOneColorDragImage>> dragImageScriptList;
  Engine::Ref<ZentriOneColorDragImage> dragImage;
  std::shared_ptr<Engine::Sprite> onColorImage;
  Engine::Vector3 defaultPos, defaultPlanePos, defaultPlaneScale;
  // The game: handed by it when it wakes.
  OneColorPartHost host;

  void FilltheColorStart(ZentriOneColorDragImage* picture, std::shared_ptr<Engine::Sprite> colored);
  // A world point as a position on the drag canvas.
  Engine::Vector2 CanvasPointOf(Engine::Vector3 world) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Routine Dip();
  void PauseAll(bool pause);
};

class ZentriOneColorMainKivoCharacter : public Engine::MonoBehaviour {
 public:
  std::shared_ptr<Engine::TemplateAsset> kivoMainCharacter;
  std::shared_ptr<Engine::AnimatorController> kivoAnimController;
  Engine::Ref<Engine::Animator> animator;
  std::vector<Engine::Ref<ZentriOneColorDragImage>> dragImageList;
  Engine::Ref<Engine::RectTransform> hintArrow;
  Engine::Ref<Engine::Image> hintObj;
  std::vector<Engine::Ref<Engine::Transform>> hintPath;
  Engine::Ref<Engine::Transform> hintDes;
  std::string alarmSoundClip, ui4ObjectSoundClip, shakeSoundClip;
  std::string letspaintClip = "zentri_voice/kivo_lets_paint";
  std::string oneOrMixLoadSoundBundle;
  float randomTimmmer = 30;
  std::string imageAndColorSound, soundSentenceForDataCollection;
  bool introDone = false;
  // The game: handed by it when it wakes.
  OneColorPartHost host;

  Engine::Routine IntroStage(bool isPlayTutorial);
  Engine::Routine DoSomeThingStage();
  void FinalanimStart();
  void OneColorAnimStart(ZentriOneColorDragImage* picture, std::shared_ptr<Engine::Sprite> colored);
  void Trigger(const std::string& name);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Routine Narrate();
  Engine::Routine Finale();
  void PresentPicture(ZentriOneColorDragImage* picture);
};

}  // namespace ZentriExerciseOneColor
