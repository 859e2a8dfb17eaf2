#include "fruit_menu.h"

int main() {
    return fruit_menu();
}
