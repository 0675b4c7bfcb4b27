#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsManager.h"

#include <algorithm>
#include <cctype>

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsStage.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsText.h"
#include "activities/sticker_quizzes/phonics/StkicerQuizPhonicsQuest.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "lessons/state/LessonRoot.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace StickerQuiz {

namespace {

// A whole number that fills the text (no sign, no other characters).
bool WholeNumber(const std::string& text, int& out) {
  if (text.empty() || text.size() > 6 || !std::all_of(text.begin(), text.end(), ::isdigit)) return false;
  out = std::stoi(text);
  return true;
}

std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }

}  // namespace

void StickerQuizPhonicsManager::Awake() {
  RegisterInstance();
  // The stage, its quests and the letter text play on the quiz handed to them here.
  for (auto* stage : Engine::FindObjectsOfType<StickerQuizPhonicsStage>(true)) stage->game = this;
  for (auto* quest : Engine::FindObjectsOfType<StkicerQuizPhonicsQuest>(true)) quest->game = this;
  for (auto* text : Engine::FindObjectsOfType<StickerQuizPhonicsText>(true)) text->game = this;
  frame_ = GetComponent<StickerQuizFrame>();
  if (!frame_) frame_ = gameObject()->AddComponent<StickerQuizFrame>();
  frame_->HandToParts();
  frame_->canvas = canvas;
  frame_->effect = effect;
  frame_->LineCollector();
  TakeExercise();
  BindBack();
}

StickerQuizBottomBar* StickerQuizPhonicsManager::BottomBar() const {
  return frame_ ? frame_->bottomBar.Get() : nullptr;
}

int StickerQuizPhonicsManager::CurrentGameCount() const { return frame_ ? frame_->currentGameCount : 0; }

void StickerQuizPhonicsManager::Start() {
  if (canvas) {
    if (auto* panel = canvas->transform()->Find("GamePanel")) {
      stage_ = panel->GetComponent<StickerQuizPhonicsStage>();
      if (auto* bar = panel->Find("BottomBar")) frame_->bottomBar = bar->GetComponent<StickerQuizBottomBar>();
    }
  }
  if (BottomBar()) BottomBar()->waitTimeForClick = waitTimeForClick;
  Engine::Ref<StickerQuizPhonicsManager> self = this;
  LoadingPopup::Show([self] {
    if (self) self->LoadQuizData([] { LoadingPopup::Hide(); });
  });
}

bool StickerQuizPhonicsManager::CheckRow(const Row& r) {
  RowChecks need;
  size_t n = r.KeywordText.size();
  need(n >= 1, "a keyword");
  need(r.KeywordImage.size() == n && r.KeywordTextBlank.size() == n && r.KeywordSound.size() == n &&
           r.KeywordDC.size() == n,
       "keyword lists of one length");
  bool blanks = true;
  for (size_t i = 0; i < n && i < r.KeywordTextBlank.size(); ++i) {
    int at = 0;
    blanks =
        blanks && WholeNumber(r.KeywordTextBlank[i], at) && at < static_cast<int>(r.KeywordText[i].size());
  }
  need(blanks, "each blank a whole number inside its keyword");
  need(r.IncorrectImage.size() >= 3, "three wrong pictures");
  need(r.IncorrectSound.size() == r.IncorrectImage.size(), "a voice per wrong picture");
  need(r.SoundEffect.size() >= 3, "three effect sounds");
  need(stage_ && stage_->quests.size() >= n, "a quest per keyword");
  need(BottomBar() != nullptr, "the examples bar");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void StickerQuizPhonicsManager::LoadQuizData(std::function<void()> onFinish) {
  quizInfo_ = ReadRow<Orvane::MasterTableZentriQuiz>();
  if (!quizInfo_ || !CheckRow(*quizInfo_)) {
    // A row that cannot be played counts as missing.
    if (onFinish) onFinish();
    LessonRoot::BeforeSceneChange();
    return;
  }
  const Row& r = *quizInfo_;
  Engine::Ref<StickerQuizPhonicsManager> self = this;
  StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [self] {
                  if (self) self->QuizStart();
                });
  auto& f = *frame_;
  f.soundEffects = r.SoundEffect;
  f.alarmSound = r.SoundEffect[2];
  f.stageName = Engine::Format("{0}_res", phonicsForderName);
  f.onRecord = [self](const std::string& answer, bool isCorrect) {
    if (self) self->SendRecord(answer, isCorrect);
  };
  sqps.clear();
  for (size_t i = 0; i < r.KeywordText.size(); ++i)
    sqps.push_back(
        {r.KeywordText[i], r.KeywordImage[i], std::stoi(r.KeywordTextBlank[i]), static_cast<int>(i)});
  answerLetter = std::string(1, sqps[0].keyword[static_cast<size_t>(sqps[0].letterIndex)]);
  f.allGameCount = static_cast<int>(sqps.size());
  if (onFinish) onFinish();
}

