#include "platform/streams/PortConfigFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace streams {

namespace {
// Far beyond any state this component writes; a size field above it is damage, not a state.
constexpr std::uint64_t kMaxState = 1 << 20;
} // namespace

bool readPortConfigFile(const std::string& path, PortConfigContents& out)
{
    // Never blocks: a FIFO, a device or a folder put where the file belongs counts as missing.
    // Opened for reading and writing, as the file is meant to be, without creating it.
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string bytes;
    char chunk[4096];
    const std::uint64_t limit = 24 + kMaxState;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(n));
        if (bytes.size() > limit)
            break;
    }
    ::close(fd);

    PortConfigContents c;
    if (bytes.size() < c.classId.size()) {
        out = PortConfigContents{};
        return true;
    }
    std::memcpy(c.classId.data(), bytes.data(), c.classId.size());
    if (bytes.size() < 24) {
        out = c;
        return true;
    }
    std::uint64_t s = 0;
    for (int i = 0; i < 8; ++i)
        s |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[16 + i])) << (8 * i);
    const std::uint32_t low = static_cast<std::uint32_t>(s); // only the low 32 bits are used
    if (low <= kMaxState && bytes.size() >= 24 + static_cast<std::size_t>(low))
        c.state = bytes.substr(24, low);
    out = std::move(c);
    return true;
}

bool writePortConfigFile(const std::string& path, const PortConfigContents& c)
{
    const std::string temp = path + ".new";
    {
        std::ofstream f(temp, std::ios::out | std::ios::binary | std::ios::trunc);
        if (!f.is_open())
            return false;
        // The meet's files are the user's alone; set before any byte is written.
        std::error_code pec;
        std::filesystem::permissions(
            temp, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
            std::filesystem::perm_options::replace, pec);
        f.write(reinterpret_cast<const char*>(c.classId.data()), c.classId.size());
        const std::uint64_t s = c.state.size();
        for (int i = 0; i < 8; ++i)
            f.put(static_cast<char>((s >> (8 * i)) & 0xFF));
        f.write(c.state.data(), static_cast<std::streamsize>(c.state.size()));
        f.flush();
        if (!f.good()) {
            f.close();
            std::remove(temp.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace streams
