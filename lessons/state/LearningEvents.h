#pragma once
// Where the lesson flow reports learning events, and the switches of the records and the song
// player that its launch buttons set. The learning-records layer installs the sink
// at start-up; an unset operation records nothing.
#include <functional>
#include <string>

#include "platform/runtime/Enum.h"

VESK_ENUM(ButtonType, int, none = 0, restart = 1, done = 2, back = 3, outro = 4)

struct LearningEvents {
  std::function<void(const std::string& text)> textDisplayed;
  std::function<void(const std::string& text)> audioPlayed;
  std::function<void()> unitOpen;
  std::function<void(ButtonType button)> unitClose;
  // A detail record of the current activity, as a JSON text, under its record name.
  std::function<void(const std::string& recordName, const std::string& json)> logRecord;

  // Switches the upload of learning records on or off (test launches are not recorded).
  std::function<void(bool enabled)> setLogEnabled;
  // The song player's exercise id, set by the developer launch buttons for songs.
  std::function<void(int exerciseId)> setSongExerciseId;
  // Resets the song and video play record to a test launch of that exercise id (every other id
  // and the start time 0).
  std::function<void(int exerciseId)> initSongPlayRecord;

  static LearningEvents& Current();

  static void TextDisplayed(const std::string& text);
  static void AudioPlayed(const std::string& text);
  static void UnitOpen();
  static void UnitClose(ButtonType button);
  static void LogRecord(const std::string& recordName, const std::string& json);
};
