-- Sample rows of the talk word search, Talk 1 and Talk 2; the build gathers them into the sample
-- master data. sample_word_search_letters lists every letter the grid may show, so that the build
-- draws a letter picture for each.

CREATE TABLE talk_word_search (talk_word_search_mid INTEGER, version INTEGER, full_keyword_text TEXT, full_keyword_audio TEXT, partial_keyword_text TEXT, partial_keyword_audio TEXT, keyword_img TEXT, tutorial_audio TEXT, tutorial_audio_dc TEXT, instruction_audio TEXT, instruction_audio_dc TEXT, sfx_audio TEXT, bgm_audio TEXT, intro_sentence TEXT, intro_sentence_audio TEXT, outro_sentence TEXT, outro_sentence_audio TEXT);
INSERT INTO talk_word_search VALUES
  (10001, 1, 'cat;dog;red apple;fish', 'ws_full_cat;ws_full_dog;ws_full_red_apple;ws_full_fish', 'cat;dog;apple;fish', 'ws_part_cat;ws_part_dog;ws_part_apple;ws_part_fish', 'cat;dog;apple;fish', 'ws_tutorial_1;ws_tutorial_2;ws_tutorial_3', 'Find the words.;Swipe across the letters.;Look for words that go down too.', 'ws_instruction', 'Find the words and swipe them.', 'ws_sfx_start;ws_sfx_swipe_loop;ws_sfx_hint_pop;ws_sfx_right;ws_sfx_wrong;ws_sfx_flip_pop', 'ws_bgm_loop', 'Let''s find the words!', 'ws_intro', 'Well done!;Great job!', 'outro_01;outro_02'),
  (20001, 1, 'sun;moon;big bus', 'ws_full_sun;ws_full_moon;ws_full_big_bus', 'sun;moon;bus', 'ws_part_sun;ws_part_moon;ws_part_bus', 'sun;moon;bus', 'ws_tutorial_1;ws_tutorial_2;ws_tutorial_3', 'Find the words.;Swipe across the letters.;Look for words that go down too.', 'ws_instruction', 'Find the words and swipe them.', 'ws_sfx_start;ws_sfx_swipe_loop;ws_sfx_hint_pop;ws_sfx_right;ws_sfx_wrong;ws_sfx_flip_pop', 'ws_bgm_loop', 'Let''s find the words!', 'ws_intro', 'Well done!;Great job!', 'outro_01;outro_02');

CREATE TABLE sample_word_search_letters (sample_word_search_letters_mid INTEGER, letters TEXT);
INSERT INTO sample_word_search_letters VALUES (1, 'a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;w;x;y;z');
