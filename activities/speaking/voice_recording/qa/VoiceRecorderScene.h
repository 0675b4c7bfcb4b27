#pragma once
// The speech-recognizer test screen "Exercise_QA_Etc", built in code: on "Canvas" the target input
// "TargetTranscript", the record button "RecordButton" with its label, the labels "Predicted" and
// "Error", the indicator "ActivityIndicator" and three effect buttons "Effect0".."Effect2" over a
// mixer of three snapshots; the recorder on "VoiceRecorder" with its audio source.
namespace ExerciseQAEtc {

void RegisterScene();

}  // namespace ExerciseQAEtc
