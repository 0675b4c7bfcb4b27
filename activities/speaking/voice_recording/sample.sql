-- Sample rows of the voice-recording tables (rhyme, talk and Zentri series); the build gathers them
-- into the sample master data.

CREATE TABLE rhyme_voice_recording (rhyme_voice_recording_mid INTEGER, version INTEGER, keyword_text TEXT, keyword_text_upload TEXT, keyword_img TEXT, keyword_audio TEXT, tutorial_audio TEXT, instruction_audio TEXT, instruction_audio_dc TEXT, affordance_sfx TEXT, assessment_sfx TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO rhyme_voice_recording VALUES (10001, 1, 'cat;hat;bat', 'a cat;a hat;a bat', 'img_cat;img_hat;img_bat', 'kw_cat;kw_hat;kw_bat', 'tutorial_audio_10001', 'instruction_audio_1;instruction_audio_2;instruction_audio_3', 'instruction_audio_dc_1;instruction_audio_dc_2;instruction_audio_dc_3', 'affordance_sfx_10001', 'assessment_sfx_1;assessment_sfx_2;assessment_sfx_3;assessment_sfx_4', 'Let''s say the words!', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');
CREATE TABLE talk_voice_recording (talk_voice_recording_mid INTEGER, version INTEGER, keyword_text TEXT, keyword_img TEXT, keyword_audio TEXT, tutorial_audio TEXT, instruction_audio TEXT, instruction_audio_dc TEXT, affordance_sfx TEXT, assessment_sfx TEXT, save_sfx TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO talk_voice_recording VALUES (10001, 1, 'ball;bus;bear', 'keyword_img_1;keyword_img_2;keyword_img_3', 'keyword_audio_1;keyword_audio_2;keyword_audio_3', 'tutorial_audio_10001', 'instruction_audio_1;instruction_audio_2;instruction_audio_3', 'instruction_audio_dc_1;instruction_audio_dc_2;instruction_audio_dc_3', 'affordance_sfx_10001', 'assessment_sfx_1;assessment_sfx_2;assessment_sfx_3;assessment_sfx_4', 'save_sfx_10001', 'Let''s say the words!', 'intro_sentence_audio_10001', 'Well done!;Great job!', 'outro_01;outro_02');
CREATE TABLE zentri_voice_recording (zentri_voice_recording_mid INTEGER, version INTEGER, keyword_text TEXT,
  keyword_img TEXT, keyword_audio TEXT, tutorial_audio TEXT, instruction_audio TEXT,
  instruction_audio_dc TEXT, affordance_sfx TEXT, assessment_sfx TEXT, intro_sentence TEXT,
  intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO zentri_voice_recording VALUES
  (19999, 1, 'cat;dog;fish;bird',
   'keyword_img_0;keyword_img_1;keyword_img_2;keyword_img_3',
   'zvr_cat;zvr_dog;zvr_fish;zvr_bird', 'tutorial_audio_19999',
   'instruction_audio_0;instruction_audio_1;instruction_audio_2;instruction_audio_3',
   'instruction_audio_dc_0;instruction_audio_dc_1;instruction_audio_dc_2;instruction_audio_dc_3',
   'affordance_sfx_19999', 'assessment_sfx_0;assessment_sfx_1;assessment_sfx_2;assessment_sfx_3',
   'Let''s say the words!', 'intro_sentence_audio_19999', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (20000, 2, 'apple;banana;cake;milk',
   'keyword_img_0;keyword_img_1;keyword_img_2;keyword_img_3',
   'zvr_apple;zvr_banana;zvr_cake;zvr_milk', 'tutorial_audio_20000',
   'instruction_audio_0;instruction_audio_1;instruction_audio_2;instruction_audio_3',
   'instruction_audio_dc_0;instruction_audio_dc_1;instruction_audio_dc_2;instruction_audio_dc_3',
   'affordance_sfx_20000', 'assessment_sfx_0;assessment_sfx_1;assessment_sfx_2;assessment_sfx_3',
   'Let''s say the words!', 'intro_sentence_audio_20000', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1'),
  (30000, 2, 'sun;moon;star;tree',
   'keyword_img_0;keyword_img_1;keyword_img_2;keyword_img_3',
   'zvr_sun;zvr_moon;zvr_star;zvr_tree', 'tutorial_audio_30000',
   'instruction_audio_0;instruction_audio_1;instruction_audio_2;instruction_audio_3',
   'instruction_audio_dc_0;instruction_audio_dc_1;instruction_audio_dc_2;instruction_audio_dc_3',
   'affordance_sfx_30000', 'assessment_sfx_0;assessment_sfx_1;assessment_sfx_2;assessment_sfx_3',
   'Let''s say the words!', 'intro_sentence_audio_30000', 'Well done!;Great job!',
   'outro_sentence_audio_0;outro_sentence_audio_1');
