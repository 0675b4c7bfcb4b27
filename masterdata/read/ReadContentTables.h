#pragma once
// The content of the read curriculum's activities, one row per exercise.
// Texts and lists read a NULL cell as empty.
#include "masterdata/table/MasterTable.h"

namespace Orvane {

// clang-format off
ORVANE_CONTENT_TABLE(ReadSentenceCompletion, read_sentence_completion,
                     (read_sentence_completion_mid, ReadSentenceCompletionMid, Int),
                     (version, Version, Int),
                     (activity_type, ActivityType, Int),
                     (lesson, Lesson, Int),
                     (sentence, Sentence, PlainText),
                     (sentence_set, SentenceSet, TextList),
                     (answer_text, AnswerText, TextList),
                     (wrong_text, WrongText, TextList),
                     (sentence_audio, SentenceAudio, PlainText),
                     (hint_image, HintImage, PlainText),
                     (sound_bg, SoundBg, PlainText),
                     (sound_correct, SoundCorrect, PlainText),
                     (sound_wrong, SoundWrong, PlainText),
                     (sound_effect, SoundEffect, TextList),
                     (guidance_sentence, GuidanceSentence, TextList),
                     (guidance_audio, GuidanceAudio, TextList),
                     (intro_sentence, IntroSentence, PlainText),
                     (intro_sentence_audio, IntroSentenceAudio, PlainText),
                     (outro_sentence, OutroSentence, TextList),
                     (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_CONTENT_TABLE(ReadSpeakingActivity, read_speaking_activity,
                     (read_speaking_activity_mid, ReadSpeakingActivityMid, Int),
                     (version, Version, Int),
                     (video_id_1, VideoID1, PlainText),
                     (video_id_2, VideoID2, PlainText),
                     (video_id_3, VideoID3, PlainText),
                     (question_text_1, QuestionText1, PlainText),
                     (question_text_2, QuestionText2, PlainText),
                     (question_text_3, QuestionText3, PlainText),
                     (question_audio_1, QuestionAudio1, PlainText),
                     (question_audio_2, QuestionAudio2, PlainText),
                     (question_audio_3, QuestionAudio3, PlainText),
                     (answer_audio_1, AnswerAudio1, PlainText),
                     (answer_audio_2, AnswerAudio2, PlainText),
                     (answer_audio_3, AnswerAudio3, PlainText),
                     (multiple_choice_text_1, MultipleChoiceText1, TextList),
                     (multiple_choice_text_2, MultipleChoiceText2, TextList),
                     (multiple_choice_text_3, MultipleChoiceText3, TextList),
                     (multiple_choice_audio_1, MultipleChoiceAudio1, TextList),
                     (multiple_choice_audio_2, MultipleChoiceAudio2, TextList),
                     (multiple_choice_audio_3, MultipleChoiceAudio3, TextList),
                     (recording_audio_1, RecordingAudio1, PlainText),
                     (recording_audio_2, RecordingAudio2, PlainText),
                     (recording_audio_3, RecordingAudio3, PlainText),
                     (instruction_audio, InstructionAudio, TextList),
                     (instruction_audio_dc, InstructionAudioDc, TextList),
                     (affordance_sfx, AffordanceSfx, TextList),
                     (assessment_sfx, AssessmentSfx, TextList),
                     (intro_sentence, IntroSentence, PlainText),
                     (intro_sentence_audio, IntroSentenceAudio, PlainText),
                     (outro_sentence, OutroSentence, TextList),
                     (outro_sentence_audio, OutroSentenceAudio, TextList),
                     (outro_sentence_audio_upload, OutroSentenceAudioUpload, TextList))

ORVANE_CONTENT_TABLE(ReadTapAnFennix, read_tap_an_fennix,
                     (read_tap_an_fennix_mid, ReadTapAnFennixMid, Int),
                     (version, Version, Int),
                     (sound_bgm, SoundBgm, PlainText),
                     (effect_audio, EffectAudio, TextList),
                     (keyword_DC, KeywordDC, TextList),
                     (sound_keyword, SoundKeyword, TextList),
                     (intro_sentence, IntroSentence, PlainText),
                     (intro_sentence_audio, IntroSentenceAudio, PlainText),
                     (instruction_sentence, InstructionSentence, PlainText),
                     (instruction_sentence_audio, InstructionSentenceAudio, PlainText),
                     (outro_sentence, OutroSentence, TextList),
                     (outro_sentence_audio, OutroSentenceAudio, TextList))

ORVANE_CONTENT_TABLE(ReadWritingActivity, read_writing_activity,
                     (read_writing_activity_mid, ReadWritingActivityMid, Int),
                     (version, Version, Int),
                     (keyword, Keyword, TextList),
                     (keyword_audio, KeywordAudio, TextList),
                     (sound_bg, SoundBg, PlainText),
                     (sound_correct, SoundCorrect, PlainText),
                     (sound_wrong, SoundWrong, PlainText),
                     (sound_effect, SoundEffect, TextList),
                     (guidance_sentence, GuidanceSentence, TextList),
                     (guidance_audio, GuidanceAudio, TextList),
                     (intro_sentence, IntroSentence, PlainText),
                     (intro_sentence_audio, IntroSentenceAudio, PlainText),
                     (outro_sentence, OutroSentence, TextList),
                     (outro_sentence_audio, OutroSentenceAudio, TextList))

// clang-format on

}  // namespace Orvane
