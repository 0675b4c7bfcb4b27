#pragma once
// The testers' exercise list (`Exercise_QA`): configured activities by exercise type and content
// id in columns, each launched directly, outside the lesson flow and without learning records.
// The selected column and every column's scroll position are kept for the whole run.
#include <string>
#include <vector>

#include "appbase/scenes/SceneLevel.h"
#include "lessons/state/ExerciseType.h"
#include "platform/assets/FontAsset.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Lessons {

// One configured group of a column.
struct ExerciseQAItems {
  std::string exerciseType;  // the name of an ExerciseType value
  std::string sceneLevel;    // the name of a SceneLevel value
  int startID = 0;
  int endID = 0;
  std::vector<int> eachIDs;  // used instead of the range when not empty
};

class ExerciseQAScrollItem : public Engine::MonoBehaviour {
 public:
  std::string vazLessonPageMid;
  ExerciseType exerciseType = ExerciseType::none;
  SceneLevel sceneLevel = SceneLevel::AppManagerScene;
  int exerciseID = 0;
  Engine::Ref<Engine::Text> type;
  Engine::Ref<Engine::Text> id;
  Engine::Ref<Engine::Image> bg;

  // The type's name without its family prefixes, "_" as line breaks.
  static std::string ModifyText(const std::string& typeName);
  void ApplyData(ExerciseType exerciseType, SceneLevel sceneLevel, int contentId, Engine::Color colour);
  void Launch();
};

class ExerciseQAScroll : public Engine::MonoBehaviour {
 public:
  std::vector<ExerciseQAItems> items;
  int index = 0;
  Engine::Transform* Root() const;
  static bool EnableEachIDs(const ExerciseQAItems& group) { return !group.eachIDs.empty(); }

 protected:
  void Start() override;
};

class ExerciseQA : public Engine::MonoBehaviour {
 public:
  static ExerciseQA* Instance();
  static int CurrentIndex();
  static float PosY(int column);

  float resetPosY = -2000;
  std::vector<Engine::Color> colors;
  Engine::Ref<Engine::Transform> selectRoot;
  std::vector<Engine::Ref<Engine::Image>> selectBGs;
  Engine::Color selectColor = Engine::Color::black();
  Engine::Color unselectColor = Engine::Color::black();
  Engine::Ref<Engine::Transform> root;
  std::shared_ptr<Engine::TemplateAsset> itemPrefab;
  std::vector<Engine::Ref<ExerciseQAScroll>> exerciseQAScrolls;

  void OnClickButton(int column);
  void RecordScrollPos();
  void OnClickButtonEtc();
  void OnClickBack();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Routine SelectAtEndOfFrame();
  bool isBack_ = false;
};

}  // namespace Lessons
