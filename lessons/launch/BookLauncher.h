#pragma once
// The picture-book reader, which sits above the exercise launcher; the books subsystem installs
// it at start-up in each world. Without one a book gets no launch values.
#include <functional>
#include <memory>
#include <string>

namespace Lessons {

struct BookLaunch {
  std::string bookName;
  int lessonId = 99;
  int contentId = 0;
  int contentTypeMid = 11;
  int mid = 0;
  int version = 0;
  bool clearBook = false;
};

class IBookLauncher {
 public:
  virtual ~IBookLauncher() = default;
  // Hands the book's launch values to the reader; `doneCheck` runs when the reader closes.
  virtual void LaunchBook(const BookLaunch& launch, std::function<void(bool done)> doneCheck) = 0;

  // The installed reader of this world, or none.
  static IBookLauncher* Current();
  static void Install(std::shared_ptr<IBookLauncher> launcher);
};

}  // namespace Lessons
