#pragma once

#include <string>

#include "console/figure.h"

/// The figure as the one JSON text the web page takes (Module.tarvexFigure); its fields are named
/// here and nowhere else in the program. NoFigure is `null`; a CircuitFigure is
///   {"kind":"led",
///    "values":[{"name":"Voltage In","text":"5","unit":"V","role":"given"}, ...],
///    "standard":[{"of":"Resistance","series":"E12","text":"150.000 ","unit":"Ω",
///                 "error":".000","errorUnit":"%",
///                 "effect":{"name":"Current","text":"20.000m","unit":"A"},
///                 "bands":[{"color":1,"name":"Brown"}, ...]}, ...]}
/// with role one of "given", "computed", "blank", "error", and effect null where there is none.
/// The pictures that draw more add their own fields: rcode
///   "bands":[{"color":4,"name":"Yellow"}, ...],"resistance":{"text":"4.700k","unit":"Ω"},
///   "tolerance":{"text":"5","unit":"%"}
/// astable "high":{"seconds":0.076246,"text":"76.246m","unit":"s"},"low":{...},
///   "period":{"text":"145.561m","unit":"s"}
/// mono "pulse":{"seconds":1.1,"text":"1.100 ","unit":"s"}, and creact, lreact, adc and amphours,
/// where the answer can be plotted,
///   "plot":{"x":{"name":"Frequency","scale":"log","from":10,"to":100000,
///                "ticks":[{"at":10,"text":"10.000 ","unit":"Hz"}, ...]},"y":{...},
///           "points":[{"x":10,"y":15915.5}, ...],
///           "steps":[{"from":2.49,"to":2.51,"level":127,"holdsFrom":true,"holdsTo":false}, ...],
///           "mark":{"x":1000,"y":159.155,"xText":{"text":"1k","unit":"Hz"},"yText":{...}}}
/// with scale "log" or "linear", and a line through the points or a staircase of the steps (each
/// step says which of its ends belongs to it). Every number the page shows is a text the program
/// wrote; the seconds and the plot's doubles only give a drawing its scale.
std::string FigureJson(const Figure& figure);
