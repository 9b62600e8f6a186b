#pragma once

#include "platform/ui/Services.h"
#include "platform/ui/Widget.h"

namespace lair::ui {

/// A picture, as large as its source unless given a size.
class Image : public Widget {
public:
    enum class Fit : std::uint8_t { contain, stretch, cover };

    explicit Image(const Services& services) : services_(services) {}

    std::string icon() const override { return url_; }
    void setIcon(std::string_view url) override;
    /// Shows a picture that has no address, such as a QR code.
    void setPicture(render::PictureRef picture);
    void setFit(Fit fit);

protected:
    void draw(render::Canvas& canvas, const render::Paint& paint) const override;
    Size naturalSize(const Constraint& constraint) const override;
    Sizing sizing() const override { return Sizing::content; }

private:
    Services services_;
    std::string url_;
    render::PictureRef picture_;
    Fit fit_ = Fit::contain;
};

}  // namespace lair::ui
