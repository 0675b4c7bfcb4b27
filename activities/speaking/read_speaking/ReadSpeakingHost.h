#pragma once
// What the video controller and the question step of read speaking ask of the game: the row, its
// sound folder, whether the tutorial runs, the round gauge, the video's end and the round's end,
// and the answer records. The game hands itself to both as it wakes.
#include <string>
#include <vector>

#include "activities/common/PartHost.h"
#include "engine/widgets/CountingUI.h"
#include "lessons/state/ExerciseLaunch.h"
#include "masterdata/read/ReadContentTables.h"

namespace ReadSpeaking {

using Row = Orvane::MasterInfoReadSpeakingActivity;

class ReadSpeakingHost {
 public:
  // The row played when the exercise's own is missing.
  static constexpr int FallbackRowKey = 10001;

  virtual ~ReadSpeakingHost() = default;

  virtual const Lessons::ExerciseLaunch& launch() const = 0;
  virtual const Row* MasterInfo() const = 0;
  virtual const std::string& SoundBundleName() const = 0;
  virtual bool IsTutorial() const = 0;
  virtual GaugeCountCountingUI* GetGaugeCountCountingUI() const = 0;
  virtual void OnVideoEndState() = 0;
  virtual void RoundEnd() = 0;

  virtual void ReadSpeakingActivityDataCollection_fourChoiceStep(const std::string& correctAnswer,
                                                                 const std::vector<std::string>& randomInfo,
                                                                 int attemptNumber, const std::string& answer,
                                                                 bool isCorrect) const = 0;
  virtual void ReadSpeakingActivityDataCollection_recordingStep(const std::string& text,
                                                                double durationRecord,
                                                                double score) const = 0;
};

using Host = Activities::PartHost<ReadSpeakingHost>;

}  // namespace ReadSpeaking
