#pragma once
// The darkening layer over the board, read from "GameUI/GridTint.ccbi". The board raises it above
// the tiles while a power-up, a tutorial message or a wicket-bomb explosion has the player's
// attention, and lowers it again.
#include <string>

#include "engine/CallbackResolver.h"
#include "engine/Layer.h"
#include "engine/MemberBinder.h"
#include "engine/SequencePlayer.h"

class GridTint : public engine::Layer, public engine::MemberBinder, public engine::CallbackResolver {
public:
    // A new layer, initialised; null when the initialisation fails.
    static GridTint* create();
    // Reads the layout: the tint at (0, 0), "gridTintNode" scaled by the larger design scale,
    // "Normal" played. The caller adds it.
    static GridTint* loadGridTint();
    ~GridTint() override;

    // Runs a sequence of the layout: "Normal", "In" (tint up), "Out" (tint down).
    void playAnimation(const std::string& name);

    bool bindMember(engine::Counted* target, const char* name, engine::Node* node) override;
    engine::ButtonHandler resolveButton(engine::Counted* target, const char* name) override;

    engine::Node* gridTintNode = nullptr;                 // retained
    engine::SequencePlayer* animationManager = nullptr;  // retained
};
