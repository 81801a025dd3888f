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
/// and mono "pulse":{"seconds":1.1,"text":"1.100 ","unit":"s"}. Every number the page shows is a
/// text the program wrote; the seconds only give a drawing its scale.
std::string FigureJson(const Figure& figure);
