#pragma once
// Scavenger hunt: a nature scene wider than the screen hides the keyword pictures; a row of
// stickers shows one per keyword. A tapped picture fades, a popup shows it while its word is
// spoken and its sticker lights up. Once the pictures visible at the start are found, the scene
// slides to its other end. A clock counts up and the outro shows the time taken.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "lessons/widgets/ExerciseTimer.h"
#include "masterdata/zentri/nature/NatureGameTables.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/runtime/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace ScavengerHunt {

// The scene content: hidden keywords, stickers, the start and end marks and the popup.
class ScavengerHuntRenewalStage : public Engine::MonoBehaviour {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> keywords, stickers;
  Engine::Ref<Engine::Transform> startPos, endPos;
  Engine::Ref<Engine::GameObject> popup;

  const std::vector<Engine::Ref<Engine::GameObject>>& Keywords() const;
  const std::vector<Engine::Ref<Engine::GameObject>>& Stickers() const;
  Engine::Transform* StartPos() const;
  Engine::Transform* EndPos() const;
  Engine::GameObject* Popup() const;
};

struct ScavHuntRenewalData {
  std::string interactedWord;
  VESK_RECORD(ScavHuntRenewalData, interactedWord)
};

class ScavengerHuntRenewalManager : public Activities::ActivityManager<ScavengerHuntRenewalManager> {
 public:
  using Row = Orvane::MasterInfoZentri2NatureScavenhun;
  static constexpr const char* soundBundleName = "Sounds_zentri2_nature_scavenger_hunt";
  enum class GameState { NONE = 0, IDLE = 1, PLAY = 2 };
  // Builds the scene template "{bg}_{id}_{variant}" in `parent` as its first child; none when the
  // template is missing.
  using TemplateBuilder = std::function<Engine::GameObject*(Engine::Transform* parent, int exerciseID,
                                                            const std::string& background, int variant,
                                                            const std::vector<std::string>& words)>;

  ScavengerHuntRenewalManager() : ActivityManager(soundBundleName, "ScavengerHunt") {}

  int initTimer = 3599;
  int cornerCount = 4;
  int partlyCornerCount = 2;
  float affordanceTime = 5;

  // Set in the scene.
  Engine::Ref<Engine::RectTransform> canvas;
  Engine::Ref<Lessons::ExerciseTimer> timer;
  Engine::Ref<Engine::Animator> tutoHand;
  Engine::Ref<Engine::GameObject> blockPanel;
  Engine::Ref<Engine::ParticleSystem> touchFX;
  std::string affordanceSound;
  TemplateBuilder templateBuilder;
  // The most places a template has for keywords and stickers.
  size_t templatePlaces = 0;

  Engine::Ref<Engine::GameObject> stage;
  Engine::Ref<ScavengerHuntRenewalStage> stageScript;
  Engine::Ref<Engine::GameObject> popup;
  Engine::Ref<Engine::Image> popupBack, popupKeywordImage;
  Engine::Color popupColor{1, 1, 1, 0};
  Engine::Ref<Engine::ParticleSystem> popupFX;
  std::vector<Engine::Ref<Engine::GameObject>> keywordList;
  std::vector<Engine::Ref<Engine::RectTransform>> keywordRectList;
  std::vector<Engine::Ref<Engine::Image>> keywordImageList, colorStickerImageList;

  std::shared_ptr<const Row> gameInfo;
  bool isTutorial = true;
  float afforTimer = 0;
  bool isFinish = false;
  int stickerCount = 0;
  int stageCount = 0;
  int currentScreenObjCount = 0;
  int variant = 0;
  // Prompts given (all alike, none spoken: a plain count), and the keyword the last one shook.
  int affordanceCount = 0;
  std::string lastAffordance;

  GameState State() const { return state_; }
  // Whether at least `corners` of the rectangle's corners lie on the screen (inactive: false).
  static bool FindScreenObject(int corners, Engine::RectTransform* rect);
  void Correct(const std::string& word);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnLeaving() override;
  void OnDestroy() override;

 private:
  Engine::Routine StartGame();
  Engine::Routine StartTutorial();
  Engine::Routine Find(std::string word);
  Engine::Routine Slide(Engine::Transform* to);
  void Affordance();
  void TapAt(Engine::Vector2 point);
  int PartlyVisibleCount() const;

  GameState state_ = GameState::NONE;
};

}  // namespace ScavengerHunt
