#include "activities/talk_keyword/word_search/WordSearchScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/talk_keyword/word_search/WordSearchManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace TalkWordSearch {

namespace Theme = EngineCore::UI::Theme;

namespace Kit = Activities::SceneKit;

namespace {
constexpr float kBlock = 62;
// Idle, swipe, then the six keyword lines.
const std::array<Engine::Color, 8> kBlockColors = {
    Engine::Color{0.97f, 0.95f, 0.88f}, Engine::Color{1.0f, 0.85f, 0.35f},
    Engine::Color{0.55f, 0.80f, 0.95f}, Engine::Color{0.60f, 0.88f, 0.55f},
    Engine::Color{0.98f, 0.62f, 0.62f}, Engine::Color{0.80f, 0.65f, 0.95f},
    Engine::Color{0.98f, 0.75f, 0.45f}, Engine::Color{0.55f, 0.90f, 0.85f}};
}  // namespace

namespace {

// The six-by-six board of letter blocks, with the swipe's effect and a line's effects.
WordSearchBoard* BuildBoard(Engine::Transform* root, Engine::Canvas* canvas) {
  auto* boardRect = Kit::Rect("Board", root, {-170, -20}, {kBlock * 6, kBlock * 6});
  boardRect->gameObject()->AddComponent<WordSearchBoardPlacement>();
  auto* board = boardRect->gameObject()->AddComponent<WordSearchBoard>();
  board->graphicRaycaster = canvas->GetComponent<Engine::GraphicRaycaster>();
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      auto* image = Kit::Image("Block_" + std::to_string(r) + "_" + std::to_string(c), boardRect,
                               {(c - 2.5f) * kBlock, (2.5f - r) * kBlock}, {kBlock - 4, kBlock - 4});
      image->raycastTarget = false;
      // A white tile: the block's state colours tint it.
      image->SetSprite(Theme::PropSprite(Theme::Prop::Tile));
      auto* block = image->gameObject()->AddComponent<WordSearchBlock>();
      block->Colors = kBlockColors;
      block->blockColor = image;
      block->animator = Kit::TriggerAnimator(image->gameObject(), "Block", {{"Affordance", 0.6f, ""}});
      // Shown once the block is given its letter.
      Kit::Image("alphabet", image->transform(), {}, {kBlock - 10, kBlock - 10})->SetEnabled(false);
    }
  board->swipeFX = Kit::Effect("SwipeFX", boardRect, 0.5f);
  for (int i = 0; i < 6; ++i)
    board->correctFX.emplace_back(Kit::Effect("CorrectFX" + std::to_string(i), boardRect));
  return board;
}

// A keyword's card: its picture, shown once the card flips, and its word on one line or two.
WordSearchCard* BuildCard(int s, Engine::Transform* cards) {
  auto* button = Kit::Button("Card" + std::to_string(s), cards, {(s % 2 - 0.5f) * 180, (1 - s / 2) * 130.0f},
                             {170, 120});
  // The keyword's picture, shown once the card flips, as large as the card holds it.
  auto* picture = Kit::Image("card", button->transform(), {}, {150, 104});
  picture->raycastTarget = false;
  picture->preserveAspect = true;
  picture->SetColor({1, 1, 1, 0});
  auto* card = button->gameObject()->AddComponent<WordSearchCard>();
  // Light inks on the card's blue, both readable: the searched word white and larger, the rest
  // a little bluer.
  card->textColors = {Engine::Color{0.9f, 0.93f, 1.0f}, Engine::Color{1, 1, 1}};
  card->textSize = {28, 36};
  card->animator = Kit::TriggerAnimator(button->gameObject(), "Card", {{"Affordance", 0.6f, ""}});
  // The word fills the card until its picture takes its place: one line in the middle, or
  // a two-word keyword on two lines.
  auto* one = Kit::Rect("text_1", button->transform(), {}, {160, 100});
  Kit::Text("Text", one, {}, {160, 100})->alignment = Engine::TextAnchor::MiddleCenter;
  auto* two = Kit::Rect("text_2", button->transform(), {}, {160, 100});
  for (int w = 0; w < 2; ++w) {
    auto* text = Kit::Text("Word" + std::to_string(w), two, {0, (0.5f - w) * 50}, {160, 46});
    text->alignment = Engine::TextAnchor::MiddleCenter;
    // A plain underline under the searched word.
    auto* marker = Kit::Image("Marker", text->transform(), {0, -21}, {80, 4});
    marker->raycastTarget = false;
    Theme::MarkPlain(marker);
  }
  two->gameObject()->SetActive(false);
  return card;
}

WordSearchCardGroup* BuildCards(Engine::Transform* root) {
  auto* cards = Kit::Rect("Cards", root, {300, -20}, {360, 390});
  auto* group = cards->gameObject()->AddComponent<WordSearchCardGroup>();
  for (int s = 0; s < 6; ++s) group->cardArray.emplace_back(BuildCard(s, cards));
  return group;
}

Engine::GameObject* BuildHand(Engine::Transform* root) {
  auto* hand = Kit::HandImage("TutorialHand", root, {}, {70, 70});
  hand->preserveAspect = true;
  Kit::TriggerAnimator(hand->gameObject(), "TutorialHand", {{"start", 0.5f, ""}, {"end", 0.5f, ""}});
  hand->gameObject()->SetActive(false);
  return hand->gameObject();
}

// The demonstration swipes along the top row, down the first column and down the diagonal; the
// last swipe ends just right of the last letter's top, so that the hand, which lingers there, leaves
// it in sight (and stays above the screen's foot).
void BuildTutorialMarks(Engine::Transform* boardRect, WordSearchManager* manager) {
  const Engine::Vector2 marks[6] = {{-2.5f, 2.5f},  {2.5f, 2.5f},  {-2.5f, 1.5f},
                                    {-2.5f, -2.5f}, {-1.5f, 1.5f}, {3.05f, -2.1f}};
  for (int i = 0; i < 6; ++i)
    manager->tutorialPos.emplace_back(
        Kit::Rect("TutorialPos" + std::to_string(i), boardRect, marks[i] * kBlock, {10, 10}));
}

}  // namespace

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* background = Kit::Image("Background", root, {}, {1000, 500});
  background->raycastTarget = false;
  Theme::SetDayScene(background, {0.86f, 0.93f, 0.97f, 1});
  auto* board = BuildBoard(root, canvas);
  auto* group = BuildCards(root);
  auto* hand = BuildHand(root);
  auto* done = Kit::Button("DoneButton", root, {400, -210}, {140, 60});
  Theme::SetIcon(done, Theme::Icon::Check);
  auto* back = Kit::BackButton(root);

  auto* manager = Engine::GameObject::Create("GameManager")->AddComponent<WordSearchManager>();
  manager->board = board;
  manager->cardGroup = group;
  manager->doneButton = done;
  manager->backButton = back;
  manager->tutorialHand = hand;
  BuildTutorialMarks(board->transform(), manager);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene("Exercise_WordSearch_Talk1", &BuildScene);
  Engine::SceneManager::RegisterScene("Exercise_WordSearch_Talk2", &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableTalkWordSearch>("MasterTableTalkWordSearch");
}

}  // namespace TalkWordSearch
