#pragma once
// The idle prompts an activity has given. The first few speak the row's hint; the later ones only
// show it (an animation, an effect sound). It reads as the number counted so far.
//
//   Activities::PromptCount affordanceCount;
//   if (affordanceCount.Next()) Say(r.AffordanceText, r.AffordanceAudio);
//   Trigger(potionsAnim, "afford");
namespace Activities {

class PromptCount {
 public:
  // Which prompts add to the count: every one, or only those that speak (the count then stays
  // at the limit).
  enum class Counts { Every, Spoken };

  constexpr explicit PromptCount(Counts counts = Counts::Every, int spoken = 3)
      : counts_(counts), spoken_(spoken) {}

  constexpr operator int() const { return count_; }

  // The next prompt speaks.
  constexpr bool Speaks() const { return count_ < spoken_; }
  // The spoken prompts still to come.
  constexpr int Left() const { return Speaks() ? spoken_ - count_ : 0; }
  // Counts the prompt given now: true when it speaks.
  constexpr bool Next() {
    bool speaks = Speaks();
    if (speaks || counts_ == Counts::Every) ++count_;
    return speaks;
  }
  // Back to none given, as at the start of a play.
  constexpr void Reset() { count_ = 0; }

 private:
  Counts counts_;
  int spoken_;
  int count_ = 0;
};

}  // namespace Activities
