#include "platform/assets/Zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <array>
#include <fstream>

#include "platform/storage/Files.h"
#include "platform/storage/TemporaryDirectory.h"

namespace lair::assets {
namespace {

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

}  // namespace

std::string zipOf(const std::map<std::string, std::string>& files) {
    const storage::TemporaryDirectory scratch;
    const auto file = scratch / "archive.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    if (!archive) throw std::runtime_error("cannot create " + file.string());
    bool whole = true;
    for (const auto& [name, bytes] : files) {
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        if (zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS) >= 0) continue;
        zip_source_free(source);
        whole = false;
    }
    if (!whole || zip_close(archive) != 0) {
        zip_discard(archive);
        throw std::runtime_error("cannot write " + file.string());
    }
    return storage::readFile(file).value_or("");
}

struct Unzipper::Entry {
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> source;
    std::ofstream target;
};

Unzipper::Unzipper(const std::filesystem::path& archive, std::filesystem::path destination)
    : archive_(zip_open(archive.c_str(), ZIP_RDONLY, nullptr)), destination_(std::move(destination)) {}

Unzipper::~Unzipper() {
    entry_.reset();
    if (archive_) zip_discard(archive_);
}

Unzipper::State Unzipper::step() {
    if (!archive_) return State::Damaged;
    return entry_ ? copyPiece() : openNextEntry();
}

Unzipper::State Unzipper::openNextEntry() {
    if (std::cmp_greater_equal(next_, zip_get_num_entries(archive_, 0))) return State::Done;
    const zip_uint64_t index = next_++;
    const char* rawName = zip_get_name(archive_, index, ZIP_FL_ENC_RAW);
    const std::string_view name = rawName ? rawName : "";
    if (name == "./") return State::Working;  // Some programs list the folder that they were run in.
    const auto path = storage::pathInside(destination_, name);
    if (!path || isLink(archive_, index)) return State::Damaged;
    if (name.ends_with('/')) return State::Working;

    entry_.reset(new Entry{{zip_fopen_index(archive_, index, 0), &zip_fclose}});
    if (!entry_->source) return State::Damaged;
    storage::createDirectories(path->parent_path());
    entry_->target.open(*path, std::ios::binary);
    return entry_->target ? State::Working : State::CannotWrite;
}

Unzipper::State Unzipper::copyPiece() {
    std::array<char, 64 << 10> piece;
    // The read that finds the end also checks the entry's checksum.
    const zip_int64_t size = zip_fread(entry_->source.get(), piece.data(), piece.size());
    if (size < 0) return State::Damaged;
    entry_->target.write(piece.data(), size);
    if (size == 0) entry_->target.close();
    if (!entry_->target) return State::CannotWrite;
    if (size == 0) entry_.reset();
    return State::Working;
}

}  // namespace lair::assets
