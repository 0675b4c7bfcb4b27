#pragma once
// The app's edition as the token records send it (the number): own accounts, the partner firm's
// edition, the Korean embedded edition and the device line.
#include "platform/runtime/Enum.h"

VESK_ENUM(AccountType, int, Orvane = 1, Merrowby = 2, KoreaEmbed = 3, Plinkbox = 101)
