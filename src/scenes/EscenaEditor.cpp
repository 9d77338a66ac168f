/*
 * Builds the level editor's scene and runs it: a palette on the left, tools on the right, and a
 * view where presses place, move and join objects. The level, its test play and its search live in
 * Activos(), so they outlast the scene, which is rebuilt around them. Input and buttons change the
 * edicion held there; EditorNiveles compares its state with the last drawn one and redraws on a
 * difference. A test play leaves for the game scene and comes back through VolverAlEditor. The
 * search runs on its own thread, and Update collects its result.
 */
#include "scenes/EscenaEditor.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <system_error>

#include "content/ContentLoader.h"
#include "core/EstadoPartida.h"
#include "core/Textos.h"
#include "core/TipoDeJuego.h"
#include "editor/MisNiveles.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SplineShape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "gameplay/EncuadreCamara.h"
#include "gameplay/RastroTiro.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"
#include "scenes/UIMenuComun.h"
#include "world/EscenarioJuego.h"
#include "world/LevelManagerSO.h"
#include "world/PerfilesSpline.h"

namespace escenas {
namespace {

using editor::Clase;

constexpr engine::Color kTinta{0.1f, 0.14f, 0.25f, 1.f};
constexpr float kFov = 110.f;
// Sorting orders count up from here: objects, slingshot and queue at 10, joints at 11, ground
// points at 12, the shot's trace at 13. The ground itself is at 0, so the handles stay visible
// over what they belong to.
constexpr int kOrdenObjetos = 10;
constexpr float kVistaMin = 60.f, kVistaMax = 130.f;  // the view's field of view under a pinch
// Fingers going from 390 to 400 pixels apart change the square by 160000 - 152100 = 7900, which
// narrows the view by about 0.47 degrees.
constexpr float kGradosPorPellizco = 6e-5f;           // per squared pixel the fingers' distance changes
constexpr engine::Color kColorRastro{1.f, 0.55f, 0.2f, 0.9f};  // warm, to read over sky and clouds

// Empty until the editor is first opened, then kept across scene loads. EditorNiveles and the
// search thread hold plain pointers into it, so it must not be replaced while either still uses
// the old one.
std::unique_ptr<ActivosEditor>& Activos() {
    static std::unique_ptr<ActivosEditor> a;
    return a;
}

// The button name of a palette entry: "bloque:madera_cuadrado" is "BotonPaleta_bloque_madera_cuadrado".
std::string NombreBoton(const std::string& entrada) {
    std::string n = "BotonPaleta_" + entrada;
    for (char& c : n)
        if (c == ':') c = '_';
    return n;
}

// The scene's controller: pointer input on the view, the tools, the drawing of the level.
class EditorNiveles : public engine::Component {
  public:
    static inline EditorNiveles* activo = nullptr;

    // Both are borrowed. ConstruirEscenaEditor has to set them and the widgets below before the
    // first Update, which uses them without a check.
    RecursosJuego* r = nullptr;
    ActivosEditor* a = nullptr;
    engine::GameObject* vista = nullptr;  // the drawn objects hang here
    engine::SplineShape* suelo = nullptr;
    engine::Camera* camara = nullptr;
    float zoomVista = 0;  // degrees of field of view a pinch added to the framing's, for the view alone
    engine::Text* estado = nullptr;
    engine::Slider* barra = nullptr;
    std::string entrada;  // the palette entry placed by a press on the view
    // Colocar selects, drags or places. Honda ends with the next press on the view and Pegar with
    // a press on a second object; Suelo stays on until its button is pressed again or another tool
    // or palette entry ends it.
    enum class Modo { Colocar, Honda, Suelo, Pegar } modo = Modo::Colocar;
    Juego1::PerfilesSpline perfiles;

    void OnEnable() override { activo = this; }
    void OnDisable() override {
        // A new scene's controller may have registered itself before the old one is disabled; the
        // check keeps the old one from clearing it.
        if (activo == this) activo = nullptr;
    }

    // Pellizco goes first, so a second finger calls off a pending drag or placement before Puntero
    // can act on a release. Both rest while "Mis niveles" is open, but the search and the drawing
    // go on.
    void Update() override {
        if (!misNiveles->ActiveSelf()) {
            Pellizco();
            Puntero();
        }
        Prueba();
        // Edits don't ask for a redraw: the whole state is compared with the copy taken at the
        // last drawing, so undo, a tool or ColocarEnEditor show up alike. The selection is not
        // part of that state and is compared apart.
        if (!(a->edicion.Estado() == _dibujado) || a->edicion.seleccion != _seleccionDibujada) Dibujar();
    }

    void Decir(const std::string& t) { estado->SetText(t); }

    // Runs the tool named by its button in Herramientas. A tool that works on the selection does
    // nothing without one.
    void Herramienta(const std::string& nombre) {
        editor::Edicion& e = a->edicion;
        // A copy, so the index passed on stays the same even if the edit changes the selection
        // held in Edicion.
        const auto sel = e.seleccion;
        if (nombre == "deshacer")
            Decir(Juego1::Tx(e.Deshacer() ? "editor.deshecho" : "editor.nada_que_deshacer"));
        if (nombre == "rehacer")
            Decir(Juego1::Tx(e.Rehacer() ? "editor.rehecho" : "editor.nada_que_rehacer"));
        if (nombre == "girar" && sel) e.Girar(*sel, 1);
        if (nombre == "duplicar" && sel) e.Duplicar(*sel);
        if (nombre == "borrar" && sel) e.Borrar(*sel);
        if (nombre == "pegar" && sel) {
            modo = Modo::Pegar;
            Decir(Juego1::Tx("editor.toca_para_pegar"));
        }
        if (nombre == "rejilla") {
            e.rejilla = !e.rejilla;
            Decir(Juego1::Tx(e.rejilla ? "editor.rejilla_si" : "editor.rejilla_no"));
        }
        if (nombre == "honda") {
            modo = Modo::Honda;
            Decir(Juego1::Tx("editor.toca_honda"));
        }
        if (nombre == "suelo") {
            modo = modo == Modo::Suelo ? Modo::Colocar : Modo::Suelo;
            Decir(modo == Modo::Suelo ? Juego1::Tx("editor.toca_suelo") : "");
        }
        // The queue is copied, changed and handed back whole through PonerCola, here and in the
        // two tools below. Growing stops at kMaxPersonajesPorNivel and shrinking at one entry.
        if (nombre == "colaMas" && e.Estado().cola.size() < Juego1::kMaxPersonajesPorNivel) {
            auto c = e.Estado().cola;
            c.push_back(0);
            e.PonerCola(c);
        }
        if (nombre == "colaMenos" && e.Estado().cola.size() > 1) {
            auto c = e.Estado().cola;
            c.pop_back();
            e.PonerCola(c);
        }
        if (nombre == "colaTipo") {
            auto c = e.Estado().cola;
            // Steps the last entry through types 0 to 6 and round again: 5 gives 6, and 6 gives 0.
            c.back() = (c.back() + 1) % 7;
            e.PonerCola(c);
        }
        // Other tools drop a waiting mode, so a press after "girar" doesn't still glue or move the
        // slingshot. Undo, redo and the grid are exempt, which lets ground points be undone with
        // Suelo still on.
        if (nombre != "pegar" && nombre != "honda" && nombre != "suelo" && nombre != "rejilla" &&
            nombre != "deshacer" && nombre != "rehacer")
            modo = Modo::Colocar;
    }

