#include "platform/ui/Controller.h"

namespace lair::ui {

void Controller::setPage(Int page) {
    if (page < 0 || page >= pageCount_ || page == page_) return;
    page_ = static_cast<int>(page);
    for (const Follower& follower : followers_) follower(page_);
}

void Controller::follow(Follower follower) {
    follower(page_);
    followers_.push_back(std::move(follower));
}

}  // namespace lair::ui
