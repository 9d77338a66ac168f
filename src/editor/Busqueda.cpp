/*
 * Searches for shot sequences that win a level and that reach kTresEstrellas, and plays the trial
 * sequences in batch processes. Buscar runs one depth per character in the queue: a fixed grid of
 * shots extends each kept prefix, the evaluator plays them, finer shots around the best are played
 * too, and the best that did not win become the next prefixes. The wins are then sorted and tried
 * with small aim errors to choose the reported ones. EvaluarEnProcesos supplies the evaluator,
 * dealing jobs to worker processes through files in a temporary folder. Results match sequences by
 * position.
 */
#include "editor/Busqueda.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/platform/ChildProcess.h"

namespace editor {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// The fixed grid of the difficulty figures: every launch elevation of the cone, every useful pull.
std::vector<double> Rejilla(double desde, double paso, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(desde + paso * i);
    return v;
}
const std::vector<double> kAngulos = Rejilla(0, 5, 14);      // 0..65
const std::vector<double> kTirones = Rejilla(1.6, 0.1, 12);  // 1.6..2.7
const std::vector<double> kToques = {0.3, 0.6, 0.9, 1.2, 1.6};

double Redondo(double x) {
    return std::round(x * 1e4) / 1e4;
}

bool Cancelada(const std::atomic<bool>* c) {
    return c && c->load();
}

// The full grid for one character: 14 angles by 12 pulls give 168 untapped shots, and for a type
// other than 0 each also gets the five tap delays, 168 * 6 = 1008 in all.
Opciones OpcionesDe(int tipo) {
    Opciones o;
    for (double a : kAngulos)
        for (double p : kTirones) {
            o.push_back({Redondo(a), Redondo(p), std::nullopt});
            if (tipo != 0)
                for (double k : kToques) o.push_back({Redondo(a), Redondo(p), k});
        }
    return o;
}

// Around a promising shot: ±2° by 0.5°, ±0.09 pull by 0.03, tap ±0.15 s.
Opciones Refinar(const Opcion& s) {
    Opciones o;
    for (int da = -4; da <= 4; ++da)
        for (int dp = -3; dp <= 3; ++dp) {
            // The limits make steps coincide at the edges: from angle 0 the five steps from -2° to
            // 0° all give 0, and each is still listed. The pull may go below the grid's 1.6, down
            // to 1.45.
            const double a = Redondo(std::clamp(s.angulo + da * 0.5, 0.0, 65.0));
            const double p = Redondo(std::clamp(s.tiron + dp * 0.03, 1.45, 2.7));
            if (!s.toque) {
                o.push_back({a, p, std::nullopt});
                continue;
            }
            for (double dk : {-0.15, 0.0, 0.15}) o.push_back({a, p, std::max(0.05, *s.toque + dk)});
        }
    return o;
}

struct Candidata {
    std::vector<Opciones>::size_type indice;
    ResultadoTiros r;
};

// Kills count first and the score only breaks ties, so 3 kills with 1000 points rank above 2 kills
// with 9000.
bool Mejor(const ResultadoTiros& a, const ResultadoTiros& b) {
    return std::tie(a.muertes, a.puntos) > std::tie(b.muertes, b.puntos);
}

struct Solucion {
    int puntos;
    Opciones sec;
};

// Fewer shots come first whatever the score: a win in 2 shots with 30000 points goes before one in
// 3 with 60000. Equal ones keep the order in which the search found them.
void Ordenar(std::vector<Solucion>& v) {
    std::stable_sort(v.begin(), v.end(), [](const Solucion& a, const Solucion& b) {
        return a.sec.size() != b.sec.size() ? a.sec.size() < b.sec.size() : a.puntos > b.puntos;
    });
}

// One run of the search. It keeps references to the evaluator and the parameters, so both must
// outlive it; Buscar uses it up within a single call.
class Busqueda {
  public:
    Busqueda(const Evaluar& e, const ParametrosBusqueda& p) : _evaluar(e), _p(p) {}

    ResultadoBusqueda Correr() {
        Profundidades();
        if (_r.cancelada) return _r;
        Ordenar(_ganadoras);
        Ordenar(_tres);
        for (const Solucion& s : _ganadoras) _r.mejorPuntos = std::max(_r.mejorPuntos, s.puntos);
        Elegir(_ganadoras, _r.ganadora, _r.ganadoraRobusta, nullptr);
        Elegir(_tres, _r.tresEstrellas, _r.tresRobusta, &_r.puntosTres);
        Avance(1.0);
        return _r;
    }

