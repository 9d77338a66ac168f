#pragma once
// Clips loaded by path, once each, owned here for the whole run. Everything that plays a clip holds a
// plain pointer into this cache, so Clear() is only for the end of a run or a test, after every audio
// source that refers to a cached clip is gone.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipCache {
  public:
    static AudioClipCache& Get();

    // The clip at `path`, opened (checked, its samples left in the file until first played) on first
    // request, or one line "path: problem"; a failed path is tried again on the next request.
    Result<const AudioClip*> Load(const std::string& path);
    void Clear() { clips_.clear(); }
    int Count() const { return static_cast<int>(clips_.size()); }

  private:
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

}  // namespace engine
