/*
 * Opens the legal texts behind three buttons. The chosen type is stored in a static shared per
 * world, then the content scene is loaded on top of the current one; the privacy policy instead
 * opens a web page once the kid lock is passed.
 */
#include "accounts/terms/TermsButtons.h"

#include "accounts/terms/TermsContent.h"
#include "engine/debug/Debug.h"
#include "engine/popups/KidLockPopup.h"
#include "platform/device/Application.h"
#include "platform/scene/SceneManager.h"

namespace Common {

Engine::PerWorld<TermsType> TermsButtons::termsType{TermsType::TermsOfUse};
Engine::PerWorld<std::string> TermsButtons::privacyNoticeUrl;

void TermsButtons::Start() {
  auto wire = [this](Engine::Button* button, TermsType type) {
    // A button that is not assigned is skipped, so a screen may offer fewer than three.
    if (button) button->onClick.AddListener([this, type] { OnClickButton(type); });
  };
  wire(termsOfUseButton, TermsType::TermsOfUse);
  wire(privacyPolicyButton, TermsType::PrivacyPolicy);
  wire(dataCollectionButton, TermsType::DataCollection);
}

void TermsButtons::OnClickButton(TermsType type) {
  if (type == TermsType::PrivacyPolicy) {
    KidLockPopup::ShowKidsLockPopup([](bool passed) {
      if (!passed) return;
      if (privacyNoticeUrl->empty())
        return Debug::LogWarning("TermsButtons : no privacy-notice page is configured");
      Engine::Application::OpenURL(*privacyNoticeUrl);
    });
    return;
  }
  *termsType = type;
  // The type is stored before the load starts, so it is already set when the scene comes up.
  Engine::SceneManager::LoadSceneAsync(TermsContent::kSceneName, Engine::LoadSceneMode::Additive);
}

}  // namespace Common
