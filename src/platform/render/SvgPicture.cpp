#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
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
void spellFractionsAsPercent(pugi::xml_node gradient) {
    if (std::string_view(gradient.attribute("gradientUnits").value()) == "userSpaceOnUse") return;
    for (const char* name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
        pugi::xml_attribute coordinate = gradient.attribute(name);
        if (!coordinate || std::string_view(coordinate.value()).ends_with('%')) continue;
        coordinate.set_value(fmt::format("{}%", coordinate.as_float() * 100).c_str());
    }
}

/// A gradient of one stop paints its colour throughout, but the rasteriser reads past the end of its stops for it:
/// it is given the stop twice, which paints the same.
void giveALoneStopACopy(pugi::xml_node gradient) {
    pugi::xml_node lone;
    for (const pugi::xml_node child : gradient.children("stop")) {
        if (lone) return;
        lone = child;
    }
    if (lone) gradient.insert_copy_after(lone, lone);
}

/// Spells each gradient of the drawing the way the rasteriser reads it as meant.
void readyGradients(pugi::xml_node element) {
    for (const pugi::xml_node child : element.children()) readyGradients(child);
    if (!std::string_view(element.name()).ends_with("Gradient")) return;
    spellFractionsAsPercent(element);
    giveALoneStopACopy(element);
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

/// The rasteriser works in single floats and makes integers of its coordinates unchecked: a number out of all
/// proportion, a view box next to nothing wide or transforms that multiply up overflow it, and it then reads memory
/// that it does not own. The game's own drawings stay far within these bounds.
constexpr double kLargestNumber = 1e5;
constexpr double kNarrowestSide = 1e-2;
constexpr double kMostMagnified = 1e4;
/// Deeper than the rasteriser follows, and than the passes over a drawing may go on the stack.
constexpr int kDeepest = 64;

/// Calls `use` with each number in an attribute's value, leaving out colours ("#80ff00") and the digits of names
/// ("currentColor2"); a path's commands are no names. A number too large for a double counts as infinite.
template <typename Use>
void forEachNumber(std::string_view value, Use use) {
    constexpr std::string_view kPathCommands = "MmLlHhVvCcSsQqTtAaZz";
    bool inName = false;
    for (std::size_t at = 0; at < value.size();) {
        const char c = value[at];
        const bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        if (inName && (letter || std::isdigit(static_cast<unsigned char>(c)) || c == '_')) {
            ++at;
            continue;
        }
        inName = c == '#' || c == '_' || (letter && kPathCommands.find(c) == std::string_view::npos);
        if (inName || letter) {
            ++at;
            continue;
        }
        const std::size_t start = at + (c == '+' ? 1 : 0);
        double number = 0;
        const auto [end, error] = std::from_chars(value.data() + start, value.data() + value.size(), number);
        if (error == std::errc::invalid_argument) {
            ++at;
            continue;
        }
        use(error == std::errc() ? number : HUGE_VAL);
        at = static_cast<std::size_t>(end - value.data());
    }
}

/// Whether a value may hold a number of 10^5 or more, which takes six digits in a row or an exponent: most values
/// are told apart in one look at each character, up to the terminating null.
bool mayHoldALargeNumber(const char* value) {
    int digits = 0;
    for (const char* at = value; *at; ++at) {
        if (*at >= '0' && *at <= '9') {
            if (++digits == 6) return true;
            continue;
        }
        const bool afterDigits = digits > 0 || (at > value && at[-1] == '.');
        digits = 0;
        if ((*at == 'e' || *at == 'E') && afterDigits &&
            (std::isdigit(static_cast<unsigned char>(at[1])) != 0 || at[1] == '+' || at[1] == '-')) {
            return true;
        }
    }
    return false;
}

double largestNumber(std::string_view value) {
    double largest = 0;
    forEachNumber(value, [&](double number) { largest = std::max(largest, std::abs(number)); });
    return largest;
}

/// How many times a transform list can stretch what it holds, at most (moving and turning stretch nothing); nothing
/// when it is not a list of transforms that the rasteriser reads whole, since it would then turn numbers it never
/// read.
std::optional<double> magnification(std::string_view list) {
    struct Function {
        std::string_view name;
        std::size_t fewest, most;
    };
    constexpr Function kFunctions[] = {{"matrix", 6, 6}, {"translate", 1, 2}, {"scale", 1, 2},
                                       {"rotate", 1, 3}, {"skewX", 1, 1},     {"skewY", 1, 1}};
    constexpr std::string_view kSpace = " \t\n\r";
    double most = 1;
    for (auto start = list.find_first_not_of(", \t\n\r"); start != list.npos;
         start = list.find_first_not_of(", \t\n\r")) {
        list.remove_prefix(start);
        const auto open = list.find('(');
        const auto close = list.find(')');
        if (open == list.npos || close == list.npos || close < open) return std::nullopt;
        std::string_view name = list.substr(0, open);
        name = name.substr(0, name.find_last_not_of(kSpace) + 1);
        const std::string_view arguments = list.substr(open + 1, close - open - 1);
        if (arguments.find_first_not_of("0123456789+-.eE, \t\n\r") != arguments.npos) return std::nullopt;
        std::vector<double> numbers;
        forEachNumber(arguments, [&](double number) { numbers.push_back(std::abs(number)); });
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions) || numbers.size() < function->fewest || numbers.size() > function->most ||
            (name == "rotate" && numbers.size() == 2)) {
            return std::nullopt;
        }
        double factor = 1;
        if (name == "matrix") {
            factor = numbers[0] + numbers[1] + numbers[2] + numbers[3];
        } else if (name == "scale") {
            factor = std::max(numbers.front(), numbers.back());
        } else if (name.starts_with("skew")) {
            factor = 1 + std::abs(std::tan(numbers.front() * std::numbers::pi / 180));
        }
        most *= std::max(factor, 1.0);
        list.remove_prefix(close + 1);
    }
    return most;
}

