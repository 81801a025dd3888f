#pragma once

#include "console/console.h"

// The circuit and timer calculators; each asks for its inputs, then prints its results.

void OhmsLaw(Console& console);
void VoltageDivider(Console& console);
/// Resistors in series and capacitors in parallel: the sum of the values.
void SeriesResistance(Console& console);
void ParallelCapacitance(Console& console);
/// Resistors in parallel and capacitors in series: the reciprocal of the sum of reciprocals.
void ParallelResistance(Console& console);
void SeriesCapacitance(Console& console);
void CapacitiveReactance(Console& console);
void InductiveReactance(Console& console);
void LedResistor(Console& console);
void FuseRating(Console& console);
void BatteryDuration(Console& console);
void AdcConverter(Console& console);
void Astable555(Console& console);
void Monostable(Console& console);
