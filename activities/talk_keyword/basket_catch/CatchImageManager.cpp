/*
 * Runs basket catch from loading to outro as a chain of timed routines. Start loads and checks the
 * lesson's rows, plays the intro and calls StartGame, which goes through the tutorial if one is
 * due and then into NextGame. NextGame lays out one set of pictures and ends; the round resumes
 * when a picture reports back through OnCaught or OnMissed, and both paths lead to NextGame again.
 * The shared state is catchInfo, one row per round, and curGameCount, which indexes it and moves
 * only after a right answer. The game is over when curGameCount equals allGameCount.
 */
#include "activities/talk_keyword/basket_catch/CatchImageManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "activities/common/Shuffles.h"
#include "appbase/state/GlobalStateData.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "masterdata/sound/SoundContentRules.h"
#include "platform/runtime/JsonUtility.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace SoundBasketCatch {

using SoundType = CatchImageHelper::SoundType;
using AnswerInfo = CatchImageHelper::AnswerInfo;

void CatchImageManager::Awake() {
  RegisterInstance();
  TakeExercise();
  if (questions) questions->host = this;
}

// Judging waits for the catch animation: OnAnswer is handed over as a callback that CatchImage
// runs last. The callback tests its own reference because it fires well after this call returns.
void CatchImageManager::OnCaught(CatchImageExample* example, bool right) {
  Engine::Ref<CatchImageManager> self = this;
  StartRoutine(CatchImage(example, [self, right] {
    if (self) self->OnAnswer(right);
  }));
}

// The record goes out with an empty answer before the routine starts, so it still carries the
// speed of the missed set; NextGame resets the speed later.
void CatchImageManager::OnMissed(Engine::Vector3 position) {
  SendDataCollection("", false);
  StartRoutine(OnNotInteractive(position));
}

void CatchImageManager::Start() {
  BindBack();
  Engine::Ref<CatchImageManager> self = this;
  LoadingPopup::Show([self] {
    if (self)
      self->LoadQuizData([self] {
        if (!self) return;
        // LoadQuizData calls back after a failed check too, and catchInfo is then empty, so
        // front() may be read only past this test. The popup is hidden on both paths.
        if (!self->refused()) {
          const Row& first = self->catchInfo.front();
          self->StartSequence(SequenceManager::CharacterIndex::rusk, first.IntroSentence, first.OutroSentence,
                              first.IntroSentenceAudio, first.OutroSentenceAudio, [self] {
                                if (self) self->StartGame();
                              });
        }
        LoadingPopup::Hide();
      });
  });
}

// Every row is checked, not just the first, because the later shuffle can put any of them in
// front, where the round count and effect sounds are read. With no rows the three flags stay true
// and only the "row exists" check fails.
bool CatchImageManager::CheckRows(const std::vector<Row>& rows) {
  RowChecks need;
  need(!rows.empty(), "row exists");
  bool wrong = true, effects = true, rounds = true;
  for (const auto& r : rows) {
    rounds = rounds && r.Quiz >= 1;
    wrong = wrong && r.WrongAnswer.size() >= 4 && r.WrongAnswerImage.size() == r.WrongAnswer.size();
    effects = effects && r.EffectAudio.size() >= 2;
  }
  need(wrong, "four or more wrong answers with a picture each in every row");
  need(effects, "two effect sounds in every row");
  need(rounds, "one round or more");
  if (!rows.empty()) {
    need.FrameColumns(rows.front().IntroSentence, rows.front().IntroSentenceAudio, rows.front().OutroSentence,
                      rows.front().OutroSentenceAudio);
  }
  need(questions && basket && numberCount, "the questions, the basket and the counter");
  return Accept(need);
}

