// tavilent: the water-allocation model.
#include "app/tavile.h"
#include "io/console.h"

int main(int argc, char** argv) {
    // With argc 0 there is no argv[0], so the path is empty.
    io::setProgramPath(argc > 0 ? argv[0] : "");
    io::setCommandLine(argc, argv);
    return tav::tavile();
}
