#pragma once
// One row of the joker table: the chance in percent that a joker chain is a six. The second
// number is read and not used.
struct outComeForJoker {
    int sixChance = 0;
    int second = 0;
};
