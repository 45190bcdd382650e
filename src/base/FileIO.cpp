// Whole-file reading and writing.
#include "base/FileIO.h"

#include "base/Paths.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace orvane {

namespace {

std::string SystemMessage(int error) {
    return std::generic_category().message(error);
}

using TFileHandle = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// size: the file's size when it has one, as a hint for the buffer; 0 otherwise.
#ifdef _WIN32
TFileHandle OpenForReading(const std::string& fileName, std::uintmax_t& size) {
    const fs::path path = ToPath(fileName);
    std::error_code ec;
    // The system would answer "Permission denied" for a folder.
    const fs::file_status status = fs::status(path, ec);
    if (!ec && fs::is_directory(status)) throw std::runtime_error(SystemMessage(EISDIR));
    if (!ec && fs::exists(status) && !fs::is_regular_file(status))
        throw std::runtime_error("Not a regular file");
    TFileHandle file(_wfopen(path.c_str(), L"rb"), &std::fclose);
    if (!file) throw std::runtime_error(SystemMessage(errno));
    // Devices (NUL, CON, COM1) open like files; reading the console or a port would wait.
    // A pipe is read to its end, as on Linux.
    const DWORD type = GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file.get()))));
    if (type != FILE_TYPE_DISK && type != FILE_TYPE_PIPE)
        throw std::runtime_error("Not a regular file");
    size = fs::file_size(path, ec);
    if (ec) size = 0;
    return file;
}
#else
// The open does not block, so a FIFO without a writer reads as empty instead of waiting
// forever; one with a writer is read to its end. The type is that of the opened file, not of
// a name that may change meanwhile.
TFileHandle OpenForReading(const std::string& fileName, std::uintmax_t& size) {
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(SystemMessage(errno));
    TFileHandle file(::fdopen(fd, "rb"), &std::fclose);
    if (!file) {
        const int error = errno;
        ::close(fd);
        throw std::runtime_error(SystemMessage(error));
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) throw std::runtime_error(SystemMessage(errno));
    if (S_ISDIR(status.st_mode)) throw std::runtime_error(SystemMessage(EISDIR));
    if (!S_ISREG(status.st_mode) && !S_ISFIFO(status.st_mode))
        throw std::runtime_error("Not a regular file");
    if (S_ISFIFO(status.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    size = S_ISREG(status.st_mode) ? static_cast<std::uintmax_t>(status.st_size) : 0;
    return file;
}
#endif

// The stream library leaves its reason in errno; a failure without one is reported as an
// input/output error rather than as "Success".
std::error_code LastStreamError() {
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
}

// opened tells whether the file was created (or truncated) before a failure.
std::error_code WritePath(const fs::path& path, const std::function<void(std::ostream&)>& write,
                          bool& opened) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    opened = static_cast<bool>(out);
    if (!out) return LastStreamError();
    write(out);
    out.close();
    return out ? std::error_code() : LastStreamError();
}

std::error_code WritePath(const fs::path& path, std::string_view bytes, bool& opened) {
    return WritePath(
        path,
        [bytes](std::ostream& out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        },
        opened);
}

} // namespace

std::string ReadFileBytes(const std::string& fileName) {
    // The system would silently cut the name at a zero byte and open another file.
    if (fileName.find('\0') != std::string::npos) throw std::runtime_error(SystemMessage(EINVAL));
    std::uintmax_t size = 0;
    const TFileHandle handle = OpenForReading(fileName, size);
    std::FILE* file = handle.get();
    std::string bytes;
    // One allocation for the whole file; a file too large to hold fails here at once.
    bytes.reserve(static_cast<size_t>(size));
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    if (std::ferror(file)) throw std::runtime_error(SystemMessage(errno));
    return bytes;
}

std::error_code WriteFileBytes(const std::string& fileName, std::string_view bytes) {
    bool opened = false;
    return WritePath(ToPath(fileName), bytes, opened);
}

std::error_code WriteFileWith(const std::string& fileName,
                              const std::function<void(std::ostream&)>& write) {
    bool opened = false;
    return WritePath(ToPath(fileName), write, opened);
}

std::error_code ReplaceFileAtomically(const std::string& fileName, std::string_view bytes) {
    const fs::path target = ToPath(fileName);
    fs::path temp = target;
    temp += ".tmp";
    bool opened = false;
    std::error_code ec = WritePath(temp, bytes, opened);
    // The replaced file keeps its permissions; a new one gets the default ones.
    std::error_code absent;
    const fs::file_status old = fs::status(target, absent);
    if (!ec && !absent && fs::exists(old))
        fs::permissions(temp, old.permissions(), fs::perm_options::replace, ec);
    if (!ec) fs::rename(temp, target, ec);
    // A temporary name that could not even be opened is not ours to remove.
    if (ec && opened) {
        std::error_code ignored;
        fs::remove(temp, ignored);
    }
    return ec;
}

} // namespace orvane