// The exercise's own row names the lesson, and all rows of that lesson become candidates. A
// missing table or unknown exercise leaves rows empty, which CheckRows reports. onFinish is called
// on success and failure alike.
void CatchImageManager::LoadQuizData(std::function<void()> onFinish) {
  catchInfo.clear();
  auto dic = Orvane::MasterTableSoundBasketCatchImage::GetDic();
  std::vector<Row> rows;
  if (dic) {
    const Row* mine = dic->TryGet(exerciseID);
    if (mine)
      for (const auto& [key, row] : *dic)
        if (row.Lesson == mine->Lesson) rows.push_back(row);
  }
  if (!CheckRows(rows)) {
    if (onFinish) onFinish();
    return;
  }
  catchInfo = std::move(rows);
  Activities::Shuffle(catchInfo);
  // Read after the shuffle, so the count comes from whichever row landed in front.
  allGameCount = catchInfo.front().Quiz;
  size_t drawn = catchInfo.size();
  // Makes catchInfo at least allGameCount long, so each round has a row. With 3 rows and 5 rounds,
  // rounds 0 to 2 use the shuffled rows, and rounds 3 and 4 append copies of one of those three;
  // drawn stays 3, so a copy is not itself drawn from.
  for (int i = 0; i < allGameCount; ++i) {
    size_t at = static_cast<size_t>(i);
    if (at < catchInfo.size()) {
      Row& r = catchInfo[at];
      // Wrong words and their pictures are parallel lists: erasing or swapping must use the same
      // index in both, or a word would be paired with another word's picture.
      while (r.WrongAnswerImage.size() > 4) {
        int k = Engine::Random::Range(0, static_cast<int>(r.WrongAnswerImage.size()));
        r.WrongAnswerImage.erase(r.WrongAnswerImage.begin() + k);
        r.WrongAnswer.erase(r.WrongAnswer.begin() + k);
      }
      int n = static_cast<int>(r.WrongAnswerImage.size());
      for (int k = 0; k < n; ++k) {
        int j = Engine::Random::Range(0, n);
        std::swap(r.WrongAnswerImage[k], r.WrongAnswerImage[j]);
        std::swap(r.WrongAnswer[k], r.WrongAnswer[j]);
      }
    } else {
      // Fewer rows than rounds: a row again, trimmed as drawn.
      catchInfo.push_back(catchInfo[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(drawn)))]);
      Row& r = catchInfo.back();
      while (r.WrongAnswerImage.size() > 4) {
        int k = Engine::Random::Range(0, static_cast<int>(r.WrongAnswerImage.size()));
        r.WrongAnswerImage.erase(r.WrongAnswerImage.begin() + k);
        r.WrongAnswer.erase(r.WrongAnswer.begin() + k);
      }
    }
  }
  if (onFinish) onFinish();
}

// Null once curGameCount runs past the list, but that does not mark the end of the game: with 5
// rows and 3 rounds, index 3 still finds a row after the last win. Use IsFinishGame for that.
const CatchImageManager::Row* CatchImageManager::Current() const {
  size_t at = static_cast<size_t>(curGameCount);
  return at < catchInfo.size() ? &catchInfo[at] : nullptr;
}

// Entered twice when the tutorial plays: once from the intro and again from the end of Tutorials.
// started_ keeps the counter setup and background music to the first entry, and isDoneTutorial
// stops the tutorial from starting again.
void CatchImageManager::StartGame() {
  if (!questions) {
    Debug::LogWarning("No questions object in inspector");
    return;
  }
  if (!started_) {
    started_ = true;
    if (numberCount) numberCount->Set(allGameCount - curGameCount, false, {});
    PlaySound(SoundType::BGM);
  }
  if (LessonRoot::Present() && GlobalStateData::IsTutorial() && !isDoneTutorial) {
    StartRoutine(Tutorials());
    return;
  }
  PlaySound(SoundType::Naration);
  StartRoutine(NextGame(false, true));
}

Engine::Routine CatchImageManager::Tutorials() {
  const Row& row =
      catchInfo[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(catchInfo.size())))];
  auto* picture = Engine::GameObject::Create("TutorialImage", transform());
  picture->transform()->SetLocalPosition({0, 0.8f, 0});
  picture->transform()->SetLocalScale({2, 2, 1});
  auto* render = picture->AddComponent<Engine::SpriteRenderer>();
  render->sprite = EngineExtension::LoadSprite(Orvane::BasketCatchPicturePath(exerciseID, row.KeywordImage));
  render->color = {1, 1, 1, 0};
  tutoRender = render;
  // Each frame covers a share of the remaining distance, so alpha nears 1 without settling there
  // quickly; hence the 0.95 limit, and 0.05 on the way out. At 60 frames a second the share is
  // 1/30, and the fade takes about 1.5 seconds. The cap of 1 keeps a long frame from overshooting.
  while (render->color.a < 0.95f) {
    render->color =
        Engine::Color::Lerp(render->color, {1, 1, 1, 1}, std::min(1.0f, 2 * Engine::Time::deltaTime()));
    co_await Engine::NextFrame();
  }
  if (tutorialHand) tutorialHand->SetTrigger("show");
  co_await Engine::WaitForSeconds(2.5f);
  while (render->color.a > 0.05f) {
    render->color =
        Engine::Color::Lerp(render->color, {1, 1, 1, 0}, std::min(1.0f, 2 * Engine::Time::deltaTime()));
    co_await Engine::NextFrame();
  }
  // Removes every child of this object, the tutorial picture included, so anything else parented
  // here goes too. Counting down keeps the remaining indices valid.
  for (int i = transform()->childCount() - 1; i >= 0; --i)
    Engine::Destroy(transform()->GetChild(i)->gameObject());
  co_await Engine::WaitForSeconds(0.5f);
  isDoneTutorial = true;
  StartGame();
}

