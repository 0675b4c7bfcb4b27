/*
 * Copies a launch field by field into the world's one launch state; fields it does not assign,
 * such as projectType and ableBackButton, keep what they held before the launch.
 */
#include "books/reader/BookLaunchHandler.h"

#include "books/reader/BookLaunchState.h"

using Lessons::BookLaunch;

namespace VeskBook2::Books {

void BookLaunchHandler::LaunchBook(const BookLaunch& launch, std::function<void(bool done)> doneCheck) {
  auto& state = BookLaunchState::Current();
  state.bookName = launch.bookName;
  state.lessonId = launch.lessonId;
  state.contentId = launch.contentId;
  state.contentTypeMid = launch.contentTypeMid;
  state.mid = launch.mid;
  state.version = launch.version;
  state.clearBook = launch.clearBook;
  state.doneCheck = std::move(doneCheck);
}

}  // namespace VeskBook2::Books
