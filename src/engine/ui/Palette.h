#pragma once

#include "engine/math/Color.h"

/// The colours of the look. Templates know them by these names, without the k: `color="muted"`, `color="accent/0.3"`.
namespace zen::Palette {

constexpr Color kText = Color::Hex(0xE6F0FF);
constexpr Color kMuted = Color::Hex(0x8FA6C8);   ///< Captions and second lines.
constexpr Color kFaint = Color::Hex(0x58709A);   ///< Placeholders and what is out of reach.
constexpr Color kAccent = Color::Hex(0x38D6FF);  ///< The main action, the selection.
constexpr Color kPremium = Color::Hex(0xFFB83D); ///< Cash, rewards, what is rare.
constexpr Color kGood = Color::Hex(0x4BE38F);
constexpr Color kBad = Color::Hex(0xFF5D6C);
constexpr Color kViolet = Color::Hex(0xB57BFF);
constexpr Color kAzure = Color::Hex(0x4A90FF);
constexpr Color kPanel = Color::Hex(0x0E1830);
constexpr Color kLine = Color::Hex(0x2B4A78);
constexpr Color kSpace = Color::Hex(0x040813); ///< Darker than any panel: for shading what lies behind.

} // namespace zen::Palette