    // Plays the level being edited. Archivo gives a file or a LoadError, whose message is shown
    // instead of leaving the editor. probando later tells VolverAlEditor that the way back from
    // the game leads here.
    void Probar() {
        auto archivo = a->edicion.Archivo(r->contenido);
        if (auto* e = std::get_if<content::LoadError>(&archivo)) return Decir(e->message);
        const editor::ArchivoNivel& n = std::get<editor::ArchivoNivel>(archivo);
        a->probando = true;
        // The file counts games from 1 and LevelManager from 0, so game 2 is LevelManager(1).
        Juego1::EstadoPartida::Actual().nivel =
            editor::PonerNivelPropio(r->contenido.LevelManager(n.juego - 1), n.juego, n.record, n.mapa);
        engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
        engine::World::Get().LoadSceneAsync(kJuego);
    }

    // "Mis niveles": the saved levels, each to open in the editor or to play.
    void AbrirMisNiveles() {
        // Read anew at each opening, so levels saved since the last one appear.
        const editor::MisNiveles mis(engine::DataFolder(), r->contenido);
        _mis = mis.Listar();
        _pagina = 0;
        MostrarPagina();
        vacio->gameObject().SetActive(_mis.empty());
        misNiveles->SetActive(true);
    }

    // Rounds up, and an empty list still has one page: with 8 rows, 17 levels give (17 + 7) / 8 =
    // 3, and 0 levels give 7 / 8 = 0, raised to 1. filas must not be empty, as its size is the
    // divisor.
    std::size_t Paginas() const {
        return std::max<std::size_t>(1, (_mis.size() + filas.size() - 1) / filas.size());
    }

    // Turns "Mis niveles" by `paso` pages, staying within the list.
    void Pasar(int paso) {
        // Signed, since page 0 minus 1 must come out as -1 and be refused; in std::size_t it would
        // wrap round to a huge number.
        const auto p = static_cast<long long>(_pagina) + paso;
        if (p < 0 || p >= static_cast<long long>(Paginas())) return;
        _pagina = static_cast<std::size_t>(p);
        MostrarPagina();
    }

    // Fills the rows from _mis and hides those left over: with 11 levels and 8 rows, the second
    // page shows levels 8 to 10 in its first three rows. Page buttons hide at the end of the list
    // where Pasar would refuse the step.
    void MostrarPagina() {
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const std::size_t k = _pagina * filas.size() + i;
            const bool hay = k < _mis.size();
            filas[i]->SetActive(hay);
            if (hay) {
                textos[i]->SetText(_mis[k].archivo.nombre);
                detalles[i]->SetText(editor::DetalleMisNiveles(_mis[k]));
                Miniatura(*miniaturas[i], _mis[k].archivo);
            }
        }
        const bool varias = Paginas() > 1;
        atras->SetActive(varias && _pagina > 0);
        adelante->SetActive(varias && _pagina + 1 < Paginas());
        pagina->gameObject().SetActive(varias);
        pagina->SetText(std::to_string(_pagina + 1) + " / " + std::to_string(Paginas()));
    }

    // A small picture of a saved level: its objects with their own sprites, fitted into the box.
    void Miniatura(engine::RectTransform& caja, const editor::ArchivoNivel& archivo) {
        engine::World& w = engine::World::Get();
        // The box is reused at a page turn, so the previous picture goes first, even when the new
        // level has no objects.
        for (engine::Transform* t : caja.transform().Children()) w.Destroy(t->Owner());
        const editor::EstadoEdicion s =
            editor::Edicion::DesdeArchivo(archivo, r->contenido.Tablas()).Estado();
        if (s.objetos.empty()) return;
        // Framed on the structure alone: with the slingshot a wide level would shrink to a few dots.
        engine::Vec2 min = s.objetos[0].pos, max = min;
        for (const editor::Objeto& o : s.objetos) {
            // Half a unit around each position keeps the frame at least 1 by 1, so a single
            // object, or several in a straight line, causes no division by zero below.
            min = {std::min(min.x, o.pos.x - 0.5f), std::min(min.y, o.pos.y - 0.5f)};
            max = {std::max(max.x, o.pos.x + 0.5f), std::max(max.y, o.pos.y + 0.5f)};
        }
        const engine::Vec2 tam = caja.SizeDelta();
        // One scale for both axes keeps the proportions, and the smaller one makes both fit: a
        // frame 4 wide and 2 high in a box of 112 by 64 gives min(28, 32) = 28.
        const float escala = std::min(tam.x / (max.x - min.x), tam.y / (max.y - min.y));
        const engine::Vec2 centro = (min + max) * 0.5f;
        auto pieza = [&](const std::string& nombre, const engine::Sprite* sprite, engine::Vec2 pos,
                         engine::Vec2 t, float rot) {
            engine::Image& im =
                ui::Imagen(caja.gameObject(), nombre,
                           {.position = (pos - centro) * escala, .size = t * escala}, sprite, false);
            im.transform().SetEulerAngles({0, 0, rot});
        };
        for (std::size_t k = 0; k < s.objetos.size(); ++k) {
            engine::Vec2 t{1, 1};
            const engine::Sprite* sprite = SpriteDe(s.objetos[k], t);
            pieza("Objeto" + std::to_string(k), sprite, s.objetos[k].pos, t, s.objetos[k].rot);
        }
    }

