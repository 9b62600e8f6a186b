#pragma once

#include <string>
#include <string_view>

#include "platform/render/Canvas.h"

namespace lair::render {

/// The text as a QR code, black on white with its quiet margin. Null when the text is too long for one.
PictureRef qrPicture(std::string_view text);

/// Writes any picture to a PNG file of that many pixels and tells whether that worked.
bool savePng(const Picture& picture, Size pixels, const std::string& path);

}  // namespace lair::render
