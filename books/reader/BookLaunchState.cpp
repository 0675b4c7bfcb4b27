/*
 * Backs Current() with one per-world object, so callers in the same world read and write the same
 * state.
 */
#include "books/reader/BookLaunchState.h"

#include "platform/runtime/PerWorld.h"

namespace VeskBook2::Books {

namespace {
Engine::PerWorld<BookLaunchState> launch;
}

BookLaunchState& BookLaunchState::Current() { return *launch; }

std::string PageSourceName(const std::string& bookName) {
  return bookName == "book13" ? "book501" : bookName;
}

}  // namespace VeskBook2::Books
