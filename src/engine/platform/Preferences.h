#pragma once
// The key-value preference store: int and float values by string key, kept in one JSON file in the
// data folder and rewritten (atomically) the moment a value is set. A key holds one value of one kind:
// setting an int replaces a float under the same key and the other way round, and reading a key as
// the other kind gives the caller's default.

#include <map>
#include <string>

#include "engine/platform/Files.h"

namespace engine {

class Preferences {
  public:
    // The file's name inside the data folder.
    static constexpr const char* kFileName = "preferences.json";

    // Loads the store kept at `path` (empty: a store that lives in memory only and fails every write).
    // A missing file is an empty store; a file that cannot be read or parsed is moved aside to
    // path + ".corrupt" with one warning line on stderr, and the store starts empty.
    explicit Preferences(std::string path);

    // The process-wide store in DataFolder(). Reopened from disk if the data folder has changed since
    // the last call. The reference stays valid until the next call that reopens it.
    static Preferences& Shared();

    bool HasKey(const std::string& key) const;
    // The stored int, or `defaultValue` when the key is missing or holds a float.
    int GetInt(const std::string& key, int defaultValue) const;
    // The stored float, or `defaultValue` when the key is missing or holds an int.
    float GetFloat(const std::string& key, float defaultValue) const;

    // Store the value and write the file now. The value stays in memory even if the write fails; the
    // failure is returned and reported on stderr. Non-finite floats are refused and not stored.
    FileStatus SetInt(const std::string& key, int value);
    FileStatus SetFloat(const std::string& key, float value);

    const std::string& Path() const { return path_; }

  private:
    void Load();
    FileStatus Save();

    std::string path_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    bool saved_ = false;  // the file holds exactly what is in memory
};

}  // namespace engine
