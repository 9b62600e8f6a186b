#pragma once

#include <limits>
#include <string_view>

#include "app/common/WndMgr.h"
#include "app/common/_action.h"
#include "app/common/gameMusic.h"
#include "app/common/panleMgr.h"
#include "app/msg/ResponseTags.h"
#include "app/msg/WebSocket.h"
#include "app/views/App.h"
#include "public/define/AnswerCodes.h"
#include "public/define/Palette.h"

namespace lair {

/// The base of each feature's answer handlers. A handler stores what the answer carries, refreshes the windows and
/// panels that exist at that moment, and tells the player. A group registers its handlers in its constructor, and
/// `loadAnswers` makes one of each.
class Answers {
public:
    Answers(const Answers&) = delete;
    Answers& operator=(const Answers&) = delete;

protected:
    explicit Answers(App& context) : app(context) {}
    ~Answers() = default;

    /// `on(&MailAnswers::response_mial)`: the parameter's type says which messages the handler receives.
    template <class Group, class Message>
    void on(void (Group::*handler)(const Message&)) {
        app.connection->registerWsSocketMsg<Message>(
            [group = static_cast<Group*>(this), handler](const Message& message) { (group->*handler)(message); });
    }

    /// Null unless the window exists.
    template <class T>
    T* window() const {
        return app.g_WndMgr->getWnd<T>();
    }
    /// Null unless the top window has the sub-panel.
    template <class T>
    T* panel() const {
        return app.g_panleMgr->getPannelwd<T>();
    }

    void toast(std::string_view text, const tipRequest& request = {}) const {
        app.g_action->ts_vorn_antion(text, request);
    }
    /// In the colour of a quality, below the toasts of the gains before it.
    void stackToast(std::string_view text, std::optional<Int> quality) const {
        toast(text, {.colorID = quality ? G_tb_TextColor[*quality] : COLOR::WHITE, .addCount = true});
    }
    void playSound(Int soundId) const { app.g_gameMusic->playEffect(soundId); }

    /// The id of the last record of a keyed list; 0 when there is none.
    template <class List>
    static Int lastId(const std::optional<List>& records) {
        return records && !records->empty() ? records->rbegin()->first : 0;
    }

    /// Stands for a code that the answer lacks, and matches no case.
    static constexpr Int kNoCode = std::numeric_limits<Int>::min();

    App& app;
};

}  // namespace lair
