#include "fulltour/fulltour.h"

int main() {
    return fulltour::main();
}
