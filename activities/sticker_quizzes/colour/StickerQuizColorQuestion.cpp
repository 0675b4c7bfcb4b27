/*
 * Loads the row's stage for the sticker step, puts up the round's text and runs the hint in which
 * a hand glides to the answer's spot. Initialize has to come before the hint, because it stores
 * the stage in the manager's QuizStage and the hint reads it there to learn where the hand must
 * stop. The stage picks its children by words in their names and its spots by sprite name, so
 * renaming a child or a picture changes what is shown or found.
 */
#include "activities/sticker_quizzes/colour/StickerQuizColorQuestion.h"

#include <algorithm>

#include "activities/sticker_quizzes/colour/StickerQuizColorManager.h"
#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizExample.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "lessons/widgets/ExerciseTutorial.h"
#include "platform/anim/Animator.h"
#include "platform/assets/FontAsset.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "records/collection/CommonDataCollectionManager.h"

using Lessons::ExerciseTutorial;

namespace StickerQuiz {

namespace {
std::string Txt(const std::optional<std::string>& text) { return text.value_or(""); }
}  // namespace

// Runs from the last child down, because an immediate destroy shortens the child list and would
// shift the indices still to be visited.
void StickerQuizColorQuestion::Reset() {
  for (int i = transform()->childCount() - 1; i >= 0; --i)
    Engine::DestroyImmediate(transform()->GetChild(i)->gameObject());
}

// The template sits in a folder of its own name, so a folder "Farm" is loaded from "Farm/Farm". An
// empty name, a failed load or a missing manager logs a warning and leaves QuizStage as it was.
void StickerQuizColorQuestion::Initialize(const std::string& folder) {
  auto* m = game.Get();
  auto asset = folder.empty() ? nullptr
                              : Engine::AssetAs<Engine::TemplateAsset>(Engine::Resources::Load(
                                    folder + "/" + folder, Engine::AssetType::Template));
  if (!asset || !m) {
    Debug::LogWarning("No stage for " + folder);
    return;
  }
  auto* stage = asset->Instantiate(transform());
  stage->transform()->SetLocalPosition({});
  stage->transform()->SetLocalScale({1, 1, 1});
  m->QuizStage = stage->GetComponent<StickerQuizStage>();
  // The text box stays hidden until a round calls SetQuestText with show set.
  SetQuestText({}, false);
}

// Switches the text's parent, so the box behind the words appears and disappears with them. Hiding
// returns before the text is looked at, which is why an empty string is fine there.
void StickerQuizColorQuestion::SetQuestText(const std::string& text, bool show) {
  if (questText && questText->transform()->parent())
    questText->transform()->parent()->gameObject()->SetActive(show);
  if (!show) return;
  if (text.empty() || !questText) {
    Debug::LogWarning("##### No quest text or component ######");
    return;
  }
  questText->SetText(text);
  CommonDataCollectionManager::TextDisplayed(text);
  // The manager keeps the shown text as the answer the player's drag is recorded against.
  if (auto* m = game.Get()) m->AnswerForCollect = text;
}

void StickerQuizColorQuestion::ShowTextAnimation() {
  if (questText)
    if (auto* animator = questText->GetComponent<Engine::Animator>()) animator->SetTrigger("show");
}

// QuizInfo() must already be loaded here, as it is read without a check. The callbacks run later,
// so they hold a Ref and do nothing once the panel is gone.
void StickerQuizColorQuestion::RegistTutorial() {
  auto* m = game.Get();
  if (!m) return;
  Engine::Ref<StickerQuizColorQuestion> self = this;
  ExerciseTutorial::CreateExerciseTutorial(
      gameObject(),
      [self] {
        if (self) self->StartRoutine(self->Turorial());
      },
      [self] {
        if (self) self->Affordance();
      },
      StickerQuizColorManager::colorSoundName, Txt(m->QuizInfo()->Step2InstSentenceAudio), 0);
}

Engine::Routine StickerQuizColorQuestion::Turorial() {
  auto* m = game.Get();
  if (!m || !m->ExampleBar || !m->QuizStage) co_return;
  m->SetTouchAble(false);
  StickerQuizExample* answer = nullptr;
  // Refreshes the bar's list first, so the search below sees the stickers of the current round.
  m->ExampleBar->CollectExamples();
  for (auto& e : m->ExampleBar->examples)
    if (e && e->IsAnswer()) answer = e.Get();
  Engine::Vector3 start = answer ? answer->transform()->position() : Engine::Vector3{};
  Engine::Vector2 end = m->QuizStage->GetPositionByAnswerSprite(answer ? answer->answer.spriteName : "");
  EngineExtension::PlayOneShotSound(Txt(m->QuizInfo()->Step2InstSentenceAudio),
                                    StickerQuizColorManager::colorSoundName, 0);
  co_await Engine::WaitForSeconds(0.5f);
  // The manager may have gone during the wait, so it is fetched again. Without a hand, touch is
  // given back before leaving.
  if (!(m = game.Get()) || !m->tutorialHand) {
    if (m) m->SetTouchAble(true);
    co_return;
  }
  auto hand = m->tutorialHand;
  hand->gameObject()->SetActive(true);
  hand->SetTrigger("show");
  hand->transform()->SetPosition({start.x, start.y, 0});
  for (;;) {
    if (!hand) co_return;
    Engine::Vector3 at = hand->transform()->position();
    // Each frame covers a share of the distance left, so the hand slows down and would never land
    // exactly; being within 0.2 on both axes ends the loop. With a frame of 0.02 s, t is 0.024,
    // and a gap of 5 shrinks to 4.88. The clamp keeps a very long frame from carrying the hand
    // past the spot.
    if (std::abs(at.x - end.x) < 0.2f && std::abs(at.y - end.y) < 0.2f) break;
    float t = std::clamp(Engine::Time::deltaTime() * 1.2f, 0.0f, 1.0f);
    hand->transform()->SetPosition({at.x + (end.x - at.x) * t, at.y + (end.y - at.y) * t, 0});
    co_await Engine::NextFrame();
  }
  hand->SetTrigger("hide");
  if ((m = game.Get())) m->SetTouchAble(true);
}

void StickerQuizColorQuestion::Affordance() {
  if (auto* m = game.Get(); m && m->ExampleBar) m->ExampleBar->ShowAffordance();
}

void StickerQuizStage::HideAll() {
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = transform()->GetChild(i);
    child->gameObject()->SetActive(child->name().find("background") != std::string::npos);
  }
}

