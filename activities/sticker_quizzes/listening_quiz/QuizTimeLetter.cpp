/*
 * Turns the keyword into a row of letter copies and blanks, and leads the child through the blanks
 * from left to right. ShowQuest runs SetQuestionData, BuildRow and ShowOutline in that order, as
 * each works on what the one before left in quests, questKeyword and the row. A filled blank calls
 * back into AddLetter, which puts the letter in its place. ShowOutline reads the row anew on each
 * run, so it finds only the blanks still open. ShowAnswer clears the row and shows the keyword as
 * one text.
 */
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetter.h"

#include <cctype>
#include <utility>

#include "activities/sticker_quizzes/listening_quiz/QuizTimeBottomBar.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeLetterDropEvent.h"
#include "activities/sticker_quizzes/listening_quiz/QuizTimeSoundGameManager.h"
#include "engine/debug/Debug.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/resources/Resources.h"
#include "platform/assets/Resources.h"
#include "platform/assets/Texture2D.h"
#include "platform/runtime/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "records/collection/CommonDataCollectionManager.h"

namespace ListeningQuiz {

namespace {
Engine::RectTransform* RectOf(Engine::GameObject* g) {
  return dynamic_cast<Engine::RectTransform*>(g->transform());
}
bool Channel0Playing() { return StickerQuiz::StickerQuizFrame::Channel0Playing(); }
}  // namespace

// With resPath "res", 'b' gives "res/s_qt_d01_img_b" and 'B' gives "res/s_qt_d01_img_B_upper". The
// cast keeps isupper defined for a char with a negative value.
std::string QuizTimeLetter::LetterPicture(const std::string& resPath, char c) {
  std::string name = resPath + "/s_qt_d01_img_" + std::string(1, c);
  if (std::isupper(static_cast<unsigned char>(c))) name += "_upper";
  return name;
}

int QuizTimeLetter::GetLetterIndexInWord(const std::string& word, const std::string& text) {
  auto at = word.find(text);
  return at == std::string::npos ? -1 : static_cast<int>(at);
}

void QuizTimeLetter::Initialize() {
  ResetUI();
  Engine::Ref<QuizTimeLetter> self = this;
  if (layoutParent) {
    auto* button = layoutParent->GetComponent<Engine::Button>();
    if (!button) button = layoutParent->gameObject()->AddComponent<Engine::Button>();
    button->onClick.AddListener([self] {
      if (self) self->OnPointerClickDelegate();
    });
  }
}

void QuizTimeLetter::ResetUI() {
  // The loop ends only because each child leaves the row at once; a destroy put off to the end of
  // the frame would leave childCount unchanged and spin forever.
  if (layoutParent)
    while (layoutParent->childCount() > 0) Engine::DestroyImmediate(layoutParent->GetChild(0)->gameObject());
  blank = nullptr;
  outline = nullptr;
}

void QuizTimeLetter::ShowQuest() {
  SetQuestionData();
  BuildRow();
  StartRoutine(ShowOutline());
}

void QuizTimeLetter::SetQuestionData() {
  auto* m = game.Get();
  auto* r = m ? m->CurrentQuizInfo() : nullptr;
  quests.clear();
  if (!r) return;
  soundPath = r->KeywordSound;
  soundDC = r->Keyword;
  std::string w = r->Keyword;
  int n = !r->Quest2.empty() && r->Quest2[0] == "null" ? 1 : 2;
  for (int i = 0; i < n; ++i) {
    const auto& list = i == 0 ? r->Quest1 : r->Quest2;
    const auto& sounds = i == 0 ? r->Quest1Sound : r->Quest2Sound;
    if (list.empty()) continue;
    // One entry is drawn from the list, and p also picks its sound; a sound list that is too short
    // gives an empty path.
    auto p =
        list.size() == 1 ? 0 : static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())));
    const std::string& entry = list[p];
    // The index is taken in the untouched keyword, since w may already hold marks for the first
    // quest.
    quests.push_back({entry, GetLetterIndexInWord(r->Keyword, entry), p < sounds.size() ? sounds[p] : ""});
    answerLetterCount = static_cast<int>(entry.size());
    // Marks the entry's places: "cat" with "c" and "t" becomes "@at", then "@a@"; "fish" with "sh"
    // becomes "fi@". An empty entry is kept out, as it matches at any position and each mark would
    // lengthen the word, so the search would go on without end.
    for (auto pos = w.find(entry); !entry.empty() && pos != std::string::npos; pos = w.find(entry, pos + 1))
      w.replace(pos, entry.size(), "@");
  }
  // BuildRow hands out the quests from left to right, so "t" at 2 before "c" at 0 is swapped. One
  // pass is enough for the two quests there can be.
  for (size_t i = 1; i < quests.size(); ++i)
    if (quests[i].index < quests[i - 1].index) std::swap(quests[i], quests[i - 1]);
  questKeyword.clear();
  for (char c : w) questKeyword.emplace_back(1, c);
  currentQuestCount = 0;
  allQuestCount = static_cast<int>(quests.size());
}

