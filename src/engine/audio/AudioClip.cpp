#include "engine/audio/AudioClip.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

namespace {

Result<std::vector<std::uint8_t>> ReadBytes(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return Failure{path + ": cannot read (" + ec.message() + ")"};
    if (size > AudioClip::kMaxFileBytes)
        return Failure{path + ": larger than " + std::to_string(AudioClip::kMaxFileBytes >> 20) + " MiB"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{path + ": cannot open"};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The file may have shrunk since its size was asked: decode what was really read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// A file's bytes mapped read-only, for a look at a few of them: only the pages read are loaded. Empty
// when the file cannot be mapped (the caller then reads it whole, whose error says why).
class MappedFile {
  public:
    explicit MappedFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 &&
            static_cast<std::uintmax_t>(st.st_size) <= AudioClip::kMaxFileBytes) {
            void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                _data = static_cast<const std::uint8_t*>(p);
                _size = static_cast<std::size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (_data) ::munmap(const_cast<std::uint8_t*>(_data), _size);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool Mapped() const { return _data != nullptr; }
    std::span<const std::uint8_t> Bytes() const { return {_data, _size}; }

  private:
    const std::uint8_t* _data = nullptr;
    std::size_t _size = 0;
};

std::string ClipName(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

}  // namespace

Result<std::unique_ptr<AudioClip>> AudioClip::LoadFile(const std::string& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return Failure{bytes.error};
    auto decoded = DecodeWav(*bytes);
    if (!decoded) return Failure{path + ": " + decoded.error};
    return std::make_unique<AudioClip>(ClipName(path), std::move(*decoded), path);
}

Result<std::unique_ptr<AudioClip>> AudioClip::OpenFile(const std::string& path) {
    // The chunk walk reads the headers only: a clip's samples stay on disk until it is decoded.
    const MappedFile mapped(path);
    if (mapped.Mapped()) {
        auto info = InspectWav(mapped.Bytes());
        if (!info) return Failure{path + ": " + info.error};
        return std::make_unique<AudioClip>(ClipName(path), std::move(*info), path);
    }
    auto bytes = ReadBytes(path);
    if (!bytes) return Failure{bytes.error};
    auto info = InspectWav(*bytes);
    if (!info) return Failure{path + ": " + info.error};
    return std::make_unique<AudioClip>(ClipName(path), std::move(*info), path);
}

}  // namespace engine
