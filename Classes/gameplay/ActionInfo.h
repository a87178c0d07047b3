#pragma once
// One action of a tutorial script: the message to show, what the player must do and the tiles
// to teach with.
#include <string>
#include <utility>
#include <vector>

struct ActionInfo {
    std::string popupinfo = "-1";
    std::string actiontype;
    std::vector<std::pair<int, int>> indices;  // (row, col)
    bool taptocont = false;
    bool normalplay = false;
    int popuppos = 1;
    std::string coach = "1";
    int powerUpStep = 2;  // 2 none, 1 waiting for the power-up button, 0 a card drag pending
};
