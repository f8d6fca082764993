#pragma once

#include <cstdint>

// The bevel of a panel or of a status-bar field, drawn as the frame of its widget. The two classes
// name their bevels differently (bvLowered, pbLowered) but list them in the same order.
enum class Bevel : std::uint8_t { None, Lowered, Raised };

template <class ClassBevel>
constexpr Bevel AsBevel(ClassBevel Kind) {
    return static_cast<Bevel>(Kind);
}

// The toolkit's frame style that draws the bevel.
int FrameStyle(Bevel Kind);
