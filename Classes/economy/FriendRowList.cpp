/*
 * Builds the rows of a friend list in batches and lays them out in a scroll view. createBatch
 * appends rows to `rows`, and place then positions those from placedCount on and moves placedCount
 * forward. The two must alternate, because the size of the next batch is worked out from
 * placedCount. wantsMore tells a scrolling screen when to start the next round, and discard takes
 * everything back to the state before the first batch, except for the marker and holder.
 */
#include "economy/FriendRowList.h"

#include "engine/Files.h"
#include "engine/LayoutReader.h"
#include "engine/LoaderLibrary.h"
#include "engine/Log.h"
#include "gameplay/GameSharedData.h"

namespace {

const engine::Color3 kRed{255, 0, 0};

}  // namespace

std::vector<int> FriendRowList::createBatch(size_t entries, const std::function<std::string(size_t)>& text,
                                            FriendRowOwner* owner) {
    std::vector<int> made;
    // The limit is a total, not a batch size. With 120 entries it is 50 at first, 100 once 50 rows
    // are placed and 150 once 100 are, where the entry count stops the loop at 120. A second call
    // without place() in between finds the rows already at the limit and makes none.
    const size_t limit = placedCount >= kBatch ? size_t(placedCount) + kBatch : size_t(kBatch);
    if (rows.size() >= limit || rows.size() >= entries) return made;

    // One read of the row layout for the whole batch; every row is built from these bytes.
    std::vector<uint8_t> bytes;
    if (!engine::Files::shared().readAll(FriendElements::kLayoutFile, bytes)) {
        engine::log("FriendElements: could not read %s", FriendElements::kLayoutFile);
        engine::recordMiss("file", FriendElements::kLayoutFile);
        return made;
    }
    engine::Ref<engine::LoaderLibrary> library(engine::LoaderLibrary::makeDefault());
    library->add(FriendElements::layout.loader, FriendElementsLoader::loader());
    engine::Ref<engine::LayoutReader> reader(engine::LayoutReader::make(library.get()));
    const float scale = GameSharedData::getSharedInstance()->designScale;

    for (size_t i = rows.size(); i < entries && i < limit; ++i) {
        auto* row = dynamic_cast<FriendElements*>(reader->readBytes(bytes, {}, FriendElements::kLayoutFile));
        if (!row) {
            engine::log("FriendElements: %s did not give a row", FriendElements::kLayoutFile);
            // The rows made before the failure stay in the list, and a later call goes on from the
            // first entry without a row.
            break;
        }
        row->reportMissingMembers();
        row->setUserObject(nullptr);  // the row runs no sequence
        row->setScale(row->scale() * scale);
        row->setCellInfo(0, kRed, text(i));
        row->owner = owner;
        rows.emplace_back(row);
        made.push_back(int(i));
    }
    return made;
}

void FriendRowList::place(size_t entries, engine::ScrollViewDelegate* delegate) {
    if (rows.empty()) return;
    if (marker) marker->setVisible(false);
    const engine::Rect box = marker ? marker->boundingBox() : engine::Rect();
    if (!scrollView) {
        if (!container) {
            container = engine::Layer::make();
            container->setPosition(0, 0);
            container->setAnchor({0, 0});
        }
        scrollView = engine::ScrollView::make(box.size, container.get());
        scrollView->setDirection(engine::ScrollView::Vertical);
        scrollView->setBounce(false);
        scrollView->setPosition(box.origin);
    }
    const engine::Rect first = rows.front()->boundingBox();
    const float h = first.size.height;
    const float w = first.size.width;
    const float n = float(entries);
    // The height covers all entries, not just the rows made, so a row's y never changes when later
    // batches arrive.
    scrollView->setContentSize({w, n * h});
    const int placedBefore = placedCount;
    for (size_t k = size_t(placedCount); k < rows.size(); ++k) {
        FriendElements* row = rows[k].get();
        // Row 0 has the highest y and the last entry sits at 0: with 120 entries of height 80, row
        // 0 is at 9520, row 49 at 5600 and row 119 at 0.
        row->setPosition(0, (n - float(k) - 1) * h);
        container->add(row);
        row->listIndex = int(k);
        placedCount = int(k) + 1;
    }
    if (!scrollView->parent() && holder) holder->add(scrollView.get(), marker ? marker->z() : 0);
    // Uses the count from before this batch, so the view goes to where the new rows begin. With
    // 120 entries of height 80 and 50 rows placed earlier, the offset is -5600, matching the y of
    // row 49, the last old row.
    scrollView->setContentOffset({0, -(n - float(placedBefore)) * h}, false);
    scrollView->setDelegate(delegate);
}

// True while the player drags within the part that has no rows yet. With 120 entries of height 80
// and 50 rows placed, that is an offset above -5600 and up to 0. Once every entry is placed the
// lower bound is 0 too, so no offset fits and no further batch is asked for.
bool FriendRowList::wantsMore(size_t entries) const {
    if (!scrollView || rows.empty()) return false;
    const float y = scrollView->contentOffset().y;
    const float h = rows.front()->boundingBox().size.height;
    return y <= 0 && scrollView->dragging() && y > -(float(entries) - float(placedCount)) * h;
}

void FriendRowList::discard() {
    rows.clear();
    if (scrollView) {
        // The delegate is unhooked first, so that taking the view apart reports no scroll to the
        // screen.
        scrollView->setDelegate(nullptr);
        scrollView->removeAllChildren();
        scrollView->removeFromParent();
    }
    scrollView = nullptr;
    container = nullptr;
    placedCount = 0;
}

FriendElements* FriendRowList::rowAt(int index) const {
    if (index < 0 || size_t(index) >= rows.size()) return nullptr;
    return rows[size_t(index)].get();
}

void FriendRowList::addReceivedBatch(const std::vector<giftReceivedUser>& requests,
                                     engine::ScrollViewDelegate* delegate) {
    // The lambda holds `requests` by reference, which is fine because createBatch calls it only
    // while it runs and does not keep it.
    createBatch(
        requests.size(), [&requests](size_t k) { return requests[k].senderName; }, nullptr);
    place(requests.size(), delegate);
}

void FriendRowList::showSelection(engine::Menu* menu, engine::MenuItem* button, engine::Label* label, int count) {
    if (menu) menu->setEnabled(count > 0);
    if (button) button->setEnabled(count > 0);
    if (label) label->setText(std::to_string(count));
}
