// resortera-svgsheet: looks at art the way the game will, through SDL2_image's rasteriser.
//
//   resortera-svgsheet sheet [--cell N] [--cols N] [--bg checker|grey|dark] [--frame] -o out.png a.svg ...
//       every file scaled to fit one cell, row by row; prints "index: file" so cells can be named.
//       "body.svg+eyes.svg" draws several files in one cell, each at the first one's size, the way
//       the game layers eyes over a body.
//   resortera-svgsheet scene scene.txt out.png
//       composes a picture from a small text file (see ParseScene) in world units, y up.
//   resortera-svgsheet icon SIZE out.png body.svg[+eyes.svg...]
//       one square picture of SIZE pixels on a transparent background, the layers fitted with a small
//       margin: the package's application icons are made this way from the game's own art.
//
// Each sprite is rasterised at the exact pixel size it is drawn at, as a game that calls
// IMG_LoadSizedSVG_RW would, so what is seen here is what the renderer can get.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

bool IsSvg(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// Rasterises at (w, h) for SVG (uniform fit, like the library does); other formats load as they are.
SurfacePtr LoadSized(const std::string& path, int w, int h) {
    if (!IsSvg(path)) return SurfacePtr(IMG_Load(path.c_str()));
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (rw == nullptr) return nullptr;
    SurfacePtr s(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    return s;
}

// Natural size: what plain IMG_Load gives (the SVG's width/height attributes).
bool NaturalSize(const std::string& path, int& w, int& h) {
    SurfacePtr s(IMG_Load(path.c_str()));
    if (!s) return false;
    w = s->w;
    h = s->h;
    return true;
}

class Canvas {
  public:
    Canvas(int w, int h)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          _renderer(_surface ? SDL_CreateSoftwareRenderer(_surface.get()) : nullptr) {
        if (_renderer) SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    }
    bool Ok() const { return _renderer != nullptr; }
    int W() const { return _surface->w; }
    int H() const { return _surface->h; }

    void Fill(SDL_Color c, const SDL_Rect* r = nullptr) {
        SDL_SetRenderDrawColor(_renderer.get(), c.r, c.g, c.b, c.a);
        if (r == nullptr) {
            SDL_RenderClear(_renderer.get());
        } else {
            SDL_RenderFillRect(_renderer.get(), r);
        }
    }
    void Outline(SDL_Color c, const SDL_Rect& r) {
        SDL_SetRenderDrawColor(_renderer.get(), c.r, c.g, c.b, c.a);
        SDL_RenderDrawRect(_renderer.get(), &r);
    }
    void Checker(const SDL_Rect& area, int square) {
        const SDL_Color a{196, 196, 196, 255}, b{160, 160, 160, 255};
        for (int y = area.y; y < area.y + area.h; y += square) {
            for (int x = area.x; x < area.x + area.w; x += square) {
                SDL_Rect r{x, y, std::min(square, area.x + area.w - x),
                           std::min(square, area.y + area.h - y)};
                Fill((((x - area.x) / square + (y - area.y) / square) % 2) ? a : b, &r);
            }
        }
    }
    // Draws a surface centred at (cx, cy) with size (w, h), turned by angle degrees clockwise on screen.
    void Blit(SDL_Surface* s, float cx, float cy, float w, float h, double angle, float alpha) {
        TexturePtr t(SDL_CreateTextureFromSurface(_renderer.get(), s));
        if (!t) return;
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
        SDL_SetTextureAlphaMod(t.get(), static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255)));
        if (angle == 0) {
            // Round the edges, not the size, so sprites laid edge to edge meet without a gap.
            const int l = static_cast<int>(std::lround(cx - w / 2)),
                      r = static_cast<int>(std::lround(cx + w / 2));
            const int t0 = static_cast<int>(std::lround(cy - h / 2)),
                      b = static_cast<int>(std::lround(cy + h / 2));
            const SDL_Rect dst{l, t0, r - l, b - t0};
            SDL_RenderCopy(_renderer.get(), t.get(), nullptr, &dst);
            return;
        }
        SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
        SDL_RenderCopyExF(_renderer.get(), t.get(), nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
    // Limits drawing to r until ClearClip(); tiles use it so the last row stops at the rectangle.
    void Clip(const SDL_Rect& r) { SDL_RenderSetClipRect(_renderer.get(), &r); }
    void ClearClip() { SDL_RenderSetClipRect(_renderer.get(), nullptr); }
    bool Save(const std::string& path) {
        SDL_RenderPresent(_renderer.get());
        return IMG_SavePNG(_surface.get(), path.c_str()) == 0;
    }

  private:
    SurfacePtr _surface;
    RendererPtr _renderer;
};

int Sheet(int argc, char** argv) {
    int cell = 160, cols = 8;
    std::string bg = "checker", out;
    bool frame = false;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--cell" && i + 1 < argc) {
            cell = std::max(16, std::atoi(argv[++i]));
        } else if (a == "--cols" && i + 1 < argc) {
            cols = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--bg" && i + 1 < argc) {
            bg = argv[++i];
        } else if (a == "--frame") {
            frame = true;
        } else if (a == "-o" && i + 1 < argc) {
            out = argv[++i];
        } else {
            files.push_back(a);
        }
    }
    if (out.empty() || files.empty()) {
        std::fprintf(stderr, "sheet: need -o out.png and at least one file\n");
        return 2;
    }
    const int pad = std::max(4, cell / 16);
    cols = std::min<int>(cols, static_cast<int>(files.size()));
    const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
    Canvas canvas(cols * (cell + pad) + pad, rows * (cell + pad) + pad);
    if (!canvas.Ok()) {
        std::fprintf(stderr, "sheet: %s\n", SDL_GetError());
        return 1;
    }
    canvas.Fill(bg == "dark" ? SDL_Color{40, 40, 48, 255} : SDL_Color{110, 110, 116, 255});
    int failures = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        SDL_Rect r{pad + col * (cell + pad), pad + row * (cell + pad), cell, cell};
        if (bg == "checker") {
            canvas.Checker(r, std::max(4, cell / 10));
        } else if (bg == "grey") {
            canvas.Fill({128, 128, 134, 255}, &r);
        } else {
            canvas.Fill({56, 58, 70, 255}, &r);
        }
        std::vector<std::string> layers;
        for (size_t from = 0;;) {
            const size_t plus = files[i].find('+', from);
            layers.push_back(
                files[i].substr(from, plus == std::string::npos ? std::string::npos : plus - from));
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
        SurfacePtr s = LoadSized(layers[0], cell, cell);
        if (!s) {
            std::fprintf(stderr, "%zu: %s FAILED (%s)\n", i, layers[0].c_str(), IMG_GetError());
            canvas.Fill({220, 0, 0, 255}, &r);
            ++failures;
            continue;
        }
        int nw = 0, nh = 0;
        NaturalSize(layers[0], nw, nh);
        std::printf("%zu: %s (natural %dx%d)\n", i, files[i].c_str(), nw, nh);
        const float cx = r.x + cell / 2.0f, cy = r.y + cell / 2.0f;
        const float w = static_cast<float>(s->w), h = static_cast<float>(s->h);
        canvas.Blit(s.get(), cx, cy, w, h, 0, 1);
        for (size_t k = 1; k < layers.size(); ++k) {
            SurfacePtr over = LoadSized(layers[k], s->w, s->h);
            if (!over) {
                std::fprintf(stderr, "%zu: %s FAILED (%s)\n", i, layers[k].c_str(), IMG_GetError());
                ++failures;
                continue;
            }
            canvas.Blit(over.get(), cx, cy, w, h, 0, 1);
        }
        if (frame) {
            SDL_Rect f{static_cast<int>(cx - s->w / 2.0f), static_cast<int>(cy - s->h / 2.0f), s->w, s->h};
            canvas.Outline({255, 0, 255, 160}, f);
        }
    }
    if (!canvas.Save(out)) {
        std::fprintf(stderr, "sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}

// Scene file, one command a line ('#' starts a comment), world units with y up:
//   canvas W H [r g b]               picture size in pixels and clear colour
//   view PPM LEFT BOTTOM             pixels per world unit and the world point at the bottom-left
//   sprite FILE X Y W H [DEG [A]]    centred at (X, Y), size W x H, turned DEG counter-clockwise, alpha A
//   tile FILE X0 Y0 X1 Y1 TW TH      fills the rectangle with tiles of TW x TH starting at (X0, Y0)
// Paths are relative to the directory the tool is run from.
struct View {
    float ppm = 1, left = 0, bottom = 0;
};

class SceneRenderer {
  public:
    explicit SceneRenderer(Canvas& canvas) : _canvas(canvas) {}

    bool Sprite(const std::string& file, float x, float y, float w, float h, float deg, float alpha) {
        const float pw = w * _view.ppm, ph = h * _view.ppm;
        SDL_Surface* s = Get(file, static_cast<int>(std::lround(pw)), static_cast<int>(std::lround(ph)));
        if (s == nullptr) return false;
        _canvas.Blit(s, ToPx(x), ToPy(y), pw, ph, -deg, alpha);
        return true;
    }
    bool Tile(const std::string& file, float x0, float y0, float x1, float y1, float tw, float th) {
        // Whole pixels per tile so neighbours meet without seams.
        const int pw = std::max(1, static_cast<int>(std::lround(tw * _view.ppm)));
        const int ph = std::max(1, static_cast<int>(std::lround(th * _view.ppm)));
        SDL_Surface* s = Get(file, pw, ph);
        if (s == nullptr) return false;
        const float left = ToPx(x0), top = ToPy(y1), right = ToPx(x1), bottom = ToPy(y0);
        const SDL_Rect area{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                            static_cast<int>(std::ceil(right - left)),
                            static_cast<int>(std::ceil(bottom - top))};
        _canvas.Clip(area);
        for (float py = bottom - ph; py + ph > top; py -= ph) {  // rows grow upward from y0
            for (float px = left; px < right; px += pw) {
                _canvas.Blit(s, std::floor(px) + pw / 2.0f, std::floor(py) + ph / 2.0f,
                             static_cast<float>(pw), static_cast<float>(ph), 0, 1);
            }
        }
        _canvas.ClearClip();
        return true;
    }
    void SetView(View v) { _view = v; }

  private:
    float ToPx(float x) const { return (x - _view.left) * _view.ppm; }
    float ToPy(float y) const { return _canvas.H() - (y - _view.bottom) * _view.ppm; }
    SDL_Surface* Get(const std::string& file, int w, int h) {
        auto key = std::make_tuple(file, w, h);
        auto it = _cache.find(key);
        if (it != _cache.end()) return it->second.get();
        SurfacePtr s = LoadSized(file, w, h);
        if (!s) {
            std::fprintf(stderr, "scene: cannot load %s (%s)\n", file.c_str(), IMG_GetError());
            return nullptr;
        }
        return _cache.emplace(key, std::move(s)).first->second.get();
    }

    Canvas& _canvas;
    View _view;
    std::map<std::tuple<std::string, int, int>, SurfacePtr> _cache;
};

int Scene(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "scene: need scene.txt out.png\n");
        return 2;
    }
    std::ifstream in(argv[2]);
    if (!in) {
        std::fprintf(stderr, "scene: cannot read %s\n", argv[2]);
        return 1;
    }
    std::unique_ptr<Canvas> canvas;
    std::unique_ptr<SceneRenderer> scene;
    View pendingView;
    std::string line;
    int lineNo = 0, failures = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream ls(line);
        std::string cmd;
        if (!(ls >> cmd)) continue;
        if (cmd == "canvas") {
            int w = 0, h = 0, r = 128, g = 128, b = 128;
            ls >> w >> h >> r >> g >> b;
            if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
                std::fprintf(stderr, "scene:%d: bad canvas size\n", lineNo);
                return 1;
            }
            canvas = std::make_unique<Canvas>(w, h);
            if (!canvas->Ok()) return 1;
            canvas->Fill({static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), 255});
            scene = std::make_unique<SceneRenderer>(*canvas);
            scene->SetView(pendingView);
            continue;
        }
        if (cmd == "view") {
            ls >> pendingView.ppm >> pendingView.left >> pendingView.bottom;
            if (scene) scene->SetView(pendingView);
            continue;
        }
        if (!scene) {
            std::fprintf(stderr, "scene:%d: 'canvas' must come first\n", lineNo);
            return 1;
        }
        std::string file;
        ls >> file;
        if (cmd == "sprite") {
            float x = 0, y = 0, w = 0, h = 0, deg = 0, alpha = 1;
            ls >> x >> y >> w >> h;
            if (!ls) {
                std::fprintf(stderr, "scene:%d: sprite FILE X Y W H [DEG [A]]\n", lineNo);
                return 1;
            }
            ls >> deg >> alpha;
            failures += scene->Sprite(file, x, y, w, h, deg, alpha) ? 0 : 1;
        } else if (cmd == "tile") {
            float x0 = 0, y0 = 0, x1 = 0, y1 = 0, tw = 0, th = 0;
            ls >> x0 >> y0 >> x1 >> y1 >> tw >> th;
            if (!ls || tw <= 0 || th <= 0) {
                std::fprintf(stderr, "scene:%d: tile FILE X0 Y0 X1 Y1 TW TH\n", lineNo);
                return 1;
            }
            failures += scene->Tile(file, x0, y0, x1, y1, tw, th) ? 0 : 1;
        } else {
            std::fprintf(stderr, "scene:%d: unknown command '%s'\n", lineNo, cmd.c_str());
            return 1;
        }
    }
    if (!canvas || !canvas->Save(argv[3])) {
        std::fprintf(stderr, "scene: nothing written to %s\n", argv[3]);
        return 1;
    }
    return failures == 0 ? 0 : 1;
}

