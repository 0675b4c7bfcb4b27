#pragma once
// Tracing, tracing words and voice recording.
// Every row is keyed by the exercise id (the content index of the lesson page that launches it).
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_ZENTRI_TABLE(ZentriTrace, zentri_trace,
                    (zentri_trace_mid, ZentriTraceMid, Int),
                    (version, Version, Int),
                    (zentri_trace_object_audio, ZentriTraceObjectAudio, Text),
                    (resource_path, ResourcePath, TextList),
                    (paint_color, PaintColor, TextList),
                    (additional_words, AdditionalWords, TextList),
                    (additional_words_resource_path, AdditionalWordsResourcePath, TextList),
                    (additional_words_audio, AdditionalWordsAudio, TextList),
                    (word_card_color, WordCardColor, TextList),
                    (word_text_image, WordTextImage, Text),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList),
                    (sound_bg, SoundBg, Text),
                    (sound_effect, SoundEffect, TextList),
                    (prewriting_lable, PrewritingLable, Text))

ORVANE_ZENTRI_TABLE(ZentriTracingWords, zentri_tracing_words,
                    (zentri_tracing_words_mid, ZentriTracingWordsMid, Int),
                    (version, Version, Int),
                    (question_keyword, QuestionKeyword, TextList),
                    (zentri_tracing_words_object_audio, ZentriTracingWordsObjectAudio, TextList),
                    (question_image, QuestionImage, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (inst_text, InstText, TextList),
                    (inst_audio, InstAudio, TextList),
                    (close_sentence, CloseSentence, TextList),
                    (close_sentence_audio, CloseSentenceAudio, TextList),
                    (sound_bgm, SoundBgm, Text),
                    (sound_effect, SoundEffect, TextList),
                    (prewriting_lable, PrewritingLable, Text))

ORVANE_ZENTRI_TABLE(ZentriVoiceRecording, zentri_voice_recording,
                    (zentri_voice_recording_mid, ZentriVoiceRecordingMid, Int),
                    (version, Version, Int),
                    (keyword_text, KeywordText, TextList),
                    (keyword_img, KeywordImg, TextList),
                    (keyword_audio, KeywordAudio, TextList),
                    (tutorial_audio, TutorialAudio, Text),
                    (instruction_audio, InstructionAudio, TextList),
                    (instruction_audio_dc, InstructionAudioDc, TextList),
                    (affordance_sfx, AffordanceSfx, Text),
                    (assessment_sfx, AssessmentSfx, TextList),
                    (intro_sentence, IntroSentence, Text),
                    (intro_sentence_audio, IntroSentenceAudio, Text),
                    (outro_sentence, OutroSentence, TextList),
                    (outro_sentence_audio, OutroSentenceAudio, TextList))
// clang-format on

}  // namespace Orvane
