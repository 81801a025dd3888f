#include "calculators/calculators.h"

// Placeholder until the calculator is written.
void ReciprocalSum(Console&) {}
