/*
 * Runs the quiz from the exercise row to the outro: one question for each keyword of the book,
 * then one about the cover. Awake checks the row, loads its media, lays out the first two pages
 * and hangs three cards on the rope. A right card that lands calls RightAnswer and then
 * StartNextQuiz, which narrates the answer, raises quizCount and goes on to the next slot, a page
 * turn, the closing of the book or the end. quizCount picks the current question throughout, while
 * setCount counts the keywords already laid out on pages.
 */
#include "activities/quiz_memory_sorting/photo_book/PhotoQuizGameManager.h"

#include <algorithm>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace PhotoQuiz {

namespace {

using PhotoBook::Txt;

// The book's own cover and page pictures: without one the scene's drawn cover and paper stay.
std::shared_ptr<Engine::Sprite> BookPicture(const std::string& folder, const std::string& name) {
  return Resources::Load<Engine::Sprite>(Engine::Format("{0}/{1}", folder, name));
}

}  // namespace

// Gives the folder of the book's cover and page pictures; id 10006, for example, gives "Forest".
std::string GetPath(int id) {
  if (id >= 10001 && id <= 10004) return "Seasons";
  if (id >= 10005 && id <= 10007) return "Forest";
  if (id >= 10008 && id <= 10010) return "Desert";
  return "";
}

void PhotoQuizGameManager::Awake() {
  // Pages and cards reach the game through Instance(), so it has to be registered before
  // CreatePage.
  RegisterInstance();
  lineDataCollection = GetComponent<LineDataCollection>();
  BindBack();
  TakeExercise();
  row_ = ReadRow<Orvane::MasterTableZentri2NaturePhotoquiz>();
  if (!row_ || !CheckRow()) return;
  path = GetPath(exerciseID);
  // Must come before CreatePage and SetPhoto, which read the colours, sprites and keyword count
  // set here.
  LoadResource();
  ShowCounter();
  tutorial = launch().tutorial;
  // Holder 0 takes keywords 0 and 1, and holder 3, the right-hand one, takes 2 and 3. SetPhoto
  // follows because it asks these pages for the answer spot.
  CreatePage(0);
  CreatePage(3);
  SetPhoto();
  WatchRopeIdle(idleSeconds);
}

// Guards the indexing and dereferencing done later without further tests. A condition dropped here
// needs its own test where the column is used.
bool PhotoQuizGameManager::CheckRow() {
  const Row& r = *row_;
  RowChecks need;
  size_t n = r.PagesImage.size();
  // A question's other keyword must differ from its answer.
  need(n >= 2, "two keywords");
  // Pictures, keywords and narrations are read with one shared index.
  need(r.DCPages.size() == n && r.PagesSound.size() == n, "keyword lists of equal length");
  need(!r.DCPagesIncorrect.empty(), "a distractor");
  need(r.PagesIncorrectImage.size() == r.DCPagesIncorrect.size(), "distractor lists of equal length");
  // The cover question's two other photos are drawn from the entries after the first.
  need(r.CoverImage.size() >= 3 && r.DCCover.size() >= r.CoverImage.size(), "three cover entries");
  // LoadResource dereferences both parsed colours without testing them again.
  need(r.PagesTextcolor.size() >= 2 && Engine::TryParseHtmlColor(r.PagesTextcolor[0]) &&
           Engine::TryParseHtmlColor(r.PagesTextcolor[1]),
       "two colours");
  // Effects are played by number, up to 5 for the page turn and the closing book.
  need(r.SoundEffect.size() >= 6, "six effect sounds");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  bool scene = pageObject && photoObject && lastPage &&
               std::all_of(pagesParent.begin(), pagesParent.end(), [](auto& p) { return p; }) &&
               std::all_of(photosParent.begin(), photosParent.end(), [](auto& p) { return p; });
  need(scene, "the pieces of the scene");
  return Accept(need);
}

// A missing clip is logged and comes back null, so the lists built from these results keep their
// positions.
std::shared_ptr<Engine::AudioClip> PhotoQuizGameManager::Sound(const std::string& name) const {
  auto full = Engine::Format("{0}/{1}", soundFolderName, name);
  auto clip = Resources::Load<Engine::AudioClip>(full);
  if (!clip) Debug::LogError("not load Resources : " + full);
  return clip;
}