    // A button knows its row on the screen, and the page supplies the rest: with 8 rows, row 2 of
    // page 1 is level 10. The search is cancelled because it belongs to the level being replaced.
    void EditarMiNivel(std::size_t fila) {
        const std::size_t i = _pagina * filas.size() + fila;
        if (i >= _mis.size()) return;
        a->CancelarPrueba();
        a->edicion = editor::Edicion::DesdeArchivo(_mis[i].archivo, r->contenido.Tablas());
        misNiveles->SetActive(false);
        // Another map's scenery: the scene is built again around the opened level.
        engine::World::Get().LoadSceneAsync(kEditor);
    }

    // The chosen level replaces the one in the editor, so VolverAlEditor will open the editor on
    // it after the play.
    void JugarMiNivel(std::size_t fila) {
        const std::size_t i = _pagina * filas.size() + fila;
        if (i >= _mis.size()) return;
        a->edicion = editor::Edicion::DesdeArchivo(_mis[i].archivo, r->contenido.Tablas());
        Probar();
        Juego1::EstadoPartida::Actual().idNivelPropio = _mis[i].id;
    }

    engine::GameObject* misNiveles = nullptr;
    // filas, textos, detalles and miniaturas run in parallel: index i is the same row in all four.
    // filas.size() is also the page size, so a row must be added to all of them together.
    std::vector<engine::GameObject*> filas;
    std::vector<engine::Text*> textos;
    std::vector<engine::Text*> detalles;  // under each name: best score, stars, proof
    std::vector<engine::RectTransform*> miniaturas;
    engine::Text* vacio = nullptr;
    engine::GameObject* atras = nullptr;  // the page buttons
    engine::GameObject* adelante = nullptr;
    engine::Text* pagina = nullptr;  // "2 / 3"

    // Saves the level under an id taken from its name. A proof goes with it when the last search
    // gave one and the level still equals the one searched. An edit since then leaves the proof
    // out; undoing that edit makes the states equal again and brings it back.
    void Guardar() {
        auto archivo = a->edicion.Archivo(r->contenido);
        if (auto* e = std::get_if<content::LoadError>(&archivo)) return Decir(e->message);
        editor::ArchivoNivel& n = std::get<editor::ArchivoNivel>(archivo);
        if (a->resultado.Probado() && a->probado == a->edicion.Estado())
            n.prueba =
                editor::Prueba{*a->resultado.ganadora, *a->resultado.tresEstrellas, a->resultado.puntosTres};
        const editor::MisNiveles mis(engine::DataFolder(), r->contenido);
        const std::string id = editor::IdDeNombre(n.nombre);
        std::string error = mis.Guardar(id, n);
        // Runs after a successful save. An error here replaces the saved message, though the level
        // file is already written.
        if (error.empty()) error = editor::OlvidarPuntos(engine::DataFolder(), id);
        Decir(error.empty()
                  ? Juego1::Tx(n.prueba ? "editor.guardado_probado" : "editor.guardado", {{"id", id}})
                  : error);
    }

    // Looks for a winning play on a separate thread, so the editor stays usable meanwhile. The
    // level goes to a file for the workers, the shared results are reset, the thread starts, and
    // Prueba later picks up the outcome.
    void Comprobar() {
        if (a->hilo.joinable() && !a->terminada) return Decir(Juego1::Tx("editor.ya_comprobando"));
        auto archivo = a->edicion.Archivo(r->contenido);
        if (auto* e = std::get_if<content::LoadError>(&archivo)) return Decir(e->message);
        // The assignment to hilo further down would end the program if the old thread were still
        // joinable, so the earlier search has to be wound up first.
        a->CancelarPrueba();
        const editor::ArchivoNivel& n = std::get<editor::ArchivoNivel>(archivo);
        // The workers read the level from a file; one in the data folder is this game's alone (the folder
        // is locked) and, starting with '.', never listed among my levels.
        a->archivoPrueba = engine::DataFolder() + "/.comprobando.json";
        if (auto s = engine::WriteFileAtomic(a->archivoPrueba, editor::TextoArchivoNivel(n)); !s.Ok())
            return Decir(s.error);
        // Guardar compares against this copy, because the level may be edited during the search.
        // The flags, error and result below must be reset before the thread starts, since it
        // writes to them.
        a->probado = a->edicion.Estado();
        a->cancelar = false;
        a->terminada = false;
        a->progreso = 0;
        a->error.clear();
        a->resultado = {};
        editor::Trabajadores t = r->trabajadores;
        // An empty path means there is no worker program to run. No thread has started yet, so
        // Prueba finds nothing to wait for.
        if (t.binario.empty()) return Decir(Juego1::Tx("editor.sin_comprobar_aqui"));
        t.cancelar = &a->cancelar;
        editor::ParametrosBusqueda p;
        p.cola = editor::ColaDeTiro(n.record);
        // The thread gets this pointer and not the controller, because a test play can take the
        // scene and its controller away while the search goes on.
        ActivosEditor* act = a;
        const editor::NivelObjetivo objetivo{n.juego, 0, a->archivoPrueba};
        try {
            act->hilo = std::thread([act, t, p, objetivo]() mutable {
                p.cancelar = &act->cancelar;
                p.progreso = [act](double x) { act->progreso = x; };
                act->resultado = editor::Buscar(editor::EvaluarEnProcesos(t, objetivo, act->error), p);
                // Set last: Prueba takes it as the sign that resultado and error are complete.
                act->terminada = true;
            });
        } catch (const std::system_error&) {
            // A platform without threads (the browser build) cannot search beside the game.
            return Decir(Juego1::Tx("editor.sin_comprobar_aqui"));
        }
        barra->gameObject().SetActive(true);
        Decir(Juego1::Tx("editor.comprobando"));
    }

    void CancelarComprobar() {
        if (!a->hilo.joinable()) return;
        a->CancelarPrueba();
        barra->gameObject().SetActive(false);
        Decir(Juego1::Tx("editor.comprobacion_cancelada"));
    }

