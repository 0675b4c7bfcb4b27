/*
 * Averages the speed of one transfer; Start must run before each transfer, as it clears the
 * samples and sets the time they are measured from.
 */
#include "content/bundles/SpeedSamples.h"

namespace AssetBundleManager {

void SpeedSamples::Start(double now) {
  *this = SpeedSamples{};
  start_ = now;
}

void SpeedSamples::Sample(uint64_t receivedBytes, double now) {
  if (receivedBytes == lastBytes_) return;
  lastBytes_ = receivedBytes;
  double elapsed = now - start_;
  // Bytes may arrive at the very time of Start; this keeps the division below from dividing by
  // zero.
  if (elapsed <= 0) elapsed = 1e-3;
  // For example, 250000 bytes after 2 seconds give 250000 * 8 / 1000 / 2 = 1000.
  ring_[next_] = static_cast<int64_t>(static_cast<double>(receivedBytes) * 8.0 / 1000.0 / elapsed);
  next_ = (next_ + 1) % static_cast<int>(ring_.size());
  if (count_ < static_cast<int>(ring_.size())) ++count_;
}

int SpeedSamples::Mean() const {
  if (count_ == 0) return 0;
  int64_t sum = 0;
  // Until the ring is full, the filled slots are 0 to count_ - 1; afterwards all are, and their
  // order does not matter to a sum.
  for (int i = 0; i < count_; ++i) sum += ring_[i];
  return static_cast<int>(sum / count_);
}

}  // namespace AssetBundleManager
