/*
 * Runs the reading of one book: makes its pages, turns them, starts the narration or the game of
 * the page shown, and records what the reader did. Load and LoadAsync fill the page list and then
 * update; an update shows the current page, loads its neighbours and ends in CheckPreGame, which
 * starts either a game or StartNarration. A turn puts the target page on the transition renderer
 * while the animator curls, and the page change itself goes through ChangeIndex into the next
 * update. The page list, furthest page and narration time are shared per world, and OnDestroy
 * builds the reading report from them.
 */
#include "books/reader/Book.h"

#include <algorithm>
#include <cmath>

#include "accounts/profiles/ProfileManager.h"
#include "appbase/state/GlobalStateData.h"
#include "books/reader/AssetLoader.h"
#include "books/reader/BookGame.h"
#include "books/reader/BookLaunchState.h"
#include "books/reader/BookLoader.h"
#include "books/reader/BookPage.h"
#include "books/reader/BookPageCurl.h"
#include "books/reader/BookRecords.h"
#include "books/reader/BookSoundManager.h"
#include "books/reader/Narrator.h"
#include "engine/debug/Debug.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/state/CommonGlobalStateData.h"
#include "lessons/state/LessonRoot.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Base64.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Errors.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/PerWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "records/collection/CommonDataCollectionManager.h"
#include "records/log/LogManager.h"

using Lessons::LessonRoot;

