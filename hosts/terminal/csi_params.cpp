#include "hosts/terminal/csi_params.h"

#include <algorithm>

namespace pickwell::console::terminal {

CsiParams::CsiParams() {
    std::ranges::fill(values_, std::array<int, kSubs>{-1, -1, -1, -1});
}

std::optional<CsiParams> CsiParams::parse(std::string_view text) {
    CsiParams p;
    std::size_t field = 0, sub = 0;
    for (char ch : text) {
        if (ch == ';') {
            ++field, sub = 0;
        } else if (ch == ':') {
            ++sub;
        } else if (ch >= '0' && ch <= '9') {
            if (field >= kFields || sub >= kSubs) continue;
            int& v = p.values_[field][sub];
            v = std::min(kMaxNumber, std::max(v, 0) * 10 + (ch - '0'));
        } else {
            return std::nullopt;
        }
    }
    p.count_ = text.empty() ? 0 : std::min(field + 1, kFields);
    return p;
}

}  // namespace pickwell::console::terminal
