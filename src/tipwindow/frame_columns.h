#pragma once
// The two left columns of the tip window in twips of its design size: the fixture frame (the
// tip-file frame below it) and the middle frame (its choice frame below it). The fixture frame
// holds two long club names side by side; the middle frame's sign columns need less room.
namespace tipwindow::frameColumns {

inline constexpr int kFixtureLeft = 60;
inline constexpr int kFixtureWidth = 5245;
inline constexpr int kMiddleLeft = 5365;
inline constexpr int kMiddleWidth = 3060;

} // namespace tipwindow::frameColumns
