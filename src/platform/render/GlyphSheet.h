#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/Fonts.h"

namespace lair::render {

/// A character's pixels and those of the outline grown around it, which a coloured or blank one goes without.
struct GlyphShapes {
    GlyphImage body;
    GlyphImage outline;
};

/// A character and its outline as a sheet holds them, where they stay for as long as the sheet does.
struct KeptShapes {
    GlyphView body;
    GlyphView outline;
};

/// The characters that earlier runs drew, each in its size and weight with its outline, all in one file that grows as
/// new ones are drawn: a start reads them in one go instead of opening a file for each, or growing each outline.
class GlyphSheet {
public:
    /// Beyond this the sheet starts afresh, which keeps the reading of it at a start short. A run that takes it past
    /// this keeps no more characters in it, so that its memory stays bounded however many sizes the run draws.
    static constexpr std::size_t kBudgetBytes = 4 << 20;

    /// Reads what the file holds. A record that is not whole and sound is dropped from the file with all after it, so
    /// that what is added later can be read again. With no file, nothing is kept.
    explicit GlyphSheet(std::filesystem::path file);
    /// What it finds points into its own memory, which a copy would not share.
    GlyphSheet(const GlyphSheet&) = delete;
    GlyphSheet& operator=(const GlyphSheet&) = delete;

    std::optional<KeptShapes> find(char32_t character, bool bold, float pixelSize) const;
    bool holds(char32_t character, bool bold, float pixelSize) const {
        return records_.contains({character, bold, pixelSize});
    }
    void keep(char32_t character, bool bold, float pixelSize, const GlyphShapes& shapes);

private:
    struct Key {
        char32_t character;
        bool bold;
        float pixelSize;

        bool operator==(const Key&) const = default;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    void read();

    std::filesystem::path file_;
    std::string read_;  ///< What the file held at the start.
    /// Each record kept since, which stays where it is as more are added, as do those read.
    std::deque<std::string> added_;
    std::size_t heldBytes_ = 0;                           ///< Of those read and those added.
    std::unordered_map<Key, const char*, Hash> records_;  ///< Where each record starts.
};

}  // namespace lair::render
