/*
 * Builds a sequence player whose three sequences only switch the pop-up's visibility, each through
 * one track with a single key. Only the key's flag is set, on for "In" and off for the others; its
 * other fields keep their defaults.
 */
#include "challenges/PopUpSequences.h"

#include <vector>

namespace {

engine::Sequence visibility(engine::Node* popUp, const char* name, bool shown) {
    engine::SequenceKey key;
    key.flag = shown;
    engine::SequenceTrack track;
    track.node = popUp;
    track.prop = engine::TrackProp::Visible;
    track.keys = {key};
    engine::Sequence s;
    s.name = name;
    s.tracks = {track};
    return s;
}

}  // namespace

engine::SequencePlayer* makeShowHideSequences(engine::Node* popUp, const std::string& source) {
    std::vector<engine::Sequence> sequences = {visibility(popUp, "Normal", false), visibility(popUp, "In", true),
                                               visibility(popUp, "Out", false)};
    return engine::SequencePlayer::make(popUp, std::move(sequences), source);
}
