/*
 * Checks the scoring formula and the grade limits on fixed examples, with no scene or recognizer
 * involved.
 */
#include "activities/common/recorder/RecordScore.h"

#include <gtest/gtest.h>

namespace Speaking {
namespace {

TEST(RecordScoreTest, ScoresAndGrades) {
  struct Case {
    const char* keyword;
    const char* transcript;
    float score;
    int grade;
  };
  // Each entry names Case, because a bare braced list in a range-for needs elements of one known
  // type.
  for (auto [keyword, transcript, score, grade] : {
           Case{"Apple.", "apple", 1.0f, 2},
           Case{"cat", "cats", 1.0f - 1.0f / 3.0f, 1},
           Case{"elephant", "a", 0.0f, 0},
           Case{"hello world", "Hello World.", 1.0f, 2},
           // distance 1 over 5: exactly 0.8
           Case{"house", "mouse", 0.8f, 2},
           // distance 2 over 4: exactly 0.5
           Case{"book", "back", 0.5f, 1},
           Case{"dog", "", 0.0f, 0},
           Case{"dog", " . . ", 0.0f, 0},
           Case{"", "dog", 0.0f, 0},
           // non-ASCII letters are lower-cased too
           Case{"ÄPFEL", "äpfel", 1.0f, 2},
           // a letter past U+FFFF is two UTF-16 units: distance 2 over 3
           Case{"ab\U0001F600", "abc", 1.0f - 2.0f / 3.0f, 0},
       }) {
    EXPECT_FLOAT_EQ(RecordScore::CalculateScore(keyword, transcript), score)
        << keyword << " / " << transcript;
    // Grade compares without tolerance, so "house" and "mouse" must come out at no less than the
    // float 0.8f to earn 2, even though the check above allows a tiny difference.
    EXPECT_EQ(RecordScore::Grade(RecordScore::CalculateScore(keyword, transcript)), grade) << keyword;
  }
}

TEST(RecordScoreTest, GradeThresholds) {
  struct Case {
    float score;
    int grade;
  };
  // Each limit is tested just below and exactly on it, which shows that 0.5 and 0.8 belong to the
  // higher grade.
  for (auto [score, grade] :
       {Case{0.0f, 0}, Case{0.4999f, 0}, Case{0.5f, 1}, Case{0.7999f, 1}, Case{0.8f, 2}, Case{1.0f, 2}})
    EXPECT_EQ(RecordScore::Grade(score), grade) << score;
}

}  // namespace
}  // namespace Speaking
