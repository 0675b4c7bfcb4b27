#pragma once
// The text view of one agreement: its title and one paragraph per article, laid out one per
// frame (each paragraph takes the height of its text). The terms view scene "TermsView" holds one
// on its own; the consent popup holds one as its content view.
#include <string>
#include <vector>

#include "accounts/terms/TermsPopup.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Common {

class TermsContent : public Engine::MonoBehaviour {
 public:
  static constexpr const char* kSceneName = "TermsView";

  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::RectTransform> contentView;
  // The paragraph template, kept inactive.
  Engine::Ref<Engine::Text> textContent;
  Engine::Ref<Engine::Button> backButton;
  std::vector<TermsInfo> termsInfo;

  void LoadData() { termsInfo = TermsInfo::LoadData(); }
  // Shows the agreement at the settings' chosen type; an empty view when there is none.
  void SetContentView();
  void SetContentView(const std::string& titleKey, const std::vector<std::string>& contents);
  void RemoveAllContent();
  void UnloadView();

  // The view on objects under `parent` ("Title", "ContentView", "TextContent", "BackButton").
  static TermsContent* Create(Engine::Transform* parent, bool withBackButton);
  static void BuildScene(Engine::Scene scene);

 protected:
  void Start() override;

 private:
  Engine::Routine LayOut(std::vector<std::string> contents);
  Engine::RoutineHandle layout;
  // An agreement asked for before the view started stays shown.
  bool shown = false;
};

}  // namespace Common
