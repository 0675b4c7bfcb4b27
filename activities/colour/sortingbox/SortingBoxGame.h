#pragma once
// The colour sorting box: two or three coloured boxes in a row; Rusk picks up one object at a time
// and holds it up, the child taps the box of its colour. A right tap throws it in, the box shows
// and speaks its colour word and the counter rises; a wrong tap makes Rusk show failure. The play
// runs against a 60 s count-up timer; the correct sorts give one to three stars in the outro.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/PartHost.h"
#include "engine/widgets/TimerCountCountingUI.h"
#include "masterdata/zentri/paint/PaintVendingTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace SortingBox {

inline constexpr const char* kSceneName = "Zentri_Exercise_SortingColorBox";
inline constexpr const char* kSoundFolder = "Sounds_zentri_sorting_box";

// Stars of the outro for a number of correct sorts: up to 2 one, 3 to 5 two, 6 and more three.
int StarsFor(int score);
// The holder of box `i` of `count`: two boxes use holders 3 and 4, three boxes 0 to 2.
int HolderFor(int i, int count);
// A tap is right when the box's colour name contains the object's.
bool IsCorrect(const std::string& boxColor, const std::string& objectColor);

struct ZentriSortObjectItem {
  std::string colorName;
  std::string spriteName;
  std::shared_ptr<Engine::Sprite> sprite;
};

// One object per colour (outer) and pattern (inner), the pattern formatted with the colour.
std::vector<ZentriSortObjectItem> MakeObjectItems(const std::vector<std::string>& colors,
                                                  const std::vector<std::string>& patterns);

// The animation events the box and Rusk pass on to the game, which hands itself to them.
class ZentriSortHost {
 public:
  virtual ~ZentriSortHost() = default;
  virtual void OnCallObjectMoveAnimationEvent() = 0;
  virtual void OnCallRuskAnimationEvent() = 0;
};

class ZentriSortBoxItem : public Engine::MonoBehaviour {
 public:
  Activities::PartHost<ZentriSortHost> host;
  std::string aniKey_Open = "open", aniKey_Close = "close", aniKey_Play = "play";
  Engine::Ref<Engine::Animator> boxAnimator, pointAnimator, textAnimator;
  Engine::Ref<Engine::Image> objectImage;
  Engine::Ref<Engine::ParticleSystem> fx;
  Engine::Ref<Engine::Text> word;
  Engine::Ref<Engine::Button> button;
  // Tinted in the box's colour when it names one of the palette's.
  Engine::Ref<Engine::Image> body;

  std::string colorName;
  std::string keywordSoundPath;
  std::function<void(ZentriSortBoxItem*)> onClick;

  void InitBoxItem(const std::string& color, const std::string& keyword,
                   std::function<void(ZentriSortBoxItem*)> click);
  void OnClickButton();
  void OpenBox();
  void CloseBox();
  void PlayThrow(std::shared_ptr<Engine::Sprite> sprite);
  void PlayFX();
  void PlayText();
  void PlayKeywordSound(std::function<void()> callback);

 protected:
  void Awake() override;
};

// A character whose waiting routines end at its animation's event.
class ZentriSortCharacterCtrl : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  bool callBackAnimationEvent = false;

  void Play(const std::string& trigger);
  Engine::Routine WaitPlay(std::string trigger);
  virtual void CallBackAnimationEvent() { callBackAnimationEvent = true; }
};

class ZentriSortRuskCharacterCtrl : public ZentriSortCharacterCtrl {
 public:
  Activities::PartHost<ZentriSortHost> host;

 protected:
  void Awake() override;
};

// Follows the vertical movement of a target (the object rides with Rusk's hand).
class ZentriSortTransformMove : public Engine::MonoBehaviour {
 public:
  void TargetTransform(Engine::Transform* target);
  Engine::Transform* target() const { return targetTrans.Get(); }

 protected:
  void Update() override;

 private:
  Engine::Ref<Engine::Transform> targetTrans;
  Engine::Vector3 beforePosition;
};

struct SortingColorBoxDataCollectionData {
  std::vector<std::string> answer;
  bool isCorrect = false;
  VESK_RECORD(SortingColorBoxDataCollectionData, answer, isCorrect)
};

class ZentriSortManager : public Activities::ActivityManager<ZentriSortManager>, public ZentriSortHost {
 public:
  // The sound port's loop stays callable beside the character's loop routine.
  using ActivityBase::PlayLoop;
  using Row = Orvane::MasterInfoZentriSortingBox;
  ZentriSortManager() : ActivityManager(kSoundFolder, "ZentriSort") {}

  // Set in the scene.
  std::vector<Engine::Ref<Engine::Transform>> boxPoints;
  std::vector<Engine::Ref<Engine::Transform>> objectPoints;
  Engine::Ref<Engine::Image> objectImange;
  Engine::Ref<ZentriSortTransformMove> objectTransformMove;
  Engine::Ref<ZentriSortRuskCharacterCtrl> rusk;
  Engine::Ref<ZentriSortCharacterCtrl> kivo, orbel;
  Engine::Ref<TimerCountCountingUI> countUI;
  Engine::Ref<Engine::Animator> handObject;
  // The box of the embedded content, used when the loader has no template of the box's name.
  std::shared_ptr<Engine::TemplateAsset> builtInBox;
  float getObjectMoveDuration = 0.2f, ruskGetSoundDuration = 0.2f, ruskGetAniDuration = 0.5f, gameTime = 60,
        indicatorTime = 10, boxScaleAniValue = 0.8f, boxScaleAniDuration = 0.2f;
  int guidVoiceCount = 3;

  std::shared_ptr<const Row> dataInfo;
  std::vector<ZentriSortObjectItem> objectItems;
  std::vector<Engine::Ref<ZentriSortBoxItem>> boxes;
  int currentObjectItemIndex = 0;
  ZentriSortObjectItem currentObjectItem;
  Engine::Ref<ZentriSortBoxItem> currentBoxItem;
  bool isPlay = true, isThrowObject = false, isLock = true, isPlayTimer = false, isTutorial = true,
       isInput = false;
  int spokenPrompts = 0;
  int stars = 0;

  void OnClickBoxItem(ZentriSortBoxItem* box);
  void OnCallRuskAnimationEvent() override;
  void OnCallObjectMoveAnimationEvent() override;
  void Finish();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool CheckRow(const Row& r);
  void CreateBoxes(const Row& r);
  Engine::Routine PlayLoop();
  Engine::Routine GetObject();
  Engine::Routine ThrowStep();
  Engine::Routine Success();
  Engine::Routine Failure();
  Engine::Routine Tutorial();
  Engine::Routine Indicator();
  Engine::Routine Pulse();
  void NextObject();
  void SayGuidance(int index, std::function<void()> onEnd = {});
  static bool Pressed();
};

}  // namespace SortingBox
