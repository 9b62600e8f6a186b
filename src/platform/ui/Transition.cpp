/*
 * Plays a timeline on a widget as an action of that widget. Playing looks up the tween targets
 * once, shows the state at time 0, then lets the action drive a shared playback by its progress.
 * The playback keeps the timeline alive, since its tracks point into it, but holds targets weakly,
 * so a widget that is gone is skipped. At the end of a run it applies the end values and forgets
 * the start values, ready for a repeat.
 */
#include "platform/ui/Transition.h"

#include <algorithm>

#include "platform/ui/Timeline.h"
#include "platform/ui/Widget.h"

namespace lair::ui {

namespace {

using Property = Tween::Property;

Tween::Value read(const Widget& widget, Property property) {
    const Color tint = widget.tint();
    switch (property) {
        case Property::offset: return {widget.offset().x, widget.offset().y};
        case Property::scale: return {widget.scale().x, widget.scale().y};
        case Property::rotation: return {widget.rotation()};
        case Property::opacity: return {widget.opacity()};
        case Property::tint:
            return {static_cast<float>(tint.r), static_cast<float>(tint.g), static_cast<float>(tint.b)};
        case Property::visible: return {widget.visible() ? 1.0F : 0.0F};
    }
    return {};
}

void write(Widget& widget, Property property, const Tween::Value& value) {
    // Rounds to the nearest step: 127.6 + 0.5 is cut to 128. The clamp comes before the cast
    // because a float out of range has no defined conversion.
    const auto channel = [&](int i) { return static_cast<std::uint8_t>(std::clamp(value[i] + 0.5F, 0.0F, 255.0F)); };
    switch (property) {
        case Property::offset: return widget.setOffset({value[0], value[1]});
        case Property::scale: return widget.setScale(Vec2{value[0], value[1]});
        case Property::rotation: return widget.setRotation(value[0]);
        case Property::opacity: return widget.setOpacity(value[0]);
        case Property::tint: return widget.setTint({channel(0), channel(1), channel(2)});
        // A blend above 0 counts as shown, so going from 1 to 0 hides the widget only once the
        // blend reaches 0.
        case Property::visible: return widget.setVisible(value[0] > 0);
    }
}

/// One playing of a timeline on one component.
class Playback {
public:
    Playback(Widget& owner, std::shared_ptr<const Timeline> timeline) : timeline_(std::move(timeline)) {
        tracks_.reserve(timeline_->tweens.size());
        for (const Tween& tween : timeline_->tweens) {
            // An empty target means the owner. A target that is not found gets no track, and the
            // other tweens still play.
            Widget* target = tween.target.empty() ? &owner : owner.find(tween.target);
            if (target) tracks_.push_back({&tween, target->ref()});
        }
    }

    void seek(double time) {
        for (Track& track : tracks_) {
            // A finished track is left alone, so it does not overwrite what a later tween does to
            // the same property.
            if (!track.finished && time >= track.tween->start) advance(track, time);
        }
    }

    /// Brings every tween to its end, ready for another run.
    void finish() {
        seek(timeline_->seconds + 1);
        for (Track& track : tracks_) track = {track.tween, track.target};
    }

private:
    struct Track {
        const Tween* tween;
        std::weak_ptr<Widget> target;
        std::optional<Tween::Value> from;
        bool finished = false;
    };

    static void advance(Track& track, double time) {
        const Tween& tween = *track.tween;
        const WidgetRef target = track.target.lock();
        if (!target) return;
        // Settled when the tween first advances, not when the run starts, so a delayed tween
        // without a `from` sets out from what the widget shows by then.
        if (!track.from) track.from = tween.from.value_or(read(*target, tween.property));
        // A tween of zero seconds is finished as soon as it starts, so the division is never
        // reached with a zero length.
        track.finished = time >= tween.start + tween.seconds;
        const float progress =
            track.finished ? 1 : tween.easing(static_cast<float>((time - tween.start) / tween.seconds));
        Tween::Value value;
        std::ranges::transform(*track.from, tween.to, value.begin(),
                               [progress](float from, float to) { return from * (1 - progress) + to * progress; });
        write(*target, tween.property, value);
    }

    std::shared_ptr<const Timeline> timeline_;
    std::vector<Track> tracks_;
};

}  // namespace

Transition::Transition(Widget& owner, std::shared_ptr<const Timeline> timeline, int actionTag)
    : owner_(owner), timeline_(std::move(timeline)), actionTag_(actionTag) {}

const std::string& Transition::name() const {
    return timeline_->name;
}

double Transition::duration() const {
    return timeline_->seconds;
}

void Transition::play(Callback onEnd) {
    namespace act = scene::act;
    const auto playback = std::make_shared<Playback>(owner_, timeline_);
    playback->seek(0);
    const auto run = act::tween(duration(), [playback, seconds = duration()](scene::Node&, float progress) {
        progress < 1 ? playback->seek(seconds * progress) : playback->finish();
    });
    // Without a number of runs the action repeats forever, and `onEnd` is not passed on.
    if (!timeline_->runs) return owner_.runAction(act::forever(run), actionTag_);
    owner_.runAction(act::sequence({act::repeat(*timeline_->runs, run), act::call(std::move(onEnd))}), actionTag_);
}

void Transition::stop() {
    owner_.stopAction(actionTag_);
}

bool Transition::playing() const {
    return owner_.isRunning(actionTag_);
}

}  // namespace lair::ui
