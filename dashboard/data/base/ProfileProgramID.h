#pragma once
// The key of one child profile and one learning program. An empty text is stored as none, so
// each part has one representation; parts compare by exact text. The text form "profile-program"
// (a part that is none written as nothing) is a storage key.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VazDashboard::Model {

class ProfileProgramID {
 public:
  ProfileProgramID() = default;
  ProfileProgramID(std::optional<std::string> profileID, std::optional<std::string> programID)
      : profileID_(NoneIfEmpty(std::move(profileID))), programID_(NoneIfEmpty(std::move(programID))) {}

  static ProfileProgramID Get(std::optional<std::string> profileID, std::optional<std::string> programID) {
    return ProfileProgramID(std::move(profileID), std::move(programID));
  }
  static ProfileProgramID GetForProfile(std::optional<std::string> profileID) {
    return ProfileProgramID(std::move(profileID), std::nullopt);
  }
  static ProfileProgramID GetForProgram(std::optional<std::string> programID) {
    return ProfileProgramID(std::nullopt, std::move(programID));
  }
  static const ProfileProgramID& Empty() {
    static const ProfileProgramID empty;
    return empty;
  }

  const std::optional<std::string>& ProfileID() const { return profileID_; }
  const std::optional<std::string>& ProgramID() const { return programID_; }

  bool operator==(const ProfileProgramID& other) const = default;
  std::string ToString() const { return profileID_.value_or("") + "-" + programID_.value_or(""); }

  // One fixed hash of both texts (a part that is none counts as 0), alike in every run, since the
  // sample sources seed their random numbers with it.
  std::int32_t GetHashCode() const {
    return static_cast<std::int32_t>(TextHash(profileID_) * 31u + TextHash(programID_));
  }

  // One fixed hash of a text (32-bit FNV-1a; none is 0), alike in every run.
  static std::uint32_t TextHash(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : *text) hash = (hash ^ c) * 16777619u;
    return hash;
  }

 private:
  static std::optional<std::string> NoneIfEmpty(std::optional<std::string> text) {
    if (text && text->empty()) return std::nullopt;
    return text;
  }
  std::optional<std::string> profileID_;
  std::optional<std::string> programID_;
};

}  // namespace VazDashboard::Model

template <>
struct std::hash<VazDashboard::Model::ProfileProgramID> {
  std::size_t operator()(const VazDashboard::Model::ProfileProgramID& id) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(id.GetHashCode()));
  }
};