  private:
    // Turns presses into edits. A press decides what the gesture is and notes it in _arrastre,
    // _puntoSuelo or _colocar; the release carries it out. Edicion thus gets one change per drag,
    // not one per frame, and Pellizco can call a gesture off by clearing the notes. Presses are
    // handled before releases, so both in one frame still work.
    void Puntero() {
        const engine::Vec2 pantalla = engine::Input::PointerPosition();
        // The view is the band between the palette (left) and the tools (right), less the buttons and
        // labels over it: a press on "Guardar" places nothing under it.
        const float ancho = static_cast<float>(engine::Display::Width());
        // On a screen 1920 wide the band runs from about 269 to 1613 pixels. It is worked out
        // afresh each frame, so a placement released over the palette or a button is dropped.
        const bool enVista =
            pantalla.x > ancho * 0.14f && pantalla.x < ancho * 0.84f && !engine::UI::Raycast(pantalla);
        engine::Camera* cam = engine::Camera::Main();
        if (!cam) return;
        const engine::Vec2 p = cam->ScreenToWorldOnPlane(pantalla).xy();
        editor::Edicion& e = a->edicion;
        if (engine::Input::PointerWentDown() && enVista) {
            _arrastre.reset();
            _puntoSuelo.reset();
            _colocar = false;
            const auto hit = e.ObjetoEn(p);
            if (modo == Modo::Honda) {
                e.PonerHonda(p);
                modo = Modo::Colocar;
            } else if (modo == Modo::Suelo) {
                // A press on a ground point picks it up to drag; anywhere else adds one.
                _puntoSuelo = e.PuntoSueloEn(p);
                if (!_puntoSuelo) e.AgregarPuntoSuelo(p);
            } else if (modo == Modo::Pegar && hit && e.seleccion) {
                // The mode ends whether or not the two could be joined; another try begins at the
                // button.
                Decir(Juego1::Tx(e.Pegar(*e.seleccion, *hit) ? "editor.pegados" : "editor.solo_dos_bloques"));
                modo = Modo::Colocar;
            } else if (hit) {
                e.seleccion = hit;
                // The point pressed, not the object's centre, so the object moves by the pointer's
                // travel and doesn't jump to it: pressed at x 3.2 and released at 5.2, a block at
                // 3 goes to 5.
                _arrastre = p;
            } else if (!entrada.empty()) {
                _colocar = true;  // on release: a second finger may still make this a pinch
            } else {
                e.seleccion.reset();
            }
        }
        if (engine::Input::PointerWentUp() && _colocar) {
            if (enVista) e.Colocar(r->contenido.Tablas(), entrada, p);
            _colocar = false;
        }
        // The index is checked again because the ground may have lost points since the press. A
        // release within 0.1 units of the point (0.01 squared) changes nothing; beyond that the
        // point goes to the pointer itself.
        if (engine::Input::PointerWentUp() && _puntoSuelo && *_puntoSuelo < e.Estado().suelo.size()) {
            if (const engine::Vec2 d = p - e.Estado().suelo[*_puntoSuelo]; d.x * d.x + d.y * d.y > 0.01f)
                e.PonerPuntoSuelo(*_puntoSuelo, p);
            _puntoSuelo.reset();
        }
        if (engine::Input::PointerWentUp() && _arrastre && e.seleccion) {
            const engine::Vec2 d = p - *_arrastre;
            // A travel of 0.1 units or less counts as a plain selection, so a shaky tap leaves the
            // level as it was.
            if (d.x * d.x + d.y * d.y > 0.01f)
                e.Mover(*e.seleccion, e.Estado().objetos[*e.seleccion].pos + d);
            _arrastre.reset();
        }
    }

    // Follows the search from the game's own thread. joinable() stands for a search not yet
    // collected, and join() ends that, so each result is announced once.
    void Prueba() {
        if (!a->hilo.joinable()) return;
        barra->SetValue(static_cast<float>(a->progreso.load()));
        if (!a->terminada) return;
        a->hilo.join();
        barra->gameObject().SetActive(false);
        const app_resultado& res = a->resultado;
        // After an error or a cancelled search a missing win proves nothing about the level, so
        // both are ruled out before the verdict.
        if (!a->error.empty()) return Decir(a->error);
        if (res.cancelada) return Decir(Juego1::Tx("editor.comprobacion_cancelada"));
        // A proven result has a ganadora too, so it must be tested before the plain win.
        Decir(res.Probado()  ? Juego1::TxN("editor.probado", static_cast<long long>(res.ganadora->size()),
                                           {{"puntos", std::to_string(res.puntosTres)}})
              : res.ganadora ? Juego1::Tx("editor.sin_tres_estrellas")
                             : Juego1::Tx("editor.no_se_gana"));
    }
    using app_resultado = editor::ResultadoBusqueda;

    // Gives the sprite and writes its size in world units to tamano, which keeps the caller's
    // value if no case matches. tipo is an index into the table of its own clase, so the two must
    // be read together.
    const engine::Sprite* SpriteDe(const editor::Objeto& o, engine::Vec2& tamano) const {
        const content::ContentRegistry& c = r->contenido;
        const auto t = static_cast<std::size_t>(o.tipo);
        switch (o.clase) {
            case Clase::Bloque:
                tamano = c.TablaBloques()[t]->tamanoSprite;
                return c.TablaBloques()[t]->spriteBase;
            case Clase::Enemigo:
                tamano = c.TablaEnemigos()[t]->tamanoSprite;
                return c.TablaEnemigos()[t]->spriteEnemigos[0];
            case Clase::Globo:
                tamano = c.TablaGlobos()[t]->tamanoSprite;
                return c.TablaGlobos()[t]->spriteGlobo;
            case Clase::Caramelo:
                tamano = c.TablaColeccionables()[t]->tamanoSprite;
                return c.TablaColeccionables()[t]->spriteBase;
            case Clase::Cesped:
                tamano = c.TablaGrass()[t]->tamanoSprite;
                return c.TablaGrass()[t]->sprite;
            case Clase::Tanque:
                tamano = {1.0f, 1.3f};
                return ui::Sprite("sprites/tanques/tanque.svg");
            case Clase::Agua:
                tamano = {4, 2};
                return ui::Sprite("sprites/agua/agua.svg");
        }
        return nullptr;
    }

    // Hangs the piece under vista, which is how Dibujar finds and destroys it at the next drawing.
    // The renderer is returned for callers that tint it.
    engine::SpriteRenderer& Pieza(const std::string& nombre, const engine::Sprite* s, engine::Vec2 pos,
                                  engine::Vec2 tam, float rot, int orden) {
        engine::GameObject& g = engine::World::Get().CreateObject(nombre, vista);
        g.transform().SetPosition({pos.x, pos.y, 0});
        g.transform().SetEulerAngles({0, 0, rot});
        auto& sr = g.AddComponent<engine::SpriteRenderer>();
        sr.SetSprite(s);
        sr.SetSize(tam);
        sr.SetSortingOrder(orden);
        return sr;
    }

