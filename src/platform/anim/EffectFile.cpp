/*
 * Reads an effect's XML into movements, parts, tracks and copies, and throws a Slip at the first
 * mistake. EffectReader descends from read() through movement() to part(), which calls one helper
 * for each kind of setting. The checks made here are what playback relies on: at least one
 * movement and one frame, positive durations, and keys and events in order of time.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <string_view>

#include "platform/anim/Effect.h"
#include "platform/core/Errors.h"

namespace lair::anim {
namespace {

// Pairs an attribute with the member of Part that it fills. A new track needs an entry here, or
// part() refuses its attribute as unknown.
constexpr std::pair<std::string_view, Track Part::*> kTracks[] = {
    {"x", &Part::x},         {"y", &Part::y},           {"fall", &Part::fall},     {"angle", &Part::angle},
    {"scale", &Part::scale}, {"scaleX", &Part::scaleX}, {"scaleY", &Part::scaleY}, {"opacity", &Part::opacity}};

constexpr std::pair<std::string_view, scene::Easing> kEasings[] = {
    {"linear", scene::ease::linear},   {"in", scene::ease::in},        {"out", scene::ease::out},
    {"inOut", scene::ease::sineInOut}, {"back", scene::ease::backOut}, {"bounce", scene::ease::bounceOut}};

/// Far more than any effect needs, and few enough that a mistyped count cannot take all the memory.
constexpr float kMostCopies = 256;
/// Far beyond any size, angle or time that an effect has, and small enough that the products of a few such numbers,
/// as in a scaled copy's path, stay finite when it is drawn.
constexpr float kLargestNumber = 1e6;

// Attributes that part() and its helpers fetch by name. The check for unknown attributes skips
// these, so a new setting must be added here as well.
constexpr std::string_view kPartSettings[] = {"picture", "size",   "tint", "blend",   "ease", "start",
                                              "seconds", "copies", "fan",  "scatter", "vary", "stagger"};

/// The words between white space, as a stream would read them, without the cost of making one for each attribute.
std::vector<std::string> words(pugi::xml_attribute attribute) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::string_view text = attribute.value();
    std::vector<std::string> result;
    for (std::size_t start = text.find_first_not_of(kWhiteSpace); start != text.npos;) {
        // For the last word the search finds nothing, and the limit turns that into the end of the
        // text, from which the next search ends the loop.
        const std::size_t end = std::min(text.find_first_of(kWhiteSpace, start), text.size());
        result.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(kWhiteSpace, end);
    }
    return result;
}

/// The copy's place in a sequence that covers 0 to 1 evenly in no visible order. Each irrational step gives another
/// such sequence, so a spray looks random, never clumps, and is the same on every run.
float spread(int copy, float step) {
    // With step 0.618, copies 0, 1 and 2 get 0.5, 0.118 and 0.736. Copy 0 is in the middle
    // whatever the step.
    return std::fmod(0.5F + static_cast<float>(copy) * step, 1.0F);
}

/// Turns one effect file into an `Effect`, naming the file and the line of the first thing that is wrong.
class EffectReader {
public:
    EffectReader(const std::string& name, const std::string& xml, render::Resources& resources)
        : name_(name), xml_(xml), resources_(resources) {}

    Effect read() const {
        pugi::xml_document document;
        if (const auto parsed = document.load_buffer(xml_.data(), xml_.size()); !parsed) {
            fail(parsed.offset, parsed.description());
        }
        Effect effect{name_};
        for (const pugi::xml_node element : document.child("effect").children()) {
            effect.movements.push_back(movement(element));
        }
        // A missing root yields a node without children, so a file with another root element also
        // ends here.
        if (effect.movements.empty()) fail(0, "an <effect> with at least one <movement> is expected");
        return effect;
    }

private:
    [[noreturn]] void fail(std::ptrdiff_t offset, std::string_view problem) const {
        const auto line = 1 + std::ranges::count(xml_.substr(0, static_cast<std::size_t>(offset)), '\n');
        throw Slip(fmt::format("{}:{}: {}", name_, line, problem));
    }
    [[noreturn]] void fail(pugi::xml_node element, std::string_view problem) const {
        fail(element.offset_debug(), problem);
    }

    // The whole text must be a number: "12px" stops at the p and is refused, and so is an empty
    // text.
    float number(pugi::xml_node element, std::string_view text) const {
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The parser also takes "nan" and "inf", which no duration, count or key can use.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            fail(element, fmt::format("\"{}\" is not a number", text));
        }
        if (std::abs(value) > kLargestNumber) fail(element, fmt::format("{} is out of range", text));
        return value;
    }

    // The fallback is for an absent attribute. One that is present but empty goes to the parser
    // and fails.
    float number(pugi::xml_node element, const char* attribute, float otherwise) const {
        const pugi::xml_attribute found = element.attribute(attribute);
        return found ? number(element, found.value()) : otherwise;
    }

    /// One number stands for both.
    Size pair(pugi::xml_node element, const char* attribute, Size otherwise) const {
        const auto values = words(element.attribute(attribute));
        // Takes the first and the last word, which are the same one when there is just one: "40"
        // gives 40 by 40, and "40 60" gives 40 by 60.
        return values.empty() ? otherwise : Size{number(element, values.front()), number(element, values.back())};
    }

    Movement movement(pugi::xml_node element) const {
        Movement result{element.attribute("name").value(), number(element, "seconds", 0),
                        element.attribute("loop").as_bool()};
        // Text between the movements is a child without a name, so it is refused here too. A
        // positive length also keeps a looping movement from finishing the moment it starts.
        if (std::string_view(element.name()) != "movement" || result.seconds <= 0) {
            fail(element, "a <movement> with its seconds is expected");
        }
        for (const pugi::xml_node child : element.children()) {
            const std::string_view kind = child.name();
            if (kind == "part") {
                result.parts.push_back(part(child, result.seconds));
            } else if (kind == "event") {
                // Playback time never passes the movement's end, so an event at 2.5 in a movement
                // of 2 s would not fire; it is moved to 2.
                result.events.push_back(
                    {std::min(number(child, "at", 0), result.seconds), child.attribute("name").value()});
            } else {
                fail(child, "a <part> or an <event> is expected");
            }
        }
        // The armature walks the events with an index that only moves forward, which needs them in
        // order. The stable sort keeps events of the same time in the order of the file.
        std::ranges::stable_sort(result.events, {}, &FrameEvent::at);
        return result;
    }

    Part part(pugi::xml_node element, float movementSeconds) const {
        Part result;
        // Read first, because the size falls back on that of the first picture; frames() returns
        // at least one or throws.
        result.frames = frames(element);
        result.size = pair(element, "size", result.frames.front()->size());
        result.tint = tint(element);
        if (std::string_view(element.attribute("blend").value()) == "add") result.blend = render::Blend::add;
        result.easing = easing(element);
        result.start = number(element, "start", 0);
        // By default a part lasts until the movement ends, less the time that its latest copy may
        // wait. In a movement of 2 s, start 0.5 and stagger 0.3 leave 1.2 s, so even a copy
        // delayed by nearly 0.3 s finishes in time.
        result.seconds = number(element, "seconds", movementSeconds - result.start - number(element, "stagger", 0));
        // Part::draw() divides by this length.
        if (result.seconds <= 0) fail(element, "the part has no time to show");
        result.copies = copies(element);
        // Goes through what the file really says, so that a misspelt attribute is reported instead
        // of being passed over.
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string_view name = attribute.name();
            if (std::ranges::count(kPartSettings, name)) continue;
            const auto* known = std::ranges::find_if(kTracks, [&](const auto& entry) { return entry.first == name; });
            if (known == std::end(kTracks)) fail(element, fmt::format("unknown attribute \"{}\"", name));
            result.*known->second = track(element, attribute);
        }
        return result;
    }

    std::vector<render::PictureRef> frames(pugi::xml_node element) const {
        std::vector<render::PictureRef> result;
        for (const std::string& name : words(element.attribute("picture"))) {
            // Checked name by name, so the message tells which picture of a run is absent.
            if (!result.emplace_back(resources_.picture("ui://" + name))) fail(element, "no picture " + name);
        }
        if (result.empty()) fail(element, "a part needs a picture");
        return result;
    }

    Color tint(pugi::xml_node element) const {
        const std::string_view text = element.attribute("tint").as_string("#ffffff");
        std::uint32_t hex = 0;
        // The length is tested first, since the rest indexes up to the seventh character. The
        // parse must use up all six digits: "#12zz34" stops at the z and is refused.
        if (text.size() != 7 || text[0] != '#' ||
            std::from_chars(&text[1], &text[6] + 1, hex, 16).ptr != &text[6] + 1) {
            fail(element, "a tint is written #rrggbb");
        }
        return Color::rgb(hex);
    }

    scene::Easing easing(pugi::xml_node element) const {
        const std::string_view wanted = element.attribute("ease").as_string("linear");
        for (const auto& [name, function] : kEasings) {
            if (name == wanted) return function;
        }
        fail(element, fmt::format("unknown easing \"{}\"", wanted));
    }

    // Keys are written as "value" or "time:value". Without times they are spread evenly over the
    // life: "0 10 0" puts them at 0, 0.5 and 1, while a single value sits at 0 and holds
    // throughout.
    Track track(pugi::xml_node element, pugi::xml_attribute attribute) const {
        const auto values = words(attribute);
        std::vector<Track::Key> keys;
        for (const std::string_view value : values) {
            const auto colon = value.find(':');
            const float evenly =
                static_cast<float>(keys.size()) / std::max(1.0F, static_cast<float>(values.size() - 1));
            // Without a colon, adding one to npos wraps round to 0, so the whole word is taken as
            // the value.
            keys.push_back({colon == std::string_view::npos ? evenly : number(element, value.substr(0, colon)),
                            number(element, value.substr(colon + 1))});
        }
        // Track::at() searches by bisection and reads a key without asking whether there is one,
        // so it needs sorted keys and at least one.
        if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Track::Key::at)) {
            fail(element, fmt::format("\"{}\" needs keys in order of time", attribute.name()));
        }
        return Track(std::move(keys));
    }

    std::vector<Copy> copies(pugi::xml_node element) const {
        const float count = number(element, "copies", 1);
        // Tested while still a float, before any copy is made. A count of zero or less passes and
        // gives a part that draws nothing.
        if (count > kMostCopies) fail(element, fmt::format("at most {} copies are allowed", kMostCopies));
        const float fan = number(element, "fan", 0);
        const float vary = number(element, "vary", 0);
        const float stagger = number(element, "stagger", 0);
        const Size scatter = pair(element, "scatter", {});
        std::vector<Copy> result;
        for (int i = 0; static_cast<float>(i) < count; ++i) {
            // Different steps keep the place, reach, size and delay of a copy from rising and
            // falling together. With scatter 100, copy 0 sits in the centre and copy 1 at 100 *
            // (0.2549 - 0.5), about -24.5. With vary 0.4, reach and scale stay between 0.6 and 1.
            result.push_back(
                {.origin = {scatter.width * (spread(i, 0.7549F) - 0.5F), scatter.height * (spread(i, 0.5698F) - 0.5F)},
                 .heading = fan * ((static_cast<float>(i) + 0.5F) / count - 0.5F),
                 .reach = 1 - vary * spread(i, 0.618F),
                 .scale = 1 - vary * spread(i, 0.4142F),
                 .delay = stagger * spread(i, 0.3028F)});
        }
        return result;
    }

    // References to the caller's arguments, so a reader must not outlive them; parseEffect() uses
    // it within one expression.
    const std::string& name_;
    const std::string& xml_;
    render::Resources& resources_;
};

}  // namespace

Effect parseEffect(const std::string& name, const std::string& xml, render::Resources& resources) {
    return EffectReader(name, xml, resources).read();
}

}  // namespace lair::anim
