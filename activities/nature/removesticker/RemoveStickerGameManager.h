#pragma once
// Rub-off stickers: a picture per stage with stickers on it, three of them the answers. The child
// rubs a correct sticker away with a finger; when more than 80 % of its opaque texels are gone it
// fades, the stage's gauge rises a third and a star lights. Three per stage, two stages, then the
// outro. A touch of a wrong sticker and each lift from a correct one are learning records.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/nature/removesticker/RemoveStickerHost.h"
#include "activities/nature/removesticker/RemoveStickerRubbing.h"
#include "masterdata/zentri/nature/NatureGameTables.h"
#include "platform/assets/Texture2D.h"
#include "platform/input/EventSystem.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace RemoveSticker {

inline constexpr const char* kSceneName = "Nature_removesticker";

class RemoveStickerStage;

struct RemoveStickerData {
  std::string interactedWord;
  bool outcome = false;
  int percentageRemove = 0;
  int countRemove = 0;
  VESK_RECORD(RemoveStickerData, interactedWord, outcome, percentageRemove, countRemove)
};

class RemoveStickerSticker : public Engine::MonoBehaviour,
                             public Engine::IPointerDownHandler,
                             public Engine::IDragHandler,
                             public Engine::IPointerUpHandler {
 public:
  int lineWidth = 25;
  static constexpr int MaxAnswerCount = 6;
  Engine::Ref<Engine::Image> image;
  std::shared_ptr<Engine::Texture2D> tex;
  Engine::Vector2 tempPos;
  Engine::Ref<RemoveStickerStage> stage;
  StickerHost host;
  std::vector<Engine::Color> originalImage, removedImage;
  std::string keyword;
  bool answer = false;
  bool remove = true;
  bool touch = false;
  bool wrongTouch = false;
  int id = -1;
  float lastShare = 0;

  // Shows a writable copy of `source`, sized one canvas unit per texel.
  void SetImage(const std::shared_ptr<Engine::Texture2D>& source);
  Engine::Vector2 GetPos(Engine::Vector2 screen) const;
  void OnPointerDown(Engine::PointerEventData& e) override;
  void OnDrag(Engine::PointerEventData& e) override;
  void OnPointerUp(Engine::PointerEventData& e) override;
  void PlayAnimation(int index);

 private:
  Engine::Routine DestroySticker();
};

class RemoveStickerStage : public Engine::MonoBehaviour {
 public:
  float MaskHeight = 310;
  Engine::Ref<Engine::Image> bgImage;
  Engine::Ref<Engine::RectTransform> stickerParent, gauge;
  std::vector<Engine::Ref<Engine::GameObject>> stars;
  std::vector<Engine::Ref<RemoveStickerSticker>> stickers;
  int answerCount = 3;
  StickerHost host;

  void RemoveSticker(RemoveStickerSticker* sticker);
  void PlayAffordance();
  void PlayAffordanceId(int id);
  void StartFullGauge();

 private:
  Engine::Routine FullGauge();
};

class RemoveStickerGameManager : public Activities::ActivityManager<RemoveStickerGameManager>,
                                 public RemoveStickerHost {
 public:
  using Row = Orvane::MasterInfoZentri2NatureRemovestk;
  using GameState = RemoveStickerHost::GameState;
  static constexpr const char* kSoundFolder = "Sounds_zentri2_nature_remove_sticker";
  static constexpr int kMusicChannel = 99;

  RemoveStickerGameManager() : ActivityManager(kSoundFolder, "RemoveSticker") {}

  // Set in the scene.
  Engine::Ref<Engine::RectTransform> stageParent;
  Engine::Ref<Engine::GameObject> erazer, erazerEffect, hand;
  Engine::Ref<Engine::Text> text;

  int answerSum = 3;
  std::vector<Engine::Vector3> tutorialPos;
  std::vector<Engine::Ref<RemoveStickerStage>> gameStage;
  int stage = 1;
  std::vector<std::shared_ptr<Engine::Texture2D>> bmpFile, answerSprites, wrongSprites;
  std::vector<std::shared_ptr<Engine::Sprite>> bgSprite;
  std::vector<std::string> correctAnswer, wrongAnswer;
  std::string backgroundSound;
  bool checkTutorial = true;
  int version = 0;

  void ShowErazer(bool visible, bool effect) override;
  void MoveErazer(Engine::Vector2 screen) override;
  void FinishStage() override;
  void LogSticker(const std::string& word, bool outcome, int percentage) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool CheckRow(const Row& r);
  void LoadResource(const Row& r);
  void InitializeMap(int index);
  void StartTutorial();
  Engine::Routine Tutorial();
  Engine::Routine StartFinishStage();
  Engine::Routine StageChange();
  std::shared_ptr<const Row> row_;
};

}  // namespace RemoveSticker