    // Draws the level from nothing each time, which spares matching old pieces to changed objects.
    // It runs on a change, not each frame, because _dibujado and _seleccionDibujada are brought up
    // to date at the end.
    void Dibujar() {
        const editor::EstadoEdicion& s = a->edicion.Estado();
        engine::World& w = engine::World::Get();
        // Copied first, so destroying the objects can't change the list under the loop.
        const std::vector<engine::Transform*> viejos = vista->transform().Children();
        for (engine::Transform* t : viejos) w.Destroy(t->Owner());
        for (std::size_t i = 0; i < s.objetos.size(); ++i) {
            const editor::Objeto& o = s.objetos[i];
            engine::Vec2 tam{1, 1};
            const engine::Sprite* sprite = SpriteDe(o, tam);
            auto& sr = Pieza("Objeto" + std::to_string(i), sprite, o.pos, tam, o.rot, kOrdenObjetos);
            if (a->edicion.seleccion == i) sr.SetColor({1.f, 0.85f, 0.4f, 1.f});
            // pegadoA is the index of the object this one is glued to, negative for none.
            if (o.pegadoA >= 0 && static_cast<std::size_t>(o.pegadoA) < s.objetos.size()) {
                // A joint shows as a dot halfway between the two glued blocks.
                const engine::Vec2 m = (o.pos + s.objetos[static_cast<std::size_t>(o.pegadoA)].pos) * 0.5f;
                Pieza("Junta" + std::to_string(i), ui::Sprite("sprites/honda/punto_trayectoria.svg"), m,
                      {0.3f, 0.3f}, 0, kOrdenObjetos + 1);
            }
        }
        Pieza("Honda", ui::Sprite("sprites/honda/marco_atras.svg"), s.honda + engine::Vec2{0, 1.1f},
              {1.0f, 2.2f}, 0, kOrdenObjetos);
        // With the slingshot at x 0 the queue stands at -2, -3.1, -4.2 and so on, its first entry
        // nearest. The type's number is part of the sprite's file name, so a new type needs a file
        // to match.
        for (std::size_t i = 0; i < s.cola.size(); ++i)
            Pieza("Cola" + std::to_string(i),
                  ui::Sprite("sprites/personajes/" + std::to_string(s.cola[i]) + "_cuerpo.svg"),
                  {s.honda.x - 2.0f - 1.1f * static_cast<float>(i), s.honda.y + 0.5f}, {1, 1}, 0,
                  kOrdenObjetos);
        for (std::size_t i = 0; i < s.suelo.size(); ++i)
            Pieza("PuntoSuelo" + std::to_string(i), ui::Sprite("sprites/honda/punto_trayectoria.svg"),
                  s.suelo[i], {0.35f, 0.35f}, 0, kOrdenObjetos + 2);
        // The last test play's shot, as its trace showed it in the game.
        const std::vector<engine::Vec2>& rastro = a->edicion.Rastro();
        for (std::size_t i = 0; i < rastro.size(); ++i) {
            const float t =
                i % 2 == 0 ? Juego1::RastroTiro::kTamanoGrande : Juego1::RastroTiro::kTamanoPequeno;
            Pieza("Rastro" + std::to_string(i), ui::Sprite("sprites/honda/punto_trayectoria.svg"), rastro[i],
                  {t, t}, 0, kOrdenObjetos + 3)
                .SetColor(kColorRastro);
        }
        DibujarSuelo(s);
        Encuadrar(s);
        _dibujado = s;
        _seleccionDibujada = a->edicion.seleccion;
    }

    // A pinch (the wheel on a desktop) zooms the view, not the level: fingers apart come closer. The
    // ground line stays put on screen, so the ground and what stands on it stay in sight.
    void Pellizco() {
        float d = 0;
        if (engine::Input::TouchCount() == 2) {
            const engine::Touch t0 = engine::Input::GetTouch(0), t1 = engine::Input::GetTouch(1);
            // The squared distance now less the one a frame ago, position minus delta being the
            // earlier position. Positive means the fingers moved apart.
            d = (t0.position - t1.position).SqrLength() -
                ((t0.position - t0.delta) - (t1.position - t1.delta)).SqrLength();
            _arrastre.reset();  // the first finger was pinching, not dragging nor placing
            _puntoSuelo.reset();
            _colocar = false;
        } else {
            d = engine::Input::WheelPinch();
        }
        if (d == 0) return;
        const float encuadre = a->edicion.Estado().campoVision;
        // The limits are for the whole view, so the framing is taken off them: with campoVision
        // 110, zoomVista may run from -50 to 20, which gives 60 to 130.
        zoomVista =
            std::clamp(zoomVista - d * kGradosPorPellizco, kVistaMin - encuadre, kVistaMax - encuadre);
        // The zoom is not part of the level's state, so Update would not notice it and redraw.
        Encuadrar(a->edicion.Estado());
    }

    // The view is the level's framing (the camera the game opens it with), zoomed by a pinch.
    void Encuadrar(const editor::EstadoEdicion& s) {
        if (!camara) return;
        const float vista = s.campoVision + zoomVista;
        // Half the height seen in the plane z = 0: the distance times the tangent of half the
        // angle, in radians. The minus sign makes it positive for a camera at negative z.
        auto media = [](float fov) {
            return -Juego1::EncuadreCamara::kProfundidad * std::tan(fov * 0.5f * 3.14159265f / 180.f);
        };
        // The slingshot's height stays where the framing shows it on screen.
        const float y0 = Juego1::EncuadreCamara::Altura(s.campoVision, -3.f, 1.5f);
        // u is the slingshot's height on screen as a share of the half view, 0 in the middle and
        // -1 at the bottom edge. With u at -0.5 and the slingshot at height 0, a half view of 10
        // puts the camera at 5 and one of 5 puts it at 2.5. Without zoom, y comes out as y0.
        const float u = (s.honda.y - y0) / media(s.campoVision);
        const float y = s.honda.y - u * media(vista);
        camara->transform().SetPosition({s.camaraX, y, Juego1::EncuadreCamara::kProfundidad});
        camara->SetFieldOfView(vista);
    }

    void DibujarSuelo(const editor::EstadoEdicion& s) {
        engine::Spline& sp = suelo->spline();
        sp.Clear();
        int k = 0;
        for (engine::Vec2 p : s.suelo) sp.InsertPointAt(k++, p);
        if (!s.suelo.empty()) {
            // Closes the line into an area: down under the last point, then back under the first,
            // so the two sides don't cross. A line from (0, 0) to (10, 1) gets (10, -20) and (0,
            // -20).
            sp.InsertPointAt(k++, {s.suelo.back().x, -20});
            sp.InsertPointAt(k++, {s.suelo.front().x, -20});
        }
        suelo->BakeMesh();
    }

