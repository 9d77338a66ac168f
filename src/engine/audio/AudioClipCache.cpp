/*
 * Opens a clip at the first request for its exact path string and stores it only on success, so
 * two spellings give two clips.
 */
#include "engine/audio/AudioClipCache.h"

namespace engine {

AudioClipCache& AudioClipCache::Get() {
    static AudioClipCache cache;
    return cache;
}

Result<const AudioClip*> AudioClipCache::Load(const std::string& path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
    auto loaded = AudioClip::OpenFile(path);
    if (!loaded) return Failure{loaded.error};
    return clips_.emplace(path, std::move(*loaded)).first->second.get();
}

}  // namespace engine