  private:
    // The batches of all stages go through here. An answer of the wrong length, such as the empty
    // one of a failed worker, counts as a cancel, because results are looked up by index; callers
    // check for that before indexing.
    std::vector<ResultadoTiros> Jugar(const std::vector<Opciones>& secuencias) {
        if (secuencias.empty() || _r.cancelada) return {};
        if (Cancelada(_p.cancelar)) {
            _r.cancelada = true;
            return {};
        }
        auto r = _evaluar(secuencias);
        if (r.size() != secuencias.size()) {
            _r.cancelada = true;
            return {};
        }
        _r.trabajos += static_cast<long long>(secuencias.size());
        return r;
    }

    void Avance(double x) {
        if (_p.progreso) _p.progreso(std::clamp(x, 0.0, 1.0));
    }

    void Profundidades() {
        std::vector<Opciones> frente = {{}};
        const auto n = _p.cola.size();
        for (std::size_t d = 0; d < n; ++d) {
            Avance(static_cast<double>(d) / static_cast<double>(n));
            std::vector<Opciones> candidatas;
            for (const Opciones& prefijo : frente)
                for (const Opcion& s : OpcionesDe(_p.cola[d])) {
                    candidatas.push_back(prefijo);
                    candidatas.back().push_back(s);
                }
            std::vector<ResultadoTiros> resultados = Jugar(candidatas);
            if (_r.cancelada) return;
            // Taken before the refined shots are appended, which would crowd the figures around
            // good shots.
            if (d == 0) Dificultad(candidatas, resultados);
            Avance((d + 0.6) / static_cast<double>(n));
            // Refinement around the most promising shots of this depth.
            std::vector<std::size_t> orden = Orden(resultados);
            std::vector<Opciones> finas;
            for (std::size_t i = 0; i < std::min<std::size_t>(orden.size(), static_cast<std::size_t>(_p.haz));
                 ++i) {
                // Only the last shot is refined; the earlier ones of the sequence stay as they
                // were kept at the depth before. The reference holds because candidatas does not
                // grow in this loop.
                const Opciones& sec = candidatas[orden[i]];
                for (const Opcion& s : Refinar(sec.back())) {
                    finas.push_back(sec);
                    finas.back().back() = s;
                }
            }
            const std::vector<ResultadoTiros> rf = Jugar(finas);
            if (_r.cancelada) return;
            candidatas.insert(candidatas.end(), finas.begin(), finas.end());
            resultados.insert(resultados.end(), rf.begin(), rf.end());
            for (std::size_t i = 0; i < candidatas.size(); ++i) {
                if (!resultados[i].gano) continue;
                _ganadoras.push_back({resultados[i].puntos, candidatas[i]});
                if (resultados[i].puntos >= kTresEstrellas)
                    _tres.push_back({resultados[i].puntos, candidatas[i]});
            }
            // One more depth would only add sequences with one more shot, so the search stops at
            // the first depth that reaches three stars. Wins below that score do not stop it.
            if (!_tres.empty()) return;
            frente.clear();
            for (std::size_t i : Orden(resultados)) {
                // A won sequence is not extended and takes no place in the beam: this check comes
                // before the count.
                if (resultados[i].gano) continue;
                if (frente.size() == static_cast<std::size_t>(_p.haz)) break;
                frente.push_back(candidatas[i]);
            }
            if (frente.empty()) return;
        }
    }

    static std::vector<std::size_t> Orden(const std::vector<ResultadoTiros>& r) {
        std::vector<std::size_t> o(r.size());
        for (std::size_t i = 0; i < o.size(); ++i) o[i] = i;
        std::stable_sort(o.begin(), o.end(), [&](std::size_t a, std::size_t b) { return Mejor(r[a], r[b]); });
        return o;
    }

    // The difficulty figures: the shares of untapped first shots of the grid that win and that kill.
    void Dificultad(const std::vector<Opciones>& c, const std::vector<ResultadoTiros>& r) {
        int n = 0, ganan = 0, matan = 0;
        for (std::size_t i = 0; i < c.size(); ++i) {
            if (c[i].back().toque) continue;
            ++n;
            ganan += r[i].gano;
            matan += r[i].muertes > 0;
        }
        _r.grid = n;
        _r.firstShotWins = n ? static_cast<double>(ganan) / n : 0;
        _r.firstShotKills = n ? static_cast<double>(matan) / n : 0;
    }

