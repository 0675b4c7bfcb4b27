/*
 * Prepares a seat for each question, turns the wheel to it and judges the letter dropped there.
 * OnPlayStart hands the completion callback to the seat, which keeps it until isCorrect accepts a
 * letter and the passenger has celebrated. The data object is held as a plain pointer and must
 * outlive the wheel and its seats.
 */
#include "activities/phonics/consonant_short_vowel/CNSVFerrisWheel.h"

#include <utility>

#include "activities/phonics/consonant_short_vowel/ConsonantsAndShortVowelFennix.h"
#include "engine/extensions/EngineExtension.h"
#include "engine/sound/SoundManager.h"

void CNSVFerrisWheelSeatText::OnActive(const std::string& letter) {
  if (currentText && currentText->text() == letter) return;
  // A letter without a text object leaves the present one showing.
  for (auto& text : seatTexts) {
    if (!text || text->text() != letter) continue;
    if (currentText) currentText->gameObject()->SetActive(false);
    currentText = text;
    currentText->gameObject()->SetActive(true);
    return;
  }
}

void CNSVFerrisWheelSeat::Init(ConsonantsAndShortVowelData* data, int i, std::function<void()> OnComplete) {
  dataManager = data;
  index = i;
  // The seat pictures repeat every three questions: question 4 shows picture 1.
  for (size_t n = 0; n < seatImageArr.size(); ++n)
    if (seatImageArr[n]) seatImageArr[n]->SetActive(static_cast<int>(n) == i % 3);
  if (seatFennix) {
    seatFennix->InitData(data, i);
    seatFennix->SetActiveFennix(false);
  }
  if (data && i >= 0 && i < static_cast<int>(data->letterQuestions.size()))
    letterData = data->letterQuestions[i];
  if (seatQuestionText) seatQuestionText->OnActive(Letter());
  onComplete = std::move(OnComplete);
}

// More than a test: a match also dresses and shows the passenger and starts the celebration, while
// a mismatch changes nothing.
bool CNSVFerrisWheelSeat::isCorrect(const std::string& letter, const std::string& skinName) {
  if (!letterData || letterData->letter != letter) return false;
  if (seatFennix) {
    seatFennix->InitFerrisFennix(skinName);
    seatFennix->SetActiveFennix(true);
  }
  if (correctParticle) correctParticle->Play(true);
  // Copied so the callback stays whole if it prepares this seat again and replaces onComplete
  // while running.
  auto done = onComplete;
  if (seatFennix)
    seatFennix->Celebrate(done);
  else if (done)
    done();
  return true;
}

void CNSVFerrisWheel::OnPlayStart(int currentIdx, std::function<void()> OnComplete) {
  curruntIdx = currentIdx;
  if (!seatArr.empty())
    if (auto& seat = seatArr[currentIdx % seatArr.size()])
      seat->Init(dataManager, currentIdx, std::move(OnComplete));
  // The first question's seat needs no turn.
  if (currentIdx <= 0) return;
  Engine::Ref<CNSVFerrisWheel> self = this;
  EngineExtension::WaitForSeconds(this, 0.2f, [self, currentIdx] {
    if (!self) return;
    if (self->dataManager)
      EngineExtension::PlayOneShotSound(self->dataManager->SfxFerrisWheelAudio(),
                                        self->dataManager->soundFileBundleName, SoundManager::FindIndex());
    // Question 5 sets trigger "1", the state name CNSVFerrisWheelTurn reads as the seat to bring
    // down.
    if (self->ferrisWheelAnim) self->ferrisWheelAnim->SetTrigger(std::to_string(currentIdx % 4));
  });
}
