#pragma once
// Kittens and mittens: after the intro the child taps one mitten ("mitten" spoken); then a mitten of
// one of four colours waits in each slot and the child drags one onto each kitten's head. A kitten
// that takes one looks happy and meows, and the count is shown in colour and spoken; when every
// kitten wears a mitten the outro follows. A random mitten pulses every 5 s; kittens shift about
// on their own. The hand tutorial and the tap hint at once belong to the first game of the app run.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/drag3d/Cursor.h"
#include "activities/common/drag3d/StaticEvent.h"
#include "activities/counting/kittens_mittens/NumberKsMsKitten.h"
#include "masterdata/zentri/counting/CountingTables.h"
#include "platform/anim/Material.h"
#include "platform/assets/FontAsset.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/PerWorld.h"
#include "platform/ui/Text.h"
#include "records/detail/CountDataCollection.h"

namespace ZentriExerciseNumbersKittensMittens {

VESK_ENUM(GameState, int, Start = 0, End = 1)

class NumberKsMsMitten;

class NumberKsMsGameManager : public Activities::ActivityManager<NumberKsMsGameManager>,
                              public NumberKsMsKittenHost {
 public:
  using Row = Orvane::MasterInfoZentriCounting;
  static inline ZentriExerciseNumbers::StaticEvent<GameState> GameStartOrEnd;
  // True until a game of this app run has ended.
  static inline Engine::PerWorld<bool> isFirstGame{true};

  Engine::Ref<Engine::GameObject> introMitten;
  Engine::Ref<Engine::Transform> kittenParty;
  Engine::Ref<Engine::Transform> mittenParty;
  std::shared_ptr<Engine::TemplateAsset> mittenTemplate;
  std::vector<std::shared_ptr<Engine::Material>> mittenMaterial;
  Engine::Ref<Engine::GameObject> clickUI;
  Engine::Ref<Engine::GameObject> countingTextPanel;
  std::vector<Engine::Color> countColor;
  std::string soundBundleName = "Sounds_zentri_counting";
  Engine::Ref<ZentriExerciseCommon::Cursor> cursor;
  int collectedMittens = 0;
  float randomAnimCount = 5;
  std::vector<Engine::Ref<NumberKsMsMitten>> allMittens;
  bool gameStart = false;
  Engine::Ref<Engine::Text> countingText;

  NumberKsMsGameManager();
  const std::string& SoundBundleName() const { return soundBundleName; }
  const Row* MasterInfo() const override { return masterInfo_ ? &*masterInfo_ : nullptr; }
  ::CountDataCollection* Recorder() const { return countDataCollection_.Get(); }
  bool tapped() const { return tapped_; }

  void SequenceCallBack();
  void GetMittenReport();
  void GameEndSequence();
  // A one-shot of the folder on channel 0, reported as `text` when given.
  void PlayOnZero(const std::string& sound, const std::string& text = {}, Action onComplete = {}) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Engine::Routine TapPhase();
  Engine::Routine MittenSetUp();
  Engine::Routine Tutorial();
  Engine::Routine ShowCount(int n);
  std::optional<Row> masterInfo_;
  Engine::Ref<::CountDataCollection> countDataCollection_;
  bool tapped_ = false;
};

}  // namespace ZentriExerciseNumbersKittensMittens
