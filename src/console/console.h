#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include "console/figure.h"
#include "console/figure_view.h"
#include "console/line_source.h"
#include "console/number_settings.h"
#include "console/text_output.h"

/// The one seam through which every handler talks to the user. Every text the handlers write is
/// fixed, letter for letter, misspellings (Curent, Referemce, Heres all, Differnetial) and
/// doubled blanks (File  not found) included.
class Console {
 public:
  /// Writes to `out` and reads from `input`, which writes each prompt to `out` itself: the
  /// console does not flush before it reads (the web page's terminal, which writes at once).
  Console(TextOutput& out, LineSource& input, NumberSettings numbers = {},
          std::filesystem::path data_directory = "tarvex.dir");
  /// Writes to the stream `out` and reads from `in` (StreamOutput, StreamLines), the native
  /// programs' and the tests' console. Whatever the streams' buffers throw on a read or a write
  /// (StreamFailure, std::bad_alloc) leaves the console's calls: the streams are set to let it
  /// through, never to end quietly.
  Console(std::istream& in, std::ostream& out, NumberSettings numbers = {},
          std::filesystem::path data_directory = "tarvex.dir");

  /// Has the prompt shown and reads one line without its line end (LF or CR LF); from an input
  /// stream, the prompt is flushed only when the read would wait. At end of input the line is
  /// empty and the result false. With a line source set, the output is flushed and the source
  /// shows the prompt and reads the line. When the user abandons a read, InputInterrupted is
  /// thrown, and when the read fails, StreamFailure. The kind tells the source which answer it
  /// reads; an input stream reads every kind alike.
  bool ReadLine(std::string_view prompt, std::string& line, ReadKind kind = ReadKind::kAnswer);

  /// Takes lines from the source instead of the console's input; nullptr returns to the input.
  void set_line_source(LineSource* source) { line_source_ = source; }

  void Write(std::string_view text) { out_.Write(text); }
  void WriteLine(std::string_view text) {
    out_.Write(text);
    out_.Write("\n");
  }
  void Flush() { out_.Flush(); }

  /// Shows figures and colours where the console's edge can; nullptr (a pipe, a file, a test)
  /// shows no figure and writes colour names plainly.
  void set_figure_view(FigureView* view) { figure_view_ = view; }
  /// Reports what a handler decoded or computed; the dialogue's text does not change.
  void Show(const Figure& figure) {
    ++figures_shown_;
    if (figure_view_ == nullptr) return;
    // The figure belongs to what was written: that shows first.
    out_.Flush();
    figure_view_->Show(figure);
  }
  /// As Show(Figure), without copying the circuit into a Figure where no view shows it (a pipe).
  void Show(const CircuitFigure& figure) {
    if (figure_view_ == nullptr) {
      ++figures_shown_;
      return;
    }
    ShowOnView(figure);
  }
  /// As Show(Figure), without building a Figure where no view shows it (a pipe).
  void Show(NoFigure nothing) {
    if (figure_view_ == nullptr) {
      ++figures_shown_;
      return;
    }
    ShowOnView(nothing);
  }
  /// Writes a band colour's name, in its colour where the edge shows colours.
  void WriteColorName(std::string_view name, BandColor color) {
    if (figure_view_ != nullptr) {
      figure_view_->WriteColorName(out_, name, color);
    } else {
      out_.Write(name);
    }
  }

  /// Whether a figure reported is shown anywhere: without a view (a pipe, a file) a handler need
  /// not work out what only a figure would say.
  bool shows_figures() const { return figure_view_ != nullptr; }
  /// How many figures were reported so far, shown or not: the command line clears the picture
  /// after a command that reported none.
  unsigned long figures_shown() const { return figures_shown_; }
  /// True once a read has met the end of the input.
  bool at_end() const { return at_end_; }
  const NumberSettings& numbers() const { return numbers_; }
  /// The program's data directory, where settings files are read from. The console carries its
  /// path, as it carries its input and output, so that a test or another front end can point it
  /// elsewhere.
  const std::filesystem::path& data_directory() const { return data_directory_; }

 private:
  void ShowOnView(const CircuitFigure& figure);
  void ShowOnView(NoFigure nothing);

  // What the streams' console writes and reads through; null for the others.
  std::unique_ptr<TextOutput> own_output_;
  std::unique_ptr<LineSource> own_input_;
  TextOutput& out_;
  LineSource& input_;
  NumberSettings numbers_;
  std::filesystem::path data_directory_;
  LineSource* line_source_ = nullptr;
  FigureView* figure_view_ = nullptr;
  bool at_end_ = false;
  unsigned long figures_shown_ = 0;
};
