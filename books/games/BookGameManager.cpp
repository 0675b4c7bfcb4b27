/*
 * Runs the shared life of an in-book game, with `type` choosing the treatment of texts, touch
 * block and ending. StartGame gathers the canvases and texts, hides what the kind wants hidden,
 * lays the touch block and only then calls the derived InitGame. EndGame either just returns touch
 * to the book or also runs the finish action, brings back the hidden objects and disables the
 * component. The book singleton can be absent, so its uses are guarded.
 */
#include "books/games/BookGameManager.h"

#include "books/reader/Book.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageText.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace VeskBook2::Game {

namespace {

bool HidesTextsAtStart(GameType kind) {
  return kind == GameType::Puzzle || kind == GameType::Sticker || kind == GameType::Recording ||
         kind == GameType::AlphabetPuzzle;
}

// The kinds whose touch block is a fresh copy of the template, destroyed at the end (Recording
// keeps its copy until its own reset).
bool CopiesTouchBlock(GameType kind) {
  return kind == GameType::Puzzle || kind == GameType::Recording || kind == GameType::MagicPencil ||
         kind == GameType::AlphabetPuzzle;
}

// Must stay a subset of CopiesTouchBlock: for the other kinds `touchBlock` is the template itself,
// and destroying it would leave nothing for a later start.
bool DestroysTouchBlock(GameType kind) {
  return kind == GameType::Puzzle || kind == GameType::MagicPencil || kind == GameType::AlphabetPuzzle;
}

void SetAlpha(Engine::Text* text, float alpha) {
  auto c = text->color();
  text->SetColor({c.r, c.g, c.b, alpha});
}

}  // namespace

// The order matters: the text hiding works on the list GetTexts fills, and InitGame may rely on
// `touchBlock` being there. `ableInit` turns true last, so it tells that InitGame has returned.
void BookGameManager::StartGame() {
  isGame = true;
  auto* book = Books::Book::Instance();
  if (book) {
    bookCanvas = book->GetComponent<Engine::RectTransform>();
    // The screen-wide canvas: the book's grandparent, or its parent when the book sits directly
    // on the canvas.
    auto* parent = book->transform()->parent();
    auto* whole = parent && parent->parent() ? parent->parent() : parent;
    whileCanvas = whole ? whole->GetComponent<Engine::RectTransform>() : nullptr;
  }
  GetTexts();
  if (HidesTextsAtStart(type)) StartTextAnimation(false, 0, nullptr);
  HideObject(false);
  MakeTouchBlock();
  InitGame();
  ableInit = true;
}

// The list is cleared before the page lookup, so a game without a page ends up with no texts
// rather than those of an earlier start.
void BookGameManager::GetTexts() {
  texts.clear();
  auto* page = gameObject()->GetComponentInParent<Pages::BookPage>(true);
  if (!page) return;
  for (auto& pageText : page->PageTexts())
    if (pageText && pageText->Text()) texts.emplace_back(pageText->Text());
}

// For None or a value outside 0 to 6 it returns before touching the book, so page turning stays as
// it was. BlockTouch takes false to block and true to release, as the calls at the end of a game
// show.
void BookGameManager::MakeTouchBlock() {
  if (type == GameType::None || static_cast<int>(type) < 0 || static_cast<int>(type) > 6) return;
  if (CopiesTouchBlock(type)) {
    if (touchBlockObject) {
      touchBlock = Engine::Instantiate(touchBlockObject.Get(), transform());
      touchBlock->transform()->SetLocalPosition(type == GameType::Puzzle ? Engine::Vector3{0, -3, 0}
                                                                         : Engine::Vector3{});
      touchBlock->SetActive(true);
    }
  } else {
    touchBlock = touchBlockObject;
  }
  if (auto* book = Books::Book::Instance()) {
    book->BlockTouch(false);
    book->StopTurnPageHint(false);
  }
}

void BookGameManager::ResetGame() {
  ableInit = false;
  pageTuto = true;
}

bool BookGameManager::IsTutorial() const {
  auto* book = Books::Book::Instance();
  return !pageTuto && !(book && book->LessonTuto());
}

