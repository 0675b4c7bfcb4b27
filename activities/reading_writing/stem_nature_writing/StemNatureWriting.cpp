/*
 * Runs a word exercise from a table row: the row is checked and turned into play data, then rounds
 * of tapping and writing are driven by a state machine. The manager finds the scene's parts in
 * Awake, hands itself to them and accepts or refuses the row; Start then plays the intro and
 * enters the first states. EnterStep and ExitStep hold the body of each state, and they wait on
 * the views' routines for the picture, the word train and the letter train. A tap goes the other
 * way: a car compares its word with the manager's answer, and the right one calls back to move on
 * to writing. Taps are governed through colliders, which are turned off while something is spoken
 * or moving and on again afterwards. Callbacks and routines look the manager up again after a
 * wait, since the scene may be gone by then.
 */
#include "activities/reading_writing/stem_nature_writing/StemNatureWriting.h"

#include <algorithm>

#include "activities/common/drag3d/PointerRay.h"
#include "activities/reading_writing/writing_frame/TriggerAndWait.h"
#include "engine/debug/Debug.h"
#include "engine/device/VeskCamera.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/ExerciseLaunch.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "masterdata/zentri/ZentriTables.h"
#include "platform/anim/TweenShortcuts.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

using Lessons::ExerciseLaunch;
using Lessons::ExerciseTutorial;
using Lessons::SequenceManager;

