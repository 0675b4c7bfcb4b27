#pragma once
// The navigation menu's two static pages, opened additively over the lesson map: the curriculum
// overview (scene "OurCurriculumPopup") and the learning guide (scene "LearningGuidePopup").
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

// The curriculum overview: the sample's curricula with their lessons, on a scrolled page.
class OurCurriculumManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "OurCurriculumPopup";

  std::vector<Engine::Ref<Engine::GameObject>> banner;  // two banners: the second shows
  Engine::Ref<Engine::GameObject> bottomSignUp;
  Engine::Ref<Engine::RectTransform> scrollContent;
  float contentHeight = 3100;
  bool isPopupScene = false;
  Engine::Ref<Engine::Button> backButton;

  void OnClickBackButton();
  static void BuildScene(Engine::Scene scene);

 protected:
  void Awake() override;
};

namespace LearningGuidePopup {

inline constexpr const char* kSceneName = "LearningGuidePopup";
void BuildScene(Engine::Scene scene);

}  // namespace LearningGuidePopup
