/*
 * Drives the ship for one round: Initialization picks a layout, fills its labels and wires its
 * buttons, and the other methods work on that choice through thisRoundShip. Clicks go through the
 * manager, which decides whether the child may listen now and plays the voices. After a right drop
 * GetCorrectBuoy fills the slot and hands control back to the manager, while
 * CorrectPhonemeSoundAnim is the routine that sounds the word out. Initialization must run first,
 * since the paths, letters and layout come from it.
 */
#include "activities/phonics/analyzing_word/RhymeAnalyzingWord2to3PhonemeShip.h"

#include "activities/common/Feedback.h"

#include <utility>

namespace RhymeAnalzingWord2to3Phoneme {

using Activities::Trigger;

using Manager = RhymeAnalyzingWord2to3PhonemeGameManager;

namespace {

// An index outside the list gives null, so a scene list shorter than the word is skipped instead
// of read past its end: with two entries, index 2 gives null.
template <class T>
T* At(const std::vector<Engine::Ref<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void Show(const std::vector<Engine::Ref<Engine::GameObject>>& list, int index, bool shown) {
  if (auto* object = At(list, index)) object->SetActive(shown);
}

}  // namespace

void RhymeAnalyzingWord2to3PhonemeShip::Start() {
  instance_ = Manager::Instance();
  if (instance_) soundBundleName = instance_->SoundBundleName();
}

Manager* RhymeAnalyzingWord2to3PhonemeShip::GameManager() const {
  // The cached reference is empty until Start has run, so earlier calls look the manager up
  // directly.
  return instance_ ? instance_.Get() : Manager::Instance();
}

void RhymeAnalyzingWord2to3PhonemeShip::Initialization(bool isTwoBuoys, int emptySlotIndex,
                                                       std::vector<std::string> letters,
                                                       std::string mainWordAudioPath,
                                                       std::vector<std::string> lettersAudioPath) {
  itHasTwoBuoy = isTwoBuoys;
  mainWordSoundPath = std::move(mainWordAudioPath);
  phonemeLettesAudioPath = std::move(lettersAudioPath);
  phonemeLetterList = std::move(letters);
  ShipWithBuoy& shown = isTwoBuoys ? shipWith2Buoy : shipWith3Buoy;
  ShipWithBuoy& hidden = isTwoBuoys ? shipWith3Buoy : shipWith2Buoy;
  if (shown.shipObject) shown.shipObject->SetActive(true);
  if (hidden.shipObject) hidden.shipObject->SetActive(false);
  // Points into this component's own member, so the layout lives as long as the ship does.
  thisRoundShip = &shown;
  Engine::Ref<RhymeAnalyzingWord2to3PhonemeShip> self = this;
  for (int i = 0; i < static_cast<int>(phonemeLetterList.size()); ++i) {
    bool empty = i == emptySlotIndex;
    if (auto* label = At(shown.testTextForBuoy, i)) label->SetText(empty ? "??" : phonemeLetterList[i]);
    Show(shown.buoy, i, !empty);
    Show(shown.buoyEmpty, i, empty);
    if (empty) continue;
    if (auto* button = At(shown.buoyButton, i)) {
      // Initialization can run again for a later round on the same layout; without this a click
      // would also run the handler of the earlier word.
      button->onClick.RemoveAllListeners();
      // The path is copied into the handler, so the click doesn't depend on the member list
      // staying as it is.
      button->onClick.AddListener([self, i, path = phonemeLettesAudioPath.at(i)] {
        if (self) self->OnClickBuoyButton(i, path);
      });
    }
  }
  if (shown.speakerButton) {
    shown.speakerButton->onClick.RemoveAllListeners();
    shown.speakerButton->onClick.AddListener([self] {
      if (self) self->OnClickHornButton();
    });
  }
}

// With isIntro the trigger is ignored and the ship says the word; without it only a non-empty
// trigger is fired and nothing is said.
void RhymeAnalyzingWord2to3PhonemeShip::ShipAnimation(bool isIntro, const std::string& trigger) {
  if (!thisRoundShip) return;
  if (!isIntro) {
    if (!trigger.empty()) Trigger(thisRoundShip->shipAnim.Get(), trigger.c_str());
    return;
  }
  auto* manager = GameManager();
  if (!manager) return;
  if (thisRoundShip->speakerParticle) thisRoundShip->speakerParticle->Play();
  Trigger(thisRoundShip->shipAnim.Get(), "sound");
  manager->PlayVoice(mainWordSoundPath);
  Manager::ReportAudio(manager->ThisRoundWord());
}

// Callers check thisRoundShip first, as it is dereferenced here without a test.
void RhymeAnalyzingWord2to3PhonemeShip::SoundBuoy(int index) {
  Trigger(At(thisRoundShip->touchAnim, index), "touch");
  if (auto* manager = GameManager()) manager->PlayVoice(phonemeLettesAudioPath.at(index));
  Manager::ReportAudio(phonemeLetterList.at(index));
}

Engine::Routine RhymeAnalyzingWord2to3PhonemeShip::CorrectPhonemeSoundAnim(
    std::function<void()> animComplete) {
  auto* manager = GameManager();
  if (!thisRoundShip || !manager) {
    // The callback runs on this early way out too, so a caller waiting for it still goes on.
    if (animComplete) animComplete();
    co_return;
  }
  ShipWithBuoy& ship = *thisRoundShip;
  SoundBuoy(0);
  co_await Engine::WaitForSeconds(1.0f);
  SoundBuoy(1);
  co_await Engine::WaitForSeconds(1.0f);
  // The word follows 2.5 seconds after the first phoneme with two slots (1 + 1 + 0.5) and 3.5
  // seconds with three (1 + 1 + 1.5).
  int slots = itHasTwoBuoy ? 2 : 3;
  if (itHasTwoBuoy) {
    co_await Engine::WaitForSeconds(0.5f);
  } else {
    SoundBuoy(2);
    co_await Engine::WaitForSeconds(1.5f);
  }
  for (int i = 0; i < slots; ++i) Trigger(At(ship.touchAnim, i), "endEffect");
  if (ship.speakerParticle) ship.speakerParticle->Play();
  Trigger(ship.shipAnim.Get(), "sound");
  // The callback travels with the word's voice instead of being called here.
  manager->PlayVoice(mainWordSoundPath, 0, std::move(animComplete));
  Manager::ReportAudio(manager->ThisRoundWord());
}

void RhymeAnalyzingWord2to3PhonemeShip::GetCorrectBuoy(int index, const std::string& correctAnswer) {
  if (!thisRoundShip) return;
  ShipWithBuoy& ship = *thisRoundShip;
  Show(ship.buoyEmpty, index, false);
  Show(ship.buoy, index, true);
  if (auto* effect = At(ship.correctParticles, index)) effect->Play();
  if (auto* label = At(ship.testTextForBuoy, index)) label->SetText(correctAnswer);
  // Comes last, so the slot already shows the answer when the manager moves on.
  if (auto* manager = GameManager()) manager->GoToSecondStep();
}

void RhymeAnalyzingWord2to3PhonemeShip::OnClickBuoyButton(int index, const std::string& path) {
  auto* manager = GameManager();
  if (!manager || !manager->MayListen() || !thisRoundShip) return;
  Trigger(At(thisRoundShip->touchAnim, index), "touch");
  manager->PlayVoice(path);
  Manager::ReportAudio(phonemeLetterList.at(index));
}

void RhymeAnalyzingWord2to3PhonemeShip::OnClickHornButton() {
  auto* manager = GameManager();
  if (!manager || !manager->MayListen()) return;
  ShipAnimation(true, "");
}

void RhymeAnalyzingWord2to3PhonemeShip::SetByTestMode(bool isOn) {
  // Goes through both layouts, so it doesn't depend on a round having been chosen.
  for (auto* layout : {&shipWith2Buoy, &shipWith3Buoy})
    for (auto& label : layout->testTextForBuoy)
      if (label) label->gameObject()->SetActive(isOn);
}

}  // namespace RhymeAnalzingWord2to3Phoneme