namespace StemNatureWriting {

namespace {

// After this a missing column and an empty one look the same.
std::string Plain(const std::optional<std::string>& text) { return text.value_or(""); }

// A template because the two tables have separate row types with the same column names. The values
// are matched to MasterInfoDTO by position alone, so the order here must follow its field order;
// two swapped columns of one type would still compile.
template <class Row>
MasterInfoDTO Copy(const Row& r) {
  return {r.Keyword,
          r.KeywordAudio,
          r.KeywordImage,
          Plain(r.SoundBg),
          Plain(r.SoundCorrect),
          Plain(r.SoundWrong),
          r.SoundEffect,
          r.GuidanceSentence,
          r.GuidanceAudio,
          Plain(r.IntroSentence),
          Plain(r.IntroSentenceAudio),
          r.OutroSentence,
          r.OutroSentenceAudio};
}

// The empty word fails, and so does one with a capital, space or hyphen: "sun" passes, "Sun" does
// not.
bool LettersOnly(const std::string& word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The needs beside the count rules, which building the row data checks.
void Needs(Activities::RowChecks& need, const MasterInfoDTO& d) {
  need(!d.keyword.empty(), "a keyword");
  // The message carries both counts, so a failing row can be found from the text alone.
  need(d.outroSentence.size() == d.outroSentenceAudio.size(),
       Engine::Format("OutroSentence count is {0}, OutroSentenceAudio count is {1}", d.outroSentence.size(),
                      d.outroSentenceAudio.size()));
  // Extra pictures are allowed and go unused. Too few are refused here because the loop in
  // StemNatureWritingData stops at the shorter list: 3 keywords with 2 pictures would quietly
  // become 2 keywords.
  need(d.keywordImage.size() >= d.keyword.size(), "a picture for every keyword");
  // An empty list passes this test, as all_of holds for no elements; the first need is what
  // catches it.
  need(std::all_of(d.keyword.begin(), d.keyword.end(), LettersOnly), "keywords of letters 'a' to 'z'");
}

// The row data, or the broken count rule's message.
std::optional<StemNatureWritingData> Build(const MasterInfoDTO& d, std::string& failure) {
  // Turns the exception into text, so Initialize can report a broken count together with the other
  // needs. Other exception types pass through.
  try {
    return StemNatureWritingData(d);
  } catch (const StemNatureWritingData::MasterDataInvalidCountException& e) {
    failure = e.what();
    return std::nullopt;
  }
}

}  // namespace

// The count checks come before the indexing below, which relies on them.
StemNatureWritingData::StemNatureWritingData(const MasterInfoDTO& d) {
  auto expect = [](bool holds, std::string message) {
    if (!holds) throw MasterDataInvalidCountException(message);
  };
  expect(d.keywordAudio.size() == d.keyword.size(),
         Engine::Format("Keyword count is {0}, KeywordAudio count is {1}", d.keyword.size(),
                        d.keywordAudio.size()));
  // Six, because fx[0] to fx[5] are read below without a further check.
  expect(d.soundEffect.size() == 6,
         Engine::Format("SoundEffect count is {0}, expect count is {1}", d.soundEffect.size(), 6));
  expect(d.guidanceSentence.size() == 2, Engine::Format("{0} count is {1}, expect count is {2}",
                                                        "guidanceSentence", d.guidanceSentence.size(), 2));
  expect(d.guidanceAudio.size() == 2,
         Engine::Format("{0} count is {1}, expect count is {2}", "guidanceAudio", d.guidanceAudio.size(), 2));
  // keywordAudio needs no bound of its own here, as its count was checked against keyword above.
  for (size_t i = 0; i < d.keyword.size() && i < d.keywordImage.size(); ++i)
    keywords.push_back({d.keyword[i], d.keywordAudio[i], d.keywordImage[i]});
  const auto& fx = d.soundEffect;
  // Filled by position in the field order of SoundMasterData: fx[0] is appearTrain, fx[1]
  // exitTrain, fx[2] appearKeywordImage, fx[3] appearAlphabet, fx[4] writingPencil and fx[5]
  // completeWritingAlphabet.
  SoundData = {d.soundCorrect, d.soundWrong, fx[0], fx[1], fx[2], fx[3], fx[4], fx[5], d.soundBg};
  // The first sentence and audio are the tapping prompt, the second pair the writing prompt.
  NarrationData = {{d.guidanceSentence[0], d.guidanceAudio[0]}, {d.guidanceSentence[1], d.guidanceAudio[1]}};
}

std::optional<MasterInfoDTO> GetData(int exerciseType, int id) {
  if (exerciseType == 101) {
    if (auto row = Orvane::MasterTableZentri2StemWriting::GetInfo(id)) return Copy(*row);
  } else if (exerciseType == 102) {
    if (auto row = Orvane::MasterTableZentri2NatureWriting::GetInfo(id)) return Copy(*row);
  }
  return std::nullopt;
}

// ---- question pictures ----

void QuestionView::Awake() {
  // A reference set in the scene is kept; an empty one is looked up on the same object. The
  // picture then starts invisible and untappable until Show.
  if (!renderer) renderer = GetComponent<Engine::SpriteRenderer>();
  if (!collider) collider = GetComponent<Engine::Collider>();
  if (!animator) animator = GetComponent<Engine::Animator>();
  if (renderer) renderer->SetEnabled(false);
  if (collider) collider->SetEnabled(false);
}

// Returns once the appearing sound has ended. The collider is left off, because the manager turns
// taps on when the whole round is ready.
Engine::Routine QuestionView::Show(Keyword data) {
  Data = data;
  auto* m = game.Get();
  if (renderer) {
    renderer->sprite =
        EngineExtension::LoadSprite(std::string(StemNatureWritingManager::PICTURE_FOLDER) + "/" + data.image);
    renderer->SetEnabled(true);
  }
  if (collider) collider->SetEnabled(false);
  if (animator) animator->SetTrigger("show");
  if (m) co_await m->PlayOneShotWait(m->SoundData.appearKeywordImage);
}

// The renderer is turned off after the "hide" animation, or the animation would not be seen. A
// picture that is already invisible skips the animation and its wait.
Engine::Routine QuestionView::Hide(bool withAnimation) {
  if (collider) collider->SetEnabled(false);
  if (withAnimation && renderer && renderer->enabled())
    co_await WritingFrame::TriggerAndWait(animator.Get(), this, "hide");
  if (renderer) renderer->SetEnabled(false);
}

// Tapping the picture says its word again. Its own collider and the cars' are off until the word
// has ended, so a second tap or an answer can't cut across the speech.
void QuestionView::Select() {
  auto* m = game.Get();
  if (!m) return;
  if (collider) collider->SetEnabled(false);
  if (m->KeywordTrain) m->KeywordTrain->SetColliders(false);
  ExerciseTutorial::OnTouch();
  // The callback runs after the audio, when this view or the manager may have been destroyed, so
  // it holds references it can test instead of a bare this.
  Engine::Ref<QuestionView> self = this;
  m->SayKeyword(Data, [self, host = game] {
    auto* m = host.Get();
    if (!self || !m) return;
    if (self->collider) self->collider->SetEnabled(true);
    if (m->KeywordTrain) m->KeywordTrain->SetColliders(true);
  });
}

void QuestionView::Update() {
  if (ZentriExerciseNumbers::PointerRay::PressedOn(collider.Get())) Select();
}

Engine::Routine QuestionsView::Show(Keyword answer) {
  // The picture's file name picks the view: an image named "sun_full" goes to the views with
  // isFull set, "sun" to the others.
  bool full = answer.image.find("full") != std::string::npos;
  for (auto& view : questionViews) {
    if (!view) continue;
    if (view->isFull == full)
      co_await view->Show(answer);
    else
      co_await view->Hide(false);
  }
  co_await Engine::NextFrame();
}

// The views are hidden one after another, but an invisible one adds no animation time.
Engine::Routine QuestionsView::Hide() {
  for (auto& view : questionViews)
    if (view) co_await view->Hide(true);
}

void QuestionsView::SetColliders(bool on) {
  // Invisible pictures are passed over, so turning taps on can't wake the view that isn't in use
  // this round. Its collider was already turned off by Hide.
  for (auto& view : questionViews)
    if (view && view->collider && view->renderer && view->renderer->enabled()) view->collider->SetEnabled(on);
}

// ---- the word train ----

void KeywordTrainCarView::Awake() {
  if (!collider) collider = GetComponent<Engine::Collider>();
  if (text) text->color = defaultColor;
  if (textOutline) textOutline->SetActive(false);
  if (collider) collider->SetEnabled(false);
}

// Also clears what the last round left on the car: the colour and outline of a right answer. Taps
// stay off until the manager allows them.
void KeywordTrainCarView::Show(const Keyword& data) {
  Data = data;
  if (text) {
    text->text = data.keyword;
    text->color = defaultColor;
  }
  if (textOutline) {
    // The outline is a text object of its own and has to be given the same word.
    if (auto* outline = textOutline->GetComponent<Engine::TextMesh>()) outline->text = data.keyword;
    textOutline->SetActive(false);
  }
  if (collider) collider->SetEnabled(false);
}

// The manager's answer must be set for the round before this is asked; KeywordTrainView::Show
// already uses it to find the right car.
bool KeywordTrainCarView::IsCorrect() const {
  auto* m = game.Get();
  return m && Data == m->answer;
}

void KeywordTrainCarView::Hide() {
  if (collider) collider->SetEnabled(false);
}

void KeywordTrainCarView::Update() {
  if (ZentriExerciseNumbers::PointerRay::PressedOn(collider.Get())) Select();
}

void KeywordTrainCarView::Select() {
  auto* m = game.Get();
  // train is set by KeywordTrainView::Awake for the cars in its list; a car outside that list
  // ignores taps.
  if (!m || !train) return;
  // Locks the picture and both trains' worth of choices at once, so one tap gives one answer. A
  // wrong answer unlocks them after its sound; a right one leaves them locked, as the round moves
  // on.
  m->SetCurrentViewColliders(false);
  if (animator) animator->SetTrigger("touch");
  bool correct = IsCorrect();
  train->OnSelectKeywordCar(correct, isLeftCar);
  ExerciseTutorial::OnTouch();
  // Reports the words on offer along with the tapped one.
  m->SendActionResponse(train->Shown(), Data);
  Engine::Ref<KeywordTrainCarView> self = this;
  if (correct) {
    if (text) text->color = correctColor;
    if (textOutline) textOutline->SetActive(true);
    if (correctParticle) correctParticle->Play();
    // The steps are chained by callbacks: the correct sound, then the word, then OnCorrectKeyword,
    // which changes to the writing state.
    m->PlayOnce(m->SoundData.correct, [self, host = game] {
      auto* m = host.Get();
      if (!self || !m) return;
      m->SayKeyword(self->Data, [host] {
        if (auto* m = host.Get()) m->OnCorrectKeyword();
      });
    });
  } else {
    // The round and its words stay as they are, so the child can try again until the right car is
    // tapped.
    m->PlayOnce(m->SoundData.wrong, [host = game] {
      if (auto* m = host.Get()) m->SetCurrentViewColliders(true);
    });
  }
}

void KeywordTrainView::Awake() {
  // The place set in the scene is the stopping point, so it must be read before the train is moved
  // to its start.
  centerLocalPosX = transform()->localPosition().x;
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({startLocalPosX, p.y, p.z});
  affordanceCount.Reset();
  for (auto& car : keywordTrainCarViews)
    if (car) car->train = this;
}

std::vector<std::string> KeywordTrainView::Shown() const {
  std::vector<std::string> shown;
  for (auto& car : keywordTrainCarViews)
    if (car) shown.push_back(car->Data.keyword);
  return shown;
}

void KeywordTrainView::SetColliders(bool on) {
  for (auto& car : keywordTrainCarViews)
    if (car && car->collider) car->collider->SetEnabled(on);
}

void KeywordTrainView::OnSelectKeywordCar(bool isCorrect, bool isLeftCar) {
  if (!animator) return;
  // A right answer gives "success" on either side; a wrong one depends on the car, "fail_l" for
  // the left and "fail_r" for the other.
  animator->SetTrigger(isCorrect ? "success" : (isLeftCar ? "fail_l" : "fail_r"));
}

Engine::Routine KeywordTrainView::Show(std::vector<Keyword> choices) {
  auto* m = game.Get();
  if (!m) co_return;
  if (m->railWayObject) m->railWayObject->SetLayer(0);
  for (size_t i = 0; i < keywordTrainCarViews.size() && i < choices.size(); ++i)
    if (keywordTrainCarViews[i]) keywordTrainCarViews[i]->Show(choices[i]);
  m->PlayAt(m->SoundData.appearTrain, 0.8f);
  if (animator) animator->SetTrigger("move_start");
  // Hide left the train at endLocalPosX in the round before, so each entry has to begin by putting
  // it back at the start.
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({startLocalPosX, p.y, p.z});
  Engine::TweenLocalMoveX(transform(), centerLocalPosX, moveDuration);
  // The tween isn't waited on itself; the wait uses the same duration, so both must be changed
  // together.
  co_await Engine::WaitForSeconds(moveDuration);
  if (animator) animator->SetTrigger("move_end");
  // Stays empty when no car matches; OnTutorial then speaks without showing the cursor.
  Engine::Ref<KeywordTrainCarView> correct;
  for (auto& car : keywordTrainCarViews)
    if (car && car->IsCorrect()) {
      correct = car;
      break;
    }
  Engine::Ref<KeywordTrainView> self = this;
  // The first callback is the full tutorial, the second the lighter reminder. Both check that the
  // train still exists before starting a routine on it.
  ExerciseTutorial::CreateExerciseTutorial(
      gameObject(),
      [self, correct] {
        if (self) self->StartRoutine(self->OnTutorial(correct));
      },
      [self] {
        if (self) self->StartRoutine(self->OnAffordance());
      },
      "", "", 0);
}

Engine::Routine KeywordTrainView::Hide() {
  auto* m = game.Get();
  for (auto& car : keywordTrainCarViews)
    if (car) car->Hide();
  if (m) m->PlayAt(m->SoundData.exitTrain, 0.8f);
  if (animator) animator->SetTrigger("move_start");
  Engine::TweenLocalMoveX(transform(), endLocalPosX, moveDuration);
  co_await Engine::WaitForSeconds(moveDuration);
  if (animator) animator->SetTrigger("move_end");
  // Looked up again because the manager may have gone during the drive. Show sets the layer back
  // to 0.
  if (auto* m2 = game.Get(); m2 && m2->railWayObject) m2->railWayObject->SetLayer(13);
}

Engine::Routine KeywordTrainView::OnTutorial(Engine::Ref<KeywordTrainCarView> correct) {
  auto* m = game.Get();
  if (!m) co_return;
  // The cursor demonstration belongs to the first round, index 0; later rounds get the reminder
  // instead.
  if (m->RoundIdx > 0) {
    co_await OnAffordance();
    co_return;
  }
  // The tutorial is paused and taps are off while the prompt is spoken; the two are restored
  // together at the end.
  ExerciseTutorial::Pause();
  m->SetCurrentViewColliders(false);
  if (m->Cursor && correct) {
    m->Cursor->Move(correct->transform()->position(), 0);
    m->Cursor->SetCursor(Common::eCursorType::Touch, 2, {});
  }
  co_await m->SayWait(m->NarrationData.tapTheCorrectWordForTheImage);
  if (!game.Get()) co_return;
  ExerciseTutorial::Resume();
  m->SetCurrentViewColliders(true);
}

Engine::Routine KeywordTrainView::OnAffordance() {
  auto* m = game.Get();
  if (!m) co_return;
  // Next is asked on every call, as it decides whether this reminder speaks. The cars animate
  // either way.
  bool speaks = affordanceCount.Next();
  for (auto& car : keywordTrainCarViews)
    if (car && car->animator) car->animator->SetTrigger("affordance");
  if (!speaks) co_return;
  ExerciseTutorial::Pause();
  m->SetCurrentViewColliders(false);
  co_await m->SayWait(m->NarrationData.tapTheCorrectWordForTheImage);
  // Without a current tutorial the routine ends here and leaves taps as they are, so a late prompt
  // doesn't turn them on for a round that is over.
  if (!game.Get() || !ExerciseTutorial::Tutorial()) co_return;
  ExerciseTutorial::Resume();
  m->SetCurrentViewColliders(true);
}

void WritingBackgroundView::Show() {
  for (auto& a : animators)
    if (a) a->SetTrigger("show");
}

void WritingBackgroundView::Hide() {
  for (auto& a : animators)
    if (a) a->SetTrigger("hide");
}

// ---- the letter train ----

void AlphabetTrainCarView::Initialize(char c, bool showChain) {
  completed = false;
  if (letter) {
    // The letter starts faint, at defaultColorAlpha, and CompleteOne brings it to
    // completeColorAlpha.
    letter->text = std::string(1, c);
    letter->color.a = defaultColorAlpha;
  }
  if (chain) chain->SetActive(showChain);
}

void AlphabetTrainCarView::CompleteOne() {
  completed = true;
  if (letter) letter->color.a = completeColorAlpha;
  if (animator) animator->SetTrigger("complete_one");
}

void AlphabetTrainView::Awake() {
  centerLocalPosX = transform()->localPosition().x;
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({startLocalPosX, p.y, p.z});
  // The templates are only copied from, so they are hidden; MakeCars activates each copy.
  for (auto& car : carTemplates)
    if (car) car->gameObject()->SetActive(false);
}

// The distance from the first car to the last: 4 cars at 1.064 span 3.192. The empty case is
// handled apart because size() - 1 would wrap around on an unsigned zero.
float AlphabetTrainView::TrainDistance() const {
  return carViews.empty() ? 0 : carDistance * static_cast<float>(carViews.size() - 1);
}

void AlphabetTrainView::SetCarsTrigger(const std::string& trigger) {
  for (auto& car : carViews)
    if (car && car->animator) car->animator->SetTrigger(trigger);
}

void AlphabetTrainView::MakeCars(const Keyword& keyword) {
  // The cars of the last word are destroyed first, then their references dropped, so carViews
  // holds the current word alone.
  for (auto& car : carViews)
    if (car) Engine::Destroy(car->gameObject());
  carViews.clear();
  if (carTemplates.empty()) return;
  const auto& word = keyword.keyword;
  for (size_t i = 0; i < word.size(); ++i) {
    // With 3 templates, letters 0 and 3 both copy template 0.
    auto& from = carTemplates[i % carTemplates.size()];
    if (!from) continue;
    auto* object = Engine::Instantiate(from->gameObject(), transform());
    object->SetActive(true);
    auto p = object->transform()->localPosition();
    // Cars are laid out to the right from the train's own origin, so car 2 sits at 2.128.
    object->transform()->SetLocalPosition({carDistance * static_cast<float>(i), p.y, p.z});
    auto* car = object->GetComponent<AlphabetTrainCarView>();
    car->Initialize(word[i], i + 1 < word.size());
    carViews.push_back(car);
  }
}

Engine::Routine AlphabetTrainView::Show(Keyword keyword) {
  MakeCars(keyword);
  if (auto* m = game.Get()) m->PlayAt(m->SoundData.appearTrain, 0.8f);
  SetCarsTrigger("move");
  auto p = transform()->localPosition();
  transform()->SetLocalPosition({startLocalPosX, p.y, p.z});
  // Car 0 sits at the train's origin, so stopping half the span left of the centre puts the word
  // in the middle. For 3 cars the span is 2.128, the origin stops 1.064 to the left and the middle
  // car is at the centre.
  Engine::TweenLocalMoveX(transform(), centerLocalPosX - TrainDistance() / 2, moveDuration);
  co_await Engine::WaitForSeconds(moveDuration);
  SetCarsTrigger("idle");
}

Engine::Routine AlphabetTrainView::Hide() {
  if (auto* m = game.Get()) m->PlayAt(m->SoundData.exitTrain, 0.8f);
  SetCarsTrigger("move");
  // Goes farther by the whole span so the last car reaches the end point too: with an end of -10
  // and 3 cars the origin stops at -12.128 and the last car at -10.
  Engine::TweenLocalMoveX(transform(), endLocalPosX - TrainDistance(), moveDuration);
  co_await Engine::WaitForSeconds(moveDuration);
  SetCarsTrigger("idle");
}

Engine::Routine AlphabetTrainView::CompleteOne(int index) {
  // The sign is tested before the cast, since a negative index would become a huge unsigned one.
  // An index out of range marks no car, but the sound and the wait still follow.
  if (index >= 0 && static_cast<size_t>(index) < carViews.size() && carViews[static_cast<size_t>(index)])
    carViews[static_cast<size_t>(index)]->CompleteOne();
  if (auto* m = game.Get()) m->PlayOnce(m->SoundData.completeWritingAlphabet);
  co_await Engine::WaitForSeconds(1);
}

Engine::Routine AlphabetTrainView::CompleteAll() {
  auto* m = game.Get();
  if (m && m->WritingBackground) m->WritingBackground->Hide();
  co_await Engine::WaitForSeconds(1);
  // The word isn't waited for; it is spoken while the cars animate in turn. A word of 4 letters
  // takes 1 + 4 x 0.1 + 1 = 2.4 seconds in all.
  if (auto* m2 = game.Get()) m2->SayKeyword(m2->answer);
  for (auto& car : carViews) {
    if (car && car->animator) car->animator->SetTrigger("complete_all");
    co_await Engine::WaitForSeconds(0.1f);
  }
  co_await Engine::WaitForSeconds(1);
}

// ---- the manager ----

// The sound folder follows the type of the exercise the launcher opened for this scene.
StemNatureWritingManager::StemNatureWritingManager()
    : WritingManager(ExerciseLaunch::Take().exercise.exerciseType == 102 ? NATURE_SOUND_BUNDLE_NAME
                                                                         : STEM_SOUND_BUNDLE_NAME,
                     "StemNatureWriting") {}

// The order matters: the parts are found before HandToParts gives them the manager, and Initialize
// comes last because it checks that they were found.
void StemNatureWritingManager::Awake() {
  RegisterInstance();
  TakeExercise();
  BindBack();
  Cursor = Engine::FindObjectOfType<Common::Cursor>(true);
  Questions = Engine::FindObjectOfType<QuestionsView>(true);
  KeywordTrain = Engine::FindObjectOfType<KeywordTrainView>(true);
  WritingBackground = Engine::FindObjectOfType<WritingBackgroundView>(true);
  AlphabetTrain = Engine::FindObjectOfType<AlphabetTrainView>(true);
  Painting = Engine::FindObjectOfType<StemNatureWritingView>(true);
  HandToParts();
  for (auto* fitted : Engine::FindObjectsOfType<VeskCamera>())
    fitted->CalculateAndApplySize(minCameraSize, maxCameraSize);
  Initialize();
}

// Until this has run the parts have no manager, and their Select methods and
// KeywordTrainView::Show return without doing anything.
void StemNatureWritingManager::HandToParts() {
  if (Questions)
    for (auto& view : Questions->questionViews)
      if (view) view->game = this;
  if (KeywordTrain) {
    KeywordTrain->game = this;
    for (auto& car : KeywordTrain->keywordTrainCarViews)
      if (car) car->game = this;
  }
  if (AlphabetTrain) AlphabetTrain->game = this;
  if (Painting) Painting->game = this;
  if (auto* brush = Engine::FindObjectOfType<StemNatureWritingBrush>(true)) brush->game = this;
}

bool StemNatureWritingManager::Initialize() {
  exerciseType = launch().exercise.exerciseType;
  Activities::RowChecks need;
  need(exerciseType == 101 || exerciseType == 102, "an exercise of type 101 or 102");
  // Stops before the lookup, because GetData has a table for these two types only.
  if (!Accept(need)) return false;
  auto data = GetData(exerciseType, exerciseID);
  // The remaining needs all read the row, so a missing one ends the checks here. From this point
  // failures are gathered and judged together.
  if (!Require(data.has_value(), "row exists")) return false;
  need(static_cast<bool>(Questions && KeywordTrain && WritingBackground && AlphabetTrain && Painting),
       "the scene's pictures, trains, background and painting");
  Needs(need, *data);
  std::string failure;
  auto built = Build(*data, failure);
  if (!built) need(false, failure);
  // One keyword: the other car's word comes from the row before, which must hold as well.
  if (data->keyword.size() == 1) {
    // The row before is the one with the key one lower, in the same table: 204 for exercise 205.
    auto previous = GetData(exerciseType, exerciseID - 1);
    std::optional<StemNatureWritingData> before;
    if (previous) {
      Activities::RowChecks checks;
      Needs(checks, *previous);
      std::string ignored;
      // The earlier row passes the same needs and count rules as this one. Its own message is
      // dropped, as the single need below reports the failure.
      if (checks.ok()) before = Build(*previous, ignored);
    }
    need(before.has_value(), "the row before for a row of one keyword");
    if (before) previousKeywords_ = before->keywords;
  }
  // A failed build has added a failed need above, so past this line built holds a value and can be
  // read.
  if (!Accept(need)) return false;
  row_ = *data;
  SoundData = built->SoundData;
  NarrationData = built->NarrationData;
  BeginRounds(built->keywords);
  return true;
}

void StemNatureWritingManager::Start() {
  // A refused exercise plays no intro and enters no state.
  if (refused()) return;
  StartRoutine(SceneStart());
}

void StemNatureWritingManager::OnCorrectKeyword() { ChangeTo<WritingState>(); }

Engine::Routine StemNatureWritingManager::SceneStart() {
  Engine::Ref<StemNatureWritingManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, row_.introSentence, row_.outroSentence,
                row_.introSentenceAudio, row_.outroSentenceAudio, [self] {
                  if (self) self->introFinished_ = true;
                });
  // The gauge, the music and the first round are held back until the intro's callback sets
  // introFinished_.
  Engine::WaitUntil introEnded([self] { return !self || self->introFinished_; });
  co_await introEnded;
  if (countingUI) countingUI->PlayGuageCount();
  PlayLoop(SoundData.background, 0.8f);
  co_await stateMachine.Change(std::make_shared<StartState>());
  // The first change to play is made here; the later ones come from the Move step.
  co_await stateMachine.Change(std::make_shared<PlayState>());
}

void StemNatureWritingManager::PlayAt(const std::string& sound, float volume, Action onComplete) const {
  // No sound still counts as finished: the callback runs at once, so whatever was chained to it
  // isn't left waiting.
  if (sound.empty()) {
    if (onComplete) onComplete();
    return;
  }
  EngineExtension::PlayOneShotSound(sound, soundFolder(), volume, SoundManager::FindIndex(),
                                    std::move(onComplete));
}

void StemNatureWritingManager::SetCurrentViewColliders(bool on) {
  if (Questions) Questions->SetColliders(on);
  if (KeywordTrain) KeywordTrain->SetColliders(on);
}

void StemNatureWritingManager::HideCursor() {
  if (!Cursor) return;
  Cursor->SetCursor(Common::eCursorType::None, 0, {});
  // The cursor is also put back at its anchor, since the tutorial moved it onto a car. The cast
  // gives null for a transform that isn't a RectTransform, and the position is then left alone.
  if (auto* rect = dynamic_cast<Engine::RectTransform*>(Cursor->transform()))
    rect->SetAnchoredPosition({0, 0});
}

// A row of one keyword has no second word of its own, so it gets a single round, index 0, with a
// wrong word drawn from the row before. Other rows leave the choice to CalculateQuestionKeywords.
std::optional<std::vector<Keyword>> StemNatureWritingManager::RoundChoicesOf(int round) {
  if (Keywords().size() != 1) return CalculateQuestionKeywords(round, 1);
  if (round != 0 || previousKeywords_.empty()) return std::nullopt;
  answer = Keywords()[0];
  // The index relies on Range leaving out its upper bound: for 3 earlier keywords it gives 0, 1 or
  // 2.
  std::vector<Keyword> choices = {answer, previousKeywords_[static_cast<size_t>(Engine::Random::Range(
                                              0, static_cast<int>(previousKeywords_.size())))]};
  // Without the shuffle the right word would be in the first car each time.
  Activities::Shuffle(choices);
  return choices;
}

Engine::Routine StemNatureWritingManager::EnterStep(WritingStep step) {
  switch (step) {
    case WritingStep::Start:
      co_await Engine::NextFrame();
      break;
    case WritingStep::Play: {
      // Counted up before use, so the tests for RoundIdx == 0 below mean the first round.
      ++RoundIdx;
      // Must come before the picture and the train are shown, as both depend on the answer chosen
      // for this round. No choices become an empty list.
      auto choices = RoundChoicesOf(RoundIdx).value_or(std::vector<Keyword>{});
      if (Questions) co_await Questions->Show(answer);
      if (KeywordTrain) co_await KeywordTrain->Show(std::move(choices));
      // Taps open last, after the train has stopped and, in the first round, after the prompt has
      // been spoken.
      SetCurrentViewColliders(false);
      if (RoundIdx == 0) co_await SayWait(NarrationData.tapTheCorrectWordForTheImage);
      SetCurrentViewColliders(true);
      break;
    }
    case WritingStep::Writing:
      if (WritingBackground) WritingBackground->Show();
      // The letter train has arrived before the prompt and the painting begin; the prompt is again
      // for the first round alone.
      if (AlphabetTrain) co_await AlphabetTrain->Show(answer);
      if (RoundIdx == 0) co_await SayWait(NarrationData.writeTheWordWithYourFinger);
      if (Painting) co_await Painting->Show(answer);
      break;
    case WritingStep::Move:
      // With a RoundCount of 3, rounds 0 and 1 lead to another play state, and round 2 gives 3 <
      // 3, which is false, and ends the exercise.
      if (RoundIdx + 1 < RoundCount)
        co_await stateMachine.Change(std::make_shared<PlayState>());
      else
        co_await stateMachine.Change(std::make_shared<EndState>());
      break;
    case WritingStep::End:
      co_await Engine::NextFrame();
      ExerciseTutorial::StopTutorial();
      FinishWithOutro();
      break;
  }
}

Engine::Routine StemNatureWritingManager::ExitStep(WritingStep step) {
  if (step == WritingStep::Play) {
    ExerciseTutorial::StopTutorial();
    HideCursor();
    // Only taps are turned off here; the picture stays in view while its word is written and is
    // hidden when the writing step ends.
    if (Questions) Questions->SetColliders(false);
    if (KeywordTrain) co_await KeywordTrain->Hide();
  } else if (step == WritingStep::Writing) {
    ExerciseTutorial::StopTutorial();
    // The counter moves when the writing is left, so a round counts once both its tapping and its
    // writing are done.
    if (countingUI) countingUI->Counting(true, {});
    if (AlphabetTrain) co_await AlphabetTrain->Hide();
    if (Questions) co_await Questions->Hide();
  } else {
    co_await Engine::NextFrame();
  }
}

}  // namespace StemNatureWriting
