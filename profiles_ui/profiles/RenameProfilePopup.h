#pragma once
// The question for a new name when a synchronised profile's name clashes with one in the store:
// the previous name, a name field checked as it is typed (not empty, letters and digits only, no
// profile of that name), OK and cancel. An additive popup scene "ProfileRenamePopupScene".
#include <functional>
#include <string>

#include "accounts/hooks/ProfileRenamer.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace ProfilesUi {

class RenameProfilePopup : public Engine::MonoBehaviour {
 public:
  static constexpr const char* sceneName = "ProfileRenamePopupScene";
  static constexpr int inputCharLimit = 20;

  static inline Engine::PerWorld<std::function<void(const std::string&)>> onClickOk;
  static inline Engine::PerWorld<std::function<void()>> onClickClose;
  static inline Engine::PerWorld<std::string> prevName;

  Engine::Ref<Engine::Text> prevNameText, inputLengthText, resultText;
  Engine::Ref<Engine::InputField> inputField;
  Engine::Ref<Engine::Button> okButton, cancelButton;

  static void Show(std::string previousName, std::function<void(const std::string&)> ok,
                   std::function<void()> close);
  // Shows the popup for that name and ends after `completion` heard the new name (empty after a
  // cancel), with the loading popup shown again.
  static Engine::Routine Show(std::string previousName, std::function<void(const std::string&)> completion);
  // The result key of the live check of a typed name.
  static const char* CheckName(const std::string& text);

  void OnClickOkButton();
  void OnClickCancelButton();
  void OnInputFieldValueChanged(const std::string& text);
  void Hide();

  static void BuildScene(Engine::Scene scene);
  static void RegisterScene();

 protected:
  void Awake() override;
};

// The synchronisation's renamer: the popup, run on the accounts' routine host.
class RenameProfilePopupRenamer : public IProfileRenamer {
 public:
  void RenameProfile(const std::string& previousName, std::function<void(std::string)> answer) override;
};

}  // namespace ProfilesUi
