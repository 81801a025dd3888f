#include "calculators/calculators.h"

// Placeholder until the calculator is written.
void AdcConverter(Console&) {}
