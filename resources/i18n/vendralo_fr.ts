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
        <translation>Les manches et le plateau se changent quand aucune partie n’est en cours.</translation>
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
    <message id="cli_usage">
        <source>Usage: %1 [--fullscreen | --windowed]</source>
        <translation>Utilisation : %1 [--fullscreen | --windowed]</translation>
    </message>
    <message id="cli_description">
        <source>A card-pairs memory game for one player or two.</source>
        <translation>Un jeu de mémoire où l’on retrouve les paires de cartes, seul ou à deux.</translation>
    </message>
    <message id="cli_options">
        <source>Options:</source>
        <translation>Options :</translation>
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
        <translation>Ouvrir la fenêtre principale en plein écran, pour ce lancement seulement ; le réglage enregistré ne change pas.</translation>
    </message>
    <message id="cli_option_windowed">
        <source>Open the main window as a window, for this launch only; the stored setting stays as it is.</source>
        <translation>Ouvrir la fenêtre principale en fenêtre, pour ce lancement seulement ; le réglage enregistré ne change pas.</translation>
    </message>
    <message id="cli_running_note">
        <source>If the game is already running, starting it again brings its window to the front, and --fullscreen and --windowed change nothing.</source>
        <translation>Si le jeu tourne déjà, le relancer ramène sa fenêtre au premier plan, et --fullscreen et --windowed n’y changent rien.</translation>
    </message>
    <message id="cli_qt_options">
        <source>Options every Qt program takes, handed on to Qt:</source>
        <translation>Options communes à tous les programmes Qt, transmises à Qt :</translation>
    </message>
    <message id="cli_unknown_option">
        <source>%1: unknown option '%2'</source>
        <translation>%1 : option inconnue « %2 »</translation>
    </message>
    <message id="cli_unexpected_argument">
        <source>%1: unexpected argument '%2'</source>
        <translation>%1 : argument inattendu « %2 »</translation>
    </message>
    <message id="cli_unexpected_value">
        <source>%1: the option '%2' takes no value</source>
        <translation>%1 : l’option « %2 » ne prend pas de valeur</translation>
    </message>
    <message id="cli_missing_value">
        <source>%1: the option '%2' needs a value</source>
        <translation>%1 : l’option « %2 » demande une valeur</translation>
    </message>
    <message id="cli_conflicting_options">
        <source>%1: --fullscreen and --windowed cannot be used together</source>
        <translation>%1 : --fullscreen et --windowed ne peuvent pas aller ensemble</translation>
    </message>
    <message id="cli_try_help">
        <source>Try '%1 --help' for more information.</source>
        <translation>Essayez « %1 --help » pour en savoir plus.</translation>
    </message>
</context>
</TS>
