#pragma once
// Word tracing: the words of the row, in shuffled order, are each built from letter templates,
// zoomed onto and traced stroke by stroke with a handle; a finished word is baked, photographed,
// spoken and put on its plate; the review shows all plates, speaks the words again, shows a framed
// picture and the frame's outro ends the play. Every reached or missed target is reported.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/ColoringScreenCapture.h"
#include "activities/common/PromptCount.h"
#include "activities/reading_writing/trace_parts/TraceRecords.h"
#include "activities/reading_writing/tracing_words/TracingWordsRules.h"
#include "masterdata/zentri/tracing/TracingTables.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace TracingWords {

// Screen pixels per world unit of the tracing canvas.
constexpr float kWorldUnit = 100;

// World positions: canvas pixels from the canvas centre, in world units.
Engine::Vector3 WorldOf(const Engine::Transform* t);
void SetWorld(Engine::Transform* t, Engine::Vector3 world);
Engine::Vector3 ScreenToWorld(Engine::Vector2 screen);
Engine::Vector2 WorldToScreen(Engine::Vector3 world);

using TraceRecords::CoordinateData;

struct TracingWordsData {
  std::string interactedWord;
  int index = 0;
  CoordinateData startPoint;
  std::vector<CoordinateData> line;
  int tracingOutcome = 0;
  int64_t tracingDuration = 0;
  int pointCount = 0;
  int stepCompleted = 0;
  VESK_RECORD(TracingWordsData, interactedWord, index, startPoint, line, tracingOutcome, tracingDuration,
              pointCount, stepCompleted)
};

// The parts of one letter template, read by its children's names.
struct LetterParts {
  std::vector<Engine::Ref<Engine::Transform>> strokes, guides, masks;
  Engine::Ref<Engine::Transform> shadow;
  bool broken = false;  // a guide before any stroke
  bool Agrees() const { return !broken && strokes.size() == guides.size() && strokes.size() == masks.size(); }
};
LetterParts ReadLetter(Engine::Transform* letter);

class TracingWordsManager;

class TracingWordsStrokeManager : public Engine::MonoBehaviour {
 public:
  void LoadPoint(Engine::Transform* container);
  void ClearPoint();
  int GetLetterMax() const { return static_cast<int>(strokeDic_.size()); }
  int GetStrokeMax(int letter) const;
  std::vector<Engine::Transform*> GetPointList(int letter, int stroke) const;
  Engine::Vector3 GetStartPointPosition(int letter, int stroke) const;
  Engine::Vector3 GetPointPosition(int letter, int stroke, int step) const;
  Engine::Vector3 GetPointLocalPosition(int letter, int stroke, int step) const;
  Engine::Transform* GetCurrentDrawParent(int letter, int stroke) const;
  Engine::Transform* GetCurrentShadowParent(int letter) const;
  // Every point of the letter's strokes, stroke after stroke; none when the letter is not loaded.
  std::optional<std::vector<Engine::Vector3>> GetTutorialStartPosition(int letter) const;
  void ShowGuideLine(int letter, int stroke);
  void HideGuideLine(int letter, int stroke);

 protected:
  void Awake() override;

 private:
  std::map<int, std::map<int, std::vector<Engine::Ref<Engine::Transform>>>> strokeDic_;
  std::map<int, std::map<int, Engine::Ref<Engine::Transform>>> strokeGuideDic_, drawParent_;
  std::map<int, Engine::Ref<Engine::Transform>> shadowParent_;
  Engine::Ref<TracingWordsManager> manager_;
};

// The child's ink: a chain of point images stretched toward the finger, each with a shadow copy.
class TracingWordsWritingManager : public Engine::MonoBehaviour {
 public:
  static constexpr float PointWidth = 64;
  Engine::Ref<Engine::GameObject> loadPoint;
  std::shared_ptr<Engine::Material> cookieTexture;
  Engine::Color shadowColor{0, 0, 0, 1};
  // Where a new point goes when no parent is set: the current letter's and stroke's.
  std::function<Engine::Transform*()> currentDrawParent, currentShadowParent;

  void SetPoint(Engine::Vector3 at, bool force = false);
  void SavePoint();
  void SaveLastPoint() { lastPoint_ = PointCount() - 1; }
  void SetLastPoint() { lastPoint_ = 0; }
  void DeleteToLastPoint();
  void CleanPoint();
  void CleanDonePoint();
  void CleanDrawParent() { drawParent_ = nullptr; }
  void CleanShadowParent() { shadowParent_ = nullptr; }
  void BakingCookie();
  Engine::Vector2 GetPointLocalPos(int index) const;
  int GetLastPoint() const { return lastPoint_; }
  Engine::Image* PointLast() const;
  int PointCount() const { return static_cast<int>(points_.size()); }
  const std::vector<Engine::Ref<Engine::Image>>& DonePoints() const { return donePoints_; }

