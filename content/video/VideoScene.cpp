#include "content/video/VideoScene.h"

#include "content/video/LanguageSetter.h"
#include "content/video/VideoController.h"
#include "content/video/VideoSetter.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace VeskMedia {

namespace {

Engine::GameObject* UiObject(const std::string& name, Engine::Transform* parent) {
  auto* go = Engine::GameObject::Create(name, parent);
  go->AddComponent<Engine::RectTransform>();
  return go;
}

template <class T>
T* Ui(const std::string& name, Engine::Transform* parent) {
  return UiObject(name, parent)->AddComponent<T>();
}

// The controls' visibility: "isOn" moves between a hidden and a shown state of 0.3 s each.
std::shared_ptr<Engine::AnimatorController> ControlsAnimation() {
  auto controller = Engine::AnimatorController::Create("VideoControls");
  controller->AddParameter("isOn", Engine::AnimatorControllerParameterType::Bool);
  auto& layer = controller->AddLayer("Base Layer");
  auto& hide = layer.AddState("Hide", Engine::AnimationClip::Create("VideoControlsHide", 0.3f));
  auto& show = layer.AddState("Show", Engine::AnimationClip::Create("VideoControlsShow", 0.3f));
  hide.AddTransition("Show").AddCondition(Engine::AnimatorConditionMode::If, 0, "isOn");
  show.AddTransition("Hide").AddCondition(Engine::AnimatorConditionMode::IfNot, 0, "isOn");
  return controller;
}

void BuildScene(Engine::Scene) {
  auto* root = Engine::GameObject::Create("VideoCanvas");
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::Canvas>();
  root->AddComponent<Engine::GraphicRaycaster>();

  auto* video = UiObject("VideoPlayer", root->transform());
  video->AddComponent<Engine::VideoPlayer>()->playOnAwake = false;
  video->AddComponent<Engine::RawImage>();
  video->AddComponent<VideoSetter>();
  Ui<VideoTouch>("Touch", root->transform())
      ->gameObject()
      ->AddComponent<Engine::Image>()
      ->SetColor(Engine::Color::clear());

  auto* bar = UiObject("Controller", root->transform());
  bar->AddComponent<Engine::Animator>()->set_runtimeAnimatorController(ControlsAnimation());
  auto* under = UiObject("UnderBar", bar->transform());
  Ui<Engine::Image>("PlayButton", under->transform())->gameObject()->AddComponent<Engine::Button>();
  Ui<Engine::Text>("RemainTime", under->transform());
  Ui<Engine::Text>("AllTime", under->transform());
  auto* slider = UiObject("Slider", under->transform());
  slider->AddComponent<Engine::Slider>();
  slider->AddComponent<VideoSlider>();
  auto* above = UiObject("AboveTap", bar->transform());
  Ui<Engine::Text>("Title", above->transform());
  Ui<Engine::Image>("BackButton", above->transform())->gameObject()->AddComponent<Engine::Button>();
  auto* next =
      Ui<Engine::Image>("NextButton", bar->transform())->gameObject()->AddComponent<Engine::Button>();

  auto* displayer = bar->AddComponent<SubtitleDisplayer>();
  displayer->vp = video->GetComponent<Engine::VideoPlayer>();
  displayer->subText = Ui<Engine::Text>("SubtitleText", bar->transform());
  auto* languages = bar->AddComponent<LanguageSetter>();
  auto* setting = Ui<Engine::Image>("SettingButton", bar->transform())->gameObject();
  languages->settingButton = setting->AddComponent<Engine::Button>();
  languages->onOffToggle = Ui<Engine::Toggle>("SubtitleOnOff", bar->transform());
  auto* panel = UiObject("LanguagePanel", bar->transform());
  languages->languagePanel = panel;
  auto* group = UiObject("Togglegroup", panel->transform());
  for (const char* code : {"us", "kr", "jp", "cn", "es"})
    Ui<Engine::Toggle>("Toggle", UiObject(code, group->transform())->transform());

  auto* controller = bar->AddComponent<VideoController>();
  controller->nextBtn = next;
  controller->languageTr = panel;
  Engine::Ref<VideoController> self(controller);
  bar->transform()
      ->Find("UnderBar/PlayButton")
      ->gameObject()
      ->GetComponent<Engine::Button>()
      ->onClick.AddListener([self] {
        if (auto* live = self.Get()) live->ClickPlayButton();
      });
}

}  // namespace

void VideoScene::Register() { Engine::SceneManager::RegisterScene(kSceneName, &BuildScene); }

}  // namespace VeskMedia
