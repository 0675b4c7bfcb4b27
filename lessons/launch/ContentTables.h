#pragma once

namespace Lessons {

// Registers the content tables of every activity with the launcher's row lookup, and the fun
// table with the balloon game.
namespace ContentTables {
void Register();
}

}  // namespace Lessons
