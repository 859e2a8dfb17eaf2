// A program of the modern layer's event loop for the terminal tests. It shows "ready", a line
// of what reached it last (a key's text, a click, the wheel) and "posted" once a worker thread
// posts, and ends with 'q'. Arguments: "quit-requests" makes Ctrl-C a request, which it answers
// with "save changes?" and then ends with status 3; "join" runs its own poll() loop on the
// loop's descriptor instead of run(), and shows every key typed since it began.
#include <poll.h>

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include <pickwell/pickwell.h>

namespace {

void say(int row, const std::string& text) {
    pickwell::draw_text({1, row}, text + std::string(40, ' '), pickwell::Color::white,
                        pickwell::Color::black);
}

std::string cell(pickwell::Cell c) {
    return std::to_string(c.column) + "," + std::to_string(c.row);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    pickwell::EventLoop loop;
    int status = 0;
    loop.take_quit_requests(mode == "quit-requests");
    loop.on_event([&](const pickwell::Event& e) {
        if (const auto* key = std::get_if<pickwell::Key>(&e)) {
            if (key->character == 'q') loop.quit();
            say(2, "key " + pickwell::from_screen_text(
                                std::string(1, static_cast<char>(key->character))));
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