// Meant to follow HideAll: it turns the spots on but hides the first child of each, so the places
// start out empty.
void StickerQuizStage::StartQuiz() {
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = transform()->GetChild(i);
    if (child->name().find("question") == std::string::npos) continue;
    child->gameObject()->SetActive(true);
    if (child->childCount() > 0) child->GetChild(0)->gameObject()->SetActive(false);
  }
}

bool StickerQuizStage::HasSpotFor(const std::string& name) const {
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = transform()->GetChild(i);
    auto* image = child->GetComponent<Engine::Image>();
    if (child->name().find("question") != std::string::npos && image && image->sprite() &&
        image->sprite()->name().find(name) != std::string::npos)
      return true;
  }
  return false;
}

// Matches by substring, so "cat" finds a sprite called "cat_spot", and the first match in child
// order wins. An empty name is refused, since it would match any sprite.
Engine::Vector2 StickerQuizStage::GetPositionByAnswerSprite(const std::string& name) const {
  for (int i = 0; i < transform()->childCount(); ++i) {
    auto* child = transform()->GetChild(i);
    auto* image = child->GetComponent<Engine::Image>();
    if (image && image->sprite() && !name.empty() && image->sprite()->name().find(name) != std::string::npos)
      return {child->position().x, child->position().y};
  }
  Debug::LogWarning("#### Not matched with sprite name ####");
  return {};
}

}  // namespace StickerQuiz
