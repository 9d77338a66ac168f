// The layout check the screen tests rely on: it names each kind of fault on a small screen built for
// it, and passes the same screen laid out cleanly.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "engine/ui/UIBuilder.h"
#include "support/Maquetacion.h"

using namespace engine;

namespace {

class Maquetacion : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        OpenScreen(960, 540);
        canvas = &World::Get().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        engine::Image& fondo = AddImage(CreateStretchedElement(*canvas, "Fondo"), nullptr);
        fondo.SetColor({1.f, 0.97f, 0.88f, 1});  // cream
    }
    Text& Texto(const char* nombre, Vec2 pos, Vec2 size, const char* texto,
                Color color = {0.2f, 0.1f, 0.05f, 1}) {
        Text& t =
            AddLabel(CreateUIElement(*canvas, nombre, {{0.5f, 0.5f}, {0.5f, 0.5f}, pos, size}), texto, 40.f);
        t.SetColor(color);
        t.SetWrap(false);
        return t;
    }
    engine::Image& Caja(const char* nombre, Vec2 pos, Vec2 size, Color color) {
        engine::Image& i =
            AddImage(CreateUIElement(*canvas, nombre, {{0.5f, 0.5f}, {0.5f, 0.5f}, pos, size}), nullptr);
        i.SetColor(color);
        return i;
    }
    // The faults of the screen as it stands, after the frame that lays its texts out.
    static std::vector<std::string> Fallos() {
        ImageRGBA frame;
        EXPECT_TRUE(Renderer::ReadFrame(frame));
        std::vector<Text*> textos;
        for (const UIDrawn& d : UI::Drawn())
            if (auto* t = dynamic_cast<Text*>(d.graphic)) textos.push_back(t);
        for (Text* t : textos) t->SetEnabled(false);
        EXPECT_TRUE(Renderer::ReadFrame(frame));
        for (Text* t : textos) t->SetEnabled(true);
        return testing_support::RevisarMaquetacion(frame);
    }
    static bool Nombra(const std::vector<std::string>& fallos, const std::string& quien,
                       const std::string& que) {
        for (const std::string& f : fallos)
            if (f.find(quien) != std::string::npos && f.find(que) != std::string::npos) return true;
        return false;
    }

    GameObject* canvas = nullptr;
};

TEST_F(Maquetacion, ACleanScreenHasNoFault) {
    Caja("Placa", {0, 0}, {600, 200}, {0.3f, 0.5f, 0.9f, 1});
    Texto("Titulo", {0, 150}, {600, 60}, "Resortera");
    Texto("EnLaPlaca", {0, 0}, {500, 60}, "Jugar", {1, 1, 1, 1});
    EXPECT_EQ(Fallos(), std::vector<std::string>{});
}

TEST_F(Maquetacion, EachKindOfFaultIsNamed) {
    Texto("Ancho", {0, 200}, {120, 60}, "Demasiado largo");
    Texto("Borde", {-900, -100}, {300, 60}, "Cortado");
    Texto("Uno", {0, 60}, {300, 60}, "Encima");
    Texto("Otro", {20, 70}, {300, 60}, "Debajo");
    Caja("Icono", {350, -100}, {100, 100}, {0.9f, 0.2f, 0.2f, 1});
    Texto("Medio", {300, -100}, {200, 60}, "Mitad");
    Texto("Palido", {0, -220}, {400, 60}, "Apenas", {0.95f, 0.9f, 0.8f, 1});
    Texto("Tapado", {-300, 120}, {200, 60}, "Tapado");
    Caja("Tapa", {-300, 120}, {80, 80}, {0.1f, 0.6f, 0.2f, 1});
    const auto fallos = Fallos();
    EXPECT_TRUE(Nombra(fallos, "Demasiado largo", "overflow its rectangle"));
    EXPECT_TRUE(Nombra(fallos, "Cortado", "screen's edge"));
    EXPECT_TRUE(Nombra(fallos, "Encima", "overlaps the text"));
    EXPECT_TRUE(Nombra(fallos, "Mitad", "half over the picture"));
    EXPECT_TRUE(Nombra(fallos, "Apenas", "contrast"));
    EXPECT_TRUE(Nombra(fallos, "Tapado", "drawn over by"));
    EXPECT_EQ(fallos.size(), 6u) << "one for each, and nothing else";
}

// A translation longer than its box is drawn smaller until it fits, down to half its size; a text that
// fits keeps its size, and one that needs more than halving still overflows, for the check to name.
TEST_F(Maquetacion, ALongTextShrinksIntoItsBoxDownToHalfItsSize) {
    Text& cabe = Texto("Cabe", {0, 180}, {600, 60}, "Jugar");
    Text& encoge = Texto("Encoge", {0, 60}, {300, 60}, "Fotogramas por segundo");
    Text& desborda = Texto("Desborda", {0, -100}, {120, 60}, "Fotogramas por segundo");
    const auto fallos = Fallos();
    const auto ancho = [](const Text& t) {
        const Rect caja = t.gameObject().GetComponent<RectTransform>()->LocalRect();
        return t.DrawnRect(caja).width;
    };
    EXPECT_TRUE(Nombra(fallos, "Desborda", "overflow its rectangle"));
    EXPECT_EQ(fallos.size(), 1u) << "the halved text alone";
    EXPECT_LE(ancho(encoge), 300.f + 1.f);
    EXPECT_GT(ancho(encoge), 150.f);  // shrunk only as far as needed
    EXPECT_GT(ancho(desborda), 120.f);
    const float alto = cabe.DrawnRect(cabe.gameObject().GetComponent<RectTransform>()->LocalRect()).height;
    EXPECT_GT(alto, 40.f);  // the whole size: a line of 40 units is taller than 40
}

TEST_F(Maquetacion, AnOutlinedPaleTextReadsAnywhere) {
    Texto("Palido", {0, 0}, {400, 60}, "Apenas", {0.95f, 0.9f, 0.8f, 1})
        .SetOutline({0.1f, 0.05f, 0.02f, 0.9f}, 3);
    EXPECT_EQ(Fallos(), std::vector<std::string>{});
}

}  // namespace
