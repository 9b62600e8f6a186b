#include "platform/ui/PackageReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/core/Errors.h"
#include "platform/storage/Files.h"
#include "platform/ui/Attributes.h"
#include "platform/ui/Clip.h"
#include "platform/ui/Image.h"
#include "platform/ui/List.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/TimelineReader.h"
#include "platform/ui/Values.h"

namespace lair::ui {

namespace {

constexpr std::string_view kKit = "kit";
constexpr std::string_view kStyles = "styles";
/// Counting every turn of a repeat. It also bounds the nesting, and with that the stack.
constexpr int kMostElements = 1000;

using Turn = std::optional<values::Turn>;

std::string fileOf(std::string_view package, std::string_view component) {
    std::string name;
    name.reserve(package.size() + component.size() + 8);
    return name.append("ui/").append(package).append("/").append(component).append(".xml");
}

template <class Kind>
WidgetRef make(const Services& services) {
    if constexpr (std::is_constructible_v<Kind, Services>) {
        return std::make_shared<Kind>(services);
    } else {
        return std::make_shared<Kind>();
    }
}

struct BuiltIn {
    std::string_view tag;
    WidgetRef (*make)(const Services&);
    std::string_view layout;
};

constexpr BuiltIn kBuiltIns[]{
    {"component", make<Widget>},    {"box", make<Widget>},
    {"row", make<Widget>, "row"},   {"column", make<Widget>, "column"},
    {"grid", make<Widget>, "grid"}, {"scroll", make<ScrollBox>, "column"},
    {"list", make<List>, "column"}, {"text", make<Label>},
    {"input", make<TextInput>},     {"image", make<Image>},
    {"bar", make<ProgressBar>},     {"slider", make<Slider>},
    {"clip", make<Clip>},
};

/// The attributes as written, pointing into the file, or for a turn of a repeat with what the turn fills in made.
std::vector<Attribute> attributesOf(pugi::xml_node element, MadeTexts& made, Turn turn = {}) {
    std::size_t count = 0;
    for (pugi::xml_attribute given = element.first_attribute(); given; given = given.next_attribute()) ++count;
    std::vector<Attribute> attributes;
    // And room for the layout that a row, a column or a grid adds.
    attributes.reserve(count + 1);
    for (pugi::xml_attribute given = element.first_attribute(); given; given = given.next_attribute()) {
        const std::string_view name = given.name();
        if (std::ranges::find(attributes, name, &Attribute::name) != attributes.end()) {
            throw Slip(fmt::format("attribute \"{}\" is given twice", name));
        }
        const std::string_view value = given.value();
        // A value without a "$" reads the same in every turn.
        const bool substitutes = turn && value.find('$') != value.npos;
        attributes.push_back(
            {name, substitutes ? std::string_view(made.emplace_front(values::substitute(value, *turn))) : value});
    }
    return attributes;
}

/// Removes an attribute that the reader deals with itself, and gives its value.
std::optional<std::string_view> take(std::vector<Attribute>& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    const std::string_view value = found->value;
    attributes.erase(found);
    return value;
}

/// The turns of "6" or "0..7". An element that does not repeat has one: that of the repeat around it. Most elements
/// do not, so the turns are counted off rather than listed.
class Turns {
public:
    Turns(pugi::xml_node element, Turn outer) : outer_(outer) {
        pugi::xml_attribute repeat = element.first_attribute();
        while (repeat && std::string_view(repeat.name()) != "repeat") repeat = repeat.next_attribute();
        if (!repeat) return;
        const std::string range = outer ? values::substitute(repeat.value(), *outer) : repeat.value();
        const std::size_t dots = range.find("..");
        first_ = dots == range.npos ? 1 : values::count(std::string_view(range).substr(0, dots));
        last_ = values::count(dots == range.npos ? range : std::string_view(range).substr(dots + 2), first_);
        repeats_ = true;
    }

    template <class Each>
    void forEach(Each each) const {
        if (!repeats_) return each(outer_);
        for (int number = first_; number <= last_; ++number) each(Turn{values::Turn{number, number - first_}});
    }

private:
    Turn outer_;
    bool repeats_ = false;
    int first_ = 1;
    int last_ = 1;
};

std::vector<Blueprint::ControllerSpec> controllersOf(std::string_view declaration) {
    std::vector<Blueprint::ControllerSpec> controllers;
    for (const std::string_view word : values::words(declaration)) {
        const auto halves = values::split(word, ':');
        if (halves.size() != 2) values::refuse(word, "of the form controller:pages");
        controllers.push_back({std::string(halves[0]), values::count(halves[1], 1)});
    }
    return controllers;
}

}  // namespace

/// A parsed XML file that can say where each of its elements stands.
class PackageReader::File {
public:
    File(std::string name, std::string text)
        : name_(std::make_shared<const std::string>(std::move(name))), text_(std::move(text)) {
        // Room for lines of the usual length, so that the list seldom grows.
        lineEnds_.reserve(text_.size() / 32 + 1);
        for (std::size_t end = text_.find('\n'); end != text_.npos; end = text_.find('\n', end + 1)) {
            lineEnds_.push_back(static_cast<std::ptrdiff_t>(end));
        }
        // Parsed where it lies, which the file keeps for as long as the document, rather than in a copy.
        const pugi::xml_parse_result result = document_.load_buffer_inplace(text_.data(), text_.size());
        if (!result) throw Slip(fmt::format("{}: {}", originAt(result.offset), result.description()));
    }

