#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Int.h"

namespace lair {

/// Names the place where one kind of request leaves its caller's callback, and the values that the callback receives.
template <class... Values>
struct ResponseTag {
    using Function = std::function<void(Values...)>;
    Int number;
};

namespace responseTag {
inline constexpr ResponseTag<std::optional<Int>> time{1};  ///< with the player's status
inline constexpr ResponseTag<> initMsg{2};
inline constexpr ResponseTag<> setName{3};
inline constexpr ResponseTag<> taskInfo{4};
inline constexpr ResponseTag<> msgString{5};
inline constexpr ResponseTag<> videoAD{6};
inline constexpr ResponseTag<std::optional<std::string>> cmdMsg{7};  ///< with the answer's `value2`
inline constexpr ResponseTag<> mail{8};
inline constexpr ResponseTag<> resMsg{9};
inline constexpr ResponseTag<> roleMsg{10};
inline constexpr ResponseTag<> equMsg{11};
inline constexpr ResponseTag<> bagMsg{12};
inline constexpr ResponseTag<> newGuide{24};
inline constexpr ResponseTag<> tujianMsg{1000};
}  // namespace responseTag

/// The one-shot callbacks that wait for an answer, at most one under each tag. Messages carry no request number, so
/// the latest request of a kind gets the next answer of that kind.
class ResponseTags {
public:
    /// An empty function clears the tag.
    template <class... Values>
    void setResponseTagFunc(ResponseTag<Values...> tag, typename ResponseTag<Values...>::Function function) {
        responseTagFunc_[tag.number] = std::make_shared<decltype(function)>(std::move(function));
    }

    template <class... Values>
    std::function<void(Values...)> getResponseTagFunc(ResponseTag<Values...> tag) const {
        const auto found = responseTagFunc_.find(tag.number);
        if (found == responseTagFunc_.end()) return {};
        return *static_cast<const std::function<void(Values...)>*>(found->second.get());
    }

    /// Runs what waits under the tag, if anything, and then clears the tag.
    template <class... Values>
    void openResponseTagFunc(ResponseTag<Values...> tag, const std::type_identity_t<Values>&... values) {
        if (const auto function = getResponseTagFunc(tag)) function(values...);
        responseTagFunc_.erase(tag.number);
    }

private:
    std::map<Int, std::shared_ptr<const void>> responseTagFunc_;
};

}  // namespace lair
