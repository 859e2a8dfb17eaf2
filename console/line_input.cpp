#include "console/line_input.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "console/machine.h"

namespace pickwell::console {
namespace {

constexpr std::uint8_t kBackspace = 0x08;
constexpr std::uint8_t kTab = 0x09;
constexpr std::uint8_t kEnter = 0x0D;
constexpr std::uint8_t kCtrlD = 0x04;
constexpr std::uint8_t kCtrlZ = 0x1A;
constexpr std::uint8_t kEsc = 0x1B;

// Tells the host that a line is being read, for as long as it is.
class LineInputScope {
  public:
    explicit LineInputScope(Host& host) : host_(host) { host_.line_input(true); }
    ~LineInputScope() { host_.line_input(false); }
    LineInputScope(const LineInputScope&) = delete;
    LineInputScope& operator=(const LineInputScope&) = delete;

  private:
    Host& host_;
};

// The line typed so far and how many columns the echo of each character took, so that Backspace
// takes back a tab or a ^X whole.
class LineEditor {
  public:
    explicit LineEditor(Machine& machine) : machine_(machine) {}

    void add(std::uint8_t c) {
        if (text_.size() == kInputLineLength) {
            machine_.host().beep();
            return;
        }
        int width = 1;
        if (c == kTab) {
            width = kDosTabWidth - machine_.video().cursor_col() % kDosTabWidth;
            echo(std::string_view("\t"));
        } else if (c < 0x20) {
            width = 2;
            const char shown[] = {'^', static_cast<char>(c + '@')};
            echo(std::string_view(shown, sizeof shown));
        } else {
            const char shown = static_cast<char>(c);
            echo(std::string_view(&shown, 1));
        }
        text_.push_back(static_cast<char>(c));
        widths_.push_back(width);
    }

    void take_back() {
        if (text_.empty()) return;
        for (int i = 0; i < widths_.back(); ++i)
            echo("\b \b");
        text_.pop_back();
        widths_.pop_back();
    }

    void start_afresh() {
        echo("\\\r\n");
        text_.clear();
        widths_.clear();
    }

    // The line as the program reads it; a Ctrl-Z in it ends the input there.
    InputLine finish(bool ended_by_ctrl_d) {
        echo(ended_by_ctrl_d ? "^D\r\n" : "\r\n");
        if (const auto eof = text_.find(static_cast<char>(kCtrlZ)); eof != std::string::npos)
            return InputLine{text_.substr(0, eof), true};
        if (ended_by_ctrl_d) return InputLine{text_, true};
        return InputLine{text_ + '\n', false};
    }

  private:
    void echo(std::string_view bytes) { machine_.write_dos_text(bytes); }

    Machine& machine_;
    std::string text_;
    std::vector<int> widths_;
};

}  // namespace

InputLine read_input_line(Machine& machine) {
    const LineInputScope scope(machine.host());
    machine.present();
    LineEditor line(machine);
    for (;;) {
        const bool scan = machine.scan_code_next();
        const auto c = static_cast<std::uint8_t>(machine.read_key_byte());
        if (scan) continue;  // left over from a key without a character that getch() began
        switch (c) {
            case 0:
                machine.read_key_byte();  // the scan code of a key without a character
                break;
            case kEnter:
            case kCtrlD: {
                InputLine result = line.finish(c == kCtrlD);
                machine.present();
                return result;
            }
            case kBackspace:
                line.take_back();
                break;
            case kEsc:
                line.start_afresh();
                break;
            default:
                line.add(c);
        }
    }
}

}  // namespace pickwell::console
