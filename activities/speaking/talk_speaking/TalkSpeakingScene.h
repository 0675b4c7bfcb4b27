#pragma once
// The two talk-speaking scenes (Talk1 and Talk2), built in code. On "Canvas": "ResultPanel" with
// "ResultHouse0".."ResultHouse2"; "QuizPanel" with the sign ("SignKeyword", "SignSentence"), the
// blank houses "BlankWord" and "BlankPicture", the conveyor houses "LeftHouse0", "LeftHouse1",
// "RightHouse0", "RightHouse1" (slot 0 words, slot 1 pictures) and the hand "QuizHand";
// "RecordPanel" with "SentencePicture", "SentenceText", "RecordButton", "PlayButton",
// "NextButton", "DoneButton", "Stamp" and "RecordHand"; the gauge and "BackButton".
namespace TalkSpeaking {

// Registers the scenes (once) and the content table with the launcher.
void RegisterScene();

}  // namespace TalkSpeaking
