/*
 * Builds the quiz's object tree in code and hands the manager its references. BuildScene creates
 * the manager object switched off, assembles the book, rope, counter and templates through the
 * helpers, copies the results into the manager's fields and switches it on last. The page helpers
 * fill the arrays of PhotoQuizPage by slot index, so picture, text, side strip, mask and button of
 * one question share an index. RegisterScene ties the builder to the scene name and the content
 * table to the launcher.
 */
#include "activities/quiz_memory_sorting/photo_book/PhotoQuizScene.h"

#include <string>

#include "activities/common/SceneKit.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoBookScene.h"
#include "activities/quiz_memory_sorting/photo_book/PhotoQuizGameManager.h"
#include "engine/widgets/Theme.h"
#include "engine/widgets/ThemeBackgrounds.h"
#include "engine/widgets/ThemeIcons.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/launch/ContentRowLookup.h"
#include "platform/scene/SceneManager.h"

using Lessons::ContentRowLookup;

namespace PhotoQuiz {

namespace Kit = Activities::SceneKit;
namespace Theme = EngineCore::UI::Theme;
using Kit::Still;

namespace {

// A photo slot: its first child is the answer spot.
Engine::RectTransform* Slot(PhotoQuizPage* page, int index, Engine::Transform* root, float y) {
  // The two slots are placed at y 65 and -70, which is 135 apart against a height of 130, so they
  // do not overlap.
  auto* slot = Kit::Rect(index == 0 ? "Slot0" : "Slot1", root, {0, y}, {340, 130});
  Theme::SetProp(Still("AnswerSpot", slot, {-100, 0}, {110, 110}, {0.9f, 0.9f, 0.9f, 1}), Theme::Prop::Slot,
                 {0.5f, 0.75f, 0.5f, 1});
  page->pageImage[index] = Still("Picture", slot, {60, 15}, {90, 90}, Engine::Color::white());
  page->pageText[index] = Kit::Text("Text", slot, {60, -50}, {180, 34});
  page->pageText[index]->SetFontSize(26);
  page->pageSide[index] = Still("Side", slot, {-165, 0}, {8, 120}, Engine::Color::white());
  Theme::MarkPlain(page->pageSide[index]);
  // The mask sits at the answer spot's position and is 6 units larger each way (116 against 110).
  // It starts hidden.
  page->pageMask[index] = Still("Mask", slot, {-100, 0}, {116, 116}, {1, 1, 1, 0.3f})->gameObject();
  page->pageMask[index]->SetActive(false);
  page->buttons[index] = Kit::IconButton("Button", slot, {150, 45}, {40, 40}, Theme::Icon::Play);
  page->pages[index] = slot->gameObject();
  // Both slots start switched off, so a page shows a question only after its slot object is
  // activated.
  slot->gameObject()->SetActive(false);
  return slot;
}

PhotoQuizPage* PageTemplate(Engine::Transform* parent) {
  auto* root = Kit::Rect("Page", parent, {}, {360, 280});
  auto* page = root->gameObject()->AddComponent<PhotoQuizPage>();
  page->pageBackground = Still("Backdrop", root, {}, {360, 280}, {0.95f, 0.98f, 0.9f, 1});
  // White paper until the row's page picture: the page's colour tints it.
  page->pageBackground->SetSprite(Theme::PropSprite(Theme::Prop::Paper));
  // Despite the name these are tints, not pictures. Entry 0 equals the colour the backdrop starts
  // with.
  page->pageSprites = {{0.95f, 0.98f, 0.9f, 1}, {0.93f, 0.96f, 0.88f, 1}};
  Slot(page, 0, root, 65);
  Slot(page, 1, root, -70);
  // Takes the place of slot 1 (same y of -70) on a page with a single question, so it is stored as
  // pages[2] and shown while pages[1] stays off.
  auto* extra = Still("Extra", root, {0, -70}, {200, 120}, Engine::Color::white());
  extra->gameObject()->SetActive(false);
  page->pages[2] = extra->gameObject();
  return page;
}

}  // namespace

// Over the pages, shown when the book closes.
PhotoQuizLastPage* LastPage(Engine::Transform* book) {
  auto* last = Still("LastPage", book, {0, 0}, {420, 290}, {0.97f, 0.95f, 0.88f, 1});
  auto* lastPage = last->gameObject()->AddComponent<PhotoQuizLastPage>();
  // The test finds this object by the name "Frame" to know where to drop the cover photo, so the
  // name must stay.
  Theme::SetProp(Still("Frame", last->transform(), {0, 30}, {130, 130}, {0.9f, 0.9f, 0.9f, 1}),
                 Theme::Prop::Frame, {0.72f, 0.5f, 0.28f, 1});
  lastPage->image = Still("Picture", last->transform(), {0, 30}, {120, 120}, Engine::Color::white());
  lastPage->text = Kit::Text("Text", last->transform(), {0, -90}, {300, 40});
  lastPage->text->SetFontSize(30);
  auto* lastButton = Kit::IconButton("Button", last->transform(), {180, 110}, {40, 40}, Theme::Icon::Play);
  // The listener keeps a Ref and tests it on each click, so a click after the component is gone
  // does nothing.
  Engine::Ref<PhotoQuizLastPage> lastRef = lastPage;
  lastButton->onClick.AddListener([lastRef] {
    if (lastRef) lastRef->ClickButton();
  });
  last->gameObject()->SetActive(false);
  return lastPage;
}

// The question count on a plate, readable at a glance.
Engine::Text* QuestionCount(Engine::Transform* root) {
  auto* counterPlate = Still("CountPlate", root, {420, 200}, {120, 50}, Engine::Color::white());
  Theme::SetProp(counterPlate, Theme::Prop::Plate, {0.98f, 0.75f, 0.2f, 1});
  auto* counter = Kit::Text("QuestionCount", counterPlate->transform(), {}, {110, 46});
  counter->SetFontSize(30);
  Theme::StyleLabel(counter);
  return counter;
}

// The hidden templates of a page and of a photo.
void Templates(Engine::Transform* root, Engine::GameObject*& page, Engine::GameObject*& photo) {
  auto* templates = Kit::Rect("Templates", root, {}, {10, 10});
  page = PageTemplate(templates)->gameObject();
  auto* photoImage = Kit::Image("Photo", templates, {}, {140, 110});
  Kit::Effect("Sparkle", photoImage->transform());
  photo = photoImage->gameObject();
  photo->AddComponent<PhotoQuizPhoto>();
  // Only the parent is switched off. The templates keep their own active flag, so a copy placed
  // under an active parent shows without further steps.
  templates->gameObject()->SetActive(false);
}

void BuildScene(Engine::Scene) {
  auto* canvas = Kit::Canvas("Canvas");
  auto* root = canvas->transform();
  Theme::SetDayScene(Still("Background", root, {}, {1000, 500}, {0.8f, 0.92f, 0.8f, 1}));

  auto* manager = Engine::GameObject::Create("GameManager");
  // Off while the references are still empty; activating it before the assignments below would let
  // the manager's Awake run without them.
  manager->SetActive(false);
  manager->AddComponent<LineDataCollection>();
  auto* game = manager->AddComponent<PhotoQuizGameManager>();

  // The drawn cover in green until the row's cover picture replaces it.
  auto* book = Still("Book", root, {0, -85}, {780, 310}, Engine::Color::white());
  Theme::SetProp(book, Theme::Prop::Cover, {0.35f, 0.55f, 0.3f, 1});
  auto* bookAnimator = Kit::TriggerAnimator(book->gameObject(), "Book", {{"CloseBook", 1.0f, ""}});
  auto pages = PhotoBook::BuildBookPages(book->transform());
  pages.sheet->gameObject()->AddComponent<PhotoQuizeAnimation>();
  pages.sheetHolder->gameObject()->SetActive(false);

  // Built after the page holders under the same parent, which puts it later among the siblings and
  // so over the pages.
  auto* lastPage = LastPage(book->transform());

  auto* rope = Kit::Rect("Rope", root, {0, 150}, {900, 140});
  auto* ropeAnimator = Kit::TriggerAnimator(rope->gameObject(), "Rope",
                                            {{"affordance", 0.6f, ""}, {"up", 0.5f, ""}, {"down", 0.5f, ""}});
  // Pieces stand at x -260, 0 and 260. Being 180 wide, they leave gaps of 80. The manager gets the
  // inner "Slot" of each piece, in left-to-right order.
  for (int i = 0; i < 3; ++i) {
    auto* piece = Kit::Rect("Piece" + std::to_string(i), rope, {-260.0f + 260.0f * i, 0}, {180, 120});
    game->photosParent[i] = Kit::Rect("Slot", piece, {}, {180, 120});
  }
  auto* counter = QuestionCount(root);
  Engine::GameObject *page = nullptr, *photo = nullptr;
  Templates(root, page, photo);

  game->bookCover = book;
  game->pagesParent = pages.holders;
  game->pageObject = page;
  game->photoObject = photo;
  // The order counts: entry 0 is the book's own animator with "CloseBook", entry 1 the one of the
  // turning sheet.
  game->bookAnimator = {bookAnimator, pages.sheetAnimator};
  game->ropeAnimator = ropeAnimator;
  game->dPaper = pages.sheetHolder->gameObject();
  game->countText = counter;
  game->lastPage = lastPage;
  game->backButton = Kit::BackButton(root);
  manager->SetActive(true);
}

void RegisterScene() {
  Engine::SceneManager::RegisterScene(kSceneName, &BuildScene);
  ContentRowLookup::Use<Orvane::MasterTableZentri2NaturePhotoquiz>("MasterTableZentri2NaturePhotoquiz");
}

}  // namespace PhotoQuiz
