#pragma once
// The character limits of the app's text fields, in characters (code points), so that no entry,
// typed or pasted, grows past what its use can hold.
namespace InputLimits {

// The longest address mail can carry.
inline constexpr int kEmail = 254;
inline constexpr int kPassword = 128;
// A mobile number as typed without its country code: room for a trunk prefix and a digit too
// many, so that the number check, not the field, tells the parent it is wrong.
inline constexpr int kMobileNumber = 20;
inline constexpr int kVerificationCode = 32;
// A Wi-Fi passphrase.
inline constexpr int kWifiPassword = 63;
// A search over a short list, and any other one-line text.
inline constexpr int kSearch = 64;
inline constexpr int kText = 256;

}  // namespace InputLimits
