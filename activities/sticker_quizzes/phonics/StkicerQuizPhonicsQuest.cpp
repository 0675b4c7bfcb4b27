/*
 * Plays one keyword quest as a chain of states, with SetNextState switching the parts for each
 * one. Initialize binds the child objects, hooks the blanks and enters AllHide. Right drops on
 * quest blanks then step the chain, while the stage's letter routine steps it out of AnswerImage.
 * The quiz has to be handed over before Initialize runs, since the picture is loaded through it.
 * Finish passes control back to the stage through NextQuest.
 */
#include "activities/sticker_quizzes/phonics/StkicerQuizPhonicsQuest.h"

#include <algorithm>
#include <cctype>

#include "activities/sticker_quizzes/frame/StickerQuizBottomBar.h"
#include "activities/sticker_quizzes/frame/StickerQuizDropEvent.h"
#include "activities/sticker_quizzes/phonics/StickerQuizPhonicsStage.h"
#include "engine/debug/Debug.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace StickerQuiz {

namespace {
void ResetTimer(StickerQuizPhonicsManager* m) {
  if (m && m->BottomBar()) m->BottomBar()->ResetClickTimer();
}
template <class T>
T* Child(Engine::Transform* parent, const char* name) {
  auto* child = parent->Find(name);
  return child ? child->GetComponent<T>() : nullptr;
}
constexpr float kTextHeight = 100;
}  // namespace

