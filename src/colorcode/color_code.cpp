#include "colorcode/color_code.h"

// Placeholder until the decoder is written.
void ResistorColorCode(Console&) {}
