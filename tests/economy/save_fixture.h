#pragma once
// Shared by the save tests: a fresh data folder per test, file helpers, and a writer of the old
// all-in-one record that follows docs/save-format.md on its own (it does not use the game's encoder).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Files.h"

namespace save_test {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "resortera-saves-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline bool Exists(const std::string& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Names in `folder`, sorted, without the lock file an open data folder always holds.
inline std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().filename() != engine::kLockFileName) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// While it lives, every save of the file `name` (in any folder) fails at its rename, as on a full disk;
// other files save as usual.
class FailingSaves {
  public:
    explicit FailingSaves(std::string name) : saved_(engine::SystemFileCalls()) {
        Name() = "/" + std::move(name);
        engine::SystemFileCalls().rename = [](const char* from, const char* to) {
            if (std::string_view(to).ends_with(Name())) {
                errno = ENOSPC;
                return -1;
            }
            return ::rename(from, to);
        };
    }
    ~FailingSaves() { engine::SystemFileCalls() = saved_; }
    FailingSaves(const FailingSaves&) = delete;
    FailingSaves& operator=(const FailingSaves&) = delete;

  private:
    static std::string& Name() {
        static std::string name;
        return name;
    }
    engine::FileCalls saved_;
};

// Little-endian writer of the binary record layout, independent of the game's encoder.
class Bytes {
  public:
    enum Kind : std::uint16_t { kData1 = 1, kData2 = 2, kDatosManager = 3 };

    explicit Bytes(Kind kind) {
        out_ = "RSAV";
        U16(1);
        U16(kind);
    }
    Bytes& Int(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            out_.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& Flag(bool v) {
        out_.push_back(v ? 1 : 0);
        return *this;
    }
    Bytes& Ints(std::initializer_list<int> v) {
        Int(static_cast<std::int32_t>(v.size()));
        for (int x : v) Int(x);
        return *this;
    }
    Bytes& Bools(std::initializer_list<bool> v) {
        Int(static_cast<std::int32_t>(v.size()));
        for (bool x : v) Flag(x);
        return *this;
    }
    Bytes& Null() { return Int(-1); }
    std::string str() const { return out_; }

  private:
    void U16(std::uint16_t v) {
        out_.push_back(static_cast<char>(v & 0xFF));
        out_.push_back(static_cast<char>(v >> 8));
    }
    std::string out_;
};

// An old all-in-one record with entry 0 of every per-game array given and a second game's entry after
// it (which the conversion must ignore).
struct OldRecord {
    int coins = 0;
    int diamantes = 0;
    std::initializer_list<int> poderes = {};
    std::initializer_list<int> personajes = {};
    int honda = 1;
    std::initializer_list<int> cartas = {};
    int nivel = 1;
    int exp = 0;
    std::initializer_list<bool> gratis = {};
    std::initializer_list<bool> pago = {};

    std::string Encode() const {
        Bytes b(Bytes::kDatosManager);
        b.Int(coins).Int(diamantes).Ints(poderes);
        b.Int(2).Flag(true).Ints(personajes).Flag(true).Ints({4, 4, 4, 4, 4, 4, 4, 4});
        b.Ints({honda, 4});
        b.Ints(cartas);
        b.Ints({nivel, 30}).Ints({exp, 199});
        b.Int(2).Flag(true).Bools(gratis).Bools(pago).Flag(true).Bools({true, true, true}).Bools({true});
        b.Int(1).Flag(true).Bools({true, true}).Ints({9, 9});  // missions are never carried over
        return b.str();
    }
};

}  // namespace save_test
