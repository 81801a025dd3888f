#include "regulator/voltage_regulator.h"

// Placeholder until the regulator is written.
void VoltageRegulator(Console&) {}
