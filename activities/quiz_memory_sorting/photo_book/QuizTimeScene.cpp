/*
 * Builds the photo-book scene in code and registers it under kSceneName. BuildScene lays out the
 * backdrop, the book, the rope and the counter, then hands references to them to the game manager,
 * which clones and moves pieces during play. Pages and photos are cloned from hidden templates,
 * word cards from a hidden card in their own slot. Several pieces are later found by child index,
 * so the order in which children are created matters to QuizTimePage and QuizTimeGameManager.
 */
#include "activities/quiz_memory_sorting/photo_book/QuizTimeScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoBookScene.h"
#include "activities/quiz_memory_sorting/photo_book/QuizTimeGameManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace QuizTime {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Kit::Still;

namespace {

// A page of two slots; slot 0's first child and slot 1's sixth are the answer spots, slot 1's third
// its finished text.
QuizTimePage* PageTemplate(Engine::Transform* parent) {
  // The page reaches 140 up and down from its centre. The image slot covers 0 to 130 and the text
  // slot -135 to -5, so they stay inside it without overlapping.
  auto* root = Kit::Rect("Page", parent, {}, {360, 280});
  auto* page = root->gameObject()->AddComponent<QuizTimePage>();
  page->pageBackground = Still("Backdrop", root, {}, {360, 280}, {0.98f, 0.96f, 0.9f, 1});
  // White paper: the page's colour tints it.
  page->pageBackground->SetSprite(Theme::PropSprite(Theme::Prop::Paper));
  page->pageSprites = {{0.98f, 0.96f, 0.9f, 1}, {0.96f, 0.94f, 0.88f, 1}};
  // Indexed by series like background and bookTexture in BuildScene, so a further series needs an
  // entry in all three lists.
  page->emptySprite = {{0.35f, 0.55f, 0.9f, 1}, {0.9f, 0.5f, 0.3f, 1}};

  auto* image = Kit::Rect("ImageSlot", root, {0, 65}, {340, 130});
  // Has to be created before the slot's other pieces to remain its first child. Its position
  // becomes the goal of the right photo.
  Theme::SetProp(Still("AnswerSpot", image, {-100, 0}, {110, 110}, {0.9f, 0.9f, 0.9f, 1}), Theme::Prop::Slot,
                 {0.55f, 0.7f, 0.9f, 1});
  page->pageImage[0] = Still("Picture", image, {60, 15}, {90, 90}, Engine::Color::white());
  page->pageText[0] = Kit::Text("Text", image, {60, -50}, {180, 34});
  page->pageText[0]->SetFontSize(26);
  page->pageSide[0] = Still("Side", image, {-165, 0}, {8, 120}, Engine::Color::white());
  Theme::MarkPlain(page->pageSide[0]);
  auto* mask = Still("Mask", image, {-100, 0}, {116, 116}, {1, 1, 1, 0.3f});
  mask->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  page->pageMask[0] = mask->gameObject();
  page->pageMask[0]->SetActive(false);
  page->buttons[0] = Kit::IconButton("Button", image, {150, 45}, {40, 40}, Theme::Icon::Play);
  page->pages[0] = image->gameObject();

  auto* text = Kit::Rect("TextSlot", root, {0, -70}, {340, 130});
  page->pageImage[1] = Still("Picture", text, {-100, 0}, {100, 100}, Engine::Color::white());
  page->pageSide[1] = Still("Side", text, {-165, 0}, {8, 120}, Engine::Color::white());
  Theme::MarkPlain(page->pageSide[1]);
  page->pageText[1] = Kit::Text("Text", text, {60, 0}, {180, 60});
  page->pageText[1]->SetFontSize(30);
  // White frames, open inside so that the word shows in its blank: the series' colour tints them.
  page->blanks[0] = Still("Blank0", text, {60, 0}, {170, 60}, {0.75f, 0.75f, 0.75f, 1});
  page->blanks[0]->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  // Has the place and size of Blank0 and starts hidden, so changing from one to the other does not
  // shift the frame.
  page->blanks[1] = Still("Blank1", text, {60, 0}, {170, 60}, {0.85f, 0.92f, 1, 1});
  page->blanks[1]->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  page->blanks[1]->gameObject()->SetActive(false);
  // Picture, Side, Text, Blank0 and Blank1 come before it, which makes it child index 5. A piece
  // added above this line would move the answer spot to another index.
  Still("AnswerSpot", text, {60, 0}, {170, 60}, {1, 1, 1, 0.2f})
      ->SetSprite(Theme::PropSprite(Theme::Prop::Outline));
  // Six units larger than the blank in both directions, so it reaches 3 beyond the edge on each
  // side.
  auto* textMask = Still("Mask", text, {60, 0}, {176, 66}, {1, 1, 1, 0.3f});
  textMask->SetSprite(Theme::RoundedSprite(Engine::Color::white()));
  page->pageMask[1] = textMask->gameObject();
  page->pageMask[1]->SetActive(false);
  page->buttons[1] = Kit::IconButton("Button", text, {150, 45}, {40, 40}, Theme::Icon::Play);
  page->pages[1] = text->gameObject();
  return page;
}

// Three rope pieces at their places, each with a slot.
void Pieces(Engine::Transform* panel, std::array<Engine::Ref<Engine::Transform>, 3>& slots, bool words) {
  for (int i = 0; i < 3; ++i) {
    // For i = 0, 1, 2 the centre lies at -260, 0 and 260. With pieces 180 wide that leaves a gap
    // of 80 between neighbours.
    auto* piece = Kit::Rect("Piece" + std::to_string(i), panel, {-260.0f + 260.0f * i, 0}, {180, 120});
    auto* slot = Kit::Rect("Slot", piece, {}, {180, 120});
    slots[i] = slot;
    // A photo slot stays empty here: SetPhoto hangs its card there as child 0, cloned from the
    // photo template.
    if (!words) continue;
    // This card is the slot's child 0 and serves as the template; the playable copy joins it as
    // child 1. It is hidden below so that it does not hang beside the copy.
    auto* card = Kit::Image("WordCard", slot, {}, {170, 70});
    card->gameObject()->AddComponent<QuizTimePhoto>();
    Kit::Text("Word", card->transform(), {}, {160, 60})->SetFontSize(30);
    Still("Flash", card->transform(), {}, {170, 70}, {1, 1, 1, 0});
    Kit::Effect("Sparkle", card->transform());
    card->gameObject()->SetActive(false);
  }
}

}  // namespace

