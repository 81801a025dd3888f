#pragma once

#include "console/console.h"

// The circuit and timer calculators; each asks for its inputs, then prints its results.

void OhmsLaw(Console& console);
void VoltageDivider(Console& console);
/// Adds values (resistors in series, capacitors in parallel).
void SeriesSum(Console& console);
/// The reciprocal of the sum of reciprocals (resistors in parallel, capacitors in series).
void ReciprocalSum(Console& console);
void CapacitiveReactance(Console& console);
void InductiveReactance(Console& console);
void LedResistor(Console& console);
void FuseRating(Console& console);
void BatteryDuration(Console& console);
void AdcConverter(Console& console);
void Astable555(Console& console);
void Monostable(Console& console);
