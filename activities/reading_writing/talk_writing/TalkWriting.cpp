/*
 * Runs an activity in which a missing piece of a sentence is dragged into a bridge and its key
 * word is then typed letter by letter. The manager leads: NextStage makes a stage and resets the
 * keyboard, a right drop calls OnCorrectBridge, which brings the keyboard into view, and the last
 * letter brings the view back to the ground and sends the character on to the next stage or the
 * outro. The parts reach one another through the manager's instance. They share AbleTouch, which
 * gates input, and currentGameCount, which picks the row and places the stage.
 */
#include "activities/reading_writing/talk_writing/TalkWriting.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "activities/common/Shuffles.h"
#include "activities/reading_writing/talk_writing/TalkWritingRules.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"
#include "lessons/frame/SequenceManager.h"
#include "lessons/frame/SequenceScore.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/runtime/Random.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Transform.h"

namespace TalkWriting {

using Helper::AlphabetAni;
using Helper::CharacterAni;
using Helper::Effect;
using Helper::Sound;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Callers that can run while the scene is starting or closing, or after a wait, test the result
// for null.
TalkWritingGameManager* Manager() { return TalkWritingGameManager::Instance(); }

// The tutorial hand shows from its "drag" to its "hide".
void ShowHand(Engine::Animator* hand, bool show) {
  // The image is optional; without one only the animator's trigger is set.
  if (auto* image = hand->GetComponent<Engine::Image>()) image->SetEnabled(show);
  hand->SetTrigger(show ? "drag" : "hide");
}

std::string Lower(std::string text) {
  // The cast matters, as tolower is undefined for the negative values a plain char can hold. Text
  // is changed byte by byte, so only single-byte letters are affected.
  for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Upper(std::string text) {
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

Engine::RectTransform* RectOf(Engine::Component* c) {
  return c ? c->GetComponent<Engine::RectTransform>() : nullptr;
}

// The horizontal extent of a rectangle in world units.
std::pair<float, float> Span(Engine::RectTransform* rect) {
  // Takes the lowest and highest x of all four corners, so the result also holds for a rotated or
  // mirrored rectangle.
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  float lo = corners[0].x, hi = corners[0].x;
  for (auto& c : corners) {
    lo = std::min(lo, c.x);
    hi = std::max(hi, c.x);
  }
  return {lo, hi};
}

// Returns the true distance in the plane, not its square.
float Distance2(Vector2 a, Vector2 b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

}  // namespace

// ---- contacts ----

void TalkWritingContact::Awake() {
  // Contacts list themselves as they wake, so those of stages made during play are found by the
  // character's Update too. The manager has to be registered before they wake.
  if (auto* m = Manager()) m->contacts.push_back(this);
}

// ---- logs ----

void TalkWritingLog::SetText(const std::string& text) {
  if (textObject) textObject->SetText(text);
}

std::string TalkWritingLog::GetText() const { return textObject ? textObject->text() : std::string{}; }

// The width the text asks for, not that of its rectangle. The stage reads it before it sizes the
// logs.
float TalkWritingLog::GetPreferTextSize() const { return textObject ? textObject->preferredWidth() : 0; }

void TalkWritingLog::SetRectSize(float width, float extra) {
  // Log, question box and text all get the same width and keep their own heights. The log itself
  // must have a RectTransform; the other two are optional.
  auto* rect = RectOf(this);
  Vector2 size = rect->sizeDelta();
  rect->SetSizeDelta({width + extra, size.y});
  if (questionBox)
    if (auto* box = questionBox->GetComponent<Engine::RectTransform>()) box->SetSizeDelta({width + extra, size.y});
  if (textObject)
    if (auto* t = RectOf(textObject.Get())) t->SetSizeDelta({width + extra, t->sizeDelta().y});
}

void TalkWritingLog::SetQuestionLogState(bool isGap) {
  // A gap keeps its text but hides it, and its picture turns fully transparent, until OnDrop shows
  // both again. Any other log loses its question box for good and cannot be turned into a gap
  // later.
  if (isGap) {
    if (questionBox) questionBox->SetActive(true);
    if (img) {
      auto c = img->color();
      c.a = 0;
      img->SetColor(c);
    }
    if (textObject) textObject->gameObject()->SetActive(false);
  } else if (questionBox) {
    Engine::Destroy(questionBox.Get());
    questionBox = nullptr;
  }
}

void TalkWritingLog::SetExampleLog(const Helper::AnswerInfo& info) {
  SetText(info.answer);
  audioPath = info.answerAudio;
  isCorrect = info.isCorrect;
}

void TalkWritingLog::PlayAffordanceAnimation() {
  if (anim) anim->SetTrigger("affordance");
}

void TalkWritingLog::OnBeginDrag() {
  auto* m = Manager();
  if (!m) return;
  // Stops a glide home still under way; otherwise it would pull against the finger when the log is
  // caught again in flight.
  StopRoutine(returning_);
  if (!audioPath.empty())
    EngineExtension::PlaySound(audioPath, m->talkWritingSoundPath, false, 0);
  // Reported whether or not the log has a sound file.
  Activities::ActivityBase::ReportAudio(GetText());
  isReturn = false;
  ExerciseTutorial::OnTouch();
}

// There are three outcomes: the right log on the gap fills it, a wrong log on the gap is recorded
// and glides home, and a drop anywhere else glides home without a record.
void TalkWritingLog::OnDrop(Engine::GameObject* target) {
  auto* m = Manager();
  if (!m) return;
  TalkWritingLog* gap = target ? target->GetComponent<TalkWritingLog>() : nullptr;
  if (gap && gap->IsQuestion()) {
    // The gap's hidden text is the piece that is wanted. A right drop therefore records an answer
    // equal to the question, which is how the record is marked correct.
    const std::string question = gap->GetText();
    if (isCorrect) {
      // Only the dragged log's picture and text are hidden; the object goes away with the other
      // examples in OnCorrectBridge. The gap now shows its own text in its place.
      if (img) img->SetEnabled(false);
      if (textObject) textObject->SetEnabled(false);
      gap->questionBox->SetActive(false);
      if (gap->img) gap->img->SetColor(Engine::Color{1, 1, 1, 1});
      if (gap->textObject) gap->textObject->gameObject()->SetActive(true);
      // Adds up the offsets of the log, its row and the stage, because PlayEffect takes a position
      // in an outer frame and not in the row's. The sum holds while none of these parents is
      // scaled or turned.
      Vector3 at = transform()->localPosition() + transform()->parent()->localPosition() +
                   transform()->parent()->parent()->localPosition();
      m->PlayEffect(Effect::ON_ANSWER, at.x, at.y);
      m->DataCollectionOnAnswer(GetText(), question);
      // Removes all examples, this log among them, so the position, the effect and the record have
      // to come first.
      m->OnCorrectBridge();
      ExerciseTutorial::StopTutorial();
      return;
    }
    m->PlaySound(Sound::WRONG);
    m->DataCollectionOnAnswer(GetText(), question);
  }
  // Reached by a wrong drop and by a miss. The timer starts afresh and the log returns to the
  // place noted in CreateExamples.
  ExerciseTutorial::ResetTimer();
  returning_ = StartRoutine(ReturnToInitPosition());
}

Engine::Routine TalkWritingLog::ReturnToInitPosition() {
  while (true) {
    Vector3 p = transform()->localPosition();
    // Covers a share of the remaining way per frame, so the log slows down as it nears home: at 60
    // frames a second it is about 8 percent. The cap at 1 keeps a long frame from overshooting.
    float t = std::min(1.0f, 5 * Engine::Time::deltaTime());
    transform()->SetLocalPosition(p + (originPos - p) * t);
    co_await Engine::EndOfFrame();
    Vector3 d = transform()->localPosition() - originPos;
    // Easing of this kind gets closer without quite arriving, so within half a unit the log is set
    // exactly on its home and the routine ends.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 0.5f) {
      transform()->SetLocalPosition(originPos);
      isReturn = true;
      co_return;
    }
    co_await Engine::NextFrame();
  }
}

// ---- the stage ----

void TalkWritingStage::SetStage(int stage, int answerIdx) {
  // Looked up once and then kept. CreateBridge needs the lower row and CreateExamples the upper
  // one, so this comes before either is started.
  if (!top) top = transform()->Find("top");
  if (!bottom) bottom = transform()->Find("bottom");
  stageCount = stage;
  answerIndex = answerIdx;
  auto* m = Manager();
  // Stage n stands n times stageDistance to the right: the first at 0, the third at twice the
  // distance. The keyboard uses the same rule, which keeps the two in one column.
  transform()->SetLocalPosition({m->stageDistance * static_cast<float>(m->currentGameCount), 0, 0});
  StartRoutine(CreateBridge(m->CurrentWritingInfo().SentenceSet));
}

// Takes the segments by value, because the routine goes on after the call that started it and a
// reference could outlive its list.
Engine::Routine TalkWritingStage::CreateBridge(std::vector<std::string> segments) {
  if (!bottom || !logTemplate) {
    Debug::LogWarning("#### No bridge parts in stage pz check ####");
    co_return;
  }
  // An index outside the segments leaves the answer empty, and the loop below then marks no log as
  // the gap.
  if (answerIndex >= 0 && static_cast<size_t>(answerIndex) < segments.size())
    answer = segments[static_cast<size_t>(answerIndex)];
  std::vector<float> widths;
  // The first pass creates the logs and collects the widths they ask for. Placing them needs a
  // second pass, since the final widths are fitted to the whole bridge and depend on all of the
  // logs.
  for (const auto& segment : segments) {
    auto* log = logTemplate(bottom.Get());
    log->gameObject()->SetName("Log");
    log->SetText(segment);
    widths.push_back(log->GetPreferTextSize());
    bridgeLogs.push_back(log);
  }
  const auto sized = LogWidths(widths, totalBridgeSize);
  // Logs are laid from the bridge's left end, each centred on its own width. For a bridge of 900
  // and widths of 300, 200 and 400 the centres are -300, -50 and 250.
  float x = -totalBridgeSize / 2;
  for (size_t i = 0; i < bridgeLogs.size(); ++i) {
    auto* log = bridgeLogs[i].Get();
    log->SetRectSize(sized[i], 0);
    log->transform()->SetLocalPosition({x + sized[i] / 2, 0, 0});
    x += sized[i];
    if (static_cast<int>(i) == answerIndex) {
      log->SetQuestionLogState(true);
      questionLog = log;
    } else {
      log->SetQuestionLogState(false);
    }
  }
  co_await Engine::EndOfFrame();
  // Moves the gap's box under frontwater and keeps its world position, so it stays over the gap.
  // The log still holds the box, and OnDrop can hide it there.
  if (questionLog && questionLog->questionBox && frontwater)
    questionLog->questionBox->transform()->SetParent(frontwater.Get(), true);
}

std::vector<int> TalkWritingStage::GetMixedSequence(int count) {
  // Gives the numbers from 0 to count - 1 in mixed order by swapping each place with a randomly
  // drawn one. The upper bound of Range is excluded, so the index stays inside; a count of 0 gives
  // an empty list.
  std::vector<int> order;
  for (int i = 0; i < count; ++i) order.push_back(i);
  for (int i = 0; i < count; ++i) std::swap(order[static_cast<size_t>(i)],
                                            order[static_cast<size_t>(Engine::Random::Range(0, count))]);
  return order;
}

// Makes the right example and some wrong ones, spreads them in a row, notes their home places and
// hands their texts to onEnd. QuestionDirect waits for that call before it lets touches in.
Engine::Routine TalkWritingStage::CreateExamples(std::function<void(std::vector<std::string>)> onEnd) {
  auto* m = Manager();
  const auto& row = m->CurrentWritingInfo();
  if (!top || !logTemplate) {
    Debug::LogWarning("#### No bridge parts in stage pz check ####");
    co_return;
  }
  const auto mixed = GetMixedSequence(static_cast<int>(row.WrongText.size()));
  std::vector<Helper::AnswerInfo> infos{{answer, row.AnswerAudio.empty() ? "" : row.AnswerAudio[0], true}};
  // Starts at 1 because the right answer already fills the first of the fixedExampleCount places.
  // The audio list may be shorter than the texts; such an example gets an empty path, and
  // OnBeginDrag then plays nothing.
  for (size_t i = 1; i < static_cast<size_t>(fixedExampleCount) && i < mixed.size(); ++i) {
    auto w = static_cast<size_t>(mixed[i]);
    infos.push_back({row.WrongText[w], w < row.WrongAudio.size() ? row.WrongAudio[w] : "", false});
  }
  float widest = 0;
  for (const auto& info : infos) {
    auto* log = logTemplate(top.Get());
    log->SetExampleLog(info);
    exampleLogs.push_back(log);
    if (info.isCorrect) answerLog = log;
    widest = std::max(widest, log->GetPreferTextSize());
  }
  for (auto& ref : exampleLogs) {
    auto* log = ref.Get();
    // All examples take the width of the widest, plus 60 of room, so width does not set the answer
    // apart and one step fits the whole row.
    log->SetRectSize(widest, 60);
    log->isExample = true;
    if (log->anim) log->anim->SetEnabled(true);
    log->SetQuestionLogState(false);
    // The piece gets no tap handler; the log's own methods handle the start of a drag and the
    // drop.
    auto* piece = Activities::DragPieceFor(log, static_cast<void (TalkWritingLog::*)()>(nullptr),
                                           &TalkWritingLog::OnBeginDrag, &TalkWritingLog::OnDrop);
    piece->onPress = {};
    piece->settings.returnHomeOnTap = false;
    // Asked at each press, so the examples lock and unlock with AbleTouch. The manager is looked
    // up anew each time instead of being captured.
    piece->mayPress = [](const Activities::DragPiece&) {
      auto* mm = Manager();
      return mm && mm->AbleTouch;
    };
    // Only the gap counts as a drop target, not the other logs of the bridge.
    piece->dropTest = [](Engine::GameObject* hit) {
      auto* log = hit ? hit->GetComponent<TalkWritingLog>() : nullptr;
      return log && log->IsQuestion();
    };
  }
  // Each example has an even chance of moving to the front. The right one is made first and would
  // otherwise always stand leftmost.
  for (auto& ref : exampleLogs)
    if (Engine::Random::Range(0, 2) == 1) ref->transform()->SetAsFirstSibling();
  // The row's places, in sibling order.
  const float step = widest + 60 + 80;
  // Counts every child of the row and not just the new logs, so nothing else may be kept under
  // `top`.
  const int n = top->childCount();
  for (int i = 0; i < n; ++i)
    top->GetChild(i)->SetLocalPosition({(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * step, 0, 0});
  co_await Engine::EndOfFrame();
  for (auto& ref : exampleLogs) {
    // The home is noted once, after the places above are set. ReturnToInitPosition glides back to
    // it, so a later change of place would need a new home as well.
    if (!ref->homeSet) {
      ref->originPos = ref->transform()->localPosition();
      ref->homeSet = true;
    }
  }
  m->PlaySound(Sound::SHOW_EXAMPLES);
  std::vector<std::string> texts;
  for (auto& ref : exampleLogs) texts.push_back(ref->GetText());
  onEnd(texts);
}

// Opens the stage's question in a fixed order: greeting, examples, a new record, then touches, and
// last the tutorial and the music.
Engine::Routine TalkWritingStage::QuestionDirect() {
  auto* m = Manager();
  co_await Engine::WaitForSeconds(1);
  m->Character->SetAnimation(CharacterAni::HI);
  m->PlaySound(Sound::KIVO_SMILE);
  co_await Engine::WaitForSeconds(2);
  // Shared, because another routine fills them in through the callback; both sides keep them alive
  // until the last one is done.
  auto texts = std::make_shared<std::vector<std::string>>();
  auto done = std::make_shared<bool>(false);
  StartRoutine(CreateExamples([texts, done](std::vector<std::string> t) {
    *texts = std::move(t);
    *done = true;
  }));
  Engine::WaitUntil out([done] { return *done; });
  co_await out;
  // Looked up again after the waits, since the manager may have gone in the meantime.
  m = Manager();
  if (!m) co_return;
  m->InitializeDataCollection(*texts, 1);
  m->Character->SetAnimation(CharacterAni::WONDER);
  // The examples and the record exist by now, so a drag can be judged and logged from this point
  // on.
  m->AbleTouch = true;
  // Only the first question speaks the guide and shows the hand; on later ones the tutorial step
  // just counts as a touch.
  const bool first = m->IsFirstQuestion();
  if (first) m->PlaySound(Sound::GUIDE_BRIDGE);
  // The tutorial may call back after the stage is gone, so the callbacks hold a Ref and test it
  // instead of using `this`.
  Engine::Ref<TalkWritingStage> self = this;
  const auto& row = m->CurrentWritingInfo();
  ExerciseTutorial::CreateExerciseTutorial(
      gameObject(),
      first ? ExerciseTutorial::Action([self] {
        if (self) self->StartRoutine(self->BridgeTutorial());
      })
            : ExerciseTutorial::Action([] { ExerciseTutorial::OnTouch(); }),
      [self] {
        if (self) self->StageAffordance();
      },
      m->talkWritingSoundPath, row.GuidanceAudio.size() > 1 ? row.GuidanceAudio[1] : "", 0);
  co_await Engine::WaitForSeconds(2.5f);
  // Asked for on every stage, but PlaySound starts the music only the first time.
  if (auto* mm = Manager()) mm->PlaySound(Sound::BGM);
}

Vector3 TalkWritingStage::GetQuestionPosition() const {
  // Without a gap the caller gets a warning and the origin.
  if (!questionLog) {
    Debug::LogWarning("#### No question log in stage pz check ####");
    return {};
  }
  return questionLog->transform()->position();
}

Vector3 TalkWritingStage::GetAnswerPosition() const {
  if (!answerLog) {
    Debug::LogWarning("#### No answer log in stage pz check ####");
    return {};
  }
  return answerLog->transform()->position();
}

Engine::Routine TalkWritingStage::BridgeTutorial() {
  auto* m = Manager();
  // Leaves before touches are locked, so a scene without a hand does not stay locked.
  if (!m || !m->HandAnim) co_return;
  m->AbleTouch = false;
  auto* hand = m->HandAnim->transform();
  // Read once: the gap does not move while the hand is on its way.
  Vector3 target = GetQuestionPosition();
  hand->SetPosition(GetAnswerPosition());
  ShowHand(m->HandAnim.Get(), true);
  co_await Engine::WaitForSeconds(1.5f);
  m->PlaySound(Sound::GUIDE_BRIDGE);
  while (true) {
    Vector3 p = hand->position();
    // Only x and y are compared, because the hand's z is set to 0 on each step and need not match
    // the target's.
    if (std::abs(p.x - target.x) <= 0.2f && std::abs(p.y - target.y) <= 0.2f) break;
    // Eases like ReturnToInitPosition: a share of the remaining way per frame, capped at all of
    // it.
    float t = std::min(1.0f, 3 * Engine::Time::deltaTime());
    Vector3 next = p + (target - p) * t;
    next.z = 0;
    hand->SetPosition(next);
    co_await Engine::NextFrame();
  }
  // Touches stay locked until the hand has arrived, so the example cannot be dragged off while the
  // hand is pointing from it.
  m->AbleTouch = true;
  ShowHand(m->HandAnim.Get(), false);
  co_await Engine::WaitForSeconds(0.5f);
}

void TalkWritingStage::StageAffordance() {
  for (auto& log : exampleLogs)
    if (log) log->PlayAffordanceAnimation();
}

void TalkWritingStage::CreateStars(int count) {
  if (!star) {
    Debug::LogWarning("#### No star parent ####");
    return;
  }
  star->gameObject()->SetActive(true);
  // Switches on the first `count` stars, or all of them if there are fewer. The character's Update
  // skips inactive contacts, so only stars switched on can be collected on the walk.
  for (int i = 0; i < star->childCount() && i < count; ++i) star->GetChild(i)->gameObject()->SetActive(true);
}

void TalkWritingStage::RemoveAllExamples() {
  if (!top) return;
  // Goes from last to first, so the indices still to come stay valid even if a child leaves the
  // list at once.
  for (int i = top->childCount() - 1; i >= 0; --i) Engine::Destroy(top->GetChild(i)->gameObject());
  // The list and the answer are dropped together with the objects, so no later affordance or hand
  // position refers to them.
  exampleLogs.clear();
  answerLog = nullptr;
}

// ---- letter slots ----

void TalkWritingAlphabet::Initiailze(const std::string& letter) {
  // The slot shows its expected letter from the start. A press replaces the text, and after a
  // wrong press the expected letter is put back.
  answerLetter = letter;
  SetLetterText(letter);
  SetWrongSign(letter, false);
}

void TalkWritingAlphabet::SetLetterText(const std::string& text) {
  if (txt) txt->SetText(text);
}

void TalkWritingAlphabet::SetWrongSign(const std::string& letter, bool show) {
  if (!wrongSign) return;
  // `pos` has children named by lowercase letters that mark where the sign goes. Without a
  // matching child the sign appears where it last was.
  if (show && pos)
    if (auto* at = pos->Find(Lower(letter))) wrongSign->transform()->SetLocalPosition(at->localPosition());
  wrongSign->gameObject()->SetActive(show);
}

void TalkWritingAlphabet::SetAnimation(AlphabetAni value) {
  state = value;
  if (!anim) return;
  if (!anim->enabled()) anim->SetEnabled(true);
  // The enum's number goes straight to the animator, so its order has to match the states there.
  // The value is kept in `state` even without an animator.
  anim->SetInteger("state", static_cast<int>(value));
}

Engine::Routine TalkWritingAlphabet::JudgeAnswer(std::string pressed, std::function<void(bool)> onEnd) {
  // Case does not decide the verdict: "S" is right for "s", and the slot then shows the capital
  // that was pressed.
  isUpper = !pressed.empty() && std::isupper(static_cast<unsigned char>(pressed[0]));
  if (Lower(answerLetter) == Lower(pressed)) {
    co_await ShowCorrectLetter();
    // Called only after the letter has been shown, so a caller that awaits this routine has the
    // verdict and the finished display together.
    onEnd(true);
  } else {
    wrongLetter = pressed;
    co_await ShowWrongLetter();
    onEnd(false);
  }
}

Engine::Routine TalkWritingAlphabet::ShowCorrectLetter() {
  const std::string shown = isUpper ? Upper(answerLetter) : answerLetter;
  SetAnimation(AlphabetAni::ANSWERED);
  SetLetterText(shown);
  Activities::ActivityBase::ShowText(shown);
  // The shown letter goes in as both answer and question, because the record compares them
  // exactly. With the stored letter as the question, a right capital would be logged as wrong.
  if (auto* m = Manager()) m->DataCollectionOnAnswer(shown, shown);
  co_await Engine::WaitForSeconds(0.2f);
}

Engine::Routine TalkWritingAlphabet::ShowWrongLetter() {
  SetAnimation(AlphabetAni::ANSWERED);
  SetLetterText(wrongLetter);
  Activities::ActivityBase::ShowText(wrongLetter);
  if (auto* m = Manager()) {
    m->DataCollectionOnAnswer(wrongLetter, answerLetter);
    SetWrongSign(wrongLetter, true);
    m->PlaySound(Sound::WRONG);
  }
  // The wrong letter and its sign stay for 1.2 seconds. Touches are locked by PushKeyboard all
  // that time, so no second letter can reach the slot.
  co_await Engine::WaitForSeconds(1.2f);
  if (auto* m = Manager()) m->PlaySound(Sound::DEL_KEY);
  SetWrongSign(wrongLetter, false);
  // Puts the slot back as it was before the press: the expected letter, blinking, ready for
  // another try.
  SetLetterText(answerLetter);
  SetAnimation(AlphabetAni::BLINK);
  Activities::ActivityBase::ShowText(answerLetter);
}

// ---- the keyboard ----

void TalkWritingKeyboard::Initialize(const std::string& word, std::vector<std::string> audio) {
  currentWord = word;
  alphabetAudio = std::move(audio);
  // Both counts belong to one word. The stars depend on wrongCount, so they must have been given
  // out before the next word resets it.
  currentAnswerCount = 0;
  wrongCount = 0;
  auto* m = Manager();
  Vector3 p = transform()->localPosition();
  // Moves the keyboard into the current stage's column and keeps its height, which
  // MoveQuestionView uses as the distance to travel.
  transform()->SetLocalPosition({m->stageDistance * static_cast<float>(m->currentGameCount), p.y, 0});
  // A path that is already set, be it by the scene or by an earlier word, is kept.
  if (imagePath.empty()) imagePath = m->CurrentWritingInfo().KeyboardImage;
  SetKeyboard();
  SetAnswerPanel();
  // Set last, because SetKeyboard adds its click listeners only while this is false. Added again
  // for each word, one tap would press a key several times.
  isInitailize = true;
}

void TalkWritingKeyboard::SetAlphabets() {
  std::string fillers;
  for (char c = 'a'; c <= 'y'; ++c) fillers += c;
  std::vector<char> order(fillers.begin(), fillers.end());
  // Mixed before letters are picked from them, so the fillers differ from word to word.
  Activities::Shuffle(order);
  const auto letters = KeyLetters(currentWord, std::string(order.begin(), order.end()));
  const std::string lowerWord = Lower(currentWord);
  alphabetAnswer.clear();
  for (char c : letters) {
    // A letter's sound is found by its first place in the word: in "sees" the letter e takes the
    // audio at index 1.
    const size_t at = lowerWord.find(c);
    const bool right = at != std::string::npos;
    std::string audio = right && at < alphabetAudio.size() ? alphabetAudio[at] : "";
    alphabetAnswer.push_back({std::string(1, c), audio, right});
  }
  // Sets the order on the keys. KeyLettersInOrder reports this same order to the record.
  Activities::Shuffle(alphabetAnswer);
}

void TalkWritingKeyboard::SetKeyboard() {
  SetAlphabets();
  if (alphabetAnswer.size() != keyboardImages.size())
    Debug::LogWarning("#### Something wrong data for set keyboard ####");
  // Stops at the shorter list, so a mismatch of keys and letters gives the warning above and no
  // access past the end.
  for (size_t i = 0; i < keyboardImages.size() && i < alphabetAnswer.size(); ++i) {
    auto* image = keyboardImages[i].Get();
    const std::string& letter = alphabetAnswer[i].answer;
    // The object's name is the key's letter: PushKeyboard reads the answer from it and
    // GetAnswerKeyPosition finds the key by it. Renaming a key changes what it types.
    image->gameObject()->SetName(letter);
    if (!imagePath.empty())
      if (auto sprite = EngineExtension::LoadSprite(imagePath + letter)) image->SetSprite(sprite);
    if (auto* label = image->transform()->Find("Text"))
      if (auto* text = label->GetComponent<Engine::Text>()) text->SetText(letter);
  }
  if (!isInitailize) {
    Engine::Ref<TalkWritingKeyboard> self = this;
    for (size_t i = 0; i < keyboardImages.size(); ++i) {
      auto* button = keyboardImages[i]->GetComponent<Engine::Button>();
      if (!button) button = keyboardImages[i]->gameObject()->AddComponent<Engine::Button>();
      // The listener keeps the key's index and not its letter, because the same key carries a
      // different letter with the next word.
      button->onClick.AddListener([self, i] {
        if (self) self->PushKeyboard(static_cast<int>(i));
      });
    }
    if (answerPanel) {
      auto* button = answerPanel->GetComponent<Engine::Button>();
      if (!button) button = answerPanel->gameObject()->AddComponent<Engine::Button>();
      button->onClick.AddListener([self] {
        if (self) self->ClickKeyPanel();
      });
    }
  }
}

void TalkWritingKeyboard::SetAnswerPanel() {
  if (!answerPanel) {
    Debug::LogWarning("#### No answer panel in inspector pz check ####");
    return;
  }
  // Removes the old slots at once instead of at the end of the frame, because the new ones are
  // added to the same panel right away.
  for (int i = answerPanel->childCount() - 1; i >= 0; --i) Engine::DestroyImmediate(answerPanel->GetChild(i)->gameObject());
  alphabets.clear();
  // 100 units per letter and one letter's room at either end: a word of three letters gets 500.
  const float width = static_cast<float>(currentWord.size() + 2) * 100;
  answerPanel->SetSizeDelta({width, answerPanel->sizeDelta().y});
  for (size_t i = 0; i < currentWord.size(); ++i) {
    if (!slotTemplate) break;
    auto* slot = slotTemplate(answerPanel.Get());
    // Centres the slots around 0; three letters stand at -100, 0 and 100.
    slot->transform()->SetLocalPosition(
        {(static_cast<float>(i) - static_cast<float>(currentWord.size() - 1) / 2) * 100, 0, 0});
    slot->Initiailze(std::string(1, currentWord[i]));
    alphabets.push_back(slot);
  }
  SetQuestionState();
}

void TalkWritingKeyboard::SetQuestionState() {
  for (size_t i = 0; i < alphabets.size(); ++i) {
    // Slots before the current one are passed over and so keep their answered look.
    auto idx = static_cast<size_t>(currentAnswerCount);
    if (i == idx) alphabets[i]->SetAnimation(AlphabetAni::BLINK);
    else if (i > idx) alphabets[i]->SetAnimation(AlphabetAni::NONE);
  }
}

void TalkWritingKeyboard::PushKeyboard(int key) {
  auto* m = Manager();
  // The count is checked as well as AbleTouch, because touches come back on after the last letter
  // and there is no slot left to judge.
  if (!m || !m->AbleTouch || currentAnswerCount >= static_cast<int>(alphabets.size())) return;
  if (key < 0 || static_cast<size_t>(key) >= keyboardImages.size()) return;
  // Locked until Press is done, so two quick taps cannot both be judged against the same slot.
  m->AbleTouch = false;
  currentAnswer = keyboardImages[static_cast<size_t>(key)]->gameObject()->name();
  m->PlaySound(Sound::TAP_KEY);
  StartRoutine(Press(currentAnswer));
}

// Judges one key against the current slot, waits until the result has been shown, and then either
// moves on to the next slot or ends the word.
Engine::Routine TalkWritingKeyboard::Press(std::string letter) {
  auto verdict = std::make_shared<bool>(false);
  // Taken before the wait; currentAnswerCount changes only after the verdict.
  auto* slot = alphabets[static_cast<size_t>(currentAnswerCount)].Get();
  ExerciseTutorial::OnTouch();
  Debug::Log("TalkWriting key " + letter);
  std::function<void(bool)> onVerdict = [verdict](bool right) { *verdict = right; };
  auto judging = slot->JudgeAnswer(letter, onVerdict);
  co_await judging;
  auto* m = Manager();
  if (!m) co_return;
  if (*verdict) {
    // Uses the index of the letter just answered, so it comes before the increase.
    m->PlayAlphabetSound(currentAnswerCount);
    ++currentAnswerCount;
  } else {
    ++wrongCount;
  }
  if (currentAnswerCount < static_cast<int>(alphabets.size())) {
    SetQuestionState();
  } else {
    // Counted while wrongCount still belongs to this word; the next stage resets the keyboard.
    m->PrepareCurrentStars();
    m->StartRoutine(m->MoveQuestionView(true));
    ExerciseTutorial::StopTutorial();
  }
  // Also runs after the last letter. PushKeyboard then turns presses away by the count, and
  // MoveQuestionView locks touches again after its first pause.
  m->AbleTouch = true;
}

int TalkWritingKeyboard::GetStarCount() const {
  // Up to four wrong presses give three stars. From the fifth on the word's length counts: with
  // four letters, 5 to 7 wrong presses give two stars and 8 give one.
  if (wrongCount < 5) return 3;
  if (2 * static_cast<int>(currentWord.size()) - wrongCount > 0) return 2;
  return 1;
}

std::vector<std::string> TalkWritingKeyboard::KeyLettersInOrder() const {
  std::vector<std::string> letters;
  for (const auto& key : alphabetAnswer) letters.push_back(key.answer);
  return letters;
}

void TalkWritingKeyboard::InitializeDataCollection() {
  // Step 2 marks the keyboard's answers; the bridge's record was started with step 1.
  if (auto* m = Manager()) m->InitializeDataCollection(KeyLettersInOrder(), 2);
}

void TalkWritingKeyboard::CreateTutorial(Engine::GameObject* owner) {
  auto* m = Manager();
  Engine::Ref<TalkWritingKeyboard> self = this;
  // Guidance entry 3 is the keyboard's reminder, as entry 1 is the bridge's. A shorter list gives
  // an empty name.
  const auto& row = m->CurrentWritingInfo();
  ExerciseTutorial::CreateExerciseTutorial(
      owner,
      m->IsFirstQuestion() ? ExerciseTutorial::Action([self] {
        if (self) self->StartRoutine(self->KeyboardTutorial());
      })
                           : ExerciseTutorial::Action([] { ExerciseTutorial::OnTouch(); }),
      [self] {
        if (self) self->KeyboardAffordance();
      },
      m->talkWritingSoundPath, row.GuidanceAudio.size() > 3 ? row.GuidanceAudio[3] : "", 0);
}

Vector3 TalkWritingKeyboard::GetAnswerKeyPosition() const {
  // Looks for the key that bears the next expected letter. After the last letter, or if no key has
  // that name, the result is the origin and a warning is logged.
  if (static_cast<size_t>(currentAnswerCount) < currentWord.size()) {
    const std::string letter(1, currentWord[static_cast<size_t>(currentAnswerCount)]);
    for (const auto& image : keyboardImages)
      if (image && image->gameObject()->name() == letter) return image->transform()->position();
  }
  Debug::LogWarning("#### Not matched with answer in keyboard ####");
  return {};
}

Engine::Routine TalkWritingKeyboard::KeyboardTutorial() {
  auto* m = Manager();
  if (!m || !m->HandAnim) co_return;
  m->AbleTouch = false;
  // The hand stays on this one key, while the bridge's hand travels. Touches are locked as long as
  // it is shown.
  m->HandAnim->transform()->SetPosition(GetAnswerKeyPosition());
  ShowHand(m->HandAnim.Get(), true);
  co_await Engine::WaitForSeconds(1.5f);
  m->AbleTouch = true;
  ShowHand(m->HandAnim.Get(), false);
}

void TalkWritingKeyboard::KeyboardAffordance() {
  for (auto& image : keyboardImages)
    if (image)
      if (auto* animator = image->GetComponent<Engine::Animator>()) animator->SetTrigger("alphabet_affordance");
}

void TalkWritingKeyboard::ClickKeyPanel() {
  if (auto* m = Manager()) m->PlayCurrentAnswerSound();
}

void TalkWritingKeyboard::AnswerPanelAnimation() {
  if (answerPanelAnimator) answerPanelAnimator->SetTrigger("motion");
}

// ---- the character ----

void TalkWritingCharacter::SetAnimation(CharacterAni state) {
  aniState = state;
  // HAPPY has a figure of its own and every other state uses the main one, so exactly one of the
  // two is switched on. The state number goes to the animator of the figure now visible.
  const bool happy = state == CharacterAni::HAPPY;
  if (kivo_main) kivo_main->SetActive(!happy);
  if (kivo_happy) kivo_happy->SetActive(happy);
  auto* active = happy ? kivo_happy.Get() : kivo_main.Get();
  if (active)
    if (auto* animator = active->GetComponent<Engine::Animator>()) animator->SetInteger("ani", static_cast<int>(state));
}

void TalkWritingCharacter::MoveNextPosition(float distance, std::function<void()> onFinish) {
  StartRoutine(Walk(distance, std::move(onFinish)));
}

Engine::Routine TalkWritingCharacter::Walk(float distance, std::function<void()> onFinish) {
  Debug::Log("start MoveNextPosition");
  auto* m = Manager();
  // Fixed from the starting point, so the walk covers the given distance whatever the frame rate.
  const Vector3 target = transform()->localPosition() + Vector3{distance, 0, 0};
  SetAnimation(CharacterAni::WALK);
  m->PlaySound(Sound::KIVO_WALK);
  while (true) {
    Vector3 p = transform()->localPosition();
    float gap = std::abs(target.x - p.x);
    if (gap <= 0.1f) break;
    // An even pace of characterMovingSpeed * 100 units a second: a speed of 3 is 5 units a frame
    // at 60 frames. The step is cut to the remaining gap, so the character does not overshoot and
    // turn back.
    float step = std::min(gap, m->characterMovingSpeed * 100 * Engine::Time::deltaTime());
    transform()->SetLocalPosition({p.x + (target.x > p.x ? step : -step), p.y, p.z});
    co_await Engine::NextFrame();
  }
  // The walking sound loops and would go on after the arrival if it were not stopped.
  if (auto* mm = Manager()) mm->StopSound(Sound::KIVO_WALK);
  // Runs last because it sets the next pose; without it the character stays in its walking one.
  if (onFinish) onFinish();
  Debug::Log("end MoveNextPosition");
}

// Contacts are the character's rectangle meeting a contact's, side by side.
void TalkWritingCharacter::Update() {
  auto* m = Manager();
  auto* own = RectOf(this);
  if (!m || !own) return;
  auto [lo, hi] = Span(own);
  // A contact that wakes is appended to this same list, so OnContact must not create contacts
  // while the loop runs.
  for (auto& ref : m->contacts) {
    auto* contact = ref.Get();
    // Leaves out collected stars and stars that were not earned, as both are switched off.
    if (!contact || !contact->gameObject()->activeInHierarchy()) continue;
    auto* rect = RectOf(contact);
    if (!rect) continue;
    auto [clo, chi] = Span(rect);
    // Compares the horizontal extents only, and a shared edge counts: 0 to 10 touches 10 to 20.
    // Height is ignored.
    const bool touching = clo <= hi && lo <= chi;
    // Reports a contact only in the frame in which the touch begins. Without the stored flag, a
    // contact the character walks across would be reported in every frame.
    if (touching && !contact->touching) m->OnContact(contact);
    contact->touching = touching;
  }
}

// ---- the manager ----

TalkWritingGameManager::TalkWritingGameManager() : ActivityManager(kSoundFolder, "TalkWriting") {}

void TalkWritingGameManager::Awake() {
  // Comes first, because the other parts find the manager through its instance.
  RegisterInstance();
  TakeExercise();
  BindBack();
  Initialize();
}

// Reads the opened row, gathers all rows of the same lesson and checks each one. One failing row
// is enough to refuse the whole activity, since every row becomes a stage.
bool TalkWritingGameManager::Initialize() {
  auto row = ReadRow<Orvane::MasterTableTalkWritingActivity>();
  if (!row) return false;
  Activities::RowChecks need;
  need(static_cast<bool>(standardTransform && stageParentTransform && Keyboard && Character),
       "the scene's world, keyboard and character");
  std::vector<Row> rows;
  if (auto dic = Orvane::MasterTableTalkWritingActivity::GetDic())
    for (const auto& [key, r] : *dic)
      if (r.Lesson == row->Lesson) rows.push_back(r);
  // The lesson's other rows are named in their failed checks.
  for (const auto& r : rows) {
    if (r.TalkWritingActivityMid == row->TalkWritingActivityMid) {
      CheckTalkWritingRow(need, r);
      continue;
    }
    // Checked into a list of its own, so that each failure can be passed on with the row's number
    // in front. The opened row's failures go in without one.
    Activities::RowChecks own;
    CheckTalkWritingRow(own, r);
    for (const auto& failed : own.failed())
      need(false, "row " + std::to_string(r.TalkWritingActivityMid) + ": " + failed);
  }
  if (!Accept(need)) return false;
  // Filled only after acceptance. A refused activity has no rows, and CurrentWritingInfo answers
  // it with an empty one.
  writingInfo = std::move(rows);
  return true;
}

void TalkWritingGameManager::Start() {
  if (refused()) return;
  // Mixed before the first row is read, so the intro and outro sentences come from whichever row
  // now leads.
  Activities::Shuffle(writingInfo);
  const auto& row = CurrentWritingInfo();
  Engine::Ref<TalkWritingGameManager> self = this;
  // The first stage is made by the callback, not by Start, and the Ref guards against a manager
  // that has gone by then.
  StartSequence(SequenceManager::CharacterIndex::kivo, row.IntroSentence, row.OutroSentence, row.IntroSentenceAudio,
                row.OutroSentenceAudio, [self] {
                  if (self) self->NextStage({});
                });
  // The most stars the lesson can give: with three a stage and four rows the gauge ends at 12.
  if (countingUI) countingUI->countLimit = starCountInAStage * static_cast<int>(writingInfo.size());
}

// The music and the walking sound loop, so they have to be stopped when the activity is left.
void TalkWritingGameManager::OnLeaving() { SoundManager::AllStop(); }

const TalkWritingGameManager::Row& TalkWritingGameManager::CurrentWritingInfo() const {
  static const Row empty{};
  if (writingInfo.empty()) return empty;
  // After the last stage currentGameCount equals the number of rows, and the index is held at the
  // last one: with three rows, a count of 3 still gives row 2. The smile before the outro is
  // looked up this way.
  return writingInfo[std::min(static_cast<size_t>(currentGameCount), writingInfo.size() - 1)];
}

std::string TalkWritingGameManager::CurrentAnswer() const { return KeyWord(CurrentWritingInfo()); }

// Turns a cue into a file of the current row and a channel: 0 for speech and effects, 1 for
// walking, 2 for music. Separate channels let the two loops run beside the other sounds.
void TalkWritingGameManager::PlaySound(Sound sound) {
  const auto& row = CurrentWritingInfo();
  // An entry that is not in the list reads as empty, and an empty file name ends the method
  // without a sound.
  auto at = [](const std::vector<std::string>& list, size_t i) { return i < list.size() ? list[i] : std::string{}; };
  std::string file;
  int channel = 0;
  bool loop = false;
  switch (sound) {
    case Sound::GUIDE_BRIDGE:
      file = at(row.GuidanceAudio, 0);
      if (!at(row.GuidanceSentence, 0).empty()) ReportAudio(row.GuidanceSentence[0]);
      break;
    case Sound::GUIDE_TUTO_KEY:
      file = at(row.GuidanceAudio, 2);
      if (!at(row.GuidanceSentence, 2).empty()) ReportAudio(row.GuidanceSentence[2]);
      break;
    // Makes no sound; the tutorials are handed guidance entries 1 and 3 directly.
    case Sound::GUIDE_DRAG:
    case Sound::GUIDE_AFF_KEY:
      return;
    case Sound::KIVO_SMILE: file = at(row.SoundEffect, 0); break;
    case Sound::KIVO_WALK:
      file = at(row.SoundEffect, 1);
      channel = 1;
      loop = true;
      break;
    case Sound::SHOW_EXAMPLES: file = at(row.SoundEffect, 2); break;
    case Sound::BGM:
      // Each stage asks for the music, and this flag keeps it from starting over.
      if (isPlayingBgm) return;
      isPlayingBgm = true;
      file = row.SoundBg;
      channel = 2;
      loop = true;
      break;
    case Sound::CORRECT: file = row.SoundCorrect; break;
    case Sound::WRONG: file = row.SoundWrong; break;
    case Sound::STAGE_UPDOWN: file = at(row.SoundEffect, 3); break;
    case Sound::TAP_KEY: file = at(row.SoundEffect, 4); break;
    case Sound::DEL_KEY: file = at(row.SoundEffect, 5); break;
  }
  if (file.empty()) return;
  EngineExtension::PlaySound(file, talkWritingSoundPath, loop, channel);
}

void TalkWritingGameManager::StopSound(Sound sound) {
  // Must name the channel PlaySound gives to the walk. Other cues are not stopped here.
  if (sound == Sound::KIVO_WALK) SoundManager::Stop(1);
}

void TalkWritingGameManager::PlayAlphabetSound(int index) {
  const auto& row = CurrentWritingInfo();
  const std::string word = CurrentAnswer();
  auto i = static_cast<size_t>(index);
  // Both the word and the audio list are checked against the index, so a letter without a sound is
  // still reported.
  if (i < word.size()) ReportAudio(std::string(1, word[i]));
  if (i < row.LetterAudio.size() && !row.LetterAudio[i].empty())
    EngineExtension::PlaySound(row.LetterAudio[i], talkWritingSoundPath, false, 0);
}

void TalkWritingGameManager::PlayCurrentAnswerSound() {
  const auto& row = CurrentWritingInfo();
  ReportAudio(CurrentAnswer());
  if (!row.AnswerAudio.empty() && !row.AnswerAudio[0].empty())
    EngineExtension::PlaySound(row.AnswerAudio[0], talkWritingSoundPath, false, 0);
}

void TalkWritingGameManager::PlayEffect(Effect type, float x, float y, std::function<void()> onFinish) {
  const auto index = static_cast<size_t>(type);
  // The list is indexed by the enum's number, so its order has to follow Effect. With no entry
  // nothing is made, and onFinish is not called either.
  if (effects.size() <= index || !effects[index]) {
    Debug::Log("#### No effects in inspector ####");
    return;
  }
  auto* effect = effects[index](standardTransform.Get());
  effect->transform()->SetLocalPosition({x, y, 0});
  if (!effect->isPlaying()) effect->Play();
  // Removed after two seconds, so effects do not pile up in the scene.
  Engine::Destroy(effect->gameObject(), 2);
  // Runs within this call, while the effect is still playing.
  if (onFinish) onFinish();
}

void TalkWritingGameManager::WaitAndPlay(float seconds, std::function<void()> action) {
  StartRoutine(Wait(seconds, std::move(action)));
}

Engine::Routine TalkWritingGameManager::Wait(float seconds, std::function<void()> action) {
  co_await Engine::WaitForSeconds(seconds);
  if (action) action();
}

void TalkWritingGameManager::NextStage(std::function<void()> startAction) {
  Debug::Log("start NextStage");
  // Runs first because WalkToNext raises currentGameCount in it, and the test for the last
  // question and the new stage's place depend on the new count.
  if (startAction) startAction();
  if (!stageTemplate) {
    Debug::LogWarning("the stage template is missing");
    return;
  }
  // Past the last row no stage is made; the callback at the end of the walk leads to the outro.
  if (!IsLastQuestion()) {
    currentStage = stageTemplate(stageParentTransform.Get());
    currentStage->SetStage(currentGameCount, CurrentWritingInfo().AnswerSet);
    // Only starts the wait for the character, so the keyboard below is set up before the question
    // opens.
    StartRoutine(Question());
    Keyboard->Initialize(CurrentAnswer());
  }
  Debug::Log("end NextStage");
}

Engine::Routine TalkWritingGameManager::Question() {
  // The next stage is built while the character is still on its way, so the question is held back
  // until it is ready.
  Engine::WaitUntil ready([this] { return !Character || Character->IsReady(); });
  co_await ready;
  if (currentStage) StartRoutine(currentStage->QuestionDirect());
}

void TalkWritingGameManager::OnCorrectBridge() {
  PlaySound(Sound::CORRECT);
  Character->SetAnimation(CharacterAni::HAPPY);
  if (currentStage) currentStage->RemoveAllExamples();
  // Stays off until MoveQuestionView has brought the keyboard into view.
  AbleTouch = false;
  Engine::Ref<TalkWritingGameManager> self = this;
  WaitAndPlay(1, [self] {
    if (!self) return;
    const auto& row = self->CurrentWritingInfo();
    ReportAudio(row.Sentence);
    auto up = [self] {
      if (self) self->StartRoutine(self->MoveQuestionView(false));
    };
    // The view moves when the sentence has been spoken, or at once if the row has no audio for it.
    // Without the first branch such a row would never reach the keyboard.
    if (row.SentenceAudio.empty()) up();
    else EngineExtension::PlaySound(row.SentenceAudio, self->talkWritingSoundPath, false, 0, up);
  });
}

void TalkWritingGameManager::PrepareCurrentStars() {
  if (currentStage && Keyboard) currentStage->CreateStars(Keyboard->GetStarCount());
}

// Moves between the bridge and the keyboard: false brings the keyboard into view, true returns to
// the ground and starts the next stage. Both begin with a pause of two seconds.
Engine::Routine TalkWritingGameManager::MoveQuestionView(bool toGround) {
  Debug::Log("start MoveQuestionView");
  co_await Engine::WaitForSeconds(2);
  // Only the height changes in this move; the sideways position, set by MoveStage, is carried
  // along.
  const float x = standardTransform->anchoredPosition().x;
  if (!toGround) {
    // The world moves down by as much as the keyboard stands above it: with the keyboard at 1200
    // the target height is -1200.
    const float keyboardY = Keyboard->transform()->localPosition().y;
    PlaySound(Sound::STAGE_UPDOWN);
    co_await MoveView({x, -keyboardY});
    Keyboard->CreateTutorial(gameObject());
    Keyboard->InitializeDataCollection();
    if (IsFirstQuestion()) PlaySound(Sound::GUIDE_TUTO_KEY);
    // Touches were locked in OnCorrectBridge. They come back only now that the view has stopped
    // and the new record is ready to take letters.
    AbleTouch = true;
  } else {
    AbleTouch = false;
    co_await Engine::WaitForSeconds(0.8f);
    PlayCurrentAnswerSound();
    Keyboard->AnswerPanelAnimation();
    co_await Engine::WaitForSeconds(1.5f);
    PlaySound(Sound::STAGE_UPDOWN);
    co_await MoveView({x, 0});
    Engine::Ref<TalkWritingGameManager> self = this;
    // Hands the walk to NextStage as its first action, so the count rises before the next stage is
    // made.
    NextStage([self] {
      if (self) self->WalkToNext();
    });
  }
}

Engine::Routine TalkWritingGameManager::MoveView(Vector2 target) {
  while (Distance2(standardTransform->anchoredPosition(), target) > 0.1f) {
    Vector3 p = standardTransform->localPosition();
    float t = std::min(1.0f, toSkyMovingSpeed * Engine::Time::deltaTime());
    standardTransform->SetLocalPosition({p.x + (target.x - p.x) * t, p.y + (target.y - p.y) * t, 0});
    co_await Engine::NextFrame();
  }
  // The easing stops within 0.1 of the target. Setting the exact place keeps these remainders from
  // adding up from stage to stage.
  standardTransform->SetAnchoredPosition(target);
  Debug::Log("end MoveQuestionView");
}

void TalkWritingGameManager::WalkToNext() {
  // Raised before the distance is chosen, so IsLastQuestion already speaks of the place the
  // character is heading for.
  ++currentGameCount;
  // The final walk is shorter by lastCharacterRevicePos, as there is no further stage to stop at.
  const float distance = IsLastQuestion() ? stageDistance - lastCharacterRevicePos : stageDistance;
  Engine::Ref<TalkWritingGameManager> self = this;
  Character->MoveNextPosition(distance, [self] {
    if (!self) return;
    if (self->IsLastQuestion()) {
      self->Character->SetAnimation(CharacterAni::HAPPY);
      self->PlaySound(Sound::KIVO_SMILE);
      self->WaitAndPlay(2, [self] {
        if (self) self->ShowOutro();
      });
    } else {
      self->Character->SetAnimation(CharacterAni::IDLE);
    }
  });
}

void TalkWritingGameManager::OnContact(TalkWritingContact* contact) {
  auto* parent = contact->transform()->parent();
  if (!parent) return;
  // The kind of contact is the name of its parent object. CreateBridge names its logs "Log" for
  // this, and a renamed parent would be ignored.
  const std::string& kind = parent->gameObject()->name();
  if (kind == "star") {
    // Effects are placed in standardTransform's own space, so the contact's world position is
    // converted first.
    Vector3 p = standardTransform->InverseTransformPoint(contact->transform()->position());
    PlayEffect(Effect::STAR, p.x, p.y);
    // Counted apart from the gauge, which may be missing; the outro's score is made from this
    // number.
    ++collected_;
    if (auto* gauge = countingUI.Get()) {
      gauge->PlayGuageCount();
      gauge->Counting(true, {});
    }
    // Switched off, the star is skipped by the character's Update and cannot count twice.
    contact->gameObject()->SetActive(false);
  } else if (kind == "Log") {
    if (auto* at = parent->Find("effectPosition")) {
      Vector3 p = standardTransform->InverseTransformPoint(at->position());
      PlayEffect(Effect::ON_LOG, p.x, p.y);
    }
  } else if (kind == "hills") {
    // Reaching the hills makes the view follow: the world scrolls while the character walks on.
    StartRoutine(MoveStage());
  }
}

Engine::Routine TalkWritingGameManager::MoveStage() {
  Debug::Log("start MoveStage");
  co_await Engine::WaitForSeconds(0.5f);
  Vector2 target = standardTransform->anchoredPosition();
  // Measured from where the world stands now. The last scroll has its own length, as the
  // character's last walk does.
  target.x -= IsLastQuestion() ? lastCanvasRevicePos : stageDistance;
  while (true) {
    Vector2 p = standardTransform->anchoredPosition();
    float gap = std::abs(target.x - p.x) + std::abs(target.y - p.y);
    if (gap <= 0.2f) break;
    // Moves in a straight line at an even pace, with the step cut to the distance left so it
    // cannot pass the target.
    float step = std::min(Distance2(p, target), toStageMovingSpeed * 100 * Engine::Time::deltaTime());
    float d = Distance2(p, target);
    // The division is fine because d cannot be 0: the loop ends as soon as the gap is 0.2 or less.
    standardTransform->SetAnchoredPosition({p.x + (target.x - p.x) / d * step, p.y + (target.y - p.y) / d * step});
    co_await Engine::NextFrame();
  }
  Debug::Log("end MoveStage");
}

int TalkWritingGameManager::GetStarByScore() const {
  auto* gauge = countingUI.Get();
  // Without a gauge there is no limit to measure against, so the lowest result of one star is
  // given.
  if (!gauge) return 1;
  return TalkWriting::GetStarByScore(collected_, gauge->countLimit);
}

void TalkWritingGameManager::ShowOutro() {
  outro_ = true;
  // Ends the reminders, so that none is spoken over the outro.
  ExerciseTutorial::StopTutorial();
  if (backButton) backButton->gameObject()->SetActive(false);
  SequenceManager::S_Outro(SequenceScore::Score(GetStarByScore(), collected_), 1.0f);
}

void TalkWritingGameManager::InitializeDataCollection(std::vector<std::string> randomInfo, int step) {
  // A new record replaces the last one at each part of a stage, so answers from the bridge and the
  // keyboard do not mix.
  dataCollection_ = std::make_unique<Helper::DataCollection>();
  dataCollection_->randomInfo = std::move(randomInfo);
  dataCollection_->stepCompleted = step;
  // Counts stages from 1, while currentGameCount starts at 0.
  dataCollection_->lineUp = currentGameCount + 1;
}

void TalkWritingGameManager::DataCollectionOnAnswer(const std::string& answer, const std::string& question) {
  if (!dataCollection_) {
    Debug::Log("#### No data colleciton instance ####");
    return;
  }
  // Only these three fields change from answer to answer; the random order, step and stage set at
  // the start of the part are logged again each time.
  dataCollection_->answer = answer;
  dataCollection_->question = question;
  // An exact comparison, case included, so callers must pass both texts in the same case.
  dataCollection_->isCorrect = answer == question;
  LogRecord(*dataCollection_);
}

}  // namespace TalkWriting
