#pragma once

#include "app/views/leftover/Views.h"

namespace lair::cfg {
struct talk_D;
}
namespace lair::leftover {

/// A quest dialogue: the lines of `talk_D` typed out one after another, each with its speaker.
class b_talk : public Dialog {
public:
    using Dialog::Dialog;
    /// Hears the last line's id, or nothing when the dialogue ended on an answer.
    using OnEnd = std::function<void(Number lastLine)>;

    /// A leader, from `enemyBOSS_D`, speaks in place of the map's own.
    void openWnd(Int line, OnEnd onEnd = {}, Number leader = {});

private:
    void showLine(const cfg::talk_D& line);
    void showSpeaker(const cfg::talk_D& line) const;
    Int heroSpeaking(Int number) const;
    void goOn(Int line, Int next);
    void answer(Int line);
    void reportFinished(Int line) const;
    void end(Number lastLine);

    OnEnd onEnd_;
    Number isTalk_;
};

}  // namespace lair::leftover
