#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string_view>

#include "platform/core/Errors.h"
#include "platform/render/PictureLibrary.h"
#include "platform/render/PictureSource.h"
#include "platform/render/Sdl.h"
#include "platform/storage/Files.h"

namespace lair::render {
namespace {

using namespace std::string_view_literals;

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// `declared` are the drawing's own colours, separated by white space; those given stand in for the first of them.
std::vector<std::string> withOwnColours(std::vector<std::string> colours, std::string_view declared) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::size_t count = 0;
    for (auto start = declared.find_first_not_of(kSpace); start != declared.npos;
         start = declared.find_first_not_of(kSpace, start)) {
        const auto end = std::min(declared.find_first_of(kSpace, start), declared.size());
        if (++count > colours.size()) colours.emplace_back(declared.substr(start, end - start));
        start = end;
    }
    return colours;
}

/// A gradient's coordinates are fractions of its shape, but the rasteriser knows that only of percentages.
void spellFractionsAsPercent(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children()) spellFractionsAsPercent(child);
    if (!std::string_view(element.name()).ends_with("Gradient")) return;
    if (std::string_view(element.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        pugi::xml_attribute coordinate = element.attribute(name);
        if (!coordinate || std::string_view(coordinate.value()).ends_with('%')) continue;
        coordinate.set_value(fmt::format("{}%", coordinate.as_float() * 100).c_str());
    }
}

/// Reads the numbers that white space separates in `text` into `numbers` in turn, up to the first that is not one.
void readNumbers(std::string_view text, std::initializer_list<float*> numbers) {
    for (float* const number : numbers) {
        const auto start = text.find_first_not_of(" \t\n\v\f\r");
        if (start == text.npos) return;
        text.remove_prefix(start);
        if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
        float read = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
        if (error != std::errc() || !std::isfinite(read)) return;
        *number = read;
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    }
}

Rect viewBox(pugi::xml_node root) {
    Rect box{0, 0, root.attribute("width").as_float(), root.attribute("height").as_float()};
    readNumbers(root.attribute("viewBox").value(), {&box.x, &box.y, &box.width, &box.height});
    return box;
}

/// Appends a value as the file would have to spell it: the parser has undone its escapes. The rasteriser ends a tag
/// at the first ">", even inside quotes, so that is escaped too.
void appendEscaped(std::string& text, std::string_view value) {
    // What lies between the characters to escape goes in as a whole.
    std::size_t plain = 0;
    for (std::size_t at = 0; at < value.size(); ++at) {
        std::string_view escape;
        switch (value[at]) {
            case '&': escape = "&amp;"; break;
            case '<': escape = "&lt;"; break;
            case '>': escape = "&gt;"; break;
            case '"': escape = "&quot;"; break;
            default: continue;
        }
        text.append(value.substr(plain, at - plain)).append(escape);
        plain = at + 1;
    }
    text.append(value.substr(plain));
}

/// Writes a drawing out again for the rasteriser, in its colours.
class Writer {
public:
    explicit Writer(std::vector<std::string> colours) : colours_(std::move(colours)) {}

    /// The node as the rasteriser reads it, leaving out what it would not draw anyway.
    void write(std::string& text, pugi::xml_node node) const {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) appendValue(text, node.value());
        if (node.type() != pugi::node_element) return;
        text += '<';
        text += node.name();
        for (const pugi::xml_attribute attribute : node.attributes()) {
            text += ' ';
            text += attribute.name();
            text += "=\"";
            appendValue(text, attribute.value());
            text += '"';
        }
        if (!node.first_child()) {
            text += "/>";
            return;
        }
        text += '>';
        for (const pugi::xml_node child : node.children()) write(text, child);
        text += "</";
        text += node.name();
        text += '>';
    }

    std::string inheritedAttributes(pugi::xml_node root, Rect box) const {
        std::string text = fmt::format(R"( viewBox="{} {} {} {}")", box.x, box.y, box.width, box.height);
        for (const pugi::xml_attribute attribute : root.attributes()) {
            const std::string_view name = attribute.name();
            if (name == "width" || name == "height" || name == "viewBox" || name == "preserveAspectRatio") continue;
            text += fmt::format(R"( {}=")", name);
            appendValue(text, attribute.value());
            text += '"';
        }
        return text;
    }

private:
    /// Colours stand in for values only, never for names, and are escaped with the rest of the value: they too come
    /// from a file.
    void appendValue(std::string& text, std::string_view value) const {
        if (value.find("currentColor") == std::string_view::npos) return appendEscaped(text, value);
        std::string coloured(value);
        // Last first, since "currentColor" is also the start of the other names.
        for (std::size_t n = colours_.size(); n > 0; --n) {
            replaceAll(coloured, n == 1 ? "currentColor" : fmt::format("currentColor{}", n), colours_[n - 1]);
        }
        appendEscaped(text, coloured);
    }

