#include "platform/storage/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <set>

namespace lair::storage {
namespace fs = std::filesystem;
namespace {

bool isFile(const Path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool isDirectory(const Path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

// The same asked of a path's text. Making a `Path` of every place where a file might be took most of the time of
// looking for it.

bool isFileAt(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isDirectoryAt(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// Whether the path is the root or lies below it, by their texts.
bool within(std::string_view path, std::string_view root) {
    return path.starts_with(root) &&
           (path.size() == root.size() || root.ends_with('/') || path[root.size()] == Path::preferred_separator);
}

/// Absolute, without dots and without a closing slash, so that equal places compare equal.
Path tidy(const Path& directory) {
    return (fs::absolute(directory.empty() ? "." : directory) / "").lexically_normal().parent_path();
}

bool isBelow(const Path& root, const Path& path) {
    const Path relative = path.lexically_relative(root);
    return !relative.empty() && relative != "." && *relative.begin() != "..";
}

bool createFoldersOf(const Path& file) {
    return !file.has_parent_path() || createDirectories(file.parent_path());
}

bool put(const Path& file, std::string_view bytes, std::ios::openmode mode) {
    if (!createFoldersOf(file)) return false;
    std::ofstream stream(file, std::ios::binary | mode);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    stream.close();
    return stream.good();
}

/// All that an open regular file holds.
std::optional<std::string> contentsOf(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t read = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (read < 0 && errno == EINTR) continue;
        // One that shrank meanwhile is not whole.
        if (read <= 0) return std::nullopt;
        done += static_cast<std::size_t>(read);
    }
    return bytes;
}

std::optional<std::string> readFileAt(const char* file) {
    // Straight from a descriptor: a file stream sets up a locale each time, and even a C stream takes a block of the
    // heap, both more than reading most of our files costs.
    const int descriptor = ::open(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    auto bytes = contentsOf(descriptor);
    ::close(descriptor);
    return bytes;
}

}  // namespace

std::optional<std::string> readFile(const Path& file) {
    return readFileAt(file.c_str());
}

bool writeFile(const Path& file, std::string_view bytes) {
    const Path temporary = file.string().append(kPartialExtension);
    if (put(temporary, bytes, std::ios::trunc) && moveFile(temporary, file)) return true;
    removeAll(temporary);
    return false;
}

bool appendToFile(const Path& file, std::string_view bytes) {
    return put(file, bytes, std::ios::app);
}

bool copyFile(const Path& from, const Path& to) {
    std::error_code error;
    if (fs::equivalent(from, to, error)) return true;
    const auto bytes = readFile(from);
    return bytes && writeFile(to, *bytes);
}

bool moveFile(const Path& from, const Path& to) {
    if (!createFoldersOf(to)) return false;
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

bool createDirectories(const Path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    return isDirectory(directory);
}

bool removeAll(const Path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

std::vector<Path> walk(const Path& directory) {
    std::vector<Path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error)) {
        if (isFile(entry->path())) files.push_back(entry->path().lexically_relative(directory));
    }
    std::ranges::sort(files);
    return files;
}

std::optional<Path> pathInside(const Path& root, std::string_view name) {
    if (name.empty() || name.find('\\') != name.npos || name.find('\0') != name.npos) return std::nullopt;
    const Path relative(name);
    if (relative.is_absolute() || std::count(relative.begin(), relative.end(), Path("..")) > 0) return std::nullopt;

    std::error_code error;
    const Path realRoot = fs::weakly_canonical(tidy(root), error);
    if (error) return std::nullopt;
    const Path real = fs::weakly_canonical(tidy(root / relative), error);
    if (error || !isBelow(realRoot, real)) return std::nullopt;
    // Only a link whose target is missing is still a link here, and writing through it could land anywhere.
    for (Path step = real; step != realRoot; step = step.parent_path()) {
        if (fs::is_symlink(step, error)) return std::nullopt;
    }
    return tidy(root / relative);
}

Files::Files(const Path& writableDirectory, const Path& packagedDirectory)
    : writable_(tidy(writableDirectory)), packaged_(tidy(packagedDirectory)) {
    createDirectories(writable_);
}

void Files::addSearchPath(const Path& directory, Place place) {
    const Path path = tidy(packaged_ / directory);
    std::erase(searchPaths_, path);
    searchPaths_.insert(place == Place::Front ? searchPaths_.begin() : searchPaths_.end(), path);
}

void Files::setSearchPaths(const std::vector<Path>& directories) {
    std::vector<Path> wanted = directories;  // The caller may be handing our own list back.
    searchPaths_.clear();
    for (const Path& directory : wanted) addSearchPath(directory);
}

std::vector<Path> Files::candidates(const Path& name) const {
    if (name.is_absolute()) return {name};
    std::vector<Path> paths;
    paths.reserve(searchPaths_.size());
    for (const Path& directory : searchPaths_) paths.push_back(directory / name);
    paths.push_back(packaged_ / name);
    return paths;
}

template <class Test>
std::optional<std::string> Files::firstCandidate(std::string_view name, Test test) const {
    std::string path;
    // An absolute name has a root directory, which on the systems that we run on is where it starts.
    if (name.starts_with(Path::preferred_separator)) {
        path = name;
        return test(path) ? std::optional(std::move(path)) : std::nullopt;
    }
    // Joined as `directory / name` would join them, in room for the longest so that it is made once.
    std::size_t longest = packaged_.native().size();
    for (const Path& directory : searchPaths_) longest = std::max(longest, directory.native().size());
    path.reserve(longest + 1 + name.size());
    const auto passes = [&](const Path& directory) {
        path = directory.native();
        if (!path.empty() && path.back() != Path::preferred_separator) path += Path::preferred_separator;
        path += name;
        return test(path);
    };
    for (const Path& directory : searchPaths_) {
        if (passes(directory)) return path;
    }
    if (passes(packaged_)) return path;
    return std::nullopt;
}

// Most names are looked for along two or three search paths before one holds them, and most of those folders do not
// exist at all, so a start asked the disk about a thousand times for what a few dozen listings tell. Only folders of
// what was shipped are listed, which nothing changes while the client runs: updates land in the writable directory,
// which is always asked, and any change made through this forgets every listing, in case an absolute name led it into
// a shipped folder.
bool Files::holds(const std::string& path, Kind kind) const {
    const auto asked = [&] { return kind == Kind::File ? isFileAt(path) : isDirectoryAt(path); };
    const auto slash = path.rfind(Path::preferred_separator);
    // A ".." step could lead anywhere, a listing of the root would cover everything, and a name that ends in a slash
    // is the folder before it.
    if (slash == std::string::npos || slash == 0 || slash + 1 == path.size() || path.find("..") != std::string::npos) {
        return asked();
    }
    const std::string_view folder = std::string_view(path).substr(0, slash);
    if (!within(folder, packaged_.native()) || within(folder, writable_.native())) return asked();
    const Listing& listing = listingOf(folder);
    if (!listing) return asked();
    const auto entry = listing->find(std::string_view(path).substr(slash + 1));
    if (entry == listing->end()) return false;
    return entry->second == Kind::Unknown ? asked() : entry->second == kind;
}

const Files::Listing& Files::listingOf(std::string_view directory) const {
    const auto known = listings_.find(directory);
    if (known != listings_.end()) return known->second;
    if (lacksFolder(directory)) return listings_.emplace(directory, Listing(std::in_place)).first->second;
    auto& [name, listing] = *listings_.emplace(directory, std::nullopt).first;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(name.c_str()), ::closedir);
    if (!folder) {
        // A folder that is not there holds nothing; one that may not be read is asked about each name.
        if (errno == ENOENT || errno == ENOTDIR) listing.emplace();
        return listing;
    }
    listing.emplace();
    while (const dirent* entry = ::readdir(folder.get())) {
        // Links, and whatever the file system does not tell, are asked about when wanted.
        const Kind kind = entry->d_type == DT_REG   ? Kind::File
                          : entry->d_type == DT_DIR ? Kind::Directory
                                                    : Kind::Unknown;
        listing->emplace(entry->d_name, kind);
    }
    return listing;
}

// Most search paths lack most folders: a start would ask the disk some fifty times for a folder that the listing of a
// folder above it already shows is not there. A listing costs several times what one failed look does, so a parent is
// listed for this only when it is a search path, whose listing rules out a whole tree, or was listed already.
bool Files::lacksFolder(std::string_view directory) const {
    const auto slash = directory.rfind(Path::preferred_separator);
    if (slash == std::string_view::npos || slash == 0) return false;
    const std::string_view parent = directory.substr(0, slash);
    const std::string_view name = directory.substr(slash + 1);
    if (name.empty() || !within(parent, packaged_.native()) || within(parent, writable_.native())) return false;
    const bool isRoot = parent == packaged_.native() ||
                        std::ranges::any_of(searchPaths_, [&](const Path& path) { return path.native() == parent; });
    if (!isRoot && !listings_.contains(parent)) return lacksFolder(parent);
    const Listing& listing = listingOf(parent);
    if (!listing) return false;
    const auto entry = listing->find(name);
    return entry == listing->end() || entry->second == Kind::File;
}

std::optional<Path> Files::find(const Path& name) const {
    auto path = findText(name.native());
    return path ? std::optional<Path>(std::move(*path)) : std::nullopt;
}

std::optional<std::string> Files::findText(std::string_view name) const {
    return firstCandidate(name, [&](const std::string& path) { return holds(path, Kind::File); });
}

std::optional<Path> Files::findPackaged(const Path& name) const {
    auto path = firstCandidate(
        name.native(), [&](const std::string& path) { return !isBelow(writable_, path) && holds(path, Kind::File); });
    return path ? std::optional<Path>(std::move(*path)) : std::nullopt;
}

bool Files::directoryExists(const Path& name) const {
    return firstCandidate(name.native(), [&](const std::string& path) { return holds(path, Kind::Directory); })
        .has_value();
}

std::optional<std::string> Files::read(const Path& name) const {
    const auto file = findText(name.native());
    return file ? readFileAt(file->c_str()) : std::nullopt;
}

std::vector<Path> Files::walk(const Path& directory) const {
    std::set<Path> names;
    for (const Path& path : candidates(directory)) {
        for (Path& name : storage::walk(path)) names.insert(std::move(name));
    }
    return {names.begin(), names.end()};
}

bool Files::copy(const Path& from, const Path& to) {
    const auto source = find(from);
    return changed(source && copyFile(*source, writable_ / to));
}

}  // namespace lair::storage
