/*
 * Runs the colour step as a chain of routines, one round per text in the row. A round clears the
 * old buttons, creates and shuffles new ones, reveals them with sound, then opens touch; a right
 * tap leads to the next round or, after the last, to the sticker step. selectCount is the shared
 * state: it picks the round's text and sounds and is also the number of the right button. Touch
 * and the idle tutorial stay off while a round is being set up, so QuestionReady has to be reached
 * before a tap counts.
 */
#include "activities/sticker_quizzes/colour/StickerQuizColorSelect.h"

#include <algorithm>
#include <cctype>

#include "activities/sticker_quizzes/colour/StickerQuizColorManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "engine/sound/SoundManager.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Animator.h"
#include "platform/assets/AudioClip.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace StickerQuiz {

namespace {

using SoundType = StickerQuizHelper::SoundType;

// Reads a button's name back as its index. The limit of six digits keeps std::stoi from
// overflowing: "12" gives 12, while "", "b2" and "1234567" give 0.
int NameNumber(const std::string& name) {
  if (name.empty() || name.size() > 6 || !std::all_of(name.begin(), name.end(), ::isdigit)) return 0;
  return std::stoi(name);
}

}  // namespace

// The row's lists run in parallel and are read with the same index, so the images and sounds must
// be at least as many as the texts, which set the number of rounds. A null row is logged and no
// round starts.
void StickerQuizColorSelect::Initialize(const Orvane::MasterInfoZentriColorStickerQR* row) {
  if (!row) {
    Debug::LogError("##### No quiz data in color selector #####");
    return;
  }
  selectCount = 0;
  CollectParts();
  texts = row->Step1QuestionText;
  images = row->Step1QuestionImage;
  audioQuest = row->Step1QuestionAudio;
  audioTextDC = row->Step1DcText;
  audioAnswer = row->Step1KeywordAudio;
  allColorCount = static_cast<int>(texts.size());
  ShowSelectColorQuestion();
}

// A missing part is only logged here, so the methods that use colorParent or colorNameText check
// them again.
void StickerQuizColorSelect::CollectParts() {
  colorParent = transform()->Find("Colors");
  auto* name = transform()->Find("Name/Text");
  colorNameText = name ? name->GetComponent<Engine::Text>() : nullptr;
  if (!colorParent || !colorNameText) Debug::LogError("#####Something missing in color select class #####");
}

// Starts one round: SetColorImage makes the buttons, SetQuizView reveals them, and QuestionReady
// ends the chain. The layout is switched back on because the round before left it off, and the new
// buttons need it to be placed.
void StickerQuizColorSelect::ShowSelectColorQuestion() {
  ExerciseTutorial::ResetTimer();
  ExerciseTutorial::Pause();
  ResetQuestion();
  if (auto* m = game.Get()) m->SetTouchAble(false);
  if (colorParent)
    if (auto* layout = colorParent->GetComponent<Engine::HorizontalLayoutGroup>()) layout->SetEnabled(true);
  Engine::Ref<StickerQuizColorSelect> self = this;
  StartRoutine(SetColorImage([self] {
    if (self)
      self->StartRoutine(self->SetQuizView([self] {
        if (self) self->QuestionReady();
      }));
  }));
}

// Undoes the pause and the closed touch gate from the start of the round. The tutorial is
// registered before its timer resumes.
void StickerQuizColorSelect::QuestionReady() {
  RegistTutorial();
  if (auto* m = game.Get()) m->SetTouchAble(true);
  ExerciseTutorial::Resume();
}

// Destroys the buttons at once, so that Buttons() cannot return those of the last round alongside
// the new ones.
void StickerQuizColorSelect::ResetQuestion() {
  if (colorParent)
    for (int i = colorParent->childCount() - 1; i >= 0; --i)
      Engine::DestroyImmediate(colorParent->GetChild(i)->gameObject());
  if (colorNameText) colorNameText->SetText("");
}

// Lists the buttons in the order they stand in the row, which after the shuffle differs from their
// numbers. The pointers hold only until the row is cleared, so code that waits between uses must
// keep Refs.
std::vector<Engine::GameObject*> StickerQuizColorSelect::Buttons() const {
  std::vector<Engine::GameObject*> out;
  if (colorParent)
    for (int i = 0; i < colorParent->childCount(); ++i) out.push_back(colorParent->GetChild(i)->gameObject());
  return out;
}

