/*
 * Runs one round of the quiz: the picture step, then the word step, each ended by dropping the
 * right conveyor house on its blank. TalkSpeakingQuiz::InitializeQuiz has to finish before
 * GameFlow starts, since it draws the distractor and fills the houses. GameFlow then opens a step
 * and sleeps until isDone_, which the dropped house sets from its own Move routine. Houses also
 * raise isMoving_ while one is dragged or gliding, and Update reads that flag with the manager's
 * state to decide whether idle time counts towards a prompt.
 */
#include "activities/speaking/talk_speaking/TalkSpeakingQuiz.h"

#include <algorithm>

#include "activities/common/ActivityBase.h"
#include "activities/common/Feedback.h"
#include "activities/speaking/talk_speaking/TalkSpeakingManager.h"
#include "activities/speaking/talk_speaking/TalkSpeakingText.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/CommonExtension.h"
#include "engine/extensions/EngineExtension.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

namespace TalkSpeaking {

namespace {

// The pointer picks the mode: a null shown puts the picture on the image, otherwise the text is
// sized and written. Giving both is an error that leaves the display untouched, though the caller
// still goes on to store its keyword and slot.
void ShowIn(Engine::Image* image, Engine::Text* text, const std::string* shown,
            std::shared_ptr<Engine::Sprite> picture, const std::string& owner, const char* kind) {
  if (shown && picture) {
    Debug::LogError("Initialize Error : " + owner + " in " + kind + ".");
    return;
  }
  if (!shown) {
    if (image) image->SetSprite(std::move(picture));
  } else if (text) {
    TalkSpeakingHost::SetFontSize(text, *shown, false);
    text->SetText(TalkSpeakingText::Broken(*shown));
  }
}

// A null picture leaves the image showing whatever it has, so callers can pass the result of
// OfRound unchecked.
void ShowHouse(Engine::Image* houseImage, std::shared_ptr<Engine::Sprite> picture) {
  if (houseImage && picture) houseImage->SetSprite(std::move(picture));
}

// Out-of-range rounds give null instead of reading past the list: with 2 pictures, rounds 0 and 1
// get one and round 2 gets null.
std::shared_ptr<Engine::Sprite> OfRound(const Sprites& sprites, int round) {
  return round >= 0 && static_cast<size_t>(round) < sprites.size() ? sprites[static_cast<size_t>(round)]
                                                                   : nullptr;
}

}  // namespace

void TalkSpeakingBlankHouse::Initialize(const std::string* text, std::shared_ptr<Engine::Sprite> picture,
                                        const std::string& keyword, int slot,
                                        std::shared_ptr<Engine::Sprite> housePicture) {
  // The object's name goes into the error text so that a wrongly filled house can be found in the
  // scene.
  ShowIn(keywordImage.Get(), keywordText.Get(), text, std::move(picture), gameObject()->name(),
         "TalkSpeakingBlankHouse");
  Keyword = keyword;
  Index = slot;
  ShowHouse(houseImage.Get(), std::move(housePicture));
}

// The picture is looked at first, then the text. Null means neither is set; SetActiveBlank logs
// that and moves on.
Engine::GameObject* TalkSpeakingBlankHouse::Content() const {
  if (keywordImage) return keywordImage->transform()->parent()->gameObject();
  if (keywordText) return keywordText->transform()->parent()->gameObject();
  return nullptr;
}

void TalkSpeakingConveyorHouse::Awake() {
  piece_ =
      Activities::DragPieceFor(this, &TalkSpeakingConveyorHouse::OnPress,
                               &TalkSpeakingConveyorHouse::OnBeginDrag, &TalkSpeakingConveyorHouse::OnDrop);
  // A hit counts on the blank house itself or on a direct child of it. OnDrop resolves its target
  // by the same two steps, so keep the two in line when changing either.
  piece_->dropTest = [](Engine::GameObject* hit) {
    auto* parent = hit ? hit->transform()->parent() : nullptr;
    return hit && (hit->GetComponent<TalkSpeakingBlankHouse>() ||
                   (parent && parent->gameObject()->GetComponent<TalkSpeakingBlankHouse>()));
  };
  // Pieces start locked; GameFlow unlocks them once the step's prompts have been spoken.
  piece_->ableTouch = false;
}

void TalkSpeakingConveyorHouse::OnEnable() {
  if (!host) host = TalkSpeakingManager::Instance();
  quiz = Engine::FindObjectOfType<TalkSpeakingQuiz>(true);
}

void TalkSpeakingConveyorHouse::Initialize(const std::string* text, std::shared_ptr<Engine::Sprite> picture,
                                           const std::string& keyword, bool isAnswer, int slot,
                                           std::shared_ptr<Engine::Sprite> housePicture) {
  ShowIn(keywordImage.Get(), keywordText.Get(), text, std::move(picture), gameObject()->name(),
         "TalkSpeakingConveyorHouse");
  Keyword = keyword;
  IsAnswer = isAnswer;
  Index = slot;
  ShowHouse(houseImage.Get(), std::move(housePicture));
  // Houses are reused from round to round, so the result of the last drop is wiped here.
  answerObj = nullptr;
  isWrongAnswer_ = false;
}

void TalkSpeakingConveyorHouse::SetEnableTouch(bool on) {
  // Before Awake there is no piece yet and the call does nothing.
  if (piece_) piece_->ableTouch = on;
}
bool TalkSpeakingConveyorHouse::AbleTouch() const { return piece_ && piece_->ableTouch; }

// A press counts as the child having acted, which turns the 10 s prompt from the tutorial hand
// into the affordance. It also restarts both idle timers.
void TalkSpeakingConveyorHouse::OnPress() {
  auto* m = host.Get();
  if (!m || !quiz) return;
  m->SetIsCleared(true);
  m->PlayKeywordSound(Keyword);
  quiz->tutoTimer_ = quiz->keywordTimer_ = 0;
}

void TalkSpeakingConveyorHouse::OnBeginDrag() {
  if (auto* m = host.Get()) m->SetIsCleared(true);
  // From here until the drop is settled Update holds both idle timers at 0, so no prompt starts in
  // the middle of a drag.
  if (quiz) quiz->isMoving_ = true;
}

void TalkSpeakingConveyorHouse::OnDrop(Engine::GameObject* target) {
  auto* m = host.Get();
  if (!m || !quiz) return;
  m->SetIsCleared(true);
  // Locks this piece while it glides; Move or WrongFlow unlocks it again unless the drop was
  // correct.
  SetEnableTouch(false);
  Engine::Ref<TalkSpeakingBlankHouse> blank;
  if (target) {
    blank = target->GetComponent<TalkSpeakingBlankHouse>();
    if (!blank && target->transform()->parent())
      blank = target->transform()->parent()->gameObject()->GetComponent<TalkSpeakingBlankHouse>();
  }
  bool correct = false;
  if (!blank) {
    // A drop outcome depends on keyword and slot together. Both equal is correct; the right
    // keyword on the other slot's blank, such as the word house on the picture already placed,
    // just sends the piece home; a different keyword is a wrong answer on either blank.
    Debug::Log("Drop wrong place");
  } else if (blank->Keyword == Keyword && blank->Index == Index) {
    correct = true;
    m->PlayOn(m->Current().SoundCorrect, SoundIndex::SFX);
  } else if (blank->Keyword == Keyword) {
    Debug::Log("Drop wrong place");
  } else {
    Debug::Log("Wrong Answer");
    // Must be set before Move reaches its end, because the flag tells Move to leave the unlocking
    // to WrongFlow. The two routines run side by side: one glides the piece home while the other
    // speaks.
    isWrongAnswer_ = true;
    StartRoutine(WrongFlow());
  }
  StartRoutine(Move(correct, blank));
}

Engine::Routine TalkSpeakingConveyorHouse::Move(bool correct, Engine::Ref<TalkSpeakingBlankHouse> blank) {
  auto* m = host.Get();
  // The attempt is logged before any movement, whether it was right or wrong, with the keywords
  // both columns offer in this slot.
  m->TalkSpeakingDataCollection_Quiz(quiz->CurrentIndex(), m->Current().Keyword,
                                     quiz->GetCurrentHouses(Index), Keyword, correct);
  auto* t = transform();
  if (correct && blank) {
    while (blank && Engine::Vector3::Distance(t->position(), blank->transform()->position()) > 1.0f) {
      // Each frame covers a share of the remaining distance: at 0.02 s a frame that is 0.4, so a
      // gap of 100 falls to 60, 36, 21.6 and is under 1 after ten frames, when the piece snaps
      // into place. The cap at 1 keeps a long frame from overshooting.
      float f = std::min(Engine::Time::deltaTime() * 20, 1.0f);
      t->SetPosition(t->position() + (blank->transform()->position() - t->position()) * f);
      co_await Engine::NextFrame();
    }
    if (blank) t->SetPosition(blank->transform()->position());
    answerObj = blank;
    // Releases GameFlow's wait. Nothing suspends between here and co_return, so the piece is
    // already home and hidden when the flow goes on, and the blank's own content takes its place.
    quiz->isDone_ = true;
    piece_->ReturnHome();
    gameObject()->SetActive(false);
    quiz->isMoving_ = false;
    co_return;
  }
  // Back home: the piece is put back under its slot, then glides to its origin.
  auto world = t->position();
  // ReturnHome moves the piece at once, so the world position saved above is restored after
  // reading where home is. The glide then works in local coordinates, relative to the slot.
  piece_->ReturnHome();
  auto home = t->localPosition();
  t->SetPosition(world);
  while (Engine::Vector3::Distance(t->localPosition(), home) > 1.0f) {
    float f = std::min(Engine::Time::deltaTime() * 10, 1.0f);
    t->SetLocalPosition(t->localPosition() + (home - t->localPosition()) * f);
    co_await Engine::NextFrame();
  }
  t->SetLocalPosition(home);
  // A misplaced piece is unlocked here. After a wrong answer WrongFlow does it once its clips end;
  // if they end before the glide does, the flag is already down and this merely repeats the same
  // release.
  if (!isWrongAnswer_) {
    quiz->isMoving_ = false;
    SetEnableTouch(true);
  }
}

// Plays the wrong sound, the affordance and the keyword one after another. isMoving_ stays up
// throughout, so the idle prompts cannot talk over them.
Engine::Routine TalkSpeakingConveyorHouse::WrongFlow() {
  auto* m = host.Get();
  co_await m->PlayAndWaitOn(m->Current().SoundWrong, SoundIndex::SFX);
  Activities::ActivityBase::ReportAudio(quiz->affordanceText_);
  co_await m->PlayAndWaitOn(quiz->affordanceAudio_, SoundIndex::NARRATION);
  Activities::ActivityBase::ReportAudio(m->GetCurrentKeyword());
  co_await m->PlayAndWaitOn(m->Current().KeywordAudio.front(), SoundIndex::KEYWORD);
  quiz->isMoving_ = false;
  isWrongAnswer_ = false;
  SetEnableTouch(true);
}

void TalkSpeakingQuiz::SetAniTrigger(const std::string& name) { Activities::Trigger(animator, name); }

// ---- the conveyor ----

void TalkSpeakingConveyor::Awake() { TakeHouses(); }

void TalkSpeakingConveyor::Start() { host = TalkSpeakingManager::Instance(); }

// A column that is not set gives an empty list, which the slot lookups treat as having no house.
void TalkSpeakingConveyor::TakeHouses() {
  auto take = [](const Engine::Ref<Engine::GameObject>& column) {
    std::vector<Engine::Ref<TalkSpeakingConveyorHouse>> houses;
    if (column)
      for (auto* house : column->GetComponentsInChildren<TalkSpeakingConveyorHouse>(true))
        houses.emplace_back(house);
    return houses;
  };
  leftHouses = take(conveyorLeft);
  rightHouses = take(conveyorRight);
}

Engine::Routine TalkSpeakingConveyor::InitializeQuiz(int distractor) {
  for (auto* houses : {&leftHouses, &rightHouses})
    for (auto& h : *houses)
      if (h) h->transform()->SetLocalPosition({});
  co_await SetKeyword(distractor);
}

// Needs the host taken in Start and a distractor that is a valid row index; without a host it
// leaves the houses as they are.
Engine::Routine TalkSpeakingConveyor::SetKeyword(int distractor) {
  auto* m = host.Get();
  if (!m) co_return;
  int round = m->RoundIdx();
  const Row& current = m->Current();
  const Row& other = m->Infos()[static_cast<size_t>(distractor)];
  for (int slot : {1, 0}) {
    auto at = [slot](const std::vector<Engine::Ref<TalkSpeakingConveyorHouse>>& houses) {
      return static_cast<size_t>(slot) < houses.size() ? houses[static_cast<size_t>(slot)].Get() : nullptr;
    };
    std::vector<TalkSpeakingConveyorHouse*> pair{at(leftHouses), at(rightHouses)};
    // After the shuffle the first of the pair gets the current row and is the answer, the second
    // gets the distractor. If the order comes out as right, left, the right house is correct. Each
    // slot shuffles anew, so the side in one step tells nothing about the other.
    CommonExtension::Shuffle(pair);
    for (size_t k = 0; k < pair.size(); ++k) {
      if (!pair[k]) continue;
      const Row& row = k == 0 ? current : other;
      if (slot == 1)
        pair[k]->Initialize(nullptr, m->LoadSprite(m->ExerciseID(), row.KeywordImage), row.Keyword, k == 0, 1,
                            OfRound(houseBottomSprite, round));
      else
        pair[k]->Initialize(&row.Keyword, nullptr, row.Keyword, k == 0, 0, OfRound(houseTopSprite, round));
    }
  }
}

void TalkSpeakingConveyor::SetEnableTouch(bool enable) {
  for (auto* houses : {&leftHouses, &rightHouses})
    for (auto& h : *houses)
      if (h) h->SetEnableTouch(enable);
}

void TalkSpeakingConveyor::SetActiveHouse(bool enable, int slot) {
  for (auto* houses : {&leftHouses, &rightHouses})
    for (size_t s = 0; s < houses->size(); ++s)
      if (auto& h = (*houses)[s])
        h->gameObject()->SetActive(slot < 0 || static_cast<int>(s) == slot ? enable : !enable);
}

// ---- the blank ----

void TalkSpeakingBlank::Awake() { TakeParts(); }

void TalkSpeakingBlank::Start() { host = TalkSpeakingManager::Instance(); }

void TalkSpeakingBlank::TakeParts() {
  // Both lists are emptied first so that taking the parts again does not double them.
  blankHouses.clear();
  for (auto* house : GetComponentsInChildren<TalkSpeakingBlankHouse>(true)) blankHouses.emplace_back(house);
  correctFX.clear();
  // Effects are numbered by their order among the children that have one, not by child index: with
  // two houses followed by two effects, the third child is correctFX[0].
  for (int i = 0; i < transform()->childCount(); ++i)
    if (auto* fx = transform()->GetChild(i)->GetComponent<Engine::ParticleSystem>())
      correctFX.emplace_back(fx);
}

Engine::Routine TalkSpeakingBlank::InitializeQuiz() { co_await SetKeyword(); }

// Both blanks carry the current row's keyword, so OnDrop needs the slot index to tell them apart.
Engine::Routine TalkSpeakingBlank::SetKeyword() {
  auto* m = host.Get();
  if (!m) co_return;
  int round = m->RoundIdx();
  const Row& current = m->Current();
  if (blankHouses.size() > 0 && blankHouses[0])
    blankHouses[0]->Initialize(&current.Keyword, nullptr, current.Keyword, 0, OfRound(houseTopSprite, round));
  if (blankHouses.size() > 1 && blankHouses[1])
    blankHouses[1]->Initialize(nullptr, m->LoadSprite(m->ExerciseID(), current.KeywordImage), current.Keyword,
                               1, OfRound(houseBottomSprite, round));
}

void TalkSpeakingBlank::SetActiveBlank(bool enable, int slot) {
  for (size_t s = 0; s < blankHouses.size(); ++s) {
    if (slot >= 0 && static_cast<int>(s) != slot) continue;
    auto& house = blankHouses[s];
    if (!house) continue;
    // The house itself is switched on even when enable is false: the empty house has to be there
    // as a drop target, and just its content is hidden. Other slots are left alone, so the picture
    // placed in the first step stays visible during the word step.
    house->gameObject()->SetActive(true);
    auto* content = house->Content();
    if (!content) {
      Debug::LogError("Not Found KeywordImage or KeywordText.");
      continue;
    }
    content->SetActive(enable);
  }
}

void TalkSpeakingBlank::PlayCorrectFX(int slot) {
  if (slot >= 0 && static_cast<size_t>(slot) < correctFX.size() && correctFX[static_cast<size_t>(slot)])
    correctFX[static_cast<size_t>(slot)]->Play(true);
}

// ---- the panel ----

void TalkSpeakingQuiz::Start() { host = TalkSpeakingManager::Instance(); }

void TalkSpeakingQuiz::SetEnableTouch(bool on) {
  if (conveyor) conveyor->SetEnableTouch(on);
}

// Unlike SetActiveBlank, this switches whole blank houses along with the conveyor's houses, and
// the touch state with them.
void TalkSpeakingQuiz::SetActiveQuizObjects(bool enable) {
  SetEnableTouch(enable);
  if (conveyor)
    for (auto* houses : {&conveyor->leftHouses, &conveyor->rightHouses})
      for (auto& h : *houses)
        if (h) h->gameObject()->SetActive(enable);
  if (blank)
    for (auto& b : blank->blankHouses)
      if (b) b->gameObject()->SetActive(enable);
}

std::vector<std::string> TalkSpeakingQuiz::GetCurrentHouses(int slot) const {
  std::vector<std::string> out;
  if (!conveyor) return out;
  for (auto* houses : {&conveyor->leftHouses, &conveyor->rightHouses})
    if (static_cast<size_t>(slot) < houses->size())
      if (auto& h = (*houses)[static_cast<size_t>(slot)]) out.push_back(TalkSpeakingText::Spaced(h->Keyword));
  return out;
}

// The highlighted sentence goes both on the sign and to the manager, through which other panels
// can read it.
void TalkSpeakingQuiz::SetRecordingSentence(const std::string& keyword) {
  auto* m = host.Get();
  auto sentence = TalkSpeakingText::Highlight(keyword, m->Current().Sentence);
  if (signTextSentence) signTextSentence->SetText(sentence);
  m->SetLessonSentence(sentence);
}

Engine::Routine TalkSpeakingQuiz::InitializeQuiz() {
  auto* m = host.Get();
  int rows = static_cast<int>(m->Infos().size());
  // Redraws until the row differs from the round's own, so the lesson must have at least two rows.
  // With 5 rows in round 2 the result is 0, 1, 3 or 4.
  do distractor_ = Engine::Random::Range(0, rows);
  while (distractor_ == m->RoundIdx());
  if (signTextKeyword) signTextKeyword->SetText(m->GetCurrentKeyword());
  SetRecordingSentence(m->GetCurrentKeyword());
  int round = m->RoundIdx();
  ShowHouse(bighouseTopImage.Get(), OfRound(bighouseSprites, round));
  isTutoPlaying_ = isKeywordPlaying_ = false;
  affordances_.Reset();
  tutoTimer_ = keywordTimer_ = 0;
  // -1 marks that no step is running; GameFlow sets 1 for the picture step and 2 for the word
  // step, and that number is logged with each drop.
  currentIndex_ = -1;
  if (conveyor) co_await conveyor->InitializeQuiz(distractor_);
  if (blank) co_await blank->InitializeQuiz();
}

Engine::Routine TalkSpeakingQuiz::GameFlow() {
  auto* m = host.Get();
  // Slot 1, the picture, is played before slot 0, the word.
  for (int s : {1, 0}) {
    slot_ = s;
    isDone_ = isMoving_ = false;
    currentIndex_ = s == 1 ? 1 : 2;
    auto instruction =
        s == 1 ? SoundDataIndex::QUIZ_IMAGE_INSTRUCTION : SoundDataIndex::QUIZ_TEXT_INSTRUCTION;
    auto affordance = s == 1 ? SoundDataIndex::QUIZ_IMAGE_AFFORDANCE : SoundDataIndex::QUIZ_TEXT_AFFORDANCE;
    // Kept in members because Tutorial, Affordance and WrongFlow repeat the current step's prompts
    // later.
    instructionAudio_ = m->GuidanceAudio(instruction);
    instructionText_ = m->GuidanceSentence(instruction);
    affordanceAudio_ = m->GuidanceAudio(affordance);
    affordanceText_ = m->GuidanceSentence(affordance);
    if (conveyor) conveyor->SetActiveHouse(true, s);
    if (blank) blank->SetActiveBlank(false, s);
    SetAniTrigger(Engine::EnumName(AniType::Appear));
    co_await m->PlayAndWaitOn(m->Effect(SFXIndex::APPEAR), SoundIndex::SFX);
    if (s == 0)
      for (auto& keyword : GetCurrentHouses(0)) Activities::ActivityBase::ShowText(keyword);
    // The first round speaks the full instruction, later rounds the affordance in its place.
    bool first = m->RoundIdx() == 0;
    Activities::ActivityBase::ReportAudio(first ? instructionText_ : affordanceText_);
    co_await m->PlayAndWaitOn(first ? instructionAudio_ : affordanceAudio_, SoundIndex::NARRATION);
    Activities::ActivityBase::ReportAudio(m->GetCurrentKeyword());
    co_await m->PlayAndWaitOn(m->Current().KeywordAudio.front(), SoundIndex::KEYWORD);
    // Background music starts once, after the opening prompts of the first round's picture step.
    if (first && s == 1)
      EngineExtension::PlaySound(m->Infos().front().SoundBg, m->soundFolder(), true,
                                 static_cast<int>(SoundIndex::BGM));
    SetEnableTouch(true);
    // Opening the state comes last: until then Update keeps the idle timers at 0 and OnTapBlank
    // ignores taps, so neither cuts into the opening prompts.
    m->SetState(GameState::QUIZ);
    co_await Engine::WaitUntil([this] { return isDone_; });
    // The state closes first so that Update starts no new prompt; then a tutorial still under way
    // is stopped and its hand hidden before the blank fills in.
    m->SetState(GameState::NONE);
    StopTutorial();
    SetEnableTouch(false);
    if (blank) {
      blank->SetActiveBlank(true, s);
      blank->PlayCorrectFX(s);
    }
    SetAniTrigger(Engine::EnumName(AniType::Out));
    co_await Engine::WaitForSeconds(0.5f);
    Activities::ActivityBase::ReportAudio(m->GetCurrentKeyword());
    m->PlayOn(m->Current().KeywordAudio.front(), SoundIndex::KEYWORD);
    co_await Engine::WaitForSeconds(1.5f);
  }
  currentIndex_ = -1;
}

// A tap repeats the blank's keyword and counts as the child having acted, but unlike a press on a
// conveyor house it does not restart the idle timers.
void TalkSpeakingQuiz::OnTapBlank(int slot) {
  auto* m = host.Get();
  if (!m || m->State() != GameState::QUIZ) return;
  m->SetIsCleared(true);
  if (blank && static_cast<size_t>(slot) < blank->blankHouses.size())
    if (auto& b = blank->blankHouses[static_cast<size_t>(slot)]) m->PlayKeywordSound(b->Keyword);
}

void TalkSpeakingQuiz::Update() {
  auto* m = host.Get();
  if (!m || m->State() != GameState::QUIZ || isMoving_) {
    tutoTimer_ = keywordTimer_ = 0;
    return;
  }
  float dt = Engine::Time::deltaTime();
  tutoTimer_ += dt;
  keywordTimer_ += dt;
  if (keywordTimer_ >= KeywordPlayTimeLimit) {
    // No replay starts within 2.5 s of the 10 s prompt. With a 1 s clip the first replay runs from
    // 4 s to 5 s; the timer is full again at 9 s, but 10 - 9 is under 2.5, so it is reset without
    // playing.
    if (TutoTimeLimit - tutoTimer_ <= TimeInterval || isKeywordPlaying_ || isTutoPlaying_) {
      keywordTimer_ = 0;
    } else {
      isKeywordPlaying_ = true;
      Activities::ActivityBase::ReportAudio(m->GetCurrentKeyword());
      // The callback may run after the panel is gone, so it holds a Ref and tests it. Clearing the
      // flag there makes the next 4 s count from the end of the clip.
      Engine::Ref<TalkSpeakingQuiz> self = this;
      m->PlayOn(m->Current().KeywordAudio.front(), SoundIndex::REPEAT_KEYWORD, [self] {
        if (!self) return;
        self->isKeywordPlaying_ = false;
        self->keywordTimer_ = 0;
      });
    }
  }
  if (tutoTimer_ < TutoTimeLimit) return;
  // Until the child has acted, the 10 s mark brings the tutorial; afterwards it brings the
  // affordance. While a prompt is already playing, the timers are just set back instead of
  // starting a second one.
  if (!m->IsCleared()) {
    if (isTutoPlaying_) {
      tutoTimer_ = 0;
      keywordTimer_ = -2;
    } else if (!tutorial_) {
      isTutoPlaying_ = true;
      tutorial_ = StartRoutine(Tutorial());
    }
  } else if (!isTutoPlaying_ && !isKeywordPlaying_) {
    isTutoPlaying_ = true;
    StartRoutine(Affordance());
  } else {
    tutoTimer_ = keywordTimer_ = 0;
  }
}

// The keyword is spoken each time, the longer affordance just when the prompt count allows it.
// Touch is off until both are over.
Engine::Routine TalkSpeakingQuiz::Affordance() {
  auto* m = host.Get();
  SetEnableTouch(false);
  SetAniTrigger(Engine::EnumName(AniType::Affordance));
  if (affordances_.Speaks()) {
    Activities::ActivityBase::ReportAudio(affordanceText_);
    co_await m->PlayAndWaitOn(affordanceAudio_, SoundIndex::NARRATION);
    affordances_.Next();
  }
  Activities::ActivityBase::ReportAudio(m->GetCurrentKeyword());
  co_await m->PlayAndWaitOn(m->Current().KeywordAudio.front(), SoundIndex::KEYWORD);
  SetEnableTouch(true);
  tutoTimer_ = 0;
  // Starting at -2 puts the next keyword replay 6 s away rather than 4, leaving a pause after the
  // prompt.
  keywordTimer_ = -2;
  isTutoPlaying_ = false;
}

Engine::Routine TalkSpeakingQuiz::Tutorial() {
  auto* m = host.Get();
  SetEnableTouch(false);
  Activities::ActivityBase::ReportAudio(instructionText_);
  // The instruction plays while the hand moves; its callback follows it with the keyword. It holds
  // the manager instead of the panel and tests it when the clip ends.
  m->PlayOn(instructionAudio_, SoundIndex::NARRATION, [manager = host] {
    auto* game = manager.Get();
    if (!game) return;
    Activities::ActivityBase::ReportAudio(game->GetCurrentKeyword());
    game->PlayOn(game->Current().KeywordAudio.front(), SoundIndex::KEYWORD);
  });
  auto at = [this](const auto& list) {
    using Ref = typename std::decay_t<decltype(list)>::value_type;
    return static_cast<size_t>(slot_) < list.size() ? list[static_cast<size_t>(slot_)] : Ref{};
  };
  Engine::Ref<TalkSpeakingConveyorHouse> left = conveyor ? at(conveyor->leftHouses) : nullptr;
  // The answer is on the left if that house says so, otherwise the right house is taken.
  Engine::Ref<TalkSpeakingConveyorHouse> answer =
      left && left->IsAnswer ? left : (conveyor ? at(conveyor->rightHouses) : nullptr);
  Engine::Ref<TalkSpeakingBlankHouse> target = blank ? at(blank->blankHouses) : nullptr;
  if (hand && answer && target) {
    hand->transform()->SetPosition(answer->transform()->position());
    hand->SetActive(true);
    TalkSpeakingHost::CueHand(hand.Get(), "fadein");
    co_await Engine::WaitForSeconds(1.5f);
    while (hand && target &&
           Engine::Vector3::Distance(hand->transform()->position(), target->transform()->position()) > 0.1f) {
      auto* t = hand->transform();
      // The hand covers three times the frame time as a share of the remaining way, 0.06 at 0.02 s
      // a frame, so it slows down as it nears the blank.
      float f = std::min(Engine::Time::deltaTime() * 3, 1.0f);
      t->SetPosition(t->position() + (target->transform()->position() - t->position()) * f);
      co_await Engine::NextFrame();
    }
    TalkSpeakingHost::CueHand(hand.Get(), "fadeout");
    co_await Engine::WaitForSeconds(1.5f);
  }
  // Reached with or without the demonstration, so the hand ends hidden and touch comes back even
  // when a house or the hand is missing.
  if (hand) hand->SetActive(false);
  TalkSpeakingHost::WhitenHand(hand.Get());
  SetEnableTouch(true);
  isTutoPlaying_ = false;
  tutoTimer_ = 0;
  keywordTimer_ = -2;
  tutorial_ = {};
}

// Can be called with no tutorial running. Stopping the routine skips its own ending, so the flag,
// the handle and the hand are put right here.
void TalkSpeakingQuiz::StopTutorial() {
  if (tutorial_) StopRoutine(tutorial_);
  tutorial_ = {};
  isTutoPlaying_ = false;
  if (hand) hand->SetActive(false);
}

void TalkSpeakingQuiz::OnDisable() {
  StopTutorial();
  StopAllRoutines();
}

}  // namespace TalkSpeaking
