/*
 * Draws one agreement as a title over a scrolling column of paragraphs. Start loads the agreements
 * and shows the one chosen in TermsButtons::termsType, unless a caller such as the consent popup
 * has already passed in a text. A new request clears the column and restarts a routine that copies
 * the paragraph template once per article and sizes each copy a frame after adding it. The view's
 * own scene adds a panel and a back button that unloads the scene.
 */
#include "accounts/terms/TermsContent.h"

#include "accounts/terms/TermsButtons.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"

namespace Common {

void TermsContent::Start() {
  if (backButton) backButton->onClick.AddListener([this] { UnloadView(); });
  LoadData();
  if (!shown) SetContentView();
}

void TermsContent::SetContentView() {
  int index = static_cast<int>(*TermsButtons::termsType);
  // With one agreement loaded and DataCollection (2) chosen, 2 >= 1 returns here, and the title
  // and the column stay empty.
  if (index < 0 || index >= static_cast<int>(termsInfo.size())) return;
  SetContentView(termsInfo[index].title, termsInfo[index].contents);
}

void TermsContent::SetContentView(const std::string& titleKey, const std::vector<std::string>& contents) {
  // Set before the object is activated, so that a Start that follows does not replace this text
  // with the settings' choice.
  shown = true;
  gameObject()->SetActive(true);
  RemoveAllContent();
  if (title) title->SetText(CommonExtension::ToLocalizedText(titleKey));
  // Create puts the pivots of the viewport and the content on their top edges, so the zero
  // position scrolls back to the first paragraph.
  if (contentView) contentView->SetLocalPosition({0, 0, 0});
  // A layout still running for the previous agreement would add its paragraphs to this one.
  if (layout) StopRoutine(layout);
  layout = StartRoutine(LayOut(contents));
}

// Takes the list by value, because the routine outlives the call and the caller's list may change
// between frames.
Engine::Routine TermsContent::LayOut(std::vector<std::string> contents) {
  co_await Engine::EndOfFrame();
  for (const auto& text : contents) {
    if (!contentView || !textContent) co_return;
    auto* paragraph = Engine::Instantiate(textContent->gameObject(), contentView.Get());
    paragraph->SetActive(true);
    Engine::Ref<Engine::Text> label = paragraph->GetComponent<Engine::Text>();
    label->SetText(text);
    co_await Engine::EndOfFrame();
    // The copy may have been destroyed during the wait; the Ref then tests false.
    if (!label) co_return;
    auto* rect = label->rectTransform();
    rect->SetSizeDelta({rect->sizeDelta().x, label->preferredHeight()});
    label->resizeTextForBestFit = true;
  }
}

void TermsContent::RemoveAllContent() {
  if (!contentView) return;
  // DestroyImmediate lowers childCount at once, which this loop needs to end.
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
  view->title = MakeText("Title", rect, {0, 400}, {1000, 80}, 40);
  view->title->alignment = Engine::TextAnchor::MiddleCenter;
  // The paragraphs stack down from the top of a scrolling view, each as tall as its text.
  auto* viewport = MakeRect("Viewport", rect, {0, 340}, {1300, 760});
  viewport->SetPivot({0.5f, 1});
  viewport->gameObject()->AddComponent<Engine::RectMask2D>();
  view->contentView = MakeRect("ContentView", viewport, {0, 0}, {1300, 0});
  view->contentView->SetAnchorMin({0.5f, 1});
  view->contentView->SetAnchorMax({0.5f, 1});
  view->contentView->SetPivot({0.5f, 1});
  auto* column = view->contentView->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->spacing = 24;
  // The column places the paragraphs but leaves their sizes alone, since LayOut sets each height
  // itself.
  column->childControlWidth = column->childControlHeight = false;
  column->childForceExpandWidth = column->childForceExpandHeight = false;
  column->childAlignment = Engine::TextAnchor::UpperCenter;
  // The content's height follows its paragraphs: heights of 100 and 60 with the spacing of 24 give
  // 184.
  view->contentView->gameObject()->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
      Engine::ContentSizeFitter::FitMode::PreferredSize;
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->content = view->contentView;
  scroll->horizontal = false;
  scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
  auto* templates = MakeRect("Templates", rect, {0, 0}, {0, 0});
  templates->gameObject()->SetActive(false);
  view->textContent = MakeText("TextContent", templates, {0, 0}, {1300, 60}, 28);
  view->textContent->alignment = Engine::TextAnchor::UpperLeft;
  if (withBackButton) view->backButton = MakeBackButton("BackButton", rect, {-620, 400}, {120, 80});
  return view;
}

void TermsContent::BuildScene(Engine::Scene) {
  auto* root = PopupSceneKit::MakeCanvas(kSceneName);
  // The agreement reads on a panel of its own over the screen it was opened from.
  EngineCore::UI::Theme::StylePanel(PopupSceneKit::MakeImage("Panel", root, {0, 0}, {1500, 980}));
  Create(root, true);
}

}  // namespace Common