/// How much declarations stretch what they apply to: a style's "fill:red;transform:scale(2)", or a style sheet's
/// ".a{fill:red} .b{transform:scale(2)}".
std::optional<double> magnificationOfDeclarations(std::string_view text) {
    double most = 1;
    while (!text.empty()) {
        const std::string_view declaration = text.substr(0, text.find_first_of(";{}"));
        const auto colon = declaration.find(':');
        if (colon != declaration.npos && declaration.substr(0, colon).find("ransform") != declaration.npos) {
            const auto factor = magnification(declaration.substr(colon + 1));
            if (!factor) return std::nullopt;
            most *= *factor;
        }
        text.remove_prefix(std::min(declaration.size() + 1, text.size()));
    }
    return most;
}

/// How much an attribute stretches what its element holds: a transform's, or one in a style's declarations.
std::optional<double> magnificationOf(std::string_view name, std::string_view value) {
    if (name.ends_with("ransform")) return magnification(value);
    return name == "style" ? magnificationOfDeclarations(value) : 1;
}

struct Disproportion {
    std::ptrdiff_t offset;
    std::string_view problem;
};

constexpr std::string_view kOutOfProportion = "a number of the drawing is out of all proportion";
constexpr std::string_view kUnreadTransform = "a transform of the drawing is not one to draw";

/// The first element, in document order, that the rasteriser could not be trusted with. `sheets` is how much the
/// style sheets stretch each element with a class.
std::optional<Disproportion> disproportion(pugi::xml_node element, double sheets, double magnified = 1, int depth = 1) {
    if (depth > kDeepest) return Disproportion{element.offset_debug(), "the drawing is nested too deeply"};
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const char* const value = attribute.value();
        if (mayHoldALargeNumber(value) && largestNumber(value) > kLargestNumber) {
            return Disproportion{element.offset_debug(), kOutOfProportion};
        }
        // Only the names that stretch: transform, gradientTransform, patternTransform, style and class.
        const char* const name = attribute.name();
        if (std::string_view("tgpsc").find(*name) == std::string_view::npos) continue;
        if (name == "class"sv) {
            magnified *= sheets;
            continue;
        }
        const auto factor = magnificationOf(name, value);
        if (!factor) return Disproportion{element.offset_debug(), kUnreadTransform};
        magnified *= *factor;
    }
    if (magnified > kMostMagnified) {
        return Disproportion{element.offset_debug(), "the drawing's transforms stretch it too far"};
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        if (auto found = disproportion(child, sheets, magnified, depth + 1)) return found;
    }
    return std::nullopt;
}

/// The rasteriser applies the rules of a drawing's style sheets to the elements of their classes, wherever these
/// are. The walk needs no stack, however deep the drawing.
class StyleSheets final : public pugi::xml_tree_walker {
public:
    double magnified = 1;
    std::optional<Disproportion> found;

    bool for_each(pugi::xml_node& node) override {
        const bool text = node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
        if (!text || node.parent().name() != "style"sv) return true;
        const char* const sheet = node.value();
        const auto factor = magnificationOfDeclarations(sheet);
        if (mayHoldALargeNumber(sheet) && largestNumber(sheet) > kLargestNumber) {
            found = Disproportion{node.parent().offset_debug(), kOutOfProportion};
        } else if (!factor) {
            found = Disproportion{node.parent().offset_debug(), kUnreadTransform};
        } else {
            magnified *= *factor;
        }
        return !found;
    }
};

std::optional<Disproportion> disproportion(pugi::xml_node root) {
    StyleSheets sheets;
    root.traverse(sheets);
    if (sheets.found) return sheets.found;
    return disproportion(root, sheets.magnified);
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
        readyGradients(root);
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
    if (const auto found = disproportion(root)) throw fail(found->offset, found->problem);
    const Rect box = viewBox(root);
    const Size size{root.attribute("width").as_float(box.width), root.attribute("height").as_float(box.height)};
    const auto measurable = [](float side) { return side >= kNarrowestSide && side <= kLargestNumber; };
    if (!measurable(size.width) || !measurable(size.height)) throw Slip(file.string() + ": the drawing has no size");
    if (!measurable(box.width) || !measurable(box.height))
        throw fail(root.offset_debug(), "the drawing's view box has no size");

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
