/*
 * Runs the photo-book quiz from a checked master-data row to the outro. Awake picks the exercise,
 * checks its row, loads texts, pictures and sounds, then lays out the first two pages and the
 * first cards. From then on quizCount drives the game: it indexes answerList for the keyword, its
 * parity chooses photos or word cards, and its remainder by four decides when a page turns.
 * NextQuizFlow raises it and then announces the next question, turns the page or ends the game.
 * setCount runs ahead of quizCount, because pages are filled before their questions are asked.
 */
#include "activities/quiz_memory_sorting/photo_book/QuizTimeGameManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseType.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/loader/MasterData.h"
#include "masterdata/talk/TalkContentRules.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/audio/AudioSource.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/HtmlColor.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseLaunch;
using Lessons::ExerciseType;
using Lessons::LessonRoot;

namespace QuizTime {

namespace {

// Looks for the two characters backslash and n as they stand in the table text, not for a real
// line break. The length test lets a lone backslash at the end through unchanged. For "ice\ncream"
// the three functions below give a two-line text, "icecream" and "ice cream".
std::string Replaced(const std::string& text, const std::string& with) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += with;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

using PhotoBook::Txt;

// A clip that failed to load counts as zero seconds, so waiting for it adds no time.
float Length(const std::shared_ptr<Engine::AudioClip>& clip) { return clip ? clip->length() : 0; }

}  // namespace

std::string WithLineBreaks(const std::string& text) { return Replaced(text, "\n"); }
std::string WithoutLineBreaks(const std::string& text) { return Replaced(text, ""); }
std::string LineBreaksAsSpaces(const std::string& text) { return Replaced(text, " "); }

// With 6 keywords and 12 questions the list opens as 0 to 5. The pass then completes the group of
// 4 and 5 with two entries from 0 to 3, and the four left in the pool form the last group. Zero
// keywords give an empty order; more keywords than questions give a list longer than the
// questions.
std::vector<int> QuestionOrder(int keywordCount, int questions) {
  std::vector<int> list;
  for (int i = 0; i < keywordCount; ++i) list.push_back(i);
  if (keywordCount <= 0) return list;
  while (static_cast<int>(list.size()) < questions) {
    std::vector<int> pool;
    for (int i = 0; i < keywordCount; ++i) pool.push_back(i);
    for (int k = 0; k < keywordCount && static_cast<int>(list.size()) <= questions - 1; ++k) {
      // Integer division finds where the running group begins. At size 6 it is 6 / 4 * 4 = 4, so a
      // draw is compared with entries 4 and 5; at size 8 it is 8 and the range is empty, so
      // anything is fresh.
      size_t groupStart = list.size() / 4 * 4;
      auto fresh = [&](int entry) {
        return std::find(list.begin() + static_cast<std::ptrdiff_t>(groupStart), list.end(), entry) ==
               list.end();
      };
      // With fewer than four keywords a group may have no fresh entry left: the order stops short.
      if (std::none_of(pool.begin(), pool.end(), fresh)) return list;
      // Draws again until a fresh entry comes up. The test above has made sure that the pool holds
      // one, so the loop can end.
      int at = 0;
      do at = Engine::Random::Range(0, static_cast<int>(pool.size()));
      while (!fresh(pool[at]));
      list.push_back(pool[at]);
      // Taking the entry out keeps one pass from using a keyword twice.
      pool.erase(pool.begin() + at);
    }
  }
  return list;
}

// The row must pass CheckRow before the code below indexes its lists. LoadResource comes before
// CreatePage and SetPhoto, which read answerList, the sprites and the texts. The pages come before
// the cards, because the cards' goal is an answer spot on a page. A failed setup or row ends here,
// with no pages or cards.
void QuizTimeGameManager::Awake() {
  RegisterInstance();
  lineDataCollection = GetComponent<LineDataCollection>();
  if (LessonRoot::Present()) {
    TakeExercise();
  } else if (!SetUpAlone()) {
    return;
  }
  ID = exerciseID;
  row_ = ReadRow<Orvane::MasterTableTalkQuizTime>();
  if (!row_ || !CheckRow()) return;
  // The ten thousands of the id choose the colour set: 10001 gives 1 - 1 = 0 and 20001 gives 1.
  // CheckRow has already made sure that the result fits both colour lists.
  series = ID / 10000 - 1;
  if (backgroundImage) backgroundImage->SetColor(background[series]);
  if (bookShader) bookShader->SetColor(bookTexture[series]);
  path = Orvane::TalkQuizTimeFolder(ID);
  LoadResource();
  ShowCounter(false);
  tutorial = LessonRoot::Present() ? launch().tutorial : true;
  // Holder 0 gets questions 0 and 1, holder 3 gets 2 and 3. Holders 1 and 2 are first filled by
  // FlipPage.
  CreatePage(0);
  CreatePage(3);
  SetPhoto();
  // Only the waiting itself counts: a press beside the cards does not start it again.
  WatchRopeIdle(idleSeconds, false);
}

// Stands in for the lesson when there is no LessonRoot: idd from the scene becomes the exercise
// id. A table that is already there is not loaded again, and an exception while loading is logged
// and then handled like a failed load.
bool QuizTimeGameManager::SetUpAlone() {
  if (!Orvane::MasterTableTalkQuizTime::GetDic()) {
    bool loaded = false;
    try {
      loaded = Orvane::MasterData().LoadAssetbundle("online");
    } catch (const std::exception& e) {
      Debug::LogError(e.what());
    }
    // Without its table the game has nothing to play.
    if (!Require(loaded && Orvane::MasterTableTalkQuizTime::GetDic(), "master data loads")) return false;
  }
  exerciseID = idd;
  TakeOwnExercise(static_cast<int>(ExerciseType::talk_quiz_time));
  // This game's own exercise carries the content id 72.
  ExerciseLaunch::SetCurrent(ExerciseInfo(72, static_cast<int>(ExerciseType::talk_quiz_time), exerciseID, 1));
  if (!Engine::FindObjectOfType<Engine::AudioListener>()) gameObject()->AddComponent<Engine::AudioListener>();
  if (!SoundManager::IsReady()) gameObject()->AddComponent<SoundManager>();
  return true;
}

bool QuizTimeGameManager::CheckRow() {
  const Row& r = *row_;
  RowChecks need;
  size_t n = r.PagesImage.size();
  // Fewer than four keywords leave no question order without a repeat in a spread.
  need(n >= 4, "four keywords");
  need(r.DCPages.size() == n && r.AnswerTextWithEnter.size() == n && r.PagesNarr.size() == n,
       "keyword lists of equal length");
  need(!r.DCPagesIncorrect.empty(), "a distractor");
  need(r.WrongTextWithEnter.size() == r.DCPagesIncorrect.size() &&
           r.PagesIncorrectImage.size() == r.DCPagesIncorrect.size(),
       "distractor lists of equal length");
  // The size test stands first in the condition, so a short list fails without being indexed.
  need(r.PagesTextcolor.size() >= 2 && Engine::TryParseHtmlColor(r.PagesTextcolor[0]) &&
           Engine::TryParseHtmlColor(r.PagesTextcolor[1]),
       "two colours");
  need(r.SoundEffect.size() >= 6, "six effect sounds");
  // An id below 10000 gives -1 and is refused. With two colours in each list, 30001 gives 2 and is
  // refused as well.
  int s = exerciseID / 10000 - 1;
  need(s >= 0 && s < static_cast<int>(background.size()) && s < static_cast<int>(bookTexture.size()),
       "a backdrop for the series");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  // A word slot must already hold a child, because SetPhoto clones its child 0 as the word card.
  bool scene =
      pageObject && photoObject &&
      std::all_of(pagesParent.begin(), pagesParent.end(), [](auto& p) { return p; }) &&
      std::all_of(photosParent.begin(), photosParent.end(), [](auto& p) { return p; }) &&
      std::all_of(wordsParent.begin(), wordsParent.end(), [](auto& p) { return p && p->childCount() > 0; });
  need(scene, "the pieces of the scene");
  return Accept(need);
}

// A missing clip is logged and returned as null. Callers store it all the same, so answerAudio and
// effSound keep the indexes of the row's lists.
std::shared_ptr<Engine::AudioClip> QuizTimeGameManager::Sound(const std::string& name,
                                                              const std::string& what) const {
  auto clip = Resources::Load<Engine::AudioClip>(Engine::Format("{0}/{1}", soundFolderName, name));
  if (!clip)
    Debug::LogError(
        Engine::Format("not load Resources : {0}/{1} ({2}, {3})", soundFolderName, name, what, path));
  return clip;
}

// Builds lists that share one index, the keyword's place in the row: answerKeyword[k],
// answerKeywordDisplay[k], answerSprite[k] and answerAudio[k] belong together. answerList holds
// such indexes, so none of these lists may be sorted or filtered alone. The distractor lists share
// an index of their own.
void QuizTimeGameManager::LoadResource() {
  const Row& r = *row_;
  bgSound = Sound(Txt(r.Bgm), "table.Bgm");
  answerKeyword.clear();
  answerKeywordDisplay.clear();
  for (auto& k : r.DCPages) answerKeyword.push_back(k);
  for (auto& t : r.AnswerTextWithEnter) answerKeywordDisplay.push_back(WithLineBreaks(t));
  wrongKeyword.assign(r.DCPagesIncorrect.begin(), r.DCPagesIncorrect.end());
  wrongKeywordDisplay.clear();
  for (auto& t : r.WrongTextWithEnter) wrongKeywordDisplay.push_back(WithLineBreaks(t));
  // Dereferenced without a test because CheckRow has parsed both colours.
  for (int i = 0; i < 2; ++i) textColor[i] = *Engine::TryParseHtmlColor(r.PagesTextcolor[i]);
  quizCountMax = Orvane::kTalkQuizTimeQuestions;
  quizObjectCountMax = static_cast<int>(r.PagesImage.size());
  answerSprite.clear();
  for (auto& picture : r.PagesImage) answerSprite.push_back(Picture(picture));
  answerList = QuestionOrder(quizObjectCountMax, quizCountMax);
  wrongSprite.clear();
  for (auto& picture : r.PagesIncorrectImage) wrongSprite.push_back(Picture(picture));
  answerAudio.clear();
  for (auto& narration : r.PagesNarr) answerAudio.push_back(Sound(narration, "table.PagesNarr"));
  effSound.clear();
  for (auto& effect : r.SoundEffect) effSound.push_back(Sound(effect, "table.SoundEffect"));
}

// Clones the page template into a holder and gives it the next two questions of answerList. Odd
// holders, 1 and 3, are right-hand pages. If the order is shorter than expected, the slot is left
// without picture and text.
void QuizTimeGameManager::CreatePage(int holder) {
  if (holder < 0 || holder > 3 || !pagesParent[holder] || !pageObject) return;
  auto* object = Engine::Instantiate(pageObject.Get(), pagesParent[holder].Get());
  object->SetActive(true);
  object->transform()->SetLocalPosition(Engine::Vector3::zero());
  auto* page = object->GetComponent<QuizTimePage>();
  if (!page) return;
  page->SetEmpty(series);
  page->SetTextColor(0, textColor[0]);
  page->SetTextColor(1, textColor[1]);
  page->CreatePage(holder % 2 == 1, 2);
  for (int slot = 0; slot < 2; ++slot) {
    int item = setCount + slot;
    if (item >= static_cast<int>(answerList.size())) continue;
    int k = answerList[item];
    page->SetQuizImgae(slot, answerSprite[k]);
    page->SetQuizText(slot, answerKeywordDisplay[k]);
  }
  // Counts questions laid out, not asked: after Awake it is 4 while quizCount is still 0. Pages
  // are appended in the same order, so pages[2] holds questions 4 and 5.
  setCount += 2;
  pages.emplace_back(page);
}

// Hangs three cards for the current question: the right keyword, another keyword of the row and a
// distractor. The old cards are removed first, even when no question is left.
void QuizTimeGameManager::SetPhoto() {
  randPos = {false, false, false};
  auto drop = [](Engine::Transform* slot, int child) {
    if (!slot || slot->childCount() <= child) return;
    auto* old = slot->GetChild(child);
    // Out of the slot at once, so that the new cards are the slot's children from now on.
    old->SetParent(nullptr);
    Engine::Destroy(old->gameObject());
  };
  for (int i = 0; i < 3; ++i) {
    drop(photosParent[i].Get(), 0);
    // Child 0 of a word slot is the template for later cards and has to stay; the card is child 1.
    drop(wordsParent[i].Get(), 1);
  }
  if (quizCount >= static_cast<int>(answerList.size())) return;
  int rightSlot = GetRandomIndex();
  int answer = answerList[quizCount];
  int n = quizObjectCountMax;
  int other = 0;
  // Ends because CheckRow asks for at least four keywords, so an index other than the answer
  // exists.
  do other = Engine::Random::Range(0, n);
  while (other == answer);
  int wrong = Engine::Random::Range(0, static_cast<int>(wrongKeyword.size()));
  const Row& r = *row_;
  struct Choice {
    bool right;
    std::string keyword, shown;
    std::shared_ptr<Engine::Sprite> picture;
    int slot;
  };
  // The keyword loses its line breaks while the shown text keeps them. Slot 0 of the two wrong
  // cards is a placeholder, replaced just below.
  std::vector<Choice> choices = {{true, WithoutLineBreaks(r.AnswerTextWithEnter[answer]),
                                  answerKeywordDisplay[answer], answerSprite[answer], rightSlot},
                                 {false, WithoutLineBreaks(r.AnswerTextWithEnter[other]),
                                  answerKeywordDisplay[other], answerSprite[other], 0},
                                 {false, WithoutLineBreaks(r.WrongTextWithEnter[wrong]),
                                  wrongKeywordDisplay[wrong], wrongSprite[wrong], 0}};
  choices[1].slot = GetRandomIndex();
  choices[2].slot = GetRandomIndex();
  Engine::Transform* spot = GetPhotoAnswerTransform();
  Engine::Vector3 goalPos = spot ? spot->position() : Engine::Vector3::zero();
  // Even questions belong to slot 0 of a page, the photo slot, and odd ones to the word slot:
  // question 6 hangs photos, question 7 words. Cards() and the record use the same parity and must
  // change with it.
  bool image = quizCount % 2 == 0;
  if (quizPanel && quizPanel->childCount() > 1) {
    quizPanel->GetChild(0)->gameObject()->SetActive(image);
    quizPanel->GetChild(1)->gameObject()->SetActive(!image);
  }
  for (auto& c : choices) {
    if (image) {
      auto* object = Engine::Instantiate(photoObject.Get(), photosParent[c.slot].Get());
      object->SetActive(true);
      object->transform()->SetLocalPosition(Engine::Vector3::zero());
      auto* card = object->GetComponent<QuizTimePhoto>();
      card->SetPhoto(c.right, c.keyword, c.picture);
      if (c.right) card->SetGoalPos(goalPos);
    } else {
      auto* slot = wordsParent[c.slot].Get();
      auto* object = Engine::Instantiate(slot->GetChild(0)->gameObject(), slot);
      object->SetActive(true);
      auto* card = object->GetComponent<QuizTimePhoto>();
      card->SetGoalPos(goalPos);
      card->SetText(c.right, c.keyword, c.shown);
    }
  }
}

// An empty slot gives a null entry rather than a shorter list, so a position in the result stays
// the slot's number. Callers must test for null.
std::vector<QuizTimePhoto*> QuizTimeGameManager::Cards() const {
  std::vector<QuizTimePhoto*> cards;
  bool image = quizCount % 2 == 0;
  for (int i = 0; i < 3; ++i) {
    auto* slot = image ? photosParent[i].Get() : wordsParent[i].Get();
    int child = image ? 0 : 1;
    if (slot && slot->childCount() > child)
      cards.push_back(slot->GetChild(child)->GetComponent<QuizTimePhoto>());
    else
      cards.push_back(nullptr);
  }
  return cards;
}

Engine::Transform* QuizTimeGameManager::GetPhotoAnswerTransform() const {
  int p = CurrentPage();
  if (p >= static_cast<int>(pages.size()) || !pages[p]) return nullptr;
  return pages[p]->GetAnswerPos(CurrentSlot());
}

// Must run before quizCount is raised, because the cards, the type and the number all come from
// it: quizCount 4 gives lineUp 5 and "image". The question field takes the right card's keyword,
// the answer field the one passed in.
void QuizTimeGameManager::QuizTimeeDataCollection(const std::string& keyword, bool right) {
  QuizTimeData data;
  for (auto* card : Cards()) {
    data.randomInfo.push_back(card ? card->Keyword() : std::string());
    if (card && card->Answer()) data.question = card->Keyword();
  }
  data.lineUp = quizCount + 1;
  data.questionType = quizCount % 2 == 0 ? "image" : "text";
  data.answer = keyword;
  if (lineDataCollection) data.line = lineDataCollection->GetLineData();
  data.isCorrect = right;
  LogRecord(data);
}

void QuizTimeGameManager::RightAnswer(QuizTimePhoto* card) {
  PlayRopeAnimation("up");
  PutCardOnPage(card);
}

void QuizTimeGameManager::PhotoUp() { PlayRopeAnimation("up"); }

void QuizTimeGameManager::PageTextAnimation() {
  int p = CurrentPage();
  if (p < static_cast<int>(pages.size()) && pages[p]) pages[p]->RemoveEmptyBlock();
}

// The awaits keep the order: the slot's text changes colour, the keyword is spoken to its end, and
// then the cards are called down.
Engine::Routine QuizTimeGameManager::PlayAnswerSound() {
  int p = CurrentPage();
  if (p < static_cast<int>(pages.size()) && pages[p]) pages[p]->ChangeTextColor(CurrentSlot());
  co_await AnswerSound();
  co_await CardsDown();
}

Engine::Routine QuizTimeGameManager::AnswerSound() {
  if (quizCount >= static_cast<int>(answerList.size())) co_return;
  int k = answerList[quizCount];
  co_await SayClip(answerKeyword[k], answerAudio[k]);
}

void QuizTimeGameManager::StartNextQuiz() { StartRoutine(NextQuizFlow()); }

// The finished question's keyword is spoken before quizCount goes up, since AnswerSound looks it
// up by quizCount. Replays are barred until half a second after it.
Engine::Routine QuizTimeGameManager::NextQuizFlow() {
  ablePlaySound = false;
  co_await AnswerSound();
  co_await Engine::WaitForSeconds(0.5f);
  ablePlaySound = true;
  ++quizCount;
  ShowCounter(true);
  co_await Engine::WaitForSeconds(1.5f);
  // The end is tested first, because 12 is also divisible by 4 and would otherwise turn a page.
  // Counts 4 and 8 turn it; 5 leaves a remainder of 1 and stays on the open pages.
  if (quizCount == quizCountMax) {
    CommonDataCollectionManager::GoalAchieved();
    isAchieved = true;
    StartRoutine(Outro());
  } else if (quizCount % 4 != 0) {
    co_await PlayAnswerSound();
  } else {
    FlipPage();
  }
}

// Indexes 0 to 3 are the four slots of the open pages, and just the current one replays: at
// quizCount 6 that is index 2. Index 4 replays during the last question. ablePlaySound is closed
// first, so a second tap cannot overlap; a refusal reopens it here, ReplayFlow after the clip.
void QuizTimeGameManager::CheckAndPlayAnswer(int index) {
  if (!ablePlaySound) return;
  ablePlaySound = false;
  bool current = index >= 0 && index <= 3 ? index == quizCount % 4 : index == 4 && LastQuiz();
  if (!current || quizCount >= static_cast<int>(answerList.size())) {
    ablePlaySound = true;
    return;
  }
  StartRoutine(ReplayFlow(answerAudio[answerList[quizCount]]));
}

Engine::Routine QuizTimeGameManager::ReplayFlow(std::shared_ptr<Engine::AudioClip> clip) {
  ReportAudio(answerKeyword[answerList[quizCount]]);
  SoundManager::PlayOneShot(clip, 1.0f, 0);
  co_await Engine::WaitForSeconds(Length(clip));
  ablePlaySound = true;
}

void QuizTimeGameManager::FlipPage() {
  state = GameState::FlipPage;
  if (dPaper) dPaper->SetActive(true);
  // Holder 3 must be emptied before SetPage4 fills it again. SetPage3 goes before SetPage4 because
  // setCount hands out questions in call order: the first turn puts 4 and 5 in holder 2, then 6
  // and 7 in holder 3.
  ChangePageAtoB(3, 1);
  SetPage3();
  SetPage4();
  if (bookAnimator[1]) bookAnimator[1]->SetTrigger("FlipPage");
  PlayEffectSound(5);
}

// Moves the page object itself instead of a copy, so its entry in pages still refers to it.
void QuizTimeGameManager::ChangePageAtoB(int from, int to) {
  auto* a = pagesParent[from].Get();
  auto* b = pagesParent[to].Get();
  if (!a || !b || a->childCount() == 0) return;
  auto* page = a->GetChild(0);
  page->SetParent(b, false);
  page->SetLocalPosition(Engine::Vector3::zero());
}

Engine::Routine QuizTimeGameManager::EndBeforeFlip() {
  // The old left page, the turned page and the page that is copied go at the end of the frame.
  co_await ReplacePages(true);
}

void QuizTimeGameManager::DataCollectionDisplayText() {
  for (auto& page : pages)
    if (page && page->ObjectActive(0))
      CommonDataCollectionManager::TextDisplayed(LineBreaksAsSpaces(page->GetText(0)));
}

// Awake passes false, so the opening 12 appears without the punch; after the first question 12 - 1
// = 11 appears with it.
void QuizTimeGameManager::ShowCounter(bool effect) {
  if (!remainedNumberCounter) return;
  remainedNumberCounter->SetText(std::to_string(quizCountMax - quizCount));
  if (effect) Engine::TweenPunchScale(remainedNumberCounter->transform(), {0.3f, 0.3f, 0.3f}, 0.4f);
}

Engine::Routine QuizTimeGameManager::Outro() {
  // Both marks are set before the one-frame wait, so code that runs during that frame already sees
  // the game as ended.
  state = GameState::End;
  outroStarted_ = true;
  co_await Engine::NextFrame();
  FinishWithOutro();
}

}  // namespace QuizTime
