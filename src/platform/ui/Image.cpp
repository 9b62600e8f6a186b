/*
 * Scales one picture to the room that its widget gets. setIcon looks an address up and goes
 * through setPicture, which asks for a redraw and a new layout. naturalSize then offers a size,
 * and draw fits the picture to the area that came of it.
 */
#include "platform/ui/Image.h"

#include <algorithm>

namespace lair::ui {

void Image::setIcon(std::string_view url) {
    // A picture set without an address leaves url_ empty, so an empty url must still get through
    // to replace it.
    if (url == url_ && (!url.empty() || !picture_)) return;
    std::string address(url);
    setPicture(services_.picture(address));
    // Stored last, since setPicture clears the address.
    url_ = std::move(address);
}

void Image::setPicture(render::PictureRef picture) {
    url_.clear();
    picture_ = std::move(picture);
    invalidate();
    relayout();
}

void Image::setFit(Fit fit) {
    if (std::exchange(fit_, fit) != fit) invalidate();
}

Size Image::naturalSize(const Constraint& constraint) const {
    if (!picture_) return {};
    const Size source = picture_->size();
    if (fit_ == Fit::stretch) return source;
    float factor = 1;
    if (constraint.width) factor = *constraint.width / source.width;
    // A column imposes its width on whatever has none, which is no reason to blow a picture up.
    if (!placement().horizontal.size) factor = std::min(factor, 1.0F);
    // A given height overrides the factor found from the width.
    if (constraint.height) factor = *constraint.height / source.height;
    return {source.width * factor, source.height * factor};
}

void Image::draw(render::Canvas& canvas, const render::Paint& paint) const {
    Widget::draw(canvas, paint);
    const Rect area = contentArea();
    if (!picture_ || area.width <= 0 || area.height <= 0) return;
    if (fit_ == Fit::stretch) return canvas.picture(paint, *picture_, area);

    const Size source = picture_->size();
    // A 100 by 50 source in a 200 by 200 area gives 2 and 4: contain shows 200 by 100, cover 400
    // by 200 and clips it.
    const auto [smaller, larger] = std::minmax({area.width / source.width, area.height / source.height});
    const float factor = fit_ == Fit::contain ? smaller : larger;
    const Size shown{source.width * factor, source.height * factor};
    const Vec2 corner = area.centre() - Vec2{shown.width, shown.height} * 0.5F;
    if (fit_ == Fit::cover) canvas.pushClip(paint, area);
    canvas.picture(paint, *picture_, {corner.x, corner.y, shown.width, shown.height});
    if (fit_ == Fit::cover) canvas.popClip();
}

}  // namespace lair::ui