    // The document points into the text, which must not move.
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    pugi::xml_node root() const { return document_.document_element(); }
    const std::shared_ptr<const std::string>& name() const { return name_; }
    int line(pugi::xml_node element) const { return lineAt(element.offset_debug()); }
    std::string origin(pugi::xml_node element) const { return originAt(element.offset_debug()); }

    /// Runs the function, and puts the element's place before the message of any slip in it.
    template <class Function>
    auto at(pugi::xml_node element, Function function) const {
        try {
            if (element.type() != pugi::node_element) throw Slip("text belongs in an attribute");
            return function();
        } catch (const Slip& slip) {
            throw Slip(fmt::format("{}: {}", origin(element), slip.what()));
        }
    }

private:
    /// Every element asks for its line, so the line ends are found once rather than counted from the top each time.
    int lineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin());
    }
    std::string originAt(std::ptrdiff_t offset) const { return fmt::format("{}:{}", *name_, lineAt(offset)); }

    std::shared_ptr<const std::string> name_;
    std::string text_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
};

/// Reads the elements of one component's file.
class PackageReader::ComponentReader {
public:
    ComponentReader(PackageReader& reader, std::string_view package, const File& file)
        : reader_(reader), package_(package), theme_(reader.theme(package)), file_(file) {}

    Blueprint read(pugi::xml_node element, bool isComponent, Turn turn) {
        if (++elements_ > kMostElements) file_.at(element, [] { throw Slip("the component has too many elements"); });
        Blueprint blueprint = file_.at(element, [&] { return readTag(element, isComponent, turn); });
        if (!isList(blueprint)) {
            // Room for a blueprint for each inner element, which is what most of them make.
            std::size_t inner = 0;
            for (pugi::xml_node each = element.first_child(); each; each = each.next_sibling()) ++inner;
            blueprint.children.reserve(inner);
        }
        for (const pugi::xml_node inner : element.children()) {
            if (inner.name() == std::string_view("transition")) {
                if (!isComponent) file_.at(inner, [] { throw Slip("a transition belongs to a root or a list's row"); });
                blueprint.transitions.push_back(readTransition(inner));
            } else if (isList(blueprint)) {
                if (inner.previous_sibling()) file_.at(inner, [] { throw Slip("a list has one row template"); });
                blueprint.setters.push_back({{}, rowTemplate(inner, turn)});
            } else {
                file_.at(inner, [&] { return Turns(inner, turn); }).forEach([&](Turn each) {
                    blueprint.children.push_back(read(inner, false, each));
                });
            }
        }
        return blueprint;
    }

private:
    static bool isList(const Blueprint& blueprint) {
        return blueprint.used ? isList(*blueprint.used) : blueprint.isList;
    }

    Blueprint readTag(pugi::xml_node element, bool isComponent, Turn turn) const {
        Blueprint blueprint{.file = file_.name(), .line = file_.line(element), .isComponent = isComponent};
        std::vector<Attribute> attributes = attributesOf(element, made_, turn);
        if (!isComponent) take(attributes, "repeat");
        if (const auto declaration = take(attributes, "controllers")) {
            if (!isComponent) throw Slip("controllers belong to a root or a list's row");
            blueprint.controllers = controllersOf(*declaration);
        }

        const std::string_view tag = element.name();
        const BuiltIn* builtIn = std::ranges::find(kBuiltIns, tag, &BuiltIn::tag);
        if (builtIn == std::end(kBuiltIns)) {
            blueprint.used = componentFor(tag);
            blueprint.isBar = blueprint.used->isBar;
        } else {
            blueprint.make = builtIn->make;
            blueprint.services = &reader_.services_;
            blueprint.isList = tag == "list";
            blueprint.isBar = tag == "bar" || tag == "slider";
            attributes = theme_.expand(std::move(attributes), made_);
            if (!builtIn->layout.empty()) attributes.insert(attributes.begin(), {"layout", builtIn->layout});
        }
        blueprint.setters = compileAttributes(std::move(attributes), theme_, reader_.services_);
        return blueprint;
    }

    std::shared_ptr<const Blueprint> componentFor(std::string_view tag) const {
        if (const std::size_t dot = tag.find('.'); dot != tag.npos) {
            return reader_.blueprint(tag.substr(0, dot), tag.substr(dot + 1));
        }
        if (tag != kStyles) {
            if (auto own = reader_.blueprintIfAny(package_, tag)) return own;
            if (auto shared = reader_.blueprintIfAny(kKit, tag)) return shared;
        }
        throw Slip(fmt::format("there is no tag or component <{}>", tag));
    }

