#pragma once
// How the base learning manager's launch sets the play state's play-once switch. The lesson's
// session, the play state's one writer, installs it; without it the base launch leaves the switch.
namespace PlayOnceSwitch {

inline void (*set)(bool playOnce) = nullptr;

}  // namespace PlayOnceSwitch
