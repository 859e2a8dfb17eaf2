// Where the technical-support screen tells users to turn. Placeholder values: each line, with
// its nine-column label in front, fits the screen's 33-column window.
#pragma once

namespace fulltour::contact {

inline constexpr const char* kAddressLine1 = "12 Example Court";
inline constexpr const char* kAddressLine2 = "Sampleton, XX 00000";
inline constexpr const char* kPhone = "(555) 010-0199";
inline constexpr const char* kEmail = "help@fernhill.example";

}  // namespace fulltour::contact