namespace VeskBook2::Books {

namespace {

struct State {
  Engine::Ref<Book> instance;
  // An entry may be none when a page could not be made or is gone; the place is kept so that
  // indexes match the book asset.
  std::vector<Engine::Ref<Pages::BookPage>> pages;
  // Zero-based index of the furthest page reached; records and reports add one.
  int maxPage = 0;
  double narrationDuratioinTime = 0;
};
Engine::PerWorld<State> state;

bool InBooksApp() { return *CommonGlobalStateData::appIdentificationMid == "Books"; }

template <class R>
void LogRecordOf(const R& record) {
  CommonDataCollectionManager::LogRecord(Engine::JsonUtility::ToJson(record));
}

}  // namespace

// Rounds to the nearest millisecond, with halves going to the even side in the default rounding
// mode: 0.0625 s is 62.5 and gives 62, 0.1875 s is 187.5 and gives 188.
int64_t ToMilliseconds(double seconds) { return static_cast<int64_t>(std::nearbyint(seconds * 1000.0)); }

// A fraction of one, not a percentage: furthest index 4 in a book of 10 pages gives 0.5. As the
// furthest index starts at 0, a book of 10 pages that was only opened already gives 0.1.
double CompletedFraction(int maxPage, int pageCount) {
  // A book without pages has read nothing (no division by zero).
  return pageCount > 0 ? static_cast<double>(maxPage + 1) / pageCount : 0.0;
}

// ---- page renderers ---------------------------------------------------------------------------

void Book::PageRenderer::AddPage(Engine::RectTransform* page) {
  // Adding the page already shown changes nothing. Passing none falls through to RemovePage, which
  // is how callers empty a renderer.
  if (page && currentPage.Get() == page) return;
  RemovePage();
  if (!page) return;
  currentPage = page;
  page->gameObject()->SetActive(true);
  if (parent) {
    page->SetParent(parent.Get(), true);
    // Position and scale are relative to the parent, so they are reset after the page has moved to
    // the new one.
    page->SetLocalPosition({});
    page->SetLocalScale({1, 1, 1});
  }
  if (camera) camera->SetEnabled(true);
}

void Book::PageRenderer::RemovePage() {
  if (auto* page = currentPage.Get()) {
    page->gameObject()->SetActive(false);
    if (pageParent) page->SetParent(pageParent.Get(), true);
    page->SetLocalPosition({});
    page->SetLocalScale({1, 1, 1});
  }
  currentPage = nullptr;
  // Switched off even when there was no page to remove, so an empty renderer never draws.
  if (camera) camera->SetEnabled(false);
}

void Book::PageRenderer::Destroy() {
  if (renderTexture) renderTexture->Release();
}

// ---- statics ----------------------------------------------------------------------------------

Book* Book::Instance() { return state->instance.Get(); }
int Book::PageCount() { return static_cast<int>(state->pages.size()); }
int Book::MaxPage() { return state->maxPage; }
const std::vector<Engine::Ref<Pages::BookPage>>& Book::Pages() { return state->pages; }
float Book::NarrationDuratioinTime() { return static_cast<float>(state->narrationDuratioinTime); }
void Book::AddNarrationTime(float seconds) { state->narrationDuratioinTime += seconds; }

// Gives none for an index out of range as well as for a missing page, so callers can ask for the
// page before the first or after the last without checking.
Pages::BookPage* Book::PageAt(int index) const {
  auto& pages = state->pages;
  return index >= 0 && index < static_cast<int>(pages.size()) ? pages[index].Get() : nullptr;
}

Game::BookGame* Book::CurrentGame() const {
  auto* page = PageAt(currentPageIndex);
  return page ? page->GetComponentInChildren<Game::BookGame>(true) : nullptr;
}

// ---- life -------------------------------------------------------------------------------------

void Book::Awake() {
  if (!animator) animator = GetComponent<BookAnimator>();
  if (!narrator) narrator = GetComponent<Narration::Narrator>();
  lineRecorder_ = GetComponent<LineDataCollection>();
  state->maxPage = 0;
  if (narrator) narrator->SetNavigationAction([this](bool show) { StartNavigationButtonAni(show); });
  for (auto* renderer : {&currentPageRenderer, &transitionPageRenderer}) {
    renderer->pageParent = pageParent;
    // A texture that is already assigned is kept. Each camera then draws into its own renderer's
    // texture and stays off until AddPage gives it a page.
    if (!renderer->renderTexture)
      renderer->renderTexture = std::make_shared<Engine::RenderTexture>(
          static_cast<int>(ReferenceWidth / 2), static_cast<int>(ReferenceHeight / 2), 24);
    renderer->renderTexture->wrapMode = Engine::TextureWrapMode::Clamp;
    renderer->renderTexture->filterMode = Engine::FilterMode::Bilinear;
    if (renderer->camera) {
      renderer->camera->targetTexture = renderer->renderTexture;
      renderer->camera->SetEnabled(false);
    }
  }
  // The playing time in the reading report is measured from here.
  startExeciseTime_ = Engine::Time::timeAsDouble();
  state->narrationDuratioinTime = 0;
  state->instance = this;
  if (textureAsset) StartRoutine(LoadPageMask());
}

// Decodes an image stored as Base64 text and sets it on the raw image of both renderers' parents.
// The caller must have checked that textureAsset is set. On failure the images keep what they had.
Engine::Routine Book::LoadPageMask() {
  auto bytes = Engine::Base64::TryDecode(textureAsset->text());
  auto texture = std::make_shared<Engine::Texture2D>(2048, 2048, Engine::TextureFormat::ARGB32, false);
  if (!bytes || !texture->LoadImage(*bytes)) {
    Debug::LogError(Engine::Format("Failed to load page mask: {0}", textureAsset->name()));
    co_return;
  }
  texture->Apply();
  for (auto* renderer : {&currentPageRenderer, &transitionPageRenderer})
    if (auto* parent = renderer->parent.Get())
      if (auto* image = parent->GetComponent<Engine::RawImage>()) image->SetTexture(texture);
}

void Book::OnDestroy() {
  Assets::AssetLoader::ClearAssetBundle();
  SoundManager::AllStop();
  currentPageRenderer.Destroy();
  transitionPageRenderer.Destroy();
  // The report takes its page count from the shared list, so Unload must not run before it: with
  // an empty list the completed fraction would be 0.
  SendReadingReport();
  // Cleared only if it still points here, since another Book may have registered itself before
  // this one is destroyed.
  if (state->instance.Get() == this) state->instance = nullptr;
}

// Both load methods call this first, so pages of a new book never join those of the old one. The
// pages are unloaded before the list that leads to them is cleared.
void Book::Unload() {
  for (auto& page : state->pages)
    if (page) page->UnloadPage();
  state->pages.clear();
}

// Spreads the work over frames, two for each page, so a book of 10 pages takes at least 20 frames
// before its first update.
Engine::Routine Book::LoadAsync(std::shared_ptr<Assets::BookAsset> bookAsset) {
  if (!bookAsset) throw Engine::ArgumentNullException("bookAsset");
  Unload();
  // Every page is counted from the start; each is filled in as it is made.
  const int count = bookAsset->PageCount();
  state->pages.assign(static_cast<size_t>(std::max(count, 0)), nullptr);
  for (int i = 0; i < count; ++i) {
    auto* instance = bookAsset->GetPage(i)->Instantiate(pageParent ? pageParent.Get() : transform());
    co_await Engine::NextFrame();
    auto* page = instance ? instance->GetComponent<Pages::BookPage>() : nullptr;
    // Checked again after the wait, because the list may have been cleared or refilled for a
    // shorter book in the meantime.
    if (i < PageCount()) state->pages[static_cast<size_t>(i)] = page;
    if (instance) instance->SetActive(false);
    co_await Engine::NextFrame();
  }
  currentPageIndex = 0;
  co_await UpdatePagesAsync();
}

// Does the work of LoadAsync within one call, without waiting for frames. A page that cannot be
// made still gets an empty entry.
void Book::Load(const std::shared_ptr<Assets::BookAsset>& bookAsset) {
  if (!bookAsset) throw Engine::ArgumentNullException("bookAsset");
  Unload();
  for (int i = 0; i < bookAsset->PageCount(); ++i) {
    auto* instance = bookAsset->GetPage(i)->Instantiate(pageParent ? pageParent.Get() : transform());
    state->pages.emplace_back(instance ? instance->GetComponent<Pages::BookPage>() : nullptr);
    if (instance) instance->SetActive(false);
  }
  currentPageIndex = 0;
  UpdatePages();
}

// Brings the view in line with currentPageIndex and keeps only that page and its two neighbours
// loaded. Input is blocked first and the loading screens are removed last, so the reader cannot
// act on a page that is still loading.
Engine::Routine Book::UpdatePagesAsync() {
  BlockTouch(false);
  HideNavigation();
  if (narrator) narrator->StopReadingGame();
  int count = PageCount();
  if (count == 0) co_return;
  // At index 4, pages 3, 4 and 5 stay and all others are unloaded.
  for (int i = 0; i < count; ++i)
    if (i < currentPageIndex - 1 || i > currentPageIndex + 1)
      if (auto* page = PageAt(i)) page->UnloadPage();
  auto* current = PageAt(currentPageIndex);
  auto* next = currentPageIndex < count - 1 ? PageAt(currentPageIndex + 1) : nullptr;
  auto* previous = currentPageIndex >= 1 ? PageAt(currentPageIndex - 1) : nullptr;
  // The transition renderer is emptied first because after a turn it may hold the very page that
  // becomes current. In the other order RemovePage would hide that page and move it away again
  // just after it was shown.
  transitionPageRenderer.RemovePage();
  currentPageRenderer.AddPage(current ? current->RectTransform() : nullptr);
  if (animator) animator->SetTexturesDirty();
  // Every load is started before the first is awaited, so the pages load side by side. After a
  // turn from 3 to 4 only page 5 is usually left to load.
  std::vector<std::pair<Engine::Ref<Pages::BookPage>, Engine::RoutineHandle>> loads;
  for (auto* page : {current, next, previous}) {
    if (!page || page->IsLoadingOrLoaded()) continue;
    page->gameObject()->SetActive(true);
    loads.emplace_back(page, page->StartRoutine(page->LoadPageAsync(true)));
  }
  for (auto& load : loads) {
    // The reference stays valid across the wait because the vector lives in the routine and is no
    // longer changed.
    const auto& handle = load.second;
    co_await Engine::WaitUntil([&handle] { return handle.IsDone(); });
  }
  // Neighbours stay hidden until a turn shows them; the current page is the renderer's.
  for (auto* page : {next, previous})
    if (page && page != current) page->gameObject()->SetActive(false);
  if (!InBooksApp()) CheckLastPage();
  if (IsLastPage() && !LessonRoot::CheckLastActivity()) StartNavigationButtonAni(true);
  LoadingPopup::Hide();
  SetWhiteImage(Engine::Color::white());
  // Has to follow the loads: StartNarration gives up on a page that is not loaded.
  CheckPreGame();
  if (loadingBlock && loadingBlock->activeSelf()) loadingBlock->SetActive(false);
}

// The immediate counterpart of UpdatePagesAsync: it loads the pages within the call and leaves the
// loading screens alone. Here too the transition renderer is emptied before the current page is
// added.
void Book::UpdatePages() {
  HideNavigation();
  BookSoundManager::StopSoundAll();
  int count = PageCount();
  if (count == 0) return;
  for (int i = 0; i < count; ++i)
    if (i < currentPageIndex - 1 || i > currentPageIndex + 1)
      if (auto* page = PageAt(i)) page->UnloadPage();
  auto* current = PageAt(currentPageIndex);
  transitionPageRenderer.RemovePage();
  currentPageRenderer.AddPage(current ? current->RectTransform() : nullptr);
  if (animator) animator->SetTexturesDirty();
  for (int i : {currentPageIndex, currentPageIndex + 1, currentPageIndex - 1})
    if (auto* page = PageAt(i); page && !page->IsLoadingOrLoaded()) {
      page->gameObject()->SetActive(true);
      page->LoadPage();
      // The neighbour was switched on only for its load; the current page belongs to its renderer
      // and stays visible.
      if (page != current) page->gameObject()->SetActive(false);
    }
  if (!InBooksApp()) CheckLastPage();
  if (IsLastPage() && !LessonRoot::CheckLastActivity()) StartNavigationButtonAni(true);
  CheckPreGame();
}

// Decides what reaching the last page means outside the Books app. An exercise played once leaves
// after a second, the last activity of a lesson hides the buttons and reports done, and in other
// cases the navigation and next buttons appear. On earlier pages the next button is faded out.
void Book::CheckLastPage() {
  if (!IsLastPage()) {
    StartNextButtonAni(false);
    return;
  }
  if (*GlobalStateData::isExercisePlayOnce) {
    StartRoutine(LeaveAfterOneSecond());
    return;
  }
  if (LessonRoot::CheckLastActivity()) {
    for (auto& button : navigationButtons)
      if (button) button->gameObject()->SetActive(false);
    if (backButton) backButton->SetActive(false);
    if (auto& done = BookLaunchState::Current().doneCheck) done(true);
    return;
  }
  StartNavigationButtonAni(true);
  StartNextButtonAni(true);
}

// Played once, the book read to its last page is recorded as cleared before going back.
Engine::Routine Book::LeaveAfterOneSecond() {
  co_await Engine::WaitForSeconds(1);
  SoundManager::AllStop();
  LessonRoot::ClearExercise([] { LessonRoot::BeforeSceneChange(); });
}

// Puzzle, sticker, magic pencil and alphabet puzzle games come before the narration, which then
// starts from their finish action. On every other page narration starts at once; stamp and
// recording games are left to CheckPostGame.
void Book::CheckPreGame() {
  isDragging_ = false;
  auto* game = CurrentGame();
  if (game) {
    auto kind = game->type;
    if (kind == Game::GameType::Puzzle || kind == Game::GameType::Sticker ||
        kind == Game::GameType::MagicPencil || kind == Game::GameType::AlphabetPuzzle) {
      game->SetEnabled(true);
      isGame = true;
      game->StartGame();
      game->finishAction = [this] { StartNarration(); };
      if (touchSystem) touchSystem->SetActive(true);
      return;
    }
    // Added only if absent, so coming back to the page does not attach a second one.
    if (kind == Game::GameType::Stamp && !game->GetComponent<Game::WordTouchBlock>())
      game->gameObject()->AddComponent<Game::WordTouchBlock>();
  }
  isGame = false;
  StartNarration();
  // Switches the touch regions back on after UpdatePagesAsync turned them off.
  BlockTouch2(true);
}

// Ends a turn: clears the automatic-turn and drag flags, gives touch back, then records the page
// and has it read. Until it runs, isAutoPageCurl keeps further drags and button turns out.
void Book::StartNarration() {
  isAutoPageCurl = false;
  if (touchSystem) touchSystem->SetActive(true);
  isDragging_ = false;
  auto* page = PageAt(currentPageIndex);
  if (!page) return;
  // Going back never lowers it: after reaching index 5 and returning to 2 it stays 5. It is raised
  // even if the page is not loaded yet, although such a page is neither recorded nor read.
  state->maxPage = std::max(state->maxPage, currentPageIndex);
  if (!page->IsLoaded()) return;
  Debug::Log(Engine::Format("BookAction : {0}", std::string(Engine::EnumName(action))));
  BookPageAction record;
  record.pageOpened = currentPageIndex + 1;
  record.numPassedPage = state->maxPage + 1;
  record.buttonUsed = std::string(Engine::EnumName(action));
  LogRecordOf(record);
  if (narrator) narrator->ReadPage(page);
}

// Starts the game that belongs after the narration and returns true if it did. False means there
// is nothing to play: no game, a game of another kind, or a recording game while offline.
bool Book::CheckPostGame() {
  auto* game = CurrentGame();
  if (!game) return false;
  auto kind = game->type;
  if (kind != Game::GameType::Stamp && kind != Game::GameType::Recording) return false;
  if (kind == Game::GameType::Recording && *CommonGlobalStateData::IsOfflineMode) return false;
  isGame = true;
  if (animator) animator->StopDragging(true);
  isDragging_ = false;
  if (touchSystem && !touchSystem->activeSelf()) touchSystem->SetActive(true);
  game->SetEnabled(true);
  game->StartGame();
  return true;
}

// ---- turning ----------------------------------------------------------------------------------

void Book::PlaceTransition(int index) {
  // An index with no page leaves the transition renderer empty.
  auto* page = PageAt(index);
  transitionPageRenderer.AddPage(page ? page->RectTransform() : nullptr);
  if (animator) animator->SetTexturesDirty();
}

void Book::OnBeginRightPageDrag(Engine::Vector2 point, bool hint) {
  if (CommonGlobalStateData::IsPopupScene() || isAutoPageCurl) return;
  // A hint is already dragging this same page, so the reader's touch takes over that drag instead
  // of beginning a new one. isDragging_ is still set, which lets OnPageDrag move the page.
  if (isTurnPageHint_) {
    isTurnPageHint_ = false;
    pageTurnHintTimer_ = nextPageTurnHintTimer_ = 0;
    OnPageDrag(point);
    return;
  }
  if (!animator || (animator->IsAnimating() && !allowInteractionWhileAnimating)) return;
  // The range is checked first, so the animator is never asked to turn past the last page: with 10
  // pages, index 9 stops here.
  if (currentPageIndex >= PageCount() - 1 || !animator->DragRightPage(hint)) return;
  isDragging_ = true;
  action = BookAction::flip;
  PlaceTransition(currentPageIndex + 1);
  animator->UpdateDragging(point);
}

void Book::OnBeginLeftPageDrag(Engine::Vector2 point) {
  if (CommonGlobalStateData::IsPopupScene() || isAutoPageCurl) return;
  // The hint drags the right page, so a touch on the left cannot take it over. It only ends the
  // hint, and turning back needs a new drag.
  if (isTurnPageHint_) {
    OnEndPageDrag();
    isTurnPageHint_ = false;
    pageTurnHintTimer_ = nextPageTurnHintTimer_ = 0;
    return;
  }
  if (!animator || (animator->IsAnimating() && !allowInteractionWhileAnimating)) return;
  if (currentPageIndex <= 0 || !animator->DragLeftPage()) return;
  isDragging_ = true;
  action = BookAction::flip;
  PlaceTransition(currentPageIndex - 1);
  animator->UpdateDragging(point);
}

void Book::OnPageDrag(Engine::Vector2 point) {
  if (isDragging_ && animator) animator->UpdateDragging(point);
}

void Book::OnEndPageDrag() {
  // Lets callers end a drag without knowing whether one is running.
  if (!isDragging_) return;
  isDragging_ = false;
  if (animator) animator->StopDragging(false);
}

void Book::SetTouchSystem(bool on) {
  if (touchSystem) touchSystem->SetActive(on);
}

void Book::ClickButton(int index) {
  switch (index) {
    case 0:
      return AutoTurnPageBack();
    case 1:
      return AutoTurnPageFirst();
    case 2:
      return RepeatNarration();
    case 3:
      return AutoTurnPageFront();
    default:
      return;
  }
}

void Book::AutoTurnPageBack() {
  if (currentPageIndex < 1 || isAutoPageCurl) return;
  if (auto* game = CurrentGame()) game->StopPlayGame();
  HideNavigation();
  if (isTurnPageHint_) StopTurnPageHint(true);
  if (!animator || !animator->DragLeftPage()) return;
  // Holds off drags and other button turns until StartNarration clears it. The touch system is off
  // for the same span.
  isAutoPageCurl = true;
  SetTouchSystem(false);
  // Also keeps StepHint from starting a hint during the turn.
  isDragging_ = true;
  action = BookAction::pre;
  PlaceTransition(currentPageIndex - 1);
  animator->OnBackPageButton();
}

void Book::AutoTurnPageFirst() {
  if (!InBooksApp()) CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::restart);
  if (isAutoPageCurl) return;
  if (auto* game = CurrentGame()) game->StopPlayGame();
  if (isTurnPageHint_) StopTurnPageHint(true);
  if (currentPageIndex <= 0 || !animator || !animator->DragLeftPage()) return;
  isAutoPageCurl = true;
  SetTouchSystem(false);
  isDragging_ = true;
  // From index 5 only pages 4 to 6 are kept loaded, so the first page has to be loaded here, at
  // once, before the curl can show it.
  if (auto* first = PageAt(0)) {
    first->gameObject()->SetActive(true);
    first->LoadPage();
  }
  PlaceTransition(0);
  action = BookAction::home;
  // From the second page the first is simply the previous one, so an ordinary turn back is enough.
  if (currentPageIndex == 1)
    animator->OnBackPageButton();
  else
    animator->OnFirstPageButton();
}

