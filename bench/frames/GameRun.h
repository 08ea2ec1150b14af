#pragma once

#include <QString>

class QtAudioPlayerFactory;

struct GameRunOptions
{
    QString resources;
    int rounds = 20;
    int misses = 2;   // failed attempts per round, before its pairs are found
    int pauseMs = 120; // after a tap's card has turned, before the next tap
};

// The whole game as a player sees it: the game's own window from its
// delegate, a game of `rounds` rounds on the 8 x 5 board played by taps
// through the X server (XTest). Prints one table; 0 on success.
int runGame(QtAudioPlayerFactory &audio, const GameRunOptions &options);
