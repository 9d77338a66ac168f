/*
 * Turns a WAV file into a clip by checking its size, reading it whole and decoding it. A step that
 * fails returns a message starting with the path, and no clip is made.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace engine {

Result<std::unique_ptr<AudioClip>> AudioClip::LoadFile(const std::string& path) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return Failure{path + ": cannot read (" + ec.message() + ")"};
    // Checked before the buffer is allocated; a file of exactly the limit passes.
    if (size > kMaxFileBytes)
        return Failure{path + ": larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{path + ": cannot open"};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The file may have shrunk since its size was asked: decode what was really read.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    auto decoded = DecodeWav(bytes);
    if (!decoded) return Failure{path + ": " + decoded.error};
    // The stem drops folders and the last extension: sfx/hit.wav is named hit.
    const std::string name = std::filesystem::path(path).stem().string();
    return std::make_unique<AudioClip>(name, std::move(*decoded), path);
}

}  // namespace engine
