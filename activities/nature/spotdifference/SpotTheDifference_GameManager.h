#pragma once
// Spot the difference: two pictures side by side that differ in a few places. After a spoken
// countdown the child taps the differences; each one found is marked in both pictures, its word is
// spoken and a score slot lights up, while a clock counts the time. Idle time brings a blinking
// hint, and the hint button asks for one. When all are found the outro shows the time. Each
// difference found is a learning record with the hints given and the touches made before it.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PartHost.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/nature/NatureSceneTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Easing.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace SpotTheDifference {

class SpotTheDifference_GameManager;

// One mark of a difference, in one of the two pictures.
class SpotTheDifference_CorrectItem : public Engine::MonoBehaviour {
 public:
  // The tracing effect that runs round the outline when the difference is found; hidden at start.
  Engine::Ref<Engine::Transform> fxTransform;
  Engine::Ref<Engine::Image> hintImage, correctImage;
  // The outline points (their parent hidden at start).
  std::vector<Engine::Ref<Engine::Transform>> pointList;
  int hintBlinkCount = 3;
  float hintAlphaDuration = 0.2f;
  float correctFXDuration = 0.2f;
  float correctAlphaDuraton = 0.2f;
  bool enableHint = false;
  bool enableCorrect = false;

  void StartHint();
  void StopHint();
  void ShowCorrect();

 protected:
  void Awake() override;

 private:
  Engine::Routine HintAnimation();
  Engine::Routine Fade(Engine::Image* image, float to, float seconds);
  Engine::RoutineHandle hint_;
};

// What a difference's button asks of the game: a found difference answered and cleared. The
// scene hands the game to each button.
class SpotTouchHost {
 public:
  virtual ~SpotTouchHost() = default;
  virtual void FoundDifference(const std::string& keyword) = 0;
};

// The button over one difference, with its marks in both pictures.
class SpotTheDifference_TouchItem : public Engine::MonoBehaviour {
 public:
  Activities::PartHost<SpotTouchHost> host;
  std::vector<Engine::Ref<SpotTheDifference_CorrectItem>> correctItems;
  bool isLock = true;
  std::string voicePath, keyword;

  bool EnableHint() const { return !correctItems.empty() && correctItems.back()->enableHint; }
  bool EnableCorrect() const { return !correctItems.empty() && correctItems.back()->enableCorrect; }
  bool EnabledItem() const { return EnableHint() || EnableCorrect(); }
  void ShowHint();
  void OnClickButton();
};

struct TouchPositionData {
  std::string x, y;
  VESK_RECORD(TouchPositionData, x, y)
};
struct SpotTheDifferenceData {
  std::vector<std::string> hintInfo, affordInfo;
  std::string answer;
  std::vector<TouchPositionData> touchPosition;
  VESK_RECORD(SpotTheDifferenceData, hintInfo, affordInfo, answer, touchPosition)
};

class SpotTheDifference_GameManager : public Activities::ActivityManager<SpotTheDifference_GameManager>,
                                      public SpotTouchHost {
 public:
  using Row = Orvane::MasterInfoZentri2NatureSpot;
  static constexpr const char* soundBundleName = "Sounds_zentri2_nature_spotthedifferences";

  SpotTheDifference_GameManager() : ActivityManager(soundBundleName, "SpotTheDifference") {}

  // Set in the scene.
  Engine::Ref<Engine::RectTransform> canvasTransform;
  std::vector<Engine::Ref<SpotTheDifference_TouchItem>> touchItems;
  std::vector<Engine::Ref<Engine::GameObject>> scoreImages;
  Engine::Ref<Lessons::ExerciseTimer> timer;
  Engine::Ref<Engine::Animator> tutorialHand;
  Engine::Ref<Engine::Text> startCount;
  float indicatorTime = 5;
  int startSignalCount = 3;
  // The countdown number's two scale steps: target scale, duration and ease of each.
  std::vector<float> startCountScaleValues{1.4f, 1.0f};
  std::vector<float> startCountScaleDelayTimes{0.25f, 0.25f};
  std::vector<Engine::Ease> startCountScaleEases{Engine::Ease::OutBack, Engine::Ease::InQuad};
  float startCountDelayTime = 1;

  int count = 0;
  int currnetHintIndex = -1;
  bool isTutorial = true;
  bool isFinished = false;
  std::shared_ptr<const Row> spotDataInfo;
  int version = 0;
  SpotTheDifferenceData spotTheDifferenceData;
  int currentDataCollectionTouchCount = 0;
  int touchCount = 0;

  int MaxCount() const { return static_cast<int>(scoreImages.size()); }
  bool IsClear() const { return count == MaxCount(); }
  bool IsTouchLock() const { return !touchItems.empty() && touchItems.front()->isLock; }
  void SetTouchLock(bool lock);
  void ShowHint(bool requested);
  void OnClickHintButton();
  void ClearItem(const std::string& word);
  // The answer record takes the word, then the difference is cleared.
  void FoundDifference(const std::string& keyword) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine GameTask();
  Engine::Routine GameStart();
  Engine::Routine TutorialTask();
  Engine::Routine IndicatorTask();
  void FinishedTask();
};

}  // namespace SpotTheDifference
