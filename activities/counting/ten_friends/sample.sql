-- Sample row of the ten friends game (a zentri_counting row naming its scene) and its page of the
-- sample lesson; the build gathers them into the sample master data.

INSERT INTO zentri_counting VALUES
  (10082, 1, 'Zentri_Exercise_Numbers_TenFriends', 'counting_bgm', 'friend', 'counting_word_friends',
   'counting_step',
   'counting_friend_vessa;counting_friend_kivo;counting_friend_rusk;counting_friend_fennix_blue;counting_friend_fennix_green;counting_friend_tamsin;counting_friend_kesh;counting_friend_orbel;counting_friend_pennow;counting_friend_zarn',
   'counting_whee', 'counting_wrong',
   'counting_one;counting_two;counting_three;counting_four;counting_five;counting_six;counting_seven;counting_eight;counting_nine;counting_ten',
   'one;two;three;four;five;six;seven;eight;nine;ten',
   'Drag a friend to the slide.', 'counting_guide_drag_friend',
   'Let''s count the friends on the slide!', 'counting_intro_friends', 'Well done!;Great job!', 'outro_01;outro_02');
INSERT INTO vaz_lesson_page VALUES
  ('vaz_counting_p082', 1, 'vaz_zentri_sampler_lesson_04', 'zentri_counting', 33, 10082, 'global', 2024,
   'vaz_balloon_p072', '', 'vaz_counting_p082', 1, 'Lumeno', 'thumbs_activities/zentri_counting', '',
   'zentri_counting', 'common_ui', '', 0, '');
