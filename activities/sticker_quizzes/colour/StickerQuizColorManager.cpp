/*
 * Runs the colour sticker lesson: it loads and checks the content row, shuffles it, and leads
 * through a colour step and a sticker step. Loading ends in the intro sequence, whose callback
 * opens the colour panel. In the sticker step each round asks a question and shows up to four
 * examples, and a right answer starts the routine that leads to the next round or the outro. The
 * row's lists are parallel, and one index must mean the same item in each list of a step; the
 * shuffling, the rounds and the text lookups rest on that. The manager also keeps the record of
 * the current answer, which must be created before an answer is sent.
 */
#include "activities/sticker_quizzes/colour/StickerQuizColorManager.h"

#include <algorithm>

#include "activities/common/Shuffles.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorExample.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorQuestion.h"
#include "activities/sticker_quizzes/colour/StickerQuizColorSelect.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/popups/LoadingPopup.h"
#include "engine/sound/SoundManager.h"
#include "engine/widgets/CountingUI.h"
#include "engine/widgets/ThemeProps.h"
#include "lessons/state/LessonRoot.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseBottomBar;
using Lessons::ExerciseTutorial;
using Lessons::LessonRoot;
using Lessons::SequenceManager;

namespace StickerQuiz {

namespace {
std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }
// An index outside the list gives an empty string. That string is static because the function
// returns a reference, which must outlive the call.
const std::string& At(const std::vector<std::string>& list, int i) {
  static const std::string none;
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : none;
}
}  // namespace

void StickerQuizColorManager::Awake() {
  RegisterInstance();
  // The question, the colour choices and the examples play on the quiz handed to them here.
  for (auto* part : Engine::FindObjectsOfType<StickerQuizColorQuestion>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizColorSelect>(true)) part->game = this;
  for (auto* part : Engine::FindObjectsOfType<StickerQuizColorExample>(true)) part->game = this;
  frame_ = GetComponent<StickerQuizFrame>();
  // A frame already on the object is reused, so its parts and settings are not doubled.
  if (!frame_) frame_ = gameObject()->AddComponent<StickerQuizFrame>();
  frame_->HandToParts();
  auto& f = *frame_;
  f.canvas = canvas;
  f.settings.bundle = colorSoundName;
  f.settings.tapSpeaks = false;
  f.settings.showSetsShadowsAndSizes = false;
  f.settings.dragScale = 1;
  // The step's idle tutorial of the lesson frame gives the hints; the bar's own count never runs.
  f.idleWatching = [] { return false; };
  f.LineCollector();
  TakeExercise();
  BindBack();
}

void StickerQuizColorManager::Start() {
  Engine::Ref<StickerQuizColorManager> self = this;
  LoadingPopup::Show([self] {
    // Loading and the intro finish later, so each callback checks that the manager still exists.
    if (self)
      self->LoadQuizData([self] {
        if (self) {
          // The row can be read without a check here, since LoadQuizData calls back only after
          // accepting it.
          const Row& r = *self->quizInfo_;
          self->StartSequence(SequenceManager::CharacterIndex::kivo, Txt(r.IntroSentence), r.OutroSentence,
                              Txt(r.IntroSentenceAudio), r.OutroSentenceAudio, [self] {
                                if (self) self->ColorQuizStart();
                              });
        }
        // Runs even when the manager is gone, so the popup does not stay on the screen.
        LoadingPopup::Hide();
      });
  });
}

bool StickerQuizColorManager::CheckRow(const Row& r) {
  RowChecks need;
  size_t n1 = r.Step1QuestionText.size(), n2 = r.Step2QuestionText.size();
  // The step's lists are later shuffled with one shared sequence. With unequal lengths the same
  // index would no longer join a text to its picture and its sound.
  need(n1 >= 1 && r.Step1QuestionImage.size() == n1 && r.Step1QuestionAudio.size() == n1 &&
           r.Step1KeywordAudio.size() == n1 && r.Step1DcText.size() == n1,
       "colour lists of one length");
  need(r.Step2QuestionImage.size() == n2 && r.Step2QuestionAudio.size() == n2 &&
           r.Step2AnswerAudio.size() == n2 && r.Step2DcText.size() == n2,
       "sticker lists of one length");
  // A round offers the right sticker and three others, so fewer than four could not fill it.
  need(n2 >= 4, "four sticker rounds");
  // The first effect is played with the question text and the second is used for showing examples.
  need(r.SoundEffect.size() >= 2, "two effect sounds");
  need(question && ExampleBar && colorSelect, "the question panel, the bar and the colour panel");
  need.FrameColumns(Txt(r.IntroSentence), Txt(r.IntroSentenceAudio), r.OutroSentence, r.OutroSentenceAudio);
  return Accept(need);
}

