#pragma once
// The free sticker board: a picture and a scrollable list of word stickers. The child pulls
// stickers out of the list onto the picture, moves them, drags them back onto the list or wipes
// them all off with the trash button. No right or wrong: finishing is possible once the first
// sticker sits on the picture. Every sticker put on or taken off is a learning record. The board
// holds at most 100 stickers (a further one drops the oldest, unrecorded).
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/stickers/StickersButton.h"
#include "activities/colour/stickers/StickersSticker.h"
#include "activities/common/ActivityBase.h"
#include "masterdata/rhyme/RhymeContentTables.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"

namespace Stickers {

inline constexpr const char* kSceneName = "Exercise_Stickers";

class StickersGameManager : public Activities::ActivityManager<StickersGameManager>,
                            public Activities::StickerBoardHost {
 public:
  using Row = Orvane::MasterInfoRhymeSticker;
  static constexpr const char* kSoundFolder = "Sounds_rhyme_sticker";
  static constexpr int kExerciseType = 68;
  static constexpr int kMaxStickers = Activities::StickerBoard::kMaxStickers;
  static constexpr float kIdleSeconds = 10;

  // The learning record of a sticker put on the board or taken off.
  using AdditionalData = Activities::StickerBoard::StickerRecord;

  StickersGameManager() : ActivityManager(kSoundFolder, "StickersGameManager") {}

  // Set in the scene.
  std::shared_ptr<Engine::TemplateAsset> stickerObj, stickerTemplate;
  std::shared_ptr<Engine::AudioClip> audioClip;
  Engine::Ref<Engine::ScrollRect> scroll;
  Engine::Ref<Engine::RectTransform> buttonParent, tempParent, backgroundParent;
  Engine::Ref<Engine::GameObject> trash, block;
  Engine::Ref<Engine::Animator> hand;
  Engine::Ref<Engine::GameObject> finishButton[2];

  std::shared_ptr<Engine::AudioClip> bgSound;
  std::string narr_sound;
  std::vector<Engine::Ref<StickersButton>> stickers;
  std::vector<std::shared_ptr<Engine::AudioClip>> effClip;
  float stickerObjMaxWidth = 0;
  int stickerCount = 0;
  float timer = 0;
  bool tutorial = true;
  bool finish = false;
  bool isComplete = false;
  bool isPlaying = false;
  bool ableBack = true;
  bool isFirstTouch = false;
  int version = 0;
  // Set while the tutorial runs.
  bool tutorialRunning = false;
  // Set while the clear wipe runs.
  bool wiping = false;

  Engine::RectTransform* BackgroundParent() const override { return backgroundParent.Get(); }
  Engine::GameObject* Block() const override { return block.Get(); }
  Engine::GameObject* Trash() const override { return trash.Get(); }
  int StickerCount() const override { return stickerCount; }
  void SetStickerCount(int count) override { stickerCount = count; }

  // Idle for 10 s: the tutorial while it is due and no sticker has been pulled out, else the prompt.
  void CheckTutorial();
  void StartGame();
  void EndTutorial();
  void ResetTimer() override { timer = 0; }
  void FirstTouched() override;
  void Affordance();
  void MoveList(float offset);
  void PlaySound(int effect) override;
  void Finish() override;
  void ExitGame();
  void OnClickButton(int index);
  void ClearStickers();
  void StickerDataCollection(const std::string& attached, StickersSticker* sticker,
                             const std::vector<std::string>& detached) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  bool CheckRow(const Row& r);
  void LoadResoces(const Row& r, int id);
  Engine::Routine Guidance();
  Engine::Routine Tutorial();
  Engine::Routine Wipe();
  Engine::Routine ShrinkFinishThenExit();

  std::shared_ptr<const Row> row_;
};

}  // namespace Stickers
