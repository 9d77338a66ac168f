// resortera-synth: renders every sound and music track of the game from code.
//   resortera-synth OUTDIR          write every asset under OUTDIR (normally assets/), checking each
//   resortera-synth --list          list the assets by group and index
//   resortera-synth --analyse DIR   measure the WAV files under DIR and check them
// Exit status 0 when every asset passes its checks, 1 when any fails, 2 on a usage or file error.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "Analysis.h"
#include "Catalogue.h"
#include "Wav.h"

namespace {

using namespace synth;

// The std::string copies give %s terminated text and live until the printf call ends. The seam
// figures are printed only for kinds whose limits say they loop.
void PrintLine(const Group& g, std::size_t index, const Asset& a, const Measures& m) {
    std::printf("%-24s %2zu  %-40s %8.3f s  peak %6.2f dBFS", std::string(g.play).c_str(), index,
                std::string(a.path).c_str(), m.seconds, m.peakDb);
    if (LimitsOf(a.kind).loops) std::printf("  seam %.4f/%.4f", m.seamStep, m.typicalStep);
    std::printf("\n");
}

// Prints every problem found, not just the first, and returns true only when there are none.
bool Report(const Asset& a, const Pcm& pcm, const Measures& m) {
    const auto problems = Problems(a, pcm, m);
    for (const auto& p : problems) std::printf("    FAIL %s: %s\n", std::string(a.path).c_str(), p.c_str());
    return problems.empty();
}

// Indexes count from 0 again in each group, matching the numbers PrintLine shows.
int List() {
    for (const Group& g : Catalogue()) {
        for (std::size_t i = 0; i < g.clips.size(); ++i) {
            std::printf("%s %zu %s \"%s\"\n", std::string(g.field).c_str(), i,
                        std::string(g.clips[i].path).c_str(), std::string(g.clips[i].nombre).c_str());
        }
    }
    return 0;
}

// A file error stops the run at once with 2, while a failed check only lowers the final status to
// 1, so the remaining assets are still rendered. Checks run after writing, so an asset that fails
// them stays on disk.
int Render(const std::filesystem::path& out) {
    bool ok = true;
    for (const Group& g : Catalogue()) {
        for (std::size_t i = 0; i < g.clips.size(); ++i) {
            const Asset& a = g.clips[i];
            // The same samples are written and measured, so the figures include the effect of
            // quantising.
            const Pcm pcm = Quantise(a.render());
            const std::filesystem::path file = out / a.path;
            std::error_code ec;
            // With ec passed, a failure is reported there instead of thrown; a directory that
            // already exists is no error.
            std::filesystem::create_directories(file.parent_path(), ec);
            if (ec || !WriteFileBytes(file.string(), EncodeWav(pcm))) {
                std::fprintf(stderr, "resortera-synth: cannot write %s\n", file.string().c_str());
                return 2;
            }
            const Measures m = Measure(pcm);
            PrintLine(g, i, a, m);
            // Report stands left of && so that it still runs and prints after an earlier asset has
            // failed.
            ok = Report(a, pcm, m) && ok;
        }
    }
    return ok ? 0 : 1;
}

// Walks the catalogue rather than the directory: an asset without a readable file counts as a
// failure, and files the catalogue doesn't name are ignored.
int Analyse(const std::filesystem::path& dir) {
    bool ok = true;
    for (const Group& g : Catalogue()) {
        for (std::size_t i = 0; i < g.clips.size(); ++i) {
            const Asset& a = g.clips[i];
            const std::filesystem::path file = dir / a.path;
            const auto bytes = ReadFileBytes(file.string());
            const auto pcm = bytes ? DecodeWav(*bytes) : std::nullopt;
            if (!pcm) {
                std::printf("    FAIL %s: missing or not a 16-bit mono PCM WAV\n", file.string().c_str());
                ok = false;
                continue;
            }
            const Measures m = Measure(*pcm);
            PrintLine(g, i, a, m);
            ok = Report(a, *pcm, m) && ok;
        }
    }
    return ok ? 0 : 1;
}

int Usage() {
    std::fprintf(stderr, "usage: resortera-synth OUTDIR | --list | --analyse DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--list") return List();
    if (argc == 3 && std::string_view(argv[1]) == "--analyse") return Analyse(argv[2]);
    // Refusing a leading dash sends a mistyped option, or --analyse without its directory, to
    // Usage instead of creating a directory of that name.
    if (argc == 2 && argv[1][0] != '-') return Render(argv[1]);
    return Usage();
}
