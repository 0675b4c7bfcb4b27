#pragma once
// The sticker play after the colours colouring: each coloured picture is a sticker button in a
// row; dragging one makes a sticker showing the child's paint, which is placed on a background
// picture, moved, dropped back on the row or swept off with the trash can. The first sticker on
// the picture enables done; done takes a framed snapshot into the gallery and ends with the outro.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/colour/colouringplay/ColoringPlay.h"
#include "activities/common/StickerBoard.h"
#include "lessons/state/ExerciseLaunch.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/PerWorld.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Button.h"

namespace Colouring {

// The colour play's sticker and button: the board's shared pieces, showing the coloured picture.
using StickersSticker = Activities::BoardSticker;
using StickersButton = Activities::BoardStickerButton;

class ScreenShotModule;

class ColorsColoringPlayManager : public ColoringPlay, public Activities::StickerBoardHost {
 public:
  using Row = Orvane::MasterInfoZentriColorsColoring;
  static constexpr const char* SceneName = "Exercise_ColorsColoringPlay";
  static constexpr const char* kSoundFolder = "Sounds_coloring";
  static constexpr float kIdleSeconds = 5;
  static constexpr float kItemSize = 128;

  static ColorsColoringPlayManager* Instance() { return instance_->Get(); }

  // Set in the scene.
  std::shared_ptr<Engine::AudioClip> audioClip;
  Engine::Ref<Engine::RectTransform> buttonParent, tempParent, backgroundParent;
  Engine::Ref<Engine::GameObject> trash, block;
  Engine::Ref<Engine::GameObject> finishButton[2];
  Engine::Ref<Engine::Button> backButton;
  // The snapshot the done button takes.
  Engine::Ref<ScreenShotModule> screenShot;
  // The sticker a button pulls out.
  std::shared_ptr<Engine::TemplateAsset> stickerTemplate;
  // Lays the created items out along the row.
  std::function<void()> arrange;

  std::vector<Engine::Ref<StickersButton>> stickers = std::vector<Engine::Ref<StickersButton>>(2);
  std::vector<std::shared_ptr<Engine::AudioClip>> effClip;
  int stickerCount = 0;
  float timer = 0;
  bool finish = false;
  bool isComplete = false;
  int exerciseID = 0;
  // Set while the trash sweep runs.
  bool wiping = false;

  const std::shared_ptr<const Row>& row() const { return row_; }

  Engine::GameObject* Trash() const override { return trash.Get(); }
  void SetTrash(Engine::GameObject* object) { trash = object; }
  Engine::GameObject* Block() const override { return block.Get(); }
  void SetBlock(Engine::GameObject* object) { block = object; }
  int StickerCount() const override { return stickerCount; }
  void SetStickerCount(int count) override { stickerCount = count; }
  Engine::RectTransform* BackgroundParent() const override { return backgroundParent.Get(); }

  void StickerDataCollection(const std::string& word, StickersSticker* sticker,
                             const std::vector<std::string>& detached) override;
  void PlaySound(int index) override;
  void ResetTimer() override { timer = 0; }
  void Finish() override;
  void OnClickButton(int index);
  void OnClickBackButton();
  void ClearStickers();
  void ExitGame();
  void StartGame();
  void EndTutorial();
  void MoveList(float offset);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadResources(const Row& r);
  Engine::Routine Wipe();

  static inline Engine::PerWorld<Engine::Ref<ColorsColoringPlayManager>> instance_;
  std::shared_ptr<const Row> row_;
  bool leaving_ = false;
};

}  // namespace Colouring