    Setter rowTemplate(pugi::xml_node element, Turn turn) {
        return [row = std::make_shared<const Blueprint>(read(element, true, turn))](Widget& list, Widget&) {
            list.as<List>().setRowFactory([row] { return Assembler::assemble(*row); });
        };
    }

    std::shared_ptr<const Timeline> readTransition(pugi::xml_node element) const {
        TimelineReader timeline =
            file_.at(element, [&] { return TimelineReader(attributesOf(element, made_), theme_); });
        for (const pugi::xml_node tween : element.children()) {
            file_.at(tween, [&] {
                if (tween.name() != std::string_view("tween")) values::refuse(tween.name(), "a tween");
                Turns(tween, {}).forEach([&](Turn turn) {
                    std::vector<Attribute> attributes = attributesOf(tween, made_, turn);
                    take(attributes, "repeat");
                    timeline.addTween(attributes);
                });
            });
        }
        return std::make_shared<const Timeline>(timeline.finish());
    }

    PackageReader& reader_;
    std::string_view package_;
    const Theme& theme_;
    const File& file_;
    int elements_ = 0;
    /// What the turns of repeats and the styles make while the file is read, which its attributes point into.
    mutable MadeTexts made_;
};

bool PackageReader::has(std::string_view package, std::string_view component) const {
    if (const auto loaded = packages_.find(package); loaded != packages_.end()) {
        const auto& blueprints = loaded->second.blueprints;
        if (const auto known = blueprints.find(component); known != blueprints.end()) return known->second != nullptr;
    }
    return component != kStyles && files_.exists(fileOf(package, component));
}

std::shared_ptr<const Blueprint> PackageReader::blueprint(std::string_view package, std::string_view component) {
    if (auto known = blueprintIfAny(package, component)) return known;
    throw Slip(fmt::format("there is no component {}", fileOf(package, component)));
}

std::shared_ptr<const Blueprint> PackageReader::blueprintIfAny(std::string_view package, std::string_view component) {
    auto& blueprints = packageNamed(package).blueprints;
    if (const auto known = blueprints.find(component); known != blueprints.end()) return known->second;

    const std::string name = fileOf(package, component);
    auto text = files_.read(name);
    if (!text) {
        // Kept too: a tag that names a kit component is first looked for in the package of every file that uses it.
        blueprints.emplace(std::string(component), nullptr);
        return nullptr;
    }
    const File file(name, std::move(*text));
    if (std::ranges::find(reading_, name) != reading_.end()) throw Slip(fmt::format("{} contains itself", name));
    reading_.push_back(name);
    struct DoneReading {
        std::vector<std::string>& reading;
        ~DoneReading() { reading.pop_back(); }
    } const doneReading{reading_};

    Blueprint read = ComponentReader(*this, package, file).read(file.root(), true, {});
    read.name = std::string(component);
    return blueprints[std::string(component)] = std::make_shared<const Blueprint>(std::move(read));
}

const Theme& PackageReader::theme(std::string_view package) {
    return packageNamed(package).theme;
}

PackageReader::Package& PackageReader::packageNamed(std::string_view name) {
    // Most asks are for the package of the file being read, again and again.
    if (lastAsked_ && lastAsked_->first == name) return lastAsked_->second;
    if (const auto known = packages_.find(name); known != packages_.end()) {
        lastAsked_ = &*known;
        return known->second;
    }

    Theme own = name == kKit ? Theme{} : theme(kKit);
    if (auto text = files_.read(fileOf(name, kStyles))) {
        // The styles point into the file, and into the names they make, which the theme keeps with it.
        const auto file = std::make_shared<const File>(fileOf(name, kStyles), std::move(*text));
        const auto made = std::make_shared<MadeTexts>();
        own.texts.push_back(file);
        own.texts.push_back(made);
        for (const pugi::xml_node entry : file->root().children()) {
            file->at(entry, [&] {
                const bool isColor = values::choice<bool>(entry.name(), {{"color", true}, {"style", false}});
                std::vector<Attribute> attributes = attributesOf(entry, *made);
                const auto key = take(attributes, "name");
                if (!key) throw Slip("a name is needed");
                if (isColor) {
                    own.colors.insert_or_assign(std::string(*key), own.color(take(attributes, "value").value_or("")));
                    return;
                }
                // Compiled only so that a bad style is blamed on its own line.
                compileAttributes(attributes, own, services_);
                own.styles.insert_or_assign(std::string(*key), own.expand(std::move(attributes), *made));
            });
        }
    }
    const auto made = packages_.insert_or_assign(std::string(name), Package{std::move(own)}).first;
    lastAsked_ = &*made;
    return made->second;
}

void PackageReader::forget(std::string_view package) {
    lastAsked_ = nullptr;
    if (const auto known = packages_.find(package); known != packages_.end()) packages_.erase(known);
}

}  // namespace lair::ui
