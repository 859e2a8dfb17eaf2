// The terminal host's input decoder: turns the bytes a terminal sends into the key events of a PC
// keyboard (scan code set 1, make and break), mouse events in driver units, the terminal's replies
// to the host's queries, and the host's own control requests (Ctrl-C, Ctrl-Z).
//
// Understood encodings: UTF-8 text (as code page 437 bytes), control bytes, the cursor and
// function keys of xterm-compatible terminals (CSI and SS3 forms, application cursor mode,
// modifier parameters), the Linux console, rxvt and PuTTY; the kitty keyboard protocol
// (CSI ... u with event types); win32-input-mode (CSI Vk;Sc;Uc;Kd;Cs;Rc _); SGR mouse reports
// (CSI < b;x;y M/m) and legacy X10 mouse reports (CSI M b x y).
//
// Keyboard protocol flags the host should push: 1 + 2 + 8 + 16 = 27 (disambiguate escape codes,
// report event types, report all keys as escape codes, report associated text). Flag 8 is what
// makes the terminal report the modifier keys themselves, so ALT pressed alone gives real make
// and break events; flag 2 gives the releases (breaks) and repeats; flag 1 makes Esc and
// ALT+key unambiguous, so no timeout is needed to tell them apart; flag 16 carries the text
// of shifted and non-US keys. Flag 4 (alternate keys) is not pushed, since the text covers the
// shifted keys; where a terminal sends the shifted and base-layout fields anyway, they are used
// (the base-layout key gives a key's US position on a non-Latin layout).
//
// Keys become make and break events with the BIOS word of their modifier combination. A key
// typed with Shift, Ctrl or ALT (in its modifier parameters, after ESC, as a control byte) while
// no report of that modifier key has put it down comes after a make of the modifier (the left
// one), which stays down until a key comes without it or kModifierHold passes: so the shift
// flags show it while the program reads the key, and the modifier's own events surround the key.
// A capital letter typed as such implies no Shift (Caps Lock may have made it). Keyboard
// protocol presses without an event type are whole keystrokes (make and break) until the
// terminal has reported a release (or a flags reply with flag 2); from then on a press is a make
// and its release report the break. Printable characters without a code page 437 byte, and the
// glyphs of the control range, are dropped when typed.
//
// Time is a parameter: the caller passes the time bytes arrived and, when deadline() passes,
// calls expire(). Nothing here reads a clock or sleeps.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <pickwell/f10_policy.h>
#include <pickwell/input_events.h>
#include <pickwell/keyboard_layout.h>

namespace pickwell::console::terminal {

using Clock = std::chrono::steady_clock;

// An answer of the terminal to a query the host sent. The decoder reports every well-formed
// reply; the host ignores those it did not ask for, so they never reach the program.
struct TerminalReply {
    enum class Kind {
        kitty_keyboard_flags,  // CSI ? flags u: value = the flags in force
        device_attributes,     // CSI ? Pc ; ... c: value = Pc, the terminal's class (1, 62, 64...)
        mode_report,           // CSI ? mode ; state $ y: value = mode, detail = state (0 unknown)
        text_area_size,        // CSI 8 ; rows ; columns t: value = rows, detail = columns
        cursor_position,       // CSI ? row ; column R: value = row, detail = column
        cursor_style,          // DCS 1 $ r style SP q ST: value = the DECSCUSR style
    };
    Kind kind{};
    int value = 0;
    int detail = 0;
    friend bool operator==(const TerminalReply&, const TerminalReply&) = default;
};

// Ctrl-C and Ctrl-Z, whether they arrive as control bytes or as keyboard-protocol reports: the
// host acts on them (ends the program with status 130, suspends it); they never become keys.
enum class ControlRequest { interrupt, suspend };

using DecodedInput = std::variant<KeyEvent, MouseEvent, TerminalReply, ControlRequest>;

struct DecoderOptions {
    // The terminal sends UTF-8; otherwise bytes 0x80-0xFF are ISO 8859-1 characters.
    bool utf8 = true;
    // ALT pressed alone reaches the host as key events (kitty keyboard protocol,
    // win32-input-mode, the Linux console's shift state).
    bool alt_alone_reported = false;
    // What an unmodified F10 becomes: the F10 key, or a tap of ALT (ALT make and ALT break,
    // from its press and its release) always or only while `alt_alone_reported` is false.
    F10Policy f10 = F10Policy::key;
    // Silence after a lone ESC that makes it the Esc key rather than ALT held with the next
    // key.
    std::chrono::milliseconds esc_timeout{40};
    // Time a started escape sequence (ESC [, ESC O, ...) gets to complete before the bytes
    // so far are dropped or, when they are a key typed with ALT (ESC [ alone), taken as that
    // key. Nothing but a sequence begins that way, so this waits long for a link that split one.
    std::chrono::milliseconds sequence_timeout{1000};
};

struct KeyStroke;  // a key with the buffer word it types (defined with the decoder's code)

class InputDecoder {
  public:
    using Options = DecoderOptions;

