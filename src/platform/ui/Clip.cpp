/*
 * Swaps one animated effect in and out of the widget and keeps it centred. The loop and playing
 * flags outlive the effect: they can be set while there is none, and setIcon applies them to a new
 * armature through setPlaying.
 */
#include "platform/ui/Clip.h"

#include "platform/anim/Library.h"

namespace lair::ui {

void Clip::setIcon(std::string_view effect) {
    if (effect == effect_) return;
    effect_ = effect;
    if (armature_) std::exchange(armature_, nullptr)->removeFromParent();
    if (effect_.empty()) return;
    armature_ = services_.animations.create(effect_);
    addChild(armature_).setPosition(contentArea().centre());
    setPlaying(playing_);
}

void Clip::setLoop(bool loop) {
    loop_ = loop;
    setPlaying(playing_);
}

void Clip::setPlaying(bool playing) {
    playing_ = playing;
    if (!armature_) return;
    playing ? armature_->play(0, loop_) : armature_->stop();
}

void Clip::arrange() {
    Widget::arrange();
    if (armature_) armature_->setPosition(contentArea().centre());
}

}  // namespace lair::ui
