#pragma once
// The construction game: one keyword of the row is drawn; its picture, made of numbered parts,
// flies apart and the child drags each part back onto its slot. When all are placed the picture
// fades, the main camera moves to its next pose, a burst reveals the finished 3D object (which the
// child may spin and tap), the camera moves on, the keyword is shown and spoken, and the complete
// button leads to the outro. The camera's poses are its children "pos0", "pos1", "pos2", ... (their
// local values are the poses).
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/stem/construction/ConstructionHelper.h"
#include "activities/stem/construction/ConstructionHost.h"
#include "activities/stem/construction/ConstructionObject.h"
#include "activities/stem/construction/ConstructionQuest.h"
#include "masterdata/tables/MasterTables.h"
#include "platform/anim/Material.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/assets/FontAsset.h"
#include "records/detail/LineDataCollection.h"

namespace Construction {

class ConstructionManager : public Activities::ActivityManager<ConstructionManager>, public ConstructionHost {
 public:
  static constexpr const char* kSceneName = "Exercise_Construction";
  static constexpr const char* constructionSoundPath = "Sounds_common_construction";

  ConstructionManager() : ActivityManager(constructionSoundPath, "Construction") {}

  // Set in the scene.
  Engine::Ref<Engine::Button> keywordButton;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Button> completeButton;
  Engine::Ref<Engine::Transform> handParent;
  Engine::Ref<Engine::ParticleSystem> boomEffect;
  // The picture on the desk, faded through its material's "_Alpha".
  Engine::Ref<Engine::MeshRenderer> paintRender;
  Engine::Ref<Engine::GameObject> commonBg, cycleBg;
  // Templates of the life-cycle back panels, each named after an object.
  std::vector<std::shared_ptr<Engine::TemplateAsset>> cycleBackPanels;
  Engine::Ref<LineDataCollection> lineDataCollection;

  std::shared_ptr<const Orvane::MasterInfoCommonConstruction> constructionData;
  std::string keyword;
  int currentAnswerIndex = 0;
  int allAnswerCount = 0;
  int answerCounter = 0;
  // The number of the last camera pose used.
  int nextCameraIndex = 0;
  Engine::Ref<ConstructionQuest> quest;
  Engine::Ref<ConstructionObject> keyword3DObject;
  Engine::Ref<Engine::GameObject> tempCycleBackPanel;
  // The turn of the finished object this frame (only y is set), and degrees per unit of the
  // pointer's horizontal axis.
  Engine::Vector3 rotation;
  float sensitivity = 2.4f;
  bool isTutorial = false;
  bool isFinishAllGame = false;
  bool canClick = false;

  bool IsFinishPuzzle() const { return answerCounter >= allAnswerCount; }
  // The parts a keyword has among the part pictures of the row.
  static int PartCount(const std::vector<std::string>& keywordImages, const std::string& keyword);
  ConstructionQuest* Quest() const override { return quest.Get(); }
  bool CanClick() const override { return canClick; }
  void SetCanClick(bool on) override { canClick = on; }
  bool IsTutorial() const override { return isTutorial; }
  Engine::Transform* HandParent() const override { return handParent.Get(); }
  void StartLine() override;
  void FinishConstruction() override;
  void PlayEffectSound(SoundEffect effect) const override;
  void PlayKeywordSound() const override;
  void ConstructionDataCollection(bool isCorrect) override;
  bool showncase() const { return showcase_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnLeaving() override;

 private:
  bool CheckRow();
  // Logs its start; without the table the activity leaves; false when there is nothing to play.
  bool LoadData();
  void SetUpFrame();
  void InitCameraPosition();
  void ShowDeskByType();
  void InitailizeConstruction();
  Engine::Routine OnFinishPuzzleGame();
  Engine::Routine GoNextCameraPosition(float speed);
  Engine::Routine HidePaintObject(float speed);
  void Show3DObject();
  void ShowKeywordButton(bool on);
  void ShowCompleteButton(bool on);
  bool showcase_ = false;
};

}  // namespace Construction
