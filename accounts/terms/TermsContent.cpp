#include "accounts/terms/TermsContent.h"

#include "accounts/terms/TermsButtons.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Common {

void TermsContent::Start() {
  if (backButton) backButton->onClick.AddListener([this] { UnloadView(); });
  LoadData();
  if (!shown) SetContentView();
}

void TermsContent::SetContentView() {
  int index = static_cast<int>(*TermsButtons::termsType);
  if (index < 0 || index >= static_cast<int>(termsInfo.size())) return;
  SetContentView(termsInfo[index].title, termsInfo[index].contents);
}

void TermsContent::SetContentView(const std::string& titleKey, const std::vector<std::string>& contents) {
  shown = true;
  gameObject()->SetActive(true);
  RemoveAllContent();
  if (title) title->SetText(CommonExtension::ToLocalizedText(titleKey));
  if (contentView) contentView->SetLocalPosition({0, 0, 0});
  if (layout) StopRoutine(layout);
  layout = StartRoutine(LayOut(contents));
}

Engine::Routine TermsContent::LayOut(std::vector<std::string> contents) {
  co_await Engine::EndOfFrame();
  for (const auto& text : contents) {
    if (!contentView || !textContent) co_return;
    auto* paragraph = Engine::Instantiate(textContent->gameObject(), contentView.Get());
    paragraph->SetActive(true);
    Engine::Ref<Engine::Text> label = paragraph->GetComponent<Engine::Text>();
    label->SetText(text);
    co_await Engine::EndOfFrame();
    if (!label) co_return;
    auto* rect = label->rectTransform();
    rect->SetSizeDelta({rect->sizeDelta().x, label->preferredHeight()});
    label->resizeTextForBestFit = true;
  }
}

void TermsContent::RemoveAllContent() {
  if (!contentView) return;
  while (contentView->childCount() > 0)
    Engine::DestroyImmediate(contentView->GetChild(contentView->childCount() - 1)->gameObject());
}

void TermsContent::UnloadView() {
  if (Engine::SceneManager::IsSceneLoaded(kSceneName)) Engine::SceneManager::UnloadSceneAsync(kSceneName);
}

TermsContent* TermsContent::Create(Engine::Transform* parent, bool withBackButton) {
  using namespace PopupSceneKit;
  auto* rect = MakeRect("Terms_ContentView", parent, {0, 0}, {1400, 900});
  auto* view = rect->gameObject()->AddComponent<TermsContent>();
  view->title = MakeText("Title", rect, {0, 400}, {1200, 80}, 40);
  view->contentView = MakeRect("ContentView", rect, {0, 300}, {1300, 0});
  auto* templates = MakeRect("Templates", rect, {0, 0}, {0, 0});
  templates->gameObject()->SetActive(false);
  view->textContent = MakeText("TextContent", templates, {0, 0}, {1300, 60}, 28);
  if (withBackButton) view->backButton = MakeBackButton("BackButton", rect, {-620, 400}, {120, 80});
  return view;
}

void TermsContent::BuildScene(Engine::Scene) {
  auto* root = PopupSceneKit::MakeCanvas(kSceneName);
  Create(root, true);
}

}  // namespace Common
