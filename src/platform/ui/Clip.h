#pragma once

#include "platform/ui/Services.h"
#include "platform/ui/Widget.h"

namespace lair::anim {
class Armature;
}

namespace lair::ui {

/// An effect placed by a package and centred in its box. Its icon is the effect's name.
class Clip : public Widget {
public:
    explicit Clip(const Services& services) : services_(services) {}

    std::string icon() const override { return effect_; }
    void setIcon(std::string_view effect) override;
    void setLoop(bool loop);
    /// Starts from the first frame, or holds the present one.
    void setPlaying(bool playing);
    /// Null while there is no effect.
    anim::Armature* armature() const { return armature_.get(); }

protected:
    void arrange() override;
    Sizing sizing() const override { return Sizing::content; }

private:
    Services services_;
    std::string effect_;
    std::shared_ptr<anim::Armature> armature_;
    bool loop_ = true;
    bool playing_ = true;
};

}  // namespace lair::ui