void StickerQuizColorManager::LoadQuizData(std::function<void()> onFinish) {
  auto row = ReadRow<Orvane::MasterTableZentriColorStickerQR>();
  // The row is the process-wide one: it is reordered in place, and later plays see its new order.
  quizInfo_ = std::const_pointer_cast<Row>(row);
  if (!quizInfo_ || !CheckRow(*quizInfo_)) {
    // A row that cannot be played counts as missing.
    LoadingPopup::Hide();
    // A rejected row leaves the scene and never calls onFinish, so neither the intro nor the quiz
    // begins.
    LessonRoot::BeforeSceneChange();
    return;
  }
  // Shuffling happens once per load, before any round or panel reads the lists, so indices stay
  // fixed for the whole play.
  MixQuizInfo();
  colorFolderName = Engine::Format("{0}_{1}", "StickerColor", quizInfo_->ZentriColorStickerQRMid);
  frame_->stageName = colorFolderName;
  // The stage template is registered before the question is initialized with the same folder name.
  RegisterStageTemplate(*quizInfo_);
  if (question) question->Initialize(colorFolderName);
  if (onFinish) onFinish();
}

// Starts from 0, 1, 2 and so on and swaps each place with a random one, so each index stays in the
// result exactly once. With three items and draws 1, 2, 2 the result is 1, 2, 0. The upper bound
// of the draw has to be exclusive, as a draw equal to stepCount would index past the end.
std::vector<int> StickerQuizColorManager::GetMixedSequence(int stepCount) {
  std::vector<int> sequence;
  for (int i = 0; i < stepCount; ++i) sequence.push_back(i);
  for (int i = 0; i < stepCount; ++i) {
    int r = Engine::Random::Range(0, stepCount);
    if (r != i) std::swap(sequence[static_cast<size_t>(i)], sequence[static_cast<size_t>(r)]);
  }
  return sequence;
}

// Swaps in place, step by step, so the sequence is a list of swaps and not the final order.
// Applying 1, 2, 0 to a, b, c gives b, a, c, then b, c, a, then a, c, b. The same sequence
// rearranges lists of equal length in the same way, which is what keeps them parallel.
std::vector<std::string>& StickerQuizColorManager::SetArraySequence(const std::vector<int>& sequence,
                                                                    std::vector<std::string>& list) {
  for (size_t i = 0; i < list.size() && i < sequence.size(); ++i) {
    auto j = static_cast<size_t>(sequence[i]);
    if (j < list.size()) std::swap(list[i], list[j]);
  }
  return list;
}

// Each step draws one sequence and uses it for its five lists. The two steps are mixed
// independently of each other, since they may differ in length. A new column for a step has to
// join its list here, or it would drift away from the others.
void StickerQuizColorManager::MixQuizInfo() {
  Row& r = *quizInfo_;
  auto one = GetMixedSequence(static_cast<int>(r.Step1QuestionText.size()));
  for (auto* list : {&r.Step1QuestionText, &r.Step1QuestionImage, &r.Step1QuestionAudio, &r.Step1KeywordAudio,
                     &r.Step1DcText})
    SetArraySequence(one, *list);
  auto two = GetMixedSequence(static_cast<int>(r.Step2QuestionText.size()));
  for (auto* list : {&r.Step2QuestionText, &r.Step2QuestionImage, &r.Step2QuestionAudio, &r.Step2AnswerAudio,
                     &r.Step2DcText})
    SetArraySequence(two, *list);
}

void StickerQuizColorManager::ColorQuizStart() {
  if (colorSelect) colorSelect->Initialize(quizInfo_.get());
  PlaySound(SoundType::BGM);
}

