#include "platform/render/ResourceLibrary.h"

#include <iterator>
#include <map>
#include <sstream>

#include "platform/render/Fonts.h"
#include "platform/render/PictureSource.h"
#include "platform/storage/Files.h"

namespace lair::render {
namespace {

constexpr std::string_view kScheme = "ui://";
const std::string kArtFolder = "art/";

/// The rows of one of the art tables, by the picture name in their first cell.
class ArtTable {
public:
    using Row = std::array<std::string, 3>;

    explicit ArtTable(const std::string& text) {
        std::istringstream lines(text);
        std::string line;
        std::getline(lines, line);  // The column names.
        while (std::getline(lines, line)) {
            if (line.ends_with('\r')) line.pop_back();
            if (line.empty() || line.starts_with('#')) continue;
            std::istringstream cells(line);
            std::string name;
            std::getline(cells, name, ',');
            for (std::string& cell : rows_[name] = {}) std::getline(cells, cell, ',');
        }
    }

    const Row* find(const std::string& name) const {
        const auto found = rows_.find(name);
        return found == rows_.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::string, Row> rows_;
};

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

struct ResourceLibrary::State {
    const storage::Files& files;
    std::shared_ptr<Fonts> fonts = std::make_shared<Fonts>();
    std::map<std::string, PictureSourceRef, std::less<>> found;
    // Read on first use, by when the search paths are set.
    std::optional<ArtTable> variants;
    std::optional<ArtTable> glyphs;

    const ArtTable::Row* row(std::optional<ArtTable>& table, const char* file, const std::string& name) {
        if (!table) table.emplace(files.read(kArtFolder + file).value_or(""));
        return table->find(name);
    }

    PictureSourceRef drawing(const std::string& name) {
        if (const auto file = files.find(kArtFolder + name + ".svg")) return svgPicture(*file);
        const auto* variant = row(variants, "variants.csv", name);
        if (!variant) return nullptr;
        const auto file = files.find(kArtFolder + (*variant)[0] + ".svg");
        return file ? svgPicture(*file, words((*variant)[1])) : nullptr;
    }

    PictureSourceRef glyph(const std::string& name) {
        const auto* look = row(glyphs, "glyphs.csv", name);
        return look ? emojiPicture(fonts, {(*look)[0], (*look)[1], (*look)[2]}) : nullptr;
    }

    PictureSourceRef named(const std::string& name) {
        PictureSourceRef picture = drawing(name);
        if (!picture) picture = glyph(name);
        const auto file = files.find(kArtFolder + name + ".png");
        const PictureSourceRef replacement = file ? pngPicture(*file, picture.get()) : nullptr;
        return replacement ? replacement : picture;
    }

    PictureSourceRef atPath(storage::Path path) {
        if (const auto file = files.find(path))
            return path.extension() == ".svg" ? svgPicture(*file) : pngPicture(*file);
        return named(path.replace_extension().string());
    }
};

ResourceLibrary::ResourceLibrary(const storage::Files& files) : state_(new State{files}) {}

ResourceLibrary::~ResourceLibrary() = default;

PictureRef ResourceLibrary::picture(std::string_view url) {
    if (url.empty()) return nullptr;
    if (const auto known = state_->found.find(url); known != state_->found.end()) return known->second;
    const PictureSourceRef picture =
        url.starts_with(kScheme) ? state_->named(std::string(url.substr(kScheme.size()))) : state_->atPath(url);
    // A miss is not remembered: the file may be a capture or a download that is yet to be written.
    if (picture) state_->found.emplace(url, picture);
    return picture;
}

float ResourceLibrary::advance(char32_t character, Font font) {
    return state_->fonts->advance(character, font.bold) * font.size;
}

float ResourceLibrary::lineHeight(Font font) {
    return Fonts::kLineHeight * font.size;
}

void ResourceLibrary::refresh() {
    state_->found.clear();
    state_->variants.reset();
    state_->glyphs.reset();
}

Fonts& ResourceLibrary::fonts() {
    return *state_->fonts;
}

}  // namespace lair::render
