/*
 * A figure becomes one JSON text by appending to a single string, from CircuitJson down through
 * helpers for its nested parts. Commas depend on the string's last character: AppendJsonKey leaves
 * one out right after '{', and the list loops do so right after '['. An object or list must
 * therefore be opened before its contents are appended, and closed before its next sibling. The
 * figure's written numbers go out as JSON strings, while the doubles meant for drawing go out as
 * JSON numbers.
 */
#include "console/figure_json.h"

#include <string_view>
#include <type_traits>

#include "console/json_text.h"

namespace {

/// `"text":"...","unit":"..."` inside an object.
void AppendText(std::string& out, const FigureText& text) {
  // No braces here: the two fields join whatever object the caller has open, so a value's text
  // sits beside its name and role.
  AppendJsonKey(out, "text");
  AppendJsonString(out, text.number);
  AppendJsonKey(out, "unit");
  AppendJsonString(out, text.unit);
}

void AppendTextObject(std::string& out, std::string_view key, const FigureText& text) {
  AppendJsonKey(out, key);
  out += '{';
  AppendText(out, text);
  out += '}';
}

void AppendTimeObject(std::string& out, std::string_view key, const FigureText& text,
                      double seconds) {
  AppendJsonKey(out, key);
  out += '{';
  AppendJsonKey(out, "seconds");
  // An infinite or NaN time becomes null here, while its text is still written.
  AppendJsonNumber(out, seconds);
  AppendText(out, text);
  out += '}';
}

void AppendBands(std::string& out, const std::vector<ColorBand>& bands) {
  AppendJsonKey(out, "bands");
  out += '[';
  for (const ColorBand& band : bands) {
    // A finished band ends in '}', so the comma comes from the second band on; an empty list stays
    // [].
    if (out.back() != '[') out += ',';
    out += '{';
    AppendJsonKey(out, "color");
    // The enum's value is the number in the output (kBrown is 1, kSilver 11), so reordering
    // BandColor would change what the page receives.
    out += std::to_string(static_cast<int>(band.color));
    AppendJsonKey(out, "name");
    AppendJsonString(out, band.name);
    out += '}';
  }
  out += ']';
}

void AppendValue(std::string& out, const FigureValue& value) {
  out += '{';
  AppendJsonKey(out, "name");
  AppendJsonString(out, value.name);
  AppendText(out, value.text);
  AppendJsonKey(out, "role");
  AppendJsonString(out, ValueRoleName(value.role));
  out += '}';
}

void AppendStandardPart(std::string& out, const StandardPart& part) {
  out += '{';
  AppendJsonKey(out, "of");
  AppendJsonString(out, part.of);
  AppendJsonKey(out, "series");
  AppendJsonString(out, part.series);
  AppendText(out, part.value);
  // The deviation cannot go through AppendText: its keys would repeat the text and unit already in
  // this object, hence error and errorUnit.
  AppendJsonKey(out, "error");
  AppendJsonString(out, part.error.number);
  AppendJsonKey(out, "errorUnit");
  AppendJsonString(out, part.error.unit);
  AppendJsonKey(out, "effect");
  if (part.effect) {
    out += '{';
    AppendJsonKey(out, "name");
    AppendJsonString(out, part.effect->name);
    AppendText(out, part.effect->text);
    out += '}';
  } else {
    out += "null";
  }
  AppendBands(out, part.bands);
  out += '}';
}

// The fields of the pictures that draw more than values.
void AppendDrawing(std::string&, std::monostate) {}

void AppendDrawing(std::string& out, const ResistorFigure& figure) {
  // These bands belong to the circuit's own object; a standard part's stand inside that part, so
  // the same key does not clash.
  AppendBands(out, figure.bands);
  AppendTextObject(out, "resistance", figure.resistance);
  AppendTextObject(out, "tolerance", figure.tolerance);
}

void AppendDrawing(std::string& out, const AstableFigure& figure) {
  AppendTimeObject(out, "high", figure.high, figure.high_seconds);
  AppendTimeObject(out, "low", figure.low, figure.low_seconds);
  AppendTextObject(out, "period", figure.period);
}

void AppendDrawing(std::string& out, const MonostableFigure& figure) {
  AppendTimeObject(out, "pulse", figure.pulse, figure.pulse_seconds);
}

void AppendNumberKey(std::string& out, std::string_view key, double value) {
  AppendJsonKey(out, key);
  AppendJsonNumber(out, value);
}

void AppendAxis(std::string& out, std::string_view key, const PlotAxis& axis) {
  AppendJsonKey(out, key);
  out += '{';
  AppendJsonKey(out, "name");
  AppendJsonString(out, axis.name);
  AppendJsonKey(out, "scale");
  AppendJsonString(out, axis.logarithmic ? "log" : "linear");
  AppendNumberKey(out, "from", axis.from);
  AppendNumberKey(out, "to", axis.to);
  AppendJsonKey(out, "ticks");
  out += '[';
  for (const PlotTick& tick : axis.ticks) {
    if (out.back() != '[') out += ',';
    out += '{';
    AppendNumberKey(out, "at", tick.at);
    AppendText(out, tick.text);
    out += '}';
  }
  out += "]}";
}

void AppendDrawing(std::string& out, const PlotFigure& plot) {
  AppendJsonKey(out, "plot");
  out += '{';
  AppendAxis(out, "x", plot.x);
  AppendAxis(out, "y", plot.y);
  // Points and steps are both written for every plot, so a list the plot does not use appears as
  // [].
  AppendJsonKey(out, "points");
  out += '[';
  for (const PlotPoint& point : plot.points) {
    if (out.back() != '[') out += ',';
    out += '{';
    AppendNumberKey(out, "x", point.x);
    AppendNumberKey(out, "y", point.y);
    out += '}';
  }
  out += ']';
  AppendJsonKey(out, "steps");
  out += '[';
  for (const PlotStep& step : plot.steps) {
    if (out.back() != '[') out += ',';
    out += '{';
    AppendNumberKey(out, "from", step.from);
    AppendNumberKey(out, "to", step.to);
    AppendNumberKey(out, "level", step.level);
    AppendJsonKey(out, "holdsFrom");
    out += step.holds_from ? "true" : "false";
    AppendJsonKey(out, "holdsTo");
    out += step.holds_to ? "true" : "false";
    out += '}';
  }
  out += ']';
  AppendJsonKey(out, "mark");
  out += '{';
  AppendNumberKey(out, "x", plot.mark.x);
  AppendNumberKey(out, "y", plot.mark.y);
  AppendTextObject(out, "xText", plot.mark.x_text);
  AppendTextObject(out, "yText", plot.mark.y_text);
  out += "}}";
}

std::string CircuitJson(const CircuitFigure& figure) {
  // With the opening brace already in place, the first key gets no comma.
  std::string out = "{";
  AppendJsonKey(out, "kind");
  AppendJsonString(out, figure.kind);
  AppendJsonKey(out, "values");
  out += '[';
  for (const FigureValue& value : figure.values) {
    if (out.back() != '[') out += ',';
    AppendValue(out, value);
  }
  out += ']';
  AppendJsonKey(out, "standard");
  out += '[';
  for (const StandardPart& part : figure.standard) {
    if (out.back() != '[') out += ',';
    AppendStandardPart(out, part);
  }
  out += ']';
  // The overload is picked by the type the variant holds and adds its fields at the top level,
  // after the standard parts; monostate adds nothing. A new alternative needs its overload
  // declared above this point.
  std::visit([&out](const auto& drawing) { AppendDrawing(out, drawing); }, figure.drawing);
  out += '}';
  return out;
}

}  // namespace

std::string FigureJson(const Figure& figure) {
  if (const auto* circuit = std::get_if<CircuitFigure>(&figure)) return CircuitJson(*circuit);
  return "null";
}
