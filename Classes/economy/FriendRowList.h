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
#include "platform/giftReceivedUser.h"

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

    // A received list's next batch (the senders' names, no owner, no pictures), placed.
    void addReceivedBatch(const std::vector<giftReceivedUser>& requests, engine::ScrollViewDelegate* delegate);
    // A send list's next batch (first names, owned by `screen`, each row's picture fetched through
    // the screen's downLoadImgFromUrl), placed.
    template <class S>
    void addSendBatch(S* screen) {
        const auto& entries = screen->sendList.entries;
        for (int i : createBatch(
                 entries.size(), [&entries](size_t k) { return entries[k].fname; }, screen))
            screen->downLoadImgFromUrl(entries[size_t(i)].imageUrl, i);
        place(entries.size(), screen);
    }

    // The count of a send list shown on its pop-up: the label's text, the send button enabled
    // while it is above 0.
    static void showSelection(engine::Menu* menu, engine::MenuItem* button, engine::Label* label, int count);

    std::vector<engine::Ref<FriendElements>> rows;
    int placedCount = 0;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Layer> container;
    engine::Ref<engine::Node> marker;
    engine::Ref<engine::Node> holder;
};