Engine::Routine StickerQuizColorSelect::SetColorImage(std::function<void()> onFinish) {
  co_await Engine::WaitForSeconds(1);
  auto* m = game.Get();
  if (!m || !colorParent || !imagePrefab) co_return;
  for (size_t i = 0; i < images.size(); ++i) {
    auto* button = Engine::Instantiate(imagePrefab.Get(), colorParent.Get());
    // The name carries the index into images, so a button can still be identified after it has
    // moved in the row.
    button->SetName(std::to_string(i));
    button->SetActive(true);
    // Sends about half of the buttons to the front as they are added. If button 1 goes to the
    // front and 2 does not, the row reads 1, 0, 2.
    if (Engine::Random::Range(0, 2) == 0) button->transform()->SetAsFirstSibling();
    RegistButtonEvent(button->GetComponent<Engine::EventTrigger>());
    if (auto* image = button->GetComponent<Engine::Image>()) {
      image->SetSprite(::Resources::Load<Engine::Sprite>(m->colorFolderName + "/" + images[i]));
      // Only the picture is turned off; the object stays active so that the layout gives it a
      // place before it is revealed.
      image->SetEnabled(false);
    }
  }
  // The layout places the buttons by the end of the frame.
  co_await Engine::EndOfFrame();
  if (!(m = game.Get())) co_return;
  // Collects the colour names in row order for the answer record. A picture that did not load adds
  // an empty name, which keeps the later names at their positions.
  std::vector<std::string> names;
  for (auto* button : Buttons()) {
    auto* image = button->GetComponent<Engine::Image>();
    int index = NameNumber(button->name());
    names.push_back(image && image->sprite() ? m->GetAnswerTextBySprite(images[static_cast<size_t>(index)], 1)
                                             : std::string());
  }
  ++m->gameCountForCollection;
  m->InitializeDataCollection(names, 1);
  // The buttons keep their places from now on.
  if (colorParent)
    if (auto* layout = colorParent->GetComponent<Engine::HorizontalLayoutGroup>()) layout->SetEnabled(false);
  if (onFinish) onFinish();
}

void StickerQuizColorSelect::RegistButtonEvent(Engine::EventTrigger* trigger) {
  if (!trigger) return;
  Engine::Ref<StickerQuizColorSelect> self = this;
  trigger->Add(Engine::EventTriggerType::PointerClick, [self](Engine::BaseEventData& data) {
    if (self) self->OnPointerClick(data);
  });
}

// Puts up the name and reports it as displayed, then stores it as the answer the round's taps are
// recorded against.
void StickerQuizColorSelect::SetColorText(const std::string& text) {
  if (colorNameText) colorNameText->SetText(text);
  CommonDataCollectionManager::TextDisplayed(text);
  if (auto* m = game.Get()) m->AnswerForCollect = text;
}

// Paces the round's opening. Four buttons take 0.8 + 4 * 0.3 = 2 s; the first round adds 3.3 s for
// the spoken instruction, so its question sound starts after about 5.3 s.
Engine::Routine StickerQuizColorSelect::SetQuizView(std::function<void()> onFinish) {
  auto* m = game.Get();
  if (!m) co_return;
  SetColorText(texts[static_cast<size_t>(selectCount)]);
  m->PlaySound(SoundType::ShowText);
  co_await Engine::WaitForSeconds(0.8f);
  // Refs are kept because the loop waits between buttons, and one destroyed in the meantime is
  // then skipped.
  std::vector<Engine::Ref<Engine::GameObject>> shown;
  for (auto* button : Buttons()) shown.emplace_back(button);
  for (auto& button : shown) {
    if (!button) continue;
    if (auto* image = button->GetComponent<Engine::Image>()) image->SetEnabled(true);
    if (auto* animator = button->GetComponent<Engine::Animator>()) animator->SetTrigger("appear");
    if ((m = game.Get())) m->PlaySound(SoundType::ShowExample);
    co_await Engine::WaitForSeconds(0.3f);
  }
  if (!(m = game.Get())) co_return;
  if (selectCount == 0) {
    m->PlaySound(SoundType::Instruction_step1);
    co_await Engine::WaitForSeconds(3.3f);
  }
  if (!(m = game.Get())) co_return;
  const std::string& sound = audioQuest[static_cast<size_t>(selectCount)];
  EngineExtension::PlaySound(sound, StickerQuizColorManager::colorSoundName, false, 0);
  CommonDataCollectionManager::AudioPlayed(audioTextDC[static_cast<size_t>(selectCount)]);
  // Loaded for its length, so that onFinish, and with it touch, waits until the question has been
  // heard. Without a clip the round opens right away.
  auto clip = ::Resources::Load<Engine::AudioClip>(std::string(StickerQuizColorManager::colorSoundName) +
                                                   "/" + sound);
  if (clip) co_await Engine::WaitForSeconds(clip->length());
  if (onFinish) onFinish();
}