void StickerQuizPhonicsManager::QuizStart() {
  EngineExtension::PlaySound(Txt(quizInfo_->Bgm), soundBundle, true, 1);
  if (stage_) stage_->StartRoutine(stage_->InitializeStage(StageType::Sticker));
}

const StickerQuizPhonics* StickerQuizPhonicsManager::GetQuizByIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(sqps.size())) {
    Debug::LogWarning("No more quiz");
    return nullptr;
  }
  return &sqps[static_cast<size_t>(index)];
}

void StickerQuizPhonicsManager::NewRecord() { dataCollection = {}; }

std::vector<std::string> StickerQuizPhonicsManager::GetRandomLetterExamples(const std::string& letter,
                                                                            bool upper) {
  std::vector<int> codes{static_cast<unsigned char>(letter.empty() ? 'a' : letter[0]) - (upper ? 32 : 0)};
  int base = upper ? 'A' : 'a';
  while (codes.size() < 4) {
    int code = base + Engine::Random::Range(0, 26);
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  std::vector<std::string> out;
  for (int code : codes) out.emplace_back(1, static_cast<char>(code));
  return out;
}

std::vector<std::string> StickerQuizPhonicsManager::GetRandomExampleLetters() const {
  int answer = answerLetter.empty() ? -1 : static_cast<unsigned char>(answerLetter[0]);
  std::vector<int> codes;
  while (codes.size() < 3) {
    int code = Engine::Random::Range(97, 122);
    if (code == answer || std::find(codes.begin(), codes.end(), code) != codes.end()) continue;
    codes.push_back(code);
  }
  std::vector<std::string> out;
  for (int code : codes) {
    out.emplace_back(1, static_cast<char>(code));
    Debug::Log(out.back());
  }
  return out;
}

void StickerQuizPhonicsManager::SetLineUpForDataCollection() { dataCollection.lineUp = CurrentGameCount(); }

void StickerQuizPhonicsManager::SetAnswerInfo(StageType type, bool upper) {
  const Row& r = *quizInfo_;
  answerInfos.clear();
  std::vector<std::string> options;
  if (type == StageType::Sticker) {
    const auto* game = GetQuizByIndex(CurrentGameCount());
    size_t i = static_cast<size_t>(game ? game->originIndex : 0);
    answerInfos.push_back({r.KeywordImage[i], true, r.KeywordSound[i], {}});
    options.push_back(r.KeywordDC[i]);
    for (int k : GetRandomIndexes(3, static_cast<int>(r.IncorrectImage.size()))) {
      auto at = static_cast<size_t>(k);
      answerInfos.push_back({r.IncorrectImage[at], false, r.IncorrectSound[at], {}});
      options.push_back(r.IncorrectImage[at]);
    }
  } else {
    std::string c(1, r.KeywordText[0][static_cast<size_t>(std::stoi(r.KeywordTextBlank[0]))]);
    bool first = true;
    for (auto& x : GetRandomLetterExamples(c, upper)) {
      answerInfos.push_back({Engine::Format("quiz_phonics_btn_{0}_{1}", upper ? "upper" : "lower", x),
                             first,
                             LetterVoice(x),
                             {}});
      options.push_back(answerInfos.back().spriteName);
      first = false;
    }
    ShowText(c);
  }
  frame_->currentStageType = type;
  dataCollection.lineUp = CurrentGameCount();
  std::vector<std::string> reduced;
  for (auto& o : options) reduced.push_back(AfterLastUnderscore(o));
  dataCollection.randomInfo.SetRandomData(reduced);
}

std::string StickerQuizPhonicsManager::LetterVoice(const std::string& letter) const {
  return Engine::Format("zentri_voice/{0}_{1}", soundCharacterName, letter);
}

void StickerQuizPhonicsManager::PlayAnswerLetterSound(bool force) {
  if (!force && StickerQuizFrame::Channel0Playing()) return;
  frame_->PlayOnChannel0(LetterVoice(answerLetter), true);
}

std::string StickerQuizPhonicsManager::GetAnswerSoundByIndex(int index, bool report) const {
  const auto& sounds = quizInfo_->KeywordSound;
  if (index < 0 || index >= static_cast<int>(sounds.size())) return {};
  const auto& sound = sounds[static_cast<size_t>(index)];
  if (report) CommonDataCollectionManager::AudioPlayed(sound);
  return sound;
}

void StickerQuizPhonicsManager::PlayKeywordSound(int index) const {
  frame_->PlayOnChannel0(GetAnswerSoundByIndex(index, false), true);
}

void StickerQuizPhonicsManager::SetQuestion(const std::string& question) { frame_->AnswerCollect = question; }

void StickerQuizPhonicsManager::SendRecord(const std::string& answer, bool isCorrect) {
  dataCollection.answer = answer;
  dataCollection.isCorrect = isCorrect;
  dataCollection.line = frame_->LineCollector()->GetLineData();
  dataCollection.question = frame_->AnswerCollect;
  LogRecord(dataCollection);
}

void StickerQuizPhonicsManager::ShowOutro() { FinishWithOutro(); }

void StickerQuizPhonicsManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace StickerQuiz
