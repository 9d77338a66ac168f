// A screen with one of each fault the check finds. "Texto en un comentario" is no fault.
void Construir(Padre& p) {
    Etiqueta(p, "Titulo", {.size = {900, 90}}, Tx("menu.jugar"), 60, kTinta);
    Etiqueta(p, "Pregunta", {.size = {900, 90}}, "Opciones", 60, kTinta);
    BotonConTexto(p, "BotonSeguir", {}, "sprites/ui/boton.svg", Tx("menu.saludo", {{"nombre", n}}), 40);
    texto->SetText(Tx("menu.sin_clave"));
    const Entrada entradas[] = {{"BotonTienda", "Tienda", "sprites/ui/tienda.svg"}};
    const char* ayuda = "Toca en vuelo: suelta una bomba.";
    std::fprintf(stderr, "warning: a console line is no fault\n");
    const char* archivo = "menu.svg";
    boton("BotonSiguiente", kCaja, "boton_siguiente", "Siguiente");
    RESORTERA_ASSERT(parte, "Pantalla: a part is missing");
}