void Book::RepeatNarration() {
  // A drag by the reader or an automatic turn blocks the repeat, but the drag of a hint does not.
  if ((isDragging_ || isAutoPageCurl) && !isTurnPageHint_) return;
  HideNavigation();
  StopCurrentPage();
  if (animator) animator->Iniinitialize();
  action = BookAction::repeat;
  StartNarration();
}

void Book::AutoTurnPageFront() {
  if (isAutoPageCurl) return;
  if (auto* game = CurrentGame()) game->StopPlayGame();
  HideNavigation();
  // The hint's drag is taken over by the turn.
  if (isTurnPageHint_) {
    isTurnPageHint_ = false;
    pageTurnHintTimer_ = nextPageTurnHintTimer_ = 0;
  }
  if (currentPageIndex >= PageCount() - 1 || !animator || !animator->DragRightPage(false)) return;
  // Set only after the animator has accepted the turn, so a refused turn leaves the previous
  // action for the next record.
  action = BookAction::next;
  isAutoPageCurl = true;
  SetTouchSystem(false);
  isDragging_ = true;
  PlaceTransition(currentPageIndex + 1);
  animator->OnNextPageButton();
}

// Goes further than RepeatNarration: it resets the game and runs the whole update, so a game that
// precedes the narration is played again.
void Book::RepeatPage() {
  HideNavigation();
  StopCurrentPage();
  if (animator) animator->Iniinitialize();
  action = BookAction::repeat;
  ResetGame();
  StartRoutine(UpdatePagesAsync());
}

