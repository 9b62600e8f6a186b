#include "platform/assets/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <fstream>

#include "platform/core/SharedLibrary.h"
#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::assets {
namespace {

// The argument is a name, which cannot stand in parentheses.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define LAIR_ZIP_FUNCTION(name) decltype(&::zip_##name) name = library.function<decltype(&::zip_##name)>("zip_" #name)

/// The functions of libzip, opened when the first archive is written or unpacked: a start that finds its files up to
/// date unpacks none, and loading the library with the one it stands on cost every start.
struct Functions {
    SharedLibrary library{"libzip.so.4"};
    LAIR_ZIP_FUNCTION(open);
    LAIR_ZIP_FUNCTION(close);
    LAIR_ZIP_FUNCTION(discard);
    LAIR_ZIP_FUNCTION(source_buffer);
    LAIR_ZIP_FUNCTION(source_free);
    LAIR_ZIP_FUNCTION(file_add);
    LAIR_ZIP_FUNCTION(get_num_entries);
    LAIR_ZIP_FUNCTION(get_name);
    LAIR_ZIP_FUNCTION(file_get_external_attributes);
    LAIR_ZIP_FUNCTION(fopen_index);
    LAIR_ZIP_FUNCTION(fread);
    LAIR_ZIP_FUNCTION(fclose);
};

#undef LAIR_ZIP_FUNCTION

/// One for the process, like the library itself; a failed opening is tried again at the next call.
const Functions& zip() {
    static const Functions opened;
    return opened;
}

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip().file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

}  // namespace

std::string zipOf(const std::map<std::string, std::string>& files) {
    const storage::TemporaryDirectory scratch;
    const auto file = scratch / "archive.zip";
    zip_t* archive = zip().open(file.c_str(), ZIP_CREATE, nullptr);
    if (!archive) throw std::runtime_error("cannot create " + file.string());
    bool whole = true;
    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip().source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (zip().file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS) >= 0) continue;
        zip().source_free(source);
        whole = false;
    }
    if (!whole || zip().close(archive) != 0) {
        zip().discard(archive);
        throw std::runtime_error("cannot write " + file.string());
    }
    return storage::readFile(file).value_or("");
}

struct Unzipper::Entry {
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source;
    std::ofstream target;
};

Unzipper::Unzipper(const std::filesystem::path& archive, std::filesystem::path destination)
    : archive_(zip().open(archive.c_str(), ZIP_RDONLY, nullptr)), destination_(std::move(destination)) {}

Unzipper::~Unzipper() {
    entry_.reset();
    if (archive_) zip().discard(archive_);
}

Unzipper::State Unzipper::step() {
    if (!archive_) return State::Damaged;
    return entry_ ? copyPiece() : openNextEntry();
}

Unzipper::State Unzipper::openNextEntry() {
    if (std::cmp_greater_equal(next_, zip().get_num_entries(archive_, 0))) return State::Done;
    const zip_uint64_t index = next_++;
    const char* rawName = zip().get_name(archive_, index, ZIP_FL_ENC_RAW);
    const std::string_view name = rawName ? rawName : "";
    if (name == "./") return State::Working;  // Some programs list the folder that they were run in.
    const auto path = storage::pathInside(destination_, name);
    if (!path || isLink(archive_, index)) return State::Damaged;
    if (name.ends_with('/')) return State::Working;

    entry_.reset(new Entry{{zip().fopen_index(archive_, index, 0), zip().fclose}});
    if (!entry_->source) return State::Damaged;
    storage::createDirectories(path->parent_path());
    entry_->target.open(*path, std::ios::binary);
    return entry_->target ? State::Working : State::CannotWrite;
}

Unzipper::State Unzipper::copyPiece() {
    std::array<char, 64 << 10> piece;
    // The read that finds the end also checks the entry's checksum.
    const zip_int64_t size = zip().fread(entry_->source.get(), piece.data(), piece.size());
    if (size < 0) return State::Damaged;
    entry_->target.write(piece.data(), size);
    if (size == 0) entry_->target.close();
    if (!entry_->target) return State::CannotWrite;
    if (size == 0) entry_.reset();
    return State::Working;
}

}  // namespace lair::assets
