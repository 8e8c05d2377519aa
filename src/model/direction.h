#pragma once
// Which of a transmission's two lists of gear steps a step belongs to, and so
// which way the vehicle drives in it.
#include <cstdint>

enum class Direction : std::uint8_t { Reverse = 0, Forward = 1 };