    // Still wins with every shot's aim off by 0.25° and its pull by 0.02, one way or another.
    bool Robusta(const Opciones& sec) {
        std::vector<Opciones> variantes;
        // The same error goes on every shot of the sequence, in the eight combinations other than
        // no error at all; tap delays stay exact. One lost variant is enough to fail.
        for (double da : {-0.25, 0.0, 0.25})
            for (double dp : {-0.02, 0.0, 0.02}) {
                if (da == 0 && dp == 0) continue;
                Opciones v = sec;
                for (Opcion& s : v) {
                    s.angulo += da;
                    s.tiron += dp;
                }
                variantes.push_back(std::move(v));
            }
        const auto r = Jugar(variantes);
        // A cancelled batch comes back empty, and all_of would be true for it, hence the first
        // test.
        return !r.empty() && std::all_of(r.begin(), r.end(), [](const ResultadoTiros& x) { return x.gano; });
    }

    // The first robust one of the best twelve, else the best.
    void Elegir(const std::vector<Solucion>& v, std::optional<editor::Secuencia>& out, bool& robusta,
                int* puntos) {
        if (v.empty()) return;
        const Solucion* elegida = &v.front();
        // v is already sorted, so the first robust one is also the shortest of them. At worst this
        // plays 12 * 8 = 96 more jobs.
        for (std::size_t i = 0; i < std::min<std::size_t>(v.size(), 12); ++i)
            if (Robusta(v[i].sec)) {
                elegida = &v[i];
                robusta = true;
                break;
            }
        if (_r.cancelada) return;
        out = ConTiempos(elegida->sec);
        if (puntos) *puntos = elegida->puntos;
    }

