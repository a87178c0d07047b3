#pragma once
// The link node drawn between two tiles of a chain.
#include <string>

#include "engine/ClipListener.h"
#include "engine/ClipPlayer.h"
#include "engine/Node.h"

class MyLine : public engine::Node, public engine::ClipListener {
public:
    static MyLine* create();
    bool init() override;
    virtual void playAnimation(const std::string& section, bool loop);
    void loadAnim() {}

    engine::ClipPlayer* animNode = nullptr;  // child
};
