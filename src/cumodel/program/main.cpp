// drumlex: the crop consumptive-use model.
#include "cumodel/program/cumain.h"
#include "io/console.h"

int main(int argc, char** argv) {
    io::setCommandLine(argc, argv);
    return cu::cumain();
}
