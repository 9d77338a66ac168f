/*
 * Keeps the settings in two maps, one a kind, and mirrors them to a JSON file. Construction fills
 * the maps through Load and Parse; each setter changes them and calls Save, which writes both out
 * whole. The saved_ flag links the two: a change clears it and a successful write sets it, so
 * after a failed write the next set tries again even if its value is unchanged.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// 1 MiB. ReadFile fails on a larger file, and Load then moves it aside like a corrupt one.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// The file is {"int": {key: integer, ...}, "float": {key: number, ...}}. Anything else is corrupt.
bool Parse(const std::string& text, std::map<std::string, int>& ints, std::map<std::string, float>& floats) {
    // With exceptions off, a syntax error yields a discarded value, which is not an object and so
    // fails the next check.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) return false;
    for (const auto& [section, values] : root.items()) {
        if (!values.is_object() || (section != "int" && section != "float")) return false;
        for (const auto& [key, value] : values.items()) {
            if (section == "int") {
                if (!value.is_number_integer()) return false;
                // The parser keeps non-negative integers as unsigned: compare each kind in its own type.
                if (value.is_number_unsigned()) {
                    // 3000000000 arrives as unsigned and is above 2147483647, so the file is
                    // refused here; get<int> below would convert it without complaint.
                    if (value.get<unsigned long long>() >
                        static_cast<unsigned long long>(std::numeric_limits<int>::max())) {
                        return false;
                    }
                } else if (const long long wide = value.get<long long>();
                           wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
                    return false;
                }
                ints[key] = value.get<int>();
            } else {
                if (!value.is_number()) return false;
                const double d = value.get<double>();
                // Checked as a double, before narrowing: 1e39 is finite here but beyond the
                // largest float, about 3.4e38.
                if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
                floats[key] = static_cast<float>(d);
            }
        }
    }
    // A key in both sections would break the rule of one kind a key, so the whole file is refused.
    for (const auto& entry : ints) {
        if (floats.count(entry.first) != 0) return false;
    }
    return true;
}

}  // namespace

Preferences::Preferences(std::string path) : path_(std::move(path)) {
    if (!path_.empty()) Load();
}

Preferences& Preferences::Shared() {
    static std::unique_ptr<Preferences> shared;
    static std::string sharedFolder;  // the folder `shared` is for: asking costs no path built
    const std::string& folder = DataFolder();
    // An empty folder still gets a store, with an empty path, so callers have one to use when no
    // folder could be opened.
    if (!shared || sharedFolder != folder) {
        sharedFolder = folder;
        shared = std::make_unique<Preferences>(folder.empty() ? std::string() : folder + "/" + kFileName);
    }
    return *shared;
}

void Preferences::Load() {
    ReadResult read = ReadFile(path_, kMaxFileBytes);
    if (read.outcome == ReadOutcome::Missing) {
        // With no file and empty maps there is nothing to write; the first set changes a map and
        // creates the file.
        saved_ = true;
        return;
    }
    std::string why = read.error;
    if (read.outcome == ReadOutcome::Ok) {
        if (Parse(read.bytes, ints_, floats_)) {
            saved_ = true;
            return;
        }
        why = "not a valid preferences file";
    }
    // Parse fills the maps as it goes, so a file refused halfway has already left entries behind.
    ints_.clear();
    floats_.clear();
    std::string movedTo;
    const FileStatus moved = QuarantineFile(path_, &movedTo);
    if (moved.Ok()) {
        std::fprintf(stderr, "warning: %s: %s; moved to %s, settings start from defaults\n", path_.c_str(),
                     why.c_str(), movedTo.c_str());
    } else {
        std::fprintf(stderr, "warning: %s: %s; settings start from defaults (%s)\n", path_.c_str(),
                     why.c_str(), moved.error.c_str());
    }
}

bool Preferences::HasKey(const std::string& key) const {
    return ints_.count(key) != 0 || floats_.count(key) != 0;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const auto it = ints_.find(key);
    return it == ints_.end() ? defaultValue : it->second;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = floats_.find(key);
    return it == floats_.end() ? defaultValue : it->second;
}

FileStatus Preferences::SetInt(const std::string& key, int value) {
    const auto it = ints_.find(key);
    // A key held as a float is not found in ints_, so it counts as a change even when the numbers
    // are equal, and the float is dropped.
    if (it == ints_.end() || it->second != value) {
        floats_.erase(key);
        ints_[key] = value;
        saved_ = false;
    }
    return Save();
}

FileStatus Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity: the library would write null, and Parse would then refuse the
    // whole file at the next load.
    if (!std::isfinite(value)) return {"preference " + key + ": not a finite number"};
    const auto it = floats_.find(key);
    if (it == floats_.end() || it->second != value) {
        ints_.erase(key);
        floats_[key] = value;
        saved_ = false;
    }
    return Save();
}

FileStatus Preferences::Save() {
    // Sliders set the same value many times; a file that already holds it need not be rewritten.
    if (saved_) return {};
    FileStatus status;
    if (path_.empty()) {
        status = {"no data folder to keep preferences in"};
    } else {
        nlohmann::json root = {{"int", nlohmann::json::object()}, {"float", nlohmann::json::object()}};
        for (const auto& [key, value] : ints_) root["int"][key] = value;
        for (const auto& [key, value] : floats_) root["float"][key] = value;
        // The replace handler substitutes invalid UTF-8 in a key, where the default one would
        // throw.
        const std::string text = root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
        status = WriteFileAtomic(path_, text);
    }
    if (status.Ok()) {
        saved_ = true;
    } else {
        std::fprintf(stderr, "warning: preferences not saved: %s\n", status.error.c_str());
    }
    return status;
}

}  // namespace engine
