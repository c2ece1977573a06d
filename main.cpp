/*
 * Hands the command line to marlinapp::run and returns its result as exit code.
 */
#include "app/marlinapp.h"

int main(int argc, char** argv) { return marlinapp::run(argc, argv); }
