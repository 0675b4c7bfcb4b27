#pragma once
// The placement test's question flow: five yes/no questions about pictured keywords, walking one
// step up (yes) or down (no, or unsure) a three-step scale from step 2, then the result page. A
// question is a (row, keyword) pair of the step's rows of `vaz_placement_test`, drawn at random and
// never twice in one test while the step has an unused one. A step without questions, or a row
// with fewer pictures than keywords, ends the test as back does.
#include <memory>
#include <string>
#include <vector>

#include "masterdata/tables/VazTables.h"
#include "platform/assets/AudioClip.h"
#include "platform/runtime/Math.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class PlacementTestResult;

// A question already drawn: the step, the row's position among that step's rows, the keyword.
struct QuizHistory {
  int level = 0;
  int questCount = 0;
  int keywordCount = 0;
  bool operator==(const QuizHistory&) const = default;
};

class PlacementTestManager : public Engine::MonoBehaviour {
 public:
  using Row = Orvane::MasterInfoVazPlacementTest;

  static constexpr int wholeTestCount = 5;
  // A light blue that reads on the navy sky of the question (7.8:1).
  static constexpr const char* profileColorValue = "<color=#9dbaff>{0}</color>";
  static constexpr float kPressSeconds = 0.3f;
  static constexpr float kAnalyzeSeconds = 1.5f;

  Engine::Ref<Engine::Image> questImage;
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Button> btnYes, btnNo, btnSure, btnBack;
  Engine::Ref<Engine::GameObject> result;
  Engine::Ref<PlacementTestResult> resultPage;
  Engine::Ref<Engine::GameObject> analyze;
  Engine::Color normalBtnColor = Engine::Color::white();
  Engine::Color pressBtnColor{0.35f, 0.53f, 0.93f, 1};

  std::vector<std::shared_ptr<const Row>> placementData;
  std::vector<QuizHistory> history;
  std::shared_ptr<const Row> questData;
  int pickQuest = 0;
  int pickKeyword = 0;
  int minLevel = 1;
  int maxLevel = 3;
  int currentLevel = 2;
  int testCount = 0;
  bool isPressing = false;
  std::shared_ptr<Engine::AudioClip> buttonSound;

  void LoadPlacementData();
  // Picks the next question; false (logged) when the step's rows cannot give one.
  bool SetPlacementData();
  void SetPlacementTestUI();
  std::vector<std::shared_ptr<const Row>> GetPlacementDataByLevel() const;
  void PlusLevel();
  void MinusLevel();
  bool IsFinishTest() const { return testCount > 4; }
  void OnClickYes(Engine::Image* image, Engine::Text* label);
  void OnClickNo(Engine::Image* image, Engine::Text* label);
  void PlayButtonSound();
  // The quit prompt of the back button.
  void OnClickBack();

 protected:
  void Start() override;

 private:
  Engine::Routine ChangeButtonColor(Engine::Ref<Engine::Image> image, Engine::Ref<Engine::Text> label,
                                    std::function<void()> continuation);
  Engine::Routine ShowResult();
  void OnAnswer(Engine::Image* image, Engine::Text* label, bool yes);
  void AfterAnswer();
  // Back to the scene below the test, as a confirmed quit does.
  void Leave();
};

}  // namespace ProfilesUi
