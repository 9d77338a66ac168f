// Names a button the way the game does.
const char* kBotones[] = {"BotonBueno", "BotonNumerado"};
void BotonBueno();
