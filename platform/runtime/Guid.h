#pragma once
// 128-bit identifiers. New ones are random (version 4, RFC 4122 variant) from the system's secure
// generator; text is lower-case hexadecimal in 8-4-4-4-12 groups.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Guid {
 public:
  // The empty GUID (all zero).
  constexpr Guid() = default;
  // Bytes in text order (the first byte gives the first two hex digits).
  explicit constexpr Guid(const std::array<uint8_t, 16>& bytes) : bytes_(bytes) {}

  static Guid NewGuid();
  static constexpr Guid Empty() { return Guid(); }

  // Accepts "D" (8-4-4-4-12), "N" (32 digits), "B" ({D}) and "P" ((D)) forms in any case, with white
  // space around. FormatException otherwise.
  static Guid Parse(std::string_view text);
  static std::optional<Guid> TryParse(std::string_view text);

  // "D" form: "0f8fad5b-d9cb-469f-a165-70867728950e".
  std::string ToString() const { return ToString("D"); }
  // "D", "N", "B" or "P"; FormatException for any other.
  std::string ToString(std::string_view format) const;

  const std::array<uint8_t, 16>& Bytes() const { return bytes_; }
  bool IsEmpty() const { return *this == Guid(); }
  auto operator<=>(const Guid&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

}  // namespace Engine
