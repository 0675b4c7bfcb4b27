#pragma once
// What the first shadow-match game's easel pictures and frames ask of the game: the start they
// wait for, the sounds, the match's record and result. The game hands itself to the pictures and
// frames it collects when it wakes.
#include <cstddef>
#include <functional>
#include <string>

#include "activities/common/PartHost.h"
#include "activities/common/SoundPort.h"
#include "activities/rhyme_matching/shadow_match/ShadowMatchReHelper.h"

namespace Exercise_ShadowMatch {

class ShadowMatchHost : public virtual Activities::SoundPort {
 public:
  using Coordinate = ShadowMatchReHelper::DataCollection_ShadowMatch_Coordinate;

  virtual ~ShadowMatchHost() = default;

  // Runs `callback` when the game starts.
  virtual void OnGameStart(std::function<void()> callback) = 0;
  virtual void PlayEffect(size_t index, int channel) const = 0;
  virtual void PlayKeyword(const std::string& keyword, const std::string& sound) const = 0;
  // A tap on a picture or frame (no place, nothing matched) or a drop on the frames.
  virtual void RecordMatch(const std::string& word, Coordinate coordinate, const std::string& matched,
                           bool correct) const = 0;
  virtual void ReceiveResultofMatching(bool success, const std::string& keyword) = 0;
};

using ShadowMatchPartHost = Activities::PartHost<ShadowMatchHost>;

}  // namespace Exercise_ShadowMatch