void Book::ChangeIndex(int index, bool async) {
  // The reset and the stop both look up the page through currentPageIndex, so they must run before
  // the index changes or they would act on the new page.
  ResetGame();
  StopCurrentPage();
  isGame = false;
  // With 10 pages, 12 becomes 9 and -1 becomes 0. The inner max keeps the upper bound at 0 for an
  // empty book, as std::clamp needs a lower bound no greater than the upper.
  currentPageIndex = std::clamp(index, 0, std::max(PageCount() - 1, 0));
  if (Engine::Log::IsEnabled() && bookPageNumber)
    bookPageNumber->SetText(Engine::Format("Page {0}", currentPageIndex + 1));
  if (async)
    StartRoutine(UpdatePagesAsync());
  else
    UpdatePages();
}

// Jumps without the reset and stop that ChangeIndex does for the page being left.
void Book::SetCurrentPageIndex(int index) {
  currentPageIndex = std::clamp(index, 0, std::max(PageCount() - 1, 0));
  UpdatePages();
}

void Book::NextPage(bool async) { ChangeIndex(currentPageIndex + 1, async); }
void Book::PreviousPage(bool async) { ChangeIndex(currentPageIndex - 1, async); }
void Book::FirstPage(bool async) { ChangeIndex(0, async); }

