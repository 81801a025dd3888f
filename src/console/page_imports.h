#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console/figure.h"
#include "console/line_source.h"

// Everything the program takes from the web page it runs in: the callbacks the page sets on the
// program's module. Each is called only when the page has set it, except the read, for which a
// missing callback is a failed read. Defined in page_imports_web.cpp, in the page's program only.

/// Tells the page what it takes from the program instead of keeping copies of its own, before the
/// session's first read: Module.tarvexSetContract with the JSON text of PageContractJson.
void PageSetContract(std::string_view contract_json);

/// Hands what the program wrote to the page's terminal (Module.tarvexWrite).
void PageWrite(std::string_view bytes);

/// Shows the prompt in the page and waits for its answer (Module.tarvexReadLine with the kind's
/// name): a line, the end of the input (null), Ctrl-C (the object {interrupted: true}), or, for
/// any other answer or a callback that failed, a failed read.
ReadStatus PageReadLine(std::string_view prompt, ReadKind kind, std::string& line);

/// Tells the page the command words, for its completion (Module.tarvexSetWords).
void PageSetWords(const std::vector<std::string>& words);

/// Hands a figure to the page to draw beside the terminal: Module.tarvexFigure with its JSON text
/// (FigureJson), which is "null" for NoFigure, nothing to show.
void PageShowFigure(const Figure& figure);

/// Tells the page that the session ended with `status` (Module.tarvexExited).
void PageExited(int status);
