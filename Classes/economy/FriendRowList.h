#pragma once
// The rows of one friend list on a pop-up: the rows made so far (in list order), how many are
// placed, the vertical scroll view they are placed in and its container, and the two layout
// nodes it hangs on: the marker whose box gives the view's size and place, and the holder the
// view is added to. Rows are made in batches of 50 from one read of the row layout; the next
// batch comes when the player drags to the end of the rows placed.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "economy/FriendElements.h"
#include "engine/Counted.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Widgets.h"

class FriendRowList {
public:
    static constexpr int kBatch = 50;

    // Makes the next batch of rows for a list of `entries` entries; `text(i)` is entry i's row
    // text. Rows get `owner` (null for received lists). Answers the positions of the new rows.
    std::vector<int> createBatch(size_t entries, const std::function<std::string(size_t)>& text, FriendRowOwner* owner);
    // Places the rows not yet placed in the scroll view (made on first use); `delegate` hears
    // its scrolls.
    void place(size_t entries, engine::ScrollViewDelegate* delegate);
    // The rule for one more batch when `view` reports a scroll.
    bool wantsMore(size_t entries) const;
    // Forgets the rows and the scroll view; the next place() makes them afresh.
    void discard();

    // The row at `index`, or null when no such row was made.
    FriendElements* rowAt(int index) const;

    std::vector<engine::Ref<FriendElements>> rows;
    int placedCount = 0;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Layer> container;
    engine::Ref<engine::Node> marker;
    engine::Ref<engine::Node> holder;
};
