#pragma once
// The reader's side of a book launch: the launcher's values become the launch state that the
// book scene reads, and its end handler becomes the closing page's callback.
#include "lessons/launch/BookLauncher.h"

namespace VeskBook2::Books {

class BookLaunchHandler : public Lessons::IBookLauncher {
 public:
  void LaunchBook(const Lessons::BookLaunch& launch, std::function<void(bool done)> doneCheck) override;
};

}  // namespace VeskBook2::Books
