/*
 * Copies a lesson's texts, keywords and colours into statics, loads the popup scene, and fills it
 * from those statics in Start. BuildScene prepares hidden card templates and hidden grid
 * containers. LayoutFor turns the number of keywords into one index for each of these lists, and
 * GenerateCards clones the chosen template once per keyword into the chosen container. The order
 * in which BuildScene fills the two lists must therefore match the indices LayoutFor returns.
 */
#include "engine/popups/KeywordPopup.h"

#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/popups/PopupSceneKit.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeIcons.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Layout.h"

namespace {
// Where the cards go, inside the frame, and the gap between them.
constexpr Engine::Vector2 kCardArea{1100, 560};
// The widest row has five cards of 200 and four gaps, 1000 + 96 = 1096 of the 1100 available, so a
// gap above 25 would push it past the area.
constexpr float kCardSpacing = 24;
}  // namespace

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

// Template and container indices differ from four keywords on, because three and four share
// template 2. Three go to container 2 as one row of three, four to container 3 as two rows of two.
// The container index runs from 0 to 6 and is never negative.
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
  // An index of -1, given for an empty list, ends as a null template. No card is cloned then, but
  // the container is still activated below.
  const Engine::GameObject* cardTemplate =
      layout.templateIndex >= 0 && layout.templateIndex < static_cast<int>(templetePrefabsList.size())
          ? templetePrefabsList[layout.templateIndex].Get()
          : nullptr;
  if (cardTemplate) {
    for (const auto& keyword : *keywordList) {
      auto* card = Engine::Instantiate(cardTemplate, container);
      card->SetActive(true);
      // The label is the second child, after the background, so BuildScene has to create the two
      // in that order.
      if (card->transform()->childCount() > 1)
        if (auto* label = card->transform()->GetChild(1)->GetComponent<Engine::Text>())
          label->SetText(keyword);
    }
  }
  // Rows beyond what the area holds make every card lower, so that each word still shows.
  if (auto* grid = container->gameObject()->GetComponent<Engine::GridLayoutGroup>()) {
    // At least one column, since the row count divides by it.
    int columns = std::max(1, grid->constraintCount);
    // Rounds up so that a part-filled last row counts. With 26 keywords in 5 columns, (26 + 4) / 5
    // gives 6 rows, which need 6 * 100 + 5 * 24 = 720 of the 560 available, so the cell height
    // drops to (560 - 120) / 6, about 73. Twenty keywords make 4 rows, need 472 and keep their
    // height.
    int rows = (static_cast<int>(keywordList->size()) + columns - 1) / columns;
    float height = container->sizeDelta().y;
    if (rows > 0 && rows * grid->cellSize.y + (rows - 1) * grid->spacing.y > height)
      grid->cellSize.y = (height - (rows - 1) * grid->spacing.y) / static_cast<float>(rows);
  }
  container->gameObject()->SetActive(true);
}

void KeywordPopup::OnClickCloseButton() {
  Debug::Log("OnClickCloseButton");
  Hide();
}

void KeywordPopup::Hide() {
  // A repeated close finds the object inactive and doesn't start a second unload.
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
  // White leaves the tint unchanged, so the frame shows the very colour passed to Show.
  popup->frameImage->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  popup->frameImage->type = Engine::Image::Type::Sliced;
  auto* frame = popup->frameImage->transform();
  popup->lessonText = MakeText("LessonText", frame, {-400, 340}, {300, 60}, 36);
  popup->titleText = MakeText("TitleText", frame, {0, 260}, {900, 80}, 48);
  auto* close = MakeButton("CloseButton", frame, {560, 360}, {80, 80});
  Theme::SetIcon(close, Theme::Icon::Close);
  close->onClick.AddListener([popup] { popup->OnClickCloseButton(); });
  // Card templates: a background, then the keyword's text as the second child, both filling the
  // card, which its container's grid sizes.
  auto* templates = MakeRect("Templates", frame, {0, 0}, {0, 0});
  // The inactive parent keeps the templates off the screen, while their clones show because they
  // go under a container.
  templates->gameObject()->SetActive(false);
  // Position in this table is the template index of LayoutFor.
  const Engine::Vector2 cards[] = {{600, 140}, {480, 140}, {340, 140}, {300, 130}, {240, 120}, {200, 100}};
  for (int i = 0; i < 6; ++i) {
    auto* card = MakeRect("KeywordCard" + std::to_string(i), templates, {0, 0}, cards[i]);
    auto* bg = MakeImage("Bg", card, {0, 0}, {0, 0});
    Theme::StylePanel(bg, Theme::kLightPanel);
    // With the anchors stretched to the card's corners, a size is a difference from the card's
    // own, so the text is 20 narrower and 16 lower than the card. That margin holds when the grid
    // resizes the card.
    auto* word = MakeText("Keyword", card, {0, 0}, {-20, -16}, 40);
    for (auto* rect : {bg->rectTransform(), word->rectTransform()}) {
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 1});
    }
    bg->rectTransform()->SetSizeDelta({0, 0});
    word->alignment = Engine::TextAnchor::MiddleCenter;
    // A long word shrinks to its card rather than being cut.
    word->horizontalOverflow = Engine::HorizontalWrapMode::Wrap;
    word->resizeTextForBestFit = true;
    word->resizeTextMinSize = 18;
    word->resizeTextMaxSize = 40;
    popup->templetePrefabsList.push_back(card->gameObject());
  }
  // Container i lays its cards out in rows of a fixed count, centred (template and container by
  // the keyword count, as LayoutFor gives them).
  struct Grid {
    int columns;
    Engine::Vector2 cell;
  };
  // Position here is the container index of LayoutFor, and each cell repeats the size of the
  // template paired with it. Entries 2 and 3 share cards[2] and differ only in columns.
  const Grid grids[] = {{1, cards[0]}, {2, cards[1]}, {3, cards[2]}, {2, cards[2]},
                        {3, cards[3]}, {4, cards[4]}, {5, cards[5]}};
  for (int i = 0; i < 7; ++i) {
    auto* container = MakeRect("KeywordGroup" + std::to_string(i), frame, {0, -60}, kCardArea);
    auto* grid = container->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = grids[i].columns;
    grid->cellSize = grids[i].cell;
    grid->spacing = {kCardSpacing, kCardSpacing};
    grid->childAlignment = Engine::TextAnchor::MiddleCenter;
    // Stays hidden until GenerateCards picks it, so only one group shows.
    container->gameObject()->SetActive(false);
    popup->templeteParent.push_back(container);
  }
}
