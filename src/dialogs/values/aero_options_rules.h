#pragma once
// The choices of the aerodynamics options dialog that need no window: which
// tractor picture the add-ons show and whether a typed trailer gap is taken.
#include <string>

class CAerodynamics;

// The picture of the tractor with its add-ons (1 conventional or 2 cab-over,
// + 16 cab extenders, + 32 side skirts, + 64 roof deflector, + 128 full roof
// fairing); 0 for a combination without one.
int TractorPictureId(const CAerodynamics& aero);

// The gap typed in the display unit (factor: inches to it) within minGap ..
// maxGap inches, both taken: empty when taken or unchanged (the estimate then
// needs recalculating), else the prompt, which names inches whatever unit
// the field shows.
std::string EnterTrailerGap(const std::string& text, double factor, double minGap, double maxGap,
                            CAerodynamics& aero);
