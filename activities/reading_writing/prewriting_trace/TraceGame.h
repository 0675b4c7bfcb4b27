#pragma once
// Zentri pre-writing tracing: the child traces every stroke of a picture twice, first guided (an
// arrow slides along each segment as the finger pushes it and a thick line follows), then free (a
// thin line that must pass the stroke's points in order). Then the picture's word cards are offered
// (a done button once each was tapped) or its written word is shown and spoken, and the frame's
// outro ends the play. Every traced segment and every card tap is reported.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/ColoringScreenCapture.h"
#include "activities/reading_writing/trace_parts/TraceButtons.h"
#include "activities/reading_writing/trace_parts/TraceCards.h"
#include "activities/reading_writing/trace_parts/TraceImageData.h"
#include "activities/reading_writing/trace_parts/TraceLoadPointManager.h"
#include "activities/reading_writing/trace_parts/TracePointManager.h"
#include "activities/reading_writing/trace_parts/TraceRecords.h"
#include "activities/reading_writing/trace_parts/TraceRules.h"
#include "masterdata/zentri/tracing/TracingTables.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Zentri {

using TraceParts::LinePiece;
using TraceParts::TraceImageData;
using TraceParts::TraceLoadPointManager;
using TraceParts::TracePhonicsCard;
using TraceParts::TracePointManager;
using TraceParts::TracePointObject;
using TraceParts::TraceStrokeRule;
using TraceParts::TraceWordManager;

using TraceRecords::AdditionalData;
using TraceRecords::CoordinateData;

struct WordCard {
  std::string interactedWord;
  bool inReview = false;
  VESK_RECORD(WordCard, interactedWord, inReview)
};

class TraceGameManager;

// Touch input and the tracing rules, on the touch area that covers the picture.
class TraceArrow : public Engine::MonoBehaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IDragHandler,
                   public Engine::IPointerUpHandler {
 public:
  // Set in the scene: the two arrow images (guided, free), the arrow's transform, the touch space.
  std::array<Engine::Ref<Engine::Image>, 2> arrow;
  Engine::Ref<Engine::Transform> arrowTr;
  Engine::Ref<Engine::RectTransform> rect;
  Engine::Ref<TraceLoadPointManager> loadPointManager;
  Engine::Ref<TraceGameManager> gameManager;
  // Set in the scene: the idle pulse's alpha over its 2 s (read at t / 2), the image that pulses,
  // and the template of the effect under a tracing finger.
  Engine::AnimationCurve curve;
  Engine::Ref<Engine::Image> baseEffect;
  Engine::Ref<Engine::GameObject> effObject;

  int State() const { return state_; }
  void SetState(int state) { state_ = state; }
  int Step() const { return step_; }
  int Mode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  int LoadPathLenght() const { return static_cast<int>(loadPath_.size()) - 1; }
  bool IsClick() const { return isClick_; }
  // The idle timer runs (5 s without a touch pulse `baseEffect`).
  bool TimeAdd() const { return timeAdd_; }
  void SetTimeAdd(bool value) { timeAdd_ = value; }
  float Timer() const { return timer_; }
  // The live effect under the finger, none when no touch traces.
  Engine::GameObject* EffectObject() const { return effectObj_.Get(); }
  std::function<void()> nextStep;
  void SetBrushColor(Engine::Color color);
  void SetBackImageColor(Engine::Color color);
  void DeleteEffect();
  void SetClip(std::shared_ptr<Engine::AudioClip> clip);

  void SetGame0(std::vector<Engine::Vector2> points);
  void ModeChange(int index);
  void SetArrow(int index);
  void SetPosition(Engine::Vector2 at);
  Engine::Vector2 Position() const;
  // The demonstration: the arrow glides along the points, then `act`.
  void TutorialSet(std::vector<Engine::Vector2> points, std::function<void()> act);
  // A screen position in the touch space.
  Engine::Vector2 ChangePos(Engine::Vector2 screen) const;
  void Touch(Engine::Vector2 at);

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetClick(bool value);
  Engine::Routine Pulse();
  void SetNextStep();
  void GetMaxDistance();
  void Mode0TouchGame(Engine::Vector2 t);
  void Mode1TouchGame(Engine::Vector2 t);
  void FinishStroke();
  Engine::Routine Fade(std::array<float, 2> from, std::array<float, 2> to);
  Engine::Routine Glide(std::vector<Engine::Vector2> points, std::function<void()> act);

  int state_ = -1;
  bool isClick_ = false;
  int mode_ = 0;
  std::vector<Engine::Vector2> loadPath_;
  int step_ = 0;
  float minDistance_ = 0;
  float forwardDistance_ = 0;
  std::array<float, 2> endAlpha_{0, 0};
  Engine::RoutineHandle fade_;
  Engine::Ref<Engine::AudioSource> source_;
  bool timeAdd_ = false;
  float timer_ = 0;
  Engine::Ref<Engine::GameObject> effectObj_;
};

