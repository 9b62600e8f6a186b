#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct zip;

namespace lair::assets {

/// A zip archive of these files, given as contents by name.
std::string zipOf(const std::map<std::string, std::string>& files);

/// Unpacks a zip archive that nobody vouches for, a piece at a time so that frames go on meanwhile. An archive with
/// a link in it, or a name that would lie outside the destination, counts as damaged.
class Unzipper {
public:
    enum class State { Working, Done, Damaged, CannotWrite };

    /// Throws `std::runtime_error` when the library that reads zip archives cannot be opened.
    Unzipper(const std::filesystem::path& archive, std::filesystem::path destination);
    ~Unzipper();

    State step();

private:
    struct Entry;

    State openNextEntry();
    State copyPiece();

    zip* archive_;
    std::filesystem::path destination_;
    std::uint64_t next_ = 0;
    std::unique_ptr<Entry> entry_;
};

}  // namespace lair::assets
