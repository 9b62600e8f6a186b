#include "platform/render/ResourceLibrary.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory_resource>
#include <optional>
#include <unordered_map>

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
    using Row = std::array<std::string_view, 3>;

    explicit ArtTable(std::string text) : text_(std::move(text)) {
        // A bucket for each line, so that the table never grows while it is filled.
        std::string_view rest = text_;
        std::size_t lines = 1;
        for (auto at = rest.find('\n'); at != rest.npos; at = rest.find('\n', at + 1)) ++lines;
        rows_.reserve(lines);
        cutAt(rest, '\n');  // The column names.
        while (!rest.empty()) {
            std::string_view line = cutAt(rest, '\n');
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (line.empty() || line.starts_with('#')) continue;
            const std::string_view name = cutAt(line, ',');
            rows_[name] = line;
        }
    }

    ArtTable(const ArtTable&) = delete;
    ArtTable& operator=(const ArtTable&) = delete;

    std::optional<Row> find(std::string_view name) const {
        const auto found = rows_.find(name);
        if (found == rows_.end()) return std::nullopt;
        // Few rows are ever asked for, so their cells are found only then.
        std::string_view rest = found->second;
        Row row;
        for (std::string_view& cell : row) cell = cutAt(rest, ',');
        return row;
    }

private:
    /// What comes before the first `separator`, or all there is; `text` keeps what follows it.
    static std::string_view cutAt(std::string_view& text, char separator) {
        const std::size_t at = std::min(text.find(separator), text.size());
        const std::string_view before = text.substr(0, at);
        text.remove_prefix(std::min(at + 1, text.size()));
        return before;
    }

    // The rest of each row after its name, pointing into the text. The entries come from one block, as they are all
    // dropped together: a heap allocation each cost more than the rest of filling the table.
    std::string text_;
    std::pmr::monotonic_buffer_resource memory_;
    std::pmr::unordered_map<std::string_view, std::string_view> rows_{&memory_};
};

std::vector<std::string> words(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    std::vector<std::string> found;
    for (auto start = text.find_first_not_of(kSpace); start != std::string_view::npos;
         start = text.find_first_not_of(kSpace, start)) {
        const auto end = std::min(text.find_first_of(kSpace, start), text.size());
        found.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return found;
}

/// A path's extension as `std::filesystem::path` tells it: from the last dot of the last step, unless that step starts
/// with it or is "..".
std::string_view extensionOf(std::string_view path) {
    const auto slash = path.rfind('/');
    const std::string_view step = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = step.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || step == "..") return {};
    return step.substr(dot);
}

}  // namespace

struct ResourceLibrary::State {
    const storage::Files& files;
    std::shared_ptr<Fonts> fonts = std::make_shared<Fonts>();
    std::map<std::string, PictureSourceRef, std::less<>> found;
    // Read on first use, by when the search paths are set.
    std::optional<ArtTable> variants;
    std::optional<ArtTable> glyphs;
    // Several pictures may share one drawing in their own colours. By the path's text, which is quicker to compare.
    std::map<std::string, std::unique_ptr<DrawingFile>, std::less<>> drawingFiles;

    const DrawingFile& drawingFile(const std::string& file) {
        std::unique_ptr<DrawingFile>& kept = drawingFiles[file];
        if (!kept) kept = std::make_unique<DrawingFile>(file);
        return *kept;
    }

    std::optional<ArtTable::Row> row(std::optional<ArtTable>& table, const char* file, const std::string& name) {
        if (!table) table.emplace(files.read(kArtFolder + file).value_or(""));
        return table->find(name);
    }

    // Names are looked up as text: a picture's name is looked for along every search path under two extensions.

    PictureSourceRef drawing(const std::string& name) {
        if (const auto file = files.findText(kArtFolder + name + ".svg")) return drawingFile(*file).picture();
        const auto variant = row(variants, "variants.csv", name);
        if (!variant) return nullptr;
        const auto file = files.findText(kArtFolder + std::string((*variant)[0]) + ".svg");
        return file ? drawingFile(*file).picture(words((*variant)[1])) : nullptr;
    }

    PictureSourceRef glyph(const std::string& name) {
        const auto look = row(glyphs, "glyphs.csv", name);
        return look ? emojiPicture(fonts, {std::string((*look)[0]), std::string((*look)[1]), std::string((*look)[2])})
                    : nullptr;
    }

    PictureSourceRef named(const std::string& name) {
        PictureSourceRef picture = drawing(name);
        if (!picture) picture = glyph(name);
        const auto file = files.findText(kArtFolder + name + ".png");
        const PictureSourceRef replacement = file ? pngPicture(*file, picture.get()) : nullptr;
        return replacement ? replacement : picture;
    }

    PictureSourceRef atPath(std::string_view path) {
        const std::string_view extension = extensionOf(path);
        if (const auto file = files.findText(path))
            return extension == ".svg" ? drawingFile(*file).picture() : pngPicture(*file);
        return named(std::string(path.substr(0, path.size() - extension.size())));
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
    state_->drawingFiles.clear();
}

Fonts& ResourceLibrary::fonts() {
    return *state_->fonts;
}

}  // namespace lair::render