    // Drawn once at the first frame: nothing matches an empty outline and queue.
    std::vector<editor::EntradaMisNiveles> _mis;
    std::size_t _pagina = 0;  // of "Mis niveles", one row of it per row of the screen
    editor::EstadoEdicion _dibujado = [] {
        editor::EstadoEdicion v;
        v.suelo.clear();
        v.cola.clear();
        return v;
    }();
    std::optional<std::size_t> _seleccionDibujada;
    // World point where the press on an object began; empty when none is being dragged.
    std::optional<engine::Vec2> _arrastre;
    std::optional<std::size_t> _puntoSuelo;  // the ground point being dragged
    bool _colocar = false;                   // a press on empty view places the palette entry where it lifts
};

engine::Button& BotonTexto(engine::GameObject& padre, const std::string& nombre, engine::Vec2 pos,
                           const std::string& texto,
                           const std::string& sprite = "sprites/ui/boton_alargado_azul.svg") {
    return ui::BotonConTexto(padre, nombre, {.anchor = {1, 1}, .position = pos, .size = {240, 78}}, sprite,
                             texto, 34);
}

void Herramientas(engine::GameObject& canvas, EditorNiveles& ed) {
    struct H {
        const char* boton;
        const char* texto;  // a key of content/textos
        const char* herramienta;
    };
    const H hs[] = {{"BotonDeshacer", "editor.deshacer", "deshacer"},
                    {"BotonRehacer", "editor.rehacer", "rehacer"},
                    {"BotonGirar", "editor.girar", "girar"},
                    {"BotonDuplicar", "editor.duplicar", "duplicar"},
                    {"BotonBorrar", "editor.borrar", "borrar"},
                    {"BotonPegar", "editor.pegar", "pegar"},
                    {"BotonRejilla", "editor.rejilla", "rejilla"},
                    {"BotonHonda", "editor.honda", "honda"},
                    {"BotonSuelo", "editor.suelo", "suelo"},
                    {"BotonColaMas", "editor.cola_mas", "colaMas"},
                    {"BotonColaMenos", "editor.cola_menos", "colaMenos"},
                    {"BotonColaTipo", "editor.cola_tipo", "colaTipo"}};
    // Twelve buttons 82 apart end at -60 - 11 * 82 = -962, and half a button more reaches -1001. A
    // thirteenth would reach -1083, past the foot of a canvas 1080 high.
    float y = -60;
    for (const H& h : hs) {
        // The listener keeps its own copy of the name. It must be one that
        // EditorNiveles::Herramienta tests for; an unknown name would merely set the mode back to
        // Colocar.
        const std::string herramienta = h.herramienta;
        BotonTexto(canvas, h.boton, {-135, y}, Juego1::Tx(h.texto)).onClick.AddListener([&ed, herramienta] {
            ed.Herramienta(herramienta);
        });
        y -= 82;
    }
    // The level's own actions along the top of the view.
    struct A {
        const char* boton;
        const char* texto;  // a key of content/textos
        const char* sprite;
        std::function<void()> hacer;
    };
    const A acciones[] = {
        {"BotonProbar", "editor.probar", "sprites/ui/boton_alargado_verde.svg", [&ed] { ed.Probar(); }},
        {"BotonComprobar", "editor.comprobar", "sprites/ui/boton_alargado_naranja.svg",
         [&ed] { ed.Comprobar(); }},
        {"BotonGuardarNivel", "editor.guardar", "sprites/ui/boton_alargado_verde.svg",
         [&ed] { ed.Guardar(); }},
        {"BotonSalirEditor", "editor.salir", "sprites/ui/boton_alargado_rojo.svg", [&ed] {
             // Stops the search before leaving. The level stays in Activos() until AbrirEditor
             // puts a new one there.
             ed.a->CancelarPrueba();
             engine::World::Get().LoadSceneAsync(kMenu);
         }}};
    // Between the palette and the tools even on a 4:3 screen.
    float x = -370;
    for (const A& a : acciones) {
        ui::BotonConTexto(canvas, a.boton, {.anchor = {0.5f, 1}, .position = {x, -60}, .size = {220, 74}},
                          a.sprite, Juego1::Tx(a.texto), 28)
            .onClick.AddListener(a.hacer);
        x += 240;
    }
    // The level's framing, under the actions: the view follows it.
    struct E {
        const char* boton;
        const char* texto;
        // The change made by one press. A smaller field of view comes closer, hence -2 for "+".
        float dx, dFov;
    };
    const E encuadre[] = {{"BotonCamaraIzquierda", "<", -1, 0},
                          {"BotonCamaraDerecha", ">", 1, 0},
                          {"BotonCamaraAcercar", "+", 0, -2},
                          {"BotonCamaraAlejar", "−", 0, 2}};
    ui::Etiqueta(canvas, "Camara", {.anchor = {0.5f, 1}, .position = {-250, -150}, .size = {160, 56}},
                 Juego1::Tx("editor.camara"), 30, kTinta);
    x = -130;
    for (const E& e : encuadre) {
        const float dx = e.dx, dFov = e.dFov;
        ui::BotonConTexto(canvas, e.boton, {.anchor = {0.5f, 1}, .position = {x, -150}, .size = {68, 68}},
                          "sprites/ui/boton_redondo_azul.svg", e.texto, 36)
            .onClick.AddListener([&ed, dx, dFov] {
                ed.zoomVista = 0;  // the view goes back to the framing it changes
                ed.a->edicion.MoverEncuadre(dx, dFov);
            });
        x += 80;
    }
}

// Makes a button for each palette entry. Pressing one picks the entry and the mode; the object
// itself appears with the next press on the view, in Puntero.
void PaletaUI(engine::GameObject& canvas, EditorNiveles& ed, const content::ContentRegistry& c) {
    const auto paleta = editor::Paleta(c.Tablas());
    // Two columns down the left edge; the rows close up so the last one stays on a 1080-high canvas.
    const float filas = std::ceil(static_cast<float>(paleta.size()) / 2.f);
    // 40 entries make 20 rows, so the step shrinks to 1030 / 20 = 51.5 and the last row sits at
    // -60 - 19 * 51.5 = -1038.5. With 26 entries, 1030 / 13 is about 79, and the step stays at 76.
    const float paso = std::min(76.f, 1030.f / filas);
    for (std::size_t i = 0; i < paleta.size(); ++i) {
        const auto o = paleta[i];
        // The remainder picks the column and the quotient the row: entry 5 goes to the right
        // column, third row.
        const engine::Vec2 pos{70.f + 120.f * static_cast<float>(i % 2),
                               -60.f - paso * static_cast<float>(i / 2)};
        engine::RectTransform& fondo =
            ui::Elemento(canvas, "Casilla" + std::to_string(i),
                         {.anchor = {0, 1}, .position = pos, .size = {110, paso - 6.f}});
        engine::AddImage(fondo, nullptr, false).SetColor({1, 1, 1, 0.55f});
        const engine::Sprite* s = nullptr;
        // Covers the same classes as EditorNiveles::SpriteDe. A class added to one needs its case
        // in the other; without it the button here has no picture.
        switch (o.clase) {
            case Clase::Bloque:
                s = c.TablaBloques()[static_cast<std::size_t>(o.tipo)]->spriteBase;
                break;
            case Clase::Enemigo:
                s = c.TablaEnemigos()[static_cast<std::size_t>(o.tipo)]->spriteEnemigos[0];
                break;
            case Clase::Globo:
                s = c.TablaGlobos()[static_cast<std::size_t>(o.tipo)]->spriteGlobo;
                break;
            case Clase::Caramelo:
                s = c.TablaColeccionables()[static_cast<std::size_t>(o.tipo)]->spriteBase;
                break;
            case Clase::Cesped:
                s = c.TablaGrass()[static_cast<std::size_t>(o.tipo)]->sprite;
                break;
            case Clase::Tanque:
                s = ui::Sprite("sprites/tanques/tanque.svg");
                break;
            case Clase::Agua:
                s = ui::Sprite("sprites/agua/agua.svg");
                break;
        }
        // The listener keeps the entry as the palette spells it, with its ':', since that is the
        // form Colocar gets; NombreBoton's version is for the button alone.
        const std::string nombre = paleta[i].nombre;
        ui::Boton(fondo.gameObject(), NombreBoton(nombre), {.size = {96, paso - 16.f}}, s)
            .onClick.AddListener([&ed, nombre] {
                ed.entrada = nombre;
                ed.modo = EditorNiveles::Modo::Colocar;
                ed.Decir(Juego1::Tx("editor.toca_para_colocar", {{"tipo", nombre}}));
            });
    }
}

// The eighth row lies at 282 - 7 * 74 = -236. A ninth would fall at -310, on top of the page
// buttons at -318.
constexpr std::size_t kFilasMisNiveles = 8;

// Builds the hidden list of saved levels once, with empty rows. It hands the widgets to the
// controller, whose MostrarPagina fills them at each opening or page turn.
void MisNivelesUI(engine::GameObject& canvas, EditorNiveles& ed) {
    engine::RectTransform& velo = engine::CreateStretchedElement(canvas, "PantallaMisNiveles");
    engine::AddImage(velo, nullptr, false).SetColor({0.02f, 0.05f, 0.12f, 0.6f});  // takes every other press
    engine::RectTransform& panel =
        ui::Panel(velo.gameObject(), "Panel", {.size = {1100, 900}}, "sprites/ui/panel_menu.svg");
    ui::Etiqueta(panel.gameObject(), "Titulo", {.position = {0, 370}, .size = {900, 90}},
                 Juego1::Tx("editor.mis_niveles"), 60, kTinta);
    ed.vacio = &ui::Etiqueta(panel.gameObject(), "Vacio", {.position = {0, 0}, .size = {900, 80}},
                             Juego1::Tx("editor.sin_niveles"), 40, kTinta);
    // Rows, page buttons and all stay inside the panel's frame (about 490 either side of the centre,
    // 370 below it).
    for (std::size_t i = 0; i < kFilasMisNiveles; ++i) {
        const float y = 282.f - 74.f * static_cast<float>(i);
        engine::RectTransform& fila = ui::Elemento(panel.gameObject(), "Fila" + std::to_string(i),
                                                   {.position = {0, y}, .size = {1000, 72}});
        engine::Image& marco = ui::Imagen(fila.gameObject(), "Miniatura",
                                          {.position = {-420, 0}, .size = {112, 64}}, nullptr, false);
        marco.SetColor({0.55f, 0.75f, 0.95f, 0.5f});  // a patch of sky behind the structure
        // Miniatura reads the box's size from this transform and hangs the picture's pieces under
        // it.
        ed.miniaturas.push_back(marco.gameObject().GetComponent<engine::RectTransform>());
        ed.textos.push_back(&ui::Etiqueta(fila.gameObject(), "Nombre",
                                          {.position = {-129, 16}, .size = {446, 40}}, "", 32, kTinta,
                                          engine::TextAlignment::MiddleLeft));
        ed.detalles.push_back(&ui::Etiqueta(fila.gameObject(), "Detalle",
                                            {.position = {-129, -20}, .size = {446, 32}}, "", 24, kTinta,
                                            engine::TextAlignment::MiddleLeft));
        ui::BotonConTexto(fila.gameObject(), "BotonEditarMiNivel" + std::to_string(i),
                          {.position = {190, 0}, .size = {180, 66}}, "sprites/ui/boton_alargado_azul.svg",
                          Juego1::Tx("editor.editar"), 30)
            .onClick.AddListener([&ed, i] { ed.EditarMiNivel(i); });
        ui::BotonConTexto(fila.gameObject(), "BotonJugarMiNivel" + std::to_string(i),
                          {.position = {380, 0}, .size = {180, 66}}, "sprites/ui/boton_alargado_verde.svg",
                          Juego1::Tx("editor.jugar"), 30)
            .onClick.AddListener([&ed, i] { ed.JugarMiNivel(i); });
        ed.filas.push_back(&fila.gameObject());
    }
    // Page buttons: the list is read in pages of the screen's rows.
    engine::Button& atras = ui::BotonConTexto(
        panel.gameObject(), "BotonMisNivelesAtras", {.position = {-370, -318}, .size = {200, 70}},
        "sprites/ui/boton_alargado_azul.svg", Juego1::Tx("editor.anterior"), 30);
    atras.onClick.AddListener([&ed] { ed.Pasar(-1); });
    ed.atras = &atras.gameObject();
    engine::Button& adelante = ui::BotonConTexto(
        panel.gameObject(), "BotonMisNivelesAdelante", {.position = {370, -318}, .size = {200, 70}},
        "sprites/ui/boton_alargado_azul.svg", Juego1::Tx("editor.siguiente"), 30);
    adelante.onClick.AddListener([&ed] { ed.Pasar(1); });
    ed.adelante = &adelante.gameObject();
    ed.pagina = &ui::Etiqueta(panel.gameObject(), "Pagina", {.position = {-200, -318}, .size = {120, 56}}, "",
                              30, kTinta);
    ui::BotonConTexto(panel.gameObject(), "BotonCerrarMisNiveles", {.position = {0, -318}, .size = {300, 76}},
                      "sprites/ui/boton_alargado_rojo.svg", Juego1::Tx("editor.cerrar"), 36)
        .onClick.AddListener([&ed] { ed.misNiveles->SetActive(false); });
    ed.misNiveles = &velo.gameObject();
    velo.gameObject().SetActive(false);
}

}  // namespace