 private:
  void DrawPoint(Engine::Vector3 at);
  void CreatePoint(Engine::Vector3 at);
  std::vector<Engine::Ref<Engine::Image>> points_, shadowPoints_, donePoints_, doneShadowPoints_;
  Engine::Ref<Engine::Transform> drawParent_, shadowParent_;
  int lastPoint_ = 0;
};

class TracingWordsScroll;

class TracingWordsArrow : public Engine::MonoBehaviour,
                          public Engine::IPointerDownHandler,
                          public Engine::IDragHandler,
                          public Engine::IPointerUpHandler {
 public:
  Engine::Ref<Engine::Image> bag;
  Engine::Ref<Engine::Image> arrowCollider;
  Engine::Ref<TracingWordsManager> manager;
  Engine::Ref<TracingWordsWritingManager> writingManager;
  Engine::Ref<TracingWordsScroll> scrollManager;
  std::function<void()> nextStep;

  void SetStrokeManager(TracingWordsStrokeManager* strokes);
  void SetStroke(std::vector<Engine::Transform*> points);
  void ActiveBagImage(bool on);
  void UpdateArrowPosition();
  void SetClick(bool on);
  bool ArrowCollider() const { return arrowCollider && arrowCollider->raycastTarget; }
  void SetArrowCollider(bool on);
  int Step() const { return step_; }
  int StrokeLength() const { return strokeLength_; }
  bool IsReady() const { return isReady_; }
  void SetReady(bool ready) { isReady_ = ready; }
  bool IsClick() const { return isClick_; }
  bool Running() const { return running_; }
  const std::vector<Engine::Ref<Engine::Transform>>& StrokePoints() const { return strokePoints_; }
  Engine::Vector3 PointWorld(int index) const;

  void StartTutorial();
  void StartAffordance();

  // The matching of one pointer position (world units).
  void Touch(Engine::Vector3 at);

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Start() override;

 private:
  Engine::Routine RunAlong(std::vector<Engine::Vector3> path, bool tutorial);
  void MoveTo(Engine::Vector3 world);
  void ToStrokeStart();
  Engine::Ref<TracingWordsStrokeManager> strokeManager_;
  Engine::Ref<Engine::AudioSource> writingAudio_;
  std::vector<Engine::Ref<Engine::Transform>> strokePoints_;
  int step_ = 0;
  int strokeLength_ = 0;
  Activities::PromptCount affordanceCount_;
  bool isReady_ = false;
  bool isClick_ = false;
  bool running_ = false;
};

// The moving view of a long word: its positions, the child's drag within them and the glides.
class TracingWordsScroll : public Engine::MonoBehaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IDragHandler,
                           public Engine::IPointerUpHandler {
 public:
  static constexpr int StandardLength = 3;
  static constexpr float ScrollTime = 3.0f;
  Engine::Ref<TracingWordsArrow> arrow;
  Engine::Ref<TracingWordsManager> manager;
  std::vector<std::function<void()>> ActionAfterScroll;

  bool AbleDrag() const { return ableDrag_; }
  void SetAbleDrag(bool on) { ableDrag_ = on; }
  bool IsScroll() const { return isScroll_; }
  void SetIsScroll(bool armed) {
    isScroll_ = armed;
    scrollTimer_ = 0;
  }
  bool IsAutoScrolling() const { return isAutoScrolling_; }
  int CurrentCount() const { return currentCount_; }
  const std::vector<Engine::Vector3>& MovePositions() const { return movePositionList_; }

  void Initialize(TracingWordsStrokeManager* strokes, Engine::Transform* container);
  void StartAutoScroll(std::function<void()> callback, bool next);

  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;

 protected:
  void Update() override;

 private:
  Engine::Routine AutoScroll(std::function<void()> callback, bool next);
  void AfterReturn();
  std::vector<Engine::Vector3> movePositionList_;
  int currentCount_ = 0;
  bool ableDrag_ = false;
  bool isScroll_ = false;
  bool isAutoScrolling_ = false;
  bool returnAdded_ = false;
  float scrollTimer_ = 0;
  Engine::Vector3 hitPosition_;
};

class TracingWordsManager : public Activities::ActivityManager<TracingWordsManager> {
 public:
  static constexpr const char* SoundBundleName = "Sounds_tracing_words";
  static constexpr const char* LetterFolder = "gr_tracing_words_alphabet";
  static constexpr int StandardDraw = 3;
  enum SoundIndex { Word = 0, Sfx = 1, Bgm = 2 };
  enum SFXIndex {
    WordAppear = 0,
    GuideLine = 1,
    Draw = 2,
    StrokeDone = 3,
    WordDone = 4,
    Oven = 5,
    WordDisappear = 6
  };
  using Row = Orvane::MasterInfoZentriTracingWords;

  TracingWordsManager();

