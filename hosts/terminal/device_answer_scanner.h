// Finds the terminal's answers to a Device Attributes request (CSI ? Pc ; ... c) in a stream
// of bytes, one byte at a time and without allocating, so that a signal handler can use it.
#pragma once

namespace pickwell::console::terminal {

class DeviceAnswerScanner {
  public:
    // Takes the next byte; true when it ends an answer.
    constexpr bool take(char b) noexcept {
        switch (state_) {
            case State::escape:
                state_ = b == '[' ? State::csi : State::idle;
                break;
            case State::csi:
                state_ = b == '?' ? State::parameters : State::idle;
                break;
            case State::parameters:
                if (b == 'c') {
                    state_ = State::idle;
                    return true;
                }
                if ((b >= '0' && b <= '9') || b == ';') return false;
                state_ = State::idle;
                break;
            case State::idle:
                break;
        }
        if (b == '\x1b') state_ = State::escape;
        return false;
    }

  private:
    enum class State { idle, escape, csi, parameters };
    State state_ = State::idle;
};

}  // namespace pickwell::console::terminal
