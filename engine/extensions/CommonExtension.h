#pragma once
// Small value, text and collection helpers that all app code uses.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/debug/Debug.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Text.h"

class CommonExtension {
 public:
  // ---- units ----
  static int64_t MegabytesToBytes(int megabytes) { return static_cast<int64_t>(megabytes) << 20; }
  // Computed in single precision, as the callers' figures were.
  static double BytesToMegabytes(int64_t bytes) {
    return static_cast<double>(static_cast<float>(bytes) / 1024.0f / 1024.0f);
  }
  // Whole milliseconds, half away from zero. NaN: ArgumentException; beyond a time span: OverflowException.
  static double ConvertSecondsToMilliseconds(float seconds);

  // ---- texts ----
  // The whole text must be one address.
  static bool IsValidEmail(std::string_view email);
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  static bool IsNullOrEmpty(const std::string* text) { return !text || text->empty(); }
  static bool IsValidText(std::string_view text) { return !text.empty(); }
  static bool IsValidText(const std::string* text) { return !IsNullOrEmpty(text); }
  // Keeps ASCII letters, digits, '.' and '_'.
  static std::string RemoveSpecialChars(std::string_view input);
  static std::string ToUpperFirstCharOnly(std::string_view input);
  // True when a character is neither a letter nor a digit of any script.
  static bool HasSpecialChars(std::string_view value);
  // The UI text of the trimmed, upper-cased key, with backslash-n pairs as line breaks, trimmed.
  static std::string ToLocalizedText(std::string_view key);
  // That text composite-formatted with `args`; a format that does not fit the arguments logs
  // "{0} : Exception - {1}" and gives the key unchanged.
  template <class... Args>
  static std::string ToLocalizedText(std::string_view key, const Args&... args) {
    try {
      return Engine::Format(ToLocalizedText(key), args...);
    } catch (const std::exception& e) {
      Debug::LogErrorFormat("{0} : Exception - {1}", key, e.what());
      return std::string(key);
    }
  }

  // ---- conversions ----
  static bool ToBool(int value) { return value != 0; }
  static int32_t ToInt32(uint32_t value);
  static uint32_t ToUInt(int32_t value);
  // Decimal text; FormatException when malformed, OverflowException when out of range.
  static uint32_t ToUInt(std::string_view text);
  // A missing text gives 0.
  static uint32_t ToUInt(const std::string* text) { return text ? ToUInt(std::string_view(*text)) : 0; }
  static int Clamp(int value, int min, int max) { return value < min ? min : value > max ? max : value; }

  template <class T>
  static bool IsNull(const T* object) {
    return object == nullptr;
  }
  template <class T>
  static bool IsNotNull(const T* object) {
    return object != nullptr;
  }

  // Empty when the file does not exist; otherwise 32 lower-case hex digits. Read errors throw.
  static std::string CalculateMD5FromFile(const std::string& filename);

  // ---- collections ----
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    ShuffleWith(list, [](int n) { return Engine::Random::Range(0, n); });
  }
  template <class T>
  static void Shuffle(std::vector<T>& list, Engine::RandomGenerator& random) {
    ShuffleWith(list, [&](int n) { return random.Next(n); });
  }
  template <class T>
  static std::vector<T> GetShuffledList(const std::vector<T>& list) {
    std::vector<T> copy = list;
    Shuffle(copy);
    return copy;
  }
  template <class T>
  static std::vector<T>& ShuffleAndReturnAsIEnumerable(std::vector<T>& list) {
    Shuffle(list);
    return list;
  }
  // A copy without the first element equal to `element`.
  template <class T>
  static std::vector<T> Except(const std::vector<T>& list, const T& element) {
    std::vector<T> copy = list;
    auto it = std::find(copy.begin(), copy.end(), element);
    if (it != copy.end()) copy.erase(it);
    return copy;
  }
  template <class C>
  static bool IsNullOrEmpty(const C* collection) {
    return !collection || std::size(*collection) < 1;
  }
  template <class C>
  requires requires(const C& c) { std::size(c); }
  static bool IsNullOrEmpty(const C& collection) { return std::size(collection) < 1; }

  // ---- enumerations ----
  // Declared names (case-sensitive) or a number, blanks around ignored, "A, B" combines values.
  // An empty or unparsable text logs an error and gives the value 0.
  template <Engine::NamedEnum T>
  static T ToEnum(std::string_view value) {
    using U = std::underlying_type_t<T>;
    if (value.empty()) {
      Debug::LogError("value is empty.");
      return T{};
    }
    U combined{};
    bool ok = true;
    for (auto& part : Engine::Strings::Split(value, ',')) {
      auto name = Engine::Strings::Trim(part);
      if (auto parsed = Engine::EnumParse<T>(name)) {
        combined = static_cast<U>(combined | static_cast<U>(*parsed));
      } else if (auto number = Engine::TryParseInt64(name)) {
        combined = static_cast<U>(combined | static_cast<U>(*number));
      } else {
        ok = false;
        break;
      }
    }
    if (!ok) {
      Debug::LogError("value " + std::string(value) + " can't parsed to " +
                      std::string(Engine::EnumTypeName<T>()));
      return T{};
    }
    return static_cast<T>(combined);
  }
  template <class T>
  requires std::is_enum_v<T>
  static T ToEnum(int value) { return static_cast<T>(value); }

 private:
  // Fisher-Yates from the end, drawing k in [0, n) before n shrinks.
  template <class T, class Draw>
  static void ShuffleWith(std::vector<T>& list, Draw draw) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = draw(n);
      --n;
      std::swap(list[k], list[n]);
    }
  }
};

// Edit distance with unit costs over UTF-16 code units, case-sensitive.
class LevenshteinDistance {
 public:
  int LD(std::string_view s, std::string_view t) const;
  static int Minimum(int a, int b, int c) { return std::min({a, b, c}); }
};