// The digits end at the second underscore or at the end of the name: "Quest_3_b" gives 3 and
// "Quest_12" gives 12. An empty part, a non-digit or more than six digits gives 0; the length
// limit also keeps stoi from overflowing.
int StkicerQuizPhonicsQuest::NumberInName(const std::string& name) {
  auto at = name.find('_');
  if (at == std::string::npos) return 0;
  auto end = name.find('_', at + 1);
  std::string digits = name.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
  if (digits.empty() || digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
  return std::stoi(digits);
}

void StkicerQuizPhonicsQuest::Start() {
  Engine::Ref<StkicerQuizPhonicsQuest> self = this;
  OnStateChange = [self] {
    if (self) self->SetNextState(QuestState::None);
  };
}

void StkicerQuizPhonicsQuest::Draw(Engine::Graphic* graphic, bool on) {
  if (graphic) graphic->SetEnabled(on);
}

void StkicerQuizPhonicsQuest::Initialize(const StickerQuizPhonics* info) {
  // Set before the check on info, so that even a quest without information has its number. It
  // serves as the index into the row's keyword lists.
  SpecificIndex = NumberInName(gameObject()->name());
  if (!info) {
    Debug::LogWarning(Engine::Format("No quest information index : {0}", SpecificIndex));
    return;
  }
  questInfo = *info;
  auto* t = transform();
  questImage = Child<Engine::Image>(t, "Keyword");
  blank_Image = Child<Engine::Image>(t, "Blank_image");
  blank_letter = Child<Engine::Image>(t, "Blank_letter");
  wordText_front = Child<Engine::Text>(t, "FrontText");
  wordText = Child<Engine::Text>(t, "Text");
  layoutGroup = GetComponent<Engine::HorizontalLayoutGroup>();
  Engine::Ref<StkicerQuizPhonicsQuest> self = this;
  for (auto* blank : GetComponentsInChildren<StickerQuizDropEvent>(true)) {
    if (blank->stageType == StageType::Letter) {
      blank->OnClickImage = [game = game] {
        if (auto* m = game.Get()) m->PlayAnswerLetterSound(false);
        ResetTimer(game.Get());
      };
    } else {
      blank->OnClickImage = [self, game = game] {
        auto* m = game.Get();
        // A tap while channel 0 sounds plays nothing, but the idle timer still restarts.
        if (self && m && !StickerQuizFrame::Channel0Playing()) m->PlayKeywordSound(self->SpecificIndex);
        ResetTimer(game.Get());
      };
    }
    if (blank->isQuest)
      blank->OnDropAnswer = [self] {
        if (self) self->SetNextState(QuestState::None);
      };
  }
  if (questImage && game.Get() && game.Get()->Frame())
    questImage->SetSprite(
        Engine::Resources::Load<Engine::Sprite>(game.Get()->Frame()->stageName + "/" + info->keywordImage));
  // Comes last, since AllHide needs the child references and questInfo to split the word.
  SetNextState(QuestState::AllHide);
}

void StkicerQuizPhonicsQuest::SetNextState(QuestState state) {
  // Stepping adds one to the stored state, so AnswerImage (3) leads to Letter (4); Finish has no
  // successor.
  if (state == QuestState::None)
    state = questState == QuestState::Finish ? QuestState::Finish
                                             : static_cast<QuestState>(static_cast<int>(questState) + 1);
  // Stored before the switch because ShowOutlineEffect picks its blank from questState.
  questState = state;
  auto* m = game.Get();
  auto active = [](auto& ref, bool on) {
    if (ref) ref->gameObject()->SetActive(on);
  };
  switch (state) {
    // The blanks and the word stay active but undrawn, so Image and Letter reveal them with Draw
    // alone. The picture is the reverse, inactive but drawable, until AnswerImage activates it.
    case QuestState::None:
    case QuestState::AllHide:
      active(questImage, false);
      active(blank_Image, true);
      active(blank_letter, true);
      active(wordText, true);
      active(wordText_front, false);
      Draw(blank_Image.Get(), false);
      Draw(blank_letter.Get(), false);
      Draw(wordText.Get(), false);
      Draw(wordText_front.Get(), false);
      Draw(questImage.Get(), true);
      // This reactivates the front text when letterIndex is above 0, but its drawing was just
      // switched off, so nothing shows yet.
      SetKeywordText(false);
      break;
    case QuestState::Image:
      if (layoutGroup) layoutGroup->spacing = 2;
      Draw(blank_Image.Get(), true);
      if (m) {
        m->PlayKeywordSound(SpecificIndex);
        const auto& dc = m->quizInfo()->KeywordDC;
        if (SpecificIndex < static_cast<int>(dc.size()))
          m->SetQuestion(dc[static_cast<size_t>(SpecificIndex)]);
      }
      StartRoutine(ShowOutlineEffect({}, SpecificIndex == 0));
      break;
    case QuestState::AnswerImage: {
      active(questImage, true);
      active(blank_Image, false);
      Engine::Ref<StkicerQuizPhonicsQuest> self = this;
      // The stage runs the routine and its callback steps on to Letter; this case does not advance
      // by itself.
      if (m && m->Stage())
        m->Stage()->StartRoutine(m->Stage()->ShowLetterQuest(false, [self] {
          if (self) self->SetNextState(QuestState::None);
        }));
      break;
    }
    case QuestState::Letter:
      if (questInfo && questInfo->letterIndex > 0) {
        active(wordText_front, true);
        Draw(wordText_front.Get(), true);
      }
      Draw(blank_letter.Get(), true);
      Draw(wordText.Get(), true);
      if (m) m->SetQuestion(m->answerLetter);
      StartRoutine(ShowOutlineEffect({}, false));
      break;
    case QuestState::Finish:
      if (layoutGroup) layoutGroup->spacing = 15;
      active(blank_letter, false);
      active(wordText_front, false);
      SetKeywordText(true);
      if (m && m->Frame()) m->Frame()->ShowEffect(GetTextCenterPosition());
      if (m && m->BottomBar()) m->BottomBar()->ResetBottomBar();
      if (m && m->Stage()) m->Stage()->StartRoutine(m->Stage()->NextQuest());
      break;
  }
  ResetTimer(game.Get());
}

// Splits the word around the missing letter: "apple" with letterIndex 2 gives "ap" in front and
// "le" behind, and the second p is left to the blank. With index 0, or a negative one, only the
// back text is filled, here with "pple".
void StkicerQuizPhonicsQuest::SetKeywordText(bool whole) {
  if (!questInfo || !wordText) return;
  const std::string& word = questInfo->keyword;
  auto* back = dynamic_cast<Engine::RectTransform*>(wordText->transform());
  if (whole) {
    wordText->SetText(word);
    CommonDataCollectionManager::TextDisplayed(word);
    if (back) back->SetSizeDelta({wordText->preferredWidth(), kTextHeight});
    return;
  }
  auto at = static_cast<size_t>(std::max(0, questInfo->letterIndex));
  if (questInfo->letterIndex > 0 && wordText_front) {
    wordText_front->gameObject()->SetActive(true);
    wordText_front->SetText(word.substr(0, at));
    // For the last letter of a five-letter word substr(5) is valid and empty; the test keeps a
    // larger index from throwing.
    wordText->SetText(at + 1 <= word.size() ? word.substr(at + 1) : "");
    if (auto* front = dynamic_cast<Engine::RectTransform*>(wordText_front->transform()))
      front->SetSizeDelta({wordText_front->preferredWidth(), kTextHeight});
  } else {
    wordText->SetText(word.size() > 1 ? word.substr(1) : "");
  }
  // The row's layout places the front text, the letter blank and the text side by side.
  if (back) back->SetSizeDelta({wordText->preferredWidth(), kTextHeight});
}

Engine::Routine StkicerQuizPhonicsQuest::ShowOutlineEffect(std::function<void()> onDone, bool firstQuest) {
  Engine::Ref<Engine::Image> blank = questState == QuestState::Letter  ? blank_letter
                                     : questState == QuestState::Image ? blank_Image
                                                                       : Engine::Ref<Engine::Image>{};
  Engine::Transform* outline = blank ? blank->transform()->Find("Outline") : nullptr;
  // Only the Image and Letter states have a blank to blink. Without a blank or its outline the
  // routine stops here, before touch is opened and without calling onDone.
  if (!outline) co_return;
  Engine::Ref<Engine::GameObject> line = outline->gameObject();
  // Touch opens as the blinking starts, so the child need not wait out its two seconds.
  if (auto* m = game.Get(); m && m->Frame()) m->Frame()->canTouch = true;
  for (int i = 0; i < 2; ++i) {
    if (line) line->SetActive(true);
    co_await Engine::WaitForSeconds(0.5f);
    if (line) line->SetActive(false);
    co_await Engine::WaitForSeconds(0.5f);
  }
  if (onDone) onDone();
  if (firstQuest)
    if (auto* m = game.Get(); m && m->BottomBar()) m->BottomBar()->ShowAffordance();
}

Engine::Vector3 StkicerQuizPhonicsQuest::GetTextCenterPosition() const {
  return wordText ? wordText->transform()->position() : transform()->position();
}

}  // namespace StickerQuiz
