#pragma once
// The animal-scene explorer: one of seven 3D animal scenes, picked by the exercise id, whose
// animals the child taps one by one to hear their words; the outro follows once every animal has
// been tapped and the last word has ended.
#include <memory>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "masterdata/zentri/stem/StemTables.h"

namespace StickerQuiz {

inline constexpr const char* kStemSceneScene = "Exercise_Scene";

class SceneStageManager;

class StemSceneManager : public Activities::ActivityManager<StemSceneManager> {
 public:
  enum class SCENE_TYPE {
    NONE = -1,
    MAMMALS = 0,
    BIRDS,
    BUGS,
    WATERANIMALS,
    PETS,
    FARMANIMALS,
    BABYANIMALS,
    MAX_COUNT
  };
  static constexpr int MAMMALS = 20001, BIRDS = 20002, BUGS = 20003, WATERANIMALS = 20004, PETS = 20005,
                       FARMANIMALS = 20006, BABYANIMALS = 20007;

  StemSceneManager() : ActivityManager("Sounds_zentri2_stem_scene", "StemScene") {}

  // Set in the scene.
  std::vector<Engine::Ref<SceneStageManager>> transArray;
  std::vector<Engine::Ref<Engine::GameObject>> trans3dArray;
  // The UI parent of the animals' word labels.
  Engine::Ref<Engine::Transform> labelParent;
  // The exercise played when the scene opens on its own.
  int ownExerciseID = MAMMALS;

  SCENE_TYPE currSceneType = SCENE_TYPE::NONE;
  bool isComplete = false;

  static SCENE_TYPE SceneTypeOf(int exerciseID);
  SceneStageManager* CurrentStage() const;
  void OnFinish();

 protected:
  void Awake() override;
  // The back button stops every sound at once as it leaves.
  void OnLeaving() override;
  void Start() override;

 private:
  bool CheckRow(const Orvane::MasterInfoZentri2StemScene& r);
  // One animal per word of the row under the stage's "Animals", where the scene has none.
  void BuildAnimals(SceneStageManager& stage, Engine::GameObject& group,
                    const Orvane::MasterInfoZentri2StemScene& r) const;
};

}  // namespace StickerQuiz
