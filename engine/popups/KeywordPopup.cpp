#include "engine/popups/KeywordPopup.h"

#include "engine/debug/Debug.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/SceneManager.h"

Engine::PerWorld<std::string> KeywordPopup::lessonString;
Engine::PerWorld<std::string> KeywordPopup::titleString;
Engine::PerWorld<std::vector<std::string>> KeywordPopup::keywordList;
Engine::PerWorld<Engine::Color> KeywordPopup::frameColor{Engine::Color::white()};
Engine::PerWorld<Engine::Color> KeywordPopup::lessonColor{Engine::Color::white()};

void KeywordPopup::Show(std::string lesson, std::string title, std::vector<std::string> keyword,
                        Engine::Color colorForFrame, Engine::Color colorForLesson) {
  *lessonString = std::move(lesson);
  *titleString = std::move(title);
  *keywordList = std::move(keyword);
  *frameColor = colorForFrame;
  *lessonColor = colorForLesson;
  Engine::SceneManager::LoadSceneAsync(kSceneName, Engine::LoadSceneMode::Additive);
}

KeywordPopup::Layout KeywordPopup::LayoutFor(int count) {
  if (count <= 0) return {-1, 0};
  if (count <= 3) return {count - 1, count - 1};
  if (count == 4) return {2, 3};
  if (count <= 6) return {3, 4};
  if (count <= 10) return {4, 5};
  return {5, 6};
}

void KeywordPopup::Start() {
  if (lessonText) lessonText->SetText(*lessonString);
  if (titleText) titleText->SetText(*titleString);
  GenerateCards();
  if (frameImage) frameImage->SetColor(*frameColor);
  if (lessonText) lessonText->SetColor(*lessonColor);
}

void KeywordPopup::GenerateCards() {
  auto layout = LayoutFor(static_cast<int>(keywordList->size()));
  if (layout.containerIndex >= static_cast<int>(templeteParent.size())) return;
  Engine::RectTransform* container = templeteParent[layout.containerIndex].Get();
  if (!container) return;
  const Engine::GameObject* cardTemplate =
      layout.templateIndex >= 0 && layout.templateIndex < static_cast<int>(templetePrefabsList.size())
          ? templetePrefabsList[layout.templateIndex].Get()
          : nullptr;
  if (cardTemplate) {
    for (const auto& keyword : *keywordList) {
      auto* card = Engine::Instantiate(cardTemplate, container);
      card->SetActive(true);
      if (card->transform()->childCount() > 1)
        if (auto* label = card->transform()->GetChild(1)->GetComponent<Engine::Text>())
          label->SetText(keyword);
    }
  }
  container->gameObject()->SetActive(true);
}

void KeywordPopup::OnClickCloseButton() {
  Debug::Log("OnClickCloseButton");
  Hide();
}

void KeywordPopup::Hide() {
  if (!gameObject()->activeSelf()) return;
  gameObject()->SetActive(false);
  Engine::SceneManager::UnloadSceneAsync(gameObject()->scene());
}

void KeywordPopup::BuildScene(Engine::Scene) {
  using namespace PopupSceneKit;
  auto* root = MakeCanvas(kSceneName);
  auto* popup = root->gameObject()->AddComponent<KeywordPopup>();
  namespace Theme = EngineCore::UI::Theme;
  // A white rounded frame, tinted by the lesson's colour when shown.
  popup->frameImage = MakeImage("Frame", root, {0, 0}, {1200, 800});
  popup->frameImage->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  popup->frameImage->type = Engine::Image::Type::Sliced;
  auto* frame = popup->frameImage->transform();
  popup->lessonText = MakeText("LessonText", frame, {-400, 340}, {300, 60}, 36);
  popup->titleText = MakeText("TitleText", frame, {0, 260}, {900, 80}, 48);
  auto* close = MakeButton("CloseButton", frame, {560, 360}, {80, 80});
  Theme::SetIcon(close, Theme::Icon::Close);
  close->onClick.AddListener([popup] { popup->OnClickCloseButton(); });
  // Card templates: a background, then the keyword's text as the second child.
  auto* templates = MakeRect("Templates", frame, {0, 0}, {0, 0});
  templates->gameObject()->SetActive(false);
  const float widths[] = {600, 480, 360, 300, 240, 200};
  for (int i = 0; i < 6; ++i) {
    auto* card = MakeRect("KeywordCard" + std::to_string(i), templates, {0, 0}, {widths[i], 120});
    Theme::StylePanel(MakeImage("Bg", card, {0, 0}, {widths[i], 120}), Theme::kLightPanel);
    MakeText("Keyword", card, {0, 0}, {widths[i] - 20, 100}, 40)->alignment =
        Engine::TextAnchor::MiddleCenter;
    popup->templetePrefabsList.push_back(card->gameObject());
  }
  for (int i = 0; i < 7; ++i) {
    auto* container = MakeRect("KeywordGroup" + std::to_string(i), frame, {0, -60}, {1100, 560});
    container->gameObject()->SetActive(false);
    popup->templeteParent.push_back(container);
  }
}
