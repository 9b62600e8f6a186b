#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lair::storage {

using Path = std::filesystem::path;

// Plain operations on a path as it stands. None throws, and those that make a file also make its folders.

std::optional<std::string> readFile(const Path& file);
/// Goes through a temporary name, so that nobody ever finds half a file.
bool writeFile(const Path& file, std::string_view bytes);
/// What `writeFile` adds to the name of the file for the temporary one, which a crash while writing leaves behind.
inline constexpr std::string_view kPartialExtension = ".partial";
bool appendToFile(const Path& file, std::string_view bytes);
/// Goes through a temporary name. Copying a file onto itself succeeds and does nothing.
bool copyFile(const Path& from, const Path& to);
/// Replaces a file that is already at `to`.
bool moveFile(const Path& from, const Path& to);
bool createDirectories(const Path& directory);
/// Removes a file, or a directory with all that it holds. What does not exist counts as removed.
bool removeAll(const Path& path);
/// Every file below the directory, relative to it and sorted. Links to directories are not followed.
std::vector<Path> walk(const Path& directory);

/// Where a name that came from outside lies below `root`. Nothing when the name is empty or absolute, has a ".." step,
/// a backslash or a NUL, stands for the root itself, or passes through a link that leads out.
std::optional<Path> pathInside(const Path& root, std::string_view name);

/// The client's view of the disk: one directory that it may write to, and the search paths through which a relative
/// name finds its file. An absolute name stands for itself. What was shipped is taken not to change while the client
/// runs, other than through this.
class Files {
public:
    /// Creates the writable directory. The packaged one holds what was shipped, and is searched last.
    Files(const Path& writableDirectory, const Path& packagedDirectory);

    const Path& writableDirectory() const { return writable_; }
    const Path& packagedDirectory() const { return packaged_; }

    /// A relative search path lies in the packaged directory. Adding one that is already there moves it.
    enum class Place { Front, Back };
    void addSearchPath(const Path& directory, Place place = Place::Back);
    void setSearchPaths(const std::vector<Path>& directories);
    const std::vector<Path>& searchPaths() const { return searchPaths_; }

    /// The first file of that name along the search paths.
    std::optional<Path> find(const Path& name) const;
    /// The same for a name given as text, and as text: a `Path` splits itself into its steps as it is made, which cost
    /// more than the look itself for names that are asked for by the hundred.
    std::optional<std::string> findText(std::string_view name) const;
    /// The same, passing over everything in the writable directory.
    std::optional<Path> findPackaged(const Path& name) const;
    bool exists(const Path& name) const { return find(name).has_value(); }
    bool directoryExists(const Path& name) const;
    std::optional<std::string> read(const Path& name) const;
    /// The files below that directory in any search path, relative to it and sorted.
    std::vector<Path> walk(const Path& directory) const;

    // A relative name to write to or remove lies in the writable directory.
    bool write(const Path& name, std::string_view bytes) { return changed(writeFile(writable_ / name, bytes)); }
    bool append(const Path& name, std::string_view bytes) { return changed(appendToFile(writable_ / name, bytes)); }
    bool copy(const Path& from, const Path& to);
    bool createDirectory(const Path& name) { return changed(createDirectories(writable_ / name)); }
    bool remove(const Path& name) { return changed(removeAll(writable_ / name)); }

private:
    enum class Kind : unsigned char { File, Directory, Unknown };
    /// Looks texts up by a view of them, without a copy.
    struct TextHash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    template <class Value>
    using ByText = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;
    /// The names in one shipped directory, or none when it could not be read.
    using Listing = std::optional<ByText<Kind>>;

    /// Whether there is a file, or a directory, at that place.
    bool holds(const std::string& path, Kind kind) const;
    const Listing& listingOf(std::string_view directory) const;
    /// Whether the listing of a folder above a shipped directory shows that it is not there.
    bool lacksFolder(std::string_view directory) const;
    /// Forgets the listings after a change that may reach into a shipped directory.
    bool changed(bool result) {
        listings_.clear();
        return result;
    }

    std::vector<Path> candidates(const Path& name) const;
    /// The first of the candidates that passes the test, made one at a time, since the first one or two usually do.
    template <class Test>
    std::optional<std::string> firstCandidate(std::string_view name, Test test) const;

    Path writable_;
    Path packaged_;
    std::vector<Path> searchPaths_;
    /// By the text of each shipped directory looked into so far.
    mutable ByText<Listing> listings_;
};

}  // namespace lair::storage
