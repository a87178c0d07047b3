#pragma once
// The tutorial pop-up of a tutorial level: a top panel (a coach figure, background and tint)
// and a bottom panel (its own figure and background), and the message nodes that the tutorial
// script shows by their member names. Members arrive through the layout reader's binding; the
// named panel parts are kept in fields, every other member is a message node.
#include <map>
#include <string>

#include "engine/Layer.h"
#include "engine/MemberBinder.h"
#include "engine/SequencePlayer.h"

class FtuePopUpNew : public engine::Layer, public engine::MemberBinder {
public:
    static FtuePopUpNew* create();
    ~FtuePopUpNew() override;

    // Message `name` in the top panel, with coach figure `coach` ("0" coach1, "1" coach2, any
    // other number none), then "PopUpIn".
    void playAnimation(const std::string& name, const std::string& coach);
    // Message `name` in the bottom panel, then "PopUpIn".
    void playBottomAnimation(const std::string& name);
    // Runs a sequence of the layout ("PopUpIn", "PopUpOut").
    void runSequence(const std::string& name);

    bool bindMember(engine::Counted* target, const char* name, engine::Node* node) override;

    // Panel parts (retained).
    engine::Node* ftueNodeTop = nullptr;
    engine::Node* topTint = nullptr;
    engine::Node* topBg = nullptr;
    engine::Node* coach1 = nullptr;
    engine::Node* coach2 = nullptr;
    engine::Node* coach3 = nullptr;
    engine::Node* coachBottom = nullptr;
    engine::Node* bottomBg = nullptr;
    // Message nodes by member name (retained).
    std::map<std::string, engine::Node*> messages;
    engine::SequencePlayer* animationManager = nullptr;  // retained

private:
    void showOnlyMessage(const std::string& name);
};