void PhotoQuizGameManager::LoadResource() {
  const Row& r = *row_;
  // A row with no cover keeps the scene's drawn one; a named cover that is missing is an error.
  if (!Txt(r.CoverType).empty()) {
    if (auto cover = BookPicture(path, Txt(r.CoverType))) {
      if (bookCover) {
        bookCover->SetSprite(cover);
        bookCover->SetColor(Engine::Color::white());
      }
    } else {
      Debug::LogError("*** LoadSprite Error *** " + Engine::Format("{0}/{1}", path, Txt(r.CoverType)));
    }
  }
  bgSound = Sound(Txt(r.Bgm));
  answerKeyword.assign(r.DCPages.begin(), r.DCPages.end());
  wrongKeyword.assign(r.DCPagesIncorrect.begin(), r.DCPagesIncorrect.end());
  // An unreadable colour is skipped and leaves the last page's default; SetTextColor ignores
  // entries after the second.
  for (size_t i = 0; i < r.CoverTextcolor.size(); ++i)
    if (auto color = Engine::TryParseHtmlColor(r.CoverTextcolor[i]); color && lastPage)
      lastPage->SetTextColor(static_cast<int>(i), *color);
  for (int i = 0; i < 2; ++i) textColor[i] = *Engine::TryParseHtmlColor(r.PagesTextcolor[i]);
  quizObjectCountMax = static_cast<int>(r.PagesImage.size());
  // The extra question is the cover's: 8 keywords make 9 questions.
  quizCountMax = quizObjectCountMax + 1;
  answerSprite.clear();
  for (auto& picture : r.PagesImage) answerSprite.push_back(Picture(picture));
  wrongSprite.clear();
  for (auto& picture : r.PagesIncorrectImage) wrongSprite.push_back(Picture(picture));
  coverKeyword.clear();
  coverSprite.clear();
  // DCCover may be longer than CoverImage; its surplus entries are not used.
  for (size_t i = 0; i < r.CoverImage.size(); ++i) {
    coverKeyword.push_back(r.DCCover[i]);
    coverSprite.push_back(Picture(r.CoverImage[i]));
  }
  answerAudio.clear();
  for (auto& narration : r.PagesSound) answerAudio.push_back(Sound(narration));
  // The cover's narration goes last, so answerAudio[quizCount] fits the cover question too: with 8
  // keywords it has index 8.
  answerAudio.push_back(Sound(Txt(r.CoverSound)));
  effSound.clear();
  for (auto& effect : r.SoundEffect) effSound.push_back(Sound(effect));
  // Sprites 0 and 1 are the extra pictures of a left and a right page with one keyword, and 2 is
  // the background of an empty page. An entry the row leaves out stays null.
  pageSprites.assign(3, nullptr);
  for (size_t i = 0; i < r.PageType.size() && i < 3; ++i)
    if (!r.PageType[i].empty()) pageSprites[i] = BookPicture(path, r.PageType[i]);
}

std::shared_ptr<Engine::Sprite> PhotoQuizGameManager::GetPageSprite(int index) const {
  return index >= 0 && index < static_cast<int>(pageSprites.size()) ? pageSprites[index] : nullptr;
}

// Lays out the next keywords in the given holder and advances setCount, so the order of calls
// decides which page gets which keywords.
void PhotoQuizGameManager::CreatePage(int holder) {
  if (holder < 0 || holder > 3 || !pagesParent[holder] || !pageObject) return;
  auto* object = Engine::Instantiate(pageObject.Get(), pagesParent[holder].Get());
  object->SetActive(true);
  object->transform()->SetLocalPosition(Engine::Vector3::zero());
  auto* page = object->GetComponent<PhotoQuizPage>();
  if (!page) return;
  page->SetTextColor(0, textColor[0]);
  page->SetTextColor(1, textColor[1]);
  // With 5 keywords, four calls in a row get 2, 2, 1 and 0.
  int count = std::clamp(quizObjectCountMax - setCount, 0, 2);
  // Odd holders are the right-hand ones.
  page->CreatePage(holder % 2 == 1, count);
  for (int slot = 0; slot < count; ++slot) {
    page->SetQuizImgae(slot, answerSprite[setCount + slot]);
    page->SetQuizText(slot, answerKeyword[setCount + slot]);
  }
  setCount += count;
  // The list keeps the order of creation, which GetAnswerTransform relies on when it looks up the
  // current page.
  pages.emplace_back(page);
}

