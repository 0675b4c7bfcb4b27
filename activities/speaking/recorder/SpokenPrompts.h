#pragma once
// The speaking activities' idle prompts speak their instruction only the first three times; later
// prompts come without it.
namespace Speaking {

struct SpokenPrompts {
  static constexpr int Limit = 3;
  int count = 0;

  bool Speaks() const { return count < Limit; }
  void Spoken() { ++count; }
  void Reset() { count = 0; }
};

}  // namespace Speaking
