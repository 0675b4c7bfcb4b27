#pragma once
// The registry of phoneme config (with `IPhonemeConfigRegistry`).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dashboard/data/configuration/PhonemeConfig.h"

namespace VazDashboard::Configuration {

class IPhonemeConfigRegistry {
 public:
  virtual ~IPhonemeConfigRegistry() = default;
  virtual std::shared_ptr<PhonemeConfig> Get(const std::string& ipa) const = 0;
  virtual const std::vector<std::shared_ptr<PhonemeConfig>>& GetAll() const = 0;
};

class PhonemeConfigRegistry : public IPhonemeConfigRegistry {
 public:
  explicit PhonemeConfigRegistry(std::vector<std::shared_ptr<PhonemeConfig>> entries = {})
      : entries(std::move(entries)) {}
  std::shared_ptr<PhonemeConfig> Get(const std::string& ipa) const override;
  // In array order (not by order); builds the map first, so bad keys fail here too.
  const std::vector<std::shared_ptr<PhonemeConfig>>& GetAll() const override;
  // Maps already built are kept.
  void SetEntries(std::vector<std::shared_ptr<PhonemeConfig>> values) { entries = std::move(values); }

 private:
  void BuildMap() const;
  std::vector<std::shared_ptr<PhonemeConfig>> entries;
  mutable std::optional<std::map<std::string, std::shared_ptr<PhonemeConfig>>> byIPA;
};

}  // namespace VazDashboard::Configuration
