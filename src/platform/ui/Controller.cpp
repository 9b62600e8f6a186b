#include "platform/ui/Controller.h"

namespace lair::ui {

void Controller::setPage(Int page) {
    if (page < 0 || page >= pageCount_ || page == page_) return;
    page_ = static_cast<int>(page);
    for (const Follower& follower : followers_) follower(page_);
}

void Controller::follow(Follower follower) {
    follower(page_);
    // A controller is followed by a few parts of its component at least, which then join one list in one go.
    if (followers_.empty()) followers_.reserve(8);
    followers_.push_back(std::move(follower));
}

}  // namespace lair::ui