// Replaces the rope's cards with the right one and two wrong ones for the current question.
void PhotoQuizGameManager::SetPhoto() {
  randPos = {false, false, false};
  for (auto& slot : photosParent) {
    if (!slot || slot->childCount() == 0) continue;
    auto* old = slot->GetChild(0);
    // Detaching the old card empties the slot at once, without depending on when Destroy removes
    // the object.
    old->SetParent(nullptr);
    Engine::Destroy(old->gameObject());
  }
  if (quizCount >= quizCountMax) return;
  struct Choice {
    bool right;
    std::string keyword;
    std::shared_ptr<Engine::Sprite> picture;
  };
  std::vector<Choice> choices;
  if (CoverQuestion()) {
    int last = static_cast<int>(coverKeyword.size()) - 1;
    // The upper bound is exclusive. With 4 cover entries last is 3, so a and b are two different
    // numbers from 0 to 2, and the + 1 turns them into entries 1 to 3. CheckRow's minimum of three
    // entries lets the loop find a second number.
    int a = Engine::Random::Range(0, last);
    int b = 0;
    do b = Engine::Random::Range(0, last);
    while (b == a);
    choices = {{true, coverKeyword[0], coverSprite[0]},
               {false, coverKeyword[a + 1], coverSprite[a + 1]},
               {false, coverKeyword[b + 1], coverSprite[b + 1]}};
  } else {
    int answer = quizCount;
    int other = 0;
    // Draws again until the keyword differs from the answer, which can end because CheckRow
    // demands two keywords.
    do other = Engine::Random::Range(0, quizObjectCountMax);
    while (other == answer);
    // The third card comes from the distractor lists, whose equal lengths let one index serve
    // both.
    int wrong = Engine::Random::Range(0, static_cast<int>(wrongKeyword.size()));
    choices = {{true, answerKeyword[answer], answerSprite[answer]},
               {false, answerKeyword[other], answerSprite[other]},
               {false, wrongKeyword[wrong], wrongSprite[wrong]}};
  }
  Engine::Transform* spot = GetAnswerTransform();
  Engine::Vector3 goalPos = spot ? spot->position() : Engine::Vector3::zero();
  for (auto& c : choices) {
    auto* object = Engine::Instantiate(photoObject.Get(), photosParent[GetRandomIndex()].Get());
    object->SetActive(true);
    object->transform()->SetLocalPosition(Engine::Vector3::zero());
    auto* card = object->GetComponent<PhotoQuizPhoto>();
    card->SetPhoto(c.right, c.keyword, c.picture);
    // A wrong card needs no goal position, as Release sends it home.
    if (c.right) card->SetGoalPos(goalPos);
  }
}

// An empty rope slot gives a null entry, so a card's index stays its slot number.
std::vector<PhotoQuizPhoto*> PhotoQuizGameManager::Cards() const {
  std::vector<PhotoQuizPhoto*> cards;
  for (auto& slot : photosParent)
    cards.push_back(slot && slot->childCount() > 0 ? slot->GetChild(0)->GetComponent<PhotoQuizPhoto>()
                                                   : nullptr);
  return cards;
}

// Null means there is no place to land, and a card released then flies home.
Engine::Transform* PhotoQuizGameManager::GetAnswerTransform() const {
  if (CoverQuestion()) return lastPage ? lastPage->GetImageTransform() : nullptr;
  int p = CurrentPage();
  if (p >= static_cast<int>(pages.size()) || !pages[p]) return nullptr;
  return pages[p]->GetAnswerPos(CurrentSlot());
}

// Release calls this before it acts on the drop, so misses are recorded too. An empty rope slot is
// stored as an empty keyword, and lineUp counts from 1.
void PhotoQuizGameManager::PhotoQuizeDataCollection(const std::string& keyword, bool right) {
  PhotoQuizData data;
  for (auto* card : Cards()) data.questionInfo.push_back(card ? card->Keyword() : std::string());
  data.interactedWord = keyword;
  if (lineDataCollection) data.line = lineDataCollection->GetLineData();
  data.lineUp = quizCount + 1;
  data.isCorrect = right;
  if (CoverQuestion())
    data.question = coverKeyword.empty() ? std::string() : coverKeyword[0];
  else if (quizCount < static_cast<int>(answerKeyword.size()))
    data.question = answerKeyword[quizCount];
  LogRecord(data);
}

void PhotoQuizGameManager::RightAnswer(PhotoQuizPhoto* card) {
  PlayRopeAnimation("up");
  if (CoverQuestion()) {
    if (!lastPage) return;
    // Shows the picture that SetLastPage hid; the card then joins the last page, keeping its place
    // on screen.
    lastPage->SetImageActive(true);
    if (card) card->transform()->SetParent(lastPage->transform(), true);
    return;
  }
  PutCardOnPage(card);
}

void PhotoQuizGameManager::SetLastPage() {
  if (!lastPage || coverKeyword.empty()) return;
  lastPage->SetImageSprite(coverSprite[0]);
  lastPage->SetTextText(coverKeyword[0]);
  // The picture stays hidden until the right card lands, but its transform already serves as the
  // answer spot.
  lastPage->SetImageActive(false);
  lastPage->gameObject()->SetActive(true);
}

// Opens a question: its text is highlighted and its narration finishes before the cards come down.
Engine::Routine PhotoQuizGameManager::PlayAnswerSound() {
  if (CoverQuestion()) {
    if (lastPage) lastPage->ChangeTextColor();
  } else {
    int p = CurrentPage();
    if (p < static_cast<int>(pages.size()) && pages[p]) pages[p]->ChangeTextColor(CurrentSlot());
  }
  co_await AnswerSound();
  co_await CardsDown();
}

