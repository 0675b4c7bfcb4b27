#pragma once
// The frame of the writing games: in every round the child picks the round's keyword among a few
// and then writes it. Five states (Start, Play, Writing, Move, End) of each activity run through
// one machine whose change may nest; the manager base keeps the rounds, the round's answer, the
// choices, the answer record and the sounds that are waited for.
//
//   class ReadWritingManager : public WritingFrame::WritingManager<ReadWritingManager> {
//     Engine::Routine EnterStep(WritingStep step) override;  // the body of each state
//   };
//   struct StartState : WritingFrame::ManagerState<ReadWritingManager, WritingStep::Start> {};
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/common/ActivityBase.h"
#include "activities/common/Shuffles.h"
#include "platform/runtime/Enum.h"
#include "platform/scene/Routine.h"

namespace WritingFrame {

VESK_ENUM(WritingStep, int, Start = 0, Play = 1, Writing = 2, Move = 3, End = 4)

// A keyword of the row: its text, its sound and (for the picture games) its picture. Equal records
// are the same answer.
struct Keyword {
  std::string keyword;
  std::string audio;
  std::string image;
  bool operator==(const Keyword&) const = default;
};

// A sentence spoken by the activity and its sound.
struct Narration {
  std::string sentence;
  std::string audio;
};

// The learning record of one choice.
struct AnswerRecord {
  int lineUp = 0;
  std::vector<std::string> randomInfo;
  std::string question;
  std::string answer;
  bool isCorrect = false;
  VESK_RECORD(AnswerRecord, lineUp, randomInfo, question, answer, isCorrect)
};

// The bodies of the states, given by the activity.
class IWritingFlow {
 public:
  virtual ~IWritingFlow() = default;
  virtual Engine::Routine EnterStep(WritingStep step) = 0;
  // One frame unless the activity says otherwise.
  virtual Engine::Routine ExitStep(WritingStep step);
  virtual Engine::Routine UpdateStep(WritingStep step);
};

class IState {
 public:
  virtual ~IState() = default;
  virtual WritingStep Step() const = 0;
  virtual Engine::Routine Enter() = 0;
  virtual Engine::Routine Update() = 0;
  virtual Engine::Routine Exit() = 0;
};

// One frame: the step of a state whose activity is gone.
Engine::Routine OneFrame();

// A state of activity `T` for `S`: no data of its own; each step is the body that the single
// instance of `T` gives for `S`. The activities name their five states after it:
//
//   struct PlayState : WritingFrame::ManagerState<ReadWritingManager, WritingStep::Play> {};
template <class T, WritingStep S>
class ManagerState : public IState {
 public:
  WritingStep Step() const override { return S; }
  Engine::Routine Enter() override { return Run(&IWritingFlow::EnterStep); }
  Engine::Routine Update() override { return Run(&IWritingFlow::UpdateStep); }
  Engine::Routine Exit() override { return Run(&IWritingFlow::ExitStep); }

 private:
  static Engine::Routine Run(Engine::Routine (IWritingFlow::*step)(WritingStep)) {
    if (IWritingFlow* flow = T::Instance()) return (flow->*step)(S);
    return OneFrame();
  }
};

class StateMachine {
 public:
  // The current state's exit (one frame when there is none), the new state's enter, then the update
  // of whichever state is current by then (an enter may change the state itself).
  Engine::Routine Change(std::shared_ptr<IState> next);
  std::optional<WritingStep> Current() const;
  // Every change, in the order the states were entered.
  const std::vector<WritingStep>& Entered() const { return entered_; }