class TraceGameManager : public Activities::ActivityManager<TraceGameManager> {
 public:
  static constexpr const char* kSoundFolder = "Sounds_zentri_trace";
  using Row = Orvane::MasterInfoZentriTrace;

  TraceGameManager();

  // Set in the scene.
  Engine::Ref<TraceWordManager> wordManager;
  Engine::Ref<Engine::Image> background, word, wordBase, wordEffect;
  Engine::Ref<TraceArrow> arrow;
  Engine::Ref<TracePointManager> pointManager;
  Engine::Ref<Engine::GameObject> phonicsObject;
  std::vector<Engine::Ref<TracePhonicsCard>> phonicsCards;
  Engine::Ref<TraceDoneButton> doneButton;
  // The written-word panel: the plate (child 0) and the word's picture (child 1).
  Engine::Ref<Engine::GameObject> wordPannel;
  Engine::Ref<ColoringScreenCapture> capture;
  // The picture's group once the show animation is over, and the layers moved into it then (the
  // first one sized as the picture).
  Engine::Ref<Engine::Transform> objTransform;
  std::vector<Engine::Ref<Engine::RectTransform>> charTransform;
  // The picture's size by the row's kind label: `resourceSize[0]` for `zentriType[0]`, else [1].
  std::vector<std::string> zentriType;
  std::array<Engine::Vector2, 2> resourceSize{Engine::Vector2{400, 400}, Engine::Vector2{400, 400}};

  int Index() const { return index_; }
  int IndexMax() const { return indexMax_; }
  bool AbleCardClick() const { return ableCardClick_; }
  const std::vector<bool>& PhonicsCheck() const { return phonicsCheck_; }
  bool Finished() const { return finished_; }
  std::vector<Engine::Vector2> StrokePoints(int stroke) const;
  // The plate under a written word whose picture is `width` wide, by the word's length.
  static Engine::Vector2 WordTextSize(float width, const std::string& word);

  // Called by the arrow.
  void NextStep();
  std::vector<CoordinateData> GetLine() const;
  void TraceDataCollection(bool success, int index, Engine::Vector2 start);
  void TimeReset();
  void OnCardClick(int index);
  int CheckType() const;
  void TraceWordCollection(const std::string& word, bool inReview);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool LoadData();
  void SetImage();
  void SetWordTextSize(float width);
  void ChangeParent();
  void SequenceCallBack();
  // The texture scan into the point grid, then the point objects.
  void Initialize();
  void GetPixelData();
  void CheckTutorial();
  // The demonstration before play: the arrow glides along stroke 0 once.
  Engine::Routine GameStartCorutine();
  void Initialized();
  void StartSetStep(int index);
  void SetStep(int index);
  void SetStepNext();
  // The screenshot, then the cards or the written word.
  void End();
  void ShowResult();
  Engine::Routine MoveObject();
  // The clip `name` of the activity's sound folder; a missing one is logged as "<label> is null!"
  // (the clip's name when no label is given).
  std::shared_ptr<Engine::AudioClip> LoadSound(const std::string& name, const std::string& label = {}) const;

  Row row_;
  int index_ = 0;
  int indexMax_ = 0;
  bool isTutorial_ = true;
  std::array<Engine::Color, 2> brushColor_{};
  std::shared_ptr<Engine::Texture2D> objectData_;
  std::shared_ptr<Engine::Sprite> objectSprite_, objectSpriteBsae_, objectSpriteEffect_, wordTextSprite_;
  std::shared_ptr<Engine::AudioClip> wordClip_, bgSound_;
  std::array<std::shared_ptr<Engine::AudioClip>, 3> effClip_{};
  bool phonics_ = false;
  std::vector<bool> phonicsCheck_;
  TraceRecords::TraceStopwatch stopwatch_;
  std::string dataCollectionString_;
  std::string currentZentriType_;
  bool ableCardClick_ = false;
  bool finished_ = false;
};

}  // namespace Zentri
