#pragma once
// Rhyme picture tracing: the child pushes an arrow along every stroke of a picture (Paint1), the
// lines are covered and wiped while the character comes in (Effect), then the child drags the
// character through the points of every stroke (Paint2); at the end (Finish) the goal is reported,
// the character celebrates, the picture is photographed and uploaded, and the frame's outro
// follows. Every traced segment is reported.
//
// The character is an instance of the object template the row names, with an animator whose
// integer parameter "state" is 1 while it rides the arrow and 2 when it celebrates; the animator
// and the part hidden while it comes in sit on its child 0 (child 0 and child 1 of that).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/ColoringScreenCapture.h"
#include "activities/reading_writing/trace_parts/TraceDrawManager.h"
#include "activities/reading_writing/trace_parts/TraceImageData.h"
#include "activities/reading_writing/trace_parts/TracePoint.h"
#include "activities/reading_writing/trace_parts/TraceRecords.h"
#include "activities/reading_writing/trace_parts/TraceRules.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/FontAsset.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Rhyme {

using TraceParts::TraceImageData;
using TraceParts::TracePoint;
using TraceParts::TraceStrokeRule;

VESK_ENUM(GameStage, int, None = 0, Paint1 = 1, Effect = 2, Paint2 = 3, Finish = 4)

using TraceRecords::AdditionalData;
using TraceRecords::CoordinateData;

class TraceGameManager;

class TraceArrow : public Engine::MonoBehaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IDragHandler,
                   public Engine::IPointerUpHandler {
 public:
  Engine::Ref<Engine::Image> sprite, hand;
  Engine::Ref<Engine::Transform> arrowTr;
  Engine::Ref<Engine::RectTransform> canvas;
  Engine::Ref<TraceGameManager> gameManager;

  bool touch = false;
  bool CanTouch() const { return canTouch_; }
  void SetCanTouch(bool can) { canTouch_ = can; }
  bool IsFirstTouch() const { return isfirstTouch_; }
  void SetArrowImage(bool arrow);
  void StartSetPoint(bool show);
  Engine::Vector2 GetLocalPosition(Engine::Vector2 screen) const;

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 private:
  Engine::Routine Fade(bool show);
  bool canTouch_ = true;
  bool isfirstTouch_ = false;
  Engine::Ref<Engine::Image> arrowImage_;
  Engine::RoutineHandle fade_;
};

class TraceGameManager : public Activities::ActivityManager<TraceGameManager> {
 public:
  // The sound port's clip by name stays callable beside the effect by index.
  using ActivityBase::Play;
  static constexpr const char* kSoundFolder = "Sounds_rhyme_tracing";
  using Row = Orvane::MasterInfoRhymeTracing;

  TraceGameManager();

  // Set in the scene.
  Engine::Ref<Engine::Image> imageBg, imageBase, imageLine, baseBG, baseEffect;
  // The idle pulse's alpha over its 2 s, read at t / 2.
  Engine::AnimationCurve curve;
  Engine::Ref<Engine::GameObject> pointObj;
  Engine::Ref<Engine::Transform> pointParent, drawParent;
  Engine::Ref<TraceArrow> arrow;
  std::vector<Engine::Ref<Engine::GameObject>> drawObjs;
  std::vector<Engine::Ref<Engine::GameObject>> effect;
  Engine::Ref<Zentri::ColoringScreenCapture> capture;
  // Given to the character's skinned meshes at the finish.
  std::shared_ptr<Engine::Shader> characterShader;

  // Where the row's character template is found.
  static std::string CharacterPath(int row, const std::string& name);

  GameStage Stage() const { return stage_; }
  int NowStroke() const { return nowStroke_; }
  int NowPoint() const { return nowPoint_; }
  int MaxStroke() const { return maxStroke_; }
  Engine::Vector2 TempPos() const { return tempPos_; }
  void SetTempPos(Engine::Vector2 p) { tempPos_ = p; }
  const TraceDrawManager& DrawManager() const { return drawManager_; }
  std::vector<Engine::Vector2> StrokePoints(int stroke) const;
  bool PointActive(int stroke, int order) const;
  // The live character (none before it comes in and between the strokes of the second pass).
  Engine::GameObject* Character() const { return arrow3DD_.Get(); }
  // Its animator (on child 0 of its child 0), or none.
  Engine::Animator* CharacterAnimator() const;
  // Sets the character's animation state: 0, 1 or 2 (turned round first); others change nothing.
  void ArrowAnimator(int index);

  void ResetTimer() { timer_ = 0; }
  void ArrowMove(Engine::Vector2 finger);
  int CheckType() const { return stage_ == GameStage::Paint2 ? 2 : 1; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool LoadData();
  void StartGame();
  void CreatePoint();
  Engine::Routine SetPoint(int stroke, bool then);
  void StartTutorial();
  Engine::Routine Tutorial();
  Engine::Routine IdleAnimation();
  void ArrowMove0(Engine::Vector2 p);
  void ArrowMove1(Engine::Vector2 p);
  void CreateDraw(Engine::Vector2 p, bool final);
  void DeletePoint(int stroke, int order);
  void SetNextPoint();
  void NextStroke();
  Engine::Routine NextStrokeLater();
  Engine::Routine ResetBase();
  Engine::Routine ShowEffect();
  void Create3DArrow();
  void Set3DSPoint(bool value);
  // Child 1 of the character's child 0, hidden while it comes in.
  void ShowCharacterPart(bool show);
  void Finish();
  Engine::Routine ChangeArrowShader();
  std::vector<CoordinateData> GetLine() const;
  void TraceDataCollection(bool success);
  void SetArrowPos(Engine::Vector2 p);
  Engine::Vector2 ArrowPos() const;
  void Play(size_t effectIndex, int channel = 0, bool loop = false);

  Row row_;
  GameStage stage_ = GameStage::None;
  bool tutorial_ = true;
  std::shared_ptr<Engine::Texture2D> imageData_;
  std::map<int, std::vector<TraceImageData::PointPos>> strokes_;
  std::map<int, std::map<int, Engine::Ref<TracePoint>>> pointDic_;
  int maxStroke_ = 0, nowStroke_ = 0, maxPoint_ = 0, nowPoint_ = 0;
  float forwardDistance_ = 0;
  TraceDrawManager drawManager_;
  Engine::Ref<Engine::GameObject> drawObj_, drawObject_;
  int saveLastDraw_ = 0;
  Engine::Color baseBGColor_ = Engine::Color::white();
  std::vector<std::shared_ptr<Engine::AudioClip>> soundEff_;
  std::shared_ptr<Engine::AudioClip> soundBG_;
  std::shared_ptr<Engine::TemplateAsset> arrow3D_;
  Engine::Ref<Engine::GameObject> arrow3DD_;
  float timer_ = 0;
  bool isPlayingDirectAni_ = false;
  Engine::Vector2 tempPos_;
  TraceRecords::TraceStopwatch stopwatch_;
};

}  // namespace Rhyme
