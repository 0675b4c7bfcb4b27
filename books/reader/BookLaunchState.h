#pragma once
// The launch state of the book being read, filled by the launcher before the book scene loads
// and kept for the whole world (a later launch overwrites it).
#include <cstdint>
#include <functional>
#include <string>

namespace VeskBook2::Books {

struct BookLaunchState {
  std::string bookName;
  int lessonId = 0;
  int subjectMid = 0;
  int contentId = 0;
  int64_t contentsMid = 0;
  int contentTypeMid = 0;
  int mid = 0;
  int version = 0;
  bool clearBook = true;
  int projectType = 0;
  // The closing page's buttons act only while set.
  bool ableBackButton = true;
  // The launcher's end-of-book handler.
  std::function<void(bool)> doneCheck;

  static BookLaunchState& Current();
};

// Book 13 is shown with the pages of book 501: the name of the book whose pages a book shows.
std::string PageSourceName(const std::string& bookName);

}  // namespace VeskBook2::Books
