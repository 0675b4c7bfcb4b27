#pragma once
// What the question and answer pictures of the picture-slot rhyme play ask of the game: the
// keywords, the play's state and its gates on taps and drags, the picture dragged, the voices and
// sounds, the slot cleared, the tutorial's end and the answer records. The game hands itself to
// the question, the answer and each of their pictures as it wakes.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Reflection.h"

namespace ImagePlay {

VESK_ENUM(ImagePlayState, int, None = -1, Sequence = 0, Tutorial = 1, Game = 2, Review = 3)

class ImagePlayHost {
 public:
  struct Point {
    float x = 0, y = 0;
    VESK_RECORD(Point, x, y)
  };
  // One drop or review tap.
  struct ImagePlayDataCollectionInfo {
    std::string interactedWord;
    Point coordinate;
    std::vector<Point> line;
    std::string imageMatched;
    bool isCorrect = false;
    bool inReview = false;
    VESK_RECORD(ImagePlayDataCollectionInfo, interactedWord, coordinate, line, imageMatched, isCorrect,
                inReview)
  };

  virtual ~ImagePlayHost() = default;

  // Settings.
  int AffordanceRepeat = 2;
  float answerAffordanceIntensity = 1.5f, answerAffordanceDelay = 0.5f;
  // The answer picture being dragged.
  int currentAnswerItemIndex = -1;

  virtual const std::vector<std::string>& Keywords() const = 0;
  virtual ImagePlayState State() const = 0;
  virtual void SetState(ImagePlayState s) = 0;
  virtual bool EnableClick() const = 0;
  virtual bool EnableDrag() const = 0;
  virtual bool IsDrag() const = 0;
  virtual void SetIsDrag(bool drag) = 0;
  // The voice of keyword `index`, reported; nothing for an index without one.
  virtual void PlayVoice(int index) = 0;
  virtual void PlaySoundCorrect(int index) = 0;
  virtual void PlaySoundWrong() = 0;
  virtual void Click() = 0;
  virtual void ApplyClearIndex(int index) = 0;
  virtual void HideTutorial() = 0;
  // The answer record; nothing without useDataCollection.
  virtual void DataCollectionAction(const ImagePlayDataCollectionInfo& info) = 0;
  virtual void DataCollectionTextDisplayed(const std::string& keyword) = 0;
};

using Host = Activities::PartHost<ImagePlayHost>;

}  // namespace ImagePlay