// The two instructions also report their text as played audio; the other sounds are only played.
// The row must be loaded, because it is read without a check.
void StickerQuizColorManager::PlaySound(SoundType type) {
  const Row& r = *quizInfo_;
  switch (type) {
    case SoundType::Instruction_step1:
      EngineExtension::PlayOneShotSound(Txt(r.Step1InstSentenceAudio), colorSoundName, 0);
      CommonDataCollectionManager::AudioPlayed(Txt(r.Step1InstSentenceText));
      break;
    case SoundType::Instruction_step2:
      EngineExtension::PlayOneShotSound(Txt(r.Step2InstSentenceAudio), colorSoundName, 0);
      CommonDataCollectionManager::AudioPlayed(Txt(r.Step2InstText));
      break;
    case SoundType::Affordance:
      EngineExtension::PlayOneShotSound(Txt(r.SoundAllert), colorSoundName, 0);
      break;
    case SoundType::BGM:
      EngineExtension::PlaySound(Txt(r.SoundBG), colorSoundName, true, 2);
      break;
    case SoundType::Correct:
      EngineExtension::PlaySound(Txt(r.SoundGood), colorSoundName, false, 0);
      break;
    case SoundType::Wrong:
      EngineExtension::PlaySound(Txt(r.SoundWrong), colorSoundName, false, 0);
      break;
    case SoundType::ShowText:
      if (!r.SoundEffect.empty()) EngineExtension::PlayOneShotSound(r.SoundEffect[0], colorSoundName, 1);
      break;
    case SoundType::ShowExample:
      if (r.SoundEffect.size() > 1) EngineExtension::PlayOneShotSound(r.SoundEffect[1], colorSoundName, 1);
      break;
  }
}

Engine::Routine StickerQuizColorManager::StickerQuizStart(std::function<void()> onFinish) {
  // One count per sticker round, so the counter fills up with the last right answer.
  if (countingUI) countingUI->countLimit = static_cast<int>(quizInfo_->Step2QuestionText.size());
  // Without a stage (its warning logged at loading) the sticker step cannot start.
  if (!QuizStage) co_return;
  QuizStage->StartQuiz();
  co_await Engine::WaitForFixedUpdate();
  if (question) question->RegistTutorial();
  co_await Engine::WaitForSeconds(0.5f);
  // Started as a routine of its own and not awaited, so onFinish is called without waiting for the
  // spoken instruction.
  StartRoutine(NextStickerQuiz(true));
  if (onFinish) onFinish();
}

// The first round keeps the counter as it is and waits 1 second, then 5.5 seconds for the
// instruction. Later rounds raise the counter first and ask at once.
Engine::Routine StickerQuizColorManager::NextStickerQuiz(bool isFirst) {
  if (isFirst) {
    co_await Engine::WaitForSeconds(1);
    PlaySound(SoundType::Instruction_step2);
    co_await Engine::WaitForSeconds(5.5f);
  } else {
    ++stickerQuizGameCount;
  }
  const Row& r = *quizInfo_;
  int k = stickerQuizGameCount;
  // Counts the rounds for the answer records, where it is stored as lineUp.
  ++gameCountForCollection;
  EngineExtension::PlayOneShotSound(At(r.Step2QuestionAudio, k), colorSoundName, 0);
  CommonDataCollectionManager::AudioPlayed(At(r.Step2DcText, k));
  if (question) question->SetQuestText(At(r.Step2QuestionText, k), true);
  PlaySound(SoundType::ShowText);
  CurrentExamples(k);
  ExerciseTutorial::ResetTimer();
}

// Puts the round's own item first, marked as right, and adds up to three others drawn at random.
// With six items and round 2, the others are 0, 1, 3, 4 and 5 in shuffled order, and the first
// three of them are used.
void StickerQuizColorManager::CurrentExamples(int round) {
  const Row& r = *quizInfo_;
  std::vector<int> others;
  for (int i = 0; i < static_cast<int>(r.Step2QuestionImage.size()); ++i)
    if (i != round) others.push_back(i);
  Activities::Shuffle(others);
  std::vector<AnswerInfo> answers{{At(r.Step2QuestionImage, round), true, At(r.Step2QuestionAudio, round),
                                   At(r.Step2AnswerAudio, round)}};
  for (size_t j = 0; j < 3 && j < others.size(); ++j)
    answers.push_back({At(r.Step2QuestionImage, others[j]), false, At(r.Step2QuestionAudio, others[j]),
                       At(r.Step2AnswerAudio, others[j])});
  StartRoutine(ChangeExamples(std::move(answers)));
}

// The answers are taken by value because the routine pauses before using them, when a reference to
// the caller's list would no longer be valid.
Engine::Routine StickerQuizColorManager::ChangeExamples(std::vector<AnswerInfo> answers) {
  co_await Engine::WaitForSeconds(0.5f);
  if (!ExampleBar) co_return;
  ExampleBar->ShowExamples(std::move(answers));
  for (auto& example : ExampleBar->examples)
    if (example) {
      // Undoes the previous round: stickers go back to their own origin, and the one hidden by a
      // right answer becomes visible again.
      example->transform()->SetLocalPosition({});
      if (example->image) example->image->SetEnabled(true);
    }
  if (auto* bar = ExampleBar->Bar()) bar->ShowBottomBar(ExerciseBottomBar::UIType::Icon, {}, {});
  // Dragging is allowed only now, when the new examples are in place; the right answer had
  // switched it off.
  SetTouchAble(true);
}

