#pragma once
// The read-speaking scene, built in code. On "Canvas": "Background" with "VideoFrame" and "Video"
// (the player and its picture), "CountDown", "VideoTouchButton" and the controls bar
// "VideoControls" ("PlayToggle", "CurrentTime", "SeekBar", "TotalTime"); the question page
// "QuestionPage" (off screen until a video ends) with "Title", "QuizText" (three passages per row,
// each with "ListenButton" and "box"/"Answer"), "AnswerPanel" ("Box0".."Box3"), "RecordPanel"
// ("RecordButton", "PlayButton", "NextRoundButton") and "Stamp"; "RetryPanel" with "RetryButton";
// the gauge and "BackButton".
namespace ReadSpeaking {

// Registers the scene and the content table with the launcher, and the sample lesson's built-in
// video clips.
void RegisterScene();

}  // namespace ReadSpeaking
