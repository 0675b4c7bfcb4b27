-- Sample rows of the cow farm (zentri_counting rows naming its scene): the lesson page's row and
-- the row the scene plays when it runs without the app; the build gathers them into the sample
-- master data.

INSERT INTO zentri_counting VALUES
  (10083, 1, 'Zentri_Exercise_Numbers_CowFarm', 'counting_bgm', 'cow', 'counting_word_cow', 'counting_moo',
   'counting_cows_come;counting_moo_low;counting_moo_high', 'counting_correct', 'counting_wrong',
   'counting_one;counting_two;counting_three', 'one;two;three', 'Tap the cow.;Take the cows to the cowshed.',
   'counting_guide_tap_cow;counting_guide_drag_cows', 'Let''s visit the cow farm!', 'counting_intro_cows',
   'Well done!;Great job!', 'outro_01;outro_02'),
  (20003, 1, 'Zentri_Exercise_Numbers_CowFarm', 'counting_bgm', 'cow', 'counting_word_cow', 'counting_moo',
   'counting_cows_come;counting_moo_low;counting_moo_high', 'counting_correct', 'counting_wrong',
   'counting_one;counting_two;counting_three', 'one;two;three', 'Tap the cow.;Take the cows to the cowshed.',
   'counting_guide_tap_cow;counting_guide_drag_cows', 'Let''s visit the cow farm!', 'counting_intro_cows',
   'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p083', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10083, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p083', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
