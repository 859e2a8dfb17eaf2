#include "quicktour/quicktour.h"

int main() {
    return quicktour::main();
}
