// A DOS-era C++ program (tests/dos/stream_program.cpp, compiled against the drop-in headers)
// that mixes the standard streams with the console, one scene at a time.
#pragma once

namespace stream_program {
// printf, puts, putchar, std::cout and std::cerr after gotoxy and inside a window, flushed and
// not, then waits for a key.
void place_output();
// Prompts with cprintf and reads with scanf, fgets, getchar and std::cin, then counts what
// comes until the end of file; reports each on the screen.
void read_input();
// Its first input is scanf, nothing drawn before: prints the number read.
void scan_first();
// Counts on row 1 with a delay of 50 ms after each count, for ever.
void count_with_delay();
}  // namespace stream_program