    const Evaluar& _evaluar;
    const ParametrosBusqueda& _p;
    ResultadoBusqueda _r;
    std::vector<Solucion> _ganadoras, _tres;
};

json Trabajo(const NivelObjetivo& o, int nivelHonda, const Opciones& sec) {
    json j = {{"seconds", kSegundosTrabajo},
              {"hondaLevel", nivelHonda},
              {"shots", editor::JsonSecuencia(ConTiempos(sec))}};
    if (o.archivo.empty()) {
        j["game"] = o.juego;
        j["level"] = o.nivel;
    } else {
        j["file"] = o.archivo;
    }
    return j;
}

// One batch process on its own job file, results file and data folder.
bool Lanzar(engine::ChildProcess& p, const Trabajadores& t, const std::string& trabajos,
            const std::string& resultados, const std::string& datos) {
    std::vector<std::string> args = {t.binario,   "--headless", "--batch",    trabajos,
                                     "--results", resultados,   "--data-dir", datos};
    if (!t.contenido.empty()) args.insert(args.end(), {"--content-dir", t.contenido});
    if (!t.activos.empty()) args.insert(args.end(), {"--assets-dir", t.activos});
    return p.Start(args);
}

// Waits for every worker; on cancel, ends them. True when all exited with status 0.
bool Esperar(std::vector<engine::ChildProcess>& procesos, const std::atomic<bool>* cancelar) {
    for (;;) {
        if (Cancelada(cancelar)) {
            for (engine::ChildProcess& p : procesos) p.Kill();
            return false;
        }
        bool todos = true;
        // Poll is on the left of && so that it runs for each process on each pass, even once one
        // is known to be still running.
        for (engine::ChildProcess& p : procesos) todos = p.Poll() && todos;
        if (todos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (const engine::ChildProcess& p : procesos)
        if (p.ExitStatus() != 0) return false;
    return true;
}

}  // namespace

editor::Secuencia ConTiempos(const Opciones& o) {
    editor::Secuencia s;
    for (std::size_t i = 0; i < o.size(); ++i)
        s.push_back(
            {kPrimerTiro + kEntreTiros * static_cast<double>(i), o[i].angulo, o[i].tiron, o[i].toque});
    return s;
}

ResultadoBusqueda Buscar(const Evaluar& evaluar, const ParametrosBusqueda& p) {
    return Busqueda(evaluar, p).Correr();
}

std::vector<int> ColaDeTiro(const Juego1::NivelesSo& nivel) {
    std::vector<int> cola;
    for (auto it = nivel.posicionesPersonajes.rbegin(); it != nivel.posicionesPersonajes.rend(); ++it)
        cola.push_back(static_cast<int>(it->tipoPersonaje));
    return cola;
}

Evaluar EvaluarEnProcesos(const Trabajadores& t, const NivelObjetivo& objetivo, std::string& error) {
    // t and objetivo are copied into the function, but error is held by reference, so the caller's
    // string must live as long as the function is used.
    return [t, objetivo, &error](const std::vector<Opciones>& secuencias) -> std::vector<ResultadoTiros> {
        char plantilla[] = "/tmp/resortera-busqueda-XXXXXX";
        if (!mkdtemp(plantilla)) {
            error = "cannot make a temporary folder for the search's workers";
            return {};
        }
        const fs::path carpeta = plantilla;
        // No more processes than sequences. clamp needs the upper bound to be at least 1, so the
        // list must not be empty; Jugar sees to that.
        const std::size_t n =
            std::clamp<std::size_t>(static_cast<std::size_t>(t.cantidad), 1, secuencias.size());
        std::vector<engine::ChildProcess> procesos(n);
        bool lanzados = true;
        for (std::size_t w = 0; w < n; ++w) {
            const std::string base = (carpeta / ("lote" + std::to_string(w))).string();
            {
                // The inner block closes the job file, which flushes it, before the worker starts.
                // Jobs are dealt in turn: with 10 sequences and 3 workers, worker 1 gets 1, 4 and
                // 7.
                std::ofstream f(base + ".jsonl");
                for (std::size_t i = w; i < secuencias.size(); i += n)
                    f << Trabajo(objetivo, t.nivelHonda, secuencias[i]).dump() << "\n";
            }
            fs::create_directories(base + "-datos");
            lanzados = Lanzar(procesos[w], t, base + ".jsonl", base + ".out", base + "-datos") && lanzados;
        }
        std::vector<ResultadoTiros> resultados(secuencias.size());
        const bool ok = Esperar(procesos, t.cancelar) && lanzados;
        for (std::size_t w = 0; ok && w < n; ++w) {
            std::ifstream in(carpeta / ("lote" + std::to_string(w) + ".out"));
            std::size_t i = w;
            // Line k of worker w belongs to sequence w + k * n, the inverse of the deal above, so
            // workers must write results in job order. Slots left without a line keep the default:
            // no win, no kills, no points.
            for (std::string linea; std::getline(in, linea) && i < secuencias.size(); i += n) {
                const json r = json::parse(linea, nullptr, false);
                if (r.is_discarded()) break;
                resultados[i] = {r.value("result", "") == "won",
                                 static_cast<int>(r.value("kills", json::array()).size()),
                                 r.value("score", 0)};
            }
        }
        std::error_code ec;
        fs::remove_all(carpeta, ec);
        if (!ok) {
            if (!Cancelada(t.cancelar)) error = "a worker of the search failed (" + t.binario + " --batch)";
            return {};
        }
        return resultados;
    };
}

std::string LineaResultado(const ResultadoBusqueda& r, const std::vector<int>& cola) {
    // The score decides between the first two, since a three-star sequence is also in the list of
    // wins.
    const char* resultado = r.Probado() ? "proven" : r.ganadora ? "no three stars" : "not winnable";
    json j = {{"result", resultado},
              {"queue", cola},
              {"won", r.ganadora.has_value()},
              {"robust", r.ganadoraRobusta},
              {"shotsToWin", r.ganadora ? r.ganadora->size() : 0},
              {"winning", r.ganadora ? editor::JsonSecuencia(*r.ganadora) : json::array()},
              {"threeStars", r.tresEstrellas.has_value()},
              {"threeStarsRobust", r.tresRobusta},
              {"threeStarsShots", r.tresEstrellas ? editor::JsonSecuencia(*r.tresEstrellas) : json::array()},
              {"threeStarsScore", r.puntosTres},
              {"bestScore", r.mejorPuntos},
              {"firstShotWins", r.firstShotWins},
              {"firstShotKills", r.firstShotKills},
              {"grid", r.grid},
              {"jobs", r.trabajos}};
    return j.dump();
}

}  // namespace editor