void StickerQuizColorManager::ResetPosition() {
  if (!ExampleBar || !ExampleBar->Bar()) return;
  // The icons are stopped before their positions are reset, so that a movement in progress does
  // not carry them off again.
  ExampleBar->Bar()->StopMovingIcons();
  ExampleBar->Bar()->InitializePositions(ExerciseBottomBar::UIType::Icon);
}

Engine::Routine StickerQuizColorManager::RightAnswer(std::function<void()> onAnswer) {
  PlaySound(SoundType::Correct);
  co_await Engine::WaitForSeconds(0.5f);
  if (onAnswer) onAnswer();
  if (question) question->ShowTextAnimation();
  co_await Engine::WaitForSeconds(2);
  if (countingUI) {
    countingUI->PlayGuageCount();
    countingUI->Counting(true, {});
  }
  ResetPosition();
  co_await Engine::WaitForSeconds(1.5f);
  // With four rounds, a counter of 2 still leads to another round, as 3 is below 4; a counter of 3
  // ends in the outro.
  if (stickerQuizGameCount + 1 < static_cast<int>(quizInfo_->Step2QuestionText.size())) {
    StartRoutine(NextStickerQuiz(false));
  } else {
    SequenceManager::S_Outro(std::nullopt, 1.0f);
    ExerciseTutorial::StopTutorial();
  }
}

// Replaces any earlier record, so each drag begins with fresh data and nothing is carried over
// from the last answer.
void StickerQuizColorManager::InitializeDataCollection(std::vector<std::string> texts, int stepCompleted) {
  StickerQuizHelper::DataCollection record;
  record.randomInfo = std::move(texts);
  record.lineUp = gameCountForCollection;
  record.stepCompleted = stepCompleted;
  dataCollection = std::move(record);
}

// Finds the sprite's place among the step's pictures and returns the text at the same place: "dog"
// at index 1 gives the second text. Step 0 takes the step from the current record. No record, an
// unknown step or an unknown sprite gives an empty string.
std::string StickerQuizColorManager::GetAnswerTextBySprite(const std::string& sprite, int step) const {
  if (step == 0) {
    if (!dataCollection) return {};
    step = dataCollection->stepCompleted;
  }
  const Row& r = *quizInfo_;
  const auto* images = step == 1 ? &r.Step1QuestionImage : step == 2 ? &r.Step2QuestionImage : nullptr;
  const auto* texts = step == 1 ? &r.Step1QuestionText : &r.Step2QuestionText;
  if (!images) return {};
  auto it = std::find(images->begin(), images->end(), sprite);
  return it == images->end() ? std::string() : At(*texts, static_cast<int>(it - images->begin()));
}

void StickerQuizColorManager::DataCollectionOnAnswer(const std::string& interacted, bool isCorrect,
                                                     bool hasLineData) {
  if (!dataCollection) {
    Debug::LogWarning("#### No data colleciton instance ####");
    return;
  }
  dataCollection->interactedWord = interacted;
  dataCollection->isCorrect = isCorrect;
  dataCollection->question = AnswerForCollect;
  // The trace is read only for answers given by dragging; otherwise the record's line is left
  // untouched.
  if (hasLineData) dataCollection->line = frame_->LineCollector()->GetLineDataString();
  dataCollection->SendData();
}

