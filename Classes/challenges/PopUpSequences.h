#pragma once
// The three sequences of a challenge pop-up made without its layout: "Normal" (hidden), "In"
// (shown) and "Out" (hidden), each on the pop-up's own visibility.
// partial: the challenge pop-ups' layouts, with their own sequences, come with the challenges.
#include <string>

#include "engine/SequencePlayer.h"

engine::SequencePlayer* makeShowHideSequences(engine::Node* popUp, const std::string& source);
