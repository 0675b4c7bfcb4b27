/*
 * Runs the game from intro to outro: the child taps a keyword star, then drags nine stars into the
 * sky while they are counted. The manager checks its row, plays the intro and hands over to the
 * tutorial, which shows the bar and finally unlocks dragging. Each star handles its own drag and
 * calls back through its host to count, speak, check for the end and record. Two locks work
 * together: the manager's touch flag admits one drag at a time, and a star's `isReturn` keeps it
 * out while it glides or once it is placed. Most waits are coroutines, so the order of statements
 * around them decides what the child can do meanwhile.
 */
#include "activities/counting/nine_stars/NumbersStarGameManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Layout.h"

using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace ZentriExerciseNumbersStar {

namespace {
std::string TextOf(const std::optional<std::string>& column) { return column.value_or(""); }
// Past the end this returns a shared empty string, which PlayOneShot ignores, so a short list
// leads to silence and not to a bad access.
const std::string& At(const std::vector<std::string>& list, size_t i) {
  static const std::string none;
  return i < list.size() ? list[i] : none;
}
}  // namespace

// ---- the manager ----

NumbersStarGameManager::NumbersStarGameManager()
    : ActivityManager("Sounds_zentri_counting", "NumbersStarGameManager") {}

void NumbersStarGameManager::Awake() {
  RegisterInstance();
  // The bar, its nine stars and the tutorial, found under the canvas by name.
  if (canvas) {
    if (auto* bar = canvas->transform()->Find("UnderBar")) {
      underBar = bar;
      std::vector<Engine::Ref<NumbersStarExample>> found;
      for (int i = 0; i < answerNumber; ++i)
        if (auto* star = bar->Find("Star_" + std::to_string(i)))
          if (auto* example = star->GetComponent<NumbersStarExample>()) found.emplace_back(example);
      // Taken over only if all nine were found; otherwise the list set from outside stays.
      // Position i then holds "Star_i", which is what lets star indexes be used directly on this
      // list.
      if (static_cast<int>(found.size()) == answerNumber) examples = std::move(found);
    }
    if (auto* tutorial = canvas->transform()->Find("Tutorial"))
      if (auto* t = tutorial->GetComponent<NumbersStarTutorial>()) tuto = t;
  }
  // The stars and the tutorial reach the game only through `host`; a star without one ignores
  // drags.
  for (auto& star : examples)
    if (star) star->host = this;
  if (tuto) tuto->host = this;
  TakeExercise();
  BindBack(BackRule{});
  if (!lineData) lineData = GetComponent<LineDataCollection>();
  // Holds the indexes 0 to 8 of the stars not yet placed.
  countList.emplace();
  for (int i = 0; i < answerNumber; ++i) countList->push_back(i);
  SetStarTouchState(false);
  // Switching the bar off here means that showing it later enables the stars anew, and so starts
  // their growing at that moment.
  if (underBar) underBar->gameObject()->SetActive(false);
}

void NumbersStarGameManager::OnDestroy() {
  SoundManager::AllStop();
  ActivityManager::OnDestroy();
}

void NumbersStarGameManager::OnLeaving() { SoundManager::AllStop(); }

void NumbersStarGameManager::Start() {
  // Without its canvas there is nothing to drag the stars on: the scene is left at once.
  if (!canvas) {
    Debug::LogError("NumbersStarGameManager : no canvas");
    LessonRoot::BeforeSceneChange();
    return;
  }
  // An id of 0 means no exercise was given and is treated like a missing row.
  auto row = exerciseID != 0 ? Orvane::MasterTableZentriCounting::GetInfo(exerciseID) : nullptr;
  Engine::Ref<NumbersStarGameManager> self = this;
  if (!row) {
    // The frame with empty texts: it plays no intro, so the game never starts.
    Require(false, "row exists");
    SequenceManager::SetSequence(SequenceManager::CharacterIndex::tamsin, "", {}, "", {}, [self] {
      // `countInfo` stays unset on this path, and SequenceCallBack reads it without a test, so the
      // callback must not go through.
      if (self && self->countInfo) self->SequenceCallBack();
    });
    return;
  }
  RowChecks need;
  // Three, because the praise sounds are taken in turn modulo 3; eight below, because the ninth
  // number has its own fixed sound.
  need(row->CorrectAnswerAudio.size() >= 3, "three CorrectAnswerAudio");
  need(row->CompleteAudio.size() >= 8, "eight CompleteAudio");
  // These are spoken only by the tap hint and the drag prompt of a first play, so a replay may
  // lack them.
  if (launch().tutorial) {
    need(row->GuidanceAudio.size() >= 2, "two GuidanceAudio");
    need(!row->GuidanceSentence.empty(), "one GuidanceSentence");
  }
  need(examples.size() == answerNumber && tuto, "nine stars and the tutorial");
  need.FrameColumns(TextOf(row->IntroSentence), TextOf(row->IntroSentenceAudio), row->CloseSentence,
                    row->CloseSentenceAudio);
  if (!Accept(need)) return;
  // Stored before the sequence starts, as the callback and all later sounds read from it.
  countInfo = *row;
  StartSequence(SequenceManager::CharacterIndex::tamsin, TextOf(row->IntroSentence), row->CloseSentence,
                TextOf(row->IntroSentenceAudio), row->CloseSentenceAudio, [self] {
                  if (self) self->SequenceCallBack();
                });
}

void NumbersStarGameManager::PlayOneShot(const std::string& sound) const {
  if (!sound.empty()) EngineExtension::PlayOneShotSound(sound, numberStarSoundPath, 0);
}

void NumbersStarGameManager::SequenceCallBack() {
  if (!TextOf(countInfo->Bgm).empty())
    EngineExtension::PlaySound(TextOf(countInfo->Bgm), numberStarSoundPath, true, 1);
  tuto->StartFirstTutorial();
}

void NumbersStarGameManager::Affordance() {
  if (!countList || countList->empty()) return;
  // The list is drawn from, not the range 0 to 8, so a placed star never blinks: with 2, 5 and 7
  // left, a draw of 1 gives star 5.
  int index = (*countList)[Engine::Random::Range(0, static_cast<int>(countList->size()))];
  examples[index]->StartBlink();
}

void NumbersStarGameManager::StopBlinkAll() {
  for (auto& star : examples)
    if (star) star->StopBlink();
}

// Callers wait for this before unlocking the stars, since a wrong drop glides back to the origin
// stored at its end.
Engine::Routine NumbersStarGameManager::ShowUnderBar() {
  auto* row = underBar->GetComponent<Engine::HorizontalLayoutGroup>();
  // On before the bar appears, so the layout places the stars while they grow.
  if (row) row->SetEnabled(true);
  underBar->gameObject()->SetActive(true);
  co_await Engine::WaitForSeconds(1);
  // From here the stars move on their own: the row lets go of them.
  if (row) row->SetEnabled(false);
  // Read only after the layout has had its second; earlier the stars might not stand in their
  // final places.
  for (auto& star : examples) star->SetOriginPosition();
}

Engine::Routine NumbersStarGameManager::PlayCurrentNumberSound() {
  // Copied, so that both sounds and the report belong to the same number across the waits. It must
  // be at least 1, which holds because a star is counted before this is asked for.
  const int n = numberCount;
  canTouch_ = false;
  // Star 1 takes sound 0, star 5 sound 1 and star 9 sound 2.
  PlayOneShot(At(countInfo->CorrectAnswerAudio, (n - 1) % 3));
  co_await Engine::WaitForSeconds(0.8f);
  PlayOneShot(n <= 8 ? At(countInfo->CompleteAudio, n - 1) : std::string(kNineStars));
  ReportAudio(std::to_string(n));
  co_await Engine::WaitForSeconds(0.7f);
  // Dragging is locked for 0.8 + 0.7 = 1.5 s, so the next star can't talk over this number.
  canTouch_ = true;
}

void NumbersStarGameManager::PlayWrongSound() { PlayOneShot(TextOf(countInfo->WrongAnswerAudio)); }

void NumbersStarGameManager::UseExampleIndex(int index) {
  if (countList) {
    countList->erase(std::remove(countList->begin(), countList->end(), index), countList->end());
    // Emptied means reset: Affordance then has nothing left to blink.
    if (countList->empty()) countList.reset();
  }
  ++numberCount;
}

void NumbersStarGameManager::SetStarTouchState(bool on) {
  // Without raycasts the images receive no pointer events, so no drag can begin at all.
  for (auto& star : examples)
    if (star)
      if (auto* image = star->GetComponent<Engine::Image>()) image->raycastTarget = on;
}

Engine::Routine NumbersStarGameManager::IsFinishedGame() {
  // Asked after each placed star, but goes on only at the ninth.
  if (numberCount < answerNumber) co_return;
  co_await Engine::WaitForSeconds(2);
  finished_ = true;
  FinishWithOutro();
}

void NumbersStarGameManager::AnswerDataCollection(bool isCorrect) {
  AnswerData data;
  if (lineData) data.line = lineData->GetLineData();
  data.isCorrect = isCorrect;
  LogRecord(data);
}

// ---- a star ----

Engine::RectTransform* NumbersStarExample::rt() const {
  return dynamic_cast<Engine::RectTransform*>(transform());
}

Engine::Transform* NumbersStarExample::Outline() const {
  return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

void NumbersStarExample::OnEnable() {
  const std::string& name = gameObject()->name();
  // "Star_7" gives 7; a name without an underscore leaves the index as it was.
  if (auto at = name.find('_'); at != std::string::npos) index = std::atoi(name.c_str() + at + 1);
  // A placed star keeps its size if it is enabled again; the others start from nothing and grow.
  if (placed_) return;
  transform()->SetLocalScale(Engine::Vector3{});
  growing_ = true;
}

void NumbersStarExample::Update() {
  if (!growing_) return;
  float s = transform()->localScale().x;
  // Each frame closes a share of the remaining gap, a tenth at 0.02 s. The cap of 1 keeps a long
  // frame from overshooting, and the snap at 0.999 ends a growth that would never quite arrive,
  // after roughly 1.4 s.
  s += (1 - s) * std::min(1.0f, Engine::Time::deltaTime() * 5);
  if (s > 0.999f) {
    s = 1;
    growing_ = false;
  }
  transform()->SetLocalScale({s, s, s});
}

void NumbersStarExample::SetOriginPosition() {
  auto p = transform()->localPosition();
  originPosition = {p.x, p.y};
}

void NumbersStarExample::OnBeginDrag(Engine::PointerEventData&) {
  auto* m = host.Get();
  if (!m || !isReturn || !m->CanTouch()) return;
  if (auto* line = m->LineData()) line->StartDataCollection();
  m->StopBlinkAll();
  // Taken away for the length of the drag, so a second finger can't pick up another star.
  m->SetCanTouch(false);
  // Drawn over its neighbours while dragged. This changes the order of the bar's children, so a
  // star's child position says nothing about its index.
  transform()->SetAsLastSibling();
  dragged_ = true;
}

void NumbersStarExample::OnDrag(Engine::PointerEventData& data) {
  // `dragged_` is set only by an accepted begin, so the moves of a refused drag are ignored.
  if (!dragged_ || !isReturn) return;
  Engine::Vector3 world;
  if (Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rt(), data.position,
                                                                       data.pressEventCamera(), world))
    transform()->SetPosition(world);
}

void NumbersStarExample::OnEndDrag(Engine::PointerEventData& data) {
  auto* m = host.Get();
  if (!m || !dragged_ || !isReturn) return;
  dragged_ = false;
  // Cleared for both outcomes: a placed star never gets it back, a wrong one only when its glide
  // has ended.
  isReturn = false;
  std::vector<Engine::RaycastResult> hits;
  if (auto* canvas = m->DropCanvas())
    if (auto* raycaster = canvas->GetComponent<Engine::GraphicRaycaster>()) raycaster->Raycast(data, hits);
  // Any hit will do, not just the first, because the dragged star lies on top under the pointer.
  bool right = std::any_of(hits.begin(), hits.end(), [](const Engine::RaycastResult& hit) {
    return hit.gameObject && hit.gameObject->name() == "TouchPlace";
  });
  if (right) {
    placed_ = true;
    // Counting comes first: the spoken number and the check for the end both read the count it
    // raises.
    m->UseExampleIndex(index);
    m->SayCurrentNumber();
    if (shineStar)
      if (auto* image = GetComponent<Engine::Image>()) image->SetSprite(shineStar);
    transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    m->CheckFinished();
    m->AnswerDataCollection(true);
    return;
  }
  m->PlayWrongSound();
  StartRoutine(GlideBack());
  // Given back at once, so another star can be taken while this one is still gliding home.
  m->SetCanTouch(true);
  m->AnswerDataCollection(false);
}

Engine::Routine NumbersStarExample::GlideBack() {
  for (;;) {
    Engine::Vector3 p = transform()->localPosition();
    Engine::Vector3 to{originPosition.x, originPosition.y, 0};
    if (Engine::Vector3::Distance(p, to) <= 0.1f) break;
    // Covers a share of the rest each frame, so it slows down near home. At 60 frames a second, a
    // drop 50 away takes about 72 frames, or 1.2 s, to come within 0.1.
    transform()->SetLocalPosition(p + (to - p) * std::min(1.0f, Engine::Time::deltaTime() * 5));
    co_await Engine::NextFrame();
  }
  isReturn = true;
}

void NumbersStarExample::StartBlink() {
  // Ends a blink still running, so two routines never switch the same outline.
  StopBlink();
  blink_ = StartRoutine(BlinkStar());
}

void NumbersStarExample::StopBlink() {
  if (blink_.IsRunning()) StopRoutine(blink_);
  // Stopping in mid-pulse would leave the outline lit, so it is switched off here as well.
  if (auto* outline = Outline()) outline->gameObject()->SetActive(false);
}

Engine::Routine NumbersStarExample::BlinkStar() {
  // Two pulses, half a second on and half a second off, two seconds in all.
  for (int i = 0; i < 2; ++i) {
    if (auto* outline = Outline()) outline->gameObject()->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (auto* outline = Outline()) outline->gameObject()->SetActive(false);
    co_await Engine::WaitForSeconds(0.5f);
  }
}

// ---- the tutorial ----

Engine::Transform* NumbersStarTutorial::Child(const char* name) const {
  for (int i = 0; i < transform()->childCount(); ++i)
    if (transform()->GetChild(i)->gameObject()->name() == name) return transform()->GetChild(i);
  return nullptr;
}

void NumbersStarTutorial::OnEnable() {
  if (auto* star = Child("Star")) anim_star = star->GetComponent<Engine::Animator>();
  if (auto* hand = Child("hand")) anim_hand = hand->GetComponent<Engine::Animator>();
  // The hand stays hidden until HandAnimation shows it.
  for (int i = 0; i < transform()->childCount(); ++i)
    if (transform()->GetChild(i)->gameObject()->name() == "hand")
      transform()->GetChild(i)->gameObject()->SetActive(false);
}

void NumbersStarTutorial::HideKeyword() {
  if (anim_star) anim_star->SetTrigger("hide");
  // Gone once its hide has played.
  Engine::Ref<Engine::Animator> star = anim_star;
  // As long as the "hide" animation given to the keyword star when the scene is built.
  EngineExtension::WaitForSeconds(this, 0.5f, [star] {
    if (star) star->gameObject()->SetActive(false);
  });
}

void NumbersStarTutorial::StartFirstTutorial() {
  auto* m = host.Get();
  if (m && m->FirstPlay())
    TapHint();
  else
    ShowKeyword();
}

void NumbersStarTutorial::ShowKeyword() {
  if (auto* star = Child("Star")) star->gameObject()->SetActive(true);
  if (anim_star) anim_star->SetTrigger("show");
  // On a replay the tap counts at once; with `usingTuto` false, neither the repeated hint nor the
  // demonstration runs.
  canClick = true;
  usingTuto = false;
}

void NumbersStarTutorial::TapHint() {
  auto* m = host.Get();
  if (auto* star = Child("Star")) star->gameObject()->SetActive(true);
  if (anim_star) anim_star->SetTrigger("show");
  m->PlayOneShot(At(m->Info().GuidanceAudio, 0));
  NumbersStarGameManager::ReportAudio(At(m->Info().GuidanceSentence, 0));
  fTime = 0;
  Engine::Ref<NumbersStarTutorial> self = this;
  // The Ref goes in as a parameter, not as a capture: parameters are copied into the coroutine,
  // while the lambda object is gone once this statement ends.
  StartRoutine([](Engine::Ref<NumbersStarTutorial> self) -> Engine::Routine {
    co_await self->HandAnimation();
    if (!self) co_return;
    // Set only after the hand's three seconds, so an earlier tap does nothing and the idle timer
    // doesn't run yet.
    self->canClick = true;
    self->usingTuto = true;
  }(self));
}

Engine::Routine NumbersStarTutorial::HandAnimation() {
  co_await Engine::WaitForSeconds(1);
  if (auto* hand = Child("hand")) hand->gameObject()->SetActive(true);
  if (anim_hand) anim_hand->SetTrigger("fadein");
  co_await Engine::WaitForSeconds(2);
  if (anim_hand) anim_hand->SetTrigger("fadeout");
}

void NumbersStarTutorial::Update() {
  // Counts idle time only on a first play and only while the tap is awaited; the tap clears
  // `canClick` and ends the repeats.
  if (!canClick || !usingTuto) return;
  fTime += Engine::Time::deltaTime();
  if (fTime <= clickTimer) return;
  auto* m = host.Get();
  m->PlayOneShot(At(m->Info().GuidanceAudio, 0));
  NumbersStarGameManager::ReportAudio(At(m->Info().GuidanceSentence, 0));
  StartRoutine(HandAnimation());
  fTime = 0;
}

void NumbersStarTutorial::FinishFirstTutorial() {
  auto* m = host.Get();
  if (!canClick || !m) return;
  // Cleared before anything is played or started, so a double tap can't run AfterTap twice.
  canClick = false;
  const std::string sound = TextOf(m->Info().ObjectAudio);
  if (!sound.empty()) {
    m->PlayOneShot(sound);
    NumbersStarGameManager::ReportAudio(sound);
  }
  StartRoutine(AfterTap());
}

Engine::Routine NumbersStarTutorial::AfterTap() {
  auto* m = host.Get();
  if (usingTuto) {
    if (anim_star) anim_star->SetTrigger("click");
    canClick = false;
    if (auto* hand = Child("hand")) hand->gameObject()->SetActive(false);
    co_await Engine::WaitForSeconds(1);
    // The second that follows covers the 0.5 s hide, so the keyword star is gone before the bar
    // comes up.
    HideKeyword();
    co_await Engine::WaitForSeconds(1);
    // The prompt is set up only now, after the keyword step, so its blinking concerns the stars in
    // the bar.
    ExerciseTutorial::CreateExerciseTutorial(
        gameObject(), [] { ExerciseTutorial::OnTouch(); },
        [parts = host] {
          if (auto* game = parts.Get()) game->Affordance();
        },
        m->SoundFolder(), At(m->Info().GuidanceAudio, 1), 0);
    co_await DragDemonstration();
    co_return;
  }
  HideKeyword();
  co_await Engine::WaitForSeconds(1);
  m->PlayOneShot(TextOf(m->Info().StartsoundAudio));
  co_await m->ShowUnderBar();
  // Last, once the bar stands and the origins are stored; both locks have to open before a star
  // can be dragged.
  m->SetStarTouchState(true);
  m->SetCanTouch(true);
}

Engine::Routine NumbersStarTutorial::DragDemonstration() {
  auto* m = host.Get();
  m->PlayOneShot(TextOf(m->Info().StartsoundAudio));
  co_await m->ShowUnderBar();
  auto* hand = Child("dragHand");
  auto* place = Engine::GameObject::Find("TouchPlace");
  // If one of the three is missing, the demonstration is skipped but the stars are still unlocked
  // below, so the game goes on.
  if (hand && place && firstStar) {
    hand->gameObject()->SetActive(true);
    hand->SetPosition(firstStar->transform()->position());
    auto local = hand->localPosition();
    // Set 30 lower, so the hand starts just below the star's centre and leaves the star visible.
    hand->SetLocalPosition({local.x, local.y - 30, local.z});
    if (auto* image = hand->GetComponent<Engine::Image>()) image->SetColor(Engine::Color::white());
    co_await Engine::WaitForSeconds(0.5f);
    Engine::Vector3 target = place->transform()->position();
    target.z = 0;
    // The hand eases towards the middle of the sky and would never reach it exactly, so within 0.3
    // is close enough.
    while (Engine::Vector3::Distance(hand->position(), target) > 0.3f) {
      hand->SetPosition(hand->position() +
                        (target - hand->position()) * std::min(1.0f, Engine::Time::deltaTime() * 4));
      co_await Engine::NextFrame();
    }
    co_await Engine::WaitForSeconds(0.5f);
    hand->gameObject()->SetActive(false);
  }
  m->SetStarTouchState(true);
  m->SetCanTouch(true);
}

}  // namespace ZentriExerciseNumbersStar
