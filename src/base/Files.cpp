/*
 * Reads whole files, and replaces them by way of a draft that is renamed over the target once its
 * bytes are on disk. Failures come back as an empty optional or false, except that ProgramFolder
 * throws if the link cannot be read.
 */
#include "base/Files.h"

#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zen {
namespace {

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // An interrupted write is tried again, and a short one continues with the bytes that are
        // left.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
    // The read loop ends alike at the end of the file and on an error; only the stream can tell
    // which, and only until it is closed.
    const bool failed = std::ferror(file);
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, FileAccess access) {
    static std::atomic<int> nextDraft = 0;
    std::error_code ignored;
    // A failure here shows when the draft cannot be opened.
    std::filesystem::create_directories(path.parent_path(), ignored);

    // The draft lies beside the target because rename cannot cross file systems. Process id and
    // counter keep simultaneous writers off each other's drafts.
    const std::string draft = fmt::format("{}.{}-{}.tmp", path.string(), ::getpid(), nextDraft++);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (file < 0) return false;

    // Syncing before the rename keeps a crash from leaving the new name on missing data.
    const bool written = WriteAll(file, bytes) && ::fdatasync(file) == 0;
    // close comes first in the condition so that it runs even after a failed write.
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

} // namespace zen