void Book::OnClickRecommendButton() {
  // The closing button navigates on its own; the adaptive detour only when it did not.
  bool couldClose = BookLaunchState::Current().ableBackButton && !isDragging_;
  // The flags above are read before this click, so nothing the click does can alter the decision
  // that follows.
  if (lastPage) lastPage->LastPageClick(true);
  if (!couldClose) LessonRoot::GotoAdaptiveActivity();
}

// True only reports the book as done. False clears the bundles, stops the sound and closes the
// unit with the done button.
void Book::RecommendAction(bool value) {
  if (value) {
    if (auto& done = BookLaunchState::Current().doneCheck) done(true);
    return;
  }
  Assets::AssetLoader::ClearAssetBundle();
  SoundManager::AllStop();
  CommonDataCollectionManager::UnitClose(CommonDataCollectionManager::ButtonType::done);
}

// ---- touch, buttons, hint ---------------------------------------------------------------------

void Book::BlockTouch(bool on) {
  BlockTouch2(on);
  for (auto& button : navigationButtons)
    if (button) button->SetEnabled(on);
}

// `on` is the enabled state given to the regions, so false is what blocks touch. BlockTouch does
// the same and includes the navigation buttons.
void Book::BlockTouch2(bool on) {
  for (auto& region : regions)
    if (region) region->SetEnabled(on);
}

