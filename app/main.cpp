/*
 * Passes the arguments to App::Main, whose result becomes the process's exit status.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return catnook::app::App::Main(argc, argv);
}