int Icon(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "icon: SIZE out.png layer.svg[+layer.svg...]\n");
        return 2;
    }
    const int size = std::atoi(argv[2]);
    if (size < 8 || size > 4096) {
        std::fprintf(stderr, "icon: SIZE must be 8 to 4096 pixels\n");
        return 2;
    }
    Canvas canvas(size, size);
    if (!canvas.Ok()) {
        std::fprintf(stderr, "icon: %s\n", SDL_GetError());
        return 1;
    }
    canvas.Fill({0, 0, 0, 0});
    // A margin of 1/16 keeps the outline clear of the edge at every size the desktop shows.
    const int inner = size - 2 * std::max(1, size / 16);
    const std::string layers = argv[4];
    for (size_t from = 0; from <= layers.size();) {
        const size_t plus = layers.find('+', from);
        const std::string file =
            layers.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        SurfacePtr s = LoadSized(file, inner, inner);
        if (!s) {
            std::fprintf(stderr, "icon: %s: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
        canvas.Blit(s.get(), size / 2.0f, size / 2.0f, static_cast<float>(s->w), static_cast<float>(s->h), 0,
                    1);
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    if (!canvas.Save(argv[3])) {
        std::fprintf(stderr, "icon: nothing written to %s\n", argv[3]);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: %s sheet [--cell N] [--cols N] [--bg checker|grey|dark] [--frame] -o out.png files...\n"
            "       %s scene scene.txt out.png\n"
            "       %s icon SIZE out.png layer.svg[+layer.svg...]\n",
            argv[0], argv[0], argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "sheet") return Sheet(argc, argv);
    if (mode == "scene") return Scene(argc, argv);
    if (mode == "icon") return Icon(argc, argv);
    std::fprintf(stderr, "unknown mode '%s'\n", mode.c_str());
    return 2;
}
