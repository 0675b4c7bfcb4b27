#pragma once
// The learning records the book logs while the child reads, keys in declaration order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Reflection.h"
#include "records/detail/LineDataCollection.h"

namespace VeskBook2::Books {

struct BookPageAction {
  int pageOpened = 0;
  int numPassedPage = 0;
  std::string buttonUsed;
  VESK_RECORD(BookPageAction, pageOpened, numPassedPage, buttonUsed)
};

struct BookGameData {
  int pageOpened = 0;
  std::string activityType;
  std::vector<LineDataCollection::PosData> line;
  int count = 0;
  bool isCorrect = false;
  VESK_RECORD(BookGameData, pageOpened, activityType, line, count, isCorrect)
};

struct BookRecordingData {
  std::string subActivityType = "recording";
  int pageOpened = 0;
  std::string interactedText;
  int64_t durationRecord = 0;
  VESK_RECORD(BookRecordingData, subActivityType, pageOpened, interactedText, durationRecord)
};

struct BookMagicPenData {
  int pageOpened = 0;
  std::string subActivityType = "magicpen";
  std::string interactedWord;
  VESK_RECORD(BookMagicPenData, pageOpened, subActivityType, interactedWord)
};

// The extra fields of the rhyme report.
struct AdditionalData {
  int64_t narrationDuration = 0;
  int numPassedPage = 0;
  int maximumPageIndex = 0;
  int exitPageIndex = 0;
  VESK_RECORD(AdditionalData, narrationDuration, numPassedPage, maximumPageIndex, exitPageIndex)
};

// Seconds to milliseconds, to the nearest (ties to even).
int64_t ToMilliseconds(double seconds);
// (maxPage + 1) / pageCount; 0 for a book without pages.
double CompletedFraction(int maxPage, int pageCount);

}  // namespace VeskBook2::Books
