<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Vendralo</name>
    <message id="enter_name">
        <source>Enter your name</source>
        <translation>Entre ton nom</translation>
    </message>
    <message id="enter_player_names">
        <source>Enter both players' names</source>
        <translation>Entrez le nom des deux joueurs</translation>
    </message>
    <message id="start_game">
        <source>Start game</source>
        <translation>Commencer la partie</translation>
    </message>
    <message id="player_one">
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message id="player_two">
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message id="start_versus_game">
        <source>Start 1 vs 1</source>
        <translation>Lancer le 1 contre 1</translation>
    </message>
    <message id="round_of_rounds">
        <source>Round %1 of %2</source>
        <translation>Manche %1 sur %2</translation>
    </message>
    <message id="player_turn">
        <source>%1, your turn</source>
        <translation>%1, à toi de jouer</translation>
    </message>
    <message id="player_choose_second_card">
        <source>%1, pick a second card</source>
        <translation>%1, choisis une deuxième carte</translation>
    </message>
    <message id="player_found_pair">
        <source>%1 found a pair – go again!</source>
        <translation>%1 a trouvé une paire – rejoue !</translation>
    </message>
    <message id="player_starts_round">
        <source>%1 starts round %2</source>
        <translation>%1 commence la manche %2</translation>
    </message>
    <message id="singleplayer_result" numerus="yes">
        <source>Well done, %1! Time %2, %n failed attempt(s)</source>
        <translation>
            <numerusform>Bravo, %1 ! Temps %2, %n essai raté</numerusform>
            <numerusform>Bravo, %1 ! Temps %2, %n essais ratés</numerusform>
        </translation>
    </message>
    <message id="player_wins_score">
        <source>%1 wins %2 : %3</source>
        <translation>%1 gagne %2 : %3</translation>
    </message>
    <message id="draw_score">
        <source>Draw %1 : %2</source>
        <translation>Égalité %1 : %2</translation>
    </message>
    <message id="unknown_player">
        <source>Unknown player</source>
        <translation>Joueur inconnu</translation>
    </message>
    <message id="not_enough_images_for_round">
        <source>Not enough pictures: %1 pairs are needed for round %2.</source>
        <translation>Pas assez d’images : il faut %1 paires pour la manche %2.</translation>
    </message>
    <message id="iphoto_not_enough_images">
        <source>Not enough pictures in your library: %1 are needed.</source>
        <translation>Pas assez d’images dans ta bibliothèque : il en faut %1.</translation>
    </message>
    <message id="iphoto_not_enough_images_in_album">
        <source>Not enough pictures in the album: %1 are needed.</source>
        <translation>Pas assez d’images dans l’album : il en faut %1.</translation>
    </message>
    <message id="iphoto_access_denied">
        <source>No access to your pictures</source>
        <translation>Pas d’accès à tes images</translation>
    </message>
    <message id="iphoto_access_denied_info">
        <source>Allow Vendralo to read your Pictures folder to play with your own pictures.</source>
        <translation>Autorise Vendralo à lire ton dossier Images pour jouer avec tes propres images.</translation>
    </message>
    <message id="iphoto_album_not_found">
        <source>Album not found</source>
        <translation>Album introuvable</translation>
    </message>
    <message id="iphoto_album_not_found_info">
        <source>The chosen album no longer exists. Choose another deck in the preferences.</source>
        <translation>L’album choisi n’existe plus. Choisis un autre jeu de cartes dans les préférences.</translation>
    </message>
    <message id="iphoto_no_images_found">
        <source>No pictures found</source>
        <translation>Aucune image trouvée</translation>
    </message>
    <message id="iphoto_no_images_found_info">
        <source>The chosen pictures folder holds no pictures.</source>
        <translation>Le dossier d’images choisi ne contient aucune image.</translation>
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
        <translation>Préférences…</translation>
    </message>
    <message id="menu_full_screen">
        <source>Full Screen</source>
        <translation>Plein écran</translation>
    </message>
    <message id="menu_about">
        <source>About Vendralo</source>
        <translation>À propos de Vendralo</translation>
    </message>
    <message id="menu_quit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="about_title">
        <source>About Vendralo</source>
        <translation>À propos de Vendralo</translation>
    </message>
    <message id="about_description">
        <source>A card-pairs memory game for one player, or for two players taking turns at one computer.</source>
        <translation>Un jeu de mémoire où l’on retrouve les paires de cartes, seul ou à deux en jouant chacun son tour sur le même ordinateur.</translation>
    </message>
    <message id="about_credits">
        <source>Built with Qt 6 (GNU LGPL 3). The card pictures, sounds, logo and icon were made for Vendralo. Most card pictures show emoji of the Noto Color Emoji font by Google (SIL Open Font License 1.1); the logo's lettering is DejaVu Sans Bold (Bitstream Vera licence).</source>
        <translation>Réalisé avec Qt 6 (GNU LGPL 3). Les images des cartes, les sons, le logo et l’icône ont été créés pour Vendralo. La plupart des images de cartes montrent des emoji de la police Noto Color Emoji de Google (SIL Open Font License 1.1) ; le lettrage du logo est en DejaVu Sans Bold (licence Bitstream Vera).</translation>
    </message>
    <message id="preferences_title">
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message id="preferences_rounds">
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message id="preferences_board">
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message id="preferences_card_deck">
        <source>Card deck</source>
        <translation>Jeu de cartes</translation>
    </message>
    <message id="preferences_vendralo_album">
        <source>Vendralo album</source>
        <translation>Album Vendralo</translation>
    </message>
    <message id="preferences_locked_during_game">
        <source>Rounds and board can be changed when no game is running.</source>
        <translation>Les manches et le plateau ne peuvent être modifiés que lorsqu’aucune partie n’est en cours.</translation>
    </message>
    <message id="deck_name_cyberpunk">
        <source>Cyberpunk</source>
        <translation>Cyberpunk</translation>
    </message>
    <message id="deck_name_kids">
        <source>Kids</source>
        <translation>Enfants</translation>
    </message>
    <message id="deck_name_70s">
        <source>70s</source>
        <translation>Années 70</translation>
    </message>
    <message id="deck_name_80s">
        <source>80s</source>
        <translation>Années 80</translation>
    </message>
    <message id="deck_name_photo_library">
        <source>All my pictures</source>
        <translation>Toutes mes images</translation>
    </message>
    <message id="deck_name_photo_album">
        <source>My pictures: %1</source>
        <translation>Mes images : %1</translation>
    </message>
    <message id="photo_access_title">
        <source>Use your pictures?</source>
        <translation>Utiliser tes images ?</translation>
    </message>
    <message id="photo_access_text">
        <source>Vendralo would like to read the pictures in your Pictures folder to deal them as cards. It only reads them and never changes them. Your answer is remembered.</source>
        <translation>Vendralo aimerait lire les images de ton dossier Images pour les distribuer comme cartes. Il se contente de les lire et ne les modifie jamais. Ta réponse est mémorisée.</translation>
    </message>
    <message id="photo_access_allow">
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message id="photo_access_deny">
        <source>Don't allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
    <message id="highscores_html_title">
        <source>Vendralo highscores</source>
        <translation>Meilleurs scores de Vendralo</translation>
    </message>
    <message id="highscores_html_subtitle" numerus="yes">
        <source>Current settings: board layout %2, %n round(s) (difficulty %1)</source>
        <translation>
            <numerusform>Réglages actuels : plateau %2, %n manche (difficulté %1)</numerusform>
            <numerusform>Réglages actuels : plateau %2, %n manches (difficulté %1)</numerusform>
        </translation>
    </message>
    <message id="highscores_html_generated">
        <source>Generated %1</source>
        <translation>Créé le %1</translation>
    </message>
    <message id="highscores_html_player">
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message id="highscores_html_time">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="highscores_html_failures">
        <source>Failed attempts / difference</source>
        <translation>Essais ratés / écart</translation>
    </message>
    <message id="highscores_html_cards">
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message id="highscores_html_rounds">
        <source>Rounds</source>
        <translation>Manches</translation>
    </message>
    <message id="highscores_html_mode">
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message id="highscores_empty">
        <source>No highscores yet</source>
        <translation>Pas encore de meilleurs scores</translation>
    </message>
    <message id="highscores_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="highscores_mode_versus">
        <source>1 vs 1</source>
        <translation>1 contre 1</translation>
    </message>
    <message id="highscores_export_error_title">
        <source>The highscores could not be exported</source>
        <translation>Impossible d’exporter les meilleurs scores</translation>
    </message>
    <message id="time_label">
        <source>Time: %1</source>
        <translation>Temps : %1</translation>
    </message>
    <message id="failed_attempts_label">
        <source>Failed attempts: %1</source>
        <translation>Essais ratés : %1</translation>
    </message>
    <message id="best_times">
        <source>Best times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message id="fewest_failed_attempts">
        <source>Fewest failed attempts</source>
        <translation>Le moins d’essais ratés</translation>
    </message>
    <message id="versus_mode">
        <source>1 vs 1</source>
        <translation>1 contre 1</translation>
    </message>
    <message id="reset_highscores">
        <source>Reset highscores</source>
        <translation>Effacer les scores</translation>
    </message>
    <message id="open_highscores_html">
        <source>Export highscores</source>
        <translation>Exporter les scores</translation>
    </message>
    <message id="end_game">
        <source>End game</source>
        <translation>Terminer la partie</translation>
    </message>
    <message id="play_rounds_label_singular">
        <source>Play %1 round</source>
        <translation>Jouer %1 manche</translation>
    </message>
    <message id="play_rounds_label_plural">
        <source>Play %1 rounds</source>
        <translation>Jouer %1 manches</translation>
    </message>
    <message id="card_layout_1">
        <source>4 × 3 cards (6 pairs)</source>
        <translation>4 × 3 cartes (6 paires)</translation>
    </message>
    <message id="card_layout_2">
        <source>4 × 4 cards (8 pairs)</source>
        <translation>4 × 4 cartes (8 paires)</translation>
    </message>
    <message id="card_layout_3">
        <source>5 × 4 cards (10 pairs)</source>
        <translation>5 × 4 cartes (10 paires)</translation>
    </message>
    <message id="card_layout_4">
        <source>6 × 4 cards (12 pairs)</source>
        <translation>6 × 4 cartes (12 paires)</translation>
    </message>
    <message id="card_layout_5">
        <source>7 × 4 cards (14 pairs)</source>
        <translation>7 × 4 cartes (14 paires)</translation>
    </message>
    <message id="card_layout_6">
        <source>8 × 5 cards (20 pairs)</source>
        <translation>8 × 5 cartes (20 paires)</translation>
    </message>
    <message id="board_shape">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="board_accessible_name">
        <source>Game board</source>
        <translation>Plateau de jeu</translation>
    </message>
    <message id="card_accessible_face_down">
        <source>Card %1 of %2, face down</source>
        <translation>Carte %1 sur %2, face cachée</translation>
    </message>
    <message id="card_accessible_face_up">
        <source>Card %1 of %2, face up</source>
        <translation>Carte %1 sur %2, face visible</translation>
    </message>
    <message id="card_accessible_matched">
        <source>Card %1 of %2, pair found</source>
        <translation>Carte %1 sur %2, paire trouvée</translation>
    </message>
    <message id="card_accessible_removed">
        <source>Card %1 of %2, pair found and removed</source>
        <translation>Carte %1 sur %2, paire trouvée et retirée</translation>
    </message>
    <message id="no_results_yet">
        <source>No results yet</source>
        <translation>Pas encore de résultat</translation>
    </message>
    <message id="current_turn">
        <source>Their turn</source>
        <translation>C’est son tour</translation>
    </message>
    <message id="card_accessible_face_up_picture">
        <source>Card %1 of %2, %3, face up</source>
        <translation>Carte %1 sur %2, %3, face visible</translation>
    </message>
    <message id="card_accessible_matched_picture">
        <source>Card %1 of %2, %3, found</source>
        <translation>Carte %1 sur %2, %3, trouvée</translation>
    </message>
    <message id="card_accessible_removed_picture">
        <source>Card %1 of %2, %3, found and removed</source>
        <translation>Carte %1 sur %2, %3, trouvée et retirée</translation>
    </message>
    <message id="picture_apple">
        <source>apple</source>
        <translation>pomme</translation>
    </message>
    <message id="picture_avocado">
        <source>avocado</source>
        <translation>avocat</translation>
    </message>
    <message id="picture_balloon">
        <source>balloon</source>
        <translation>ballon</translation>
    </message>
    <message id="picture_banana">
        <source>banana</source>
        <translation>banane</translation>
    </message>
    <message id="picture_banjo">
        <source>banjo</source>
        <translation>banjo</translation>
    </message>
    <message id="picture_bat">
        <source>bat</source>
        <translation>chauve-souris</translation>
    </message>
    <message id="picture_battery">
        <source>battery</source>
        <translation>pile</translation>
    </message>
    <message id="picture_bee">
        <source>bee</source>
        <translation>abeille</translation>
    </message>
    <message id="picture_bionic_arm">
        <source>robot arm</source>
        <translation>bras robotique</translation>
    </message>
    <message id="picture_boot">
        <source>boot</source>
        <translation>botte</translation>
    </message>
    <message id="picture_bowling">
        <source>bowling</source>
        <translation>bowling</translation>
    </message>
    <message id="picture_brain">
        <source>brain</source>
        <translation>cerveau</translation>
    </message>
    <message id="picture_butterfly">
        <source>butterfly</source>
        <translation>papillon</translation>
    </message>
    <message id="picture_cactus">
        <source>cactus</source>
        <translation>cactus</translation>
    </message>
    <message id="picture_camera">
        <source>camera</source>
        <translation>appareil photo</translation>
    </message>
    <message id="picture_camper_van">
        <source>camper van</source>
        <translation>camping-car</translation>
    </message>
    <message id="picture_car">
        <source>car</source>
        <translation>voiture</translation>
    </message>
    <message id="picture_cassette">
        <source>cassette</source>
        <translation>cassette</translation>
    </message>
    <message id="picture_cat">
        <source>cat</source>
        <translation>chat</translation>
    </message>
    <message id="picture_cherries">
        <source>cherries</source>
        <translation>cerises</translation>
    </message>
    <message id="picture_chick">
        <source>chick</source>
        <translation>poussin</translation>
    </message>
    <message id="picture_cocktail">
        <source>cocktail</source>
        <translation>cocktail</translation>
    </message>
    <message id="picture_colour_cube">
        <source>Rubik's cube</source>
        <translation>Rubik’s Cube</translation>
    </message>
    <message id="picture_compact_disc">
        <source>CD</source>
        <translation>CD</translation>
    </message>
    <message id="picture_crab">
        <source>crab</source>
        <translation>crabe</translation>
    </message>
    <message id="picture_crystal_ball">
        <source>crystal ball</source>
        <translation>boule de cristal</translation>
    </message>
    <message id="picture_dinosaur">
        <source>dinosaur</source>
        <translation>dinosaure</translation>
    </message>
    <message id="picture_disco_dancer">
        <source>disco dancer</source>
        <translation>danseur disco</translation>
    </message>
    <message id="picture_dna">
        <source>DNA</source>
        <translation>ADN</translation>
    </message>
    <message id="picture_dog">
        <source>dog</source>
        <translation>chien</translation>
    </message>
    <message id="picture_dolphin">
        <source>dolphin</source>
        <translation>dauphin</translation>
    </message>
    <message id="picture_donut">
        <source>doughnut</source>
        <translation>donut</translation>
    </message>
    <message id="picture_dragon">
        <source>dragon</source>
        <translation>dragon</translation>
    </message>
    <message id="picture_drum">
        <source>drum</source>
        <translation>tambour</translation>
    </message>
    <message id="picture_elephant">
        <source>elephant</source>
        <translation>éléphant</translation>
    </message>
    <message id="picture_eye">
        <source>eye</source>
        <translation>œil</translation>
    </message>
    <message id="picture_fish">
        <source>fish</source>
        <translation>poisson</translation>
    </message>
    <message id="picture_flamingo">
        <source>flamingo</source>
        <translation>flamant rose</translation>
    </message>
    <message id="picture_floppy_disk">
        <source>floppy disk</source>
        <translation>disquette</translation>
    </message>
    <message id="picture_fries">
        <source>chips</source>
        <translation>frites</translation>
    </message>
    <message id="picture_frog">
        <source>frog</source>
        <translation>grenouille</translation>
    </message>
    <message id="picture_gamepad">
        <source>game controller</source>
        <translation>manette</translation>
    </message>
    <message id="picture_gem">
        <source>diamond</source>
        <translation>diamant</translation>
    </message>
    <message id="picture_ghost">
        <source>ghost</source>
        <translation>fantôme</translation>
    </message>
    <message id="picture_giraffe">
        <source>giraffe</source>
        <translation>girafe</translation>
    </message>
    <message id="picture_globe">
        <source>globe</source>
        <translation>globe</translation>
    </message>
    <message id="picture_guitar">
        <source>guitar</source>
        <translation>guitare</translation>
    </message>
    <message id="picture_headphones">
        <source>headphones</source>
        <translation>casque</translation>
    </message>
    <message id="picture_hibiscus">
        <source>hibiscus</source>
        <translation>hibiscus</translation>
    </message>
    <message id="picture_house_plant">
        <source>house plant</source>
        <translation>plante verte</translation>
    </message>
    <message id="picture_ice_cream">
        <source>ice cream</source>
        <translation>glace</translation>
    </message>
    <message id="picture_invader">
        <source>space invader</source>
        <translation>extraterrestre</translation>
    </message>
    <message id="picture_joystick">
        <source>joystick</source>
        <translation>joystick</translation>
    </message>
    <message id="picture_juice_box">
        <source>juice box</source>
        <translation>brique de jus</translation>
    </message>
    <message id="picture_keyboard">
        <source>keyboard</source>
        <translation>clavier</translation>
    </message>
    <message id="picture_ladybird">
        <source>ladybird</source>
        <translation>coccinelle</translation>
    </message>
    <message id="picture_lantern">
        <source>lantern</source>
        <translation>lanterne</translation>
    </message>
    <message id="picture_laptop">
        <source>laptop</source>
        <translation>ordinateur portable</translation>
    </message>
    <message id="picture_lightning">
        <source>lightning bolt</source>
        <translation>éclair</translation>
    </message>
    <message id="picture_lion">
        <source>lion</source>
        <translation>lion</translation>
    </message>
    <message id="picture_magnet">
        <source>magnet</source>
        <translation>aimant</translation>
    </message>
    <message id="picture_microphone">
        <source>microphone</source>
        <translation>micro</translation>
    </message>
    <message id="picture_mirror_ball">
        <source>disco ball</source>
        <translation>boule disco</translation>
    </message>
    <message id="picture_motorbike">
        <source>motorbike</source>
        <translation>moto</translation>
    </message>
    <message id="picture_mushroom">
        <source>mushroom</source>
        <translation>champignon</translation>
    </message>
    <message id="picture_ninja">
        <source>ninja</source>
        <translation>ninja</translation>
    </message>
    <message id="picture_octopus">
        <source>octopus</source>
        <translation>pieuvre</translation>
    </message>
    <message id="picture_owl">
        <source>owl</source>
        <translation>hibou</translation>
    </message>
    <message id="picture_pager">
        <source>pager</source>
        <translation>bipeur</translation>
    </message>
    <message id="picture_palm_tree">
        <source>palm tree</source>
        <translation>palmier</translation>
    </message>
    <message id="picture_panda">
        <source>panda</source>
        <translation>panda</translation>
    </message>
    <message id="picture_peace">
        <source>peace sign</source>
        <translation>symbole de la paix</translation>
    </message>
    <message id="picture_peach">
        <source>peach</source>
        <translation>pêche</translation>
    </message>
    <message id="picture_penguin">
        <source>penguin</source>
        <translation>pingouin</translation>
    </message>
    <message id="picture_pig">
        <source>pig</source>
        <translation>cochon</translation>
    </message>
    <message id="picture_pill">
        <source>pill</source>
        <translation>pilule</translation>
    </message>
    <message id="picture_pineapple">
        <source>pineapple</source>
        <translation>ananas</translation>
    </message>
    <message id="picture_pixel_heart">
        <source>pixel heart</source>
        <translation>cœur pixelisé</translation>
    </message>
    <message id="picture_pizza">
        <source>pizza</source>
        <translation>pizza</translation>
    </message>
    <message id="picture_planet">
        <source>planet</source>
        <translation>planète</translation>
    </message>
    <message id="picture_plug">
        <source>plug</source>
        <translation>prise</translation>
    </message>
    <message id="picture_race_car">
        <source>racing car</source>
        <translation>voiture de course</translation>
    </message>
    <message id="picture_radiation">
        <source>radiation sign</source>
        <translation>symbole radioactif</translation>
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
        <translation>fusée</translation>
    </message>
    <message id="picture_roller_skate">
        <source>roller skate</source>
        <translation>patin à roulettes</translation>
    </message>
    <message id="picture_satellite">
        <source>satellite</source>
        <translation>satellite</translation>
    </message>
    <message id="picture_saucer">
        <source>flying saucer</source>
        <translation>soucoupe volante</translation>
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
        <translation>tête de mort</translation>
    </message>
    <message id="picture_slot_machine">
        <source>slot machine</source>
        <translation>machine à sous</translation>
    </message>
    <message id="picture_smiley">
        <source>smiley</source>
        <translation>smiley</translation>
    </message>
    <message id="picture_snail">
        <source>snail</source>
        <translation>escargot</translation>
    </message>
    <message id="picture_sneaker">
        <source>trainer</source>
        <translation>basket</translation>
    </message>
    <message id="picture_spider">
        <source>spider</source>
        <translation>araignée</translation>
    </message>
    <message id="picture_squid">
        <source>squid</source>
        <translation>calamar</translation>
    </message>
    <message id="picture_sunflower">
        <source>sunflower</source>
        <translation>tournesol</translation>
    </message>
    <message id="picture_sunglasses">
        <source>sunglasses</source>
        <translation>lunettes de soleil</translation>
    </message>
    <message id="picture_t_rex">
        <source>T. rex</source>
        <translation>T-rex</translation>
    </message>
    <message id="picture_teddy">
        <source>teddy bear</source>
        <translation>nounours</translation>
    </message>
    <message id="picture_telephone">
        <source>telephone</source>
        <translation>téléphone</translation>
    </message>
    <message id="picture_television">
        <source>television</source>
        <translation>télévision</translation>
    </message>
    <message id="picture_test_tube">
        <source>test tube</source>
        <translation>éprouvette</translation>
    </message>
    <message id="picture_train">
        <source>train</source>
        <translation>train</translation>
    </message>
    <message id="picture_trophy">
        <source>trophy</source>
        <translation>coupe</translation>
    </message>
    <message id="picture_turtle">
        <source>turtle</source>
        <translation>tortue</translation>
    </message>
    <message id="picture_unicorn">
        <source>unicorn</source>
        <translation>licorne</translation>
    </message>
    <message id="picture_video_tape">
        <source>video tape</source>
        <translation>cassette vidéo</translation>
    </message>
    <message id="picture_vinyl">
        <source>record</source>
        <translation>disque vinyle</translation>
    </message>
    <message id="picture_watermelon">
        <source>watermelon</source>
        <translation>pastèque</translation>
    </message>
    <message id="picture_whale">
        <source>whale</source>
        <translation>baleine</translation>
    </message>
    <message id="picture_wristwatch">
        <source>watch</source>
        <translation>montre</translation>
    </message>
    <message id="picture_yarn">
        <source>ball of wool</source>
        <translation>pelote de laine</translation>
    </message>
    <message id="cli_usage">
        <source>Usage: %1 [--fullscreen | --windowed]</source>
        <translation>Utilisation : %1 [--fullscreen | --windowed]</translation>
    </message>
    <message id="cli_description">
        <source>A card-pairs memory game for one player or two.</source>
        <translation>Un jeu de mémoire où l’on retrouve les paires de cartes, seul ou à deux.</translation>
    </message>
    <message id="cli_options">
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message id="cli_option_help">
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message id="cli_option_help_all">
        <source>Show this help and the options every Qt program takes, and exit.</source>
        <translation>Afficher cette aide et les options communes à tous les programmes Qt, et quitter.</translation>
    </message>
    <message id="cli_option_version">
        <source>Show the name and version of the game and exit.</source>
        <translation>Afficher le nom et la version du jeu et quitter.</translation>
    </message>
    <message id="cli_option_fullscreen">
        <source>Open the main window in full screen, for this launch only; the stored setting stays as it is.</source>
        <translation>Ouvrir la fenêtre principale en plein écran, pour ce lancement seulement ; le réglage enregistré ne change pas.</translation>
    </message>
    <message id="cli_option_windowed">
        <source>Open the main window as a window, for this launch only; the stored setting stays as it is.</source>
        <translation>Ouvrir la fenêtre principale en mode fenêtré, pour ce lancement seulement ; le réglage enregistré ne change pas.</translation>
    </message>
    <message id="cli_running_note">
        <source>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</source>
        <translation>Si le jeu tourne déjà, le relancer ramène sa fenêtre au premier plan, et --fullscreen et --windowed n’y changent rien.</translation>
    </message>
    <message id="cli_qt_options">
        <source>Options every Qt program takes, handed on to Qt:</source>
        <translation>Options communes à tous les programmes Qt, transmises à Qt :</translation>
    </message>
    <message id="cli_unknown_option">
        <source>%1: unknown option '%2'</source>
        <translation>%1 : option inconnue « %2 »</translation>
    </message>
    <message id="cli_unexpected_argument">
        <source>%1: unexpected argument '%2'</source>
        <translation>%1 : argument inattendu « %2 »</translation>
    </message>
    <message id="cli_unexpected_value">
        <source>%1: the option '%2' takes no value</source>
        <translation>%1 : l’option « %2 » ne prend pas de valeur</translation>
    </message>
    <message id="cli_missing_value">
        <source>%1: the option '%2' needs a value</source>
        <translation>%1 : l’option « %2 » demande une valeur</translation>
    </message>
    <message id="cli_conflicting_options">
        <source>%1: --fullscreen and --windowed cannot be used together</source>
        <translation>%1 : --fullscreen et --windowed ne peuvent pas aller ensemble</translation>
    </message>
    <message id="cli_try_help">
        <source>Try '%1 --help' for more information.</source>
        <translation>Essayez « %1 --help » pour en savoir plus.</translation>
    </message>
    <message id="record_best_time">
        <source>New best time!</source>
        <translation>Nouveau meilleur temps !</translation>
    </message>
    <message id="record_time_place">
        <source>Place %1 in the best times!</source>
        <translation>%1e place des meilleurs temps !</translation>
    </message>
    <message id="record_fewest_failures">
        <source>Fewest failed attempts!</source>
        <translation>Le moins d’essais ratés !</translation>
    </message>
    <message id="record_failures_place">
        <source>Place %1 for fewest failed attempts!</source>
        <translation>%1e place pour le moins d’essais ratés !</translation>
    </message>
    <message id="record_versus_top_ten">
        <source>New top-10 result!</source>
        <translation>Nouveau résultat dans le top 10 !</translation>
    </message>
    <message id="menu_statistics">
        <source>Statistics…</source>
        <translation>Statistiques…</translation>
    </message>
    <message id="statistics_window_title">
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message id="statistics_solo_heading">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="statistics_versus_heading">
        <source>1 vs 1 on all boards</source>
        <translation>1 contre 1 sur tous les plateaux</translation>
    </message>
    <message id="statistics_board_selector">
        <source>Board and rounds</source>
        <translation>Plateau et manches</translation>
    </message>
    <message id="statistics_board">
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message id="statistics_board_rounds" numerus="yes">
        <source>%1, %n rounds</source>
        <translation>
            <numerusform>%1, %n manche</numerusform>
            <numerusform>%1, %n manches</numerusform>
        </translation>
    </message>
    <message id="statistics_games_played" numerus="yes">
        <source>Games played: %n</source>
        <translation>
            <numerusform>Parties jouées : %n</numerusform>
            <numerusform>Parties jouées : %n</numerusform>
        </translation>
    </message>
    <message id="statistics_best_time">
        <source>Best time: %1</source>
        <translation>Meilleur temps : %1</translation>
    </message>
    <message id="statistics_median" numerus="yes">
        <source>Median of the last %n games: %1</source>
        <translation>
            <numerusform>Médiane de la dernière partie (%n) : %1</numerusform>
            <numerusform>Médiane des %n dernières parties : %1</numerusform>
        </translation>
    </message>
    <message id="statistics_fewest_failures">
        <source>Fewest failed attempts: %1</source>
        <translation>Le moins d’essais ratés : %1</translation>
    </message>
    <message id="statistics_no_games">
        <source>No solo games on %1 yet.</source>
        <translation>Aucune partie solo sur %1 pour l'instant.</translation>
    </message>
    <message id="statistics_one_game" numerus="yes">
        <source>One game on %1 so far: %2 with %n failed attempts. The chart starts with the second game.</source>
        <translation>
            <numerusform>Une seule partie sur %1 pour l'instant : %2 avec %n essai manqué. Le graphique commence à la deuxième partie.</numerusform>
            <numerusform>Une seule partie sur %1 pour l'instant : %2 avec %n essais manqués. Le graphique commence à la deuxième partie.</numerusform>
        </translation>
    </message>
    <message id="statistics_time_chart" numerus="yes">
        <source>Chart of your times on %1: %n games, best %2, %3</source>
        <translation>
            <numerusform>Graphique de vos temps sur %1 : %n partie, meilleur %2, %3</numerusform>
            <numerusform>Graphique de vos temps sur %1 : %n parties, meilleur %2, %3</numerusform>
        </translation>
    </message>
    <message id="statistics_failures_chart" numerus="yes">
        <source>Chart of your failed attempts on %1: %n games, fewest %2, latest %3</source>
        <translation>
            <numerusform>Graphique de vos essais manqués sur %1 : %n partie, minimum %2, dernier %3</numerusform>
            <numerusform>Graphique de vos essais manqués sur %1 : %n parties, minimum %2, dernier %3</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_improving" numerus="yes">
        <source>trend improving by %1 s over the last %n</source>
        <translation>
            <numerusform>tendance : %1 s plus rapide sur la dernière (%n)</numerusform>
            <numerusform>tendance : %1 s plus rapide sur les %n dernières</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_slower" numerus="yes">
        <source>trend slower by %1 s over the last %n</source>
        <translation>
            <numerusform>tendance : %1 s plus lent sur la dernière (%n)</numerusform>
            <numerusform>tendance : %1 s plus lent sur les %n dernières</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_steady" numerus="yes">
        <source>trend steady over the last %n</source>
        <translation>
            <numerusform>tendance stable sur la dernière (%n)</numerusform>
            <numerusform>tendance stable sur les %n dernières</numerusform>
        </translation>
    </message>
    <message id="statistics_trend_too_few">
        <source>too few games for a trend</source>
        <translation>trop peu de parties pour une tendance</translation>
    </message>
    <message id="statistics_legend_time">
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message id="statistics_legend_best">
        <source>Best so far</source>
        <translation>Meilleur jusqu'ici</translation>
    </message>
    <message id="statistics_legend_newest">
        <source>Newest game</source>
        <translation>Dernière partie</translation>
    </message>
    <message id="statistics_legend_failures">
        <source>Failed attempts</source>
        <translation>Essais ratés</translation>
    </message>
    <message id="statistics_legend_time_runs" numerus="yes">
        <source>Mean time per %n games</source>
        <translation>
            <numerusform>Temps moyen par %n partie</numerusform>
            <numerusform>Temps moyen par %n parties</numerusform>
        </translation>
    </message>
    <message id="statistics_legend_failures_runs" numerus="yes">
        <source>Mean failed attempts per %n games</source>
        <translation>
            <numerusform>Essais manqués moyens par %n partie</numerusform>
            <numerusform>Essais manqués moyens par %n parties</numerusform>
        </translation>
    </message>
    <message id="statistics_pair_names">
        <source>%1 vs %2</source>
        <translation>%1 contre %2</translation>
    </message>
    <message id="statistics_pair_record">
        <source>%1: %2, %3, %4</source>
        <translation>%1 : %2, %3, %4</translation>
    </message>
    <message id="statistics_wins" numerus="yes">
        <source>%n wins</source>
        <translation>
            <numerusform>%n victoire</numerusform>
            <numerusform>%n victoires</numerusform>
        </translation>
    </message>
    <message id="statistics_losses" numerus="yes">
        <source>%n losses</source>
        <translation>
            <numerusform>%n défaite</numerusform>
            <numerusform>%n défaites</numerusform>
        </translation>
    </message>
    <message id="statistics_draws" numerus="yes">
        <source>%n draws</source>
        <translation>
            <numerusform>%n match nul</numerusform>
            <numerusform>%n matchs nuls</numerusform>
        </translation>
    </message>
    <message id="statistics_last_results">
        <source>Last results: %1</source>
        <translation>Derniers résultats : %1</translation>
    </message>
    <message id="statistics_no_versus">
        <source>No 1 vs 1 games yet.</source>
        <translation>Aucune partie 1 contre 1 pour l'instant.</translation>
    </message>
    <message id="statistics_loading">
        <source>Reading the highscores…</source>
        <translation>Lecture des meilleurs scores…</translation>
    </message>
    <message id="statistics_close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="undo_reset_highscores">
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <!-- The first screen's choices, the new preferences, the keys and the help page. -->
    <message id="start_mode_solo">
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message id="start_mode_versus">
        <source>Two players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message id="start_boards">
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message id="start_decks">
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message id="board_tile_best">
        <source>%1, best %2</source>
        <translation>%1, meilleur temps %2</translation>
    </message>
    <message id="board_tile_no_best">
        <source>%1, no best time yet</source>
        <translation>%1, pas encore de meilleur temps</translation>
    </message>
    <message id="board_tile_best_time">
        <source>best %1</source>
        <translation>record %1</translation>
    </message>
    <message id="board_tile_no_time">
        <source>no time yet</source>
        <translation>aucun temps</translation>
    </message>
    <message id="preferences_sound">
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message id="preferences_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="preferences_remove_found">
        <source>Remove found pairs</source>
        <translation>Retirer les paires trouvées</translation>
    </message>
    <message id="preferences_start_full_screen">
        <source>Start in full screen</source>
        <translation>Démarrer en plein écran</translation>
    </message>
    <message id="preferences_album_explained">
        <source>Only with the deck “All my pictures”.</source>
        <translation>Uniquement avec le jeu « Toutes mes images ».</translation>
    </message>
    <message id="preferences_playing">
        <source>Playing</source>
        <translation>Jeu</translation>
    </message>
    <message id="menu_new_game">
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message id="menu_help">
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message id="help_title">
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message id="help_rules_heading">
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message id="help_rules">
        <source>All cards lie face down. Turn two cards per move. Two cards with the same picture form a pair and stay open; two different cards turn back after a second. Find all pairs of every round as fast as you can and with as few failed attempts as possible.</source>
        <translation>Toutes les cartes sont face cachée. Retourne deux cartes par coup. Deux cartes portant la même image forment une paire et restent ouvertes ; deux cartes différentes se retournent après une seconde. Trouve toutes les paires de chaque manche le plus vite possible et avec le moins d’essais ratés.</translation>
    </message>
    <message id="help_modes_heading">
        <source>The two modes</source>
        <translation>Les deux modes</translation>
    </message>
    <message id="help_mode_solo">
        <source>Solo: you play against the clock. Your time and your failed attempts enter the highscores of the board and the number of rounds you played.</source>
        <translation>Solo : tu joues contre la montre. Ton temps et tes essais ratés entrent dans les meilleurs scores du plateau et du nombre de manches joué.</translation>
    </message>
    <message id="help_mode_versus">
        <source>Two players: you take turns at one computer. Whoever finds a pair scores a point and moves again; a miss passes the turn. The player with more points wins.</source>
        <translation>Deux joueurs : vous jouez à tour de rôle sur un même ordinateur. Qui trouve une paire marque un point et rejoue ; un échec passe la main. Le joueur qui a le plus de points gagne.</translation>
    </message>
    <message id="help_keys_heading">
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message id="help_key_arrows">
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message id="help_key_move">
        <source>Move between the cards</source>
        <translation>Passer d’une carte à l’autre</translation>
    </message>
    <message id="help_key_space_return">
        <source>Space or Return</source>
        <translation>Espace ou Entrée</translation>
    </message>
    <message id="help_key_turn">
        <source>Turn the focused card; start a game from a name field</source>
        <translation>Retourner la carte sélectionnée ; dans un champ de nom, lancer une partie</translation>
    </message>
    <message id="help_key_new_game">
        <source>New game with the current names</source>
        <translation>Nouvelle partie avec les noms actuels</translation>
    </message>
    <message id="help_key_full_screen">
        <source>Full screen on or off</source>
        <translation>Plein écran activé ou désactivé</translation>
    </message>
    <message id="help_key_escape">
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message id="help_key_leave_full_screen">
        <source>Leave full screen; close a dialog</source>
        <translation>Quitter le plein écran ; fermer une boîte de dialogue</translation>
    </message>
    <message id="help_key_preferences">
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message id="help_key_menu">
        <source>Open the menu</source>
        <translation>Ouvrir le menu</translation>
    </message>
    <message id="help_key_help">
        <source>This page</source>
        <translation>Cette page</translation>
    </message>
    <message id="help_key_statistics">
        <source>Your statistics</source>
        <translation>Tes statistiques</translation>
    </message>
    <message id="help_key_quit">
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message id="round_summary_title">
        <source>Round %1 of %2 done</source>
        <translation>Manche %1 sur %2 terminée</translation>
    </message>
    <message id="round_summary_solo" numerus="yes">
        <source>Round time %1, %n failed attempt(s)</source>
        <translation>
            <numerusform>Temps de la manche %1, %n essai raté</numerusform>
            <numerusform>Temps de la manche %1, %n essais ratés</numerusform>
        </translation>
    </message>
    <message id="round_summary_versus">
        <source>%1: %2 · %3: %4</source>
        <translation>%1 : %2 · %3 : %4</translation>
    </message>
    <message id="round_summary_hint">
        <source>Click or press a key to go on</source>
        <translation>Clique ou appuie sur une touche pour continuer</translation>
    </message>
    <message id="end_best_first">
        <source>First result on this board: %1</source>
        <translation>Premier résultat sur ce plateau : %1</translation>
    </message>
    <message id="end_best_faster">
        <source>Best %1 — you: %2, a new best!</source>
        <translation>Record %1 — toi : %2, nouveau record !</translation>
    </message>
    <message id="end_best_equal">
        <source>You matched the best time, %1</source>
        <translation>Record égalé : %1</translation>
    </message>
    <message id="end_best_slower">
        <source>%1 slower than the best, %2</source>
        <translation>%1 de plus que le record, %2</translation>
    </message>
    <message id="end_seconds">
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message id="end_winner">
        <source>Winner</source>
        <translation>Gagnant</translation>
    </message>
    <message id="play_again">
        <source>Play again</source>
        <translation>Rejouer</translation>
    </message>
    <message id="change_board">
        <source>Change board…</source>
        <translation>Changer de plateau…</translation>
    </message>
    <message id="end_card_close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
