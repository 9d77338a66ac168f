// Preloaded into the game by tools/perf/window_run.py: records when each frame is presented and the
// processor time of the process (every driver thread included) and of the game's own thread, and at
// exit writes them with the peak resident size, the split of the largest resident size seen after a
// frame (anonymous, file-backed, shared) and the GL driver to the file named by RESORTERA_PROBE_OUT.
// Measures the unmodified binary; nothing of it ships.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { kMaxFrames = 1 << 16 };
static double wall[kMaxFrames], cpu[kMaxFrames], own[kMaxFrames];
static int frames;
static char driver[256] = "unknown";
static long largest[4] = {-1, -1, -1, -1};  // VmRSS, RssAnon, RssFile, RssShmem in KiB

static double Seconds(clockid_t clock) {
    struct timespec t;
    clock_gettime(clock, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static void NoteDriver(void) {
    typedef const unsigned char* (*GetString)(unsigned);
    GetString get = (GetString)dlsym(RTLD_DEFAULT, "glGetString");
    if (!get) return;
    const unsigned char* vendor = get(0x1F00);    // GL_VENDOR
    const unsigned char* renderer = get(0x1F01);  // GL_RENDERER
    const unsigned char* version = get(0x1F02);   // GL_VERSION
    if (renderer)
        snprintf(driver, sizeof driver, "%s | %s | %s", vendor ? (const char*)vendor : "?",
                 (const char*)renderer, version ? (const char*)version : "?");
}

static long Field(const char* line, const char* name) {
    const size_t n = strlen(name);
    return strncmp(line, name, n) == 0 ? atol(line + n) : -1;
}

static void NoteResident(void) {
    static const char* const names[4] = {"VmRSS:", "RssAnon:", "RssFile:", "RssShmem:"};
    long now[4] = {-1, -1, -1, -1};
    FILE* f = fopen("/proc/self/status", "r");
    char line[256];
    while (f && fgets(line, sizeof line, f))
        for (int i = 0; i < 4; ++i)
            if (now[i] < 0) now[i] = Field(line, names[i]);
    if (f) fclose(f);
    if (now[0] > largest[0]) memcpy(largest, now, sizeof now);
}

void SDL_RenderPresent(void* renderer) {
    static void (*real)(void*) = 0;
    if (!real) real = (void (*)(void*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    if (frames == 0) NoteDriver();
    real(renderer);
    if (frames < kMaxFrames) {
        wall[frames] = Seconds(CLOCK_MONOTONIC);
        cpu[frames] = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        own[frames] = Seconds(CLOCK_THREAD_CPUTIME_ID);
        ++frames;
    }
    NoteResident();
}

static long PeakKiB(void) {
    FILE* f = fopen("/proc/self/status", "r");
    char line[256];
    long kib = -1;
    while (f && fgets(line, sizeof line, f))
        if (strncmp(line, "VmHWM:", 6) == 0) kib = atol(line + 6);
    if (f) fclose(f);
    return kib;
}

__attribute__((destructor)) static void Report(void) {
    const char* path = getenv("RESORTERA_PROBE_OUT");
    FILE* out = path ? fopen(path, "w") : 0;
    if (!out) return;
    fprintf(out, "driver %s\npeak_kib %ld\n", driver, PeakKiB());
    fprintf(out, "largest_kib %ld %ld %ld %ld\n", largest[0], largest[1], largest[2], largest[3]);
    for (int i = 0; i < frames; ++i) fprintf(out, "frame %.9f %.9f %.9f\n", wall[i], cpu[i], own[i]);
    fclose(out);
}
