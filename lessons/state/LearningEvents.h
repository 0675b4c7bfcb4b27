#pragma once
// Where the lesson flow reports learning events, and the switches of the records and the song
// player that its launch buttons set. The learning records and the song player install their
// interfaces at start-up in each world; without one a call records nothing.
#include <memory>
#include <string>

#include "platform/runtime/Enum.h"

namespace Lessons {

VESK_ENUM(ButtonType, int, none = 0, restart = 1, done = 2, back = 3, outro = 4)

// The learning records of the lesson flow's events; the records layer installs it.
class ILearningEvents {
 public:
  virtual ~ILearningEvents() = default;
  virtual void TextDisplayed(const std::string& text) = 0;
  virtual void AudioPlayed(const std::string& text) = 0;
  virtual void UnitOpen() = 0;
  virtual void UnitClose(ButtonType button) = 0;
  // Closes the current page's visit when it is still open; a visit closed already stays as it is.
  virtual void CloseOpenVisit(ButtonType button) { UnitClose(button); }
  // A detail record of the current activity, as a JSON text, under its record name.
  virtual void LogRecord(const std::string& recordName, const std::string& json) = 0;
  // One popped balloon of the lesson-end game: its screen point in pixels, its keyword and the
  // balloons popped so far.
  virtual void LogClick(float x, float y, const std::string& answer, int count) = 0;
  // Switches the upload of learning records on or off (test launches are not recorded).
  virtual void SetLogEnabled(bool enabled) = 0;

  // The installed records of this world, or none.
  static ILearningEvents* Current();
  // Installs `events` and hands back the one it replaces (none: null).
  static std::shared_ptr<ILearningEvents> Install(std::shared_ptr<ILearningEvents> events);
};

// The song player's play record as the developer launch buttons set it; the video player
// installs it.
class ISongPlayRecord {
 public:
  virtual ~ISongPlayRecord() = default;
  // The exercise id the song player records.
  virtual void SetExerciseId(int exerciseId) = 0;
  // Resets the song and video play record to a test launch of that exercise id (every other id
  // and the start time 0).
  virtual void ResetToTestLaunch(int exerciseId) = 0;

  // The installed record of this world, or none.
  static ISongPlayRecord* Current();
  // Installs `record` and hands back the one it replaces (none: null).
  static std::shared_ptr<ISongPlayRecord> Install(std::shared_ptr<ISongPlayRecord> record);
};

// The lesson flow's calls, passed to the installed interfaces; without one they do nothing.
namespace LearningEvents {

void TextDisplayed(const std::string& text);
void AudioPlayed(const std::string& text);
void UnitOpen();
void UnitClose(ButtonType button);
void CloseOpenVisit(ButtonType button);
void LogRecord(const std::string& recordName, const std::string& json);
void LogClick(float x, float y, const std::string& answer, int count);
void SetLogEnabled(bool enabled);
void SetSongExerciseId(int exerciseId);
void InitSongPlayRecord(int exerciseId);

}  // namespace LearningEvents

}  // namespace Lessons