void Book::BackButtonSetActive(bool active) {
  if (backButton) backButton->SetActive(active);
}

void Book::SetLastPageAbleButton(bool able) { BookLaunchState::Current().ableBackButton = able; }

void Book::SetWhiteImage(Engine::Color color) {
  for (auto& image : WhiteRawImage)
    if (image) image->SetColor(color);
  if (WhiteImage) WhiteImage->SetColor(color);
}

void Book::TurnButtonOff(Engine::Button* button) {
  if (!button) return;
  // The two methods work in opposite order so that the button is switched off, and later on again,
  // while its transition is still the sprite swap.
  button->transition = Engine::Selectable::Transition::SpriteSwap;
  button->SetInteractable(false);
}

void Book::TurnButtonOn(Engine::Button* button) {
  if (!button) return;
  button->SetInteractable(true);
  button->transition = Engine::Selectable::Transition::ColorTint;
}

void Book::StopCurrentPage() {
  if (auto* page = PageAt(currentPageIndex)) page->StopAllAnimations();
  BookSoundManager::StopSoundAll();
}

void Book::ResetGame() {
  if (auto* game = CurrentGame(); game && game->ableInit) game->ResetGame();
}

// Does not begin a hint itself: it clears the state so that StepHint waits a full interval before
// the next one.
void Book::StartTurnPageHint() {
  isTurnPageHint_ = false;
  pageTurnHintTimer_ = nextPageTurnHintTimer_ = 0;
}

void Book::StopTurnPageHint(bool abort) {
  isTurnPageHint_ = false;
  pageTurnHintTimer_ = nextPageTurnHintTimer_ = 0;
  // Without abort the page stays in its drag; only the hint's claim on it is dropped.
  if (abort) OnEndPageDrag();
}

void Book::Update() {
  float dt = Engine::Time::deltaTime();
  // Once a curl has ended, its page is taken off the transition renderer in the next update here,
  // unless a page update has done so already.
  if (animator && !animator->IsAnimating() && transitionPageRenderer.IsActive()) {
    transitionPageRenderer.RemovePage();
    animator->SetTexturesDirty();
  }
  StepHint(dt);
}