// The day behind the book, in white: the series' colours tint it.
Engine::Image* Backdrop(Engine::Transform* root) {
  auto* backdrop = Still("Background", root, {}, {1000, 500}, {0.75f, 0.88f, 0.95f, 1});
  backdrop->SetSprite(Theme::DaySceneSprite(Engine::Color::white()));
  // Over the whole canvas at every screen shape: no band above or below it.
  backdrop->rectTransform()->SetAnchorMin({0, 0});
  backdrop->rectTransform()->SetAnchorMax({1, 1});
  // With the anchors in the parent's corners and nothing added to the size, the backdrop takes the
  // parent's size, and the 1000 by 500 given above no longer counts.
  backdrop->rectTransform()->SetSizeDelta({0, 0});
  backdrop->gameObject()->AddComponent<QuizTimeStage>();
  return backdrop;
}

// The book's last page, with its picture, its word and its button.
QuizTimeLastPage* LastPage(Engine::Transform* book) {
  auto* last = Kit::Rect("LastPage", book, {190, 0}, {360, 280});
  auto* lastPage = last->gameObject()->AddComponent<QuizTimeLastPage>();
  lastPage->image = Still("Picture", last, {0, 30}, {120, 120}, Engine::Color::white());
  // An empty frame until the book's cover picture is set.
  Theme::SetProp(lastPage->image.Get(), Theme::Prop::Frame, {0.72f, 0.5f, 0.28f, 1});
  lastPage->text = Kit::Text("Text", last, {0, -70}, {300, 40});
  lastPage->text->SetFontSize(30);
  auto* lastButton = Kit::IconButton("Button", last, {150, 110}, {40, 40}, Theme::Icon::Play);
  // The listener holds a Ref and tests it on each tap, so a tap after the page is gone does
  // nothing.
  Engine::Ref<QuizTimeLastPage> lastRef = lastPage;
  lastButton->onClick.AddListener([lastRef] {
    if (lastRef) lastRef->ClickButton();
  });
  return lastPage;
}

