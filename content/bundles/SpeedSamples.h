#pragma once
#include <array>
#include <cstdint>

namespace AssetBundleManager {

// The download-speed figure: up to 10 samples in a ring, one per frame in which the received
// byte count changed, each the bytes received since the transfer began per elapsed second, in
// kilobits per second; the figure is their integer mean.
class SpeedSamples {
 public:
  void Start(double now);
  void Sample(uint64_t receivedBytes, double now);
  bool Empty() const { return count_ == 0; }
  int Mean() const;

 private:
  std::array<int64_t, 10> ring_{};
  int count_ = 0;
  int next_ = 0;
  uint64_t lastBytes_ = 0;
  double start_ = 0;
};

}  // namespace AssetBundleManager
