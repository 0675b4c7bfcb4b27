#pragma once
// Three small configuration tables that no code reads. `effect` is never loaded at start-up.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_MASTER_TABLE(Email, email,
                    (email_mid, EmailMid, Text),
                    (version, Version, Int))

ORVANE_MASTER_TABLE(Error, error,
                    (error_mid, ErrorMid, Int),
                    (version, Version, Int),
                    (enum_str, EnumStr, Text),
                    (explain, Explain, Text))

ORVANE_MASTER_TABLE(Effect, effect,
                    (effect_mid, EffectMid, Int64),
                    (version, Version, Int),
                    (id, ID, Int),
                    (group_id, GroupID, Int),
                    (current_type, CurrentType, Int),
                    (current_operator, CurrentOperator, Int),
                    (current_value, CurrentValue, Int),
                    (condition_type, ConditionType, Int),
                    (condition_operator, ConditionOperator, Int),
                    (condition_value, ConditionValue, Int))
// clang-format on

}  // namespace Orvane