// Two timers take turns: one measures how long a running hint has held the page, the other how
// long the book has been idle since the last hint or activity.
void Book::StepHint(float dt) {
  if (isTurnPageHint_) {
    pageTurnHintTimer_ += dt;
    if (pageTurnHintTimer_ >= hintPageTurnDuration) {
      isTurnPageHint_ = false;
      pageTurnHintTimer_ = nextPageTurnHintTimer_ = 0;
      OnEndPageDrag();
    }
    return;
  }
  // Any game, reading or drag restarts the wait, so a hint needs one unbroken idle interval. With
  // an interval of 5 s, a drag after 4.9 s starts the count from zero again.
  if (isGame || (narrator && narrator->IsReading()) || isDragging_ || PageCount() == 0) {
    nextPageTurnHintTimer_ = 0;
    return;
  }
  nextPageTurnHintTimer_ += dt;
  if (nextPageTurnHintTimer_ < hintPageTurnInterval) return;
  nextPageTurnHintTimer_ = 0;
  if (isDragging_ || IsLastPage()) return;
  auto* rect = dynamic_cast<Engine::RectTransform*>(transform());
  // The hint's touch point is a share of the book's size, scaled to the screen: a factor of 0.9
  // with a width of 1000 and a scale of 0.5 would give 450. Without a rectangle the reference size
  // is used.
  Engine::Vector2 size = rect ? rect->rect().size() : Engine::Vector2(ReferenceWidth, ReferenceHeight);
  auto scale = transform()->lossyScale();
  // Called before isTurnPageHint_ is set, because with the flag set this method would treat the
  // call as the reader taking over a hint.
  OnBeginRightPageDrag({TurnPageHintScreenX * size.x * scale.x, TurnPageHintScreenY * size.y * scale.y},
                       true);
  isTurnPageHint_ = true;
  pageTurnHintTimer_ = nextPageTurnHintTimer_ = 0;
}

namespace {

// A button's icon fades and hides with the button's own picture.
void FollowButtonImage(Engine::Button* button, Engine::Image* image) {
  auto* found = button->transform()->Find("Icon");
  auto* icon = found ? found->GetComponent<Engine::Image>() : nullptr;
  if (!icon) return;
  icon->SetEnabled(image->enabled());
  auto ink = icon->color();
  // Only the opacity is copied, so the icon keeps its own colour.
  ink.a = image->color().a;
  icon->SetColor(ink);
}

}  // namespace

void Book::StartNavigationButtonAni(bool show) {
  // Stops the previous fade first, or a show and a hide could run together and write opposite
  // colours to the same buttons.
  StopRoutine(navigationRoutine_);
  navigationRoutine_ = StartRoutine(NavigationButtonAni(show));
}

Engine::Routine Book::NavigationButtonAni(bool show) {
  // Bit k of the mask selects navigationButtons[k], so 0b110 means buttons 1 and 2. Showing on the
  // last page brings up button 0 alone, and hiding there leaves it untouched. The last page is
  // tested before the first, so a book of one page is treated as being on its last.
  Engine::Color target = show ? Engine::Color::white() : Engine::Color(1, 1, 1, 0);
  int mask;
  bool last = IsLastPage();
  if (show && last)
    mask = 0b001;
  else if (show && currentPageIndex == 0)
    mask = 0b110;
  else if (!show && last)
    mask = 0b110;
  else
    mask = 0b111;
  std::vector<Engine::Button*> selected;
  for (int k = 0; k < 3 && k < static_cast<int>(navigationButtons.size()); ++k)
    if ((mask >> k & 1) && navigationButtons[k]) selected.push_back(navigationButtons[k].Get());
  float elapsed = 0;
  while (true) {
    float t = elapsed / 0.3f;
    if (t > 1) break;
    for (auto* button : selected)
      if (auto* image = button->GetComponent<Engine::Image>()) {
        image->SetEnabled(show);
        // Blends from the colour of the moment rather than the starting one, so the change runs
        // ahead of a straight line over the 0.3 seconds.
        image->SetColor(Engine::Color::Lerp(image->color(), target, t));
        FollowButtonImage(button, image);
      }
    co_await Engine::NextFrame();
    elapsed += Engine::Time::deltaTime();
  }
  // The loop can end short of the target, so the final state is set here. The buttons themselves
  // are enabled or disabled only now, after the fade.
  for (auto* button : selected) {
    button->SetEnabled(show);
    if (auto* image = button->GetComponent<Engine::Image>()) {
      image->SetEnabled(show);
      image->SetColor(target);
      FollowButtonImage(button, image);
    }
  }
}

void Book::StartNextButtonAni(bool show) {
  StopRoutine(nextButtonRoutine_);
  nextButtonRoutine_ = StartRoutine(NextButtonAni(show));
}

Engine::Routine Book::NextButtonAni(bool show) {
  auto* button = nextButton.Get();
  if (!button) co_return;
  // Unlike the navigation buttons, this one changes its enabled state before the fade starts.
  button->SetEnabled(show);
  auto* image = button->GetComponent<Engine::Image>();
  if (!image) co_return;
  // The starting colour is taken once, so the fade is linear: after 0.15 s it is halfway.
  Engine::Color from = image->color(), target = show ? Engine::Color::white() : Engine::Color(1, 1, 1, 0);
  for (float elapsed = 0; elapsed < 0.3f; elapsed += Engine::Time::deltaTime()) {
    image->SetColor(Engine::Color::Lerp(from, target, elapsed / 0.3f));
    FollowButtonImage(button, image);
    co_await Engine::NextFrame();
  }
  image->SetColor(target);
  FollowButtonImage(button, image);
}

