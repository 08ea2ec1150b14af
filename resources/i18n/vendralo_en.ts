<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Vendralo</name>
    <message id="enter_name">
        <source>Enter your name</source>
        <translation>Enter your name</translation>
    </message>
    <message id="enter_player_names">
        <source>Enter both players' names</source>
        <translation>Enter both players' names</translation>
    </message>
    <message id="start_game">
        <source>Start game</source>
        <translation>Start game</translation>
    </message>
    <message id="player_one">
        <source>Player 1</source>
        <translation>Player 1</translation>
    </message>
    <message id="player_two">
        <source>Player 2</source>
        <translation>Player 2</translation>
    </message>
    <message id="start_versus_game">
        <source>Start 1 vs 1</source>
        <translation>Start 1 vs 1</translation>
    </message>
    <message id="round_of_rounds">
        <source>Round %1 of %2</source>
        <translation>Round %1 of %2</translation>
    </message>
    <message id="player_turn">
        <source>%1, your turn</source>
        <translation>%1, your turn</translation>
    </message>
    <message id="player_choose_second_card">
        <source>%1, pick a second card</source>
        <translation>%1, pick a second card</translation>
    </message>
    <message id="player_found_pair">
        <source>%1 found a pair – go again!</source>
        <translation>%1 found a pair – go again!</translation>
    </message>
    <message id="player_starts_round">
        <source>%1 starts round %2</source>
        <translation>%1 starts round %2</translation>
    </message>
    <message id="singleplayer_result" numerus="yes">
        <source>Well done, %1! Time %2, %n failed attempt(s)</source>
        <translation>
            <numerusform>Well done, %1! Time %2, %n failed attempt</numerusform>
            <numerusform>Well done, %1! Time %2, %n failed attempts</numerusform>
        </translation>
    </message>
    <message id="player_wins_score">
        <source>%1 wins %2 : %3</source>
        <translation>%1 wins %2 : %3</translation>
    </message>
    <message id="draw_score">
        <source>Draw %1 : %2</source>
        <translation>Draw %1 : %2</translation>
    </message>
    <message id="unknown_player">
        <source>Unknown player</source>
        <translation>Unknown player</translation>
    </message>
    <message id="not_enough_images_for_round">
        <source>Not enough pictures: %1 pairs are needed for round %2.</source>
        <translation>Not enough pictures: %1 pairs are needed for round %2.</translation>
    </message>
    <message id="iphoto_not_enough_images">
        <source>Not enough pictures in your library: %1 are needed.</source>
        <translation>Not enough pictures in your library: %1 are needed.</translation>
    </message>
    <message id="iphoto_not_enough_images_in_album">
        <source>Not enough pictures in the album: %1 are needed.</source>
        <translation>Not enough pictures in the album: %1 are needed.</translation>
    </message>
    <message id="iphoto_access_denied">
        <source>No access to your pictures</source>
        <translation>No access to your pictures</translation>
    </message>
    <message id="iphoto_access_denied_info">
        <source>Allow Vendralo to read your Pictures folder to play with your own pictures.</source>
        <translation>Allow Vendralo to read your Pictures folder to play with your own pictures.</translation>
    </message>
    <message id="iphoto_album_not_found">
        <source>Album not found</source>
        <translation>Album not found</translation>
    </message>
    <message id="iphoto_album_not_found_info">
        <source>The chosen album no longer exists. Choose another deck in the preferences.</source>
        <translation>The chosen album no longer exists. Choose another deck in the preferences.</translation>
    </message>
    <message id="iphoto_no_images_found">
        <source>No pictures found</source>
        <translation>No pictures found</translation>
    </message>
    <message id="iphoto_no_images_found_info">
        <source>The chosen pictures folder holds no pictures.</source>
        <translation>The chosen pictures folder holds no pictures.</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="menu_button">
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message id="menu_preferences">
        <source>Preferences…</source>
        <translation>Preferences…</translation>
    </message>
    <message id="menu_full_screen">
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message id="menu_about">
        <source>About Vendralo</source>
        <translation>About Vendralo</translation>
    </message>
    <message id="menu_quit">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="about_title">
        <source>About Vendralo</source>
        <translation>About Vendralo</translation>
    </message>
    <message id="about_description">
        <source>A card-pairs memory game for one player, or for two players taking turns at one computer.</source>
        <translation>A card-pairs memory game for one player, or for two players taking turns at one computer.</translation>
    </message>
    <message id="about_credits">
        <source>Built with Qt 6 (GNU LGPL 3). The card pictures, sounds, logo and icon were made for Vendralo. Most card pictures show emoji of the Noto Color Emoji font by Google (SIL Open Font License 1.1); the logo's lettering is DejaVu Sans Bold (Bitstream Vera licence).</source>
        <translation>Built with Qt 6 (GNU LGPL 3). The card pictures, sounds, logo and icon were made for Vendralo. Most card pictures show emoji of the Noto Color Emoji font by Google (SIL Open Font License 1.1); the logo's lettering is DejaVu Sans Bold (Bitstream Vera licence).</translation>
    </message>
    <message id="preferences_title">
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="preferences_rounds">
        <source>Rounds</source>
        <translation>Rounds</translation>
    </message>
    <message id="preferences_board">
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message id="preferences_card_deck">
        <source>Card deck</source>
        <translation>Card deck</translation>
    </message>
    <message id="preferences_vendralo_album">
        <source>Vendralo album</source>
        <translation>Vendralo album</translation>
    </message>
    <message id="preferences_locked_during_game">
        <source>Rounds and board can be changed when no game is running.</source>
        <translation>Rounds and board can be changed when no game is running.</translation>
    </message>
    <message id="deck_name_cyberpunk">
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message id="deck_name_kids">
        <source>Kids</source>
        <translation>Kids</translation>
    </message>
    <message id="deck_name_70s">
        <source>70s</source>
        <translation>70s</translation>
    </message>
    <message id="deck_name_80s">
        <source>80s</source>
        <translation>80s</translation>
    </message>
    <message id="deck_name_photo_library">
        <source>All my pictures</source>
        <translation>All my pictures</translation>
    </message>
    <message id="deck_name_photo_album">
        <source>My pictures: %1</source>
        <translation>My pictures: %1</translation>
    </message>
    <message id="photo_access_title">
        <source>Use your pictures?</source>
        <translation>Use your pictures?</translation>
    </message>
    <message id="photo_access_text">
        <source>Vendralo would like to read the pictures in your Pictures folder to deal them as cards. It only reads them and never changes them. Your answer is remembered.</source>
        <translation>Vendralo would like to read the pictures in your Pictures folder to deal them as cards. It only reads them and never changes them. Your answer is remembered.</translation>
    </message>
    <message id="photo_access_allow">
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message id="photo_access_deny">
        <source>Don't allow</source>
        <translation>Don't allow</translation>
    </message>
    <message id="highscores_html_title">
        <source>Vendralo highscores</source>
        <translation>Vendralo highscores</translation>
    </message>
    <message id="highscores_html_subtitle" numerus="yes">
        <source>Current settings: board layout %2, %n round(s) (difficulty %1)</source>
        <translation>
            <numerusform>Current settings: board layout %2, %n round (difficulty %1)</numerusform>
            <numerusform>Current settings: board layout %2, %n rounds (difficulty %1)</numerusform>
        </translation>
    </message>
    <message id="highscores_html_generated">
        <source>Generated %1</source>
        <translation>Generated %1</translation>
    </message>
    <message id="highscores_html_player">
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message id="highscores_html_time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="highscores_html_failures">
        <source>Failed attempts / difference</source>
        <translation>Failed attempts / difference</translation>
    </message>
    <message id="highscores_html_cards">
        <source>Cards</source>
        <translation>Cards</translation>
    </message>
    <message id="highscores_html_rounds">
        <source>Rounds</source>
        <translation>Rounds</translation>
    </message>
    <message id="highscores_html_mode">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="highscores_empty">
        <source>No highscores yet</source>
        <translation>No highscores yet</translation>
    </message>
    <message id="highscores_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="highscores_mode_versus">
        <source>1 vs 1</source>
        <translation>1 vs 1</translation>
    </message>
    <message id="highscores_export_error_title">
        <source>The highscores could not be exported</source>
        <translation>The highscores could not be exported</translation>
    </message>
    <message id="time_label">
        <source>Time: %1</source>
        <translation>Time: %1</translation>
    </message>
    <message id="failed_attempts_label">
        <source>Failed attempts: %1</source>
        <translation>Failed attempts: %1</translation>
    </message>
    <message id="best_times">
        <source>Best times</source>
        <translation>Best times</translation>
    </message>
    <message id="fewest_failed_attempts">
        <source>Fewest failed attempts</source>
        <translation>Fewest failed attempts</translation>
    </message>
    <message id="versus_mode">
        <source>1 vs 1</source>
        <translation>1 vs 1</translation>
    </message>
    <message id="reset_highscores">
        <source>Reset highscores</source>
        <translation>Reset highscores</translation>
    </message>
    <message id="open_highscores_html">
        <source>Export highscores</source>
        <translation>Export highscores</translation>
    </message>
    <message id="end_game">
        <source>End game</source>
        <translation>End game</translation>
    </message>
    <message id="play_rounds_label_singular">
        <source>Play %1 round</source>
        <translation>Play %1 round</translation>
    </message>
    <message id="play_rounds_label_plural">
        <source>Play %1 rounds</source>
        <translation>Play %1 rounds</translation>
    </message>
    <message id="card_layout_1">
        <source>4 × 3 cards (6 pairs)</source>
        <translation>4 × 3 cards (6 pairs)</translation>
    </message>
    <message id="card_layout_2">
        <source>4 × 4 cards (8 pairs)</source>
        <translation>4 × 4 cards (8 pairs)</translation>
    </message>
    <message id="card_layout_3">
        <source>5 × 4 cards (10 pairs)</source>
        <translation>5 × 4 cards (10 pairs)</translation>
    </message>
    <message id="card_layout_4">
        <source>6 × 4 cards (12 pairs)</source>
        <translation>6 × 4 cards (12 pairs)</translation>
    </message>
    <message id="card_layout_5">
        <source>7 × 4 cards (14 pairs)</source>
        <translation>7 × 4 cards (14 pairs)</translation>
    </message>
    <message id="card_layout_6">
        <source>8 × 5 cards (20 pairs)</source>
        <translation>8 × 5 cards (20 pairs)</translation>
    </message>
    <message id="board_shape">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="board_accessible_name">
        <source>Game board</source>
        <translation>Game board</translation>
    </message>
    <message id="card_accessible_face_down">
        <source>Card %1 of %2, face down</source>
        <translation>Card %1 of %2, face down</translation>
    </message>
    <message id="card_accessible_face_up">
        <source>Card %1 of %2, face up</source>
        <translation>Card %1 of %2, face up</translation>
    </message>
    <message id="card_accessible_matched">
        <source>Card %1 of %2, pair found</source>
        <translation>Card %1 of %2, pair found</translation>
    </message>
    <message id="card_accessible_removed">
        <source>Card %1 of %2, pair found and removed</source>
        <translation>Card %1 of %2, pair found and removed</translation>
    </message>
    <message id="no_results_yet">
        <source>No results yet</source>
        <translation>No results yet</translation>
    </message>
    <message id="current_turn">
        <source>Their turn</source>
        <translation>Their turn</translation>
    </message>
    <message id="card_accessible_face_up_picture">
        <source>Card %1 of %2, %3, face up</source>
        <translation>Card %1 of %2, %3, face up</translation>
    </message>
    <message id="card_accessible_matched_picture">
        <source>Card %1 of %2, %3, found</source>
        <translation>Card %1 of %2, %3, found</translation>
    </message>
    <message id="card_accessible_removed_picture">
        <source>Card %1 of %2, %3, found and removed</source>
        <translation>Card %1 of %2, %3, found and removed</translation>
    </message>
    <message id="picture_apple">
        <source>apple</source>
        <translation>apple</translation>
    </message>
    <message id="picture_avocado">
        <source>avocado</source>
        <translation>avocado</translation>
    </message>
    <message id="picture_balloon">
        <source>balloon</source>
        <translation>balloon</translation>
    </message>
    <message id="picture_banana">
        <source>banana</source>
        <translation>banana</translation>
    </message>
    <message id="picture_banjo">
        <source>banjo</source>
        <translation>banjo</translation>
    </message>
    <message id="picture_bat">
        <source>bat</source>
        <translation>bat</translation>
    </message>
    <message id="picture_battery">
        <source>battery</source>
        <translation>battery</translation>
    </message>
    <message id="picture_bee">
        <source>bee</source>
        <translation>bee</translation>
    </message>
    <message id="picture_bionic_arm">
        <source>robot arm</source>
        <translation>robot arm</translation>
    </message>
    <message id="picture_boot">
        <source>boot</source>
        <translation>boot</translation>
    </message>
    <message id="picture_bowling">
        <source>bowling</source>
        <translation>bowling</translation>
    </message>
    <message id="picture_brain">
        <source>brain</source>
        <translation>brain</translation>
    </message>
    <message id="picture_butterfly">
        <source>butterfly</source>
        <translation>butterfly</translation>
    </message>
    <message id="picture_cactus">
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message id="picture_camera">
        <source>camera</source>
        <translation>camera</translation>
    </message>
    <message id="picture_camper_van">
        <source>camper van</source>
        <translation>camper van</translation>
    </message>
    <message id="picture_car">
        <source>car</source>
        <translation>car</translation>
    </message>
    <message id="picture_cassette">
        <source>cassette</source>
        <translation>cassette</translation>
    </message>
    <message id="picture_cat">
        <source>cat</source>
        <translation>cat</translation>
    </message>
    <message id="picture_cherries">
        <source>cherries</source>
        <translation>cherries</translation>
    </message>
    <message id="picture_chick">
        <source>chick</source>
        <translation>chick</translation>
    </message>
    <message id="picture_cocktail">
        <source>cocktail</source>
        <translation>cocktail</translation>
    </message>
    <message id="picture_colour_cube">
        <source>Rubik's cube</source>
        <translation>Rubik's cube</translation>
    </message>
    <message id="picture_compact_disc">
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message id="picture_crab">
        <source>crab</source>
        <translation>crab</translation>
    </message>
    <message id="picture_crystal_ball">
        <source>crystal ball</source>
        <translation>crystal ball</translation>
    </message>
    <message id="picture_dinosaur">
        <source>dinosaur</source>
        <translation>dinosaur</translation>
    </message>
    <message id="picture_disco_dancer">
        <source>disco dancer</source>
        <translation>disco dancer</translation>
    </message>
    <message id="picture_dna">
        <source>DNA</source>
        <translation>DNA</translation>
    </message>
    <message id="picture_dog">
        <source>dog</source>
        <translation>dog</translation>
    </message>
    <message id="picture_dolphin">
        <source>dolphin</source>
        <translation>dolphin</translation>
    </message>
    <message id="picture_donut">
        <source>doughnut</source>
        <translation>doughnut</translation>
    </message>
    <message id="picture_dragon">
        <source>dragon</source>
        <translation>dragon</translation>
    </message>
    <message id="picture_drum">
        <source>drum</source>
        <translation>drum</translation>
    </message>
    <message id="picture_elephant">
        <source>elephant</source>
        <translation>elephant</translation>
    </message>
    <message id="picture_eye">
        <source>eye</source>
        <translation>eye</translation>
    </message>
    <message id="picture_fish">
        <source>fish</source>
        <translation>fish</translation>
    </message>
    <message id="picture_flamingo">
        <source>flamingo</source>
        <translation>flamingo</translation>
    </message>
    <message id="picture_floppy_disk">
        <source>floppy disk</source>
        <translation>floppy disk</translation>
    </message>
    <message id="picture_fries">
        <source>chips</source>
        <translation>chips</translation>
    </message>
    <message id="picture_frog">
        <source>frog</source>
        <translation>frog</translation>
    </message>
    <message id="picture_gamepad">
        <source>game controller</source>
        <translation>game controller</translation>
    </message>
    <message id="picture_gem">
        <source>diamond</source>
        <translation>diamond</translation>
    </message>
    <message id="picture_ghost">
        <source>ghost</source>
        <translation>ghost</translation>
    </message>
    <message id="picture_giraffe">
        <source>giraffe</source>
        <translation>giraffe</translation>
    </message>
    <message id="picture_globe">
        <source>globe</source>
        <translation>globe</translation>
    </message>
    <message id="picture_guitar">
        <source>guitar</source>
        <translation>guitar</translation>
    </message>
    <message id="picture_headphones">
        <source>headphones</source>
        <translation>headphones</translation>
    </message>
    <message id="picture_hibiscus">
        <source>hibiscus</source>
        <translation>hibiscus</translation>
    </message>
    <message id="picture_house_plant">
        <source>house plant</source>
        <translation>house plant</translation>
    </message>
    <message id="picture_ice_cream">
        <source>ice cream</source>
        <translation>ice cream</translation>
    </message>
    <message id="picture_invader">
        <source>space invader</source>
        <translation>space invader</translation>
    </message>
    <message id="picture_joystick">
        <source>joystick</source>
        <translation>joystick</translation>
    </message>
    <message id="picture_juice_box">
        <source>juice box</source>
        <translation>juice box</translation>
    </message>
    <message id="picture_keyboard">
        <source>keyboard</source>
        <translation>keyboard</translation>
    </message>
    <message id="picture_ladybird">
        <source>ladybird</source>
        <translation>ladybird</translation>
    </message>
    <message id="picture_lantern">
        <source>lantern</source>
        <translation>lantern</translation>
    </message>
    <message id="picture_laptop">
        <source>laptop</source>
        <translation>laptop</translation>
    </message>
    <message id="picture_lightning">
        <source>lightning bolt</source>
        <translation>lightning bolt</translation>
    </message>
    <message id="picture_lion">
        <source>lion</source>
        <translation>lion</translation>
    </message>
    <message id="picture_magnet">
        <source>magnet</source>
        <translation>magnet</translation>
    </message>
    <message id="picture_microphone">
        <source>microphone</source>
        <translation>microphone</translation>
    </message>
    <message id="picture_mirror_ball">
        <source>disco ball</source>
        <translation>disco ball</translation>
    </message>
    <message id="picture_motorbike">
        <source>motorbike</source>
        <translation>motorbike</translation>
    </message>
    <message id="picture_mushroom">
        <source>mushroom</source>
        <translation>mushroom</translation>
    </message>
    <message id="picture_ninja">
        <source>ninja</source>
        <translation>ninja</translation>
    </message>
    <message id="picture_octopus">
        <source>octopus</source>
        <translation>octopus</translation>
    </message>
    <message id="picture_owl">
        <source>owl</source>
        <translation>owl</translation>
    </message>
    <message id="picture_pager">
        <source>pager</source>
        <translation>pager</translation>
    </message>
    <message id="picture_palm_tree">
        <source>palm tree</source>
        <translation>palm tree</translation>
    </message>
    <message id="picture_panda">
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message id="picture_peace">
        <source>peace sign</source>
        <translation>peace sign</translation>
    </message>
    <message id="picture_peach">
        <source>peach</source>
        <translation>peach</translation>
    </message>
    <message id="picture_penguin">
        <source>penguin</source>
        <translation>penguin</translation>
    </message>
    <message id="picture_pig">
        <source>pig</source>
        <translation>pig</translation>
    </message>
    <message id="picture_pill">
        <source>pill</source>
        <translation>pill</translation>
    </message>
    <message id="picture_pineapple">
        <source>pineapple</source>
        <translation>pineapple</translation>
    </message>
    <message id="picture_pixel_heart">
        <source>pixel heart</source>
        <translation>pixel heart</translation>
    </message>
    <message id="picture_pizza">
        <source>pizza</source>
        <translation>pizza</translation>
    </message>
    <message id="picture_planet">
        <source>planet</source>
        <translation>planet</translation>
    </message>
    <message id="picture_plug">
        <source>plug</source>
        <translation>plug</translation>
    </message>
    <message id="picture_race_car">
        <source>racing car</source>
        <translation>racing car</translation>
    </message>
    <message id="picture_radiation">
        <source>radiation sign</source>
        <translation>radiation sign</translation>
    </message>
    <message id="picture_radio">
        <source>radio</source>
        <translation>radio</translation>
    </message>
    <message id="picture_ramen">
        <source>ramen</source>
        <translation>ramen</translation>
    </message>
    <message id="picture_robot">
        <source>robot</source>
        <translation>robot</translation>
    </message>
    <message id="picture_rocket">
        <source>rocket</source>
        <translation>rocket</translation>
    </message>
    <message id="picture_roller_skate">
        <source>roller skate</source>
        <translation>roller skate</translation>
    </message>
    <message id="picture_satellite">
        <source>satellite</source>
        <translation>satellite</translation>
    </message>
    <message id="picture_saucer">
        <source>flying saucer</source>
        <translation>flying saucer</translation>
    </message>
    <message id="picture_saxophone">
        <source>saxophone</source>
        <translation>saxophone</translation>
    </message>
    <message id="picture_scorpion">
        <source>scorpion</source>
        <translation>scorpion</translation>
    </message>
    <message id="picture_skateboard">
        <source>skateboard</source>
        <translation>skateboard</translation>
    </message>
    <message id="picture_skull">
        <source>skull</source>
        <translation>skull</translation>
    </message>
    <message id="picture_slot_machine">
        <source>slot machine</source>
        <translation>slot machine</translation>
    </message>
    <message id="picture_smiley">
        <source>smiley</source>
        <translation>smiley</translation>
    </message>
    <message id="picture_snail">
        <source>snail</source>
        <translation>snail</translation>
    </message>
    <message id="picture_sneaker">
        <source>trainer</source>
        <translation>trainer</translation>
    </message>
    <message id="picture_spider">
        <source>spider</source>
        <translation>spider</translation>
    </message>
    <message id="picture_squid">
        <source>squid</source>
        <translation>squid</translation>
    </message>
    <message id="picture_sunflower">
        <source>sunflower</source>
        <translation>sunflower</translation>
    </message>
    <message id="picture_sunglasses">
        <source>sunglasses</source>
        <translation>sunglasses</translation>
    </message>
    <message id="picture_t_rex">
        <source>T. rex</source>
        <translation>T. rex</translation>
    </message>
    <message id="picture_teddy">
        <source>teddy bear</source>
        <translation>teddy bear</translation>
    </message>
    <message id="picture_telephone">
        <source>telephone</source>
        <translation>telephone</translation>
    </message>
    <message id="picture_television">
        <source>television</source>
        <translation>television</translation>
    </message>
    <message id="picture_test_tube">
        <source>test tube</source>
        <translation>test tube</translation>
    </message>
    <message id="picture_train">
        <source>train</source>
        <translation>train</translation>
    </message>
    <message id="picture_trophy">
        <source>trophy</source>
        <translation>trophy</translation>
    </message>
    <message id="picture_turtle">
        <source>turtle</source>
        <translation>turtle</translation>
    </message>
    <message id="picture_unicorn">
        <source>unicorn</source>
        <translation>unicorn</translation>
    </message>
    <message id="picture_video_tape">
        <source>video tape</source>
        <translation>video tape</translation>
    </message>
    <message id="picture_vinyl">
        <source>record</source>
        <translation>record</translation>
    </message>
    <message id="picture_watermelon">
        <source>watermelon</source>
        <translation>watermelon</translation>
    </message>
    <message id="picture_whale">
        <source>whale</source>
        <translation>whale</translation>
    </message>
    <message id="picture_wristwatch">
        <source>watch</source>
        <translation>watch</translation>
    </message>
    <message id="picture_yarn">
        <source>ball of wool</source>
        <translation>ball of wool</translation>
    </message>
    <message id="cli_usage">
        <source>Usage: %1 [--fullscreen | --windowed]</source>
        <translation>Usage: %1 [--fullscreen | --windowed]</translation>
    </message>
    <message id="cli_description">
        <source>A card-pairs memory game for one player or two.</source>
        <translation>A card-pairs memory game for one player or two.</translation>
    </message>
    <message id="cli_options">
        <source>Options:</source>
        <translation>Options:</translation>
    </message>
    <message id="cli_option_help">
        <source>Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message id="cli_option_help_all">
        <source>Show this help and the options every Qt program takes, and exit.</source>
        <translation>Show this help and the options every Qt program takes, and exit.</translation>
    </message>
    <message id="cli_option_version">
        <source>Show the name and version of the game and exit.</source>
        <translation>Show the name and version of the game and exit.</translation>
    </message>
    <message id="cli_option_fullscreen">
        <source>Open the main window in full screen, for this launch only; the stored setting stays as it is.</source>
        <translation>Open the main window in full screen, for this launch only; the stored setting stays as it is.</translation>
    </message>
    <message id="cli_option_windowed">
        <source>Open the main window as a window, for this launch only; the stored setting stays as it is.</source>
        <translation>Open the main window as a window, for this launch only; the stored setting stays as it is.</translation>
    </message>
    <message id="cli_running_note">
        <source>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</source>
        <translation>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</translation>
    </message>
    <message id="cli_qt_options">
        <source>Options every Qt program takes, handed on to Qt:</source>
        <translation>Options every Qt program takes, handed on to Qt:</translation>
    </message>
    <message id="cli_unknown_option">
        <source>%1: unknown option '%2'</source>
        <translation>%1: unknown option '%2'</translation>
    </message>
    <message id="cli_unexpected_argument">
        <source>%1: unexpected argument '%2'</source>
        <translation>%1: unexpected argument '%2'</translation>
    </message>
    <message id="cli_unexpected_value">
        <source>%1: the option '%2' takes no value</source>
        <translation>%1: the option '%2' takes no value</translation>
    </message>
    <message id="cli_missing_value">
        <source>%1: the option '%2' needs a value</source>
        <translation>%1: the option '%2' needs a value</translation>
    </message>
    <message id="cli_conflicting_options">
        <source>%1: --fullscreen and --windowed cannot be used together</source>
        <translation>%1: --fullscreen and --windowed cannot be used together</translation>
    </message>
    <message id="cli_try_help">
        <source>Try '%1 --help' for more information.</source>
        <translation>Try '%1 --help' for more information.</translation>
    </message>
    <message id="record_best_time">
        <source>New best time!</source>
        <translation>New best time!</translation>
    </message>
    <message id="record_time_place">
        <source>Place %1 in the best times!</source>
        <translation>Place %1 in the best times!</translation>
    </message>
    <message id="record_fewest_failures">
        <source>Fewest failed attempts!</source>
        <translation>Fewest failed attempts!</translation>
    </message>
    <message id="record_failures_place">
        <source>Place %1 for fewest failed attempts!</source>
        <translation>Place %1 for fewest failed attempts!</translation>
    </message>
    <message id="record_versus_top_ten">
        <source>New top-10 result!</source>
        <translation>New top-10 result!</translation>
    </message>
    <!-- The first screen's choices, the new preferences, the keys and the help page. -->
    <message id="start_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="start_mode_versus">
        <source>Two players</source>
        <translation>Two players</translation>
    </message>
    <message id="start_boards">
        <source>Board</source>
        <translation>Board</translation>
    </message>
    <message id="start_decks">
        <source>Cards</source>
        <translation>Cards</translation>
    </message>
    <message id="board_tile_best">
        <source>%1, best %2</source>
        <translation>%1, best %2</translation>
    </message>
    <message id="board_tile_no_best">
        <source>%1, no best time yet</source>
        <translation>%1, no best time yet</translation>
    </message>
    <message id="board_tile_best_time">
        <source>best %1</source>
        <translation>best %1</translation>
    </message>
    <message id="board_tile_no_time">
        <source>no time yet</source>
        <translation>no time yet</translation>
    </message>
    <message id="preferences_sound">
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message id="preferences_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="preferences_remove_found">
        <source>Remove found pairs</source>
        <translation>Remove found pairs</translation>
    </message>
    <message id="preferences_start_full_screen">
        <source>Start in full screen</source>
        <translation>Start in full screen</translation>
    </message>
    <message id="preferences_album_explained">
        <source>Only with the deck “All my pictures”.</source>
        <translation>Only with the deck “All my pictures”.</translation>
    </message>
    <message id="preferences_playing">
        <source>Playing</source>
        <translation>Playing</translation>
    </message>
    <message id="menu_new_game">
        <source>New game</source>
        <translation>New game</translation>
    </message>
    <message id="menu_help">
        <source>How to play</source>
        <translation>How to play</translation>
    </message>
    <message id="help_title">
        <source>How to play</source>
        <translation>How to play</translation>
    </message>
    <message id="help_rules_heading">
        <source>Rules</source>
        <translation>Rules</translation>
    </message>
    <message id="help_rules">
        <source>All cards lie face down. Turn two cards per move. Two cards with the same picture form a pair and stay open; two different cards turn back after a second. Find all pairs of every round as fast as you can and with as few failed attempts as possible.</source>
        <translation>All cards lie face down. Turn two cards per move. Two cards with the same picture form a pair and stay open; two different cards turn back after a second. Find all pairs of every round as fast as you can and with as few failed attempts as possible.</translation>
    </message>
    <message id="help_modes_heading">
        <source>The two modes</source>
        <translation>The two modes</translation>
    </message>
    <message id="help_mode_solo">
        <source>Solo: you play against the clock. Your time and your failed attempts enter the highscores of the board and the number of rounds you played.</source>
        <translation>Solo: you play against the clock. Your time and your failed attempts enter the highscores of the board and the number of rounds you played.</translation>
    </message>
    <message id="help_mode_versus">
        <source>Two players: you take turns at one computer. Whoever finds a pair scores a point and moves again; a miss passes the turn. The player with more points wins.</source>
        <translation>Two players: you take turns at one computer. Whoever finds a pair scores a point and moves again; a miss passes the turn. The player with more points wins.</translation>
    </message>
    <message id="help_keys_heading">
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message id="help_key_arrows">
        <source>Arrow keys</source>
        <translation>Arrow keys</translation>
    </message>
    <message id="help_key_move">
        <source>Move between the cards</source>
        <translation>Move between the cards</translation>
    </message>
    <message id="help_key_space_return">
        <source>Space or Return</source>
        <translation>Space or Return</translation>
    </message>
    <message id="help_key_turn">
        <source>Turn the focused card; start a game from a name field</source>
        <translation>Turn the focused card; start a game from a name field</translation>
    </message>
    <message id="help_key_new_game">
        <source>New game with the current names</source>
        <translation>New game with the current names</translation>
    </message>
    <message id="help_key_full_screen">
        <source>Full screen on or off</source>
        <translation>Full screen on or off</translation>
    </message>
    <message id="help_key_escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="help_key_leave_full_screen">
        <source>Leave full screen; close a dialog</source>
        <translation>Leave full screen; close a dialog</translation>
    </message>
    <message id="help_key_preferences">
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message id="help_key_menu">
        <source>Open the menu</source>
        <translation>Open the menu</translation>
    </message>
    <message id="help_key_help">
        <source>This page</source>
        <translation>This page</translation>
    </message>
    <message id="help_key_statistics">
        <source>Your statistics</source>
        <translation>Your statistics</translation>
    </message>
    <message id="help_key_quit">
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message id="menu_statistics">
        <source>Statistics…</source>
        <translation>Statistics…</translation>
    </message>
    <message id="statistics_window_title">
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message id="statistics_solo_heading">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="statistics_versus_heading">
        <source>1 vs 1 on all boards</source>
        <translation>1 vs 1 on all boards</translation>
    </message>
    <message id="statistics_board_selector">
        <source>Board and rounds</source>
        <translation>Board and rounds</translation>
    </message>
    <message id="statistics_board">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="statistics_board_rounds" numerus="yes">
        <source>%1, %n rounds</source>
        <translation>
            <numerusform>%1, %n round</numerusform>
            <numerusform>%1, %n rounds</numerusform>
        </translation>
    </message>
    <message id="statistics_games_played" numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Games played: %n</numerusform>
            <numerusform>Games played: %n</numerusform>
        </translation>
    </message>
    <message id="statistics_best_time">
        <source>Best time: %1</source>
        <translation>Best time: %1</translation>
    </message>
    <message id="statistics_median" numerus="yes">
        <source>Median of the last %n games: %1</source>
        <translation>
            <numerusform>Median of the last %n game: %1</numerusform>
            <numerusform>Median of the last %n games: %1</numerusform>
        </translation>
    </message>
    <message id="statistics_fewest_failures">
        <source>Fewest failed attempts: %1</source>
        <translation>Fewest failed attempts: %1</translation>
    </message>
    <message id="statistics_no_games">
        <source>No solo games on %1 yet.</source>
        <translation>No solo games on %1 yet.</translation>
    </message>
    <message id="statistics_one_game" numerus="yes">
        <source>One game on %1 so far: %2 with %n failed attempts. The chart starts with the second game.</source>
        <translation>
            <numerusform>One game on %1 so far: %2 with %n failed attempt. The chart starts with the second game.</numerusform>
            <numerusform>One game on %1 so far: %2 with %n failed attempts. The chart starts with the second game.</numerusform>
        </translation>
    </message>
    <message id="statistics_time_chart" numerus="yes">
        <source>Chart of your times on %1: %n games, best %2, %3</source>
        <translation>
            <numerusform>Chart of your times on %1: %n game, best %2, %3</numerusform>
            <numerusform>Chart of your times on %1: %n games, best %2, %3</numerusform>
        </translation>
    </message>
    <message id="statistics_failures_chart" numerus="yes">
        <source>Chart of your failed attempts on %1: %n games, fewest %2, latest %3</source>
        <translation>
            <numerusform>Chart of your failed attempts on %1: %n game, fewest %2, latest %3</numerusform>
            <numerusform>Chart of your failed attempts on %1: %n games, fewest %2, latest %3</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_improving" numerus="yes">
        <source>trend improving by %1 s over the last %n</source>
        <translation>
            <numerusform>trend improving by %1 s over the last %n</numerusform>
            <numerusform>trend improving by %1 s over the last %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_slower" numerus="yes">
        <source>trend slower by %1 s over the last %n</source>
        <translation>
            <numerusform>trend slower by %1 s over the last %n</numerusform>
            <numerusform>trend slower by %1 s over the last %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_steady" numerus="yes">
        <source>trend steady over the last %n</source>
        <translation>
            <numerusform>trend steady over the last %n</numerusform>
            <numerusform>trend steady over the last %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_too_few">
        <source>too few games for a trend</source>
        <translation>too few games for a trend</translation>
    </message>
    <message id="statistics_legend_time">
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message id="statistics_legend_best">
        <source>Best so far</source>
        <translation>Best so far</translation>
    </message>
    <message id="statistics_legend_newest">
        <source>Newest game</source>
        <translation>Newest game</translation>
    </message>
    <message id="statistics_legend_failures">
        <source>Failed attempts</source>
        <translation>Failed attempts</translation>
    </message>
    <message id="statistics_legend_time_runs" numerus="yes">
        <source>Mean time per %n games</source>
        <translation>
            <numerusform>Mean time per %n game</numerusform>
            <numerusform>Mean time per %n games</numerusform>
        </translation>
    </message>
    <message id="statistics_legend_failures_runs" numerus="yes">
        <source>Mean failed attempts per %n games</source>
        <translation>
            <numerusform>Mean failed attempts per %n game</numerusform>
            <numerusform>Mean failed attempts per %n games</numerusform>
        </translation>
    </message>
    <message id="statistics_pair_names">
        <source>%1 vs %2</source>
        <translation>%1 vs %2</translation>
    </message>
    <message id="statistics_pair_record">
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message id="statistics_wins" numerus="yes">
        <source>%n wins</source>
        <translation>
            <numerusform>%n win</numerusform>
            <numerusform>%n wins</numerusform>
        </translation>
    </message>
    <message id="statistics_losses" numerus="yes">
        <source>%n losses</source>
        <translation>
            <numerusform>%n loss</numerusform>
            <numerusform>%n losses</numerusform>
        </translation>
    </message>
    <message id="statistics_draws" numerus="yes">
        <source>%n draws</source>
        <translation>
            <numerusform>%n draw</numerusform>
            <numerusform>%n draws</numerusform>
        </translation>
    </message>
    <message id="statistics_last_results">
        <source>Last results: %1</source>
        <translation>Last results: %1</translation>
    </message>
    <message id="statistics_no_versus">
        <source>No 1 vs 1 games yet.</source>
        <translation>No 1 vs 1 games yet.</translation>
    </message>
    <message id="statistics_loading">
        <source>Reading the highscores…</source>
        <translation>Reading the highscores…</translation>
    </message>
    <message id="statistics_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="undo_reset_highscores">
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message id="round_summary_title">
        <source>Round %1 of %2 done</source>
        <translation>Round %1 of %2 done</translation>
    </message>
    <message id="round_summary_solo" numerus="yes">
        <source>Round time %1, %n failed attempt(s)</source>
        <translation>
            <numerusform>Round time %1, %n failed attempt</numerusform>
            <numerusform>Round time %1, %n failed attempts</numerusform>
        </translation>
    </message>
    <message id="round_summary_versus">
        <source>%1: %2 · %3: %4</source>
        <translation>%1: %2 · %3: %4</translation>
    </message>
    <message id="round_summary_hint">
        <source>Click or press a key to go on</source>
        <translation>Click or press a key to go on</translation>
    </message>
    <message id="end_best_first">
        <source>First result on this board: %1</source>
        <translation>First result on this board: %1</translation>
    </message>
    <message id="end_best_faster">
        <source>Best %1 — you: %2, a new best!</source>
        <translation>Best %1 — you: %2, a new best!</translation>
    </message>
    <message id="end_best_equal">
        <source>You matched the best time, %1</source>
        <translation>You matched the best time, %1</translation>
    </message>
    <message id="end_best_slower">
        <source>%1 slower than the best, %2</source>
        <translation>%1 slower than the best, %2</translation>
    </message>
    <message id="end_seconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="end_winner">
        <source>Winner</source>
        <translation>Winner</translation>
    </message>
    <message id="play_again">
        <source>Play again</source>
        <translation>Play again</translation>
    </message>
    <message id="change_board">
        <source>Change board…</source>
        <translation>Change board…</translation>
    </message>
    <message id="end_card_close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
