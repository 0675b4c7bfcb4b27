/*
 * Holds one events interface and one song play record per world and forwards the lesson flow's
 * calls to them. Each forwarder looks its interface up again, so an install or a removal counts
 * from the next call on. The two slots are independent: one can be filled while the other is
 * empty.
 */
#include "lessons/state/LearningEvents.h"

#include <utility>

#include "platform/runtime/PerWorld.h"

namespace Lessons {

namespace {
Engine::PerWorld<std::shared_ptr<ILearningEvents>> installedEvents;
Engine::PerWorld<std::shared_ptr<ISongPlayRecord>> installedSongRecord;
}  // namespace

// The pointer is borrowed. The world's slot shares ownership, so keep it no longer than the
// interface stays installed.
ILearningEvents* ILearningEvents::Current() { return installedEvents->get(); }

std::shared_ptr<ILearningEvents> ILearningEvents::Install(std::shared_ptr<ILearningEvents> events) {
  // The replaced interface is moved out to the caller, who can install it again later to restore
  // it. Passing null empties the slot.
  return std::exchange(*installedEvents, std::move(events));
}

ISongPlayRecord* ISongPlayRecord::Current() { return installedSongRecord->get(); }

std::shared_ptr<ISongPlayRecord> ISongPlayRecord::Install(std::shared_ptr<ISongPlayRecord> record) {
  return std::exchange(*installedSongRecord, std::move(record));
}

namespace LearningEvents {

void TextDisplayed(const std::string& text) {
  if (auto* events = ILearningEvents::Current()) events->TextDisplayed(text);
}
void AudioPlayed(const std::string& text) {
  if (auto* events = ILearningEvents::Current()) events->AudioPlayed(text);
}
void UnitOpen() {
  if (auto* events = ILearningEvents::Current()) events->UnitOpen();
}
void UnitClose(ButtonType button) {
  if (auto* events = ILearningEvents::Current()) events->UnitClose(button);
}
void CloseOpenVisit(ButtonType button) {
  if (auto* events = ILearningEvents::Current()) events->CloseOpenVisit(button);
}
void LogRecord(const std::string& recordName, const std::string& json) {
  if (auto* events = ILearningEvents::Current()) events->LogRecord(recordName, json);
}
void LogClick(float x, float y, const std::string& answer, int count) {
  if (auto* events = ILearningEvents::Current()) events->LogClick(x, y, answer, count);
}
void SetLogEnabled(bool enabled) {
  if (auto* events = ILearningEvents::Current()) events->SetLogEnabled(enabled);
}
// This call and the next go to the song play record, so they work without learning events
// installed.
void SetSongExerciseId(int exerciseId) {
  if (auto* record = ISongPlayRecord::Current()) record->SetExerciseId(exerciseId);
}
void InitSongPlayRecord(int exerciseId) {
  if (auto* record = ISongPlayRecord::Current()) record->ResetToTestLaunch(exerciseId);
}

}  // namespace LearningEvents

}  // namespace Lessons
