#pragma once
// The consent pages shown before first use (terms of service, privacy policy, data collection,
// notifications) with the acceptance sent to the message server; the agreement text blocks of a
// type in the user's language (English when none exists in it); and the general terms text.
#include <functional>
#include <vector>

#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ProfilesUi {

class PrivacyPolicyPopup : public Engine::MonoBehaviour {
 public:
  static constexpr float kPageDelay = 0.5f;
  static constexpr const char* sceneName = "PrivacyPolicyPopupScene";

  std::vector<Engine::Ref<Engine::GameObject>> popup_obj;
  std::vector<Engine::Ref<Engine::Toggle>> toggleArray;
  int popupState = 0;
  bool termsOfService = false, privacyPolicy = false, dataCollection = false;
  Engine::Ref<Engine::Button> dataCollectionContinueButton, pushNotificationAcceptButton;
  Engine::Ref<Engine::GameObject> pushAndroid, pushIOS;
  std::function<void()> onComplete;

  // Asks the platform for notification permission; unset: agreeing does nothing.
  static inline Engine::PerWorld<std::function<void(std::function<void(bool)>)>> OnRequestPushAuthorization;
  // What runs once the popup scene's pages close; cleared when it has run.
  static inline Engine::PerWorld<std::function<void()>> onShownComplete;

  // The consent pages as a popup scene over the current screens; `complete` runs once they close.
  // The scene asks the platform's notification permission unless a hook is registered already.
  static void Show(std::function<void()> complete);
  static bool IsShowing();
  static void BuildScene(Engine::Scene scene);
  static void RegisterScene();

  void ToggleTermsOfService(Engine::Toggle* toggle);
  void TogglePrivacyPolicy(Engine::Toggle* toggle);
  void ToggleDataCollection(Engine::Toggle* toggle);
  void TogglePushNotification(Engine::Toggle* toggle);
  void OnClickPrivacyStart();
  void OnClickPushNotificaion(bool agree);
  void SendAcceptTermsSave();
  void ChangeStartButton();
  int PageShown() const { return popupState; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowPage(int index);
  Engine::Routine Advance();
  Engine::Routine SendLater();
  void Close();
  bool sending_ = false;
};

// A block of agreement texts of one type, one copy of the template per agreement.
class UIPrivacypolicyCreater : public Engine::MonoBehaviour {
 public:
  int type = 0;
  Engine::Ref<Engine::Text> text;
  Engine::Ref<Engine::ContentSizeFitter> fitter;
  Engine::Ref<Engine::VerticalLayoutGroup> layoutGroup;
  std::vector<Engine::Ref<Engine::Text>> created;

  // The language of the blocks: the UI language when any agreement exists in it, else English.
  static int BlockLanguage();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Engine::Routine Relayout();
};

class RenewalTermsOfServiceText : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::RectTransform> textBackground;
  std::vector<Engine::Ref<Engine::Text>> termsOfServiceTexts;

 protected:
  void Awake() override;
};

}  // namespace ProfilesUi