// juego counts from 0 here and from 1 in ActivosEditor. The new object discards the level, trace
// and search result of the previous one.
void AbrirEditor(RecursosJuego& r, int juego, int mapa) {
    (void)r;
    Activos() = std::make_unique<ActivosEditor>(juego + 1, mapa);
    engine::World::Get().LoadSceneAsync(kEditor);
}

// Returns false when no test play began in the editor, which leaves the choice of the next scene
// to the caller. Clearing probando makes a second call return false as well.
bool VolverAlEditor(RecursosJuego&) {
    if (!Activos() || !Activos()->probando) return false;
    Activos()->probando = false;
    Activos()->edicion.PonerRastro(Juego1::RastroTiro::UltimoRastro());
    engine::World::Get().LoadSceneAsync(kEditor);
    return true;
}

// Places an object without the pointer. Returns false when no editor scene is open; otherwise the
// result is Edicion's own, and Update draws the change.
bool ColocarEnEditor(const std::string& kind, float x, float y, float rot) {
    EditorNiveles* ed = EditorNiveles::activo;
    return ed && ed->a->edicion.Colocar(ed->r->contenido.Tablas(), kind, {x, y}, rot);
}

void ConstruirEscenaEditor(RecursosJuego& r) {
    // Covers a scene loaded without AbrirEditor: the current game, with map 0.
    if (!Activos())
        Activos() = std::make_unique<ActivosEditor>(Juego1::TipoDeJuego::TipoDeJuegoIndex() + 1, 0);
    ActivosEditor& a = *Activos();
    engine::World& world = engine::World::Get();
    const int juego = a.edicion.Juego() - 1;
    Juego1::LevelManagerSO* catalogo = &r.contenido.LevelManager(juego);
    // The scenery reads the map from the current level: the editor's level stands in the own-level slot.
    Juego1::EstadoPartida::Actual().nivelPropio = catalogo->nivelesDelContenido >= 0
                                                      ? catalogo->nivelesDelContenido
                                                      : static_cast<int>(catalogo->nivelesSo.size());
    Juego1::EstadoPartida::Actual().juegoNivelPropio = juego;
    Juego1::EstadoPartida::Actual().mapaNivelPropio = a.edicion.Mapa();
    // The own-level slot's index is nivelesDelContenido when that is not negative, otherwise the
    // length of the list: with 30 levels and -1 it is 30, one past the last. These fields must be
    // set before CrearEscenario, which relies on them.
    Juego1::EstadoPartida::Actual().nivel = Juego1::EstadoPartida::Actual().nivelPropio;

    world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& camara = world.CreateObject("MainCamera");
    camara.SetTag("MainCamera");
    // An opening position for the scenery to be built with; the first Dibujar moves the camera to
    // the level's own framing.
    camara.transform().SetPosition(
        {2.5f, Juego1::EncuadreCamara::Altura(kFov, -3.f, 1.5f), Juego1::EncuadreCamara::kProfundidad});
    auto& lente = camara.AddComponent<engine::Camera>();
    lente.SetFieldOfView(kFov);
    lente.SetBackgroundColor({0.55f, 0.8f, 0.98f, 1.f});
    Juego1::CrearEscenario({.levelManagerSO = catalogo,
                            .assets = content::DefaultAssetsDir(),
                            .recursos = &r.escenaJuego->escenario,
                            .camara = &lente,
                            .pieFondo = Juego1::EncuadreCamara::kBandaSuelo * 0.6f,
                            .corteAlPie = 0.8f});

    engine::GameObject& raiz = world.CreateObject("EditorNiveles");
    auto& ed = raiz.AddComponent<EditorNiveles>();
    ed.camara = &lente;
    ed.r = &r;
    ed.a = &a;
    ed.vista = &world.CreateObject("Vista", &raiz);
    engine::GameObject& suelo = world.CreateObject("Suelo", &raiz);
    ed.suelo = &suelo.AddComponent<engine::SplineShape>();
    ed.suelo->SetSortingOrder(0);
    ed.perfiles._assets = content::DefaultAssetsDir();
    const auto& perfiles = catalogo->terrainShapes;
    const auto mapa = static_cast<std::size_t>(a.edicion.Mapa());
    // A map without a terrain shape of its own takes the game's first profile, so PerfilesTerreno
    // must hold at least one.
    ed.suelo->SetProfile(ed.perfiles.De(
        mapa < perfiles.size() ? perfiles[mapa] : &r.contenido.PerfilesTerreno(juego).front()));

    engine::GameObject& canvas = world.CreateObject("CanvasEditor");
    canvas.AddComponent<engine::Canvas>();
    PaletaUI(canvas, ed, r.contenido);
    Herramientas(canvas, ed);
    ed.estado = &ui::Etiqueta(
        canvas, "Estado", {.anchor = {0.5f, 0}, .position = {100, 60}, .size = {660, 70}}, "", 32, kTinta);
    ed.barra =
        &ui::Barra(canvas, "BarraComprobar", {.anchor = {0.5f, 0}, .position = {0, 130}, .size = {560, 26}},
                   {0.95f, 0.6f, 0.15f, 1.f});
    ui::BotonConTexto(ed.barra->gameObject(), "BotonCancelarComprobar",
                      {.position = {360, 0}, .size = {150, 60}}, "sprites/ui/boton_alargado_rojo.svg",
                      Juego1::Tx("editor.cancelar"), 30)
        .onClick.AddListener([&ed] { ed.CancelarComprobar(); });
    // The search lives in ActivosEditor and may still be running when the scene is built again
    // after a test play, so the bar has to show at once. Its cancel button is a child and appears
    // with it.
    ed.barra->gameObject().SetActive(a.hilo.joinable());
    ui::BotonConTexto(canvas, "BotonMisNiveles",
                      {.anchor = {0.5f, 0}, .position = {-370, 60}, .size = {200, 74}},
                      "sprites/ui/boton_alargado_azul.svg", Juego1::Tx("editor.mis_niveles"), 26)
        .onClick.AddListener([&ed] { ed.AbrirMisNiveles(); });
    MisNivelesUI(canvas, ed);
}

}  // namespace escenas