    // Escape sequences longer than this are malformed: they are dropped up to their end.
    static constexpr std::size_t kMaxSequence = 256;
    // How long a modifier that came with a key stays held when no other key follows: a little
    // over the usual delay before a held key repeats, so a repeating key keeps it held.
    static constexpr std::chrono::milliseconds kModifierHold{700};

    explicit InputDecoder(Options options = {});
    void set_options(Options options);
    const Options& options() const { return options_; }

    // Decodes `bytes`, which arrived at `now`, and appends what they complete to `out`. A pending
    // ESC or unfinished sequence whose time ran out before `now` is resolved first.
    void feed(std::span<const std::uint8_t> bytes, Clock::time_point now,
              std::vector<DecodedInput>& out);

    // When the pending lone ESC or unfinished sequence resolves, if there is one: always later
    // than the last feed(). The host waits for input no longer than this, then calls expire().
    std::optional<Clock::time_point> deadline() const;

    // Resolves what is pending if its deadline is at or before `now`: a lone ESC becomes the Esc
    // key, an unfinished sequence is dropped.
    void expire(Clock::time_point now, std::vector<DecodedInput>& out);

  private:
    using Out = std::vector<DecodedInput>;
    enum class Action { tap, press, repeat, release };
    enum class Skip { none, control_sequence, string };

    std::optional<Clock::time_point> pending_deadline() const;
    std::size_t decode_token(std::string_view s, bool final, Out& out);
    std::size_t decode_escape(std::string_view s, bool final, Out& out);
    std::size_t decode_csi(std::string_view s, bool final, bool alt, Out& out);
    std::size_t decode_ss3(std::string_view s, bool final, bool alt, Out& out);
    std::size_t decode_string(std::string_view s, bool final, Out& out);
    void decode_status_string(std::string_view body, Out& out);
    std::size_t skip(std::string_view s);
    void decode_csi_body(char prefix, std::string_view params, std::string_view intermediates,
                         char final_byte, bool alt, Out& out);
    void decode_kitty_key(std::string_view params, bool alt, Out& out);
    void decode_win32_key(std::string_view params, Out& out);
    void decode_mouse(int button, int column, int row, bool release, Out& out);
    void decode_character(char32_t c, bool alt, Out& out);
    void decode_byte(std::uint8_t b, bool alt, Out& out);
    Action press_action(int event_type);
    void emit(KeyStroke stroke, Action action, Out& out);
    bool f10_is_alt() const;
    void note_modifier_key(const KeyStroke& stroke, Action action);
    void infer_modifiers(Modifiers reported, Out& out);
    void release_inferred(Out& out) { infer_modifiers({}, out); }

    Options options_;
    std::string pending_;  // the start of a token that more bytes may complete
    Clock::time_point last_input_{};
    Skip skip_ = Skip::none;  // dropping the rest of an overlong sequence
    // Shift, Ctrl and ALT keys put down by reports of the keys themselves (keyboard protocols)
    // and not yet released.
    Modifiers reported_held_;
    // Shift, Ctrl and ALT put down because a key came with them, while no report of the key
    // itself did: held until a key comes without them or kModifierHold passes.
    Modifiers inferred_;
    Clock::time_point inferred_at_{};
    // The terminal has reported a key release, so a press without an event type is a make
    // alone and its release follows.
    bool releases_reported_ = false;
    // The buttons that the terminal's press reports put down and its release reports have not
    // taken up again; motion reports move the pointer only.
    std::uint8_t mouse_buttons_ = 0;
};

}  // namespace pickwell::console::terminal
