/*
 * Wraps POSIX calls for path texts that may use backslashes, passing each path through HostPath
 * before it reaches the system.
 */
#include "platform/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

std::string HostPath(const std::string& path) {
    std::string host = path;
    std::replace(host.begin(), host.end(), '\\', '/');
    return host;
}

std::string GetCurrentDir() {
    std::vector<char> buf(256);
    for (;;) {
        if (::getcwd(buf.data(), buf.size()) != nullptr) return std::string(buf.data());
        // Doubles the buffer while getcwd reports ERANGE: 256, 512 and so on. It gives up with
        // empty text once a 1048576-byte buffer has failed, or on any other error.
        if (errno != ERANGE || buf.size() >= (1u << 20)) return {};
        buf.resize(buf.size() * 2);
    }
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(HostPath(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool ReadWholeFile(const std::string& path, std::string& content) {
    content.clear();
    const int fd = ::open(HostPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Directories are refused before any read is tried.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    char buf[8192];
    for (;;) {
        // Reads in 8 KiB pieces until end of file. A read interrupted by a signal is retried; any
        // other error closes the file and drops the partial content.
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            content.append(buf, size_t(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            ::close(fd);
            content.clear();
            return false;
        }
    }
    ::close(fd);
    return true;
}