// ---- records ----------------------------------------------------------------------------------

void Book::StartRecordingLine() {
  if (lineRecorder_) lineRecorder_->StartDataCollection();
}

void Book::BookGameDataCollection(const std::string& activityType, int count, bool isCorrect,
                                  Engine::Vector3 position) {
  BookGameData record;
  // While a line is being recorded the record carries that whole line; otherwise it holds one
  // point made from the x and y of the position.
  if (lineRecorder_ && lineRecorder_->GetIsRecording()) {
    record.line = lineRecorder_->GetLineData();
  } else {
    record.line.push_back(
        {LineDataCollection::GetDecimalPoint(position.x), LineDataCollection::GetDecimalPoint(position.y)});
  }
  record.pageOpened = currentPageIndex + 1;
  record.activityType = activityType;
  record.count = count;
  record.isCorrect = isCorrect;
  LogRecordOf(record);
}

void Book::BookRecordingDataCollection(const std::string& text, float seconds) {
  BookRecordingData record;
  record.pageOpened = currentPageIndex + 1;
  record.interactedText = text;
  record.durationRecord = ToMilliseconds(seconds);
  LogRecordOf(record);
}

void Book::BookBookMagicPenDataCollection(const std::string& word) {
  BookMagicPenData record;
  record.pageOpened = currentPageIndex + 1;
  record.interactedWord = word;
  LogRecordOf(record);
}

// Sends one of two reports: the Books form when the launch's project type is 1, the exercise form
// otherwise. Nothing is sent for an exercise in the Launcher or when there is no log manager.
// Without a profile manager the profile id stays empty.
void Book::SendReadingReport() {
  const auto& launch = BookLaunchState::Current();
  auto appId = *CommonGlobalStateData::appIdentificationMid;
  bool books = launch.projectType == 1;
  if (!books && appId == "Launcher") return;
  auto* log = LogManager::Instance();
  if (!log) return;
  std::string profId;
  if (auto* profiles = ProfileManager::Instance()) profId = profiles->KidsProfileID();
  int pageCount = PageCount();
  int passed = state->maxPage + 1;
  int64_t playing = ToMilliseconds(Engine::Time::timeAsDouble() - startExeciseTime_);
  int64_t narration = ToMilliseconds(state->narrationDuratioinTime);
  int64_t now = Engine::DateTime::UtcNow().ToUnixTimeMilliseconds();
  // For furthest index 4 in a book of 10 pages, the report has 5 pages passed and a fraction of
  // 0.5.
  double fraction = CompletedFraction(state->maxPage, pageCount);
  if (books) {
    DataCollectionBooksLogPlayingReq report;
    report.accId = CommonDataCollectionManager::AccID();
    report.profId = profId;
    report.sessionId = CommonDataCollectionManager::SessioniD();
    report.booksMid = launch.mid;
    report.actionCompletionTimestamp = now;
    report.playingDuration = playing;
    report.narrationDuratioin = narration;
    report.numPassedPage = passed;
    // This field receives the page count, which matches the exit page below in counting from one.
    report.maximumPageIndex = pageCount;
    report.exitPageIndex = currentPageIndex + 1;
    report.completedPagePercent = fraction;
    report.version = launch.version;
    report.appId = appId;
    report.exAppId = CommonGlobalStateData::HoplarkAppID();
    log->LogRecord(report);
    return;
  }
  DataCollectionRhymeExerciseReq report;
  report.accId = CommonDataCollectionManager::AccID();
  report.profId = profId;
  report.sessionId = CommonDataCollectionManager::SessioniD();
  report.contentsMid = launch.contentsMid;
  report.subjectMid = launch.subjectMid;
  report.lessonId = launch.lessonId;
  report.contentTypeMid = launch.contentTypeMid;
  report.contentId = launch.contentId;
  report.playingDuration = playing;
  report.actionCompletionTimestamp = now;
  report.exercisePercentage = fraction;
  // Depends on the furthest page, not the one the reader left from: 10 pages need a furthest index
  // of 9. A book without pages is never complete, as passed is at least 1.
  report.isCompleted = passed == pageCount;
  report.version = launch.version;
  report.appId = appId;
  report.exAppId = CommonGlobalStateData::HoplarkAppID();
  AdditionalData extra;
  extra.narrationDuration = narration;
  extra.numPassedPage = passed;
  extra.maximumPageIndex = pageCount;
  extra.exitPageIndex = currentPageIndex + 1;
  // The page and narration figures have no fields of their own in this report, so they travel
  // inside it as a JSON string.
  report.contentAdditionalFields = Engine::JsonUtility::ToJson(extra);
  log->LogRecord(report);
}

}  // namespace VeskBook2::Books
