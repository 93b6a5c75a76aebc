// kxt5110-module: the switch module as the platform starts it.
#include "shell/ModuleProgram.h"

int main(int argc, char **argv) { return RunModule(argc, argv); }
