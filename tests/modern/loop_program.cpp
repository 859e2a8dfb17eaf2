// A program of the modern layer's event loop for the terminal tests. It shows "ready", a line
// of what reached it last (a key's text, a click, the wheel) and "posted" once a worker thread
// posts, and ends with 'q'. Arguments: "quit-requests" makes Ctrl-C a request, which it answers
// with "save changes?" and then ends with status 3; "join" runs its own poll() loop on the
// loop's descriptor instead of run(), and shows every key typed since it began; "input" shows an
// InputLine on row 4 and, at Enter, the code points of its text on row 5 ("input-dos" the same
// on the DOS mode 80x25).
#include <poll.h>

#include <cstdio>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include <pickwell/conio.h>
#include <pickwell/pickwell.h>

namespace {

void say(int row, const std::string& text) {
    pickwell::draw_text({1, row}, text + std::string(40, ' '), pickwell::Color::white,
                        pickwell::Color::black);
}

std::string cell(pickwell::Cell c) {
    return std::to_string(c.column) + "," + std::to_string(c.row);
}

// "E9 6D4B ...": each code point of UTF-8 `text` in hexadecimal.
std::string code_points(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        char hex[12];
        std::snprintf(hex, sizeof hex, "%s%X", out.empty() ? "" : " ", static_cast<unsigned>(c));
        out += hex;
        i += length;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode == "input-dos") pickwell::textmode(pickwell::C80);
    pickwell::EventLoop loop;
    int status = 0;
    loop.take_quit_requests(mode == "quit-requests");
    loop.on_event([&](const pickwell::Event& e) {
        if (const auto* key = std::get_if<pickwell::Key>(&e)) {
            if (key->character == 'q') loop.quit();
            say(2, "key " + key->utf8());
        } else if (const auto* press = std::get_if<pickwell::MousePress>(&e)) {
            say(2, "click " + cell(press->cell));
        } else if (const auto* wheel = std::get_if<pickwell::MouseWheel>(&e)) {
            say(2, "wheel " + std::to_string(wheel->steps));
        } else if (std::holds_alternative<pickwell::QuitRequest>(e)) {
            say(2, "save changes?");
            status = 3;
            loop.quit();
        }
    });
    say(1, "ready");
    std::thread worker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        loop.post([] { say(3, "posted"); });
    });
    pickwell::InputLine line({1, 4}, 30);
    if (mode.substr(0, 5) == "input") {
        loop.add(line);
        line.show();
        line.set_focus(true);
        loop.on_event([&](const pickwell::Event& e) {
            const auto* key = std::get_if<pickwell::Key>(&e);
            if (key != nullptr && key->character == '\r')
                say(5, "code points " + code_points(line.text()));
        });
    }
    if (mode == "join") {
        pollfd ready{loop.descriptor(), POLLIN, 0};
        bool quit = false;
        std::string typed;  // every key's character as the screen shows it, Esc as its arrow
        loop.on_event([&](const pickwell::Event& e) {
            const auto* key = std::get_if<pickwell::Key>(&e);
            if (key == nullptr) return;
            if (key->character == 'q') quit = true;
            typed += pickwell::from_screen_text(std::string(1, static_cast<char>(key->character)));
            say(2, "joined " + typed);
        });
        for (loop.step(); !quit; loop.step()) {
            const auto due = loop.time_until_due();
            ::poll(&ready, 1, due ? static_cast<int>(due->count()) : -1);
        }
    } else {
        loop.run();
    }
    worker.join();
    return status;
}