// Needs a current row, since Current() is dereferenced unchecked; NextGame calls it only while
// rounds remain. Returns the keyword plus up to four wrong answers.
std::vector<AnswerInfo> CatchImageManager::GetAnswerInfo() {
  const Row& r = *Current();
  std::vector<AnswerInfo> answers;
  answers.push_back({r.Keyword, true, r.KeywordImage});
  for (size_t k = 0; k < 4 && k < r.WrongAnswer.size(); ++k)
    answers.push_back({r.WrongAnswer[k], false, r.WrongAnswerImage[k]});
  auto keywordAt = [&answers] {
    return static_cast<int>(
        std::find_if(answers.begin(), answers.end(), [](const auto& a) { return a.isCorrect; }) -
        answers.begin());
  };
  // Reshuffles until the keyword lands in a different place than last time, also when a round is
  // repeated. The initial -1 accepts any place. This ends only because CheckRows guarantees wrong
  // answers; a lone keyword would loop forever.
  do Activities::Shuffle(answers);
  while (keywordAt() == beforeAnswerIndex);
  beforeAnswerIndex = keywordAt();
  return answers;
}

// Only a right answer advances the round. The first call passes isCorrect as false, so it starts
// from the reset speed like a repeated round, and init gives the guidance voice started just
// before it a longer wait.
Engine::Routine CatchImageManager::NextGame(bool isCorrect, bool init) {
  if (isCorrect) {
    co_await Engine::WaitForSeconds(1.3f);
    ++curGameCount;
    if (numberCount) numberCount->Set(allGameCount - curGameCount, true, {});
    questions->IncreasedSpeed();
  } else {
    questions->ResetSpeed();
  }
  co_await Engine::WaitForSeconds(init ? 4.0f : 2.0f);
  // No keyword once every round is won.
  if (!IsFinishGame()) PlaySound(SoundType::Keyword);
  canTouch = true;
  if (IsFinishGame()) {
    co_await Engine::WaitForSeconds(1.0f);
    finished_ = true;
    SequenceManager::S_Outro(std::nullopt, 1.0f);
    co_return;
  }
  auto answers = GetAnswerInfo();
  // The round's record is started afresh only if the pictures were laid out.
  if (questions->CreateExamples(answers, exerciseID)) InitCatchImageDataCollection(answers);
}

void CatchImageManager::PlaySound(SoundType type) {
  if (catchInfo.empty()) {
    Debug::LogWarning("No master data");
    return;
  }
  // Music, guidance and effects come from the front row for the whole game; only the keyword
  // follows the current round. EffectAudio holds the right sound at 0 and the wrong one at 1,
  // which CheckRows has made sure exist.
  const Row& first = catchInfo.front();
  switch (type) {
    case SoundType::BGM:
      EngineExtension::PlaySound(first.Bgm, SoundBundleName, true, 1);
      break;
    case SoundType::Naration:
      ReportAudio(first.GuidanceSentenceText);
      EngineExtension::PlaySound(first.GuidanceSentenceAudio, SoundBundleName, false, 3);
      break;
    case SoundType::Correct:
    case SoundType::Wrong:
      EngineExtension::PlayOneShotSound(first.EffectAudio[type == SoundType::Correct ? 0 : 1],
                                        SoundBundleName, 0);
      break;
    case SoundType::Keyword:
      if (const Row* r = Current()) {
        ReportAudio(r->Keyword);
        EngineExtension::PlaySound(r->KeywordAudio, SoundBundleName, false, 3);
      }
      break;
  }
}

// The picture can vanish during the waits, so it is tested again before each use. Even then
// onEvent runs, so the answer is judged and the game goes on.
Engine::Routine CatchImageManager::CatchImage(Engine::Ref<CatchImageExample> example,
                                              std::function<void()> onEvent) {
  if (!example) co_return;
  questions->HideDeselectedImages(example->Slot());
  co_await Engine::WaitForSeconds(0.3f);
  if (basket && example) co_await basket->MoveToImage(example->transform()->position());
  if (example) co_await example->MoveToBasket({});
  if (onEvent) onEvent();
}