 private:
  std::shared_ptr<IState> currentState;
  std::vector<WritingStep> entered_;
};

// The choices of a round: `answer` and the first `others` of a shuffled copy of `keywords` from which
// the first record equal to the answer is taken out, shuffled together.
std::vector<Keyword> RoundChoices(const Keyword& answer, const std::vector<Keyword>& keywords, size_t others);

// The lists of a writing row the frame needs.
struct FrameLists {
  size_t keywords = 0, keywordAudios = 0;
  size_t effects = 0, expectEffects = 0;
  size_t guidanceSentences = 0, guidanceAudios = 0, expectGuidance = 0;
  size_t outroTexts = 0, outroSounds = 0;
  // Stem and nature writing names the guidance lists in its messages ("guidanceSentence count is
  // 3, expect count is 2"); read writing says "GuidanceSentence count is 2, expect count is 3".
  bool namedGuidance = false;
};
// The frame's needs of a row, each named as its failure is reported.
void CheckFrameLists(Activities::RowChecks& need, const FrameLists& lists);

template <class T>
class WritingManager : public Activities::ActivityManager<T>, public IWritingFlow {
 public:
  using Base = Activities::ActivityManager<T>;

  int RoundIdx = -1;
  int RoundCount = 0;
  // The answer of the current round.
  Keyword answer;
  StateMachine stateMachine;

  const std::vector<Keyword>& Keywords() const { return keywords_; }

  // The change to a new `State`, started as a routine of its own on the manager.
  template <class State>
  void ChangeTo() {
    this->StartRoutine(stateMachine.Change(std::make_shared<State>()));
  }

  // None past the last round; else the round's answer is kept and its choices are returned.
  std::optional<std::vector<Keyword>> CalculateQuestionKeywords(int round, size_t others) {
    if (round < 0 || static_cast<size_t>(round) >= keywords_.size()) return std::nullopt;
    answer = keywords_[static_cast<size_t>(round)];
    return RoundChoices(answer, keywords_, others);
  }

  // The answer record of a choice among the `shown` keywords.
  void SendActionResponse(std::vector<std::string> shown, const Keyword& chosen) const {
    AnswerRecord record;
    record.lineUp = RoundIdx + 1;
    record.randomInfo = std::move(shown);
    record.question = answer.keyword;
    record.answer = chosen.keyword;
    record.isCorrect = chosen == answer;
    this->LogRecord(record);
  }

  // Waiting forms; an empty sound name completes at once.
  Engine::Routine PlayOneShotWait(std::string sound) const {
    if (sound.empty()) co_return;
    co_await this->PlayAndWait(std::move(sound));
  }
  Engine::Routine SayWait(Narration narration) const {
    this->ReportAudio(narration.sentence);
    co_await PlayOneShotWait(std::move(narration.audio));
  }
  Engine::Routine KeywordWait(Keyword keyword) const {
    this->ReportAudio(keyword.keyword);
    co_await PlayOneShotWait(std::move(keyword.audio));
  }
  // A sound once without waiting; an empty name completes at once.
  void PlayOnce(const std::string& sound, Activities::ActivityBase::Action onComplete = {}) const {
    if (sound.empty()) {
      if (onComplete) onComplete();
      return;
    }
    this->Play(sound, std::move(onComplete));
  }
  void SayKeyword(const Keyword& keyword, Activities::ActivityBase::Action onComplete = {}) const {
    this->ReportAudio(keyword.keyword);
    PlayOnce(keyword.audio, std::move(onComplete));
  }
  // The sound port's loop on a given channel stays callable beside this one.
  using Base::PlayLoop;
  // Looped on a free channel (none for an empty name); the channel, or -1.
  int PlayLoop(const std::string& sound, float volume = 1) const;

 protected:
  using Base::Base;

  // The rounds of `keywords`, in shuffled order, one gauge step each.
  void BeginRounds(std::vector<Keyword> keywords) {
    Activities::Shuffle(keywords);
    keywords_ = std::move(keywords);
    RoundIdx = -1;
    RoundCount = static_cast<int>(keywords_.size());
    if (this->countingUI) this->countingUI->countLimit = RoundCount;
  }

 private:
  std::vector<Keyword> keywords_;
};

// A looped sound of `folder` on a free channel; -1 for an empty name.
int PlayLoopOn(const std::string& folder, const std::string& sound, float volume);

template <class T>
int WritingManager<T>::PlayLoop(const std::string& sound, float volume) const {
  return PlayLoopOn(this->soundFolder(), sound, volume);
}

}  // namespace WritingFrame