Engine::Routine PhotoQuizGameManager::AnswerSound() {
  if (quizCount >= static_cast<int>(answerAudio.size())) co_return;
  co_await SayClip(CoverQuestion() ? coverKeyword[0] : answerKeyword[quizCount], answerAudio[quizCount]);
}

void PhotoQuizGameManager::StartNextQuiz() { StartRoutine(NextQuizFlow()); }

Engine::Routine PhotoQuizGameManager::NextQuizFlow() {
  // Blocks the replay buttons while the answer is narrated.
  ablePlaySound = false;
  // Has to run before quizCount goes up, because it narrates the question quizCount points to.
  co_await AnswerSound();
  co_await Engine::WaitForSeconds(1.2f);
  ablePlaySound = true;
  ++quizCount;
  if (quizCount == quizCountMax) {
    CommonDataCollectionManager::GoalAchieved();
    isAchieved = true;
    state = GameState::End;
    // Set before the one-frame wait, so the outro already counts as started during it.
    outroStarted_ = true;
    co_await Engine::NextFrame();
    FinishWithOutro();
    co_return;
  }
  ShowCounter();
  // Tested before the page turn, because with 8 keywords the cover question is number 8, which
  // also divides by 4.
  if (CoverQuestion())
    StartRoutine(CloseBook());
  else if (quizCount % 4 != 0)
    co_await PlayAnswerSound();
  else
    FlipPage();
}

// Replays the narration if the button belongs to the current question: for quizCount 6 that is 6 %
// 4 = 2, the first button of the right-hand page. ablePlaySound stays false until ReplayFlow ends,
// so clicks in between do nothing.
void PhotoQuizGameManager::CheckAndPlayAnswer(int index) {
  if (!ablePlaySound) return;
  bool current =
      index >= 0 && index <= 3 ? !CoverQuestion() && index == quizCount % 4 : index == 4 && CoverQuestion();
  if (!current || quizCount >= static_cast<int>(answerAudio.size())) return;
  ablePlaySound = false;
  StartRoutine(ReplayFlow());
}

Engine::Routine PhotoQuizGameManager::ReplayFlow() {
  co_await AnswerSound();
  ablePlaySound = true;
}

Engine::Routine PhotoQuizGameManager::CloseBook() {
  state = GameState::FlipPage;
  // The last page is filled and switched on before the closing animation starts.
  SetLastPage();
  if (dPaper) dPaper->SetActive(false);
  PlayEffectSound(5);
  if (bookAnimator[0]) bookAnimator[0]->SetTrigger("CloseBook");
  // Gives the closing a second before the cover's text is reported and the pages in holders 0 to 2
  // are removed.
  co_await Engine::WaitForSeconds(1.0f);
  if (!coverKeyword.empty()) CommonDataCollectionManager::TextDisplayed(coverKeyword[0]);
  for (int h = 0; h < 3; ++h)
    if (pagesParent[h] && pagesParent[h]->childCount() > 0) {
      auto* page = pagesParent[h]->GetChild(0);
      page->SetParent(nullptr);
      Engine::Destroy(page->gameObject());
    }
  co_await Engine::WaitForSeconds(0.8f);
  co_await PlayAnswerSound();
}

void PhotoQuizGameManager::FlipPage() {
  state = GameState::FlipPage;
  if (dPaper) dPaper->SetActive(true);
  // The right-hand page of the old spread moves from holder 3 to holder 1, which has the same
  // place on the book, and so frees holder 3 for the new one.
  auto* from = pagesParent[3].Get();
  auto* to = pagesParent[1].Get();
  if (from && to && from->childCount() > 0) {
    auto* page = from->GetChild(0);
    page->SetParent(to, false);
    page->SetLocalPosition(Engine::Vector3::zero());
  }
  // Left before right: at question 4 the left page takes keywords 4 and 5 and the right page 6 and
  // 7.
  CreatePage(2);
  CreatePage(3);
  if (bookAnimator[1]) bookAnimator[1]->SetTrigger("FlipPage");
  PlayEffectSound(5);
}

Engine::Routine PhotoQuizGameManager::EndBeforeFlip() { co_await ReplacePages(false); }

void PhotoQuizGameManager::DataCollectionDisplayText() {
  for (auto& page : pages)
    if (page)
      for (int slot = 0; slot < 2; ++slot)
        if (page->ObjectActive(slot)) CommonDataCollectionManager::TextDisplayed(page->GetText(slot));
}

void PhotoQuizGameManager::ShowCounter() {
  // Counts from 1 and includes the cover question, so 8 keywords start at "1/9".
  if (countText) countText->SetText(Engine::Format("{0}/{1}", quizCount + 1, quizCountMax));
}

void PhotoQuizGameManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace PhotoQuiz
