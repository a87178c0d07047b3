#pragma once
// The board's timeline in one place, in seconds: the drop-in and the intro, the move pipeline
// from the lift of a chain to the end of its turn, a wicket bomb's explosion, the falls and the
// refill. Every wait runs as an action on the board layer (the tiles' own moves on the tiles),
// so pausing the board's actions pauses the whole pipeline.
//
//   lift ──0.5── ball step ─┬─0.9+2.1── game-over flow (the innings is over)
//                           └─0.9+1.2+0.1── turn spawn ──0.2── bomb count ──0.35── end of turn
struct MoveTimings {
    // ---- drop-in and intro
    static constexpr float dropIn = 1.5f;                // row 0's fall at level start ...
    static constexpr float dropInPerRow = 0.05f;         // ... and this much more per row down
    static constexpr float voidDropIn = 0.001f;          // void cells are in place at once
    static constexpr float scoreBoardToPowerUp = 2.0f;   // the score board, then the power-up button
    static constexpr float scoreBoardToGetReady = 2.0f;  // the score board, then the get-ready text leaves
    static constexpr float getReadyToTutorial = 0.5f;    // ... then the first repair check and tutorial

    // ---- one move
    static constexpr float ballStep = 0.5f;           // lift to the ball step (after the collapse)
    static constexpr float outcomeShown = 0.9f;       // the ball step to the outcome shown
    static constexpr float toGameOverFlow = 2.1f;     // ... then to the game-over flow
    static constexpr float toTurnSpawn = 1.2f;        // ... or to the turn spawn's lead
    static constexpr float turnSpawnLead = 0.1f;      // ... and the lead
    static constexpr float toBombCount = 0.2f;        // the turn spawn to the wicket-bomb count
    static constexpr float toEndOfTurn = 0.35f;       // the count to the end of the turn
    static constexpr float followUp = 0.1f;           // a refill's first landing to its follow-up
    static constexpr float appealToTurnSpawn = 0.1f;  // an appeal's answer to the turn spawn
    static constexpr float tutorialTapWait = 0.7f;    // a tap action opens for taps after this

    // ---- falls and refill
    static constexpr float fall = 0.75f;          // a tile falling into row 0 ...
    static constexpr float fallPerRow = 0.05f;    // ... and this much more per row down
    static constexpr float refill = 0.8f;         // a new tile falling into row 0 ...
    static constexpr float refillPerRow = 0.05f;  // ... and this much more per row down

    // ---- a wicket bomb's explosion (each bomb's steps, from the count)
    static constexpr float bombWait = 1.0f;   // the count to the swell
    static constexpr float bombSwell = 0.5f;  // the swell to twice the size
    static constexpr float bombSwellScale = 2.0f;
    static constexpr float bombHold = 0.8f;             // zero shown to the destroy (twice after a joker ball)
    static constexpr float bombAfterDestroy = 0.5f;     // the destroy to the out (last bomb) or the next
    static constexpr float bombToRefill = 0.3f;         // the out to the refill
    static constexpr float toGameOverAfterOut = 2.75f;  // an out that ends the innings to its flow
};
