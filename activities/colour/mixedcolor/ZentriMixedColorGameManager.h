#pragma once
// Mixed colours by shaking: two or three paint cans stand before an empty bottle. The child taps
// one can after the other; each pours its paint in as a layer of its own. When every can is empty
// the child shakes the device (or presses A); the layers become one liquid of the row's result
// colour, the mascot names it and cheers, and the scene fades to the one-colour scene, which goes on
// with the same row. Prompts: the tap hand after 3.5 s without a tap, the shake sound every 2 s.
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/mixedcolor/ZentriMixedColorBottle.h"
#include "activities/colour/mixedcolor/ZentriMixedColorPaint.h"
#include "activities/common/ActivityBase.h"
#include "engine/components/FadeInOutScript.h"
#include "lessons/character/EquipmentManager.h"
#include "masterdata/zentri/paint/PaintVendingTables.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Enum.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ZentriExerciseMixedColor {

inline constexpr const char* kSceneName = "Zentri_Exercise_MixedColor";
inline constexpr const char* kOneColorScene = "Zentri_Exercise_OneColor";

VESK_ENUM(GAME_MODE, int, PAINT_INTRO = 0, PAINT_POUR_WAIT = 1, PAINT_POUR = 2, PAINT_MIXED_WAIT = 3,
          PAINT_MIXED = 4, PAINT_MIXED_END = 5)

class ZentriMixedColorGameManager : public Activities::ActivityManager<ZentriMixedColorGameManager> {
 public:
  using Row = Orvane::MasterInfoZentriPaintBucketMix;
  static constexpr const char* kSoundFolder = "Sounds_zentri_paint_bucket_mix";
  static constexpr int kExerciseType = 26;

  ZentriMixedColorGameManager() : ActivityManager(kSoundFolder, "ZentriMixedColor") {}

  GAME_MODE gameMode = GAME_MODE::PAINT_INTRO;
  // Per row: first x, x step, y of the cans (row 1 for three paints).
  float bucket_position[2][3] = {{-1.8f, 4.0f, -16.0f}, {-2.5f, 3.0f, -16.0f}};
  Engine::Vector3 bottle_postion{0.2f, -21.68f, 50};

  // Set in the scene.
  Engine::Ref<Engine::Transform> layer3d, layer3d_kivo, layer3d_bottle;
  Engine::Ref<Engine::Canvas> uiCanvas;
  Engine::Ref<FadeInOutScript> fade;
  Engine::Ref<Engine::RectTransform> hand;
  Engine::Ref<Engine::GameObject> shakeHand;
  Engine::Ref<Engine::Transform> keyWord;
  std::vector<Engine::Ref<Engine::GameObject>> keyWordImg;

  std::vector<Engine::Ref<ZentriMixedColorPaint>> paintList;
  int paintLayerCount = 0;
  Engine::Ref<ZentriMixedColorBottle> bottle;
  std::vector<std::string> bucketColors, bucketColorsHexa, bucketColorsAudio;
  std::vector<std::shared_ptr<Engine::AudioClip>> colorAudio;
  std::shared_ptr<Engine::AudioClip> bgAudio, allertAudio, dropAudio, handAllertAudio, shakeAudio;
  bool paintPour = true;
  int waitTimeCount = 0;
  int paintTemp = 0;
  Engine::Ref<Lessons::EquipmentManager> kivoEquipment;
  Engine::Ref<Engine::Animator> kivoAnimator;
  bool blink_play = false;

  // The shake filter (in g); the threshold is squared when the scene starts.
  float accelerometerUpdateInterval = 1.0f / 60.0f;
  float lowPassKernelWidthInSeconds = 1;
  float shakeDetectionThreshold = 2.0f;
  float lowPassFilterFactor = 0;
  Engine::Vector3 lowPassValue, acceleration, deltaAcceleration;

  std::shared_ptr<const Row> dataInfo;

  void MixGameStart();
  void OnClickEvent(int index);
  void PourStart(Engine::Color color);
  void PourEnd(ZentriMixedColorPaint* paint);
  void BottleMixedEnd();
  void WonderEnd();
  // Stops channel 0 and plays `clip` there once; nothing for no clip.
  static void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip);
  // The keyword picture of `colorName` shown, the others hidden.
  void ShowKeyword(const std::string& colorName);
  // True when the scene was opened without an exercise and stays idle.
  bool idle() const { return idle_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool LoadGameData();
  bool CheckRow(const Row& r);
  void StartMixing();
  Engine::Routine Tick();
  Engine::Routine Blink();
  Engine::Routine Cheer();

  bool idle_ = false;
  Engine::RoutineHandle tick_;
};

}  // namespace ZentriExerciseMixedColor
