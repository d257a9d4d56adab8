#include "platform/streams/PortConfigFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace streams {

namespace {
// Far beyond any state this component writes; a size field above it is damage, not a state.
constexpr std::uint64_t kMaxState = 1 << 20;
} // namespace

bool readPortConfigFile(const std::string& path, PortConfigContents& out)
{
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!f.is_open())
        return false;
    PortConfigContents c;
    f.read(reinterpret_cast<char*>(c.classId.data()), c.classId.size());
    if (f.gcount() != static_cast<std::streamsize>(c.classId.size())) {
        out = PortConfigContents{};
        return true;
    }
    unsigned char size[8] = {};
    f.read(reinterpret_cast<char*>(size), sizeof size);
    if (f.gcount() != static_cast<std::streamsize>(sizeof size)) {
        out = c;
        return true;
    }
    std::uint64_t s = 0;
    for (int i = 0; i < 8; ++i)
        s |= static_cast<std::uint64_t>(size[i]) << (8 * i);
    const std::uint32_t low = static_cast<std::uint32_t>(s); // only the low 32 bits are used
    if (low <= kMaxState) {
        std::string state(low, '\0');
        f.read(state.data(), static_cast<std::streamsize>(low));
        if (f.gcount() == static_cast<std::streamsize>(low))
            c.state = std::move(state);
    }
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
