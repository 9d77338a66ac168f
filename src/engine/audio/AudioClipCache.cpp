#include "engine/audio/AudioClipCache.h"

namespace engine {

AudioClipCache& AudioClipCache::Get() {
    static AudioClipCache cache;
    return cache;
}

const AudioClip* AudioClipCache::Load(const std::string& path, std::string* error) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    auto loaded = AudioClip::LoadFile(path);
    if (auto* message = std::get_if<std::string>(&loaded)) {
        if (error) *error = *message;
        return nullptr;
    }
    return clips_.emplace(path, std::move(std::get<std::unique_ptr<AudioClip>>(loaded))).first->second.get();
}

}  // namespace engine
