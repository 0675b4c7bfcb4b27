#pragma once
// The introduction slide show popup (scene "SlideShowPopupScene"): a carousel of one copy of each
// slide template, a close button that runs the welcome reward and closes the popup, and sign-up
// and member buttons that open the account screens in the sign-up or the sign-in state.
#include <vector>

#include "app/slides/SlideDrag.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"

class SlideShowManager : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "SlideShowPopupScene";

  std::vector<Engine::Ref<Engine::GameObject>> slidePrefab;
  Engine::Ref<SlideDrag> slideDrag;
  Engine::Ref<Engine::Transform> content;

  static void Show();
  // Closes the popup (the close button and the slides' start buttons).
  static void Close();
  void InitializeSlides();
  void OnClickClose();
  void OnClickSignUp();
  void OnClickMember();
  // The account screens, opening on the sign-up page or the sign-in page.
  static void OpenAccount(bool signUp);

  static void BuildScene(Engine::Scene scene);

 protected:
  void Awake() override;
};

// The start button of a slide: runs the welcome reward and closes the popup.
class SlideInstanceInfo : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Button> startButton;

 protected:
  void Start() override;
};
