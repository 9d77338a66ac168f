#include "engine/audio/AudioClip.h"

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
    auto bytes = ReadBytes(path);
    if (!bytes) return Failure{bytes.error};
    auto info = InspectWav(*bytes);
    if (!info) return Failure{path + ": " + info.error};
    return std::make_unique<AudioClip>(ClipName(path), std::move(*info), path);
}

}  // namespace engine
