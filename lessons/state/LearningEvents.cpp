#include "lessons/state/LearningEvents.h"

#include "platform/runtime/PerWorld.h"

namespace {
Engine::PerWorld<LearningEvents> sink;
}

LearningEvents& LearningEvents::Current() { return *sink; }

void LearningEvents::TextDisplayed(const std::string& text) {
  if (sink->textDisplayed) sink->textDisplayed(text);
}
void LearningEvents::AudioPlayed(const std::string& text) {
  if (sink->audioPlayed) sink->audioPlayed(text);
}
void LearningEvents::UnitOpen() {
  if (sink->unitOpen) sink->unitOpen();
}
void LearningEvents::UnitClose(ButtonType button) {
  if (sink->unitClose) sink->unitClose(button);
}
void LearningEvents::LogRecord(const std::string& recordName, const std::string& json) {
  if (sink->logRecord) sink->logRecord(recordName, json);
}
