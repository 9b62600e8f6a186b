// Drawings, which an update may replace: read, written out again for the rasteriser, and rasterised small.

#include <pugixml.hpp>

#include "fuzz/OddValues.h"
#include "fuzz/Target.h"
#include "platform/core/Errors.h"
#include "platform/render/PictureSource.h"
#include "platform/storage/BuildDirectory.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::fuzz {
namespace {

/// Small enough that a large drawing costs no more to rasterise than a small one.
constexpr float kMostPixels = 48;

const storage::TemporaryDirectory& folder() {
    static const storage::TemporaryDirectory folder;
    return folder;
}

struct Count {
    std::size_t elements = 0;
    std::size_t attributes = 0;

    bool operator==(const Count&) const = default;
};

/// With `asWritten`, a gradient's lone stop counts twice, since the rasteriser is given it twice.
Count countOf(pugi::xml_node element, bool withAttributes = true, bool asWritten = false) {
    Count count{1, withAttributes ? static_cast<std::size_t>(std::ranges::distance(element.attributes())) : 0};
    const bool loneStop = asWritten && std::string_view(element.name()).ends_with("Gradient") &&
                          std::ranges::distance(element.children("stop")) == 1;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        const Count inner = countOf(child, true, asWritten);
        const std::size_t times = loneStop && std::string_view(child.name()) == "stop" ? 2 : 1;
        count.elements += times * inner.elements;
        count.attributes += times * inner.attributes;
    }
    return count;
}

}  // namespace

std::vector<std::string> seeds() {
    std::vector<std::string> drawings;
    for (const char* name :
         {"fx/slash", "fx/glow", "kit/buttonGold", "kit/inset", "B_FuBen/fireball", "B_FuBen/island1"}) {
        if (auto text = storage::readFile(storage::buildDirectory() / "res/art" / (std::string(name) + ".svg"))) {
            drawings.push_back(std::move(*text));
        }
    }
    drawings.emplace_back(R"svg(<svg width="8" height="4" viewBox="0 0 8 4" data-slice="1 1 1 1" data-colors="#f00 #0f0"
        data-title="&quot;a &gt; b&quot;"><linearGradient id="g" x2="1"><stop offset="0" stop-color="currentColor"/>
        <stop offset="1" stop-color="currentColor2"/></linearGradient><rect width="8" height="4" fill="url(#g)"/>
        <g transform="rotate(45)"><circle r="2" stroke="currentColor3" stroke-width="0.5"/><![CDATA[x<y]]></g></svg>)svg");
    return drawings;
}

void feed(std::string_view bytes) {
    const storage::Path file = folder() / "drawing.svg";
    storage::writeFile(file, bytes);
    render::PictureSourceRef picture;
    try {
        // A variant's colours, or the drawing's own.
        picture =
            bytes.size() % 2 ? render::svgPicture(file, {"#123", "#456789", "currentColor"}) : render::svgPicture(file);
    } catch (const Slip&) {
        return;  // The one way to refuse a file.
    }
    const Size size = picture->size();
    require(size.width > 0 && size.height > 0, "a drawing has a size");

    pugi::xml_document original;
    original.load_buffer(bytes.data(), bytes.size());
    const auto pixels = [](float length) { return static_cast<int>(std::clamp(length, 1.0F, kMostPixels)); };
    pugi::xml_document written;
    const std::string text = render::drawingText(*picture, pixels(size.width), pixels(size.height));
    require(static_cast<bool>(written.load_string(text.c_str())), "the rasteriser is given well-formed XML");
    const pugi::xml_node root = original.child("svg");
    require(countOf(written.child("svg"), false) == countOf(root, false, /*asWritten=*/true),
            "the rasteriser is given the drawing's elements and attributes, no more and no fewer");
    // The size for each raster, the viewBox and how to stretch are written anew; the root's other attributes are
    // passed on.
    const auto passedOn = std::ranges::count_if(root.attributes(), [](const pugi::xml_attribute attribute) {
        const std::string_view name = attribute.name();
        return name != "width" && name != "height" && name != "viewBox" && name != "preserveAspectRatio";
    });
    require(std::ranges::distance(written.child("svg").attributes()) == 4 + passedOn,
            "the root's attributes are passed on");

    const render::Bitmap bitmap = picture->rasterise(pixels(size.width), pixels(size.height));
    require(bitmap.width == pixels(size.width) && bitmap.height == pixels(size.height), "a raster has the size asked");
    picture->rasterise(7, 1);
}

/// Numbers out of all proportion, and the characters that must be escaped.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    constexpr const char* kOddValues[]{"",       "0",       "-1",     "1e-30",         "3e38",          "-3e38",
                                       "0 3e38", "1e9 1e9", "&quot;", "&gt;&lt;&amp;", "currentColor2", "url(#g)"};
    return giveAnOddValue(data, size, maxSize, seed, kOddValues);
}

}  // namespace lair::fuzz
