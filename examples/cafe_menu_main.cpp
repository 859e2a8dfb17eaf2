#include "cafe_menu.h"

int main() {
    return cafe_menu();
}
