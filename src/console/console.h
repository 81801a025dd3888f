#pragma once

#include <filesystem>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "console/figure.h"
#include "console/figure_view.h"
#include "console/line_source.h"
#include "console/number_settings.h"

/// The one seam through which every handler talks to the user. Every text the handlers write is
/// fixed, letter for letter, misspellings (Curent, Referemce, Heres all, Differnetial) and
/// doubled blanks (File  not found) included.
class Console {
 public:
  /// Whatever the streams' buffers throw on a read or a write (StreamFailure, std::bad_alloc)
  /// leaves the console's calls: the streams are set to let it through, never to end quietly.
  Console(std::istream& in, std::ostream& out, NumberSettings numbers = {},
          std::filesystem::path data_directory = "tarvex.dir");

  /// Writes the prompt, flushes when the read would wait, and reads one line without its line
  /// end (LF or CR LF). At end of input the line is empty and the result false. With a line
  /// source set, the output is flushed and the source shows the prompt and reads the line; when
  /// the user abandons that read, InputInterrupted is thrown, and when the read fails,
  /// StreamFailure, as for a failed read of the stream. The kind tells the source which answer it
  /// reads; the input stream reads every kind alike.
  bool ReadLine(std::string_view prompt, std::string& line, ReadKind kind = ReadKind::kAnswer);

  /// Takes lines from the source instead of the input stream; nullptr returns to the stream.
  void set_line_source(LineSource* source) { line_source_ = source; }

  void Write(std::string_view text) { out_ << text; }
  void WriteLine(std::string_view text) { out_ << text << '\n'; }
  void Flush() { out_.flush(); }

  /// Shows figures and colours where the console's edge can; nullptr (a pipe, a file, a test)
  /// shows no figure and writes colour names plainly.
  void set_figure_view(FigureView* view) { figure_view_ = view; }
  /// Reports what a handler decoded or computed; the dialogue's text does not change.
  void Show(const Figure& figure) {
    ++figures_shown_;
    if (figure_view_ == nullptr) return;
    // The figure belongs to what was written: that shows first.
    out_.flush();
    figure_view_->Show(figure);
  }
  /// Writes a band colour's name, in its colour where the edge shows colours.
  void WriteColorName(std::string_view name, BandColor color) {
    if (figure_view_ != nullptr) {
      figure_view_->WriteColorName(out_, name, color);
    } else {
      out_ << name;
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
  /// path, as it carries the streams, so that a test or another front end can point it elsewhere.
  const std::filesystem::path& data_directory() const { return data_directory_; }

 private:
  std::istream& in_;
  std::ostream& out_;
  NumberSettings numbers_;
  std::filesystem::path data_directory_;
  LineSource* line_source_ = nullptr;
  FigureView* figure_view_ = nullptr;
  bool at_end_ = false;
  unsigned long figures_shown_ = 0;
};
