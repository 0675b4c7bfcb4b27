#pragma once
// Strength and weakness per configured phoneme for a child, relative to the strongest and weakest
// of the records; a random source for the mock mode; and the phonemes the parent scheduled for
// extra practice, per profile, kept in "PhonemeScheduler.dat".
#include <memory>

namespace VazDashboard::Configuration {
class PhonemeConfig;
}

namespace VazDashboard::Model {

class PhonemeModel {
 public:
  explicit PhonemeModel(std::shared_ptr<const Configuration::PhonemeConfig> phoneme)
      : phoneme(std::move(phoneme)) {}
  const std::shared_ptr<const Configuration::PhonemeConfig>& Phoneme() const { return phoneme; }

 private:
  std::shared_ptr<const Configuration::PhonemeConfig> phoneme;

 public:
  float Strength = 0, Weakness = 0;
  bool IsScheduled = false;
};

}  // namespace VazDashboard::Model
