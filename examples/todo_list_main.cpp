#include "todo_list.h"

int main(int argc, char** argv) {
    return todo_list(argc > 1 ? argv[1] : "");
}
