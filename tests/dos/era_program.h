// The DOS-era C++ program that tests/dos/era_program.cpp compiles against the drop-in headers.
#pragma once

namespace era_program {
int main();
}
