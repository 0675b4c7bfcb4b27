#pragma once
// The three terms buttons of the settings screens: terms of use and data collection open the
// terms view scene with their agreement; the privacy policy opens the privacy-notice page in the
// browser once a grown-up has passed the parental gate.
#include <string>

#include "accounts/terms/TermsPopup.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Common {

class TermsButtons : public Engine::MonoBehaviour {
 public:
  // The agreement the terms view shows.
  static Engine::PerWorld<TermsType> termsType;
  // The privacy-notice page (configuration).
  static Engine::PerWorld<std::string> privacyNoticeUrl;

  Engine::Ref<Engine::Button> termsOfUseButton;
  Engine::Ref<Engine::Button> privacyPolicyButton;
  Engine::Ref<Engine::Button> dataCollectionButton;

  void OnClickButton(TermsType type);

 protected:
  void Start() override;
};

}  // namespace Common
