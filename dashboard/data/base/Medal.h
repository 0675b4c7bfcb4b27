#pragma once
// The records in which data sources hand progress to the pages: a profile's progress over its
// programs, one program's progress, per-word statistics, a program's scores with their medal, the
// per-program totals of the daily metrics and the lines of the daily report card. Immutable once
// built, apart from the fields marked settable; each shared Empty instance is never changed.
#include "platform/runtime/Enum.h"

namespace VazDashboard::Model {

VESK_ENUM(Medal, int, None = 0, Starter = 1, Bronze = 2, Silver = 3, Gold = 4)

}  // namespace VazDashboard::Model
