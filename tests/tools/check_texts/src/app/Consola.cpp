// The command line speaks English to the console: not checked.
const char* kAyuda = "usage: resortera [options]";
