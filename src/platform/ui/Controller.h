#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Int.h"

namespace lair::ui {

/// One switch of a component. The package says what each page shows, hides and changes.
class Controller {
public:
    using Follower = std::function<void(int page)>;

    Controller(std::string name, int pageCount) : name_(std::move(name)), pageCount_(pageCount) {}

    const std::string& name() const { return name_; }
    int page() const { return page_; }
    int pageCount() const { return pageCount_; }
    /// A page out of range is ignored.
    void setPage(Int page);
    /// Goes one page on, and from the last page back to the first.
    void nextPage() { setPage((page_ + 1) % pageCount_); }

    /// Calls the follower with the present page, and again after every change.
    void follow(Follower follower);

private:
    std::string name_;
    int pageCount_;
    int page_ = 0;
    std::vector<Follower> followers_;
};

}  // namespace lair::ui