void StickerQuizColorSelect::OnPointerClick(Engine::BaseEventData& data) {
  auto* pointer = dynamic_cast<Engine::PointerEventData*>(&data);
  Engine::GameObject* button = pointer ? pointer->pointerPress.Get() : nullptr;
  auto* m = game.Get();
  if (!m || !m->TouchAble() || !button) return;
  // Closed before the tap is judged, so a second tap cannot start another answer. A wrong tap
  // opens it again below; a right one leaves it closed until the next round is ready or the colour
  // step ends.
  m->SetTouchAble(false);
  int index = NameNumber(button->name());
  auto* animator = button->GetComponent<Engine::Animator>();
  // In round 2 the button named "2" is right wherever the shuffle put it, and "0" is wrong.
  bool right = index == selectCount;
  if (right) {
    StartRoutine(OnCorrectAnswer());
    if (effect) {
      effect->transform()->SetPosition(button->transform()->position());
      effect->Play();
    }
    if (animator) animator->SetTrigger("right");
  } else {
    m->PlaySound(SoundType::Wrong);
    m->SetTouchAble(true);
    if (animator) animator->SetTrigger("wrong");
  }
  // A button whose picture did not load names no colour.
  auto* image = button->GetComponent<Engine::Image>();
  std::string picture = image && image->sprite() && index >= 0 && index < static_cast<int>(images.size())
                            ? images[static_cast<size_t>(index)]
                            : "";
  m->DataCollectionOnAnswer(m->GetAnswerTextBySprite(picture, 0), right, false);
  ExerciseTutorial::OnTouch();
}

// Plays the praise, then the colour's own sound, with waits of 1 s and 2 s between the steps. The
// round's sound and text are read before AddGameCount; the comparison after it decides what
// follows, so with three colours a selectCount of 3 ends the step.
Engine::Routine StickerQuizColorSelect::OnCorrectAnswer() {
  auto* m = game.Get();
  if (!m) co_return;
  m->PlaySound(SoundType::Correct);
  co_await Engine::WaitForSeconds(1);
  if (!(m = game.Get())) co_return;
  EngineExtension::PlayOneShotSound(audioAnswer[static_cast<size_t>(selectCount)],
                                    StickerQuizColorManager::colorSoundName, 0);
  CommonDataCollectionManager::AudioPlayed(texts[static_cast<size_t>(selectCount)]);
  if (colorNameText)
    if (auto* animator = colorNameText->GetComponent<Engine::Animator>()) animator->SetTrigger("show");
  co_await Engine::WaitForSeconds(2);
  AddGameCount();
  if (selectCount < allColorCount)
    ShowSelectColorQuestion();
  else
    FinishColorSelect();
}

// The sticker step starts as a routine of this panel, so the panel hides itself only when
// StickerQuizStart calls back and not before starting it.
void StickerQuizColorSelect::FinishColorSelect() {
  ExerciseTutorial::StopTutorial();
  auto* m = game.Get();
  if (!m) return;
  m->SetTouchAble(true);
  Engine::Ref<StickerQuizColorSelect> self = this;
  StartRoutine(m->StickerQuizStart([self] {
    if (self) self->gameObject()->SetActive(false);
  }));
}

// Registers once, in the first round. The hint asks for the answer button when it fires, so in
// later rounds it points at the button that is right by then.
void StickerQuizColorSelect::RegistTutorial() {
  auto* m = game.Get();
  if (selectCount != 0 || !m) return;
  Engine::Ref<StickerQuizColorSelect> self = this;
  ExerciseTutorial::CreateExerciseTutorial(
      gameObject(),
      [self, game = game] {
        auto* mm = game.Get();
        if (!self || !mm) return;
        if (auto* answer = self->GetAnswerObject())
          mm->Tutorial_SelectColor(answer->transform()->position().x, answer->transform()->position().y);
      },
      [self] {
        if (self) self->Affordance();
      },
      StickerQuizColorManager::colorSoundName, m->QuizInfo()->Step1InstSentenceAudio.value_or(""), 0);
}

// Compares names and not positions, since the row is shuffled. The result is null while the row is
// empty, so callers must check it.
Engine::GameObject* StickerQuizColorSelect::GetAnswerObject() const {
  for (auto* button : Buttons())
    if (button->name() == std::to_string(selectCount)) return button;
  Debug::LogWarning("#### Nothing object ####");
  return nullptr;
}

// Moves all the buttons alike, so the reminder does not give the answer away.
void StickerQuizColorSelect::Affordance() {
  for (auto* button : Buttons())
    if (auto* animator = button->GetComponent<Engine::Animator>()) animator->SetTrigger("affordance");
  if (auto* m = game.Get()) m->PlaySound(SoundType::Affordance);
}

}  // namespace StickerQuiz