    std::vector<std::string> colours_;
};

}  // namespace

/// What is read once from a drawing's file, to be written out in any colours. The document itself is parsed again
/// for each raster, which most starts take from the disk store: keeping every drawing's tree cost more in fresh
/// memory than parsing one again does.
struct DrawingFile::Parsed {
    std::string text;     ///< The file's, which with the colours decides every pixel.
    std::string colours;  ///< The root's own.
    Rect box;
    Size size;
    Borders borders;
};

namespace {

/// A drawing in its colours. It is written out for the rasteriser only when it is rasterised, its root element anew
/// for each size, which lets it stretch by different amounts each way.
class SvgPicture final : public PictureSource {
public:
    SvgPicture(std::shared_ptr<const DrawingFile::Parsed> parsed, std::vector<std::string> colours)
        : PictureSource(parsed->size, parsed->borders),
          parsed_(std::move(parsed)),
          colours_(withOwnColours(std::move(colours), parsed_->colours)) {}

    Bitmap rasterise(int width, int height) const override {
        const std::string text = written(width, height);
        SDL_RWops* const stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        Bitmap bitmap = toBitmap(pictures::loadDrawing(stream));
        SDL_RWclose(stream);
        if (bitmap.width == width && bitmap.height == height) return bitmap;
        return bitmap.resampled(width, height);
    }

    /// The drawing as the rasteriser is given it for a raster of that size.
    std::string written(int width, int height) const {
        // The text was parsed without a fault when the file was read.
        pugi::xml_document document;
        document.load_buffer(parsed_->text.data(), parsed_->text.size());
        const pugi::xml_node root = document.child("svg");
        spellFractionsAsPercent(root);
        const Writer writer(colours_);
        std::string text = fmt::format(R"(<svg width="{}" height="{}" preserveAspectRatio="none"{}>)", width, height,
                                       writer.inheritedAttributes(root, parsed_->box));
        for (const pugi::xml_node element : root.children()) writer.write(text, element);
        text += "</svg>";
        return text;
    }

    std::string identity() const override {
        // Each colour after its length, so that no two lists of them read the same.
        std::string identity = fmt::format("drawing {}\n", pictures::version());
        for (const std::string& colour : colours_)
            fmt::format_to(std::back_inserter(identity), "{} {}\n", colour.size(), colour);
        return identity + "\n" + parsed_->text;
    }

private:
    std::shared_ptr<const DrawingFile::Parsed> parsed_;
    std::vector<std::string> colours_;
};

}  // namespace

DrawingFile::DrawingFile(const std::filesystem::path& file) : parsed_(std::make_shared<Parsed>()) {
    const std::string& text = parsed_->text = storage::readFile(file).value_or("");
    const auto fail = [&](std::ptrdiff_t offset, std::string_view problem) {
        const auto line = 1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(offset)), '\n');
        return Slip(fmt::format("{}:{}: {}", file.string(), line, problem));
    };
    pugi::xml_document document;
    if (const auto loaded = document.load_buffer(text.data(), text.size()); !loaded) {
        throw fail(loaded.offset, loaded.description());
    }
    const pugi::xml_node root = document.child("svg");
    // The rasteriser would take the inner one's size for the whole picture's, however large.
    if (const pugi::xml_node inner = root.find_node([](pugi::xml_node node) { return node.name() == "svg"sv; })) {
        throw fail(inner.offset_debug(), "a drawing within a drawing is not drawn");
    }
    const Rect box = viewBox(root);
    const Size size{root.attribute("width").as_float(box.width), root.attribute("height").as_float(box.height)};
    if (size.width <= 0 || size.height <= 0) throw Slip(file.string() + ": the drawing has no size");

    Borders borders;
    readNumbers(root.attribute("data-slice").value(), {&borders.left, &borders.top, &borders.right, &borders.bottom});
    parsed_->colours = root.attribute("data-colors").value();
    parsed_->box = box;
    parsed_->size = size;
    parsed_->borders = borders;
}

DrawingFile::~DrawingFile() = default;

PictureSourceRef DrawingFile::picture(const std::vector<std::string>& colours) const {
    return std::make_shared<SvgPicture>(parsed_, colours);
}

PictureSourceRef svgPicture(const std::filesystem::path& file, const std::vector<std::string>& colours) {
    return DrawingFile(file).picture(colours);
}

std::string drawingText(const PictureSource& picture, int width, int height) {
    const auto* drawing = dynamic_cast<const SvgPicture*>(&picture);
    return drawing ? drawing->written(width, height) : std::string();
}

}  // namespace lair::render