// Gives the first match, or -1 when the path is not in the list, so callers must check the range
// before using it as an index.
int StickerQuizColorManager::GetSecondStepSoundIndex(const std::string& soundPath) const {
  const auto& list = quizInfo_->Step2AnswerAudio;
  auto it = std::find(list.begin(), list.end(), soundPath);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void StickerQuizColorManager::Tutorial_SelectColor(float x, float y) {
  if (tutorialHand) {
    tutorialHand->gameObject()->SetActive(true);
    tutorialHand->transform()->SetPosition({x, y, 0});
    tutorialHand->SetTrigger("click");
  }
  // Spoken even when there is no hand to show.
  PlaySound(SoundType::Instruction_step1);
}

// At the start of a drag the effect is switched off and moved, so it does not flash at the place
// where the last drag ended. The following call switches it on near the finger.
void StickerQuizColorManager::SetDragEffectPosition(float x, float y, bool isStart) {
  if (!dragEffect) return;
  if (isStart)
    dragEffect->gameObject()->SetActive(false);
  else if (!dragEffect->gameObject()->activeSelf())
    dragEffect->gameObject()->SetActive(true);
  dragEffect->transform()->SetPosition({x, y, 0});
}

void StickerQuizColorManager::ShowDropEffect(float x, float y) {
  if (!dropEffect) return;
  // Moved before it plays, so the burst appears at the new spot.
  dropEffect->transform()->SetPosition({x, y, 0});
  dropEffect->Play();
}

void StickerQuizColorManager::LineDataCollection() { frame_->LineCollector()->StartDataCollection(); }

void StickerQuizColorManager::RegisterStageTemplate(const Row& row) {
  std::string folder = Engine::Format("{0}_{1}", "StickerColor", row.ZentriColorStickerQRMid);
  std::string path = folder + "/" + folder;
  // Registered once per row: a later play of the same row finds the template and uses it again.
  if (Engine::Resources::Load(path, Engine::AssetType::Template)) return;
  std::vector<std::string> stickers = row.Step2QuestionImage;
  // The row is shuffled anew on each load. Sorting a copy gives the spots an order that does not
  // depend on the shuffle.
  std::sort(stickers.begin(), stickers.end());
  // The builder holds its own copies of the folder and the names, because it may run after this
  // function has returned.
  Engine::Resources::Register(
      path, std::make_shared<Engine::TemplateAsset>(folder, [folder, stickers](Engine::Transform* parent) {
        auto* root = Engine::GameObject::Create(folder, parent);
        auto* rect = root->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({760, 300});
        root->AddComponent<StickerQuizStage>();
        auto* bg = Engine::GameObject::Create("background", root->transform());
        bg->AddComponent<Engine::RectTransform>()->SetSizeDelta({760, 300});
        auto* bgImage = bg->AddComponent<Engine::Image>();
        EngineCore::UI::Theme::SetProp(bgImage, EngineCore::UI::Theme::Prop::Card, {0.95f, 0.6f, 0.3f, 1});
        bgImage->raycastTarget = false;
        // The spots side by side, each a faded mark of its sticker with the sticker itself inside.
        float step = 760.0f / static_cast<float>(std::max<size_t>(stickers.size(), 1));
        for (size_t i = 0; i < stickers.size(); ++i) {
          auto picture = Engine::Resources::Load<Engine::Sprite>(folder + "/" + stickers[i]);
          std::shared_ptr<Engine::Texture2D> texture = picture ? picture->texture() : nullptr;
          // Without art a plain white 4 by 4 texture stands in, so the spot still has a named
          // picture to match against.
          if (!texture) {
            texture = Engine::Texture2D::Create(4, 4);
            texture->SetPixels32(std::vector<Engine::Color32>(16, Engine::Color32{255, 255, 255, 255}));
            texture->Apply();
          }
          // The spot's picture is named after its sticker: the drop rule matches on that name.
          auto sprite = Engine::Sprite::FromTexture(texture);
          sprite->SetName(stickers[i] + "_spot");
          // The drag code recognises a spot by the word "question" in its name, so the prefix must
          // stay.
          auto* spot = Engine::GameObject::Create("question_" + std::to_string(i), root->transform());
          auto* spotRect = spot->AddComponent<Engine::RectTransform>();
          spotRect->SetSizeDelta({130, 130});
          // Spots are centred in equal slices of the 760 wide panel. Four stickers give slices of
          // 190 and centres at -285, -95, 95 and 285.
          spotRect->SetAnchoredPosition({-380 + step * (static_cast<float>(i) + 0.5f), 0});
          auto* mark = spot->AddComponent<Engine::Image>();
          mark->SetSprite(sprite);
          mark->SetColor({0.2f, 0.2f, 0.2f, 0.35f});
          // Must remain the spot's first child, because a right drop activates child 0.
          auto* placed = Engine::GameObject::Create("placed", spot->transform());
          placed->AddComponent<Engine::RectTransform>()->SetSizeDelta({130, 130});
          auto* placedImage = placed->AddComponent<Engine::Image>();
          placedImage->SetSprite(picture ? picture : sprite);
          // Leaves the hit to the spot itself, whose name and picture the drop check reads.
          placedImage->raycastTarget = false;
        }
        return root;
      }));
}

// Stops all sounds, so the background sound does not go on after the quiz is left.
void StickerQuizColorManager::OnLeaving() { SoundManager::AllStop(); }

}  // namespace StickerQuiz