void QuizTimeLetter::AddLetter(char c, int siblingIndex) {
  auto* m = game.Get();
  if (!letterTemplate || !layoutParent || !m) return;
  auto* copy = Engine::Instantiate(letterTemplate.Get(), layoutParent.Get());
  copy->SetActive(true);
  // A negative index leaves the copy where Instantiate put it, as BuildRow wants; a filled blank
  // passes its own place.
  if (siblingIndex >= 0) copy->transform()->SetSiblingIndex(siblingIndex);
  auto* image = copy->GetComponent<Engine::Image>();
  auto sprite = ::Resources::Load<Engine::Sprite>(LetterPicture(m->quizTimeResPath, c));
  if (!sprite) {
    Debug::LogWarning("No letter image");
  } else if (image) {
    image->SetSprite(sprite);
    if (auto* rect = RectOf(copy); rect && sprite->texture())
      rect->SetSizeDelta({2.0f * static_cast<float>(sprite->texture()->width()),
                          2.0f * static_cast<float>(sprite->texture()->height())});
  }
  auto* button = copy->GetComponent<Engine::Button>();
  if (!button) button = copy->AddComponent<Engine::Button>();
  Engine::Ref<QuizTimeLetter> self = this;
  button->onClick.AddListener([self] {
    if (self) self->OnPointerClickDelegate();
  });
}

void QuizTimeLetter::BuildRow() {
  blankOjbects.clear();
  if (!layoutParent) return;
  size_t j = 0;
  Engine::Ref<QuizTimeLetter> self = this;
  for (auto& c : questKeyword) {
    if (c != "@") {
      AddLetter(c[0], -1);
      continue;
    }
    if (!blankTemplate || j >= quests.size()) continue;
    auto* copy = Engine::Instantiate(blankTemplate.Get(), layoutParent.Get());
    copy->SetActive(true);
    if (answerLetterCount > 1) {
      if (auto* rect = RectOf(copy)) rect->SetSizeDelta({160, 160});
      if (copy->transform()->childCount() > 0)
        if (auto* rect = RectOf(copy->transform()->GetChild(0)->gameObject())) rect->SetSizeDelta({160, 160});
    }
    // The name carries the answer: QuizTimeLetterDropEvent::OnAnswer hands it back as the text to
    // place.
    copy->SetName(quests[j].answer);
    if (auto* drop = copy->GetComponent<QuizTimeLetterDropEvent>()) {
      drop->soundPath = quests[j].soundPath;
      drop->soundDC = quests[j].answer;
      // Closed until ShowOutline lights this blank, so that the blanks are filled in order.
      drop->isActivated = false;
      drop->OnDropAnswer = [self](int position, const std::string& text) {
        if (!self || text.size() != 1) return;
        self->AddLetter(text[0], position);
      };
      drop->onTap = [self] {
        if (self) self->OnPointerClickDelegateForLetter();
      };
    }
    blankOjbects.push_back(copy);
    ++j;
  }
}

