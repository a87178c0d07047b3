#pragma once
// The stadium's crowd: one clip ("Animations/Ambient/International_stadium.sam") looping its
// section "International_stadium".
#include <string>

#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"

class Ambient : public engine::Node, public engine::ClipListener {
public:
    static Ambient* create();
    bool init() override;

    // Does nothing: the crowd only loops.
    void playAnimation(const std::string& section, bool loop);

    // A child of the crowd node; null when the clip can't be read.
    engine::ClipPlayer* animationNode = nullptr;
};
