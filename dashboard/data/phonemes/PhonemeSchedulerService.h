#pragma once
// The phoneme scheduler service (with `IPhonemeSchedulerService`).
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Utils::IO {
class IStorage;
}

namespace VazDashboard::Services {

class IPhonemeSchedulerService {
 public:
  virtual ~IPhonemeSchedulerService() = default;
  virtual bool IsPhonemeScheduled(const std::string& profileID, const std::string& phoneme) = 0;
  virtual void AddPhoneme(const std::string& profileID, const std::string& phoneme) = 0;
  virtual void RemovePhoneme(const std::string& profileID, const std::string& phoneme) = 0;
};

// Lists are read from the storage once per profile and kept; every change saves all of them.
class PhonemeSchedulerService final : public IPhonemeSchedulerService {
 public:
  explicit PhonemeSchedulerService(std::shared_ptr<Utils::IO::IStorage> storage)
      : storage(std::move(storage)) {}
  bool IsPhonemeScheduled(const std::string& profileID, const std::string& phoneme) override;
  void AddPhoneme(const std::string& profileID, const std::string& phoneme) override;
  void RemovePhoneme(const std::string& profileID, const std::string& phoneme) override;

 private:
  std::vector<std::string>& ListOf(const std::string& profileID);
  void Save();
  std::shared_ptr<Utils::IO::IStorage> storage;
  std::map<std::string, std::vector<std::string>> scheduledPhonemes;
};

}  // namespace VazDashboard::Services