Engine::Routine QuizTimeLetter::ShowOutline() {
  auto* m = game.Get();
  if (!m) co_return;
  m->SetCanTouch(false);
  if (currentQuestCount == 0) {
    if (m->currentGameCount == 0) {
      m->PlaySoundByType(QuizTimeHelper::SoundType::Naration2);
      co_await Engine::WaitForSeconds(2);
    }
    co_await Engine::WaitForSeconds(0.6f);
    PlayKeySound();
  } else {
    // For a later blank touch opens at once, so a drop can land during the blinks below.
    m->SetCanTouch(true);
  }
  blankOjbects.clear();
  std::vector<Engine::Ref<Engine::GameObject>> outlines;
  if (layoutParent)
    for (int i = 0; i < layoutParent->childCount(); ++i) {
      auto* child = layoutParent->GetChild(i);
      // Blanks are told from letters by having children, so a letter copy must have none. The two
      // lists grow in step, with null for a missing outline, because they share an index.
      if (child->childCount() == 0) continue;
      blankOjbects.push_back(child->gameObject());
      auto* line = child->Find("Outline");
      outlines.push_back(line ? line->gameObject() : nullptr);
    }
  // A filled blank is destroyed and its reference tests as null, so the search moves on to the
  // next. It is repeated after each wait: if blank 0 is filled during the first 0.4 seconds, the
  // second blink lights and activates blank 1.
  auto firstWithOutline = [&]() -> int {
    for (size_t i = 0; i < blankOjbects.size(); ++i)
      if (blankOjbects[i] && outlines[i]) return static_cast<int>(i);
    return -1;
  };
  for (int k = 0; k < 2; ++k) {
    int i = firstWithOutline();
    if (i >= 0) {
      outlines[static_cast<size_t>(i)]->SetActive(true);
      if (auto* drop = blankOjbects[static_cast<size_t>(i)]->GetComponent<QuizTimeLetterDropEvent>())
        drop->isActivated = true;
    }
    co_await Engine::WaitForSeconds(0.4f);
    i = firstWithOutline();
    if (i >= 0) outlines[static_cast<size_t>(i)]->SetActive(false);
    co_await Engine::WaitForSeconds(0.3f);
  }
  if ((m = game.Get())) m->SetCanTouch(true);
}

void QuizTimeLetter::ShowAnswer() {
  ResetUI();
  auto* m = game.Get();
  auto* r = m ? m->CurrentQuizInfo() : nullptr;
  if (!letterTextTemplate || !layoutParent) return;
  auto* copy = Engine::Instantiate(letterTextTemplate.Get(), layoutParent.Get());
  copy->SetActive(true);
  if (auto* rect = RectOf(copy)) {
    rect->SetSizeDelta({400, 250});
    rect->SetAnchoredPosition({0, 0});
  }
  if (auto* text = copy->GetComponent<Engine::Text>()) {
    text->SetFontSize(130);
    text->resizeTextMaxSize = 130;
    text->SetText(r ? r->Keyword : "");
  }
}

void QuizTimeLetter::PlayKeySound() {
  auto* m = game.Get();
  if (!m) return;
  EngineExtension::PlayOneShotSound(soundPath, m->quizTimeSoundPath, 0);
  CommonDataCollectionManager::AudioPlayed(soundDC);
}

void QuizTimeLetter::OnPointerClickDelegate() {
  auto* m = game.Get();
  if (Channel0Playing() || !m) return;
  if (m->CanTouch() && m->currentGameType == QuizTimeHelper::GameType::Letter) {
    if (m->BottomBar()) m->BottomBar()->ResetClickTimer();
    m->PlayCurrentKeywodSound();
  }
}

// The blank's own click handler plays the letter first and then comes here; if channel 0 is
// sounding by then, the keyword is left out.
void QuizTimeLetter::OnPointerClickDelegateForLetter() {
  auto* m = game.Get();
  if (Channel0Playing() || !m) return;
  if (m->CanTouch()) {
    if (m->BottomBar()) m->BottomBar()->ResetClickTimer();
    PlayKeySound();
  }
}

}  // namespace ListeningQuiz