  // Set in the scene.
  float cameraScale = 2.5f;
  Engine::Ref<Engine::RectTransform> tracingStage;
  Engine::Ref<Engine::Transform> reviewStage;
  Engine::Ref<Engine::Transform> keywordTag;
  Engine::Ref<TracingWordsArrow> arrow;
  Engine::Ref<TracingWordsWritingManager> writingManager;
  Engine::Ref<TracingWordsScroll> scrollManager;
  Engine::Ref<Engine::ParticleSystem> smokeFX, successLFX, successRFX, strokeFX;
  Engine::Ref<Engine::Image> fade, countUIbg;
  Engine::Ref<Zentri::ColoringScreenCapture> capture;
  // Run when the view has glided on to the next letters; holds AfterScroll while the scene is on.
  std::vector<std::function<void()>> ActionAfterScroll;

  int ClearCount() const { return clearCount_; }
  int LetterCount() const { return letterCount_; }
  int StrokeCount() const { return strokeCount_; }
  int KeywordLength() const { return letterMax_; }
  bool IsScroll() const { return isScroll_; }
  Engine::Transform* KeywordSpace() const { return keywordSpace_.Get(); }
  TracingWordsStrokeManager* StrokeManager() const { return strokeManager_.Get(); }
  const std::vector<int>& RandomIndex() const { return randomIndex_; }
  const std::vector<std::string>& Keywords() const { return keywords_; }
  const std::vector<std::shared_ptr<Engine::Sprite>>& KeywordImages() const { return keywordImages_; }
  const std::vector<std::shared_ptr<Engine::AudioClip>>& KeywordSounds() const { return keywordSounds_; }
  const std::vector<std::shared_ptr<Engine::AudioClip>>& EffectSounds() const { return effectSounds_; }
  const std::vector<std::shared_ptr<Engine::AudioClip>>& InstSounds() const { return instSounds_; }
  const std::vector<std::string>& InstDC() const { return instDC_; }
  std::map<int, std::map<int, Engine::Ref<Engine::Transform>>>& ShadowSpaces() { return shadowSpaces_; }
  const std::vector<Engine::Ref<Engine::Transform>>& ReviewPlates() const { return reviewPlate_; }
  const std::vector<Engine::Ref<Engine::Transform>>& DrawSpaces() const { return drawSpaces_; }
  bool Reviewing() const { return reviewing_; }
  bool Finished() const { return finished_; }
  std::string CurrentWord() const;

  void NextStep();
  void SetStepNext();
  void TracingWordsDataCollection(int outcome, Engine::Vector3 startLocal);
  std::vector<CoordinateData> GetLine() const;
  void TimeReset();
  void PlaySfx(int index) const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnLeaving() override;

 private:
  bool LoadData();
  Engine::Routine StartFlow();
  Engine::Routine SettingGame();
  Engine::Routine GameFlow();
  Engine::Routine BakingKeyword();
  Engine::Routine ReviewFlow();
  Engine::Routine ZoomIn();
  Engine::Routine ZoomOut();
  // Zoomed in, the letters of view `view` and those wholly on the screen are drawn, so none
  // stands cut at the screen's edge; -1 draws them all.
  void ShowViewLetters(int view);
  void AfterScroll();
  void ArmLetter();
  std::shared_ptr<Engine::AudioClip> LoadSound(const std::string& name) const;

  Row row_;
  std::vector<std::string> keywords_;
  std::vector<std::shared_ptr<Engine::Sprite>> keywordImages_;
  std::vector<std::shared_ptr<Engine::AudioClip>> keywordSounds_, effectSounds_, instSounds_;
  std::vector<std::string> instDC_;
  std::vector<int> randomIndex_;
  int clearCount_ = 0, letterCount_ = 0, strokeCount_ = 0, letterMax_ = 0, strokeMax_ = 0, drawCount_ = 0;
  bool isScroll_ = false;
  Engine::Ref<Engine::Transform> keywordSpace_;
  Engine::Ref<TracingWordsStrokeManager> strokeManager_;
  std::vector<Engine::Ref<Engine::Transform>> reviewPlate_, drawSpaces_;
  std::map<int, std::map<int, Engine::Ref<Engine::Transform>>> shadowSpaces_;
  std::shared_ptr<Engine::AudioClip> bgm_;
  Engine::Vector3 tagPosition_;
  TraceRecords::TraceStopwatch stopwatch_;
  bool introDone_ = false;
  bool reviewing_ = false;
  bool finished_ = false;
  bool setUp_ = false;
};

// The letter templates "gr_tracing_words_alphabet/gr_{c}", a to z, for the resource loader.
void RegisterLetterTemplates();
// One letter built in the template layout under `parent`; none for a character without strokes.
Engine::GameObject* BuildLetter(char c, Engine::Transform* parent);

}  // namespace TracingWords