// The count of questions left on a plate, readable at a glance.
Engine::Text* RemainedCount(Engine::Transform* root) {
  auto* counterPlate = Still("CountPlate", root, {420, 200}, {120, 50}, Engine::Color::white());
  Theme::SetProp(counterPlate, Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  // The number is a child of the plate, and the manager gets the number alone: its punch scales
  // the digits while the plate keeps still.
  auto* counter = Kit::Text("RemainedCount", counterPlate->transform(), {}, {110, 46});
  counter->SetFontSize(30);
  Theme::StyleLabel(counter);
  return counter;
}

// The hidden templates of a page and of a photo.
void Templates(Engine::Transform* root, Engine::GameObject*& page, Engine::GameObject*& photo) {
  // The parent is switched off, which hides both templates. Copies are placed under other parents,
  // in a page holder or a photo slot, and so can be seen.
  auto* templates = Kit::Rect("Templates", root, {}, {10, 10});
  page = PageTemplate(templates)->gameObject();
  auto* photoImage = Kit::Image("Photo", templates, {}, {140, 110});
  photo = photoImage->gameObject();
  photo->AddComponent<QuizTimePhoto>();
  Kit::Effect("Sparkle", photoImage->transform());
  templates->gameObject()->SetActive(false);
}

// Creates the pieces first and connects them to the manager at the end. CheckRow refuses to start
// the game when a holder, a slot or a template is left unset.
void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  auto* backdrop = Backdrop(root);
  auto* book = Still("Book", root, {0, -85}, {780, 310}, {0.55f, 0.35f, 0.2f, 1});
  book->SetSprite(Theme::PropSprite(Theme::Prop::Cover));
  auto* bookAnimator = Kit::TriggerAnimator(book->gameObject(), "Book", {{"CloseBook", 1.0f}});
  auto* lastPage = LastPage(book->transform());
  auto pages = PhotoBook::BuildBookPages(book->transform());
  // The turn narrows the left page step by step, then swaps the pages.
  pages.sheet->gameObject()->AddComponent<QuizTimeAnimation>();
  // Hidden until FlipPage switches it on, which it does before it fires the turn's trigger.
  pages.sheetHolder->gameObject()->SetActive(false);

  auto* rope = Kit::Rect("Rope", root, {0, 150}, {900, 140});
  auto* ropeAnimator =
      Kit::TriggerAnimator(rope->gameObject(), "Rope", {{"affordance", 0.6f}, {"up", 0.5f}, {"down", 0.5f}});
  // The photo panel must be the rope's child 0 and the word panel child 1: quizPanel is the rope,
  // and SetPhoto shows one and hides the other by these indexes.
  auto* photoPanel = Kit::Rect("PhotoPanel", rope, {}, {900, 140});
  auto* wordPanel = Kit::Rect("WordPanel", rope, {}, {900, 140});
  auto* manager = Engine::GameObject::Create("GameManager");
  // Sits on the manager's own object, because Awake looks for it there with GetComponent.
  manager->AddComponent<LineDataCollection>();
  auto* game = manager->AddComponent<QuizTimeGameManager>();
  Pieces(photoPanel, game->photosParent, false);
  Pieces(wordPanel, game->wordsParent, true);
  wordPanel->gameObject()->SetActive(false);

  auto* counter = RemainedCount(root);
  Engine::GameObject *page = nullptr, *photo = nullptr;
  Templates(root, page, photo);

  // Two entries here and in bookTexture cover series 0 and 1, that is exercise ids from 10000 to
  // 29999.
  game->background = {{0.75f, 0.88f, 0.95f, 1}, {0.95f, 0.88f, 0.75f, 1}};
  game->backgroundImage = backdrop;
  game->bookTexture = {{0.55f, 0.35f, 0.2f, 1}, {0.25f, 0.4f, 0.6f, 1}};
  game->bookShader = book;
  game->pagesParent = pages.holders;
  game->quizPanel = rope;
  game->pageObject = page;
  game->photoObject = photo;
  // The order counts: FlipPage fires its trigger on index 1, which must be the turning sheet;
  // index 0 is the book itself.
  game->bookAnimator = {bookAnimator, pages.sheetAnimator};
  game->ropeAnimator = ropeAnimator;
  game->dPaper = pages.sheetHolder->gameObject();
  game->remainedNumberCounter = counter;
  game->lastPage = lastPage;
  game->backButton = Kit::BackButton(root);
  game->backButton->gameObject()->AddComponent<QuizTimeBackButton>();
}

// Builds nothing yet: it hands over the builder under the scene's name and names the table for the
// content row lookup. It has to run before the scene is asked for by name.
void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableTalkQuizTime>("MasterTableTalkQuizTime");
}

}  // namespace QuizTime