void CatchImageManager::OnAnswer(bool isRight) { StartRoutine(OnAnswerEvent(isRight)); }

void CatchImageManager::PlayEffect(bool isRight) {
  auto& effect = isRight ? correctEffect : wrongEffect;
  if (effect) effect->Play();
  if (isRight) PlayTextAnimation();
}

void CatchImageManager::PlayTextAnimation() {
  if (!textAnim) {
    Debug::LogWarning("No text animator in inspector");
    return;
  }
  const Row* r = Current();
  if (!r) return;
  // The object is made active before its trigger is set, and the text search includes inactive
  // children.
  textAnim->gameObject()->SetActive(true);
  textAnim->SetTrigger("show");
  if (auto* text = textAnim->gameObject()->GetComponentInChildren<Engine::Text>(true))
    text->SetText(r->Keyword);
  auto* rect = dynamic_cast<Engine::RectTransform*>(textAnim->transform());
  auto* canvas = textAnim->gameObject()->GetComponentInParent<Engine::Canvas>();
  // Only x follows the basket; the word keeps its own height on the canvas.
  if (basket && rect && canvas) {
    Engine::Vector2 over = EngineExtension::WorldToCanvas(canvas, basket->transform()->position());
    rect->SetAnchoredPosition({over.x, rect->anchoredPosition().y});
  }
  ShowText(r->Keyword);
}

void CatchImageManager::PlayFailEffect(Engine::Vector3 position) {
  if (!failEffect) {
    Debug::LogWarning("No fail effect");
    return;
  }
  failEffect->transform()->SetPosition(position);
  failEffect->Play();
}

// Runs before curGameCount moves, so the word shown and the keyword spoken belong to the round
// just won. The next keyword follows about 4.3 seconds after a right answer (1.0 + 1.3 + 2.0) and
// 3 seconds after a wrong one (1.0 + 2.0).
Engine::Routine CatchImageManager::OnAnswerEvent(bool isRight) {
  PlayEffect(isRight);
  PlaySound(isRight ? SoundType::Correct : SoundType::Wrong);
  if (basket) basket->AnimationState(isRight);
  co_await Engine::WaitForSeconds(1.0f);
  if (isRight) PlaySound(SoundType::Keyword);
  StartRoutine(NextGame(isRight, false));
}

Engine::Routine CatchImageManager::OnNotInteractive(Engine::Vector3 position) {
  PlayFailEffect(position);
  PlaySound(SoundType::Wrong);
  // Touches are shut off before the pictures are stopped and hidden; NextGame turns them on again.
  // No picture was chosen, so -1 is passed in place of a slot.
  canTouch = false;
  questions->StopAllImages();
  questions->HideDeselectedImages(-1);
  questions->wasFail = true;
  co_await Engine::WaitForSeconds(1.0f);
  StartRoutine(NextGame(false, false));
}

// Widening a float directly would expose its binary error: 1.1f becomes 1.10000002384..., while
// the text "1.1" reads back as 1.1.
double CatchImageManager::SpeedLevel(float speed) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(speed));
  return std::strtod(text, nullptr);
}

// Clears the previous set's answer and speed. lineUp counts from 1, and a repeated round keeps its
// number.
void CatchImageManager::InitCatchImageDataCollection(const std::vector<AnswerInfo>& answers) {
  dataCollection = {};
  SetKeywordsForDataCollection(answers);
  dataCollection.isCorrect = false;
  dataCollection.lineUp = curGameCount + 1;
  if (const Row* r = Current()) dataCollection.question = r->Keyword;
}

void CatchImageManager::SetKeywordsForDataCollection(const std::vector<AnswerInfo>& answers) {
  dataCollection.randomInfo.clear();
  for (const auto& a : answers) dataCollection.randomInfo.push_back(a.keyword);
}

// Fills in only the outcome; question, word order and round number must already be there from
// InitCatchImageDataCollection.
void CatchImageManager::SendDataCollection(const std::string& answer, bool isCorrect) {
  dataCollection.answer = answer;
  dataCollection.isCorrect = isCorrect;
  dataCollection.speedLevel = SpeedLevel(questions ? questions->resultSpeed : 0);
  if (!LessonRoot::Present()) Debug::Log(Engine::JsonUtility::ToJson(dataCollection));
  LogRecord(dataCollection);
}

void CatchImageManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace SoundBasketCatch