// A missing camera or canvas, or a book of zero size, gives (0, 0), which is also the book's
// centre. Example: viewport x 0.75 on a canvas 2400 wide with a book 2000 wide gives 0.25 * 2400 =
// 600 canvas units, then 600 * 2048 / 2000 = 614.4 book units.
Engine::Vector2 BookGameManager::GetMousePos() const {
  auto* camera = Engine::Camera::main();
  if (!camera || !whileCanvas || !bookCanvas) return {};
  auto viewport = camera->ScreenToViewportPoint(Engine::Input::mousePosition());
  auto whole = whileCanvas->rect(), book = bookCanvas->rect();
  if (book.width == 0 || book.height == 0) return {};
  return {(viewport.x - 0.5f) * whole.width * Books::Book::ReferenceWidth / book.width,
          (viewport.y - 0.5f) * whole.height * Books::Book::ReferenceHeight / book.height};
}

const std::vector<Engine::Ref<Engine::RectTransform>>& BookGameManager::GetCanvas() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::vector<Engine::Ref<Engine::RectTransform>> none;
  auto* book = Books::Book::Instance();
  return book ? book->canvas : none;
}

void BookGameManager::WordTouchBlock() {
  // The type needs its namespace here, since the plain name would find this method.
  if (auto* block = GetComponent<Game::WordTouchBlock>()) Engine::DestroyImmediate(block);
}

void BookGameManager::HideObject(bool show) {
  for (auto& object : hideObject)
    if (object) object->SetActive(show);
}

void BookGameManager::StartTextAnimation(bool show, float seconds, std::function<void()> done) {
  if (seconds <= 0) {
    for (auto& text : texts) {
      if (!text) continue;
      SetAlpha(text.Get(), show ? 1.f : 0.f);
      text->gameObject()->SetActive(show);
    }
    return;
  }
  if (textCorutin) StopRoutine(textCorutin);
  textCorutin = StartRoutine(TextAnimation(seconds, std::move(done)));
}

Engine::Routine BookGameManager::TextAnimation(float seconds, std::function<void()> done) {
  auto showAll = [this] {
    for (auto& text : texts) {
      if (!text) continue;
      text->gameObject()->SetActive(true);
      SetAlpha(text.Get(), 1);
    }
  };
  showAll();
  float elapsed = 0;
  // Showing the texts again on each frame overrides whatever hid them meanwhile. The test is
  // strict: for 1 s in frames of 0.25 s, the fourth frame reaches exactly 1 and the fifth ends the
  // loop.
  while (true) {
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
    showAll();
    if (elapsed / seconds > 1) break;
  }
  if (done) done();
}

// Stamp and Recording return early: they run no finish action, and the component, the book's game
// flag and the hidden objects stay as they are.
void BookGameManager::EndGame(GameType kind) {
  auto* book = Books::Book::Instance();
  switch (kind) {
    case GameType::Stamp:
    case GameType::Recording:
      if (book) {
        book->BlockTouch(true);
        book->StartTurnPageHint();
        book->StartNavigationButtonAni(true);
      }
      return;
    case GameType::Puzzle:
    case GameType::Sticker:
    case GameType::AlphabetPuzzle:
      EndEvent();
      StartTextAnimation(true, 1, nullptr);
      break;
    case GameType::MagicPencil:
      EndEvent();
      break;
    default:
      return;
  }
  SetEnabled(false);
  if (book) book->isGame = false;
  pageTuto = true;
  HideObject(true);
}

void BookGameManager::EndEvent() {
  // Runs while the touch block still exists and, within EndGame, before the book's game flag is
  // cleared.
  if (finishAction) finishAction();
  DeleteTouchBlock();
}

void BookGameManager::DeleteTouchBlock() {
  if (DestroysTouchBlock(type) && touchBlock) Engine::Destroy(touchBlock.Get());
  if (auto* book = Books::Book::Instance()) {
    book->BlockTouch(true);
    book->StartTurnPageHint();
  }
}

}  // namespace VeskBook2::Game
