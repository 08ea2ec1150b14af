<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Vendralo</name>
    <message id="enter_name">
        <source>Enter your name</source>
        <translation>Vul je naam in</translation>
    </message>
    <message id="enter_player_names">
        <source>Enter both players' names</source>
        <translation>Vul de namen van beide spelers in</translation>
    </message>
    <message id="start_game">
        <source>Start game</source>
        <translation>Spel starten</translation>
    </message>
    <message id="player_one">
        <source>Player 1</source>
        <translation>Speler 1</translation>
    </message>
    <message id="player_two">
        <source>Player 2</source>
        <translation>Speler 2</translation>
    </message>
    <message id="start_versus_game">
        <source>Start 1 vs 1</source>
        <translation>1 tegen 1 starten</translation>
    </message>
    <message id="round_of_rounds">
        <source>Round %1 of %2</source>
        <translation>Ronde %1 van %2</translation>
    </message>
    <message id="player_turn">
        <source>%1, your turn</source>
        <translation>%1 is aan de beurt</translation>
    </message>
    <message id="player_choose_second_card">
        <source>%1, pick a second card</source>
        <translation>%1, kies een tweede kaart</translation>
    </message>
    <message id="player_found_pair">
        <source>%1 found a pair – go again!</source>
        <translation>%1 heeft een paar gevonden – nog een keer!</translation>
    </message>
    <message id="player_starts_round">
        <source>%1 starts round %2</source>
        <translation>%1 begint ronde %2</translation>
    </message>
    <message id="singleplayer_result" numerus="yes">
        <source>Well done, %1! Time %2, %n failed attempt(s)</source>
        <translation>
            <numerusform>Goed gedaan, %1! Tijd %2, %n misser</numerusform>
            <numerusform>Goed gedaan, %1! Tijd %2, %n missers</numerusform>
        </translation>
    </message>
    <message id="player_wins_score">
        <source>%1 wins %2 : %3</source>
        <translation>%1 wint %2 : %3</translation>
    </message>
    <message id="draw_score">
        <source>Draw %1 : %2</source>
        <translation>Gelijkspel %1 : %2</translation>
    </message>
    <message id="unknown_player">
        <source>Unknown player</source>
        <translation>Onbekende speler</translation>
    </message>
    <message id="not_enough_images_for_round">
        <source>Not enough pictures: %1 pairs are needed for round %2.</source>
        <translation>Niet genoeg afbeeldingen: voor ronde %2 zijn %1 paren nodig.</translation>
    </message>
    <message id="iphoto_not_enough_images">
        <source>Not enough pictures in your library: %1 are needed.</source>
        <translation>Niet genoeg afbeeldingen in je bibliotheek: er zijn er %1 nodig.</translation>
    </message>
    <message id="iphoto_not_enough_images_in_album">
        <source>Not enough pictures in the album: %1 are needed.</source>
        <translation>Niet genoeg afbeeldingen in het album: er zijn er %1 nodig.</translation>
    </message>
    <message id="iphoto_access_denied">
        <source>No access to your pictures</source>
        <translation>Geen toegang tot je afbeeldingen</translation>
    </message>
    <message id="iphoto_access_denied_info">
        <source>Allow Vendralo to read your Pictures folder to play with your own pictures.</source>
        <translation>Geef Vendralo toestemming om je map Afbeeldingen te lezen, dan speel je met je eigen afbeeldingen.</translation>
    </message>
    <message id="iphoto_album_not_found">
        <source>Album not found</source>
        <translation>Album niet gevonden</translation>
    </message>
    <message id="iphoto_album_not_found_info">
        <source>The chosen album no longer exists. Choose another deck in the preferences.</source>
        <translation>Het gekozen album bestaat niet meer. Kies een andere kaartenset in de voorkeuren.</translation>
    </message>
    <message id="iphoto_no_images_found">
        <source>No pictures found</source>
        <translation>Geen afbeeldingen gevonden</translation>
    </message>
    <message id="iphoto_no_images_found_info">
        <source>The chosen pictures folder holds no pictures.</source>
        <translation>De gekozen map met afbeeldingen bevat geen afbeeldingen.</translation>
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
        <translation>Voorkeuren…</translation>
    </message>
    <message id="menu_full_screen">
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message id="menu_about">
        <source>About Vendralo</source>
        <translation>Over Vendralo</translation>
    </message>
    <message id="menu_quit">
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="about_title">
        <source>About Vendralo</source>
        <translation>Over Vendralo</translation>
    </message>
    <message id="about_description">
        <source>A card-pairs memory game for one player, or for two players taking turns at one computer.</source>
        <translation>Een memoryspel met kaartparen voor één speler, of voor twee spelers die om de beurt aan één computer spelen.</translation>
    </message>
    <message id="about_credits">
        <source>Built with Qt 6 (GNU LGPL 3). The card pictures, sounds, logo and icon were made for Vendralo. Most card pictures show emoji of the Noto Color Emoji font by Google (SIL Open Font License 1.1); the logo's lettering is DejaVu Sans Bold (Bitstream Vera licence).</source>
        <translation>Gemaakt met Qt 6 (GNU LGPL 3). De kaartafbeeldingen, geluiden, het logo en het pictogram zijn voor Vendralo gemaakt. De meeste kaartafbeeldingen tonen emoji uit het lettertype Noto Color Emoji van Google (SIL Open Font License 1.1); de letters van het logo zijn gezet in DejaVu Sans Bold (Bitstream Vera-licentie).</translation>
    </message>
    <message id="preferences_title">
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message id="preferences_rounds">
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message id="preferences_board">
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
    <message id="preferences_card_deck">
        <source>Card deck</source>
        <translation>Kaartenset</translation>
    </message>
    <message id="preferences_vendralo_album">
        <source>Vendralo album</source>
        <translation>Vendralo-album</translation>
    </message>
    <message id="preferences_locked_during_game">
        <source>Rounds and board can be changed when no game is running.</source>
        <translation>Rondes en speelveld kun je wijzigen als er geen spel bezig is.</translation>
    </message>
    <message id="deck_name_cyberpunk">
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message id="deck_name_kids">
        <source>Kids</source>
        <translation>Kinderen</translation>
    </message>
    <message id="deck_name_70s">
        <source>70s</source>
        <translation>Jaren ’70</translation>
    </message>
    <message id="deck_name_80s">
        <source>80s</source>
        <translation>Jaren ’80</translation>
    </message>
    <message id="deck_name_photo_library">
        <source>All my pictures</source>
        <translation>Al mijn afbeeldingen</translation>
    </message>
    <message id="deck_name_photo_album">
        <source>My pictures: %1</source>
        <translation>Mijn afbeeldingen: %1</translation>
    </message>
    <message id="photo_access_title">
        <source>Use your pictures?</source>
        <translation>Je afbeeldingen gebruiken?</translation>
    </message>
    <message id="photo_access_text">
        <source>Vendralo would like to read the pictures in your Pictures folder to deal them as cards. It only reads them and never changes them. Your answer is remembered.</source>
        <translation>Vendralo wil de afbeeldingen in je map Afbeeldingen lezen om ze als kaarten uit te delen. Het leest ze alleen en verandert ze nooit. Je antwoord wordt onthouden.</translation>
    </message>
    <message id="photo_access_allow">
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message id="photo_access_deny">
        <source>Don't allow</source>
        <translation>Niet toestaan</translation>
    </message>
    <message id="highscores_html_title">
        <source>Vendralo highscores</source>
        <translation>Vendralo-highscores</translation>
    </message>
    <message id="highscores_html_subtitle" numerus="yes">
        <source>Current settings: board layout %2, %n round(s) (difficulty %1)</source>
        <translation>
            <numerusform>Huidige instellingen: speelveld %2, %n ronde (moeilijkheid %1)</numerusform>
            <numerusform>Huidige instellingen: speelveld %2, %n rondes (moeilijkheid %1)</numerusform>
        </translation>
    </message>
    <message id="highscores_html_generated">
        <source>Generated %1</source>
        <translation>Gemaakt op %1</translation>
    </message>
    <message id="highscores_html_player">
        <source>Player</source>
        <translation>Speler</translation>
    </message>
    <message id="highscores_html_time">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="highscores_html_failures">
        <source>Failed attempts / difference</source>
        <translation>Missers / verschil</translation>
    </message>
    <message id="highscores_html_cards">
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message id="highscores_html_rounds">
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message id="highscores_html_mode">
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message id="highscores_empty">
        <source>No highscores yet</source>
        <translation>Nog geen highscores</translation>
    </message>
    <message id="highscores_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="highscores_mode_versus">
        <source>1 vs 1</source>
        <translation>1 tegen 1</translation>
    </message>
    <message id="highscores_export_error_title">
        <source>The highscores could not be exported</source>
        <translation>De highscores konden niet worden geëxporteerd</translation>
    </message>
    <message id="time_label">
        <source>Time: %1</source>
        <translation>Tijd: %1</translation>
    </message>
    <message id="failed_attempts_label">
        <source>Failed attempts: %1</source>
        <translation>Missers: %1</translation>
    </message>
    <message id="best_times">
        <source>Best times</source>
        <translation>Beste tijden</translation>
    </message>
    <message id="fewest_failed_attempts">
        <source>Fewest failed attempts</source>
        <translation>Minste missers</translation>
    </message>
    <message id="versus_mode">
        <source>1 vs 1</source>
        <translation>1 tegen 1</translation>
    </message>
    <message id="reset_highscores">
        <source>Reset highscores</source>
        <translation>Highscores wissen</translation>
    </message>
    <message id="open_highscores_html">
        <source>Export highscores</source>
        <translation>Highscores exporteren</translation>
    </message>
    <message id="end_game">
        <source>End game</source>
        <translation>Spel beëindigen</translation>
    </message>
    <message id="play_rounds_label_singular">
        <source>Play %1 round</source>
        <translation>%1 ronde spelen</translation>
    </message>
    <message id="play_rounds_label_plural">
        <source>Play %1 rounds</source>
        <translation>%1 rondes spelen</translation>
    </message>
    <message id="card_layout_1">
        <source>4 × 3 cards (6 pairs)</source>
        <translation>4 × 3 kaarten (6 paren)</translation>
    </message>
    <message id="card_layout_2">
        <source>4 × 4 cards (8 pairs)</source>
        <translation>4 × 4 kaarten (8 paren)</translation>
    </message>
    <message id="card_layout_3">
        <source>5 × 4 cards (10 pairs)</source>
        <translation>5 × 4 kaarten (10 paren)</translation>
    </message>
    <message id="card_layout_4">
        <source>6 × 4 cards (12 pairs)</source>
        <translation>6 × 4 kaarten (12 paren)</translation>
    </message>
    <message id="card_layout_5">
        <source>7 × 4 cards (14 pairs)</source>
        <translation>7 × 4 kaarten (14 paren)</translation>
    </message>
    <message id="card_layout_6">
        <source>8 × 5 cards (20 pairs)</source>
        <translation>8 × 5 kaarten (20 paren)</translation>
    </message>
    <message id="board_shape">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="board_accessible_name">
        <source>Game board</source>
        <translation>Speelveld</translation>
    </message>
    <message id="card_accessible_face_down">
        <source>Card %1 of %2, face down</source>
        <translation>Kaart %1 van %2, gedekt</translation>
    </message>
    <message id="card_accessible_face_up">
        <source>Card %1 of %2, face up</source>
        <translation>Kaart %1 van %2, open</translation>
    </message>
    <message id="card_accessible_matched">
        <source>Card %1 of %2, pair found</source>
        <translation>Kaart %1 van %2, paar gevonden</translation>
    </message>
    <message id="card_accessible_removed">
        <source>Card %1 of %2, pair found and removed</source>
        <translation>Kaart %1 van %2, paar gevonden en weggehaald</translation>
    </message>
    <message id="no_results_yet">
        <source>No results yet</source>
        <translation>Nog geen resultaten</translation>
    </message>
    <message id="current_turn">
        <source>Their turn</source>
        <translation>Aan de beurt</translation>
    </message>
    <message id="card_accessible_face_up_picture">
        <source>Card %1 of %2, %3, face up</source>
        <translation>Kaart %1 van %2, %3, open</translation>
    </message>
    <message id="card_accessible_matched_picture">
        <source>Card %1 of %2, %3, found</source>
        <translation>Kaart %1 van %2, %3, gevonden</translation>
    </message>
    <message id="card_accessible_removed_picture">
        <source>Card %1 of %2, %3, found and removed</source>
        <translation>Kaart %1 van %2, %3, gevonden en weggehaald</translation>
    </message>
    <message id="picture_apple">
        <source>apple</source>
        <translation>appel</translation>
    </message>
    <message id="picture_avocado">
        <source>avocado</source>
        <translation>avocado</translation>
    </message>
    <message id="picture_balloon">
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message id="picture_banana">
        <source>banana</source>
        <translation>banaan</translation>
    </message>
    <message id="picture_banjo">
        <source>banjo</source>
        <translation>banjo</translation>
    </message>
    <message id="picture_bat">
        <source>bat</source>
        <translation>vleermuis</translation>
    </message>
    <message id="picture_battery">
        <source>battery</source>
        <translation>batterij</translation>
    </message>
    <message id="picture_bee">
        <source>bee</source>
        <translation>bij</translation>
    </message>
    <message id="picture_bionic_arm">
        <source>robot arm</source>
        <translation>robotarm</translation>
    </message>
    <message id="picture_boot">
        <source>boot</source>
        <translation>laars</translation>
    </message>
    <message id="picture_bowling">
        <source>bowling</source>
        <translation>bowling</translation>
    </message>
    <message id="picture_brain">
        <source>brain</source>
        <translation>brein</translation>
    </message>
    <message id="picture_butterfly">
        <source>butterfly</source>
        <translation>vlinder</translation>
    </message>
    <message id="picture_cactus">
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message id="picture_camera">
        <source>camera</source>
        <translation>fototoestel</translation>
    </message>
    <message id="picture_camper_van">
        <source>camper van</source>
        <translation>camper</translation>
    </message>
    <message id="picture_car">
        <source>car</source>
        <translation>auto</translation>
    </message>
    <message id="picture_cassette">
        <source>cassette</source>
        <translation>cassettebandje</translation>
    </message>
    <message id="picture_cat">
        <source>cat</source>
        <translation>kat</translation>
    </message>
    <message id="picture_cherries">
        <source>cherries</source>
        <translation>kersen</translation>
    </message>
    <message id="picture_chick">
        <source>chick</source>
        <translation>kuiken</translation>
    </message>
    <message id="picture_cocktail">
        <source>cocktail</source>
        <translation>cocktail</translation>
    </message>
    <message id="picture_colour_cube">
        <source>Rubik's cube</source>
        <translation>Rubiks kubus</translation>
    </message>
    <message id="picture_compact_disc">
        <source>CD</source>
        <translation>cd</translation>
    </message>
    <message id="picture_crab">
        <source>crab</source>
        <translation>krab</translation>
    </message>
    <message id="picture_crystal_ball">
        <source>crystal ball</source>
        <translation>glazen bol</translation>
    </message>
    <message id="picture_dinosaur">
        <source>dinosaur</source>
        <translation>dinosaurus</translation>
    </message>
    <message id="picture_disco_dancer">
        <source>disco dancer</source>
        <translation>discodanser</translation>
    </message>
    <message id="picture_dna">
        <source>DNA</source>
        <translation>DNA</translation>
    </message>
    <message id="picture_dog">
        <source>dog</source>
        <translation>hond</translation>
    </message>
    <message id="picture_dolphin">
        <source>dolphin</source>
        <translation>dolfijn</translation>
    </message>
    <message id="picture_donut">
        <source>doughnut</source>
        <translation>donut</translation>
    </message>
    <message id="picture_dragon">
        <source>dragon</source>
        <translation>draak</translation>
    </message>
    <message id="picture_drum">
        <source>drum</source>
        <translation>trommel</translation>
    </message>
    <message id="picture_elephant">
        <source>elephant</source>
        <translation>olifant</translation>
    </message>
    <message id="picture_eye">
        <source>eye</source>
        <translation>oog</translation>
    </message>
    <message id="picture_fish">
        <source>fish</source>
        <translation>vis</translation>
    </message>
    <message id="picture_flamingo">
        <source>flamingo</source>
        <translation>flamingo</translation>
    </message>
    <message id="picture_floppy_disk">
        <source>floppy disk</source>
        <translation>diskette</translation>
    </message>
    <message id="picture_fries">
        <source>chips</source>
        <translation>patat</translation>
    </message>
    <message id="picture_frog">
        <source>frog</source>
        <translation>kikker</translation>
    </message>
    <message id="picture_gamepad">
        <source>game controller</source>
        <translation>controller</translation>
    </message>
    <message id="picture_gem">
        <source>diamond</source>
        <translation>diamant</translation>
    </message>
    <message id="picture_ghost">
        <source>ghost</source>
        <translation>spook</translation>
    </message>
    <message id="picture_giraffe">
        <source>giraffe</source>
        <translation>giraf</translation>
    </message>
    <message id="picture_globe">
        <source>globe</source>
        <translation>wereldbol</translation>
    </message>
    <message id="picture_guitar">
        <source>guitar</source>
        <translation>gitaar</translation>
    </message>
    <message id="picture_headphones">
        <source>headphones</source>
        <translation>koptelefoon</translation>
    </message>
    <message id="picture_hibiscus">
        <source>hibiscus</source>
        <translation>hibiscus</translation>
    </message>
    <message id="picture_house_plant">
        <source>house plant</source>
        <translation>kamerplant</translation>
    </message>
    <message id="picture_ice_cream">
        <source>ice cream</source>
        <translation>ijsje</translation>
    </message>
    <message id="picture_invader">
        <source>space invader</source>
        <translation>ruimtewezen</translation>
    </message>
    <message id="picture_joystick">
        <source>joystick</source>
        <translation>joystick</translation>
    </message>
    <message id="picture_juice_box">
        <source>juice box</source>
        <translation>pakje sap</translation>
    </message>
    <message id="picture_keyboard">
        <source>keyboard</source>
        <translation>keyboard</translation>
    </message>
    <message id="picture_ladybird">
        <source>ladybird</source>
        <translation>lieveheersbeestje</translation>
    </message>
    <message id="picture_lantern">
        <source>lantern</source>
        <translation>lantaarn</translation>
    </message>
    <message id="picture_laptop">
        <source>laptop</source>
        <translation>laptop</translation>
    </message>
    <message id="picture_lightning">
        <source>lightning bolt</source>
        <translation>bliksem</translation>
    </message>
    <message id="picture_lion">
        <source>lion</source>
        <translation>leeuw</translation>
    </message>
    <message id="picture_magnet">
        <source>magnet</source>
        <translation>magneet</translation>
    </message>
    <message id="picture_microphone">
        <source>microphone</source>
        <translation>microfoon</translation>
    </message>
    <message id="picture_mirror_ball">
        <source>disco ball</source>
        <translation>discobal</translation>
    </message>
    <message id="picture_motorbike">
        <source>motorbike</source>
        <translation>motor</translation>
    </message>
    <message id="picture_mushroom">
        <source>mushroom</source>
        <translation>paddenstoel</translation>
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
        <translation>uil</translation>
    </message>
    <message id="picture_pager">
        <source>pager</source>
        <translation>pieper</translation>
    </message>
    <message id="picture_palm_tree">
        <source>palm tree</source>
        <translation>palmboom</translation>
    </message>
    <message id="picture_panda">
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message id="picture_peace">
        <source>peace sign</source>
        <translation>vredesteken</translation>
    </message>
    <message id="picture_peach">
        <source>peach</source>
        <translation>perzik</translation>
    </message>
    <message id="picture_penguin">
        <source>penguin</source>
        <translation>pinguïn</translation>
    </message>
    <message id="picture_pig">
        <source>pig</source>
        <translation>varken</translation>
    </message>
    <message id="picture_pill">
        <source>pill</source>
        <translation>pil</translation>
    </message>
    <message id="picture_pineapple">
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message id="picture_pixel_heart">
        <source>pixel heart</source>
        <translation>pixelhart</translation>
    </message>
    <message id="picture_pizza">
        <source>pizza</source>
        <translation>pizza</translation>
    </message>
    <message id="picture_planet">
        <source>planet</source>
        <translation>planeet</translation>
    </message>
    <message id="picture_plug">
        <source>plug</source>
        <translation>stekker</translation>
    </message>
    <message id="picture_race_car">
        <source>racing car</source>
        <translation>raceauto</translation>
    </message>
    <message id="picture_radiation">
        <source>radiation sign</source>
        <translation>stralingsteken</translation>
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
        <translation>raket</translation>
    </message>
    <message id="picture_roller_skate">
        <source>roller skate</source>
        <translation>rolschaats</translation>
    </message>
    <message id="picture_satellite">
        <source>satellite</source>
        <translation>satelliet</translation>
    </message>
    <message id="picture_saucer">
        <source>flying saucer</source>
        <translation>vliegende schotel</translation>
    </message>
    <message id="picture_saxophone">
        <source>saxophone</source>
        <translation>saxofoon</translation>
    </message>
    <message id="picture_scorpion">
        <source>scorpion</source>
        <translation>schorpioen</translation>
    </message>
    <message id="picture_skateboard">
        <source>skateboard</source>
        <translation>skateboard</translation>
    </message>
    <message id="picture_skull">
        <source>skull</source>
        <translation>doodshoofd</translation>
    </message>
    <message id="picture_slot_machine">
        <source>slot machine</source>
        <translation>gokkast</translation>
    </message>
    <message id="picture_smiley">
        <source>smiley</source>
        <translation>smiley</translation>
    </message>
    <message id="picture_snail">
        <source>snail</source>
        <translation>slak</translation>
    </message>
    <message id="picture_sneaker">
        <source>trainer</source>
        <translation>sportschoen</translation>
    </message>
    <message id="picture_spider">
        <source>spider</source>
        <translation>spin</translation>
    </message>
    <message id="picture_squid">
        <source>squid</source>
        <translation>inktvis</translation>
    </message>
    <message id="picture_sunflower">
        <source>sunflower</source>
        <translation>zonnebloem</translation>
    </message>
    <message id="picture_sunglasses">
        <source>sunglasses</source>
        <translation>zonnebril</translation>
    </message>
    <message id="picture_t_rex">
        <source>T. rex</source>
        <translation>T. rex</translation>
    </message>
    <message id="picture_teddy">
        <source>teddy bear</source>
        <translation>teddybeer</translation>
    </message>
    <message id="picture_telephone">
        <source>telephone</source>
        <translation>telefoon</translation>
    </message>
    <message id="picture_television">
        <source>television</source>
        <translation>televisie</translation>
    </message>
    <message id="picture_test_tube">
        <source>test tube</source>
        <translation>reageerbuis</translation>
    </message>
    <message id="picture_train">
        <source>train</source>
        <translation>trein</translation>
    </message>
    <message id="picture_trophy">
        <source>trophy</source>
        <translation>beker</translation>
    </message>
    <message id="picture_turtle">
        <source>turtle</source>
        <translation>schildpad</translation>
    </message>
    <message id="picture_unicorn">
        <source>unicorn</source>
        <translation>eenhoorn</translation>
    </message>
    <message id="picture_video_tape">
        <source>video tape</source>
        <translation>videoband</translation>
    </message>
    <message id="picture_vinyl">
        <source>record</source>
        <translation>grammofoonplaat</translation>
    </message>
    <message id="picture_watermelon">
        <source>watermelon</source>
        <translation>watermeloen</translation>
    </message>
    <message id="picture_whale">
        <source>whale</source>
        <translation>walvis</translation>
    </message>
    <message id="picture_wristwatch">
        <source>watch</source>
        <translation>horloge</translation>
    </message>
    <message id="picture_yarn">
        <source>ball of wool</source>
        <translation>bol wol</translation>
    </message>
    <message id="cli_usage">
        <source>Usage: %1 [--fullscreen | --windowed]</source>
        <translation>Gebruik: %1 [--fullscreen | --windowed]</translation>
    </message>
    <message id="cli_description">
        <source>A card-pairs memory game for one player or two.</source>
        <translation>Een memoryspel met kaartparen voor één of twee spelers.</translation>
    </message>
    <message id="cli_options">
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message id="cli_option_help">
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en stoppen.</translation>
    </message>
    <message id="cli_option_help_all">
        <source>Show this help and the options every Qt program takes, and exit.</source>
        <translation>Deze hulp en de opties die elk Qt-programma kent tonen, en stoppen.</translation>
    </message>
    <message id="cli_option_version">
        <source>Show the name and version of the game and exit.</source>
        <translation>Naam en versie van het spel tonen en stoppen.</translation>
    </message>
    <message id="cli_option_fullscreen">
        <source>Open the main window in full screen, for this launch only; the stored setting stays as it is.</source>
        <translation>Het hoofdvenster schermvullend openen, alleen deze keer; de opgeslagen instelling blijft zoals ze is.</translation>
    </message>
    <message id="cli_option_windowed">
        <source>Open the main window as a window, for this launch only; the stored setting stays as it is.</source>
        <translation>Het hoofdvenster in een venster openen, alleen deze keer; de opgeslagen instelling blijft zoals ze is.</translation>
    </message>
    <message id="cli_running_note">
        <source>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</source>
        <translation>Draait het spel al, dan haalt een nieuwe start het venster naar voren, en veranderen --fullscreen en --windowed niets.</translation>
    </message>
    <message id="cli_qt_options">
        <source>Options every Qt program takes, handed on to Qt:</source>
        <translation>Opties die elk Qt-programma kent, doorgegeven aan Qt:</translation>
    </message>
    <message id="cli_unknown_option">
        <source>%1: unknown option '%2'</source>
        <translation>%1: onbekende optie ‘%2’</translation>
    </message>
    <message id="cli_unexpected_argument">
        <source>%1: unexpected argument '%2'</source>
        <translation>%1: onverwacht argument ‘%2’</translation>
    </message>
    <message id="cli_unexpected_value">
        <source>%1: the option '%2' takes no value</source>
        <translation>%1: de optie ‘%2’ accepteert geen waarde</translation>
    </message>
    <message id="cli_missing_value">
        <source>%1: the option '%2' needs a value</source>
        <translation>%1: de optie ‘%2’ heeft een waarde nodig</translation>
    </message>
    <message id="cli_conflicting_options">
        <source>%1: --fullscreen and --windowed cannot be used together</source>
        <translation>%1: --fullscreen en --windowed gaan niet samen</translation>
    </message>
    <message id="cli_try_help">
        <source>Try '%1 --help' for more information.</source>
        <translation>Probeer ‘%1 --help’ voor meer informatie.</translation>
    </message>
    <message id="record_best_time">
        <source>New best time!</source>
        <translation>Nieuwe beste tijd!</translation>
    </message>
    <message id="record_time_place">
        <source>Place %1 in the best times!</source>
        <translation>Plaats %1 bij de beste tijden!</translation>
    </message>
    <message id="record_fewest_failures">
        <source>Fewest failed attempts!</source>
        <translation>Minste missers!</translation>
    </message>
    <message id="record_failures_place">
        <source>Place %1 for fewest failed attempts!</source>
        <translation>Plaats %1 bij de minste missers!</translation>
    </message>
    <message id="record_versus_top_ten">
        <source>New top-10 result!</source>
        <translation>Nieuw top 10-resultaat!</translation>
    </message>
    <!-- The first screen's choices, the new preferences, the keys and the help page. -->
    <message id="start_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="start_mode_versus">
        <source>Two players</source>
        <translation>Twee spelers</translation>
    </message>
    <message id="start_boards">
        <source>Board</source>
        <translation>Speelveld</translation>
    </message>
    <message id="start_decks">
        <source>Cards</source>
        <translation>Kaarten</translation>
    </message>
    <message id="board_tile_best">
        <source>%1, best %2</source>
        <translation>%1, beste tijd %2</translation>
    </message>
    <message id="board_tile_no_best">
        <source>%1, no best time yet</source>
        <translation>%1, nog geen beste tijd</translation>
    </message>
    <message id="board_tile_best_time">
        <source>best %1</source>
        <translation>beste %1</translation>
    </message>
    <message id="board_tile_no_time">
        <source>no time yet</source>
        <translation>nog geen tijd</translation>
    </message>
    <message id="preferences_sound">
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message id="preferences_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="preferences_remove_found">
        <source>Remove found pairs</source>
        <translation>Gevonden paren verwijderen</translation>
    </message>
    <message id="preferences_start_full_screen">
        <source>Start in full screen</source>
        <translation>Starten op volledig scherm</translation>
    </message>
    <message id="preferences_album_explained">
        <source>Only with the deck “All my pictures”.</source>
        <translation>Alleen met de set ‘Al mijn afbeeldingen’.</translation>
    </message>
    <message id="preferences_playing">
        <source>Playing</source>
        <translation>Spelen</translation>
    </message>
    <message id="menu_new_game">
        <source>New game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message id="menu_help">
        <source>How to play</source>
        <translation>Hoe speel je</translation>
    </message>
    <message id="help_title">
        <source>How to play</source>
        <translation>Hoe speel je</translation>
    </message>
    <message id="help_rules_heading">
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message id="help_rules">
        <source>All cards lie face down. Turn two cards per move. Two cards with the same picture form a pair and stay open; two different cards turn back after a second. Find all pairs of every round as fast as you can and with as few failed attempts as possible.</source>
        <translation>Alle kaarten liggen omgekeerd. Draai per beurt twee kaarten om. Twee kaarten met dezelfde afbeelding vormen een paar en blijven open liggen; twee verschillende kaarten draaien na een seconde terug. Vind alle paren van elke ronde zo snel mogelijk en met zo min mogelijk missers.</translation>
    </message>
    <message id="help_modes_heading">
        <source>The two modes</source>
        <translation>De twee spelvormen</translation>
    </message>
    <message id="help_mode_solo">
        <source>Solo: you play against the clock. Your time and your failed attempts enter the highscores of the board and the number of rounds you played.</source>
        <translation>Solo: je speelt tegen de klok. Je tijd en je missers komen in de highscores van het speelveld en het aantal gespeelde rondes.</translation>
    </message>
    <message id="help_mode_versus">
        <source>Two players: you take turns at one computer. Whoever finds a pair scores a point and moves again; a miss passes the turn. The player with more points wins.</source>
        <translation>Twee spelers: jullie spelen om de beurt op één computer. Wie een paar vindt, krijgt een punt en is nog een keer aan de beurt; een misser geeft de beurt door. Wie de meeste punten heeft, wint.</translation>
    </message>
    <message id="help_keys_heading">
        <source>Keys</source>
        <translation>Toetsen</translation>
    </message>
    <message id="help_key_arrows">
        <source>Arrow keys</source>
        <translation>Pijltjestoetsen</translation>
    </message>
    <message id="help_key_move">
        <source>Move between the cards</source>
        <translation>Tussen de kaarten bewegen</translation>
    </message>
    <message id="help_key_space_return">
        <source>Space or Return</source>
        <translation>Spatie of Enter</translation>
    </message>
    <message id="help_key_turn">
        <source>Turn the focused card; start a game from a name field</source>
        <translation>De gekozen kaart omdraaien; in een naamveld een spel starten</translation>
    </message>
    <message id="help_key_new_game">
        <source>New game with the current names</source>
        <translation>Nieuw spel met de huidige namen</translation>
    </message>
    <message id="help_key_full_screen">
        <source>Full screen on or off</source>
        <translation>Volledig scherm aan of uit</translation>
    </message>
    <message id="help_key_escape">
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message id="help_key_leave_full_screen">
        <source>Leave full screen; close a dialog</source>
        <translation>Volledig scherm verlaten; een dialoogvenster sluiten</translation>
    </message>
    <message id="help_key_preferences">
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message id="help_key_menu">
        <source>Open the menu</source>
        <translation>Het menu openen</translation>
    </message>
    <message id="help_key_help">
        <source>This page</source>
        <translation>Deze pagina</translation>
    </message>
    <message id="help_key_statistics">
        <source>Your statistics</source>
        <translation>Je statistieken</translation>
    </message>
    <message id="help_key_quit">
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="menu_statistics">
        <source>Statistics…</source>
        <translation>Statistieken…</translation>
    </message>
    <message id="statistics_window_title">
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message id="statistics_solo_heading">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="statistics_versus_heading">
        <source>1 vs 1 on all boards</source>
        <translation>1 tegen 1 op alle speelvelden</translation>
    </message>
    <message id="statistics_board_selector">
        <source>Board and rounds</source>
        <translation>Speelveld en rondes</translation>
    </message>
    <message id="statistics_board">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="statistics_board_rounds" numerus="yes">
        <source>%1, %n rounds</source>
        <translation>
            <numerusform>%1, %n ronde</numerusform>
            <numerusform>%1, %n rondes</numerusform>
        </translation>
    </message>
    <message id="statistics_games_played" numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Gespeelde spellen: %n</numerusform>
            <numerusform>Gespeelde spellen: %n</numerusform>
        </translation>
    </message>
    <message id="statistics_best_time">
        <source>Best time: %1</source>
        <translation>Beste tijd: %1</translation>
    </message>
    <message id="statistics_median" numerus="yes">
        <source>Median of the last %n games: %1</source>
        <translation>
            <numerusform>Mediaan van het laatste %n spel: %1</numerusform>
            <numerusform>Mediaan van de laatste %n spellen: %1</numerusform>
        </translation>
    </message>
    <message id="statistics_fewest_failures">
        <source>Fewest failed attempts: %1</source>
        <translation>Minste missers: %1</translation>
    </message>
    <message id="statistics_no_games">
        <source>No solo games on %1 yet.</source>
        <translation>Nog geen solospellen op %1.</translation>
    </message>
    <message id="statistics_one_game" numerus="yes">
        <source>One game on %1 so far: %2 with %n failed attempts. The chart starts with the second game.</source>
        <translation>
            <numerusform>Tot nu toe één spel op %1: %2 met %n mislukte poging. De grafiek begint bij het tweede spel.</numerusform>
            <numerusform>Tot nu toe één spel op %1: %2 met %n mislukte pogingen. De grafiek begint bij het tweede spel.</numerusform>
        </translation>
    </message>
    <message id="statistics_time_chart" numerus="yes">
        <source>Chart of your times on %1: %n games, best %2, %3</source>
        <translation>
            <numerusform>Grafiek van je tijden op %1: %n spel, beste %2, %3</numerusform>
            <numerusform>Grafiek van je tijden op %1: %n spellen, beste %2, %3</numerusform>
        </translation>
    </message>
    <message id="statistics_failures_chart" numerus="yes">
        <source>Chart of your failed attempts on %1: %n games, fewest %2, latest %3</source>
        <translation>
            <numerusform>Grafiek van je mislukte pogingen op %1: %n spel, minste %2, laatste %3</numerusform>
            <numerusform>Grafiek van je mislukte pogingen op %1: %n spellen, minste %2, laatste %3</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_improving" numerus="yes">
        <source>trend improving by %1 s over the last %n</source>
        <translation>
            <numerusform>trend: %1 s sneller over de laatste %n</numerusform>
            <numerusform>trend: %1 s sneller over de laatste %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_slower" numerus="yes">
        <source>trend slower by %1 s over the last %n</source>
        <translation>
            <numerusform>trend: %1 s langzamer over de laatste %n</numerusform>
            <numerusform>trend: %1 s langzamer over de laatste %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_steady" numerus="yes">
        <source>trend steady over the last %n</source>
        <translation>
            <numerusform>trend gelijk over de laatste %n</numerusform>
            <numerusform>trend gelijk over de laatste %n</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_too_few">
        <source>too few games for a trend</source>
        <translation>te weinig spellen voor een trend</translation>
    </message>
    <message id="statistics_legend_time">
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message id="statistics_legend_best">
        <source>Best so far</source>
        <translation>Beste tot nu toe</translation>
    </message>
    <message id="statistics_legend_newest">
        <source>Newest game</source>
        <translation>Nieuwste spel</translation>
    </message>
    <message id="statistics_legend_failures">
        <source>Failed attempts</source>
        <translation>Missers</translation>
    </message>
    <message id="statistics_legend_time_runs" numerus="yes">
        <source>Mean time per %n games</source>
        <translation>
            <numerusform>Gemiddelde tijd per %n spel</numerusform>
            <numerusform>Gemiddelde tijd per %n spellen</numerusform>
        </translation>
    </message>
    <message id="statistics_legend_failures_runs" numerus="yes">
        <source>Mean failed attempts per %n games</source>
        <translation>
            <numerusform>Gemiddelde mislukte pogingen per %n spel</numerusform>
            <numerusform>Gemiddelde mislukte pogingen per %n spellen</numerusform>
        </translation>
    </message>
    <message id="statistics_pair_names">
        <source>%1 vs %2</source>
        <translation>%1 tegen %2</translation>
    </message>
    <message id="statistics_pair_record">
        <source>%1: %2, %3, %4</source>
        <translation>%1: %2, %3, %4</translation>
    </message>
    <message id="statistics_wins" numerus="yes">
        <source>%n wins</source>
        <translation>
            <numerusform>%n overwinning</numerusform>
            <numerusform>%n overwinningen</numerusform>
        </translation>
    </message>
    <message id="statistics_losses" numerus="yes">
        <source>%n losses</source>
        <translation>
            <numerusform>%n nederlaag</numerusform>
            <numerusform>%n nederlagen</numerusform>
        </translation>
    </message>
    <message id="statistics_draws" numerus="yes">
        <source>%n draws</source>
        <translation>
            <numerusform>%n gelijkspel</numerusform>
            <numerusform>%n gelijke spelen</numerusform>
        </translation>
    </message>
    <message id="statistics_last_results">
        <source>Last results: %1</source>
        <translation>Laatste uitslagen: %1</translation>
    </message>
    <message id="statistics_no_versus">
        <source>No 1 vs 1 games yet.</source>
        <translation>Nog geen spellen 1 tegen 1.</translation>
    </message>
    <message id="statistics_loading">
        <source>Reading the highscores…</source>
        <translation>Highscores worden gelezen…</translation>
    </message>
    <message id="statistics_close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="undo_reset_highscores">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="round_summary_title">
        <source>Round %1 of %2 done</source>
        <translation>Ronde %1 van %2 klaar</translation>
    </message>
    <message id="round_summary_solo" numerus="yes">
        <source>Round time %1, %n failed attempt(s)</source>
        <translation>
            <numerusform>Rondetijd %1, %n mislukte poging</numerusform>
            <numerusform>Rondetijd %1, %n mislukte pogingen</numerusform>
        </translation>
    </message>
    <message id="round_summary_versus">
        <source>%1: %2 · %3: %4</source>
        <translation>%1: %2 · %3: %4</translation>
    </message>
    <message id="round_summary_hint">
        <source>Click or press a key to go on</source>
        <translation>Klik of druk op een toets om verder te gaan</translation>
    </message>
    <message id="end_best_first">
        <source>First result on this board: %1</source>
        <translation>Eerste resultaat op dit speelveld: %1</translation>
    </message>
    <message id="end_best_faster">
        <source>Best %1 — you: %2, a new best!</source>
        <translation>Beste %1 — jij: %2, een nieuw record!</translation>
    </message>
    <message id="end_best_equal">
        <source>You matched the best time, %1</source>
        <translation>Je evenaarde de beste tijd: %1</translation>
    </message>
    <message id="end_best_slower">
        <source>%1 slower than the best, %2</source>
        <translation>%1 langzamer dan de beste, %2</translation>
    </message>
    <message id="end_seconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="end_winner">
        <source>Winner</source>
        <translation>Winnaar</translation>
    </message>
    <message id="play_again">
        <source>Play again</source>
        <translation>Nog een keer</translation>
    </message>
    <message id="change_board">
        <source>Change board…</source>
        <translation>Speelveld wijzigen…</translation>
    </message>
    <message id="end_card_close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
